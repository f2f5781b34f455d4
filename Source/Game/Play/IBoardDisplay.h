#pragma once
// What the game mode asks of the board's display besides the play's feedback: the beat center
// follows the mouse, and every verdict is shown where the beat center stands.
#include "Base/Geometry.h"
#include "Game/Play/IPlayFeedback.h"

class IBoardDisplay : public IPlayFeedback
{
public:
    // The game mode's mouse moved.
    virtual void OnMouseMoved(int x, int y) = 0;
    virtual Vector2f GetBeatCenterPosition() const = 0;
};
