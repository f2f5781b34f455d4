// The debug keys on a window of fakes, alone and installed in the game window, where only keys no
// screen took reach them.
#include "Game/App/DebugKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "Audio/MixerSoundManager.h"
#include "Framework/WindowFakes.h"
#include "Game/App/GameWindow.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/GameMode.h"
#include "Game/Script/ScriptKeys.h"
#include "Support/LogCapture.h"

namespace
{
// Builds a key-down event. With system set, the key is marked as a system key, and the window test
// below expects such a key (Alt+F6) to drop nothing.
WindowEvent KeyDown(int key, bool system = false)
{
    WindowEvent event;
    event.type = WindowEvent::Type::KeyDown;
    event.key = key;
    event.systemKey = system;
    return event;
}

class DebugKeysTest : public ::testing::Test
{
protected:
    // Setting a display mode gives the window a display, so the texture keys reach the fake
    // display's log. The log is then cleared, so each test counts only what its own keys did.
    DebugKeysTest()
    {
        fixture.window->SetDisplayMode(0);
        fixture.display.log.clear();
    }

    // Counts log entries that equal entry exactly.
    size_t Count(const std::string& entry) const
    {
        return static_cast<size_t>(std::count(fixture.display.log.begin(), fixture.display.log.end(), entry));
    }

    WindowFixture fixture;
    // Members are built in the order they are declared, so the window and application exist before
    // the keys that refer to them.
    DebugKeys keys{*fixture.window, fixture.application};
};

TEST_F(DebugKeysTest, F6ThrowsAwayEveryTexture)
{
    LogCapture log;
    // F6 is taken, asks the display once to invalidate every texture, and writes a log line.
    EXPECT_TRUE(keys.KeyDown(VirtualKey::F6));
    EXPECT_EQ(Count("invalidate textures"), 1u);
    EXPECT_NE(log.Text().find("Invalidating all textures.\n"), std::string::npos);
}

TEST_F(DebugKeysTest, F8IsTheEditorsAndNoDebugKey)
{
    LogCapture log;
    // F8 is not taken, and nothing reaches the display.
    EXPECT_FALSE(keys.KeyDown(VirtualKey::F8));
    EXPECT_TRUE(fixture.display.log.empty());
    EXPECT_EQ(log.Text().find("Invalidating"), std::string::npos);
}

TEST_F(DebugKeysTest, F7AndF9LogTheTextureStatistics)
{
    const struct
    {
        int key;
        const char* call;
    } cases[] = {{VirtualKey::F7, "texture summary"}, {VirtualKey::F9, "texture list"}};
    for (const auto& c : cases)
    {
        fixture.display.log.clear();
        EXPECT_TRUE(keys.KeyDown(c.key));
        // Comparing the whole log checks that each key makes exactly its one display call and
        // nothing more.
        EXPECT_EQ(fixture.display.log, EventLog{c.call}) << c.key;
    }
}

TEST_F(DebugKeysTest, F3ShowsAndHidesTheRates)
{
    // The first F3 turns the rates overlay on, and drawing then ends the display log with the
    // stats entry. The second F3 turns it off again.
    keys.KeyDown(VirtualKey::F3);
    EXPECT_TRUE(fixture.window->IsShowingStats());
    fixture.window->Draw();
    EXPECT_EQ(fixture.display.log.back(), "stats 50UPS/50DPS");
    keys.KeyDown(VirtualKey::F3);
    EXPECT_FALSE(fixture.window->IsShowingStats());
}

TEST_F(DebugKeysTest, F2TogglesSlowMotionOnlyWithTheCheatFlag)
{
    // Without the cheat flag, F2 is still taken but changes nothing.
    EXPECT_TRUE(keys.KeyDown(VirtualKey::F2));
    EXPECT_FALSE(fixture.application.IsSlowMotion());
    fixture.application.SetCheat(true);
    // With the cheat flag, slow motion sets a 500 ms update interval and a 0.04 step. Turning it
    // off restores the 20 ms interval.
    keys.KeyDown(VirtualKey::F2);
    EXPECT_TRUE(fixture.application.IsSlowMotion());
    EXPECT_EQ(fixture.application.GetUpdateInterval(), 500u);
    EXPECT_FLOAT_EQ(fixture.application.GetUpdateStep(), 0.04f);
    keys.KeyDown(VirtualKey::F2);
    EXPECT_FALSE(fixture.application.IsSlowMotion());
    EXPECT_EQ(fixture.application.GetUpdateInterval(), 20u);
}

TEST_F(DebugKeysTest, OtherKeysAreNotTaken)
{
    // Keys with no debug action return false and leave the display and the overlay untouched.
    for (int key : {int(VirtualKey::F1), VirtualKey::F10, VirtualKey::F12, int('C'), int(VirtualKey::Escape)})
        EXPECT_FALSE(keys.KeyDown(key)) << key;
    EXPECT_TRUE(fixture.display.log.empty());
    EXPECT_FALSE(fixture.window->IsShowingStats());
}

TEST(DebugKeysWithoutDisplay, TheTextureKeysOnlyLog)
{
    WindowFixture fixture; // no display mode set: no display yet
    DebugKeys keys(*fixture.window, fixture.application);
    LogCapture log;
    // With no display yet, the texture keys are still taken and still log, but no display call is
    // recorded.
    for (int key : {VirtualKey::F6, VirtualKey::F7, VirtualKey::F9})
        EXPECT_TRUE(keys.KeyDown(key));
    EXPECT_NE(log.Text().find("Invalidating all textures.\n"), std::string::npos);
    EXPECT_TRUE(fixture.display.log.empty());
}

// ---- installed in the game window

class GameWindowDebugKeysTest : public ::testing::Test
{
protected:
    // The factory makes the fixture build a GameWindow, which is why the static_cast below is
    // valid.
    GameWindowDebugKeysTest()
        : fixture(
              [](std::unique_ptr<INativeWindow> native, Window::DisplayFactory displays) {
                  return std::make_unique<GameWindow>(MixerSoundManager::Instance(), false, std::move(native),
                                                      std::move(displays));
              })
    {
        window = static_cast<GameWindow*>(fixture.window);
        window->SetDisplayMode(0);
        // The window keeps ownership of the mode, and the raw pointer lets tests set its key
        // result. The push is only queued, so one Update applies it before the log is cleared.
        auto ownedMode = std::make_unique<RecordingMode>("screen", modeLog);
        mode = ownedMode.get();
        window->QueueModeOperation(std::move(ownedMode), ModeOperation::Push);
        window->Update(0.02f);
        fixture.display.log.clear();
    }

    // Counts "invalidate textures" calls, which is what F6 leaves on the display.
    size_t Drops() const
    {
        return static_cast<size_t>(
            std::count(fixture.display.log.begin(), fixture.display.log.end(), "invalidate textures"));
    }

    // Members are destroyed in reverse order, so the fixture, with the window and its modes, is
    // destroyed before this log.
    EventLog modeLog; // outlives the window's modes
    WindowFixture fixture;
    GameWindow* window = nullptr;
    RecordingMode* mode = nullptr;
};

TEST_F(GameWindowDebugKeysTest, AKeyNoScreenTookReachesTheDebugKeys)
{
    window->InstallDebugKeys(std::make_unique<DebugKeys>(*window, fixture.application));
    // Because the screen does not take the key, it passes on to the debug keys: F6 drops the
    // textures and F3 shows the rates.
    mode->keyResult = MessageResult::NotHandled;
    window->HandleMessage(KeyDown(VirtualKey::F6));
    EXPECT_EQ(Drops(), 1u);
    window->HandleMessage(KeyDown(VirtualKey::F3));
    EXPECT_TRUE(window->IsShowingStats());
}

TEST_F(GameWindowDebugKeysTest, AKeyAScreenTookGoesNoFurther)
{
    window->InstallDebugKeys(std::make_unique<DebugKeys>(*window, fixture.application));
    // A screen that takes the key stops it there. The screen's log ends with its keydown entry for
    // F6, and no textures are dropped.
    mode->keyResult = MessageResult::Handled;
    window->HandleMessage(KeyDown(VirtualKey::F6));
    EXPECT_EQ(Drops(), 0u);
    EXPECT_EQ(modeLog.back(), "screen keydown " + std::to_string(VirtualKey::F6));
}

TEST_F(GameWindowDebugKeysTest, SystemKeysAndAWindowWithoutDebugKeysDropNothing)
{
    // F6 drops nothing when no debug keys are installed. Once they are installed, a system F6 and
    // the editor's F8 still drop nothing.
    mode->keyResult = MessageResult::NotHandled;
    window->HandleMessage(KeyDown(VirtualKey::F6));
    EXPECT_EQ(Drops(), 0u) << "no debug keys installed";
    window->InstallDebugKeys(std::make_unique<DebugKeys>(*window, fixture.application));
    window->HandleMessage(KeyDown(VirtualKey::F6, true));
    EXPECT_EQ(Drops(), 0u) << "Alt+F6";
    window->HandleMessage(KeyDown(VirtualKey::F8));
    EXPECT_EQ(Drops(), 0u) << "F8";
}
} // namespace

namespace
{
// Checks that KeyFromName maps each script name to the key the code uses: the debug keys, the
// editor's F8 and the level's cheat keys.
TEST(DebugKeysInScripts, EveryKeyOfTheOverlayAndTheEditorHasAScriptName)
{
    const struct
    {
        const char* name;
        int key;
    } cases[] = {{"F2", DebugKeys::kSlowMotion},     {"F3", DebugKeys::kRates},       {"F6", DebugKeys::kDropTextures},
                 {"F7", DebugKeys::kTextureSummary}, {"F9", DebugKeys::kTextureList}, {"F8", GameMode::kKeyF8},
                 {"C", GameLevel::kKeyCheat},        {"W", GameLevel::kKeyWin},       {"L", GameLevel::kKeyLose},
                 {"H", GameLevel::kKeyHealth},       {"P", GameLevel::kKeyPoints}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyFromName(c.name), std::optional<int>(c.key)) << c.name;
}
} // namespace
