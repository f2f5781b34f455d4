// Leaving the play settings screen on the built data: Escape goes back to the screen below, and
// closes the window when the screen was opened alone (--play-options), never emptying the stack.
#include "Game/PlayOptions/PlayOptionsMode.h"

#include "../MenuScreenFixture.h"
#include "Platform/VirtualKeys.h"

namespace
{
class PlayOptionsLeaveTest : public MenuScreenFixture
{
protected:
    void PushPlayOptions()
    {
        Push(std::make_unique<PlayOptionsMode>(data->GetResources(), fixture->window, nullptr, user.Root(),
                                               [] { return 0.0; }));
    }
    void PressEscape()
    {
        WindowEvent event;
        event.type = WindowEvent::Type::KeyDown;
        event.key = VirtualKey::Escape;
        fixture->window->HandleMessage(event);
        Step();
    }
};

TEST_F(PlayOptionsLeaveTest, EscapeOnTheOnlyScreenClosesTheWindow)
{
    PushPlayOptions();
    PressEscape();
    EXPECT_EQ(fixture->native->closePosts, 1);
    ASSERT_EQ(ModeCount(), 1u);
    EXPECT_NE(TopAs<PlayOptionsMode>(), nullptr);
}

TEST_F(PlayOptionsLeaveTest, EscapeOverAnotherScreenGoesBackToIt)
{
    Push(std::make_unique<RecordingMode>("options", fixture->log));
    PushPlayOptions();
    PressEscape();
    EXPECT_EQ(fixture->native->closePosts, 0);
    ASSERT_EQ(ModeCount(), 1u);
    EXPECT_NE(dynamic_cast<RecordingMode*>(Top()), nullptr);
}
} // namespace
