#pragma once
// The game's meter of coming beats: one BeatDot per beat in view, kept in the mode's database.
#include "Game/Play/BeatSpotMeterBase.h"

class ILocation;

class BeatSpotMeter : public BeatSpotMeterBase
{
public:
    using BeatSpotMeterBase::BeatSpotMeterBase;

    Object* CreateDot(int step, const IBeat& beat) override;

    // The dots fall towards it; without one they stay hidden.
    void SetBeatCenter(const ILocation* center);

private:
    const ILocation* beatCenter = nullptr; // not owned
};
