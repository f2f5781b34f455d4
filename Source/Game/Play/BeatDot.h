#pragma once
// One coming beat on the meter: its beat-line step, floor colour and symbol. The meter removes it
// once its step has passed.
#include "Framework/Object.h"
#include "Game/Levels/BeatType.h"

class BeatDot : public Object
{
public:
    BeatDot(int step, int color, BeatType type) : step(step), color(color), type(type) {}

    int GetStep() const { return step; }
    int GetColor() const { return color; }
    BeatType GetType() const { return type; }

private:
    int step;
    int color;
    BeatType type;
};
