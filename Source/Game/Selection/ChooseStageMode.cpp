/*
 * Shows the city map, where each stage is a dancer to click. Enter loads the layout group if it is
 * absent, routes the main menu button, builds each city's dancers through AddCity and starts the
 * music. AddCity records one StageView per dancer found, enabling it only when the stage has
 * levels and is open. A click calls ChooseStage, which refuses a stage shown locked, stores the
 * current stage and fades to level selection in place of this mode. Exit stops the music and drops
 * the click connections.
 */
#include "Game/Selection/ChooseStageMode.h"

#include "Audio/MixerSoundManager.h"
#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Screens/AnimatedSpriteNodeButton.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Selection/ChooseLevelMode.h"
#include "Game/Selection/SelectionLocks.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
constexpr const char* kLayout = "StageSelectLayout";
constexpr const char* kLayoutFile = "stage_select";
constexpr const char* kCityNodes[] = {"NewYork", "LosAngeles", "Miami", "London"};
// A locked stage's dancer stands in the dark: the share of its light it keeps.
constexpr float kLockedDancerLight = 0.3f;
} // namespace

ChooseStageMode::ChooseStageMode(const GameServices& services, bool edit) : services(services), edit(edit)
{
    drawMode = kOpaque;
}

ChooseStageMode::~ChooseStageMode() = default;

int ChooseStageMode::StageOf(int city, int dancer)
{
    // City 3 gives 4 and 5, and city 4 gives 6 and 7, the last stage.
    const int first = city == 1 ? 1 : 2 * city - 2;
    return first + (dancer - 1);
}

void ChooseStageMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    ResourceManager& resources = services.resources;
    // The group is loaded only when the layout is absent, so entering again reuses it.
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        TryLoadGroup(resources, kLayoutFile);
    SceneNode* layout = InstantiateRequired(services.resources, *this, kLayout, kLayoutFile);
    RouteObjectMessage(Name("button_mainmenu"), kButtonClick, &ChooseStageMode::OnMainMenu);
    // Cities 1 to 4 take the names in kCityNodes in order; kCities must not exceed its four
    // entries.
    for (int city = 1; city <= kCities; ++city)
        AddCity(layout, city, kCityNodes[city - 1]);
    musicSlot = services.sounds.PlayByName(Name("music_loop_city_4"), false);
}

void ChooseStageMode::AddCity(SceneNode* layout, int city, const char* nodeName)
{
    SceneNode* node = FindNodeBelow(layout, nodeName);
    if (node == nullptr)
        return;
    if (AnimatedSpriteNode* sprite = FindAnimBelow(node, "stage"))
        sprite->SetVisible(true);
    bool anyOpen = false;
    const LevelTable& table = services.levels;
    const Unlocks unlocks = SelectionUnlocks(services, edit);
    SceneNode* lights = FindNodeBelow(layout, "NeonLights");
    for (int dancer = 1; dancer <= 2; ++dancer)
    {
        auto* sprite = dynamic_cast<AnimatedSpriteNode*>(node->FindChild(Name("dancer_" + std::to_string(dancer))));
        if (sprite == nullptr)
            continue;
        StageView view;
        view.stage = StageOf(city, dancer);
        view.dancer = sprite;
        // NeonLights' children start at stage 2: stage 2 takes child 0 and stage 7 takes child 5.
        // Stage 1 has no light.
        view.light = lights != nullptr && view.stage >= 2 ? lights->ChildAt(view.stage - 2) : nullptr;
        const bool hasLevels = table.GetStageSize(view.stage) > 0;
        // A stage with no levels stays disabled even when the unlocks open it.
        view.enabled = hasLevels && unlocks.IsStageOpen(view.stage);
        if (!hasLevels)
            LOG("Stage %d has no levels: it is shown locked.\n", view.stage);
        auto button = std::make_unique<AnimatedSpriteNodeButton>(sprite);
        // The mask is made invisible with alpha 0 but still serves as the button's hit area.
        if (SceneNode* mask = sprite->FindChild(Name("mousemask")))
        {
            mask->SetAlpha(0.0f);
            button->AddHitNode(mask);
        }
        button->SetEnabled(view.enabled);
        if (!view.enabled)
        {
            // The city's tint stays, in the dark.
            ColorF dimmed = sprite->GetLocal().color;
            // Example: a colour of (1, 0.8, 0.6) becomes (0.3, 0.24, 0.18); alpha is untouched.
            dimmed.r *= kLockedDancerLight;
            dimmed.g *= kLockedDancerLight;
            dimmed.b *= kLockedDancerLight;
            sprite->SetColor(dimmed);
        }
        const int stage = view.stage;
        // The stage is captured by value. The scoped connection is kept so that clearing
        // `connections` disconnects the click.
        connections.emplace_back(button->clicked.connect([this, stage] { ChooseStage(stage); }));
        view.button = button.get();
        // From here the database owns the button; view.button only points at it.
        Add(std::move(button));
        if (view.light != nullptr)
            view.light->SetVisible(view.enabled);
        anyOpen = anyOpen || view.enabled;
        stages.push_back(view);
    }
    // A city glows while one of its stages is open.
    ShowBelow(node, "glow", anyOpen);
}

void ChooseStageMode::Exit()
{
    // The slot is stopped only if music was started.
    if (musicSlot >= 0)
        services.sounds.StopSlot(musicSlot);
    musicSlot = -1;
    // The connections are dropped before the base Exit, so no click reaches this mode after it
    // leaves.
    connections.clear();
    SceneApplicationMode::Exit();
}

void ChooseStageMode::ChooseStage(int stage)
{
    // Only a stage found disabled in `stages` is refused.
    for (const StageView& view : stages)
        if (view.stage == stage && !view.enabled)
        {
            LOG("Stage %d is locked: it is not opened.\n", stage);
            return;
        }
    // The current stage is stored in progress before the level mode is built.
    services.progress.SetCurrentStage(stage);
    FadeTo(std::make_unique<ChooseLevelMode>(services, stage, edit, false), ModeOperation::Replace);
}

void ChooseStageMode::OnMainMenu(const ObjectMessage&)
{
    FadeTo(std::make_unique<MainMenuMode>(services), ModeOperation::Replace);
}
