/*
 * Drives the start-up screen from Update. Enter builds the loading layout, puts an opaque black
 * cover over it, and starts the first splash cycle and the loader thread. The loader's job
 * publishes the menu layout, the load fraction and the loaded flag through atomics. Each frame,
 * Update advances the splashes when the cover's channel stops and shows the menu layout once both
 * are ready. It then fills the bar and leaves for the main menu when ReadyToLeave holds. A loader
 * failure halts all of this and is reported once.
 */
#include "Game/Screens/LoadingMode.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/CompositeTasks.h"
#include "Framework/Interpolator.h"
#include "Framework/MessageBoxQueue.h"
#include "Framework/ResourceManager.h"
#include "Framework/SimpleTasks.h"
#include "Framework/Window.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/FillScreenNode.h"
#include "Game/Screens/LoadingProgress.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/MenuLoadingScreen.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenOpeners.h"
#include "Game/Screens/StartupLoading.h"
#include "Graphics/ImageList.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/NodeTasks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
const Name kCoverChannel("cover");
constexpr const char* kLoadingFile = "Loading";
constexpr int kFailedStatus = 1;
// The menu layout's children the loading screen uses, by position.
constexpr int kHiddenWhileLoading = 1;
constexpr int kBarSpot = 3;
constexpr int kBar = 5;

std::unique_ptr<Task> AlphaTo(float alpha, float seconds)
{
    return std::make_unique<NodeAlphaTask>(alpha, seconds, std::make_shared<LinearInterpolator>());
}
} // namespace

LoadingMode::LoadingMode(const GameServices& services) : services(services)
{
    // By default only a headless application blocks on the loader; SetWaitForLoader can change
    // that.
    waitForLoader = services.application != nullptr && services.application->IsHeadless();
}

LoadingMode::~LoadingMode()
{
    // A window closed during loading waits for the file being read, never leaves the thread running.
    loader.Join();
}

void LoadingMode::Enter()
{
    LOG("Loading screen\n");
    SceneApplicationMode::Enter();
    loadingNode = BuildLoadingScreen();
    SceneNode* coverParent = loadingNode != nullptr ? loadingNode : GetRoot();
    // The splash is the layout's first child, used only if it is an animated sprite node.
    splash = loadingNode != nullptr ? dynamic_cast<AnimatedSpriteNode*>(loadingNode->ChildAt(0)) : nullptr;
    if (splash != nullptr)
        splash->SetFrame(0);
    auto made = std::make_unique<FillScreenNode>(ColorF{0.0f, 0.0f, 0.0f, 1.0f});
    cover = made.get();
    Add(std::move(made));
    cover->SetParent(coverParent);
    StartSplashCycle();
    loader.Start([this] { LoadEverything(); });
}

void LoadingMode::Exit()
{
    // The thread is joined before the base class exits, so the loader never runs on past Exit.
    loader.Join();
    SceneApplicationMode::Exit();
}

SceneNode* LoadingMode::BuildLoadingScreen()
{
    ResourceManager& resources = services.resources;
    resources.Load(kLoadingFile);
    const auto* images = resources.GetObject<Graphics::ImageList>(Name("splash_images"));
    // With no splash_images list there are zero splashes, so the menu can show as soon as its
    // layout is published.
    splashCount = images != nullptr ? images->GetCount() : 0;
    return InstantiateRequired(services.resources, *this, "Loading", kLoadingFile);
}

void LoadingMode::LoadEverything()
{
    ResourceManager& resources = services.resources;
    // The menu layout is published before the other groups load, so the menu background can appear
    // while the rest is still loading.
    PublishMenuLayout(&LoadMenuLayout(resources));
    LoadingProgress progress(loadFraction);
    // A run without a screen still shows that loading goes on.
    const bool headless = services.application != nullptr && services.application->IsHeadless();
    LoadStartupGroups(resources, progress,
                      [headless](const std::string& group)
                      {
                          if (headless)
                              std::printf("loaded %s\n", group.c_str());
                      });
    // Reached only if nothing threw. A throw leaves loaded false, and LoaderThread catches it.
    SetLoaded();
}

void LoadingMode::StartSplashCycle()
{
    auto cycle = std::make_unique<SerialTask>();
    cycle->Add(AlphaTo(0.0f, kRevealSeconds));
    cycle->Add(std::make_unique<TimedTask>(kHoldSeconds));
    // One splash lasts 0.5 + 1.5 + 0.5 = 2.5 seconds: reveal from black, hold, then cover again.
    cycle->Add(AlphaTo(1.0f, kCoverSeconds));
    // Update starts the next splash when this sequence has ended: a task must not replace the
    // sequence that runs it.
    cover->SetTask(kCoverChannel, std::move(cycle));
    splashCycleRunning = true;
}

void LoadingMode::NextSplash()
{
    ++splashesShown;
    // With three splashes the cycles end at counts 1, 2 and 3. Frames 1 and 2 each get a cycle of
    // their own, and the third end removes the splash.
    if (splashesShown < splashCount)
    {
        if (splash != nullptr)
            splash->SetFrame(splashesShown);
        StartSplashCycle();
    }
    else
        RemoveSplash();
}

void LoadingMode::RemoveSplash()
{
    if (splash == nullptr)
        return;
    Remove(splash->GetHandle());
    splash = nullptr;
}

void LoadingMode::Update(float step)
{
    SceneApplicationMode::Update(step);
    // A stopped channel means the cycle has ended. The flag keeps this from firing again before
    // NextSplash starts a new cycle.
    if (splashCycleRunning && !cover->GetChannel(kCoverChannel).IsRunning())
    {
        splashCycleRunning = false;
        NextSplash();
    }
    // After a failure Update returns early on every frame, so the mode never leaves and the error
    // is shown only once.
    if (loader.HasFailed())
    {
        if (!failureShown)
        {
            failureShown = true;
            ShowLoadError(loader.GetError());
        }
        return;
    }
    if (waitForLoader && splashesShown >= splashCount)
        WaitForLoader();
    const SceneLayout* layout = menuLayout.load(std::memory_order_acquire);
    if (!menuShown && splashesShown >= splashCount && layout != nullptr)
        ShowMenuLayout(*layout);
    // The bar's second runs from the moment the menu is shown, with or without a bar to draw.
    if (menuShown)
    {
        // Example: with barTime 0.5 and loadFraction 0.04, the bar shows 0.5 times 0.1 = 0.05.
        // From the first second onward it shows the load fraction, but never less than 0.1.
        barTime = std::min(barTime + step, 1.0f);
        if (progressScreen != nullptr)
            progressScreen->SetProgress(
                barTime * std::max(loadFraction.load(std::memory_order_relaxed), kLeastShownFraction), 0.0f);
    }
    if (!left && ReadyToLeave())
    {
        left = true;
        LOG("Loading: done\n");
        loader.Join();
        Leave();
    }
}

SceneNode* LoadingMode::BuildMenuLayout(const SceneLayout& layout)
{
    return InstantiateUnderRoot(*this, layout);
}

void LoadingMode::ShowMenuLayout(const SceneLayout& layout)
{
    LOG("Loading: the menu layout is shown\n");
    menuShown = true;
    menuNode = BuildMenuLayout(layout);
    RemoveSplash();
    splashCycleRunning = false;
    cover->SetTask(kCoverChannel, AlphaTo(0.0f, kRevealSeconds));
    if (menuNode == nullptr)
        return;
    // Beneath the loading layout and its cover, which fades away above it.
    menuNode->SendToBack();
    SceneNode* bar = menuNode->ChildAt(kBar);
    // A progress screen is made from the bar's first child only when the bar has at least two
    // children.
    if (bar != nullptr && bar->GetChildren().size() >= 2)
    {
        auto screen = std::make_unique<MenuLoadingScreen>(bar->ChildAt(0));
        progressScreen = screen.get();
        Add(std::move(screen));
    }
    if (bar != nullptr)
        if (SceneNode* spot = menuNode->ChildAt(kBarSpot))
            bar->SetPosition(spot->GetLocal().x, spot->GetLocal().y);
    if (SceneNode* hidden = menuNode->ChildAt(kHiddenWhileLoading))
        hidden->SetVisible(false);
}

void LoadingMode::WaitForLoader()
{
    if (!menuShown)
    {
        // The menu layout comes first; the rest may load while the bar rises.
        while (menuLayout.load(std::memory_order_acquire) == nullptr && !loader.HasEnded())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    // After the bar's second the loader is joined, which blocks until every group is loaded or the
    // job has thrown.
    if (barTime >= 1.0f)
        loader.Join();
}

bool LoadingMode::ReadyToLeave() const
{
    return loader.HasEnded() && splashesShown >= splashCount && loaded.load(std::memory_order_acquire) &&
           barTime >= 1.0f;
}

void LoadingMode::Leave()
{
    UseMenuCursor(services);
    Window* window = services.window;
    // The first-profile dialog is queued after the Replace, so it comes after the main menu in the
    // queue.
    window->QueueModeOperation(std::make_unique<MainMenuMode>(services), ModeOperation::Replace);
    // The profile made for a first run is only a stand-in until the player names one.
    const Account* current = services.accounts.CurrentAccount();
    if (current != nullptr && current->CreatedThisRun())
        if (auto dialog = MakeScreen(ScreenNames::kFirstProfile, nullptr))
            window->QueueModeOperation(std::move(dialog), ModeOperation::Push);
}

void LoadingMode::ShowLoadError(const std::string& message)
{
    LOG("Loading failed: %s\n", message.c_str());
    std::fprintf(stderr, "%s\n", message.c_str());
    if (services.application == nullptr)
        return;
    Application& application = *services.application;
    PostMessageBox(application.GetProductName(), message);
    application.SetExitStatus(kFailedStatus);
    if (Window* window = services.window)
        window->Destroy();
}
