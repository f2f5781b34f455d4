/*
 * Tests the order in which MyApplicationMode passes input on. Keys go to objects in its database
 * and are then sent as generic messages to subscribed receivers. The mouse-down signal is raised
 * before the database dispatch and mouse moves after it, and Activate replays the attached host's
 * last mouse position. KeyTaker, Listener and the signal lambdas all append to the fixture's
 * shared log, so the log's order is what each test checks.
 */
#include "Scene/MyApplicationMode.h"

#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/IDatabaseHost.h"
#include "Framework/Object.h"
#include "Framework/ObjectInterfaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Takes every key, so the database dispatch shows before the generic message.
class KeyTaker : public Object, public IInputHandler
{
public:
    // Keeps a reference to the fixture's log, so the log must outlive the object.
    explicit KeyTaker(std::vector<std::string>& log) : log(log) {}
    MessageResult OnKeyDown(int key) override
    {
        log.push_back("object keydown " + std::to_string(key));
        return MessageResult::Handled;
    }
    MessageResult OnKeyUp(int key) override
    {
        log.push_back("object keyup " + std::to_string(key));
        return MessageResult::Handled;
    }
    MessageResult OnMouseMove(int, int) override { return MessageResult::NotHandled; }
    MessageResult OnMouseDown(MouseButton, int, int) override
    {
        log.push_back("object mousedown");
        return MessageResult::Handled;
    }
    MessageResult OnMouseUp(MouseButton, int, int) override { return MessageResult::NotHandled; }
    MessageResult OnMouseEnter() override { return MessageResult::NotHandled; }
    MessageResult OnMouseLeave() override { return MessageResult::NotHandled; }

private:
    std::vector<std::string>& log;
};

class Listener : public GenericMessageReceiver
{
public:
    explicit Listener(std::vector<std::string>& log) : log(log) {}
    void OnMessage(const GenericMessage& message) override
    {
        std::string line = "message " + message.name.GetString();
        // The first value is read as an int only when its kind is 2, so a message sent by name
        // alone logs just its name.
        if (message.GetKind(0) == 2)
            line += " " + std::to_string(message.Get<int>(0));
        log.push_back(line);
    }

private:
    std::vector<std::string>& log;
};

class FixedMouseHost : public IDatabaseHost
{
public:
    // A fixed position lets the activation test expect exactly "321,123".
    Vector2<int> GetLastMousePosition() override { return {321, 123}; }
    void CaptureMouse(bool) override {}
};

class MyApplicationModeTest : public ::testing::Test
{
protected:
    // The log is declared before the listener, so the listener's reference binds to a vector that
    // is already constructed.
    std::vector<std::string> log;
    MyApplicationMode mode;
    Listener listener{log};
};

TEST_F(MyApplicationModeTest, KeysAreDispatchedThenSentAsGenericMessages)
{
    mode.Add(std::make_unique<KeyTaker>(log));
    mode.Subscribe("KeyDown", &listener);
    mode.Subscribe("KeyUp", &listener);
    // KeyTaker returns Handled, yet the KeyDown message still follows, so handling a key does not
    // stop the generic message.
    mode.KeyDown(65);
    mode.KeyUp(65);
    const std::vector<std::string> expected{"object keydown 65", "message KeyDown 65", "object keyup 65",
                                            "message KeyUp 65"};
    EXPECT_EQ(log, expected);
}

TEST_F(MyApplicationModeTest, UnsubscribedReceiversHearNothing)
{
    mode.Subscribe("KeyDown", &listener);
    mode.Unsubscribe("KeyDown", &listener);
    mode.KeyDown(13);
    // Neither the key's message nor an explicit Send reaches a receiver that has unsubscribed.
    mode.Send("KeyDown");
    EXPECT_TRUE(log.empty());
}

TEST_F(MyApplicationModeTest, SendWithANameOnlyCarriesNoValues)
{
    mode.Subscribe("LevelStart", &listener);
    mode.Send("LevelStart");
    EXPECT_EQ(log, std::vector<std::string>{"message LevelStart"});
}

TEST_F(MyApplicationModeTest, TheButtonSignalIsRaisedBeforeTheDatabaseDispatch)
{
    mode.Add(std::make_unique<KeyTaker>(log));
    auto connection = mode.ConnectMouseButtonDown(
        [this](MouseButton button, int x, int y) {
            // MouseButton::Right is logged as 1, according to the expected line below.
            log.push_back("signal " + std::to_string(int(button)) + " " + std::to_string(x) + "," + std::to_string(y));
        });
    mode.MouseDown(MouseButton::Right, 5, 6);
    const std::vector<std::string> expected{"signal 1 5,6", "object mousedown"};
    EXPECT_EQ(log, expected);
    connection.disconnect();
    // After disconnecting, only the database dispatch logs, so the log grows from 2 entries to 3.
    mode.MouseDown(MouseButton::Left, 0, 0);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(MyApplicationModeTest, MouseMovesAreRaisedAfterTheDispatch)
{
    auto connection =
        mode.ConnectMouseMoved([this](int x, int y) { log.push_back(std::to_string(x) + "," + std::to_string(y)); });
    // No object is in the database, so the signal's entry is the only one.
    mode.MouseMove(10, 20);
    EXPECT_EQ(log, std::vector<std::string>{"10,20"});
}

TEST_F(MyApplicationModeTest, ActivationReplaysTheLastMousePosition)
{
    FixedMouseHost host;
    mode.AttachHost(&host);
    auto connection =
        mode.ConnectMouseMoved([this](int x, int y) { log.push_back(std::to_string(x) + "," + std::to_string(y)); });
    // Activation asks the attached host for the last mouse position and raises the mouse-move
    // signal with it.
    mode.Activate();
    EXPECT_EQ(log, std::vector<std::string>{"321,123"});
}
} // namespace
