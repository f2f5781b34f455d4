#pragma once
// An axis of a pad read as buttons: leaning past kPressAt one way presses that way's button, which
// stays down until the axis comes back inside kReleaseAt. Inside kReleaseAt is the dead zone a
// worn stick rests in; the gap between the two keeps a stick held near the edge from pressing
// again and again, so one push is one press.
#include <vector>

class PadAxisLatch
{
public:
    // Of SDL's axis range, -32768 ... 32767.
    static constexpr int kPressAt = 16000;
    static constexpr int kReleaseAt = 8000;

    struct Change
    {
        int button = 0;
        bool down = false;

        bool operator==(const Change&) const = default;
    };

    // The buttons of either direction; 0 for a side without one (a trigger rests at one end).
    PadAxisLatch(int negative, int positive) : negative(negative), positive(positive) {}

    // The axis's new value; what went up, then what went down.
    std::vector<Change> Move(int value);
    // Lets go of the held button, as when the pad goes away; what went up.
    std::vector<Change> Release();
    // The button held down, 0 for none.
    int GetHeld() const { return held; }

private:
    int negative;
    int positive;
    int held = 0;
};
