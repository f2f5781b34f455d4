/*
 * Owns beats by step in an ordered std::map. randomBeats lists, without owning them, those stored
 * beats that are RandomBeats. Store, Remove, Forget and Remap keep the two in step, so the map
 * should change only through them. Reduce folds steps modulo the loop point on a looping line. The
 * resolution changes rebuild the map through Remap.
 */
#include "Game/Levels/BeatLine.h"

#include <climits>

#include "Game/Levels/RandomBeat.h"

BeatLine::BeatLine(const Name& name, int loopPoint)
    : name(name), looping(loopPoint > 0), loopPoint(loopPoint > 0 ? loopPoint : 0)
{
    Hold();
}

BeatLine::~BeatLine() = default;

bool BeatLine::HasBeat(int step) const
{
    const IBeat* beat = GetBeat(step);
    return beat != nullptr && beat->GetType() != BeatType::None;
}

int BeatLine::GetLastStep() const
{
    // The map is ordered, so its last key is the highest step.
    return beats.empty() ? -1 : beats.rbegin()->first;
}

int BeatLine::GetStepAtOrBefore(int step) const
{
    // upper_bound finds the first key above step, and the one before it is the highest key at or
    // below step. Example: keys 0, 4 and 8 with step 6 give 4. The step is not reduced here.
    auto it = beats.upper_bound(step);
    if (it == beats.begin())
        return -1;
    return std::prev(it)->first;
}

const IBeat* BeatLine::GetBeat(int step) const
{
    // A negative step is rejected before Reduce, whose % would keep the sign and give a negative
    // key.
    if (step < 0)
        return nullptr;
    auto it = beats.find(Reduce(step));
    return it == beats.end() ? nullptr : it->second.get();
}

void BeatLine::Store(int step, std::unique_ptr<IBeat> beat)
{
    if (!beat || beat->GetType() == BeatType::None)
    {
        Remove(step);
        return;
    }
    step = Reduce(step);
    // The old beat leaves randomBeats before the assignment below destroys it.
    Remove(step);
    if (auto* random = dynamic_cast<RandomBeat*>(beat.get()))
        randomBeats.insert(random);
    beats[step] = std::move(beat);
}

void BeatLine::Remove(int step)
{
    auto it = beats.find(Reduce(step));
    if (it == beats.end())
        return;
    // The beat is forgotten while its pointer is still alive, before erase destroys it.
    Forget(it->second.get());
    beats.erase(it);
}

void BeatLine::Forget(IBeat* beat)
{
    if (auto* random = dynamic_cast<RandomBeat*>(beat))
        randomBeats.erase(random);
}

void BeatLine::RedrawRandomBeats()
{
    // In step order, not in the set's order of addresses: a seed then gives every run the same
    // beats, however the heap happened to place them.
    for (auto& [step, beat] : beats)
    {
        if (auto* random = dynamic_cast<RandomBeat*>(beat.get()))
            random->Draw();
    }
}

template <typename MoveTo> void BeatLine::Remap(MoveTo moveTo)
{
    // Remapping into a fresh map means a moved beat cannot land on a step still held in the old
    // map. Dropped beats are forgotten here, and destroyed when the old map is replaced.
    BeatMap moved;
    for (auto& [step, beat] : beats)
    {
        int target = 0;
        if (moveTo(step, target))
            moved[target] = std::move(beat);
        else
            Forget(beat.get());
    }
    beats = std::move(moved);
}

void BeatLine::DoubleResolution()
{
    // With 1 row per beat there is nothing left to halve.
    if (rowsPerBeat < 2)
        return;
    rowsPerBeat /= 2;
    // The loop covers the same stretch of music, which now has twice as many steps.
    if (looping && loopPoint <= INT_MAX / 2)
        loopPoint *= 2;
    Remap(
        [](int step, int& target)
        {
            // The product is taken in 64 bits, so doubling cannot overflow an int. A beat that
            // would leave the int range is dropped.
            const long long doubled = 2LL * step;
            if (doubled > INT_MAX || doubled < INT_MIN)
                return false;
            target = static_cast<int>(doubled);
            return true;
        });
}

void BeatLine::HalveResolution()
{
    // This guard keeps rowsPerBeat from overflowing.
    if (rowsPerBeat > INT_MAX / 2)
        return;
    rowsPerBeat *= 2;
    if (looping)
    {
        // Example: loop point 15 becomes 7, and loop point 1 becomes 0, which ends the looping.
        loopPoint /= 2;
        looping = loopPoint > 0;
    }
    Remap(
        [](int step, int& target)
        {
            // Example: step 6 moves to 3, and step 7 is dropped.
            if (step % 2 != 0)
                return false;
            target = step / 2;
            return true;
        });
}
