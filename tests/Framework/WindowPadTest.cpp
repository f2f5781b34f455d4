// A game pad's buttons reach the top mode; a press it does not take becomes its menu key, which
// goes the way of a real key (the mode, then the unhandled-key hook) at the button's moment.
#include "WindowFakes.h"

#include "Framework/PadMenuKeys.h"
#include "Platform/PadButtons.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Type = WindowEvent::Type;

// A seconds value of 0 is the case where the pad gave no time, which TheKeyHappensWhenTheButtonDid
// shows stamped by the clock.
WindowEvent Pad(Type type, int button, double seconds = 0.0)
{
    WindowEvent event;
    event.type = type;
    event.padButton = button;
    event.seconds = seconds;
    return event;
}

// Writes the hook and connection calls into the test's log, so their order next to the mode's
// entries can be checked.
class PadWindow : public Window
{
public:
    PadWindow(std::unique_ptr<INativeWindow> native, DisplayFactory displays, EventLog& log)
        : Window(std::move(native), std::move(displays)), log(log)
    {
    }

    void OnUnhandledKeyDown(const WindowEvent& event) override
    {
        log.push_back("unhandled " + std::to_string(event.key));
    }
    void OnPadConnection(bool connected) override { log.push_back(connected ? "pad added" : "pad removed"); }

private:
    EventLog& log;
};

class WindowPadTest : public ::testing::Test
{
protected:
    WindowPadTest()
        : fixture([this](std::unique_ptr<INativeWindow> native, Window::DisplayFactory displays)
                  { return std::make_unique<PadWindow>(std::move(native), std::move(displays), log); })
    {
        fixture.window->SetDisplayMode(0);
    }

    // padResult is what the mode returns for pad events, and keyResult what it returns for the
    // menu key made from a press it left. The Update applies the push, and the log is cleared
    // afterwards.
    RecordingMode* PushMode(MessageResult padResult, MessageResult keyResult)
    {
        auto mode = std::make_unique<RecordingMode>("menu", log);
        mode->padResult = padResult;
        mode->keyResult = keyResult;
        RecordingMode* raw = mode.get();
        fixture.window->QueueModeOperation(std::move(mode), ModeOperation::Push);
        fixture.window->Update(0.02f);
        log.clear();
        return raw;
    }

    EventLog log; // outlives the fixture's window and its modes
    WindowFixture fixture;
};

TEST(PadMenuKeysTest, TheDPadIsTheArrowsAIsReturnBIsEscapeStartIsReturn)
{
    // Buttons paired with nullopt have no menu key.
    const std::pair<int, std::optional<int>> cases[] = {
        {PadButton::Up, VirtualKey::Up},        {PadButton::Down, VirtualKey::Down},
        {PadButton::Left, VirtualKey::Left},    {PadButton::Right, VirtualKey::Right},
        {PadButton::A, VirtualKey::Return},     {PadButton::B, VirtualKey::Escape},
        {PadButton::Start, VirtualKey::Return}, {PadButton::X, std::nullopt},
        {PadButton::LeftTrigger, std::nullopt}, {PadButton::Back, std::nullopt},
    };
    for (const auto& [button, key] : cases)
        EXPECT_EQ(MenuKeyOfPadButton(button), key) << PadButtonName(button);
}

// An untaken press becomes a key-down to the mode and, left again, goes on to the hook; its
// release becomes a key-up after the pad release, and the key-up never reaches the hook.
TEST_F(WindowPadTest, APressTheModeLeavesBecomesItsKeyDownAndTheReleaseItsKeyUp)
{
    PushMode(MessageResult::NotHandled, MessageResult::NotHandled);
    fixture.window->HandleMessage(Pad(Type::PadDown, PadButton::Down));
    fixture.window->HandleMessage(Pad(Type::PadUp, PadButton::Down));
    const EventLog expected{"menu paddown 13", "menu keydown 40", "unhandled 40", "menu padup 13", "menu keyup 40"};
    EXPECT_EQ(log, expected);
}

// A taken press makes no key, so its release makes no key-up either: the window only sends key-ups
// for presses that became keys.
TEST_F(WindowPadTest, APressTheModeTakesStopsThereAndItsReleaseMakesNoKey)
{
    PushMode(MessageResult::Handled, MessageResult::Handled);
    fixture.window->HandleMessage(Pad(Type::PadDown, PadButton::A));
    fixture.window->HandleMessage(Pad(Type::PadUp, PadButton::A));
    const EventLog expected{"menu paddown 1", "menu padup 1"};
    EXPECT_EQ(log, expected);
}

// X has no menu key, so the untaken press ends at the mode.
TEST_F(WindowPadTest, AButtonWithoutAMenuKeyGoesNoFurther)
{
    PushMode(MessageResult::NotHandled, MessageResult::NotHandled);
    fixture.window->HandleMessage(Pad(Type::PadDown, PadButton::X));
    fixture.window->HandleMessage(Pad(Type::PadUp, PadButton::X));
    const EventLog expected{"menu paddown 3", "menu padup 3"};
    EXPECT_EQ(log, expected);
}

// The key carries the button's own moment, or the frame loop's now when the pad gave none.
TEST_F(WindowPadTest, TheKeyHappensWhenTheButtonDid)
{
    // keyResult is Handled, so the key stops at the mode and its two inputs are all there is.
    RecordingMode* mode = PushMode(MessageResult::NotHandled, MessageResult::Handled);
    fixture.window->HandleMessage(Pad(Type::PadDown, PadButton::B, 12.5));
    ASSERT_EQ(mode->inputs.size(), 2u);
    EXPECT_EQ(mode->inputs[0].kind, InputEvent::Kind::PadDown);
    EXPECT_TRUE(mode->inputs[0].IsPress());
    EXPECT_DOUBLE_EQ(mode->inputs[0].seconds, 12.5);
    EXPECT_EQ(mode->inputs[1].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(mode->inputs[1].key, VirtualKey::Escape);
    EXPECT_DOUBLE_EQ(mode->inputs[1].seconds, 12.5);
    // The clock is set to 200000 and the next press carries no time, so both it and its key are
    // stamped 200.0 seconds.
    fixture.clock->Set(200000);
    fixture.window->HandleMessage(Pad(Type::PadDown, PadButton::Start));
    ASSERT_EQ(mode->inputs.size(), 4u);
    EXPECT_DOUBLE_EQ(mode->inputs[2].seconds, 200.0);
    EXPECT_DOUBLE_EQ(mode->inputs[3].seconds, 200.0);
}

// A pad that goes away takes its held buttons with it: their releases make no stray key-ups later.
TEST_F(WindowPadTest, ConnectionsAreReportedAndForgetTheHeldButtons)
{
    // The removal drops the held Left, so its release after the pad returns gives a pad-up but no
    // key-up.
    PushMode(MessageResult::NotHandled, MessageResult::Handled);
    fixture.window->HandleMessage(Pad(Type::PadDown, PadButton::Left));
    fixture.window->HandleMessage(WindowEvent{Type::PadRemoved});
    fixture.window->HandleMessage(WindowEvent{Type::PadAdded});
    fixture.window->HandleMessage(Pad(Type::PadUp, PadButton::Left));
    const EventLog expected{"menu paddown 14", "menu keydown 37", "pad removed", "pad added", "menu padup 14"};
    EXPECT_EQ(log, expected);
}
} // namespace
