#pragma once
// A script that runs beside a level and owns its choreography (a tutorial): the game mode plays
// the script's beat line and hands it the cheat key's win.
class IBeatLine;

class ILevelScript
{
public:
    virtual ~ILevelScript() = default;
    // The line the level plays; it lives as long as the script.
    virtual const IBeatLine* GetBeatLine() const = 0;
    // Ends the level the way the script ends it.
    virtual void Finish() = 0;
};
