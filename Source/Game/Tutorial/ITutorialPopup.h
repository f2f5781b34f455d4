#pragma once
// What an item may do with its open pop-up: point the arrow.
class ITutorialPopup
{
public:
    // The arrow's tip points that way, the pop-up lying on the other side of the target.
    static constexpr int kUp = 0;
    static constexpr int kLeft = 1;
    static constexpr int kDown = 2;
    static constexpr int kRight = 3;
    // Picked by where the target lies on the screen.
    static constexpr int kAutomatic = -1;

    virtual ~ITutorialPopup() = default;
    // Places the pop-up so that its arrow of that direction points at (x, y).
    virtual void ShowArrow(int direction, float x, float y) = 0;
};
