// The game window and the foreground without a level running: the loss pauses the sound, and the
// foreground back resumes only sound the window paused itself.
#include "Game/App/GameWindow.h"

#include <gtest/gtest.h>

#include "Audio/MixerSoundManager.h"
#include "Framework/WindowFakes.h"

namespace
{
// The fixture shares one SteppedClock: the application owns it and the fake display holds a raw
// pointer to it. The window is owned by the application, has a menu mode pushed and applied by one
// Update, and the singleton's sound output is started.
class GameWindowFocusTest : public ::testing::Test
{
protected:
    GameWindowFocusTest()
    {
        auto ownedClock = std::make_unique<SteppedClock>(100000);
        display.clock = ownedClock.get();
        application.SetClock(std::move(ownedClock));
        auto ownedWindow = std::make_unique<GameWindow>(sound, false, std::make_unique<FakeNativeWindow>(),
                                                        [this] { return std::make_unique<FakeDisplay>(display); });
        window = ownedWindow.get();
        application.SetWindow(std::move(ownedWindow));
        window->Create();
        window->QueueModeOperation(std::make_unique<RecordingMode>("menu", log), ModeOperation::Push);
        window->Update(0.02f);
        sound.StartSound(MixerSoundManager::Output::Offline);
    }
    // The sound manager is a shared singleton, so it is shut down after each test.
    ~GameWindowFocusTest() override { sound.ShutdownSound(); }

    FakeDisplayControl display;
    EventLog log;
    TestApplication application;
    GameWindow* window = nullptr;
    MixerSoundManager& sound = MixerSoundManager::Instance();
};

TEST_F(GameWindowFocusTest, TheSoundPausedByTheLossComesBackWithTheForeground)
{
    ASSERT_FALSE(sound.IsOutputPaused());
    // Losing the foreground pauses the output and records that the window paused it, so the return
    // of the foreground can resume it.
    window->OnActivateApplication(false);
    EXPECT_TRUE(sound.IsOutputPaused());
    EXPECT_TRUE(window->IsSoundPausedForFocus());
    window->OnActivateApplication(true);
    EXPECT_FALSE(sound.IsOutputPaused());
    EXPECT_FALSE(window->IsSoundPausedForFocus());
}

TEST_F(GameWindowFocusTest, SoundPausedByOthersStaysPaused)
{
    // The window did not pause this output, so it does not resume it. The test resumes it at the
    // end to leave the singleton running.
    sound.PauseOutput();
    window->OnActivateApplication(false);
    EXPECT_FALSE(window->IsSoundPausedForFocus());
    window->OnActivateApplication(true);
    EXPECT_TRUE(sound.IsOutputPaused());
    sound.ResumeOutput();
}

TEST_F(GameWindowFocusTest, TheForegroundBackWithoutALossResumesNothing)
{
    sound.PauseOutput();
    // With no loss before it, the return of the foreground resumes nothing.
    window->OnActivateApplication(true);
    EXPECT_TRUE(sound.IsOutputPaused());
    sound.ResumeOutput();
}
} // namespace
