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
    // While another screen is over the level, that screen's pointer is the one shown: the board's
    // own would stand frozen where the mouse last was.
    virtual void SetPointerShown(bool shown) = 0;
};
