#pragma once
// Keeps a brightness from flashing faster than three times a second. The output follows the wanted
// value while it keeps going the same way; a turn (rising to falling or back) waits until the
// current way is kMinHoldSeconds old, and meanwhile the output holds still. A flash is a turn up
// and a turn down, so at most 1 / (2 × kMinHoldSeconds) flashes fit in a second.
class FlashLimiter
{
public:
    // Above 1/6 s, so that frames landing on either side of a turn never fit a fourth flash in.
    static constexpr float kMinHoldSeconds = 0.2f;

    explicit FlashLimiter(float value = 0.0f, float minHoldSeconds = kMinHoldSeconds);

    // step seconds later the wanted value is wanted; returns the value to show.
    float Update(float wanted, float step);
    float Value() const { return value; }
    // Starts again at value, at rest, as if it had always been there.
    void Reset(float value);

private:
    float minHold;
    float value;
    int direction = 0; // +1 rising, -1 falling, 0 not moved yet
    float sinceTurn;
};

// Lets a repeated event (a flash on every beat) through at most three times a second.
class FlashGate
{
public:
    static constexpr float kMinSeconds = 2.0f * FlashLimiter::kMinHoldSeconds;

    // True when the event may happen now (and then counts it); now in seconds, rising.
    bool Allow(double now);

private:
    double last = -1.0e9;
};
