/*
 * Runs the celebration screen for one completed trophy. Enter loads the "level_win" group only
 * when its layout is not yet known, builds the screen and routes the Continue button. It then
 * animates the title, reveals the trophy's picture and starts the firework launcher. The title
 * pops through a two-step scale with a sparkle spout that is shut off later. The trophy scales in
 * from zero under a dot shower, and OnContinue closes the screen once and calls the callback.
 */
#include "Game/Trophies/WinTrophyMode.h"

#include <numbers>

#include "Base/Log.h"
#include "Framework/CompositeTasks.h"
#include "Framework/ResourceManager.h"
#include "Framework/SimpleTasks.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Effects/ParticleBurst.h"
#include "Game/Effects/SpoutEmitter.h"
#include "Game/Effects/StarBurstLauncher.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyCaption.h"
#include "Graphics/Image.h"
#include "Scene/NodeTasks.h"
#include "Scene/SceneLayout.h"

namespace
{
// The message routed from the "Continue" object to OnContinue.
const Name kButtonClick("ButtonClick");
// How long the title's sparkle spout keeps emitting before its rate is set to zero.
constexpr float kSparkleSeconds = 1.2f;

// The burst launched from the middle of the shown trophy picture in ShowTrophy.
ParticleBurstPreset DotShower()
{
    ParticleBurstPreset preset;
    preset.image = Name("particle_dot");
    preset.acceleration = {0.0f, 60.0f};
    preset.lifetime = 1.2f;
    preset.particles = 24;
    preset.firstAngle = 0.0f;
    preset.angleStep = 15.0f;
    preset.speed = 140.0f;
    return preset;
}

// The centre of the node's world rectangle; the node must not be null.
Vector2f Middle(SceneNode* node)
{
    const Rectf rect = node->GetWorldRect();
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}
} // namespace

WinTrophyMode::WinTrophyMode(const GameServices& services, const ITrophy& trophy, std::function<void()> askForNext)
    : services(services), trophy(trophy), askForNext(std::move(askForNext))
{
}

void WinTrophyMode::Enter()
{
    MessageRouter::Enter();
    LOG("*** WinTrophyMode::Enter %s\n", trophy.GetName().GetText());
    ResourceManager& resources = services.resources;
    // Loading only when the layout is missing avoids reloading the group for a second celebration;
    // InstantiateRequired then builds the screen from it.
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        TryLoadGroup(resources, kFile);
    SceneNode* screen = InstantiateRequired(services.resources, *this, kLayout, kFile);
    RouteObjectMessage(Name("Continue"), kButtonClick, &WinTrophyMode::OnContinue);
    // Layout runs before PopTitle and ShowTrophy read world rectangles for their particle
    // positions.
    Relayout(GetRoot());

    if (SceneNode* title = screen->FindChild(Name("title_sweet")))
        PopTitle(title);
    if (SceneNode* trophies = screen->FindChild(Name("trophy")))
        ShowTrophy(trophies);
    TrophyCaption::SetNodeText(screen->FindChild(Name("text_message")), trophy.Text());
    Add(std::make_unique<StarBurstLauncher>(
        *this, ParticleBurst::FindImage(ParticleBurstPreset::Firework(), &services.resources)));
}

void WinTrophyMode::PopTitle(SceneNode* title)
{
    // The rectangle is read before the scale is set to zero, so the spout covers the title's full
    // size.
    const Rectf rect = title->GetWorldRect();
    title->SetScale(0.0f, 0.0f);
    auto pop = std::make_unique<SerialTask>();
    // The pop overshoots to the peak, adjusted by the comfort setting, over kTitlePopSeconds, then
    // settles back to 1 over kTitleSettleSeconds.
    const float peak = Comfort::CalmZoom(kTitlePopScale);
    pop->Add(std::make_unique<NodeScaleTask>(peak, peak, kTitlePopSeconds));
    pop->Add(std::make_unique<NodeScaleTask>(1.0f, 1.0f, kTitleSettleSeconds));
    title->AddTask(std::move(pop));

    auto spout = std::make_unique<SpoutEmitter>();
    spout->SetImage(services.resources.GetObject<Graphics::Image>(Name("particle_sparkle")));
    spout->SetLocation({rect.x, rect.y});
    spout->SetBounds({rect.x, rect.y, rect.width, rect.height});
    spout->SetOrientation(-std::numbers::pi_v<float> / 2.0f);
    spout->SetSpread(std::numbers::pi_v<float> / 3.0f);
    spout->SetRate(40.0f);
    spout->SetMinSpeed(40.0f);
    spout->SetMaxSpeed(120.0f);
    spout->SetAcceleration({0.0f, 90.0f});
    spout->SetDefaultLifetime(1.0f);
    spout->SetDepth(ParticleBurst::kBurstDepth);
    // The sparkles stop after a while; the particles in the air finish their flight.
    auto stop = std::make_unique<SerialTask>();
    stop->Add(std::make_unique<TimedTask>(kSparkleSeconds));
    stop->Add(std::make_unique<FunctionTask<SpoutEmitter>>(
        [](SpoutEmitter* emitter, float)
        {
            // The task is handed its emitter; a null one is tolerated and the task still finishes.
            if (emitter != nullptr)
                emitter->SetRate(0.0f);
            return TaskStatus::Done;
        }));
    spout->AddTask(std::move(stop));
    Add(std::move(spout));
}

void WinTrophyMode::ShowTrophy(SceneNode* trophies)
{
    for (SceneNode* child : trophies->GetChildren())
    {
        // Only the first child named like the trophy is shown; every other child, later duplicates
        // included, is hidden.
        const bool mine = child->GetNodeName() == trophy.GetName() && shownTrophy == nullptr;
        child->SetVisible(mine);
        if (mine)
            shownTrophy = child;
    }
    // Without a matching picture the title, text and fireworks still appear, but there is no dot
    // shower and no scale-in.
    if (shownTrophy == nullptr)
    {
        LOG("The celebration has no picture of the trophy %s\n", trophy.GetName().GetText());
        return;
    }
    const ParticleBurstPreset shower = DotShower();
    ParticleBurst::Launch(this, shower, Middle(shownTrophy), ParticleBurst::FindImage(shower, &services.resources));
    // The scale starts at zero only after the burst position was taken from the full-size
    // rectangle.
    shownTrophy->SetScale(0.0f, 0.0f);
    shownTrophy->AddTask(std::make_unique<NodeScaleTask>(1.0f, 1.0f, kTrophyScaleSeconds));
}

void WinTrophyMode::OnContinue(const ObjectMessage&)
{
    // The guard makes Continue act once, even if the button message arrives again during the fade.
    if (continued)
        return;
    continued = true;
    FadeClose();
    if (askForNext)
        askForNext();
}
