/*
 * Exercises a store that remembers, for each SDL input event, the moment it was noted on the
 * engine's clock, so that a later Take on an equal event returns that moment. Events that differ
 * in type, button, axis or pad are kept apart even within one millisecond, and equal events are
 * taken first in, first out. After Install, events pushed onto SDL's queue are noted with the
 * clock given to SetClock. An event never noted falls back on its own SDL millisecond stamp,
 * carried over to the monotonic clock.
 */
#include "Platform/InputTimeStamps.h"

#include "Platform/MonotonicClock.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace
{
// The whole event is zeroed first, so two calls with the same arguments give events that differ in
// nothing.
SDL_Event Button(Uint32 type, Uint8 button, Uint32 ticks)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.common.timestamp = ticks;
    return event;
}

TEST(InputTimeStampsTest, EachEventGetsItsOwnNotedMoment)
{
    InputTimeStamps stamps;
    // All three share millisecond 100, so only type and button tell them apart; right is noted but
    // never taken, and that must not shift the others' moments.
    const SDL_Event left = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100);
    const SDL_Event right = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100);
    const SDL_Event release = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100);
    stamps.Note(left, 1.25);
    stamps.Note(right, 1.5);
    stamps.Note(release, 1.75);
    EXPECT_DOUBLE_EQ(stamps.Take(left), 1.25);
    EXPECT_DOUBLE_EQ(stamps.Take(release), 1.75);
}

TEST(InputTimeStampsTest, TwoEqualEventsAreTakenInTheirOrder)
{
    InputTimeStamps stamps;
    const SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 7);
    stamps.Note(press, 2.0);
    // The same event is noted twice; the first Take returns 2.0 and the second 2.5.
    stamps.Note(press, 2.5);
    EXPECT_DOUBLE_EQ(stamps.Take(press), 2.0);
    EXPECT_DOUBLE_EQ(stamps.Take(press), 2.5);
}

// Pad buttons and axes are stamped like keys; the same button of two pads in the same millisecond
// are two events.
TEST(InputTimeStampsTest, PadEventsAreStampedPerPadAndButton)
{
    SDL_Event first{};
    first.type = SDL_CONTROLLERBUTTONDOWN;
    first.cbutton.which = 0;
    first.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    first.common.timestamp = 40;
    // Copies the first pad's press and changes only the pad index.
    SDL_Event second = first;
    second.cbutton.which = 1;
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.which = 0;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    stick.common.timestamp = 40;
    ASSERT_TRUE(InputTimeStamps::IsStamped(first));
    ASSERT_TRUE(InputTimeStamps::IsStamped(stick));
    InputTimeStamps stamps;
    stamps.Note(first, 3.0);
    stamps.Note(second, 3.25);
    stamps.Note(stick, 3.5);
    EXPECT_DOUBLE_EQ(stamps.Take(first), 3.0);
    EXPECT_DOUBLE_EQ(stamps.Take(second), 3.25);
    EXPECT_DOUBLE_EQ(stamps.Take(stick), 3.5);
}

// The watch stamps by the clock it is given (a headless run's frame loop steps its own).
TEST(InputTimeStampsTest, TheWatchStampsByTheClockItIsGiven)
{
    // Install needs SDL's event subsystem running, and the subsystem is quit at the end so that
    // later tests start from the same state.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    InputTimeStamps stamps;
    stamps.SetClock([] { return 1234.5; });
    // From here every event entering SDL's queue is noted with the given clock's reading; Remove
    // undoes this before the subsystem quits.
    stamps.Install();
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    SDL_PushEvent(&press);
    SDL_Event queued{};
    ASSERT_EQ(SDL_PollEvent(&queued), 1);
    EXPECT_DOUBLE_EQ(stamps.Take(queued), 1234.5);
    stamps.Remove();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(InputTimeStampsTest, AnEventNeverNotedFallsBackOnItsSdlStamp)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    InputTimeStamps stamps;
    // This entry is noted at -5.0, so if Take used it instead of the SDL stamp, the result would
    // fall far below before.
    stamps.Note(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1), -5.0);
    // Not noted: its SDL stamp, about 0 ms old, is carried over to now; never the other event's moment.
    const double before = MonotonicSeconds();
    const SDL_Event other = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_GetTicks());
    const double taken = stamps.Take(other);
    const double after = MonotonicSeconds();
    // The 2 ms allowance covers SDL_GetTicks counting whole milliseconds, so the carried-over
    // stamp can read slightly earlier than before.
    EXPECT_GE(taken, before - 0.002);
    EXPECT_LE(taken, after);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

} // namespace
