// Proves a level and measures the skill it needs over the game's own rules, for the content step.
//
// Usage: zembrala-rules --level-file LEVELS.xml --beatline-file LINE.xml --level NAME --steps N
//                       [--difficulty 0|1|2] [--constants global_constants.xml]
//                       [--random-beats random_beats.xml]
// Prints the proof (the perfect, naive, idle and average plays, the grade thresholds) and the
// needed skill as JSON. Exit status: 0 proven, 2 the proof failed (its failure in the JSON and on
// stderr), 1 a file or an argument is wrong (the message names it).
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Simulation/BeatLineDraws.h"
#include "Game/Simulation/LevelFiles.h"
#include "Game/Simulation/LevelProof.h"
#include "Game/Simulation/NeededSkill.h"
#include "ProofJson.h"

namespace
{
int Fail(const std::string& message)
{
    std::fprintf(stderr, "zembrala-rules: %s\n", message.c_str());
    return 1;
}

const char* const kUsage = "usage: zembrala-rules --level-file F --beatline-file F --level NAME --steps N "
                           "[--difficulty 0|1|2] [--constants F] [--random-beats F]";

// A whole number of at least minimum, or none.
std::optional<int> WholeNumber(const std::string& text, int minimum)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < minimum || value > 100000000)
    {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; i += 2)
    {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc)
        {
            return Fail(kUsage);
        }
        options[key.substr(2)] = argv[i + 1];
    }
    for (const auto& [key, value] : options)
    {
        if (key != "level-file" && key != "beatline-file" && key != "level" && key != "steps" && key != "difficulty" &&
            key != "constants" && key != "random-beats")
        {
            return Fail("unknown option --" + key + "\n" + kUsage);
        }
    }
    for (const char* needed : {"level-file", "beatline-file", "level", "steps"})
    {
        if (!options.count(needed))
        {
            return Fail(std::string("--") + needed + " is missing\n" + kUsage);
        }
    }
    const std::optional<int> steps = WholeNumber(options["steps"], 1);
    if (!steps)
    {
        return Fail("--steps must be a whole number above 0, not '" + options["steps"] + "'");
    }
    const std::optional<int> difficulty =
        options.count("difficulty") ? WholeNumber(options["difficulty"], 0) : std::optional<int>(0);
    if (!difficulty || *difficulty > 2)
    {
        return Fail("--difficulty must be 0, 1 or 2, not '" + options["difficulty"] + "'");
    }

    LevelFiles files;
    try
    {
        // The tables first: the beat line's random beats draw from them.
        for (const char* key : {"constants", "random-beats", "level-file", "beatline-file"})
        {
            if (options.count(key))
            {
                files.Load(options[key]);
            }
        }
    }
    catch (const LevelFileError& error)
    {
        return Fail(error.what());
    }
    const GameLevelDataBase* definition = files.FindLevel(options["level"], *difficulty);
    if (!definition)
    {
        return Fail(options["level-file"] + ": there is no level named '" + options["level"] + "'");
    }
    const std::string lineName = definition->beatline.GetString();
    const BeatLine* line = files.FindBeatLine(lineName);
    if (!line)
    {
        return Fail(options["beatline-file"] + ": there is no beat line named '" + lineName + "' (level " +
                    options["level"] + ")");
    }

    const GlobalConstants constants = files.GetConstants();
    const auto draws = DrawBeatLines(*line);
    const LevelProof proof = ProveLevel(*definition, draws, *steps, constants);
    ProofReport report;
    report.level = options["level"];
    report.beatline = lineName;
    report.steps = *steps;
    report.draws = static_cast<int>(draws.size());
    if (proof.IsProven())
    {
        report.neededSkill = NeededSkill(*definition, draws, *steps, constants);
    }
    std::fputs(ProofJson(report, proof).c_str(), stdout);
    if (!proof.IsProven())
    {
        std::fprintf(stderr, "zembrala-rules: %s\n", proof.failure.c_str());
        return 2;
    }
    return 0;
}
