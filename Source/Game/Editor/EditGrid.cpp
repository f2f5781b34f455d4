#include "Game/Editor/EditGrid.h"

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Play/IBeatClock.h"

float EditStepX(float originX, int step, const IBeatClock& clock)
{
    // A clock without a positive beat length counts 1000 ms, so the division stays defined.
    const float msPerBeat = clock.GetMsPerBeat() > 0.0f ? clock.GetMsPerBeat() : 1000.0f;
    const float now = static_cast<float>(clock.GetBeatLineStep()) + clock.GetElapsed() / msPerBeat;
    // Example: step 10 with the clock at step 9 and no elapsed time gives originX + (11 − 9) ×
    // 37.5 = originX + 75.
    return originX + (static_cast<float>(step + 1) - now) * kEditStepSpacing;
}

std::unique_ptr<IBeat> MakeEditorBeat(int color, int type)
{
    const auto beatType = static_cast<BeatType>(type);
    // The colour argument is used only for types other than Super.
    return std::make_unique<Beat>(beatType, beatType == BeatType::Super ? kAnyFloor : color);
}

bool IsAccentedStep(int step, int editBeatOffset)
{
    // Adding 4 before the second modulo keeps negative steps in 0 to 3. With offset 2, steps 3, 7
    // and −1 are accented and step 0 is not.
    return ((step - editBeatOffset - 1) % 4 + 4) % 4 == 0;
}

namespace
{
// The offset that keeps the same music under the line when a step lasts another number of rows.
int ScaledOffset(int oldRows, int oldOffset, int newRows)
{
    // Integer division drops the fraction: 4 rows with offset 3 become 2 rows with offset 6, but 8
    // rows with offset 1 (12 / 8).
    return newRows > 0 ? oldRows * oldOffset / newRows : oldOffset;
}
} // namespace

bool DoubleEditResolution(BeatLine& line, ClockGrid& grid)
{
    if (grid.rowsPerBeat <= 1)
        return false;
    line.DoubleResolution();
    const int newRows = grid.rowsPerBeat / 2;
    // The offset is scaled before rowsPerBeat changes, since ScaledOffset needs the old row count.
    grid.stepOffset = ScaledOffset(grid.rowsPerBeat, grid.stepOffset, newRows);
    grid.rowsPerBeat = newRows;
    return true;
}

void HalveEditResolution(BeatLine& line, ClockGrid& grid)
{
    line.HalveResolution();
    const int newRows = grid.rowsPerBeat * 2;
    grid.stepOffset = ScaledOffset(grid.rowsPerBeat, grid.stepOffset, newRows);
    grid.rowsPerBeat = newRows;
}
