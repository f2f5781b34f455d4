// The rules that keep the mode stack whole: no key or click reaches a mode while the stack is
// about to change, a mode that has left is not popped again, and the last mode does not leave
// unless another one follows it. Only closing the window ends the program.
#include "ModeStackFixture.h"

#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Type = WindowEvent::Type;

// Closes itself on a key or a released button, as a lesson pop-up's OK does.
class ClosingMode : public RecordingMode
{
public:
    // The window is held by reference, so the mode must not outlive it.
    ClosingMode(std::string name, EventLog& log, Window& window) : RecordingMode(std::move(name), log), window(window)
    {
    }

    MessageResult KeyDown(int key) override
    {
        // The key is logged through the base first; the pop is only queued, and the stack keeps
        // the mode until the window's next Update.
        RecordingMode::KeyDown(key);
        window.QueueModeOperation(this, ModeOperation::Pop);
        return MessageResult::Handled;
    }
    MessageResult MouseUp(MouseButton button, int, int) override
    {
        // Logged as "name up button", the form the expected logs use.
        log.push_back(name + " up " + std::to_string(int(button)));
        window.QueueModeOperation(this, ModeOperation::Pop);
        return MessageResult::Handled;
    }

private:
    Window& window;
};

WindowEvent Key(Type type, int key)
{
    WindowEvent event;
    event.type = type;
    event.key = key;
    return event;
}

// Mouse button events land at a fixed point, 400, 300.
WindowEvent Button(Type type, int button = 0)
{
    WindowEvent event;
    event.type = type;
    event.button = button;
    event.x = 400;
    event.y = 300;
    return event;
}

class ModeStackRulesTest : public ModeStackFixture
{
protected:
    // Counts exact matches of an entry in the fixture's log.
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(fixture.log.begin(), fixture.log.end(), entry));
    }
};

// ---- input to a stack that is about to change

struct DoubleOk
{
    const char* what;
    std::vector<WindowEvent> events;
    // The entries the pop-up logged before queuing its own pop.
    EventLog closedBy; // what reached the pop-up until it closed
};

// In every case the first OK (a key down, or a click's release) queues the pop-up's pop, and every
// later event is dropped, including the first key's release. Neither the pop-up nor the level
// under it sees them.
TEST(ModeStackInputTest, ASecondOkOnAPopUpReachesNothingAndTheLevelStays)
{
    const std::vector<DoubleOk> cases{
        {"two keys",
         {Key(Type::KeyDown, VirtualKey::Return), Key(Type::KeyUp, VirtualKey::Return),
          Key(Type::KeyDown, VirtualKey::Return), Key(Type::KeyUp, VirtualKey::Return)},
         {"popup keydown 13"}},
        {"two clicks",
         {Button(Type::ButtonDown), Button(Type::ButtonUp), Button(Type::ButtonDown), Button(Type::ButtonUp)},
         {"popup down 0", "popup up 0"}},
        {"a click after a key",
         {Key(Type::KeyDown, VirtualKey::Return), Button(Type::ButtonDown), Button(Type::ButtonUp)},
         {"popup keydown 13"}},
        {"a right click after a click",
         {Button(Type::ButtonDown), Button(Type::ButtonUp), Button(Type::ButtonDown, 1), Button(Type::ButtonUp, 1)},
         {"popup down 0", "popup up 0"}},
    };
    for (const DoubleOk& example : cases)
    {
        SCOPED_TRACE(example.what);
        // A fresh window for each case, so no queued operation or log carries over.
        WindowFixture fixture;
        fixture.window->QueueModeOperation(std::make_unique<RecordingMode>("level", fixture.log), ModeOperation::Push);
        fixture.window->QueueModeOperation(std::make_unique<ClosingMode>("popup", fixture.log, *fixture.window),
                                           ModeOperation::Push);
        // This Update applies both pushes; the log is then cleared so that only the input is
        // checked.
        fixture.window->Update(0.02f);
        fixture.log.clear();

        for (const WindowEvent& event : example.events)
            fixture.window->HandleMessage(event);
        // The pop-up's pop is still waiting for the next Update.
        EXPECT_TRUE(fixture.window->IsChangingModes());
        EXPECT_EQ(fixture.log, example.closedBy) << "nothing after the first OK reaches any mode";

        fixture.window->Update(0.02f);
        ASSERT_EQ(fixture.window->GetModeCount(), 1u);
        EXPECT_EQ(static_cast<RecordingMode*>(fixture.window->GetTopMode())->name, "level");
        EXPECT_FALSE(fixture.window->IsChangingModes());

        // Once the stack has changed, input flows again, to the new top.
        fixture.log.clear();
        fixture.window->HandleMessage(Key(Type::KeyDown, VirtualKey::Return));
        EXPECT_EQ(fixture.log, EventLog{"level keydown 13"});
    }
}

TEST_F(ModeStackRulesTest, ThePointerStillMovesOverAStackThatIsChanging)
{
    Queue(NewMode("menu"), ModeOperation::Push);
    Settle();
    Queue(NewMode("options"), ModeOperation::Push);
    // A move reaches the current top, menu, even with a push pending, while the key down that
    // follows is dropped.
    fixture.window->HandleMessage(WindowEvent{Type::MouseMove, 0, false, false, 0, 10, 20});
    fixture.window->HandleMessage(Key(Type::KeyDown, 'A'));
    EXPECT_EQ(fixture.log, EventLog{"menu move 10,20"});
}

// ---- pops

TEST_F(ModeStackRulesTest, APopOfAModeThatHasAlreadyLeftIsIgnored)
{
    // The pointer is kept so the same mode can be popped twice below.
    RecordingMode* popup = NewMode("popup");
    Queue(NewMode("level"), ModeOperation::Push);
    Queue(popup, ModeOperation::Push);
    Settle();
    // A click and a timer of the pop-up in the same frame.
    Queue(popup, ModeOperation::Pop);
    // The second pop finds the pop-up gone and does nothing: it is destroyed once and the level is
    // not made to leave.
    Queue(popup, ModeOperation::Pop);
    fixture.window->Update(0.02f);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"level"});
    EXPECT_EQ(Count("popup destroyed"), 1);
    EXPECT_EQ(Count("level exit"), 0);
}

TEST_F(ModeStackRulesTest, APopWithoutAModeNamesTheModeThatAskedForIt)
{
    Queue(NewMode("level"), ModeOperation::Push);
    Queue(NewMode("popup"), ModeOperation::Push);
    Settle();
    // Two pops naming no mode remove only the pop-up; the level stays.
    Queue(nullptr, ModeOperation::Pop);
    Queue(nullptr, ModeOperation::Pop);
    fixture.window->Update(0.02f);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"level"});
}

TEST_F(ModeStackRulesTest, APoppedModeTakesTheModesOpenedOverItWithIt)
{
    RecordingMode* game = NewMode("game");
    Queue(NewMode("menu"), ModeOperation::Push);
    Queue(game, ModeOperation::Push);
    Settle();
    // The pop and the push come in the same Update; game leaves fully before pause enters, and
    // menu does not become active in between.
    Queue(game, ModeOperation::Pop);
    Queue(NewMode("pause"), ModeOperation::Push);
    fixture.window->Update(0.02f);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"menu", "pause"}));
    const EventLog expected{"game deactivate", "game exit",      "game destroyed",
                            "pause enter",     "pause activate", "pause update"};
    EXPECT_EQ(fixture.log, expected);
}

// ---- the stack never runs empty

TEST_F(ModeStackRulesTest, TheLastModeStaysWhenNothingFollowsIt)
{
    RecordingMode* only = NewMode("only");
    Queue(only, ModeOperation::Push);
    Settle();
    // With nothing queued after it, the pop of the only mode is dropped and only its update is
    // logged.
    Queue(only, ModeOperation::Pop);
    fixture.window->Update(0.02f);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"only"});
    EXPECT_EQ(fixture.log, EventLog{"only update"});
}

TEST_F(ModeStackRulesTest, TheLastModeLeavesForAModeQueuedAfterIt)
{
    RecordingMode* only = NewMode("only");
    Queue(only, ModeOperation::Push);
    Settle();
    Queue(only, ModeOperation::Pop);
    // A push queued after the pop lets the last mode leave.
    Queue(NewMode("next"), ModeOperation::Push);
    fixture.window->Update(0.02f);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"next"});
}

TEST_F(ModeStackRulesTest, OperationsWithoutAModeToPushLeaveTheStackAsItIs)
{
    Queue(NewMode("a"), ModeOperation::Push);
    Queue(NewMode("b"), ModeOperation::Push);
    Settle();
    // None of these three operations changes the stack when it has no mode; the operation's number
    // is printed on failure.
    for (ModeOperation operation : {ModeOperation::Replace, ModeOperation::PopTo, ModeOperation::Push})
    {
        Queue(nullptr, operation);
        fixture.window->Update(0.02f);
        EXPECT_EQ(StackNames(), (std::vector<std::string>{"a", "b"})) << static_cast<int>(operation);
    }
}

TEST_F(ModeStackRulesTest, ClosingTheWindowFreesQueuedModesButNotThoseOnlyNamedByAPop)
{
    RecordingMode* game = NewMode("game");
    Queue(game, ModeOperation::Push);
    Settle();
    Queue(game, ModeOperation::Pop);
    Queue(NewMode("queued"), ModeOperation::Push);
    // Closing the window destroys game, which is still on the stack with its pop pending, and the
    // queued mode, each exactly once.
    fixture.application.SetWindow(nullptr);
    EXPECT_EQ(Count("game destroyed"), 1);
    EXPECT_EQ(Count("queued destroyed"), 1);
}
} // namespace
