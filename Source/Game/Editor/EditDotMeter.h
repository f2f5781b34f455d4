#pragma once
// The dots of the beats placed in the 21 steps on the editor's row.
#include "Game/Play/BeatSpotMeterBase.h"

class ILocation;

class EditDotMeter : public BeatSpotMeterBase
{
public:
    // The context's line and clock are read at every refresh.
    EditDotMeter(PlayContext& context, ObjectDatabase& database, const ILocation& origin);

    Object* CreateDot(int step, const IBeat& beat) override;
    int GetEndOfShownSteps() const override;
    // Drops every dot, for a new line or a new grid.
    void Clear();

private:
    const ILocation& origin;
};
