#include "Game/Charting/SongShape.h"

#include <algorithm>
#include <map>

#include "Platform/Audio/ModuleNotes.h"

namespace
{
constexpr double kFullVolume = 64.0;
// A note of a volume the cell does not set sounds at its instrument's, taken as this.
constexpr double kUnsetVolume = 0.8;
// How much notes between two steps mark the step before them, and a step where nothing starts.
constexpr double kOffStepShare = 0.2;
constexpr double kHeldMusic = 0.01;
} // namespace

double SongShape::WeightOf(VoiceRole role)
{
    switch (role)
    {
    case VoiceRole::Kick:
    case VoiceRole::Snare:
        return 1.0;
    case VoiceRole::Lead:
        return 0.7;
    case VoiceRole::Bass:
        return 0.6;
    case VoiceRole::Other:
        return 0.4;
    case VoiceRole::Pad:
        return 0.3;
    case VoiceRole::Hats:
        return 0.25;
    }
    return 0.0;
}

SongShape SongShape::Of(const ModuleNotes& song, int rowsPerBeat)
{
    SongShape shape;
    shape.grid = StepGrid::Of(song, rowsPerBeat);
    shape.roles = VoiceRoles::Guess(song, shape.grid);

    for (const GridStep& gridStep : shape.grid.steps)
    {
        ShapedStep step;
        step.step = gridStep.step;
        step.strong = gridStep.rowStep % 2 == 0;
        step.seconds = gridStep.seconds;
        double strongest = 0.0;
        double between = 0.0; // what starts on the step's later rows
        for (size_t rowIndex = gridStep.firstRow; rowIndex < gridStep.endRow; ++rowIndex)
        {
            const ModulePlayedRow& row = song.rows[rowIndex];
            for (uint32_t n = row.firstNote; n < row.firstNote + row.noteCount; ++n)
            {
                const ModuleNote& note = song.notes[n];
                const VoiceRole role = shape.roles.RoleOf(note.channel, note.instrument);
                const double volume = note.volume < 0 ? kUnsetVolume : note.volume / kFullVolume;
                const double weight = WeightOf(role) * volume;
                if (rowIndex != gridStep.firstRow)
                {
                    between += weight;
                    continue;
                }
                step.salience += weight;
                if (weight > strongest)
                {
                    strongest = weight;
                    step.lead = role;
                }
            }
        }
        // A step on which nothing starts still sits in music that plays: chosen last, and only
        // when the line needs the beat.
        if (step.salience <= 0.0)
            step.salience = kOffStepShare * between + kHeldMusic;
        shape.steps.push_back(step);
    }

    // Phrases: a new one where the played order changes, or after four bars of one pattern.
    std::map<int, int> rankOfPattern;
    for (size_t index = 0; index < shape.steps.size(); ++index)
    {
        const GridStep& gridStep = shape.grid.steps[index];
        const int pattern = song.rows[gridStep.firstRow].pattern;
        const bool newOrder = index == 0 || gridStep.order != shape.grid.steps[index - 1].order;
        const bool longPhrase =
            !shape.phrases.empty() && index - shape.phrases.back().first >= static_cast<size_t>(kStepsPerPhrase);
        if (newOrder || longPhrase)
        {
            Phrase phrase;
            phrase.first = index;
            phrase.pattern = pattern;
            phrase.repeat = rankOfPattern.count(pattern) > 0 && newOrder;
            if (!phrase.repeat && !shape.phrases.empty() && !newOrder)
                phrase.repeat = shape.phrases.back().repeat;
            const auto [found, added] = rankOfPattern.emplace(pattern, static_cast<int>(rankOfPattern.size()));
            phrase.patternRank = found->second;
            shape.phrases.push_back(phrase);
        }
        shape.phrases.back().end = index + 1;
        shape.steps[index].phrase = static_cast<int>(shape.phrases.size()) - 1;
    }
    std::vector<double> energies;
    for (Phrase& phrase : shape.phrases)
    {
        double sum = 0.0;
        for (size_t index = phrase.first; index < phrase.end; ++index)
            sum += shape.steps[index].salience;
        phrase.energy = sum / static_cast<double>(std::max<size_t>(1, phrase.end - phrase.first));
        energies.push_back(phrase.energy);
    }
    if (!energies.empty())
    {
        std::nth_element(energies.begin(), energies.begin() + static_cast<std::ptrdiff_t>(energies.size() / 2),
                         energies.end());
        shape.medianEnergy = energies[energies.size() / 2];
    }
    return shape;
}
