#include "WindowFakes.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/EntryPoint.h"
#include "Platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
class FrameLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<RecordingMode>("game", fixture.log);
        mode = owned.get();
        mode->onUpdate = [this] { ++updates; };
        mode->onDraw = [this] { drawTimes.push_back(fixture.clock->Now()); };
        fixture.window->QueueModeOperation(std::move(owned), ModeOperation::Push);
        fixture.window->Show(); // opens the display and activates the window
        fixture.window->Update(0.02f);
        updates = 0;
        fixture.application.ResetClock();
    }

    // Runs the clock's passes until the stepped clock has reached the given time.
    void TickUntil(uint32_t time)
    {
        while (static_cast<int32_t>(fixture.clock->Now() - time) < 0)
            fixture.application.Tick();
    }

    // Updates run by the next pass alone.
    int UpdatesOfOneTick()
    {
        const int before = updates;
        fixture.application.Tick();
        return updates - before;
    }

    WindowFixture fixture;
    RecordingMode* mode = nullptr;
    int updates = 0;
    std::vector<uint32_t> drawTimes;
    std::string sequence;
};

TEST_F(FrameLoopTest, RunsFiftyUpdatesASecondWhenDrawingIsCheap)
{
    const uint32_t start = fixture.clock->Now();
    TickUntil(start + 10000);
    EXPECT_NEAR(updates, 500, 1);
    EXPECT_NEAR(static_cast<int>(drawTimes.size()), 500, 2);
}

TEST_F(FrameLoopTest, AStallOfOneSecondRunsFiveUpdatesThenAFrame)
{
    fixture.display.drawMilliseconds = 1; // a frame takes time
    TickUntil(fixture.clock->Now() + 200);
    fixture.clock->Advance(1000);
    // The draw-starvation rule may put one frame first; then the stall is worked off in a single
    // batch of five updates (not 50), and a frame follows before any further update.
    int batch = 0;
    for (int pass = 0; pass < 3 && batch == 0; ++pass)
        batch = UpdatesOfOneTick();
    EXPECT_EQ(batch, 5);
    const size_t framesBefore = drawTimes.size();
    EXPECT_EQ(UpdatesOfOneTick(), 0);
    EXPECT_EQ(drawTimes.size(), framesBefore + 1);
}

TEST_F(FrameLoopTest, SlowDrawsStillGiveFiftyUpdatesASecondAndAFrameEvery200Milliseconds)
{
    fixture.display.drawMilliseconds = 30;
    const uint32_t start = fixture.clock->Now();
    TickUntil(start + 10000);
    EXPECT_NEAR(updates / 10.0, 50.0, 0.5);
    ASSERT_GE(drawTimes.size(), 2u);
    uint32_t longestGap = 0;
    for (size_t i = 1; i < drawTimes.size(); ++i)
        longestGap = std::max(longestGap, drawTimes[i] - drawTimes[i - 1]);
    EXPECT_LE(longestGap, 200u);
}

TEST_F(FrameLoopTest, FramesSlowerThanTheIntervalNeverGetMoreThanFiveUpdatesBetweenThem)
{
    fixture.display.drawMilliseconds = 250;
    mode->onUpdate = [this]
    {
        ++updates;
        sequence += 'U';
    };
    mode->onDraw = [this] { sequence += 'D'; };
    TickUntil(fixture.clock->Now() + 5000);
    ASSERT_NE(sequence.find('D'), std::string::npos);
    EXPECT_EQ(sequence.find("UUUUUU"), std::string::npos) << sequence;
    // The time lost to slow frames is dropped, not run later.
    EXPECT_LT(updates, 150);
}

TEST_F(FrameLoopTest, SleepsForTheRestOfTheIntervalAfterAFrame)
{
    fixture.display.drawMilliseconds = 7;
    fixture.application.Tick(); // one update
    const uint32_t afterUpdate = fixture.clock->Now();
    fixture.application.Tick(); // a frame of 7 ms, then sleep until the next update is due
    EXPECT_EQ(fixture.clock->Now() - afterUpdate, 20u);
    EXPECT_EQ(UpdatesOfOneTick(), 1);
}

TEST_F(FrameLoopTest, WhileAModeMovesWithTimeFramesComeAtTheRefreshNotTheUpdates)
{
    // The fake display says no refresh rate and cannot sync: frames are paced at 60 a second.
    mode->movesWithTime = true;
    fixture.display.drawMilliseconds = 2;
    const uint32_t start = fixture.clock->Now();
    TickUntil(start + 10000);
    EXPECT_NEAR(updates, 500, 1);
    EXPECT_NEAR(static_cast<int>(drawTimes.size()), 600, 6);
    EXPECT_EQ(fixture.application.GetFramePacer().GetSync(), FramePacer::Sync::Paced);
}

TEST_F(FrameLoopTest, AStillScreenIsDrawnOnlyWhenAnUpdateMayHaveChangedIt)
{
    fixture.display.drawMilliseconds = 2;
    const uint32_t start = fixture.clock->Now();
    TickUntil(start + 2000);
    EXPECT_NEAR(static_cast<int>(drawTimes.size()), 100, 1);
    // Each frame follows an update: no two frames without one between.
    mode->onUpdate = [this]
    {
        ++updates;
        sequence += 'U';
    };
    mode->onDraw = [this] { sequence += 'D'; };
    TickUntil(fixture.clock->Now() + 1000);
    EXPECT_EQ(sequence.find("DD"), std::string::npos) << sequence;
}

TEST_F(FrameLoopTest, FramesThatShowNothingNewDoNotMakeTheLoopSpin)
{
    mode->movesWithTime = true;
    fixture.display.framesUnchanged = true;
    const uint32_t start = fixture.clock->Now();
    TickUntil(start + 2000);
    // No faster than the refresh, though no present ever waits.
    EXPECT_LE(static_cast<int>(drawTimes.size()), 121);
    EXPECT_GE(static_cast<int>(drawTimes.size()), 100);
}

TEST_F(FrameLoopTest, ExactlyTwoUpdatesRunAfterDeactivation)
{
    fixture.window->HandleMessage(WindowEvent{WindowEvent::Type::Deactivate});
    int passes = 0;
    fixture.application.onIdle = [&]
    {
        if (++passes == 200)
            fixture.window->Destroy();
    };
    updates = 0;
    EXPECT_EQ(fixture.application.Run(), 0);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(fixture.window->IsActive());
    EXPECT_GT(fixture.native->waits, 0);
}

TEST_F(FrameLoopTest, TimeSpentInactiveIsNotCaughtUp)
{
    fixture.window->OnActivate(false);
    fixture.window->Update(0.02f);
    fixture.window->Update(0.02f);
    ASSERT_FALSE(fixture.window->IsActive());
    // While the loop waits, five seconds pass and the window comes back.
    fixture.native->onWait = [&]
    {
        fixture.clock->Advance(5000);
        fixture.native->events.push_back(WindowEvent{WindowEvent::Type::Activate});
        fixture.native->onWait = nullptr;
    };
    updates = 0;
    // Stop as soon as the first pass of the clock after the wait has run its updates.
    fixture.application.onIdle = [&]
    {
        if (updates > 0)
            fixture.window->Destroy();
    };
    fixture.application.Run();
    EXPECT_EQ(fixture.native->waits, 1);
    EXPECT_EQ(updates, 1); // not the five of a stall
}

TEST_F(FrameLoopTest, QuitAfterEndsTheRunAfterThatMuchGameTime)
{
    ProgramOptions options;
    options.quitAfterSeconds = 1.0;
    fixture.application.SetLaunchOptions(options);
    EXPECT_EQ(fixture.application.Run(), 0);
    EXPECT_EQ(updates, 50);
    EXPECT_NEAR(fixture.application.GetGameTime(), 1.0, 1e-4);
}

TEST_F(FrameLoopTest, SmoothedRatesStayNearFifty)
{
    TickUntil(fixture.clock->Now() + 5000);
    EXPECT_NEAR(fixture.application.GetUpdatesPerSecond(), 50.0f, 1.0f);
    EXPECT_NEAR(fixture.application.GetDrawsPerSecond(), 50.0f, 1.0f);
}

TEST(ApplicationUpdateRateTest, SetUpdateRateDerivesStepAndInterval)
{
    TestApplication application;
    application.SetUpdateRate(2.0f);
    EXPECT_FLOAT_EQ(application.GetUpdateStep(), 0.5f);
    EXPECT_EQ(application.GetUpdateInterval(), 500u);
    EXPECT_FALSE(application.IsSlowMotion());
    application.SetUpdateStep(0.04f);
    EXPECT_TRUE(application.IsSlowMotion());
    application.ResetUpdateRate();
    EXPECT_FLOAT_EQ(application.GetUpdateRate(), 50.0f);
    EXPECT_FLOAT_EQ(application.GetUpdateStep(), 0.02f);
    EXPECT_EQ(application.GetUpdateInterval(), 20u);
    EXPECT_FALSE(application.IsSlowMotion());
}

TEST(ApplicationUpdateRateTest, ResetClockPutsTheLastUpdateOneIntervalBack)
{
    TestApplication application;
    application.SetClock(std::make_unique<SteppedClock>(5));
    application.ResetClock();
    EXPECT_EQ(application.GetLastDrawTime(), 5u);
    // Unsigned arithmetic: the difference is still one interval across the wrap.
    EXPECT_EQ(application.GetLastDrawTime() - application.GetLastUpdateTime(), 20u);
}

TEST(ApplicationInstanceTest, AccessorsWithoutAnApplicationThrow)
{
    ASSERT_FALSE(Application::Exists());
    try
    {
        Application::Instance();
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Application instance was not created.");
    }
    EXPECT_THROW(Application::GetWindow(), std::runtime_error);
    EXPECT_THROW(Application::GetFileSystem(), std::runtime_error);
}

TEST(ApplicationInstanceTest, ASecondApplicationIsRefused)
{
    TestApplication first;
    try
    {
        TestApplication second;
        FAIL() << "no exception";
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetMessage(), "More than one instance of Application exists.");
    }
    EXPECT_EQ(&Application::Instance(), &first);
}

TEST(ApplicationInstanceTest, IdentityComesFromTheBuiltInVersionBlock)
{
    TestApplication application;
    EXPECT_EQ(application.GetProductName(), "Zembrala");
    EXPECT_EQ(application.GetCompanyName(), "Plovex");
    EXPECT_EQ(application.GetVersion(), "1.0.0");
}

TEST(ApplicationInstanceTest, RandomStreamsAreKeyedZeroToTwo)
{
    TestApplication application;
    EXPECT_EQ(&application.GetRandomNumberStream(), &application.GetRandomNumberStream(0));
    EXPECT_NE(&application.GetRandomNumberStream(1), &application.GetRandomNumberStream(2));
    EXPECT_THROW(application.GetRandomNumberStream(3), engine_error);
}

class UserDataDirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
               ("h1-userdir-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            savedDataHome = old;
    }
    void TearDown() override
    {
        if (savedDataHome.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    std::string savedDataHome;
};

TEST_F(UserDataDirectoryTest, DefaultIsBelowXdgDataHomeWithFilteredNames)
{
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    TestApplication application;
    ProgramIdentity identity;
    identity.companyName = "Plo/vex, Inc.";
    identity.productName = "Zem:bra'la 2";
    application.SetIdentity(identity);
    EXPECT_EQ(application.DefaultUserDataDirectory(), root.string() + "/Plovex Inc/Zembra'la 2");
    EXPECT_EQ(application.PrepareUserDataDirectory(), "");
    EXPECT_TRUE(std::filesystem::is_directory(root / "Plovex Inc" / "Zembra'la 2"));
}

TEST_F(UserDataDirectoryTest, AnOverrideIsCreatedWithItsParents)
{
    TestApplication application;
    const std::string directory = (root / "a" / "b").string();
    EXPECT_EQ(application.PrepareUserDataDirectory(directory + "/"), "");
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_EQ(application.GetUserDataDirectory(), directory);
    EXPECT_EQ(application.GetUserDataDirectory("LOG.TXT"), directory + "/LOG.TXT");
    EXPECT_EQ(application.GetUserDataDirectory(std::string(260, 'x')), directory);
}

TEST_F(UserDataDirectoryTest, ARelativeOverrideIsReadFromTheFolderTheProgramStartsIn)
{
    // The program moves to its data folder later; the player's files must not follow it there.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root);
    TestApplication application;
    const std::string error = application.PrepareUserDataDirectory("players/ana");
    std::filesystem::current_path(before);
    ASSERT_EQ(error, "");
    const std::string expected = (std::filesystem::canonical(root) / "players" / "ana").string();
    EXPECT_EQ(application.GetUserDataDirectory(), expected);
    EXPECT_EQ(application.GetUserDataDirectory("LOG.TXT"), expected + "/LOG.TXT");
    EXPECT_TRUE(std::filesystem::is_directory(expected));
}

TEST_F(UserDataDirectoryTest, AnUnusableDirectoryIsReportedWithItsPath)
{
    std::ofstream(root / "file") << "not a directory";
    TestApplication application;
    const std::string directory = (root / "file" / "data").string();
    const std::string error = application.PrepareUserDataDirectory(directory);
    EXPECT_NE(error.find(directory), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(directory));
}

TEST_F(UserDataDirectoryTest, OnlyOneCopyHoldsTheLockOfAUserDataDirectory)
{
    TestApplication application;
    ProgramOptions options;
    options.userDirectory = root.string();
    application.SetLaunchOptions(options);
    ASSERT_EQ(application.PrepareUserDataDirectory(root.string()), "");
    ASSERT_TRUE(application.CanRun());
    const std::string lockPath = root.string() + "/Zembrala1.0.0.lock";
    EXPECT_TRUE(std::filesystem::exists(lockPath));
    InstanceLock other;
    EXPECT_FALSE(other.Acquire(lockPath));
}
} // namespace

TEST_F(UserDataDirectoryTest, AnExceptionThatEndsTheRunStillShutsTheApplicationDown)
{
    // Left to the destruction of static objects after main, the modes and their threads went
    // after the log had closed, and wrote into a freed file.
    class FailingStart : public TestApplication
    {
    public:
        void Initialize(const std::string&) override { THROW_ENGINE_ERROR("The scene layout 'Loading' is missing"); }
        // Counted only: the real one also releases the name table, which later tests in this
        // process still use.
        void Shutdown() override
        {
            ++shutdowns;
            SetState(3);
        }
        int shutdowns = 0;
    };
    FailingStart application;
    std::vector<std::string> arguments{"zembrala", "--headless", "--user-dir", root.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    EXPECT_EQ(ApplicationMain(static_cast<int>(argv.size()), argv.data()), 1);
    EXPECT_EQ(application.shutdowns, 1);
    CloseLogFile();
    std::ifstream log(root / "LOG.TXT");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("The scene layout 'Loading' is missing"), std::string::npos) << text;
}

namespace
{
// A run whose window holds two modes, the top one failing in its first update; everything it
// logs goes into a log that outlives the application.
struct FailingModeRun
{
    FakeDisplayControl display;
    EventLog log;

    class FailingApplication : public TestApplication
    {
    public:
        explicit FailingApplication(FailingModeRun& run) : run(run) {}
        std::unique_ptr<Window> CreateMainWindow() override
        {
            auto window = std::make_unique<Window>(std::make_unique<FakeNativeWindow>(),
                                                   [this] { return std::make_unique<FakeDisplay>(run.display); });
            window->QueueModeOperation(std::make_unique<RecordingMode>("menu", run.log), ModeOperation::Push);
            auto failing = std::make_unique<RecordingMode>("level", run.log);
            failing->onUpdate = [] { THROW_ENGINE_ERROR("The level's beat line ran out"); };
            window->QueueModeOperation(std::move(failing), ModeOperation::Push);
            return window;
        }

    private:
        FailingModeRun& run;
    };

    // The process's exit status: 42 after a run that failed with status 1 and shut down in order.
    [[noreturn]] void RunAndExit(const std::string& userDirectory)
    {
        int status = 0;
        {
            FailingApplication application(*this);
            std::vector<std::string> arguments{"zembrala", "--headless", "--user-dir", userDirectory};
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            status = ApplicationMain(static_cast<int>(argv.size()), argv.data());
            const bool inOrder = std::find(log.begin(), log.end(), "level exit") != log.end() &&
                                 std::find(log.begin(), log.end(), "menu destroyed") != log.end();
            status = status == 1 && inOrder ? 42 : 43;
        }
        // Static objects go now, as after main: a sanitizer or the allocator stops the process
        // on a bad free, and the status tells.
        std::exit(status);
    }
};
} // namespace

TEST_F(UserDataDirectoryTest, AnExceptionFromAModeWithModesOnTheStackShutsDownCleanly)
{
    // In a forked child: the real shutdown releases the process's name table.
    EXPECT_EXIT(FailingModeRun().RunAndExit(root.string()), ::testing::ExitedWithCode(42), "");
    std::ifstream log(root / "LOG.TXT");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("The level's beat line ran out"), std::string::npos) << text;
    EXPECT_NE(text.find("Shut down"), std::string::npos) << text;
}
