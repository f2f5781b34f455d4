/*
 * Runs the main menu screen. Enter loads and instantiates the menu-and-title layout, starts the
 * lights pulsing, and either shows the title with its popping play button or builds the menu at
 * once, then starts the music. The file-static titleShown flag is shared by every instance, so
 * only the first menu of a run shows the title. Clicking the title builds the menu through
 * ShowMenu and animates it in: the logo moves back first, then the buttons pop in one after
 * another, then the play buttons fly in. Button clicks make screens by name through MakeScreen and
 * push them over the menu or replace it.
 */
#include "Game/Screens/MainMenuMode.h"

#include "Audio/MixerSoundManager.h"
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/CompositeTasks.h"
#include "Framework/Interpolator.h"
#include "Framework/ResourceManager.h"
#include "Framework/SimpleTasks.h"
#include "Framework/Window.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/AnimatedSpriteNodeButton.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/GameModeMaker.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenOpeners.h"
#include "Game/Screens/StartupLoading.h"
#include "Game/Tutorial/TutorialResources.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/FindNodeBelow.h"
#include "Scene/NodeTasks.h"
#include "Scene/SceneLayout.h"
#include "Scene/StaticSpriteNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
// Outlives each MainMenuMode instance; ShowTitle sets it, so a later Enter skips straight to the
// menu.
bool titleShown = false;

const Name kButtonClick("ButtonClick");
const Name kMusic("music_loop_city_1");
constexpr float kLogoDrop = 225.0f;
constexpr float kLightPulseSeconds = 1.0f;
constexpr float kLightStagger = 0.5f;
// The lights brighten and dim in sixteen steps a second, all at the same moments (the pulse and
// the stagger are whole numbers of steps): a soft glow looks the same, and the screen is drawn
// again a third as often as the updates come.
constexpr float kLightStepSeconds = 1.0f / 16.0f;
constexpr float kLogoSeconds = 0.5f;
constexpr float kButtonStagger = 0.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSettleSeconds = 0.075f;
constexpr float kPopScale = 1.2f;

// The three ways to play, where each flies in from, and its background that takes clicks too.
struct PlayButton
{
    const char* name;
    const char* background;
    Vector2f from;
    const char* blurb;
};
constexpr PlayButton kPlayButtons[] = {
    {"button_play_tutorial", "tutorial_button_bg", {72.0f, 307.0f}, nullptr},
    {"button_play_city_mode", "city_button_bg", {89.0f, 338.0f}, "city_mode_blurb"},
    {"button_play_freeplay_mode", "freeplay_button_bg", {113.0f, 402.0f}, "freeplay_mode_blurb"},
};
constexpr float kPlayMoveSeconds = 0.25f;
constexpr float kPlayFadeSeconds = 0.3f;
constexpr float kBlurbFadeSeconds = 0.25f;

// The menu's buttons that push a screen over it, and whether through a fade.
struct ScreenButton
{
    const char* button;
    const char* screen;
    bool fade;
};
constexpr ScreenButton kScreenButtons[] = {
    {"button_high_scores", ScreenNames::kHighScores, true}, {"button_credits", ScreenNames::kCredits, true},
    {"button_trophy", ScreenNames::kTrophies, true},        {"button_change", ScreenNames::kAccounts, true},
    {"button_options", ScreenNames::kOptions, false},       {"button_quit", ScreenNames::kQuitConfirm, false},
};

// Portrait frames of the menu: 1 female, 2 male.
constexpr int kMenuPortraitFemale = 1;
constexpr int kMenuPortraitMale = 2;

// Each call returns a new linear interpolator for one task.
std::shared_ptr<Interpolator> Linear()
{
    return std::make_shared<LinearInterpolator>();
}

// A task that only lets the given seconds pass; used as the first step of a SerialTask to delay
// what follows.
std::unique_ptr<Task> Wait(float seconds)
{
    return std::make_unique<TimedTask>(seconds);
}

// Pops up from nothing past full size and settles.
std::unique_ptr<SerialTask> PopIn()
{
    auto pop = std::make_unique<SerialTask>();
    // The node scales to this peak over kPopSeconds (0.2 s), then back to 1 over kSettleSeconds
    // (0.075 s), so a pop takes 0.275 s in all.
    const float peak = Comfort::CalmZoom(kPopScale);
    pop->Add(std::make_unique<NodeScaleTask>(peak, peak, kPopSeconds, Linear()));
    pop->Add(std::make_unique<NodeScaleTask>(1.0f, 1.0f, kSettleSeconds, Linear()));
    return pop;
}

// A null parent gives null, so callers can pass the result of a lookup that found nothing.
SceneNode* Find(SceneNode* parent, const char* name)
{
    return parent != nullptr ? parent->FindChild(Name(name)) : nullptr;
}
} // namespace

bool MainMenuMode::IsTitleShown()
{
    return titleShown;
}

void MainMenuMode::SetTitleShown(bool shown)
{
    titleShown = shown;
}

MainMenuMode::MainMenuMode(const GameServices& services) : services(services)
{
    drawMode = kOpaque;
}

MainMenuMode::~MainMenuMode() = default;

void MainMenuMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    ResourceManager& resources = services.resources;
    // The layout file is loaded only when its layout is not loaded yet, so a second Enter reuses
    // the resources already in memory.
    if (resources.GetObject<SceneLayout>(Name(kMenuAndTitleLayout)) == nullptr)
        resources.Load(kTitleAndMenuFile);
    layoutNode = InstantiateRequired(services.resources, *this, kMenuAndTitleLayout, kTitleAndMenuFile);
    // The logo's position in the layout is its resting place; AnimateMenuIn moves it back there
    // after ShowTitle has lowered it.
    logo = FindNodeBelow(layoutNode, "logo");
    if (logo != nullptr)
        logoLayoutLocation = {logo->GetLocal().x, logo->GetLocal().y};
    collage = FindNodeBelow(layoutNode, "collage");
    // Only static sprite children pulse; the index counts only these, so other children do not
    // widen the stagger. Light 2, for example, waits 2 × 0.5 = 1 s, then fades up for 1 s and down
    // for 1 s, repeating.
    if (SceneNode* lights = FindNodeBelow(layoutNode, "lights"))
    {
        int index = 0;
        for (SceneNode* light : lights->GetChildren())
        {
            if (dynamic_cast<StaticSpriteNode*>(light) == nullptr)
                continue;
            light->SetAlpha(0.0f);
            auto pulse = std::make_unique<RepeatingTask>();
            // The shared stepped interpolator changes alpha in steps of 1/16 s, not continuously.
            const auto stepped = std::make_shared<SteppedInterpolator>(Linear(), kLightStepSeconds);
            pulse->Add(std::make_unique<NodeAlphaTask>(1.0f, kLightPulseSeconds, stepped));
            pulse->Add(std::make_unique<NodeAlphaTask>(0.0f, kLightPulseSeconds, stepped));
            auto delayed = std::make_unique<SerialTask>();
            delayed->Add(Wait(static_cast<float>(index) * kLightStagger));
            delayed->Add(std::move(pulse));
            light->AddTask(std::move(delayed));
            ++index;
        }
    }
    // On a later visit the collage is hidden and the menu is built without the title or the entry
    // animation.
    if (titleShown)
    {
        if (collage != nullptr)
            collage->SetVisible(false);
        ShowMenu();
    }
    else
        ShowTitle();
    // The slot is kept so Exit can stop this music; -1 means none is playing.
    musicSlot = services.sounds.PlayByName(kMusic, false);
}

void MainMenuMode::Exit()
{
    // Clearing the connections ends them, because a scoped_connection disconnects when it is
    // destroyed.
    if (musicSlot >= 0)
        services.sounds.StopSlot(musicSlot);
    musicSlot = -1;
    connections.clear();
    SceneApplicationMode::Exit();
}

void MainMenuMode::Activate()
{
    SceneApplicationMode::Activate();
    // Runs again whenever the menu becomes active, so a profile changed on a screen pushed over it
    // shows when that screen closes.
    RefreshProfile();
}

void MainMenuMode::RefreshProfile()
{
    // Without a current account the texts and portrait keep what they showed before.
    const Account* account = services.accounts.CurrentAccount();
    if (account == nullptr)
        return;
    if (auto* welcome = dynamic_cast<TextSpriteNode*>(FindByName(Name("WelcomeMessage"))))
        welcome->SetText("Welcome " + account->Name() + "!");
    if (auto* name = dynamic_cast<TextSpriteNode*>(FindNodeBelow(menuNode, "text_profile_name")))
        name->SetText(account->Name());
    if (auto* portrait = dynamic_cast<AnimatedSpriteNode*>(FindNodeBelow(menuNode, "profile_portrait")))
        portrait->SetFrame(account->Gender() == 0 ? kMenuPortraitMale : kMenuPortraitFemale);
}

void MainMenuMode::ShowTitle()
{
    // Set here, before the title is even clicked, so re-entering the menu in the same run never
    // shows the title again.
    titleShown = true;
    if (logo != nullptr)
    {
        // The logo starts at the "logospot_down" node if the layout has one; otherwise it starts
        // 225 units below its layout position.
        if (SceneNode* spot = FindNodeBelow(layoutNode, "logospot_down"))
            logoStartLocation = {spot->GetLocal().x, spot->GetLocal().y};
        else
            logoStartLocation = {logoLayoutLocation.x, logoLayoutLocation.y + kLogoDrop};
        logo->SetPosition(logoStartLocation.x, logoStartLocation.y);
    }
    // The route is added before titleNode exists; the click reaches OnTitleClick once the play
    // button below is wrapped.
    RouteObjectMessage(Name("button_play"), kButtonClick, &MainMenuMode::OnTitleClick);
    titleNode = InstantiateRequired(services.resources, *this, "titleLayout", kTitleAndMenuFile);
    auto* play = dynamic_cast<AnimatedSpriteNode*>(FindNodeBelow(titleNode, "button_play"));
    if (play == nullptr)
        THROW_ENGINE_ERROR("The scene layout 'titleLayout' of the resource file 'title_and_menu.xml' has no "
                           "animated sprite node 'button_play'.");
    Add(std::make_unique<AnimatedSpriteNodeButton>(play));
    // Scale 0 hides the button until the pop-in task grows it.
    play->SetScale(0.0f, 0.0f);
    play->AddTask(PopIn());
}

void MainMenuMode::ShowMenu()
{
    // Returns early if the menu is already built, so a second title click does not add routes,
    // buttons or layout nodes twice.
    if (menuNode != nullptr)
        return;
    menuNode = InstantiateRequired(services.resources, *this, "menuLayout", kTitleAndMenuFile);
    RouteObjectMessage(Name("button_play_tutorial"), kButtonClick, &MainMenuMode::OnTutorial);
    for (const ScreenButton& entry : kScreenButtons)
        RouteObjectMessage(Name(entry.button), kButtonClick, &MainMenuMode::OnScreenButton);
    RouteObjectMessage(Name("button_play_city_mode"), kButtonClick, &MainMenuMode::OnCityTour);
    RouteObjectMessage(Name("button_play_freeplay_mode"), kButtonClick, &MainMenuMode::OnFreePlay);
    // Both the routes and the button wrappers are needed: the wrappers turn clicks on the sprites
    // into the "ButtonClick" messages that the routes handle.
    WrapMenuButtons();
    RefreshProfile();
}

void MainMenuMode::OnScreenButton(const ObjectMessage& message)
{
    // The sender's name picks the table entry; if it matches no entry, or no screen of that name
    // is registered, nothing happens.
    const Object* sender = GetObject(message.sender);
    if (sender == nullptr)
        return;
    for (const ScreenButton& entry : kScreenButtons)
    {
        if (sender->GetName() != Name(entry.button))
            continue;
        std::unique_ptr<ApplicationMode> screen = MakeScreen(entry.screen, this);
        if (screen == nullptr)
            return;
        // A fading entry goes through FadeTo; the others are queued as a push on the window
        // straight away.
        if (entry.fade)
            FadeTo(std::move(screen), ModeOperation::Push);
        else
            services.window->QueueModeOperation(std::move(screen), ModeOperation::Push);
        return;
    }
}

void MainMenuMode::WrapMenuButtons()
{
    // Every animated sprite child of "buttons" becomes a button, whether or not kScreenButtons
    // names it.
    if (SceneNode* buttons = FindNodeBelow(menuNode, "buttons"))
        for (SceneNode* child : buttons->GetChildren())
            if (auto* sprite = dynamic_cast<AnimatedSpriteNode*>(child))
                Add(std::make_unique<AnimatedSpriteNodeButton>(sprite));
    SceneNode* play = FindNodeBelow(menuNode, "play");
    // A play button missing from the layout is skipped, and so is its background.
    for (const PlayButton& entry : kPlayButtons)
    {
        auto* sprite = dynamic_cast<AnimatedSpriteNode*>(Find(play, entry.name));
        if (sprite == nullptr)
            continue;
        auto button = std::make_unique<AnimatedSpriteNodeButton>(sprite);
        if (SceneNode* background = Find(play, entry.background))
        {
            // Invisible, but its opaque pixels take clicks.
            background->SetVisible(true);
            background->SetAlpha(0.0f);
            button->AddHitNode(background);
        }
        Add(std::move(button));
    }
}

void MainMenuMode::OnTitleClick(const ObjectMessage&)
{
    ShowMenu();
    AnimateMenuIn();
}

void MainMenuMode::AnimateMenuIn()
{
    // The logo eases from its start location back to its layout location in kLogoSeconds (0.5 s).
    if (logo != nullptr)
        logo->AddTask(std::make_unique<NodeLocationTask>(logoLayoutLocation, kLogoSeconds,
                                                         std::make_shared<SmoothInterpolator>(2.0f)));
    // The menu appears once the logo has arrived.
    menuNode->SetVisible(false);
    // The menu becomes visible again after 0.5 s, when the logo has arrived.
    auto reveal = std::make_unique<SerialTask>();
    reveal->Add(Wait(kLogoSeconds));
    reveal->Add(std::make_unique<FunctionTask<SceneNode>>(
        [](SceneNode* node, float)
        {
            if (node != nullptr)
                node->SetVisible(true);
            return TaskStatus::Done;
        }));
    menuNode->AddTask(std::move(reveal));
    // The title is removed at once, not faded, and the pointer is cleared so the getter no longer
    // returns the removed node.
    if (titleNode != nullptr)
    {
        Remove(titleNode->GetHandle());
        titleNode = nullptr;
    }
    // The collage fades out over 0.5 s and then runs the self-destruct task; the pointer is
    // cleared here so the mode does not use the node after that.
    if (collage != nullptr)
    {
        auto fade = std::make_unique<SerialTask>();
        fade->Add(std::make_unique<NodeAlphaTask>(0.0f, kLogoSeconds, Linear()));
        fade->Add(std::make_unique<SelfDestructTask>());
        collage->AddTask(std::move(fade));
        collage = nullptr;
    }
    // Stays at 0.5 s when there is no "buttons" node or it has no children, so the play buttons
    // then start as the logo arrives.
    float lastPopped = kLogoSeconds;
    if (SceneNode* buttons = FindNodeBelow(menuNode, "buttons"))
    {
        int index = 0;
        for (SceneNode* child : buttons->GetChildren())
        {
            // Button i starts popping at 0.5 + 0.1·i s. With three buttons the last starts at 0.7
            // s and ends at 0.7 + 0.2 + 0.075 = 0.975 s, when the play buttons begin.
            const float start = kLogoSeconds + static_cast<float>(index) * kButtonStagger;
            child->SetScale(0.0f, 0.0f);
            auto pop = std::make_unique<SerialTask>();
            pop->Add(Wait(start));
            pop->Add(PopIn());
            child->AddTask(std::move(pop));
            lastPopped = start + kPopSeconds + kSettleSeconds;
            ++index;
        }
    }
    AnimatePlayButtons(lastPopped);
}

void MainMenuMode::AnimatePlayButtons(float start)
{
    SceneNode* play = FindNodeBelow(menuNode, "play");
    // The blurbs start transparent so that each can fade in together with its play button.
    for (const char* blurbName : {"city_mode_blurb", "freeplay_mode_blurb"})
        if (SceneNode* blurb = Find(play, blurbName))
            blurb->SetAlpha(0.0f);
    for (const PlayButton& entry : kPlayButtons)
    {
        SceneNode* button = Find(play, entry.name);
        if (button == nullptr)
            continue;
        const Vector2f home{button->GetLocal().x, button->GetLocal().y};
        // The layout places it relative to "play"; it flies in from a fixed point of the screen.
        const Rectf parent = play->GetWorldRect();
        button->SetAlpha(0.0f);
        button->SetPosition(entry.from.x - parent.x, entry.from.y - parent.y);
        auto arrive = std::make_unique<ParallelTask>();
        // The button moves home in 0.25 s while it fades in over 0.3 s.
        arrive->Add(
            std::make_unique<NodeLocationTask>(home, kPlayMoveSeconds, std::make_shared<SmoothInterpolator>(1.5f)));
        arrive->Add(std::make_unique<NodeAlphaTask>(1.0f, kPlayFadeSeconds, Linear()));
        auto sequence = std::make_unique<SerialTask>();
        sequence->Add(Wait(start));
        sequence->Add(std::move(arrive));
        button->AddTask(std::move(sequence));
        if (entry.blurb != nullptr)
            if (SceneNode* blurb = Find(play, entry.blurb))
            {
                auto fade = std::make_unique<SerialTask>();
                fade->Add(Wait(start));
                fade->Add(std::make_unique<NodeAlphaTask>(1.0f, kBlurbFadeSeconds, Linear()));
                blurb->AddTask(std::move(fade));
            }
        // Each play button starts 0.3 s after the one before; from 0.975 s that gives 0.975, 1.275
        // and 1.575 s.
        start += kPlayFadeSeconds;
    }
}

void MainMenuMode::OnTutorial(const ObjectMessage&)
{
    const Name level("tutorial_level_beginner");
    LevelChoice choice;
    // When the level cannot be chosen, the error is logged and the menu stays as it is.
    try
    {
        choice = ChooseLevel(services.resources, level.GetString(), 0);
    }
    catch (const std::exception& error)
    {
        LOG("%s\n", error.what());
        return;
    }
    // Started from here, the tutorial ends in this menu.
    SetTutorialNextLevel(services.resources, level, Name());
    if (auto mode = MakeGameMode(choice))
        services.window->QueueModeOperation(std::move(mode), ModeOperation::Replace);
}

void MainMenuMode::OnCityTour(const ObjectMessage&)
{
    // Unlike the screen buttons, these two screens replace the menu through a fade; if no maker is
    // registered, the click does nothing.
    if (auto screen = MakeScreen(ScreenNames::kCityTour, this))
        FadeTo(std::move(screen), ModeOperation::Replace);
}

void MainMenuMode::OnFreePlay(const ObjectMessage&)
{
    if (auto screen = MakeScreen(ScreenNames::kFreePlay, this))
        FadeTo(std::move(screen), ModeOperation::Replace);
}
