#include "Game/MyMusic/ModuleLevels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <tinyxml2.h>
#include <utility>
#include <vector>

#include "Base/ContentDigest.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/LevelDataWriter.h"
#include "Game/Simulation/LevelProof.h"
#include "Game/Simulation/NeededSkill.h"
#include "Platform/Audio/ModuleNotes.h"

namespace
{
constexpr const char* kDifficultyWords[] = {"easy", "medium", "hard"};
// The densities searched, in beats a second: from a beat every five seconds up to the closest the
// difficulty lets beats come.
constexpr double kSparsest = 0.2;
constexpr int kScanPoints = 9;
constexpr int kRefinements = 3;
// Beyond this many beats a step, a line takes steps of half a beat when the song has them.
constexpr double kFullSteps = 0.95;

// The rules count time in beats of four rows; a module's beat may have more or fewer rows, so the
// crowd's patience and the beats shown ahead are scaled to last as long as in the shipped songs.
void ScaleToBeat(GameLevelDataBase& definition, int rowsPerBeat)
{
    const auto scaled = [rowsPerBeat](int value) { return std::max(1, (value * rowsPerBeat + 2) / 4); };
    for (HealthLevel& health : definition.healthLevels)
        health.dancerAttritionBeats = scaled(health.dancerAttritionBeats);
    definition.beatsOnScreen = scaled(definition.beatsOnScreen);
}

std::vector<int> OpenFloors(const GameLevelDataBase& rules)
{
    std::vector<int> floors;
    for (const DanceFloorSettings& floor : rules.danceFloors)
        if (floor.enabled)
            floors.push_back(floor.floorIndex);
    return floors;
}

struct Tried
{
    double beatsPerSecond = 0.0;
    ChartProfile profile;
    ChartLine line;
    int songSteps = 0;
    double skill = 0.0;
};

class DensitySearch
{
public:
    DensitySearch(const ModuleChart& chart, const ChartProfile& base, const GameLevelDataBase& definition,
                  const GlobalConstants& constants)
        : chart(chart), base(base), definition(definition), constants(constants)
    {
    }

    double Densest() const { return 1.0 / std::max(0.05, base.minGapSeconds); }
    double Usual() const { return base.beatsPerStep / chart.shape.grid.secondsPerStep; }

    Tried At(double beatsPerSecond) const
    {
        Tried tried;
        tried.beatsPerSecond = std::clamp(beatsPerSecond, kSparsest, Densest());
        ChartProfile profile = base;
        double perStep = tried.beatsPerSecond * chart.shape.grid.secondsPerStep;
        profile.halfSteps = perStep > kFullSteps && chart.HasHalfSteps();
        if (profile.halfSteps)
            perStep /= 2.0;
        profile.strongStepsOnly = base.strongStepsOnly && !profile.halfSteps && perStep <= 0.5;
        profile.beatsPerStep = std::min(1.0, perStep);
        tried.profile = profile;
        tried.line = chart.Line(profile);
        tried.songSteps = chart.SongSteps(profile);
        tried.skill = NeededSkill(definition, *tried.line.ToBeatLine(definition.beatline), tried.songSteps, constants);
        return tried;
    }

    // Lines across the whole range of densities. More beats do not simply need more skill (each
    // good click also cheers the crowd, and a sparse line starves the floors), so the range is
    // scanned rather than halved.
    // Where two neighbouring densities fall on either side of the aim, the density between them is
    // halved towards it a few times.
    std::vector<Tried> Scan(double aim) const
    {
        std::vector<Tried> tried{At(Usual())};
        const double low = std::log(kSparsest);
        const double high = std::log(Densest());
        for (int point = 0; point < kScanPoints; ++point)
            tried.push_back(At(std::exp(low + (high - low) * point / (kScanPoints - 1))));
        std::vector<Tried> scanned = tried;
        std::sort(scanned.begin(), scanned.end(),
                  [](const Tried& a, const Tried& b) { return a.beatsPerSecond < b.beatsPerSecond; });
        for (size_t k = 1; k < scanned.size(); ++k)
        {
            Tried below = scanned[k - 1];
            Tried above = scanned[k];
            if ((below.skill - aim) * (above.skill - aim) >= 0.0)
                continue;
            for (int halving = 0; halving < kRefinements; ++halving)
            {
                Tried middle = At(std::sqrt(below.beatsPerSecond * above.beatsPerSecond));
                tried.push_back(middle);
                ((middle.skill - aim) * (below.skill - aim) > 0.0 ? below : above) = std::move(middle);
            }
        }
        return tried;
    }

private:
    const ModuleChart& chart;
    const ChartProfile& base;
    const GameLevelDataBase& definition;
    const GlobalConstants& constants;
};

// The fair line closest to the aim among those with at least fewest beats (an easier difficulty
// never has more beats than a harder one), with its proof; the proof of the closest when none is.
std::pair<Tried, LevelProof> FairLine(const DensitySearch& search, const GameLevelDataBase& definition, double aim,
                                      size_t fewest, const GlobalConstants& constants)
{
    std::vector<Tried> tried = search.Scan(aim);
    std::stable_sort(tried.begin(), tried.end(),
                     [aim](const Tried& a, const Tried& b)
                     { return std::fabs(a.skill - aim) < std::fabs(b.skill - aim); });
    std::optional<std::pair<Tried, LevelProof>> closest;
    for (const Tried& line : tried)
    {
        if (line.line.beats.size() < fewest && line.beatsPerSecond < search.Densest())
            continue;
        LevelProof proof =
            ProveLevel(definition, *line.line.ToBeatLine(definition.beatline), line.songSteps, constants);
        if (proof.IsProven())
            return {line, std::move(proof)};
        if (!closest)
            closest.emplace(line, std::move(proof));
    }
    if (!closest)
        closest.emplace(tried.front(), LevelProof());
    return *closest;
}

// The crowd's patience (the beats a dancer waits for a click) is fitted to the song when no density
// brings the line near its aim: a short or sparse song cannot empty a patient crowd's floors, so
// doing nothing would win it, and a busy one can wear out a player faster than the shipped songs.
constexpr std::array<double, 4> kTighterPatience = {0.7, 0.5, 0.35, 0.25};
constexpr std::array<double, 2> kLooserPatience = {1.4, 2.0};
constexpr int kLeastPatience = 2;

void ScalePatience(GameLevelDataBase& definition, double factor)
{
    for (HealthLevel& health : definition.healthLevels)
        health.dancerAttritionBeats =
            std::max(kLeastPatience, static_cast<int>(std::lround(health.dancerAttritionBeats * factor)));
}

struct Fitted
{
    std::unique_ptr<GameLevelDataBase> definition;
    Tried line;
    LevelProof proof;

    bool IsNear(double aim) const
    {
        return proof.IsProven() && std::fabs(line.skill - aim) <= ModuleLevels::kSkillTolerance + 1e-9;
    }
    // A proven line beats one that is not; then the closer to the aim.
    bool IsBetterThan(const Fitted& other, double aim) const
    {
        if (proof.IsProven() != other.proof.IsProven())
            return proof.IsProven();
        return std::fabs(line.skill - aim) < std::fabs(other.line.skill - aim);
    }
};

Fitted FitAtPatience(const ModuleChart& chart, const ChartProfile& profile, const GameLevelDataBase& base,
                     double factor, double aim, size_t fewest, const GlobalConstants& constants)
{
    Fitted fitted;
    fitted.definition = base.CopyDefinition();
    ScalePatience(*fitted.definition, factor);
    const DensitySearch search(chart, profile, *fitted.definition, constants);
    auto [line, proof] = FairLine(search, *fitted.definition, aim, fewest, constants);
    fitted.line = std::move(line);
    fitted.proof = std::move(proof);
    return fitted;
}

// The shipped patience first; a tighter crowd when the line is too easy or cannot be lost, a
// looser one when it is too hard or cannot be won, until a line lands near the aim.
Fitted FitLine(const ModuleChart& chart, const ChartProfile& profile, const GameLevelDataBase& base, double aim,
               size_t fewest, const GlobalConstants& constants)
{
    Fitted best = FitAtPatience(chart, profile, base, 1.0, aim, fewest, constants);
    if (best.IsNear(aim))
        return best;
    // The likelier way first, then the other: the lines nearest the aim may fail their proof
    // (average players lose them) while a sparser one is proven too easy.
    const bool tooHard = best.proof.IsProven() && best.line.skill > aim;
    std::vector<double> factors(kTighterPatience.begin(), kTighterPatience.end());
    factors.insert(tooHard ? factors.begin() : factors.end(), kLooserPatience.begin(), kLooserPatience.end());
    for (double factor : factors)
    {
        Fitted fitted = FitAtPatience(chart, profile, base, factor, aim, fewest, constants);
        if (fitted.IsBetterThan(best, aim))
            best = std::move(fitted);
        if (best.IsNear(aim))
            break;
    }
    return best;
}

// Every element under the root of a document the game's writers made.
void CopyElements(const std::string& text, tinyxml2::XMLDocument& into, tinyxml2::XMLElement& root)
{
    tinyxml2::XMLDocument source;
    source.Parse(text.c_str(), text.size());
    if (const tinyxml2::XMLElement* top = source.RootElement())
        for (const tinyxml2::XMLElement* element = top->FirstChildElement(); element != nullptr;
             element = element->NextSiblingElement())
            root.InsertEndChild(element->DeepClone(&into));
}
} // namespace

std::string ModuleLevels::NameOf(uint64_t contentDigest)
{
    return kNamePrefix + ContentDigest::ToHex(contentDigest);
}

bool ModuleLevels::IsModuleLevelName(const std::string& name)
{
    return name.rfind(kNamePrefix, 0) == 0;
}

ModuleLevels MakeModuleLevels(uint64_t contentDigest, const ModuleNotes& song, const FreeLevelData& rules,
                              const GlobalConstants& constants)
{
    ModuleLevels made;
    made.name = ModuleLevels::NameOf(contentDigest);
    made.songName = made.name + "_song";
    made.chart = ModuleChart::Of(song);
    size_t fewestBeats = 0;
    for (int difficulty = 0; difficulty < FreeLevelData::kDifficultyCount; ++difficulty)
    {
        const GameLevelDataBase* record = rules.GetRecord(difficulty);
        ModuleLevel& level = made.levels[static_cast<size_t>(difficulty)];
        level.definition = record->CopyDefinition();
        level.definition->name = Name(made.name);
        level.definition->song = Name(made.songName);
        level.definition->beatline = Name(made.name + "_" + kDifficultyWords[difficulty] + "_bl");
        level.definition->beatOffset = 0;
        level.definition->trophies.clear();
        level.aim = ModuleLevels::kSkillAims[static_cast<size_t>(difficulty)];
        ScaleToBeat(*level.definition, made.chart.shape.grid.rowsPerBeat);

        const ChartProfile profile = ChartProfile::ForDifficulty(difficulty, OpenFloors(*record));
        Fitted fitted = FitLine(made.chart, profile, *level.definition, level.aim, fewestBeats, constants);
        level.definition = std::move(fitted.definition);
        const Tried& line = fitted.line;
        const LevelProof& proof = fitted.proof;
        fewestBeats = line.line.beats.size();
        if (!proof.IsProven())
        {
            // The proof names the level, which means nothing to the player: the cause is enough.
            const size_t cause = proof.failure.find(": ");
            throw ModuleNotesError(std::string("no fair ") + kDifficultyWords[difficulty] +
                                   " level can be made of it: " +
                                   (cause == std::string::npos ? proof.failure : proof.failure.substr(cause + 2)));
        }
        level.line = line.line.ToBeatLine(level.definition->beatline);
        level.neededSkill = line.skill;
        level.definition->rowsPerBeat = line.line.rowsPerBeat;
        for (size_t grade = 0; grade < proof.grades.size(); ++grade)
            level.definition->grades[grade + 1] = proof.grades[grade];
    }
    return made;
}

std::string ModuleLevels::FormatDocument(const std::array<bool, 3>& leftOut) const
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("resources");
    document.InsertEndChild(root);
    root->InsertNewChildElement("modulesong")->SetAttribute("name", songName.c_str());
    std::vector<const GameLevelDataBase*> definitions;
    for (size_t difficulty = 0; difficulty < levels.size(); ++difficulty)
    {
        const ModuleLevel& level = levels[difficulty];
        if (!leftOut[difficulty])
            CopyElements(FormatBeatLine(*level.line), document, *root);
        definitions.push_back(level.definition.get());
    }
    CopyElements(FormatLevelDefinitions(definitions, "freeLevel"), document, *root);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}
