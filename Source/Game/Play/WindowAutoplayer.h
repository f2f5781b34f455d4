#pragma once
// The autoplayer at the controls of the real window: it moves the mouse onto the floor of each
// beat and presses the left button, as window events stamped with the press's moment, so the click
// takes the player's path (the window, the mode's input, the floor under the press, the judge).
// It may press the floors' keys or game pad buttons instead.
#include <array>
#include <memory>
#include <optional>

#include "Base/Geometry.h"
#include "Game/Play/LevelAutoplayer.h"

class Window;

class WindowAutoplayer
{
public:
    // points: where on the screen each floor is clicked; a closed floor is never aimed at.
    WindowAutoplayer(Window& window, const IBeatClock& clock, const IBeatLine& line, int delayMs,
                     const std::array<std::optional<Vector2f>, 4>& points);

    // Plays each floor by its key (one per floor, 0 for none) instead of the mouse.
    void UseKeys(const std::array<int, 4>& floorKeys) { keys = floorKeys; }
    // Plays each floor by its game pad button (PadButton) instead of the mouse.
    void UsePadButtons(const std::array<int, 4>& floorButtons)
    {
        keys = floorButtons;
        pad = true;
    }

    // After the music clock's update.
    void Update() { player->Update(); }
    int GetClicks() const { return player->GetClicks(); }

private:
    void MoveTo(int floor);
    void Press(std::optional<double> clickSongMs);

    Window& window;
    const IBeatClock& clock;
    std::array<std::optional<Vector2f>, 4> points;
    Vector2f mouse{400.0f, 300.0f};
    // The keys, or with pad the pad buttons, of the floors.
    std::optional<std::array<int, 4>> keys;
    bool pad = false;
    int floor = -1;
    std::unique_ptr<LevelAutoplayer> player;
};
