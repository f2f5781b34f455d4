#pragma once
// One beat of a beat line: the floor it must be clicked on (its colour) and what it carries.
#include "Game/Levels/BeatType.h"

class IBeat
{
public:
    virtual ~IBeat() = default;
    // Same colour and same type.
    virtual bool Equals(const IBeat& other) const = 0;
    virtual int GetColor() const = 0;
    virtual BeatType GetType() const = 0;
    virtual void SetColor(int color) = 0;
    virtual void SetType(BeatType type) = 0;
    virtual bool IsSetSymbol() const = 0;
};
