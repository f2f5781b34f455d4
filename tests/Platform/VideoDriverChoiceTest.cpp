#include "Platform/VideoDriverChoice.h"

#include <gtest/gtest.h>

TEST(VideoDriverChoiceTest, ChoosesBySession)
{
    struct Case
    {
        const char* requested;
        const char* waylandDisplay;
        const char* sessionType;
        bool headless;
        const char* expected;
    };
    const Case cases[] = {
        // An X11 session, or one that says nothing: SDL's own order.
        {nullptr, nullptr, nullptr, false, ""},
        {nullptr, nullptr, "x11", false, ""},
        {nullptr, "", "", false, ""},
        // A Wayland session, known by its socket or its type: Wayland first, X11 behind it.
        {nullptr, "wayland-0", nullptr, false, "wayland,x11"},
        {nullptr, "wayland-1", "x11", false, "wayland,x11"},
        {nullptr, nullptr, "wayland", false, "wayland,x11"},
        // The player's own choice is left to SDL, which reads it itself.
        {"x11", "wayland-0", "wayland", false, ""},
        {"wayland", nullptr, nullptr, false, ""},
        // An empty variable chooses nothing.
        {"", "wayland-0", nullptr, false, "wayland,x11"},
        // Headless runs draw nowhere, whatever the session.
        {nullptr, "wayland-0", "wayland", true, "dummy"},
        {"x11", nullptr, nullptr, true, "dummy"},
    };
    for (const Case& c : cases)
    {
        const VideoDriverSession session{c.requested, c.waylandDisplay, c.sessionType};
        EXPECT_EQ(ChooseVideoDrivers(session, c.headless), c.expected)
            << "requested " << (c.requested ? c.requested : "(unset)") << ", WAYLAND_DISPLAY "
            << (c.waylandDisplay ? c.waylandDisplay : "(unset)") << ", XDG_SESSION_TYPE "
            << (c.sessionType ? c.sessionType : "(unset)") << ", headless " << c.headless;
    }
}
