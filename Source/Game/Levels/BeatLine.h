#pragma once
// A beat line resource: beats by step, owned. A looping line (loop point > 0) repeats every loop
// point steps: step arguments of HasBeat, GetBeat, Store and Remove are reduced modulo the loop
// point first, so only steps 0 to loop point - 1 are ever stored by Store.
#include <map>
#include <memory>
#include <set>

#include "Framework/GenericHeldObject.h"
#include "Game/Levels/IBeat.h"
#include "Game/Levels/IBeatLine.h"
#include "Game/Levels/LoadOrdered.h"

class RandomBeat;

class BeatLine : public IBeatLine, public LoadOrdered, public GenericHeldObject<BeatLine, LoadOrderLess>
{
public:
    using BeatMap = std::map<int, std::unique_ptr<IBeat>>;

    // A loop point of 0 or less makes a line that does not loop.
    BeatLine(const Name& name, int loopPoint);
    ~BeatLine() override;

    Name GetName() const override { return name; }
    bool HasBeat(int step) const override;
    int GetLastStep() const override;
    int GetStepAtOrBefore(int step) const override;
    int GetRowsPerBeat(int) const override { return rowsPerBeat; }
    const IBeat* GetBeat(int step) const override;

    void SetRowsPerBeat(int rowsPerBeat) { this->rowsPerBeat = rowsPerBeat; }
    bool CountsHeardSteps() const override { return heardSteps; }
    void SetCountsHeardSteps(bool value) { heardSteps = value; }
    const BeatMap& GetBeats() const { return beats; }
    bool IsLooping() const { return looping; }
    int GetLoopPoint() const { return loopPoint; }
    const std::set<RandomBeat*>& GetRandomBeats() const { return randomBeats; }

    // A beat of type None (or null) clears the step instead; a beat already there is replaced.
    void Store(int step, std::unique_ptr<IBeat> beat);
    void Remove(int step);
    // Every random beat of the line draws again.
    void RedrawRandomBeats();
    // A finer grid: with rows per beat of at least 2, it halves and every beat moves from step s
    // to 2s.
    void DoubleResolution();
    // A coarser grid: rows per beat doubles; beats at even steps s move to s / 2, beats at odd
    // steps are dropped.
    void HalveResolution();

private:
    int Reduce(int step) const { return looping ? step % loopPoint : step; }
    // Moves every beat to a new step (drops it when to returns false) without reducing.
    template <typename MoveTo> void Remap(MoveTo moveTo);
    // Drops a random beat from the random-beat set.
    void Forget(IBeat* beat);

    Name name;
    BeatMap beats;
    bool looping = false;
    int loopPoint = 0;
    int rowsPerBeat = 4;
    bool heardSteps = false;
    std::set<RandomBeat*> randomBeats;
};
