// SDL's virtual pad through the whole way a real pad's events take: SDL's game controller layer,
// the event queue, the native window's translation and stamps. With SDL's dummy video driver.
#include "Platform/GamePads.h"

#include "Platform/PadButtons.h"
#include "Platform/SdlNativeWindow.h"
#include "Platform/VirtualPad.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Type = WindowEvent::Type;

class GamePadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.Create("Zembrala", "Zembrala", 800, 600);
        window.SetInputClock([this] { return now; });
        Drain();
        std::string error;
        ASSERT_TRUE(pad.Attach(error)) << error;
    }

    void Drain()
    {
        WindowEvent event;
        while (window.PollEvent(event))
        {
        }
    }

    // What the window reports, up to the queue's end: "added", "down a @5", "up lt", "removed".
    std::vector<std::string> Poll()
    {
        std::vector<std::string> seen;
        WindowEvent event;
        while (window.PollEvent(event))
        {
            switch (event.type)
            {
            case Type::PadAdded:
                seen.push_back("added");
                break;
            case Type::PadRemoved:
                seen.push_back("removed");
                break;
            case Type::PadDown:
            case Type::PadUp:
                seen.push_back(std::string(event.type == Type::PadDown ? "down " : "up ") +
                               PadButtonName(event.padButton) + " @" + std::to_string(static_cast<int>(event.seconds)));
                break;
            default:
                break;
            }
        }
        return seen;
    }

    double now = 5.0;
    SdlNativeWindow window{true};
    VirtualPad pad;
};

TEST_F(GamePadsTest, APadIsReportedAsItComesPressesAndGoes)
{
    EXPECT_EQ(Poll(), std::vector<std::string>{"added"});
    EXPECT_EQ(window.GetGamePads().GetOpenCount(), 1u);
    ASSERT_TRUE(pad.Set(PadButton::A, true));
    ASSERT_TRUE(pad.Set(PadButton::A, false));
    ASSERT_TRUE(pad.Set(PadButton::Up, true));
    ASSERT_TRUE(pad.Set(PadButton::RightTrigger, true));
    EXPECT_EQ(Poll(), (std::vector<std::string>{"down a @5", "up a @5", "down up @5", "down rt @5"}));
    pad.Detach();
    // The trigger it held goes up with it; so would its D-pad's buttons, as SDL reports them.
    const std::vector<std::string> gone = Poll();
    ASSERT_FALSE(gone.empty());
    EXPECT_EQ(gone.back(), "removed");
    EXPECT_NE(std::find(gone.begin(), gone.end(), "up rt @5"), gone.end());
    EXPECT_EQ(window.GetGamePads().GetOpenCount(), 0u);
}

// A press keeps the moment it entered the queue on the input clock, not the moment it is polled.
TEST_F(GamePadsTest, APressKeepsTheMomentItWasQueued)
{
    Poll();
    now = 7.0;
    pad.Set(PadButton::Start, true);
    now = 9.0;
    pad.Set(PadButton::Start, false);
    now = 30.0;
    EXPECT_EQ(Poll(), (std::vector<std::string>{"down start @7", "up start @9"}));
}

// The left stick presses the D-pad's directions once per push, past its dead zone only.
TEST_F(GamePadsTest, TheLeftStickPressesTheDPadOncePerPush)
{
    Poll();
    pad.SetLeftStick(6000, -7000); // resting off centre
    pad.SetLeftStick(0, -30000);
    pad.SetLeftStick(0, -12000); // back, but not inside the dead zone
    pad.SetLeftStick(0, -31000);
    pad.SetLeftStick(0, 0);
    pad.SetLeftStick(-32768, 0);
    pad.SetLeftStick(32767, 0);
    EXPECT_EQ(Poll(),
              (std::vector<std::string>{"down up @5", "up up @5", "down left @5", "up left @5", "down right @5"}));
}

// Pads connected before the game looks are opened quietly: only a pad that comes later is news.
TEST_F(GamePadsTest, APadAlreadyThereWhenThePadsStartIsNoNews)
{
    Poll();
    GamePads later;
    ASSERT_TRUE(later.Start(true));
    EXPECT_EQ(later.GetOpenCount(), 1u);
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 0;
    std::vector<WindowEvent> out;
    later.Translate(added, 1.0, out);
    EXPECT_TRUE(out.empty());
}
} // namespace
