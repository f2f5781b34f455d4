// What the display watch makes of X errors and raw X events: only trouble with the watched
// window or the connection counts, and a lost connection outranks a destroyed window.
#include "Platform/X11DisplayWatch.h"

#include <gtest/gtest.h>

// Last: Xlib's headers define short macros (None, Status) that other headers may use as names.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace
{
// The window id the watch is told about; other ids are made by adding 1.
constexpr unsigned long kWatched = 0x200008;

class X11DisplayWatchTest : public ::testing::Test
{
protected:
    // The watch is used through static calls, so its state outlives a test. Each test starts from
    // Intact with kWatched watched, and TearDown clears both so no later test inherits them.
    void SetUp() override
    {
        X11DisplayWatch::Reset();
        X11DisplayWatch::Watch(kWatched);
    }
    void TearDown() override
    {
        X11DisplayWatch::Reset();
        X11DisplayWatch::Watch(0);
    }
};
} // namespace

TEST_F(X11DisplayWatchTest, OnlyAMissingWatchedWindowCountsAsDestroyed)
{
    struct Case
    {
        unsigned char errorCode;
        unsigned long resource;
        X11DisplayWatch::Loss expected;
    };
    constexpr unsigned char kBadWindow = 3;
    constexpr unsigned char kBadDrawable = 9;
    constexpr unsigned char kBadMatch = 8;
    constexpr unsigned char kBadAccess = 10;
    const Case cases[] = {
        {kBadDrawable, kWatched, X11DisplayWatch::Loss::WindowDestroyed},
        {kBadWindow, kWatched, X11DisplayWatch::Loss::WindowDestroyed},
        {kBadDrawable, kWatched + 1, X11DisplayWatch::Loss::Intact}, // a window SDL replaced
        {kBadWindow, 0, X11DisplayWatch::Loss::Intact},
        {kBadMatch, kWatched, X11DisplayWatch::Loss::Intact},
        {kBadAccess, kWatched, X11DisplayWatch::Loss::Intact},
    };
    // A loss, once set, stays until Reset (see the next test), so each case resets first or an
    // earlier WindowDestroyed would carry over.
    for (const Case& c : cases)
    {
        X11DisplayWatch::Reset();
        X11DisplayWatch::OnProtocolError(c.errorCode, c.resource);
        EXPECT_EQ(X11DisplayWatch::GetLoss(), c.expected)
            << "error " << int(c.errorCode) << " for 0x" << std::hex << c.resource;
    }
}

// A connection loss after a window error raises the loss to DisplayLost. IsWindowGone is true for
// either loss, and Reset brings back Intact.
TEST_F(X11DisplayWatchTest, ALostConnectionOutranksADestroyedWindow)
{
    EXPECT_EQ(X11DisplayWatch::GetLoss(), X11DisplayWatch::Loss::Intact);
    EXPECT_FALSE(X11DisplayWatch::IsWindowGone());
    X11DisplayWatch::OnProtocolError(9, kWatched);
    EXPECT_TRUE(X11DisplayWatch::IsWindowGone());
    X11DisplayWatch::OnConnectionLost();
    EXPECT_EQ(X11DisplayWatch::GetLoss(), X11DisplayWatch::Loss::DisplayLost);
    EXPECT_TRUE(X11DisplayWatch::IsWindowGone());
    X11DisplayWatch::Reset();
    EXPECT_EQ(X11DisplayWatch::GetLoss(), X11DisplayWatch::Loss::Intact);
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Built only when SDL has its X11 driver, because it fills the X11 event fields of SDL_syswm.h.
// The SDL event points at a message on the stack that Inspect reads through. One message is
// reused: only the type and window change between calls.
TEST_F(X11DisplayWatchTest, TheDestructionOfTheWatchedWindowCounts)
{
    SDL_SysWMmsg message{};
    message.subsystem = SDL_SYSWM_X11;
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &message;

    message.msg.x11.event.type = DestroyNotify;
    message.msg.x11.event.xdestroywindow.window = kWatched + 1;
    X11DisplayWatch::Inspect(event);
    EXPECT_EQ(X11DisplayWatch::GetLoss(), X11DisplayWatch::Loss::Intact) << "another window's end";

    message.msg.x11.event.type = UnmapNotify;
    message.msg.x11.event.xunmap.window = kWatched;
    X11DisplayWatch::Inspect(event);
    // An unmap of the watched window is not a loss; only the DestroyNotify below is.
    EXPECT_EQ(X11DisplayWatch::GetLoss(), X11DisplayWatch::Loss::Intact) << "a hidden window lives";

    message.msg.x11.event.type = DestroyNotify;
    message.msg.x11.event.xdestroywindow.window = kWatched;
    X11DisplayWatch::Inspect(event);
    EXPECT_EQ(X11DisplayWatch::GetLoss(), X11DisplayWatch::Loss::WindowDestroyed);
}
#endif
