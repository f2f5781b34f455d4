/*
 * Generate runs a fixed pipeline over a SongShape. ChooseSteps picks step indices by salience
 * under the profile's density and minimum gap. FillLongWaits adds steps to overly long waits, and
 * AssignFloors writes one floor-coloured Plain beat per chosen step into the line. PlaceRuns and
 * PlaceSupers then rewrite Plain beats already in the line into symbol runs, Score beats and Super
 * beats, so the order of the stages matters. Every function is static and keeps no state between
 * calls.
 */
#include "Game/Charting/ChartGenerator.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace
{
// Runs cycle through the symbols in this order, one symbol per set of kSymbolsPerSet beats,
// carrying on from run to run.
constexpr BeatType kSymbolOrder[] = {BeatType::Keyboard, BeatType::Shoe, BeatType::Cube, BeatType::Glasses,
                                     BeatType::Guitar};

// Drums on the first floors, the tune on the later ones.
int FloorSlotOf(VoiceRole role)
{
    switch (role)
    {
    case VoiceRole::Kick:
        return 0;
    case VoiceRole::Snare:
    case VoiceRole::Hats:
        return 1;
    case VoiceRole::Lead:
    case VoiceRole::Other:
        return 2;
    case VoiceRole::Bass:
    case VoiceRole::Pad:
        return 3;
    }
    // Any role outside the switch goes to slot 0.
    return 0;
}

bool IsEligible(const SongShape& shape, const ChartProfile& profile, size_t index)
{
    const ShapedStep& step = shape.steps[index];
    // Steps before firstStep and the song's last step are never eligible.
    if (step.step < profile.firstStep || index + 1 >= shape.steps.size())
        return false;
    if (profile.strongStepsOnly && !step.strong)
        return false;
    const Phrase& phrase = shape.phrases[static_cast<size_t>(step.phrase)];
    // With a median energy of 10, a phrase needs energy of at least 3 to count as playing.
    return phrase.energy >= ChartGenerator::kRestShare * shape.medianEnergy;
}

} // namespace

std::vector<size_t> ChartGenerator::ChooseSteps(const SongShape& shape, const ChartProfile& profile)
{
    std::vector<size_t> eligible;
    int playingSteps = 0;
    for (size_t index = 0; index < shape.steps.size(); ++index)
    {
        const ShapedStep& step = shape.steps[index];
        const Phrase& phrase = shape.phrases[static_cast<size_t>(step.phrase)];
        // playingSteps ignores strongStepsOnly, so the wanted count scales with every playing step
        // even when only strong steps are eligible.
        if (step.step >= profile.firstStep && phrase.energy >= kRestShare * shape.medianEnergy)
            ++playingSteps;
        if (IsEligible(shape, profile, index))
            eligible.push_back(index);
    }
    // Rounded to the nearest count: 0.45 × 101 = 45.45, plus 0.5, gives 45.
    const size_t wanted = static_cast<size_t>(profile.beatsPerStep * playingSteps + 0.5);
    // The most marked steps first; among equals the strong steps of the bar, then the earlier.
    std::vector<size_t> ranked = eligible;
    // stable_sort keeps index order among full ties, so the earlier step wins.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&shape](size_t a, size_t b)
                     {
                         const ShapedStep& x = shape.steps[a];
                         const ShapedStep& y = shape.steps[b];
                         if (x.salience != y.salience)
                             return x.salience > y.salience;
                         return x.strong && !y.strong;
                     });
    // Taken in that order while each keeps its distance from those taken before.
    std::map<double, size_t> taken; // seconds → index
    for (size_t index : ranked)
    {
        if (taken.size() >= wanted)
            break;
        const double at = shape.steps[index].seconds;
        // Only the first taken beat at or after this time and the one before it can be too close;
        // with a 0.6 s gap and taken {1.0, 2.0}, a step at 1.5 is rejected because 2.0 − 1.5 <
        // 0.6.
        const auto after = taken.lower_bound(at);
        if (after != taken.end() && after->first - at < profile.minGapSeconds)
            continue;
        if (after != taken.begin() && at - std::prev(after)->first < profile.minGapSeconds)
            continue;
        taken.emplace(at, index);
    }
    std::vector<size_t> chosen;
    for (const auto& [seconds, index] : taken)
        chosen.push_back(index);
    return chosen;
}

void ChartGenerator::FillLongWaits(const SongShape& shape, const ChartProfile& profile, std::vector<size_t>& chosen)
{
    // The limit is in steps: with halfSteps on, 6 beats become 12 steps.
    const int longest = kLongestWaitBeats * profile.StepsPerBeat();
    std::vector<size_t> filled;
    const auto fill = [&](size_t from, size_t to) // steps strictly between indices from and to
    {
        // Greedy: it takes the most salient step within reach of from that has the minimum gap on
        // both sides, then repeats from that step until the remaining wait fits.
        while (to > from + 1 && shape.steps[to].step - shape.steps[from].step > longest)
        {
            size_t best = to;
            for (size_t index = from + 1; index < to; ++index)
            {
                const bool roomBefore = shape.steps[index].seconds - shape.steps[from].seconds >= profile.minGapSeconds;
                const bool roomAfter = shape.steps[to].seconds - shape.steps[index].seconds >= profile.minGapSeconds;
                // best == to means nothing has been found yet; the strict > keeps the earlier of
                // equally salient candidates.
                if (roomBefore && roomAfter && shape.steps[index].step - shape.steps[from].step <= longest &&
                    (best == to || shape.steps[index].salience > shape.steps[best].salience))
                    best = index;
            }
            // If no step has room on both sides, the wait stays long.
            if (best == to)
                return;
            filled.push_back(best);
            from = best;
        }
    };
    // Only waits between consecutive chosen steps are filled, never before the first or after the
    // last.
    for (size_t k = 1; k < chosen.size(); ++k)
        fill(chosen[k - 1], chosen[k]);
    chosen.insert(chosen.end(), filled.begin(), filled.end());
    // Sorting by index merges the filled steps in among the chosen ones.
    std::sort(chosen.begin(), chosen.end());
}

void ChartGenerator::AssignFloors(const SongShape& shape, const ChartProfile& profile,
                                  const std::vector<size_t>& chosen, ChartLine& line)
{
    const int floorCount = static_cast<int>(profile.floors.size());
    int previous = -1;
    int run = 0;
    // The order number of each floor's last beat; -1 means the floor has had none.
    std::vector<int> lastUse(profile.floors.size(), -1);
    // The step of each floor's last beat; the floors start fed at the first step a beat may have.
    std::vector<int> lastStep(profile.floors.size(), profile.firstStep);
    int plainCount = 0;
    for (size_t order = 0; order < chosen.size(); ++order)
    {
        const ShapedStep& step = shape.steps[chosen[order]];
        const Phrase& phrase = shape.phrases[static_cast<size_t>(step.phrase)];
        // The voice's slot is shifted by the phrase's pattern rank and wraps over the floors:
        // Snare (1) with rank 2 on 2 floors gives (1+2)%2 = 1.
        int slot = (FloorSlotOf(step.lead) + phrase.patternRank) % floorCount;
        // The floor that waited longest, and whether it waited too long.
        int hungriest = slot;
        for (int other = 0; other < floorCount; ++other)
            if (lastStep[static_cast<size_t>(other)] < lastStep[static_cast<size_t>(hungriest)])
                hungriest = other;
        // Hunger takes precedence over the run limit: with one step per beat, a floor last used 7
        // or more steps ago takes this beat.
        if (step.step - lastStep[static_cast<size_t>(hungriest)] >= kFloorHungerBeats * profile.StepsPerBeat())
            slot = hungriest;
        else if (slot == previous && run >= kMaxRunOnFloor)
        {
            // The floor that waited longest takes the beat.
            int waited = (slot + 1) % floorCount;
            for (int other = 0; other < floorCount; ++other)
                if (other != slot && lastUse[static_cast<size_t>(other)] < lastUse[static_cast<size_t>(waited)])
                    waited = other;
            slot = waited;
        }
        // run counts consecutive beats on the same floor.
        run = slot == previous ? run + 1 : 1;
        previous = slot;
        lastUse[static_cast<size_t>(slot)] = static_cast<int>(order);
        lastStep[static_cast<size_t>(slot)] = step.step;
        ChartBeat beat;
        beat.color = profile.floors[static_cast<size_t>(slot)];
        // plainCount counts every beat written here, so with anyFloorEvery 7 the 7th, 14th and
        // later ones become kAnyFloor, while the floor bookkeeping above still counts them.
        ++plainCount;
        if (profile.anyFloorEvery > 0 && plainCount % profile.anyFloorEvery == 0)
            beat.color = kAnyFloor;
        line.beats[step.step] = beat;
    }
}

void ChartGenerator::PlaceRuns(const SongShape& shape, const ChartProfile& profile, ChartLine& line)
{
    if (profile.setsPerRun <= 0)
        return;
    // The anchor step of the last run placed; a later run takes only beats after it.
    int busyUntil = -1;
    int symbol = 0;
    int repeats = 0;
    for (size_t index = 0; index + 1 < shape.phrases.size(); ++index)
    {
        const Phrase& phrase = shape.phrases[index];
        // Only repeated phrases with a step at their end qualify; the loop stops before the last
        // phrase.
        if (!phrase.repeat || phrase.end >= shape.steps.size())
            continue;
        // repeats counts qualifying phrases: with runEvery 2 the 1st, 3rd, 5th and so on get runs,
        // and a runEvery of 0 or less acts as 1.
        if (repeats++ % std::max(1, profile.runEvery) != 0)
            continue;
        // The Score beat: the first beat from the next phrase's first step on.
        const int anchor = shape.steps[phrase.end].step;
        const auto scored = line.beats.find(anchor);
        // With no beat on that exact step, or one that is not a plain floor beat, the phrase gets
        // no run.
        if (scored == line.beats.end() || scored->second.type != BeatType::Plain || scored->second.color == kAnyFloor)
            continue;
        const int needed = kSymbolsPerSet * profile.setsPerRun;
        std::vector<int> before;
        // The run may reach back before the phrase, never into the run before it.
        for (auto beat = line.beats.upper_bound(busyUntil); beat != scored; ++beat)
            if (beat->second.type == BeatType::Plain)
                before.push_back(beat->first);
        // Too few plain beats means no run, and busyUntil stays where it was.
        if (static_cast<int>(before.size()) < needed)
            continue;
        const int color = scored->second.color;
        for (int k = 0; k < needed; ++k)
        {
            // Takes the last `needed` plain beats, those nearest the Score beat: setsPerRun 2
            // gives 6 beats, and k / 3 gives symbol+0 to the first three and symbol+1 to the last
            // three.
            const int step = before[before.size() - static_cast<size_t>(needed) + static_cast<size_t>(k)];
            // Run beats take the Score beat's floor colour.
            line.beats[step] = {kSymbolOrder[(symbol + k / kSymbolsPerSet) % std::size(kSymbolOrder)], color};
        }
        symbol += profile.setsPerRun;
        scored->second.type = BeatType::Score;
        busyUntil = anchor;
    }
}

void ChartGenerator::PlaceSupers(const SongShape& shape, const ChartProfile& profile, ChartLine& line)
{
    if (!profile.supers || line.beats.empty())
        return;
    // -4 lets phrase 0 qualify; after a Super, the next three phrases get none.
    int lastSuperPhrase = -4;
    for (size_t index = 0; index < shape.phrases.size(); ++index)
    {
        const Phrase& phrase = shape.phrases[index];
        if (phrase.repeat || phrase.energy < kHighPoint * shape.medianEnergy ||
            static_cast<int>(index) - lastSuperPhrase < 4)
            continue;
        // Only the phrase's first beat is tried: the loop stops there whether or not that beat was
        // upgraded.
        for (size_t at = phrase.first; at < phrase.end; ++at)
        {
            const auto beat = line.beats.find(shape.steps[at].step);
            if (beat == line.beats.end())
                continue;
            if (beat->second.type == BeatType::Plain)
            {
                beat->second = {BeatType::Super, kAnyFloor};
                lastSuperPhrase = static_cast<int>(index);
            }
            break;
        }
    }
    // The song's last beat crowns it.
    auto final = std::prev(line.beats.end());
    if (final->second.type == BeatType::Plain)
        final->second = {BeatType::Super, kAnyFloor};
}

ChartLine ChartGenerator::Generate(const SongShape& shape, const ChartProfile& profile)
{
    ChartLine line;
    line.rowsPerBeat = shape.grid.rowsPerBeat;
    // Without floors the line keeps only its grid and has no beats.
    if (profile.floors.empty())
        return line;
    std::vector<size_t> chosen = ChooseSteps(shape, profile);
    FillLongWaits(shape, profile, chosen);
    AssignFloors(shape, profile, chosen, line);
    PlaceRuns(shape, profile, line);
    PlaceSupers(shape, profile, line);
    return line;
}
