#pragma once
// A fixed beat. A Super beat counts on every floor, so its colour is always kAnyFloor.
#include "Game/Levels/IBeat.h"

class Beat : public IBeat
{
public:
    Beat(BeatType type, int color);

    bool Equals(const IBeat& other) const override;
    int GetColor() const override { return color; }
    BeatType GetType() const override { return type; }
    void SetColor(int color) override;
    void SetType(BeatType type) override;
    bool IsSetSymbol() const override { return IsSetSymbolType(type); }

private:
    int color = kAnyFloor;
    BeatType type = BeatType::Plain;
};
