// Charting the player's own modules:
//  (a) a table over every module found (the arguments, or the tracker music of the Debian
//      packages the tests install): format, length, the time to read and chart it, the time to
//      make its levels with the measured difficulty, and per difficulty the beats, the measured
//      skill against its aim; with --play also the real program's autoplay and idle results;
//  (b) the agreement of the generator with the shipped free-play medium lines (F1 of the steps).
// Run it from the dist folder.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/ContentDigest.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Charting/ModuleChart.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Game/MyMusic/ModuleLevelLoader.h"
#include "Game/Simulation/NeededSkill.h"
#include "PackageModules.h"
#include "Platform/Audio/ModuleNotes.h"
#include "Platform/PosixFileSystem.h"
#include "ProgramRun.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace
{
// The program's result for a module: "won", "lost", or the exit status.
std::string PlayResult(const std::string& program, const std::string& path, int difficulty, bool autoplay)
{
    // The user folder is the same fixed path in the system temp directory on every call, so each
    // run of the program gets the user folder the earlier runs used.
    const std::string user = (fs::temp_directory_path() / "zembrala-bench-charting").string();
    // A headless run of one song at one difficulty. --autoplay is appended only when asked, so the
    // two calls in ChartTable compare the autoplayer with an idle run.
    std::vector<std::string> arguments = {
        program, "--headless", "--song", path, "--difficulty", std::to_string(difficulty), "--user-dir", user};
    if (autoplay)
        arguments.push_back("--autoplay");
    const ProgramRun run = RunProgram(arguments);
    // Status 0 reads as "won" and 3 as "lost"; any other status, e.g. 1, prints as "exit 1".
    return run.status == 0 ? "won" : run.status == 3 ? "lost" : "exit " + std::to_string(run.status);
}

// Each path is read, parsed, charted at three difficulties, turned into the game's levels and
// printed as one row. A module that throws prints a "refused" line instead. Medians, the maximum
// and the within-aim count over the accepted modules follow the table.
void ChartTable(const std::vector<std::string>& paths, const ResourceManager& resources, bool play)
{
    std::printf("%-34s %-4s %6s %6s %8s | %-28s | %-28s | %-28s\n", "module", "fmt", "length", "chart", "levels",
                "easy: beats skill aim", "medium", "hard");
    // Each vector gets one entry per module that reaches that step, so both can be shorter than
    // paths.
    std::vector<double> chartTimes;
    std::vector<double> readTimes;
    int withinAim = 0;
    int measured = 0;
    for (const std::string& path : paths)
    {
        const std::string bytes = ReadBytes(path);
        const std::string name = fs::path(path).filename().string();
        // start is taken before parsing, so chartMs below counts the read as well as the charting.
        auto start = Clock::now();
        try
        {
            const ModuleNotes song = ModuleNotes::Read(bytes.data(), bytes.size());
            readTimes.push_back(MillisecondsSince(start));
            const ModuleChart chart = ModuleChart::Of(song);
            // The three charted lines are thrown away; this loop only adds their cost to chartMs.
            for (int difficulty = 0; difficulty < 3; ++difficulty)
                chart.Line(ChartProfile::ForDifficulty(difficulty, {0, 1, 2, 3}));
            const double chartMs = MillisecondsSince(start);
            chartTimes.push_back(chartMs);
            // Restarted so that levelsMs covers only ModuleLevelLoader::Make, which gets the path
            // and raw bytes again.
            start = Clock::now();
            const ModuleLevels levels = ModuleLevelLoader::Make(path, bytes, resources);
            const double levelsMs = MillisecondsSince(start);
            std::printf("%-34s %-4s %5.0fs %4.0fms %6.0fms", name.c_str(), song.format.c_str(), song.lengthSeconds,
                        chartMs, levelsMs);
            for (int difficulty = 0; difficulty < 3; ++difficulty)
            {
                // levels.levels is indexed by difficulty 0 to 2, so it must hold at least three
                // entries.
                const ModuleLevel& level = levels.levels[static_cast<size_t>(difficulty)];
                // Within aim means the measured skill is no farther from the aim than
                // kSkillTolerance. The 1e-9 keeps a gap that equals the tolerance from failing
                // through rounding.
                const bool within = std::fabs(level.neededSkill - level.aim) <= ModuleLevels::kSkillTolerance + 1e-9;
                withinAim += within ? 1 : 0;
                ++measured;
                std::string played;
                // With --play each difficulty starts the program twice, autoplay then idle, from
                // ../dist/zembrala resolved against the working folder, giving cells such as "
                // won/lost".
                if (play)
                    played = " " + PlayResult(fs::absolute("../dist/zembrala").string(), path, difficulty, true) + "/" +
                             PlayResult(fs::absolute("../dist/zembrala").string(), path, difficulty, false);
                // An asterisk after the aim marks a difficulty outside it.
                std::printf(" | %4zu %5.3f %4.2f%s%s", level.line->GetBeats().size(), level.neededSkill, level.aim,
                            within ? " " : "*", played.c_str());
            }
            std::printf("\n");
        }
        catch (const std::exception& error)
        {
            // Any std::exception from reading, charting, level making or the play runs ends that
            // module's row with its message.
            std::printf("%-34s refused: %s\n", name.c_str(), error.what());
        }
    }
    // Skipped when no module was accepted, which also keeps the index below off an empty vector.
    if (!chartTimes.empty())
    {
        std::sort(chartTimes.begin(), chartTimes.end());
        std::sort(readTimes.begin(), readTimes.end());
        // The median is the element at size/2 of the sorted times; with four times it is the
        // third, the upper of the middle pair.
        std::printf("chart_module_median: %.1f ms\n", chartTimes[chartTimes.size() / 2]);
        std::printf("chart_read_module_median: %.1f ms\n", readTimes[readTimes.size() / 2]);
        std::printf("chart_module_max: %.1f ms\n", chartTimes.back());
        std::printf("chart_difficulties_within_aim: %d of %d\n", withinAim, measured);
    }
}

// F1 of the generated medium line's steps against each shipped song's medium free-play line, or,
// for a song only the story plays, its story level's line.
void AgreementWithShipped(ResourceManager& resources, LevelTable& levels)
{
    double sum = 0.0;
    int songs = 0;
    // One line per song: the medium record (index 1) of each free-play song first, then the stage
    // 1 to 7 levels whose song is not yet in seen, so a song's first source wins.
    std::vector<const GameLevelDataBase*> lines;
    std::set<std::string> seen;
    for (const FreeLevelData* free : FreeLevelData::GetHeld())
        if (seen.insert(free->GetRecord(1)->song.GetString()).second)
            lines.push_back(free->GetRecord(1));
    for (int stage = 1; stage <= 7; ++stage)
    {
        resources.LoadUnlessLoaded("levels_" + std::to_string(stage));
        for (const GameLevelData* level : levels.GetStage(stage))
            if (seen.insert(level->song.GetString()).second)
            {
                // A story level's beat line is loaded here because only the free-play lines were
                // loaded in main.
                resources.LoadUnlessLoaded(level->beatline.GetString());
                lines.push_back(level);
            }
    }
    for (const GameLevelDataBase* medium : lines)
    {
        const std::string song = medium->song.GetString();
        // A song without a readable data/music/<song>.xm file or without a found beat line is
        // skipped and left out of the mean.
        const std::string bytes = ReadBytes("data/music/" + song + ".xm");
        const BeatLine* shipped = resources.GetObject<BeatLine>(medium->beatline);
        if (bytes.empty() || shipped == nullptr)
            continue;
        const ModuleChart chart = ModuleChart::Of(ModuleNotes::Read(bytes.data(), bytes.size()));
        // Difficulty 1 is the medium line, matching the medium records compared.
        const ChartLine generated = chart.Line(ChartProfile::ForDifficulty(1, {0, 1, 2}));
        std::set<int> ours;
        for (const auto& [step, beat] : generated.beats)
            ours.insert(step * generated.rowsPerBeat / 4);
        int common = 0;
        for (const auto& [step, beat] : shipped->GetBeats())
            common += ours.count(step) > 0 ? 1 : 0;
        // Precision is over the generated steps and recall over the shipped beats; each is 0 when
        // its side is empty.
        const double precision = ours.empty() ? 0.0 : static_cast<double>(common) / ours.size();
        const double recall =
            shipped->GetBeats().empty() ? 0.0 : static_cast<double>(common) / shipped->GetBeats().size();
        // F1 is their harmonic mean, e.g. precision 0.5 and recall 1.0 give 2 * 0.5 / 1.5 = 0.67;
        // 0 when both are 0.
        const double f1 = precision + recall > 0.0 ? 2.0 * precision * recall / (precision + recall) : 0.0;
        std::printf("%-24s %-30s rows/step %d  generated %3zu shipped %3zu common %3d  F1 %.2f\n", song.c_str(),
                    medium->beatline.GetText(), generated.rowsPerBeat, ours.size(), shipped->GetBeats().size(), common,
                    f1);
        sum += f1;
        ++songs;
    }
    if (songs > 0)
        std::printf("chart_f1_shipped_medium: %.3f (over %d songs)\n", sum / songs, songs);
}
// The mean needed skill of a stage's levels and of the free-play difficulties, by the game's rules:
// what the generated levels aim at.
void ShippedSkills(ResourceManager& resources, LevelTable& levels)
{
    const GlobalConstants constants = GlobalConstants::Read(resources);
    // Only stages 1, 4 and 7 are sampled.
    for (int stage : {1, 4, 7})
    {
        resources.Load("levels_" + std::to_string(stage));
        double sum = 0.0;
        int count = 0;
        for (GameLevelData* level : levels.GetStage(stage))
        {
            resources.Load(level->beatline.GetString());
            const BeatLine* line = resources.GetObject<BeatLine>(level->beatline);
            const std::string bytes = ReadBytes("data/music/" + level->song.GetString() + ".xm");
            const ModuleNotes song = ModuleNotes::Read(bytes.data(), bytes.size());
            // The song's length in rows is the sum of its order lengths, e.g. ten orders of 64
            // rows give 640, and NeededSkill gets 640 / 4 = 160.
            int rows = 0;
            for (int length : song.orderLengths)
                rows += length;
            sum += NeededSkill(*level, *line, rows / 4, constants);
            ++count;
        }
        // A stage without levels prints a mean of 0.000.
        std::printf("stage_%d_needed_skill_mean: %.3f (%d levels)\n", stage, count ? sum / count : 0.0, count);
    }
    for (int difficulty = 0; difficulty < 3; ++difficulty)
    {
        double sum = 0.0;
        int count = 0;
        // This loop relies on main having loaded every free-play beat line; a missing line or
        // music file skips the record.
        for (const FreeLevelData* free : FreeLevelData::GetHeld())
        {
            const GameLevelDataBase* record = free->GetRecord(difficulty);
            const BeatLine* line = resources.GetObject<BeatLine>(record->beatline);
            const std::string bytes = ReadBytes("data/music/" + record->song.GetString() + ".xm");
            if (line == nullptr || bytes.empty())
                continue;
            const ModuleNotes song = ModuleNotes::Read(bytes.data(), bytes.size());
            int rows = 0;
            for (int length : song.orderLengths)
                rows += length;
            sum += NeededSkill(*record, *line, rows / 4, constants);
            ++count;
        }
        std::printf("free_difficulty_%d_needed_skill_mean: %.3f (%d songs)\n", difficulty, count ? sum / count : 0.0,
                    count);
    }
}
} // namespace

int main(int argc, char** argv)
{
    bool play = false;
    std::vector<std::string> paths;
    // --play anywhere turns on the play runs; every other argument is taken as a module path.
    for (int i = 1; i < argc; ++i)
        std::string(argv[i]) == "--play" ? (void)(play = true) : paths.push_back(argv[i]);
    // Without paths, the tracker modules from PackageModules are charted.
    if (paths.empty())
        paths = PackageModules();

    FreePlayResources loaded;
    ResourceManager& resources = loaded.Get();
    LevelTable& levels = loaded.GetLevels();
    // All three difficulties of every free-play song are loaded up front, for GetObject in
    // ShippedSkills and AgreementWithShipped.
    for (const FreeLevelData* free : FreeLevelData::GetHeld())
        for (int difficulty = 0; difficulty < 3; ++difficulty)
            resources.Load(free->GetRecord(difficulty)->beatline.GetString());

    // ShippedSkills runs first and loads stages 1, 4 and 7, so AgreementWithShipped's
    // LoadUnlessLoaded finds them already loaded.
    ShippedSkills(resources, levels);
    ChartTable(paths, resources, play);
    AgreementWithShipped(resources, levels);
    return 0;
}
