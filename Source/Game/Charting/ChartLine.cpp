/*
 * Copies each beat into a new BeatLine keyed by its step; Super beats are always stored on
 * kAnyFloor, whatever colour they carry.
 */
#include "Game/Charting/ChartLine.h"

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"

std::unique_ptr<BeatLine> ChartLine::ToBeatLine(const Name& name) const
{
    auto line = std::make_unique<BeatLine>(name, 0);
    line->SetRowsPerBeat(rowsPerBeat);
    line->SetCountsHeardSteps(heardSteps);
    for (const auto& [step, beat] : beats)
        line->Store(step, std::make_unique<Beat>(beat.type, beat.type == BeatType::Super ? kAnyFloor : beat.color));
    return line;
}
