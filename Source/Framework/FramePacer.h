#pragma once
// When the frame loop draws and when each frame reaches the screen, so that what moves with the
// music can be drawn where it will be when seen. Times are the loop clock's seconds.
//
// Synced: presenting waits for the display's refresh, so a frame drawn at once after the last one
// is seen one refresh after it, and the display's own rhythm is learnt from the presents. Paced:
// nothing waits for the display (no sync, or a rate asked for), so frames are held to a grid of
// refreshes and drawn just before each. A synced display whose presents never wait is taken as
// paced from then on.
#include <cstdint>

class FramePacer
{
public:
    enum class Sync
    {
        Display,
        Paced,
    };

    // A rate of 0 or less (a display that does not say) is taken as 60 Hz.
    static constexpr double kDefaultRefreshHz = 60.0;
    // Presents that wait less than this share of a refresh, frame after frame, mean no sync.
    static constexpr double kNoSyncShare = 0.5;
    static constexpr int kFramesToJudgeSync = 20;

    FramePacer(double refreshHz, Sync sync);

    Sync GetSync() const { return sync; }
    double GetPeriod() const { return period; }
    // The earliest time the next frame may start drawing.
    double NextDrawAt() const;
    // When a frame started now will be seen.
    double ShowTimeOf(double now) const;
    // A frame was drawn from drawStart and presented by presentEnd.
    void Presented(double drawStart, double presentEnd);
    // A frame was drawn but nothing new shown (the same picture): it counts as seen when planned.
    void Unshown(double drawStart);
    // How long a frame takes to draw and present: raised at once by a slow frame, lowered slowly,
    // so that a frame starts early enough for its turn.
    double GetFrameCost() const { return frameCost; }

private:
    double period;
    Sync sync;
    double nominalPeriod;
    double lastShown = -1.0; // when the last frame was seen; negative before the first
    double frameCost = 0.0;
    double meanWait = 0.0; // synced: mean interval between presents drawn back to back
    int backToBack = 0;
};
