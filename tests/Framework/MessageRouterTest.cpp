/*
 * Checks MessageRouter on an ApplicationMode. A route can match both an object's name and a
 * message's name, the message's name alone, or the object's name alone. HandleMessage uses the
 * first kind that matches, in that order, and falls back to OnUnrouted when none does. A message's
 * sender is the handle returned by Add, and a sender that is unknown, removed or -1 matches no
 * route at all.
 */
#include "Framework/MessageRouter.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// An object whose name is fixed at construction, for routes to match against.
class NamedObject : public Object
{
public:
    explicit NamedObject(Name name) : name(name) {}
    Name GetName() const override { return name; }

private:
    Name name;
};

// The mode passes its own type to the router, so routes can name RouterMode member functions.
class RouterMode : public MessageRouter<RouterMode, ApplicationMode>
{
public:
    std::vector<std::string> calls;

    void Enter() override
    {
        // Routes name "play" in lower case while the object is "Play", so object names are matched
        // without regard to case.
        RouteObjectMessage("play", "ButtonClick", &RouterMode::OnPlayClick);
        RouteMessage("ButtonClick", &RouterMode::OnAnyClick);
        RouteObject("play", &RouterMode::OnPlayAnything);
        RouteObject("quit", &RouterMode::OnQuitAnything);
    }
    void OnPlayClick(const ObjectMessage&) { calls.push_back("play click"); }
    void OnAnyClick(const ObjectMessage&) { calls.push_back("any click"); }
    void OnPlayAnything(const ObjectMessage& message) { calls.push_back("play " + message.name.GetString()); }
    void OnQuitAnything(const ObjectMessage& message) { calls.push_back("quit " + message.name.GetString()); }
    void OnUnrouted(const ObjectMessage& message) override { calls.push_back("unrouted " + message.name.GetString()); }
};

class MessageRouterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mode.Enter();
        // Enter runs first so the routes exist; Add returns the int handle that messages use as
        // their sender.
        play = mode.Add(std::make_unique<NamedObject>("Play"));
        quit = mode.Add(std::make_unique<NamedObject>("quit"));
        other = mode.Add(std::make_unique<NamedObject>("other"));
    }
    void Send(int sender, const char* name)
    {
        ObjectMessage message;
        message.sender = sender;
        message.name = Name(name);
        mode.HandleMessage(message);
    }

    RouterMode mode;
    int play = -1;
    int quit = -1;
    int other = -1;
};

TEST_F(MessageRouterTest, ObjectAndMessageRoutesComeFirst)
{
    // Only the most specific route runs; "any click" and "play anything" are not called as well.
    Send(play, "buttonclick"); // names are case-insensitive
    EXPECT_EQ(mode.calls, std::vector<std::string>{"play click"});
}

TEST_F(MessageRouterTest, MessageRoutesComeBeforeObjectRoutes)
{
    // quit has an object route, but the message route for ButtonClick is chosen first.
    Send(quit, "ButtonClick");
    Send(other, "ButtonClick");
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"any click", "any click"}));
}

TEST_F(MessageRouterTest, ObjectRoutesTakeWhatIsLeft)
{
    // No message route matches these names, so the object routes handle them and see the names as
    // sent.
    Send(play, "CheckBoxClick");
    Send(quit, "SliderValueChange");
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"play CheckBoxClick", "quit SliderValueChange"}));
}

TEST_F(MessageRouterTest, MessagesWithoutARouteAreUnrouted)
{
    // other has no object route and TextEditChange has no message route.
    Send(other, "TextEditChange");
    EXPECT_EQ(mode.calls, std::vector<std::string>{"unrouted TextEditChange"});
}

TEST_F(MessageRouterTest, SystemMessagesAndUnknownSendersAreNeverRouted)
{
    // Even the ButtonClick message route is skipped when the sender is -1, unknown or removed.
    Send(-1, "ButtonClick");
    Send(play + 12345, "ButtonClick");
    mode.Remove(play);
    Send(play, "ButtonClick");
    EXPECT_EQ(mode.calls,
              (std::vector<std::string>{"unrouted ButtonClick", "unrouted ButtonClick", "unrouted ButtonClick"}));
}

TEST_F(MessageRouterTest, FindHandlerReturnsNoneForAnEmptyRouter)
{
    // A router that never ran Enter has no routes, so FindHandler finds nothing.
    MessageRouter<RouterMode, ApplicationMode> empty;
    const int handle = empty.Add(std::make_unique<NamedObject>("play"));
    ObjectMessage message;
    message.sender = handle;
    message.name = Name("ButtonClick");
    EXPECT_EQ(empty.FindHandler(message), nullptr);
}
} // namespace
