#pragma once
// A generated beat line: which beat falls on which step, on the module's grid of rows per step.
#include <map>
#include <memory>

#include "Framework/Name.h"
#include "Game/Levels/BeatType.h"

class BeatLine;

struct ChartBeat
{
    BeatType type = BeatType::Plain;
    int color = 0;

    bool operator==(const ChartBeat& other) const { return type == other.type && color == other.color; }
};

struct ChartLine
{
    int rowsPerBeat = 4;
    // Steps as heard (IBeatLine::CountsHeardSteps): the charts' steps are.
    bool heardSteps = true;
    std::map<int, ChartBeat> beats;

    // The game's own beat line of these beats.
    std::unique_ptr<BeatLine> ToBeatLine(const Name& name) const;
};
