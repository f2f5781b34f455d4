/*
 * Tests the window against fakes: opening the display and falling back between 3D, 2D, full screen
 * and windowed; counting failed frames; routing input to the top mode and on to the unhandled-key
 * hook; activation, the software cursor and closing. Most tests push modes through PushMode, which
 * applies the push with one Update and clears the log, so each expected list holds only what the
 * test itself caused. A parameterised suite checks how each kind of window event becomes the
 * InputEvent the top mode receives, including its time stamp. A last test builds a Window with no
 * application around it.
 */
#include "WindowFakes.h"

#include "Framework/CommandLine.h"
#include "Platform/MonotonicClock.h"
#include "Platform/VirtualKeys.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Type = WindowEvent::Type;

// Builds a key event; system marks the key as a system key, which is how Alt+Enter arrives.
WindowEvent Key(Type type, int key, bool system = false)
{
    WindowEvent event;
    event.type = type;
    event.key = key;
    event.systemKey = system;
    return event;
}

class WindowTest : public ::testing::Test
{
protected:
    // Queued operations are applied only by Update, so the push is settled here and the log
    // cleared, leaving the new mode on top for the test.
    RecordingMode* PushMode(const std::string& name, int drawMode = ApplicationMode::kTranslucent)
    {
        auto mode = std::make_unique<RecordingMode>(name, fixture.log, drawMode);
        RecordingMode* raw = mode.get();
        fixture.window->QueueModeOperation(std::move(mode), ModeOperation::Push);
        fixture.window->Update(0.02f);
        fixture.log.clear();
        return raw;
    }

    WindowFixture fixture;
};

// ---- display set-up and fall-backs

TEST_F(WindowTest, FallsBackThrough3DFullScreen2DFullScreen3DWindowedTo2DWindowed)
{
    // The fake refuses every full-screen or 3D open, so only the last of the four attempts
    // succeeds. The window ends up windowed (mode 0) in 2D, and the log holds both fall-back
    // notices and the exception's dump.
    LogCapture log;
    fixture.display.onOpen = [](bool fullScreen, bool want3D)
    {
        if (fullScreen || want3D)
            throw device_error(__FILE__, __LINE__, "no such mode", kDisplayFailed);
    };
    fixture.window->SetDisplayMode(1);
    const EventLog expected{"open 3D full", "open 2D full", "open 3D windowed", "open 2D windowed"};
    EXPECT_EQ(fixture.display.log, expected);
    EXPECT_EQ(fixture.window->GetWindowMode(), 0);
    EXPECT_TRUE(fixture.application.IsUsing2D());
    const std::string text = log.Text();
    EXPECT_NE(text.find("Falling back to 2D\n"), std::string::npos);
    EXPECT_NE(text.find("Falling back to Windowed Mode\n"), std::string::npos);
    EXPECT_NE(text.find("Exception\n\tFile:\t"), std::string::npos);
}

// An engine_error is treated like a device error: 3D full screen fails, 2D full screen succeeds,
// so the mode stays 1 and the native window is told to go full screen.
TEST_F(WindowTest, AnEngineErrorWhileOpeningAlsoFallsBack)
{
    fixture.display.onOpen = [](bool, bool want3D)
    {
        if (want3D)
            THROW_ENGINE_ERROR("Could not find a compatible full screen display mode.");
    };
    fixture.window->SetDisplayMode(1);
    const EventLog expected{"open 3D full", "open 2D full"};
    EXPECT_EQ(fixture.display.log, expected);
    EXPECT_EQ(fixture.window->GetWindowMode(), 1);
    EXPECT_EQ(fixture.native->fullScreenCalls.back(), true);
}

// Starting windowed skips the full-screen attempts; once 3D and 2D windowed have both failed there
// is nothing left to try, and the device_error reaches the caller.
TEST_F(WindowTest, WhenNothingIsLeftToTryTheErrorReachesTheCaller)
{
    fixture.display.onOpen = [](bool, bool) { throw device_error(__FILE__, __LINE__, "no device", kNoDevice); };
    EXPECT_THROW(fixture.window->SetDisplayMode(0), device_error);
    const EventLog expected{"open 3D windowed", "open 2D windowed"};
    EXPECT_EQ(fixture.display.log, expected);
}

// This error code stops the fall-back chain at the first attempt and is turned into an
// engine_error with its own message. The fake records no successful open.
TEST_F(WindowTest, A256ColourDesktopEndsTheProgramWithoutFallingBack)
{
    fixture.display.onOpen = [](bool, bool)
    { throw device_error(__FILE__, __LINE__, "Screen is in 256 color or less mode.", kNoPaletteAttached); };
    // The two catch clauses tell a rethrown device_error apart from the converted engine_error;
    // either falling through or catching the wrong one fails the test.
    try
    {
        fixture.window->SetDisplayMode(0);
        FAIL() << "no exception";
    }
    catch (const device_error&)
    {
        FAIL() << "the device error was not turned into the 256-colour message";
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetMessage(), "This application cannot be run in 256 color mode.");
    }
    EXPECT_EQ(fixture.display.opened, 0);
}

TEST_F(WindowTest, DisplayChangesAreRefusedWhileShuttingDown)
{
    // With the application in state 3, SetDisplayMode opens nothing and the mode stays at 0.
    fixture.application.SetState(3);
    fixture.window->SetDisplayMode(1);
    EXPECT_EQ(fixture.display.opened, 0);
    EXPECT_EQ(fixture.window->GetWindowMode(), 0);
}

// A mode change is sent as a message to every mode on the stack, not only to the top one, starting
// from the top.
TEST_F(WindowTest, EveryModeHearsOfAWindowModeChangeTopFirst)
{
    PushMode("game");
    PushMode("pause");
    fixture.window->SetDisplayMode(0);
    const EventLog expected{"pause message WindowModeChange", "game message WindowModeChange"};
    EXPECT_EQ(fixture.log, expected);
}

TEST_F(WindowTest, ShowInScreenSaverModeStartsFullScreen)
{
    // The run mode is global; it is reset right after Show so later tests run normally.
    SetRunMode({RunMode::ScreenSaver, 0});
    fixture.window->Show();
    SetRunMode({});
    EXPECT_EQ(fixture.window->GetWindowMode(), 1);
    EXPECT_EQ(fixture.display.log.front(), "open 3D full");
    EXPECT_TRUE(fixture.window->IsActive());
}

// ---- failed frames and the error counter

class FrameErrorTest : public WindowTest
{
protected:
    // Each frame test starts with one windowed display open (opened is 1) and an empty display
    // log, so counts and log entries below come from Draw alone.
    void SetUp() override
    {
        fixture.window->SetDisplayMode(0);
        fixture.display.log.clear();
    }
};

// Each failed present adds one to the counter. Frames 1 to 5 leave the display alone, and the
// sixth failure (counter 6) reopens it, going from 1 open to 2, in 2D windowed.
TEST_F(FrameErrorTest, OtherErrorsFallBackOnlyWhenTheCounterExceedsFive)
{
    for (int frame = 1; frame <= 5; ++frame)
    {
        fixture.display.presentResults.push_back(kDisplayFailed);
        fixture.window->Draw();
        EXPECT_EQ(fixture.window->GetErrorCount(), frame);
    }
    EXPECT_EQ(fixture.display.opened, 1);
    fixture.display.presentResults.push_back(kDisplayFailed);
    fixture.window->Draw();
    EXPECT_EQ(fixture.display.opened, 2);
    EXPECT_TRUE(fixture.application.IsUsing2D());
    EXPECT_EQ(fixture.display.log.back(), "open 2D windowed");
}

// The sixth Draw has no queued result and so presents normally; that resets the counter to 0, so
// the next failure counts as 1 and nothing is reopened.
TEST_F(FrameErrorTest, APresentedFrameResetsTheCounter)
{
    for (int frame = 0; frame < 5; ++frame)
    {
        fixture.display.presentResults.push_back(kDisplayFailed);
        fixture.window->Draw();
    }
    fixture.window->Draw();
    EXPECT_EQ(fixture.window->GetErrorCount(), 0);
    fixture.display.presentResults.push_back(kDisplayFailed);
    fixture.window->Draw();
    EXPECT_EQ(fixture.display.opened, 1);
}

// A lost surface is restored in the same frame without reopening the display, yet the frame still
// counts as one error.
TEST_F(FrameErrorTest, ALostSurfaceIsRestoredAtOnce)
{
    fixture.display.presentResults.push_back(kSurfaceLost);
    fixture.window->Draw();
    EXPECT_EQ(fixture.display.restored, 1);
    EXPECT_EQ(fixture.display.opened, 1);
    EXPECT_EQ(fixture.window->GetErrorCount(), 1);
}

// A wrong-mode result reopens the display at once instead of waiting for the counter, and stays in
// 3D.
TEST_F(FrameErrorTest, AWrongDisplayModeRebuildsTheDisplayAtOnce)
{
    fixture.display.presentResults.push_back(kWrongMode);
    fixture.window->Draw();
    EXPECT_EQ(fixture.display.opened, 2);
    EXPECT_FALSE(fixture.application.IsUsing2D());
}

// A failed cooperative-level check ends the frame before it is presented, counts as an error, and
// is logged.
TEST_F(FrameErrorTest, AFailedCooperativeLevelTestIsAFailedFrame)
{
    LogCapture log;
    fixture.display.cooperativeResults.push_back(kDisplayFailed);
    fixture.window->Draw();
    EXPECT_EQ(fixture.window->GetErrorCount(), 1);
    EXPECT_EQ(fixture.display.presented, 0);
    EXPECT_NE(log.Text().find("TestCooperativeLevel failed"), std::string::npos);
}

// For both codes the frame waits 50 on the fake clock, presents nothing, and leaves the error
// counter at 0.
TEST_F(FrameErrorTest, ExclusiveModeHeldElsewhereSkipsTheFrameAfterWaiting)
{
    for (int32_t code : {kExclusiveModeAlreadySet, kNoExclusiveMode})
    {
        fixture.display.cooperativeResults.push_back(code);
        const uint32_t before = fixture.clock->Now();
        fixture.window->Draw();
        EXPECT_EQ(fixture.clock->Now() - before, 50u);
        EXPECT_EQ(fixture.display.presented, 0);
        EXPECT_EQ(fixture.window->GetErrorCount(), 0);
    }
}

TEST_F(FrameErrorTest, AMinimisedWindowDrawsNothing)
{
    fixture.native->minimized = true;
    fixture.window->Draw();
    EXPECT_EQ(fixture.display.presented, 0);
}

// A drawn frame first records the present count, so the lost window's Draw can be shown to add
// none.
TEST_F(FrameErrorTest, AWindowTakenAwayIsNeverDrawnInto)
{
    fixture.window->Draw();
    const int drawn = fixture.display.presented;
    fixture.native->lost = true;
    fixture.window->Draw();
    EXPECT_EQ(fixture.display.presented, drawn);
}

// Paint and Maximize each make the display forget what it drew and set the application's redraw
// flag; the Draw at the end of each pass clears the flag again before the next event.
TEST_F(FrameErrorTest, AnExposedOrMaximisedWindowHasItsNextFrameDrawnWhole)
{
    for (const Type type : {Type::Paint, Type::Maximize})
    {
        const int before = fixture.display.forgotten;
        fixture.window->HandleMessage(WindowEvent{type});
        EXPECT_EQ(fixture.display.forgotten, before + 1);
        EXPECT_TRUE(fixture.application.NeedsRedraw());
        fixture.window->Draw();
    }
}

TEST_F(FrameErrorTest, ADrawnFrameClearsTheRedrawRequest)
{
    fixture.window->HandleMessage(WindowEvent{Type::Paint});
    EXPECT_TRUE(fixture.application.NeedsRedraw());
    fixture.window->Draw();
    EXPECT_FALSE(fixture.application.NeedsRedraw());
}

// With stats shown, the rates line is the last thing drawn; once hidden, a frame draws nothing
// into the display log.
TEST_F(FrameErrorTest, TheRatesLineIsDrawnWhileShown)
{
    fixture.window->SetShowingStats(true);
    fixture.window->Draw();
    EXPECT_EQ(fixture.display.log.back(), "stats 50UPS/50DPS");
    fixture.window->SetShowingStats(false);
    fixture.display.log.clear();
    fixture.window->Draw();
    EXPECT_TRUE(fixture.display.log.empty());
}

// ---- input

TEST_F(WindowTest, KeysGoToTheTopModeOnly)
{
    PushMode("game");
    PushMode("dialog");
    fixture.window->HandleMessage(Key(Type::KeyDown, 'A'));
    fixture.window->HandleMessage(Key(Type::KeyUp, 'A'));
    const EventLog expected{"dialog keydown 65", "dialog keyup 65"};
    EXPECT_EQ(fixture.log, expected);
}

// A file drop is never passed to any mode. Without a handler it is simply dropped; once a handler
// is set it receives the path unchanged.
TEST_F(WindowTest, ADroppedFileGoesToTheDropHandlerNotToTheModes)
{
    PushMode("menu");
    WindowEvent drop;
    drop.type = Type::FileDrop;
    drop.path = "/home/p/Downloads/tune.xm";
    // Without a handler the drop is let go.
    fixture.window->HandleMessage(drop);
    std::vector<std::string> dropped;
    fixture.window->SetFileDropHandler([&dropped](const std::string& path) { dropped.push_back(path); });
    fixture.window->HandleMessage(drop);
    EXPECT_EQ(dropped, std::vector<std::string>{"/home/p/Downloads/tune.xm"});
    EXPECT_TRUE(fixture.log.empty());
}

// The character typed with a key can be read from the window only while that key-down is being
// dispatched; afterwards GetKeyCharacter returns 0 again.
TEST_F(WindowTest, TheTypedCharacterIsAvailableWhileItsKeyDownIsHandled)
{
    RecordingMode* mode = PushMode("edit");
    uint32_t seen = 0;
    mode->onUpdate = nullptr;
    WindowEvent event = Key(Type::KeyDown, 'A');
    event.character = 'a';
    // A mode whose KeyDown reads the window's key character through the application; pushed over
    // "edit", it is the top mode that gets the key.
    struct Probe : RecordingMode
    {
        using RecordingMode::RecordingMode;
        uint32_t* seen = nullptr;
        MessageResult KeyDown(int) override
        {
            *seen = Application::GetWindow()->GetKeyCharacter();
            return MessageResult::Handled;
        }
    };
    auto probe = std::make_unique<Probe>("probe", fixture.log);
    probe->seen = &seen;
    fixture.window->QueueModeOperation(std::move(probe), ModeOperation::Push);
    fixture.window->Update(0.02f);
    fixture.window->HandleMessage(event);
    EXPECT_EQ(seen, uint32_t('a'));
    EXPECT_EQ(fixture.window->GetKeyCharacter(), 0u);
}

// Each Alt+Enter toggles between windowed (0) and full screen (1); going full screen reopens the
// display in 3D.
TEST_F(WindowTest, AltEnterSwitchesToFullScreenAndBack)
{
    RecordingMode* mode = PushMode("game");
    (void)mode;
    fixture.window->HandleMessage(Key(Type::KeyDown, VirtualKey::Return, true));
    EXPECT_EQ(fixture.window->GetWindowMode(), 1);
    EXPECT_EQ(fixture.display.log.back(), "open 3D full");
    fixture.window->HandleMessage(Key(Type::KeyDown, VirtualKey::Return, true));
    EXPECT_EQ(fixture.window->GetWindowMode(), 0);
    // The key still reaches the mode.
    EXPECT_NE(std::find(fixture.log.begin(), fixture.log.end(), "game keydown 13"), fixture.log.end());
}

// ---- key-downs no mode took

// Records the keys that reach the hook, with what the top mode had logged by then.
class HookedWindow : public Window
{
public:
    HookedWindow(std::unique_ptr<INativeWindow> native, DisplayFactory displays, EventLog& log)
        : Window(std::move(native), std::move(displays)), log(log)
    {
    }

    // Appends " system" for system keys so tests can see that the flag survives to the hook.
    void OnUnhandledKeyDown(const WindowEvent& event) override
    {
        log.push_back("unhandled " + std::to_string(event.key) + (event.systemKey ? " system" : ""));
    }

private:
    EventLog& log;
};

class UnhandledKeyTest : public ::testing::Test
{
protected:
    // The fixture builds a HookedWindow through this factory so the hook writes into hookLog; a
    // windowed display is opened and its log cleared.
    UnhandledKeyTest()
        : fixture([this](std::unique_ptr<INativeWindow> native, Window::DisplayFactory displays)
                  { return std::make_unique<HookedWindow>(std::move(native), std::move(displays), hookLog); })
    {
        fixture.window->SetDisplayMode(0);
        fixture.display.log.clear();
    }

    // keyResult is what the mode returns from each key-down, deciding whether the key goes on to
    // the hook.
    RecordingMode* PushMode(MessageResult keyResult)
    {
        auto mode = std::make_unique<RecordingMode>("game", hookLog);
        mode->keyResult = keyResult;
        RecordingMode* raw = mode.get();
        fixture.window->QueueModeOperation(std::move(mode), ModeOperation::Push);
        fixture.window->Update(0.02f);
        hookLog.clear();
        return raw;
    }

    EventLog hookLog; // outlives the fixture's window and its modes
    WindowFixture fixture;
};

// A key the mode does not take still reaches the mode first; the hook sees it afterwards.
TEST_F(UnhandledKeyTest, AKeyDownTheModeLeavesReachesTheHookAfterTheMode)
{
    PushMode(MessageResult::NotHandled);
    fixture.window->HandleMessage(Key(Type::KeyDown, 'Q'));
    const EventLog expected{"game keydown 81", "unhandled 81"};
    EXPECT_EQ(hookLog, expected);
}

TEST_F(UnhandledKeyTest, AKeyDownTheModeTakesStopsThere)
{
    PushMode(MessageResult::Handled);
    fixture.window->HandleMessage(Key(Type::KeyDown, 'Q'));
    const EventLog expected{"game keydown 81"};
    EXPECT_EQ(hookLog, expected);
}

// Only key-downs are offered to the hook, whether or not the mode took the release.
TEST_F(UnhandledKeyTest, KeyReleasesNeverReachTheHook)
{
    PushMode(MessageResult::NotHandled);
    fixture.window->HandleMessage(Key(Type::KeyUp, 'Q'));
    const EventLog expected{"game keyup 81"};
    EXPECT_EQ(hookLog, expected);
}

// With the stack empty the key goes to the hook directly.
TEST_F(UnhandledKeyTest, WithoutAModeToTakeItTheKeyGoesToTheHook)
{
    fixture.window->HandleMessage(Key(Type::KeyDown, 'Q'));
    EXPECT_EQ(hookLog, EventLog{"unhandled 81"});
    // While the stack changes no mode takes keys.
    PushMode(MessageResult::Handled);
    // No Update runs after this, so the queued push stays pending while the key arrives, and
    // "game", which would take it, never sees it.
    fixture.window->QueueModeOperation(std::make_unique<RecordingMode>("dialog", hookLog), ModeOperation::Push);
    fixture.window->HandleMessage(Key(Type::KeyDown, 'R'));
    EXPECT_EQ(hookLog, EventLog{"unhandled 82"});
}

// Alt+Enter first changes the mode, which sends the mode-change message, then still goes to the
// mode as a key and, left unhandled, to the hook with its system flag.
TEST_F(UnhandledKeyTest, SystemKeysReachTheHookMarkedAsSuch)
{
    PushMode(MessageResult::NotHandled);
    fixture.window->HandleMessage(Key(Type::KeyDown, VirtualKey::Return, true));
    EXPECT_EQ(fixture.window->GetWindowMode(), 1) << "Alt+Enter still switches";
    const EventLog expected{"game message WindowModeChange", "game keydown 13", "unhandled 13 system"};
    EXPECT_EQ(hookLog, expected);
}

// Even with cheats on, F1 to F12 are passed on like other keys: all twelve reach the hook, and the
// frame drawn afterwards has no stats line, no texture calls and no slow motion.
TEST_F(UnhandledKeyTest, TheWindowItselfActsOnNoFunctionKey)
{
    fixture.application.SetCheat(true);
    PushMode(MessageResult::NotHandled);
    for (int key = VirtualKey::F1; key <= VirtualKey::F12; ++key)
        fixture.window->HandleMessage(Key(Type::KeyDown, key));
    fixture.window->Draw();
    // A drawn frame, without the rates line and without any texture call.
    EXPECT_GT(fixture.display.presented, 0);
    for (const std::string& entry : fixture.display.log)
        EXPECT_TRUE(entry.rfind("stats", 0) == std::string::npos && entry.find("texture") == std::string::npos)
            << entry;
    EXPECT_FALSE(fixture.window->IsShowingStats());
    EXPECT_FALSE(fixture.application.IsSlowMotion());
    EXPECT_EQ(std::count_if(hookLog.begin(), hookLog.end(),
                            [](const std::string& entry) { return entry.rfind("unhandled", 0) == 0; }),
              12);
}

// The x of -5 is clamped to 0 before it is stored and passed to the mode; MouseLeave only clears
// the inside flag and adds nothing to the mode's log here.
TEST_F(WindowTest, MousePositionsAreClampedAtZeroAndLeavingIsPassedOn)
{
    PushMode("game");
    fixture.window->HandleMessage(WindowEvent{Type::MouseMove, 0, false, false, 0, -5, 30});
    EXPECT_EQ(fixture.window->GetLastMouseX(), 0);
    EXPECT_EQ(fixture.window->GetLastMouseY(), 30);
    EXPECT_TRUE(fixture.window->IsMouseInside());
    fixture.window->HandleMessage(WindowEvent{Type::MouseLeave});
    EXPECT_FALSE(fixture.window->IsMouseInside());
    fixture.window->HandleMessage(WindowEvent{Type::ButtonDown, 0, false, false, 0, 3, 4, 1});
    const EventLog expected{"game move 0,30", "game down 1"};
    EXPECT_EQ(fixture.log, expected);
}

// Nothing on the stack, so neither the key nor the move is logged anywhere.
TEST_F(WindowTest, InputWithAnEmptyStackIsDropped)
{
    fixture.window->HandleMessage(Key(Type::KeyDown, 'A'));
    fixture.window->HandleMessage(WindowEvent{Type::MouseMove, 0, false, false, 0, 5, 5});
    EXPECT_TRUE(fixture.log.empty());
}

// In a screen-saver run each of these events, including Deactivate, destroys the native window.
// The destroyed flag is reset on every pass so each event is checked separately.
TEST_F(WindowTest, ScreenSaverRunsEndOnTheFirstKeyOrButton)
{
    for (WindowEvent event : {Key(Type::KeyDown, 'A'), WindowEvent{Type::ButtonDown}, Key(Type::KeyDown, 'A', true),
                              WindowEvent{Type::Deactivate}})
    {
        fixture.native->destroyed = false;
        SetRunMode({RunMode::ScreenSaver, 0});
        fixture.window->HandleMessage(event);
        SetRunMode({});
        EXPECT_TRUE(fixture.native->destroyed);
    }
}

// ---- activation

TEST_F(WindowTest, ExactlyTwoUpdatesRunAfterDeactivation)
{
    PushMode("game");
    fixture.window->HandleMessage(WindowEvent{Type::Activate});
    fixture.window->HandleMessage(WindowEvent{Type::Deactivate});
    EXPECT_TRUE(fixture.window->IsActive());
    fixture.window->Update(0.02f);
    EXPECT_TRUE(fixture.window->IsActive());
    fixture.window->Update(0.02f);
    EXPECT_FALSE(fixture.window->IsActive());
    fixture.window->HandleMessage(WindowEvent{Type::Activate});
    EXPECT_TRUE(fixture.window->IsActive());
}

// While the window is active, turning the system cursor off sets the native cursor shape to None.
TEST_F(WindowTest, TheSoftwareCursorHidesThePlatformCursorWhileActive)
{
    fixture.window->HandleMessage(WindowEvent{Type::Activate});
    fixture.window->SetCursor(CursorShape::Arrow, nullptr, 0, 0);
    EXPECT_EQ(fixture.native->cursor, CursorShape::Arrow);
    fixture.window->SetUseSystemCursor(false);
    EXPECT_EQ(fixture.native->cursor, CursorShape::None);
}

TEST_F(WindowTest, TheSoftwareCursorIsDrawnAtTheMouseMinusItsHotspot)
{
    fixture.window->SetDisplayMode(0);
    // The image is only passed through to the canvas, so any non-null pointer serves.
    auto* image = reinterpret_cast<Graphics::Image*>(0x10); // only passed through to the canvas
    fixture.window->SetCursor(CursorShape::None, image, 4, 6);
    fixture.native->mouseX = 100;
    fixture.native->mouseY = 50;
    fixture.window->HandleMessage(WindowEvent{Type::MouseMove, 0, false, false, 0, 100, 50});
    fixture.display.log.clear();
    fixture.window->Draw();
    EXPECT_TRUE(fixture.display.log.empty()) << "drawn while the system cursor is in use";
    fixture.window->SetUseSystemCursor(false);
    fixture.window->Draw();
    // The cursor image goes at the mouse minus the hotspot: (100 - 4, 50 - 6) gives 96,44.
    const EventLog expected{"image at 96,44"};
    EXPECT_EQ(fixture.display.log, expected);
    fixture.window->HandleMessage(WindowEvent{Type::MouseLeave});
    fixture.display.log.clear();
    fixture.window->Draw();
    // After MouseLeave the cursor is not drawn, even with the system cursor off.
    EXPECT_TRUE(fixture.display.log.empty()) << "drawn while the mouse is outside";
}

TEST_F(WindowTest, TheSoftwareCursorFollowsPointerEventsTheNativeWindowNeverSaw)
{
    // A script's pointer reaches the window as events only; a headless native window keeps (0,0).
    fixture.window->SetDisplayMode(0);
    auto* image = reinterpret_cast<Graphics::Image*>(0x10); // only passed through to the canvas
    fixture.window->SetCursor(CursorShape::None, image, 0, 0);
    fixture.window->SetUseSystemCursor(false);
    fixture.window->HandleMessage(WindowEvent{Type::MouseMove, 0, false, false, 0, 321, 234});
    fixture.display.log.clear();
    fixture.window->Draw();
    // The position comes from the last MouseMove event, and the hotspot is (0, 0), so the image
    // lands at 321,234.
    const EventLog expected{"image at 321,234"};
    EXPECT_EQ(fixture.display.log, expected);
}

// ---- closing

TEST_F(WindowTest, AModeThatRefusesTheCloseKeepsTheWindowOpen)
{
    // The close is offered to each mode from the top down, and every mode has to agree for the
    // window to close.
    RecordingMode* game = PushMode("game");
    RecordingMode* dialog = PushMode("dialog");
    game->refuseClose = true;
    fixture.window->HandleMessage(WindowEvent{Type::Close});
    EXPECT_FALSE(fixture.native->destroyed);
    const EventLog expected{"dialog message ConfirmCloseMessage", "game message ConfirmCloseMessage"};
    EXPECT_EQ(fixture.log, expected);
    game->refuseClose = false;
    dialog->refuseClose = true;
    fixture.log.clear();
    // Once the top mode refuses, the modes below it are not asked.
    fixture.window->HandleMessage(WindowEvent{Type::Close});
    EXPECT_EQ(fixture.log, EventLog{"dialog message ConfirmCloseMessage"}) << "asked below a refusing mode";
    EXPECT_FALSE(fixture.native->destroyed);
}

TEST_F(WindowTest, TheApplicationMayRefuseTheClose)
{
    // The application is asked too; when it refuses, UserClose leaves the window open.
    fixture.application.allowClose = false;
    fixture.window->UserClose();
    EXPECT_FALSE(fixture.native->destroyed);
}

TEST_F(WindowTest, AnAgreedCloseLeavesFullScreenThenEndsTheWindow)
{
    fixture.window->SetDisplayMode(1);
    // RequestClose only posts a close event to the native queue; handling that event leaves full
    // screen, destroys the native window and posts Quit.
    fixture.window->RequestClose();
    WindowEvent event;
    ASSERT_TRUE(fixture.native->PollEvent(event));
    fixture.window->HandleMessage(event);
    EXPECT_EQ(fixture.window->GetWindowMode(), 0);
    EXPECT_EQ(fixture.native->fullScreenCalls.back(), false);
    EXPECT_TRUE(fixture.native->destroyed);
    ASSERT_TRUE(fixture.native->PollEvent(event));
    EXPECT_EQ(event.type, Type::Quit);
}
} // namespace

// ---- the application that runs the window

namespace
{
// One window event and the input event the top mode must get for it. The application's clock
// reads 250 s; the pointer was last at (30, 40).
struct InputCase
{
    std::string name;
    WindowEvent sent;
    InputEvent::Kind kind;
    int key;
    MouseButton button;
    int x;
    int y;
    bool repeat;
    uint32_t character;
    // Expected stamp: the event's own seconds, or 250.0, read from the fake clock set to 250000,
    // when the event carries 0.
    double seconds;
    bool press;
};
// Used by gtest to print a failing case by its name instead of its raw bytes.
void PrintTo(const InputCase& c, std::ostream* os)
{
    *os << c.name;
}

// Only a KeyDown carries a character ('k'), so cases for other types expect 0.
WindowEvent Sent(Type type, double seconds, int key = 0, bool repeat = false, int x = 0, int y = 0, int button = 0)
{
    WindowEvent event;
    event.type = type;
    event.key = key;
    event.repeat = repeat;
    event.character = type == Type::KeyDown ? 'k' : 0;
    event.x = x;
    event.y = y;
    event.button = button;
    event.seconds = seconds;
    return event;
}

class WindowInputTest : public WindowTest, public ::testing::WithParamInterface<InputCase>
{
};

// The mode gets the event whole, with the time it happened; nothing is left on the window.
TEST_P(WindowInputTest, TheTopModeGetsTheEventWithItsOwnTimeAndRepeatFlag)
{
    RecordingMode* top = PushMode("top");
    // Moving to (30, 40) first gives key and leave events a known last pointer position; the
    // move's own input is then cleared.
    fixture.window->HandleMessage(Sent(Type::MouseMove, 0.0, 0, false, 30, 40));
    top->inputs.clear();
    fixture.clock->Set(250000);
    fixture.window->HandleMessage(GetParam().sent);
    ASSERT_EQ(top->inputs.size(), 1u);
    const InputEvent& got = top->inputs[0];
    const InputCase& c = GetParam();
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.key, c.key);
    EXPECT_EQ(got.button, c.button);
    EXPECT_EQ(got.x, c.x);
    EXPECT_EQ(got.y, c.y);
    EXPECT_EQ(got.repeat, c.repeat);
    EXPECT_EQ(got.character, c.character);
    EXPECT_DOUBLE_EQ(got.seconds, c.seconds);
    EXPECT_EQ(got.IsPress(), c.press);
}

using Kind = InputEvent::Kind;
constexpr MouseButton kLeft = MouseButton::Left;
// Key events carry the last pointer position (30, 40). A repeated key-down is not a press. Button
// 1 becomes Right and 0 Left, and the case name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Events, WindowInputTest,
    ::testing::Values(InputCase{"KeyDownAtItsOwnTime", Sent(Type::KeyDown, 12.3456789, 'A'), Kind::KeyDown, 'A', kLeft,
                                30, 40, false, 'k', 12.3456789, true},
                      InputCase{"KeyRepeatIsNoPress", Sent(Type::KeyDown, 12.5, 'A', true), Kind::KeyDown, 'A', kLeft,
                                30, 40, true, 'k', 12.5, false},
                      InputCase{"KeyDownWithoutTimeIsStampedNow", Sent(Type::KeyDown, 0.0, 'A'), Kind::KeyDown, 'A',
                                kLeft, 30, 40, false, 'k', 250.0, true},
                      InputCase{"KeyUp", Sent(Type::KeyUp, 13.0, 'A'), Kind::KeyUp, 'A', kLeft, 30, 40, false, 0, 13.0,
                                false},
                      InputCase{"RightButtonDownWhereItHappened", Sent(Type::ButtonDown, 14.0, 0, false, 7, 9, 1),
                                Kind::ButtonDown, 0, MouseButton::Right, 7, 9, false, 0, 14.0, true},
                      InputCase{"LeftButtonUp", Sent(Type::ButtonUp, 15.0, 0, false, 8, 10), Kind::ButtonUp, 0, kLeft,
                                8, 10, false, 0, 15.0, false},
                      InputCase{"MoveOffTheLeftEdgeIsClamped", Sent(Type::MouseMove, 0.0, 0, false, -5, 7), Kind::Move,
                                0, kLeft, 0, 7, false, 0, 250.0, false},
                      InputCase{"LeaveWhereThePointerWas", Sent(Type::MouseLeave, 0.0), Kind::Leave, 0, kLeft, 30, 40,
                                false, 0, 250.0, false}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });
} // namespace

// With no application, input with no time of its own is stamped by MonotonicSeconds, so the stamp
// must lie between the readings taken before and after the press.
TEST(WindowWithoutApplicationTest, StampsInputByTheMonotonicClockAndCannotBeCreated)
{
    EventLog log;
    // The display factory returns an empty pointer, so this window never opens a display.
    Window window(std::make_unique<FakeNativeWindow>(), [] { return std::unique_ptr<IDisplayBackend>(); });
    auto owned = std::make_unique<RecordingMode>("top", log);
    RecordingMode* top = owned.get();
    window.QueueModeOperation(std::move(owned), ModeOperation::Push);
    window.Update(0.02f);
    WindowEvent press;
    press.type = Type::ButtonDown;
    const double before = MonotonicSeconds();
    window.HandleMessage(press);
    ASSERT_EQ(top->inputs.size(), 1u);
    EXPECT_GE(top->inputs[0].seconds, before);
    EXPECT_LE(top->inputs[0].seconds, MonotonicSeconds());
    // The title is the program's name: without a program there is none to give.
    EXPECT_THROW(window.Create(), engine_error);
}
