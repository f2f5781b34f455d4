/*
 * Keeps a type and a colour, forcing the colour to kAnyFloor whenever the type is Super, whichever
 * setter runs last.
 */
#include "Game/Levels/Beat.h"

Beat::Beat(BeatType type, int color)
{
    // The type is set first, so SetColor already sees a Super type.
    SetType(type);
    SetColor(color);
}

bool Beat::Equals(const IBeat& other) const
{
    return color == other.GetColor() && type == other.GetType();
}

void Beat::SetColor(int color)
{
    this->color = type == BeatType::Super ? kAnyFloor : color;
}

void Beat::SetType(BeatType type)
{
    this->type = type;
    if (type == BeatType::Super)
        color = kAnyFloor;
}
