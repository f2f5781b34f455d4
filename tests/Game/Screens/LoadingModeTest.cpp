// The loading screen's timing with its layouts and its loader replaced: the splash cycle, the menu
// layout shown once every splash was shown, the bar's first second, the rule for leaving, and a
// loader that fails.
#include "Game/Screens/LoadingMode.h"

#include "../GameTestServices.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/ResourceManager.h"
#include "Game/Screens/FillScreenNode.h"
#include "Game/Screens/MenuLoadingScreen.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/SceneLayout.h"
#include "Scene/StaticSpriteNode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace
{
// One update step in seconds; every timing below is counted in these steps.
constexpr float kStep = 0.02f;

// Nothing of the game is loaded: the screen's layouts and loader are the test's own.
GameServices NoGame()
{
    // Function statics, so every TestLoadingMode shares one set of empty services that outlives
    // each mode.
    static ResourceManager resources;
    static LevelTable levels;
    static GameTestServices services(resources, MixerSoundManager::Instance(), levels);
    return services.Get();
}

// Replaces the layouts, the loader job and the leave and error hooks, and exposes the nodes the
// checks look at. The atomics are read by the loader thread while the test thread writes them.
class TestLoadingMode : public LoadingMode
{
public:
    TestLoadingMode(int splashes, bool loaderWaits)
        : LoadingMode(NoGame()), splashes(splashes), loaderWaits(loaderWaits)
    {
    }
    ~TestLoadingMode() override
    {
        // Releases a loader still waiting in its loop before Exit, so its job can run to its end.
        release = true;
        Exit();
    }

    std::atomic<bool> release{false};
    std::atomic<bool> publish{true};
    bool fail = false;
    int leaves = 0;
    std::string error;
    // Six children put the bar at index 5; four, as in the no-bar test, leave the layout without a
    // bar.
    int menuChildren = 6;
    SceneNode* bar = nullptr;
    SceneNode* spot = nullptr;
    SceneNode* hidden = nullptr;

protected:
    SceneNode* BuildLoadingScreen() override
    {
        // Sets the number of splashes the screen cycles through and gives it one node holding an
        // animated sprite.
        splashCount = splashes;
        SceneNode* node = Make<SceneNode>(GetRoot());
        Make<AnimatedSpriteNode>(node);
        return node;
    }

    void LoadEverything() override
    {
        // Publishes before waiting, so the menu can appear while the loader is still held back.
        if (publish)
            PublishMenuLayout(&layout);
        while (loaderWaits && !release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (fail)
            throw std::runtime_error("levels_3.xml: line 7: not well-formed");
        // Reached only once released and not failing, and marks loading as done.
        SetLoaded();
    }

    // Child 1 is the one the mode must hide and child 3 marks the spot at 230,540. Child 5 is the
    // bar, parked at -2000,-2000, with four sprite segments under its first child and a second
    // child after them.
    SceneNode* BuildMenuLayout(const SceneLayout&) override
    {
        SceneNode* menu = Make<SceneNode>(GetRoot());
        for (int i = 0; i < menuChildren; ++i)
        {
            SceneNode* child = Make<SceneNode>(menu);
            if (i == 1)
                hidden = child;
            if (i == 3)
            {
                spot = child;
                child->SetPosition(230, 540);
            }
            if (i == 5)
            {
                bar = child;
                child->SetPosition(-2000, -2000);
                SceneNode* segments = Make<SceneNode>(child);
                for (int k = 0; k < 4; ++k)
                    Make<StaticSpriteNode>(segments, nullptr);
                Make<SceneNode>(child);
            }
        }
        return menu;
    }

    void Leave() override { ++leaves; }
    void ShowLoadError(const std::string& message) override { error = message; }

private:
    template <typename Node, typename... Args> Node* Make(SceneNode* parent, Args... args)
    {
        // Creates the node, hands ownership to the mode with Add and then parents it; the returned
        // pointer stays valid while the mode keeps the node.
        auto made = std::make_unique<Node>(args...);
        Node* node = made.get();
        Add(std::move(made));
        node->SetParent(parent);
        return node;
    }

    int splashes;
    bool loaderWaits;
    SceneLayout layout;
};

// Steps whole updates until the condition holds or the time has run (in game seconds).
template <typename Condition> float RunUntil(LoadingMode& mode, Condition condition, float limit = 30.0f)
{
    float time = 0.0f;
    // Stops at the limit when the condition is never met and returns the game time spent, so a
    // stuck case fails instead of hanging.
    while (!condition() && time < limit)
    {
        mode.Update(kStep);
        time += kStep;
        // The loader runs on its own thread: give it a moment when it has work left.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return time;
}

void RunFor(LoadingMode& mode, float seconds)
{
    // Runs ceil(seconds / step) updates: 0.25 s gives 13 updates, 0.26 s of game time, and 1.0 s
    // gives exactly 50.
    for (float time = 0.0f; time < seconds - 1e-4f; time += kStep)
        mode.Update(kStep);
}

TEST(LoadingModeTest, EachSplashIsRevealedHeldAndCovered)
{
    TestLoadingMode mode(3, true);
    mode.Enter();
    FillScreenNode* cover = mode.GetCover();
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(mode.GetSplash(), nullptr);
    EXPECT_FLOAT_EQ(cover->GetLocal().color.a, 1.0f);
    RunFor(mode, 0.25f);
    EXPECT_NEAR(cover->GetLocal().color.a, 0.5f, 0.03f);
    RunFor(mode, 0.25f);
    EXPECT_NEAR(cover->GetLocal().color.a, 0.0f, 0.01f);
    // Each step of the cycle may start within an update of its time.
    RunFor(mode, 1.46f);
    EXPECT_NEAR(cover->GetLocal().color.a, 0.0f, 0.01f);
    RunFor(mode, 0.54f);
    EXPECT_NEAR(cover->GetLocal().color.a, 1.0f, 0.01f);
    EXPECT_EQ(mode.GetSplashesShown(), 1);
    // One splash cycle runs about 2.5 s: reveal to 0.5 s, hold to 2 s, cover by 2.5 s. 5.1 s more
    // covers the other two splashes, after which no splash remains.
    RunFor(mode, 5.1f);
    EXPECT_EQ(mode.GetSplashesShown(), 3);
    EXPECT_EQ(mode.GetSplash(), nullptr);
}

TEST(LoadingModeTest, TheMenuWaitsForTheLastSplashEvenWhenLoadingIsDone)
{
    TestLoadingMode mode(3, false);
    mode.SetWaitForLoader(true);
    mode.Enter();
    // Three 2.5 s cycles end at 7.5 s, so at 7.4 s the menu is still hidden although the loader
    // finished at once, and by 7.6 s it shows.
    RunFor(mode, 7.4f);
    EXPECT_FALSE(mode.IsMenuShown());
    RunFor(mode, 0.2f);
    EXPECT_TRUE(mode.IsMenuShown());
    EXPECT_EQ(mode.leaves, 0);
}

TEST(LoadingModeTest, WithoutSplashesTheMenuShowsOnceItIsPublished)
{
    TestLoadingMode mode(0, true);
    // With publishing off the loader never publishes, so only the explicit call below can bring up
    // the menu.
    mode.publish = false;
    mode.Enter();
    RunFor(mode, 0.5f);
    EXPECT_FALSE(mode.IsMenuShown());
    mode.PublishMenuLayout(reinterpret_cast<const SceneLayout*>(&mode));
    mode.Update(kStep);
    EXPECT_TRUE(mode.IsMenuShown());
    EXPECT_EQ(mode.GetSplash(), nullptr);
}

TEST(LoadingModeTest, TheMenuLayoutTakesTheBarAndHidesItsSecondChild)
{
    TestLoadingMode mode(0, true);
    mode.Enter();
    RunUntil(mode, [&] { return mode.IsMenuShown(); });
    ASSERT_NE(mode.GetProgressScreen(), nullptr);
    EXPECT_EQ(mode.GetProgressScreen()->GetSegmentCount(), 4u);
    // The bar moves from -2000,-2000 to the spot child's 230,540, and child 1 is hidden.
    EXPECT_FLOAT_EQ(mode.bar->GetLocal().x, 230.0f);
    EXPECT_FLOAT_EQ(mode.bar->GetLocal().y, 540.0f);
    EXPECT_FALSE(mode.hidden->GetLocal().visible);
    RunFor(mode, 0.5f);
    EXPECT_NEAR(mode.GetCover()->GetLocal().color.a, 0.0f, 0.01f);
}

TEST(LoadingModeTest, TheBarShowsATenthAfterASecondWithNothingLoaded)
{
    TestLoadingMode mode(0, true);
    mode.Enter();
    RunUntil(mode, [&] { return mode.IsMenuShown(); });
    RunFor(mode, 1.0f);
    EXPECT_FLOAT_EQ(mode.GetBarTime(), 1.0f);
    // With nothing loaded the bar shows a tenth after one second of bar time; once LoadFraction is
    // 0.6, the next update shows 0.6.
    EXPECT_NEAR(mode.GetProgressScreen()->GetShown(), 0.1f, 1e-5f);
    mode.LoadFraction() = 0.6f;
    mode.Update(kStep);
    EXPECT_NEAR(mode.GetProgressScreen()->GetShown(), 0.6f, 1e-5f);
}

TEST(LoadingModeTest, TheBarNeverShowsMoreThanBarTimeTimesTheFraction)
{
    TestLoadingMode mode(0, true);
    mode.LoadFraction() = 1.0f;
    mode.Enter();
    RunUntil(mode, [&] { return mode.IsMenuShown(); });
    RunFor(mode, 0.5f);
    // The shown value is capped by bar time times the fraction: with the fraction at 1 and about
    // 0.52 s of bar, it shows at most about 0.52.
    EXPECT_LE(mode.GetProgressScreen()->GetShown(), mode.GetBarTime() + 1e-5f);
    EXPECT_NEAR(mode.GetBarTime(), 0.52f, 0.03f);
}

TEST(LoadingModeTest, LeavesNotBeforeOneSecondOfBarHoweverFastLoadingIs)
{
    TestLoadingMode mode(0, false);
    mode.Enter();
    RunUntil(mode, [&] { return mode.IsMenuShown(); });
    RunFor(mode, 0.9f);
    // The loader is done at once, yet no leave comes before a full second of bar; after that
    // exactly one comes.
    EXPECT_EQ(mode.leaves, 0);
    RunUntil(mode, [&] { return mode.leaves > 0; });
    EXPECT_EQ(mode.leaves, 1);
    EXPECT_GE(mode.GetBarTime(), 1.0f);
    RunFor(mode, 1.0f);
    // Further updates never leave a second time.
    EXPECT_EQ(mode.leaves, 1);
}

TEST(LoadingModeTest, LeavesOnlyOnceTheLoaderHasEnded)
{
    TestLoadingMode mode(0, true);
    mode.Enter();
    RunUntil(mode, [&] { return mode.IsMenuShown(); });
    // Three seconds of bar with the loader still waiting bring no leave; releasing it does.
    RunFor(mode, 3.0f);
    EXPECT_EQ(mode.leaves, 0);
    mode.release = true;
    RunUntil(mode, [&] { return mode.leaves > 0; });
    EXPECT_EQ(mode.leaves, 1);
}

TEST(LoadingModeTest, WithoutABarTheLeavingRuleStillHolds)
{
    TestLoadingMode mode(0, false);
    mode.menuChildren = 4;
    mode.Enter();
    RunUntil(mode, [&] { return mode.IsMenuShown(); });
    // Four children give no bar and so no progress screen, yet the mode still leaves once.
    EXPECT_EQ(mode.GetProgressScreen(), nullptr);
    RunUntil(mode, [&] { return mode.leaves > 0; });
    EXPECT_EQ(mode.leaves, 1);
}

TEST(LoadingModeTest, WaitingForTheLoaderKeepsGameTimeFromRunningAhead)
{
    // Game time alone decides when the screens change: the leaving update comes at the same time
    // however slowly the loader's thread runs.
    TestLoadingMode mode(1, false);
    mode.SetWaitForLoader(true);
    mode.Enter();
    int updates = 0;
    while (mode.leaves == 0 && updates < 1000)
    {
        mode.Update(kStep);
        ++updates;
    }
    EXPECT_EQ(mode.leaves, 1);
    // One splash cycle (2.5 s and the update that ends it), then one second of bar.
    EXPECT_NEAR(updates * kStep, 3.52f, 0.05f);
}

TEST(LoadingModeTest, AFailedLoaderIsReportedOnceAndNeverLeaves)
{
    TestLoadingMode mode(0, false);
    mode.fail = true;
    mode.Enter();
    RunUntil(mode, [&] { return !mode.error.empty(); });
    // The thrown message reaches ShowLoadError once; after it is cleared, two more seconds bring
    // no repeat and no leave.
    EXPECT_EQ(mode.error, "levels_3.xml: line 7: not well-formed");
    mode.error.clear();
    RunFor(mode, 2.0f);
    EXPECT_TRUE(mode.error.empty());
    EXPECT_EQ(mode.leaves, 0);
}
} // namespace
