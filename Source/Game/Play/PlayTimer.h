#pragma once
// The board's playing time, "0:42/2:15": where the song is and how long it lasts. It redraws
// its text only when the shown second changes.
#include <functional>
#include <string>

#include "Framework/Object.h"

class SceneNode;
class TextSpriteNode;

class PlayTimer : public Object
{
public:
    // Reads the position and the length of the song in seconds.
    using Reader = std::function<double()>;

    PlayTimer(TextSpriteNode* text, Reader position, Reader length);

    void OnUpdate(float step) override;

    // "m:ss/m:ss"; negative or non-finite seconds count as 0.
    static std::string Format(double positionSeconds, double lengthSeconds);

private:
    TextSpriteNode* text; // not owned: a node of the board
    Reader position;
    Reader length;
    long shownPosition = -1;
    long shownLength = -1;
};
