#pragma once
// Reading the command line: the screen-saver style run modes and flags every copy of the engine
// understands, and the GNU-style options for players, tests and benchmarks.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class RunMode
{
    Normal = 0,
    Preview = 1,
    Configure = 2,
    Password = 3,
    ScreenSaver = 4,
};

struct RunModeSelection
{
    RunMode mode = RunMode::Normal;
    // Parsed as given; nothing on this platform can own a window by number.
    int windowHandle = 0;
};

// Tests each argument in order; a later matching one overrides an earlier one.
RunModeSelection ParseRunMode(const std::vector<std::string>& arguments);

// True when the command line contains "-" or "/" followed by the flag, anywhere, case-sensitively.
bool CommandLineHasFlag(const std::string& commandLine, const std::string& flag);

// The process-wide run mode, set once by the entry point.
RunMode GetRunMode();
int GetRunModeWindowHandle();
void SetRunMode(const RunModeSelection& selection);

constexpr int kLowestFrameRate = 24;
constexpr int kHighestFrameRate = 480;

struct ProgramOptions
{
    bool help = false;
    bool version = false;
    std::optional<std::string> userDirectory;
    std::optional<uint32_t> seed;
    bool windowed = false;
    bool fullscreen = false;
    bool headless = false;
    std::optional<double> quitAfterSeconds;
    // Frames a second drawn on the game's own pacing instead of the display's vertical sync.
    std::optional<int> frameRate;
    // Play this level at once; the difficulty picks the free-play record (0 ... 2).
    std::optional<std::string> level;
    std::optional<int> difficulty;
    // Play this tracker module as a free-play level charted from its notes (the difficulty as
    // for --level).
    std::optional<std::string> songPath;
    // With songPath: write its three generated beat lines and level definitions here, and exit.
    std::optional<std::string> chartOutDirectory;
    // Open the beat editor on this level's beat line (the difficulty as for --level).
    std::optional<std::string> editLevel;
    // A player that clicks every beat, this many ms late (early when negative).
    std::optional<int> autoplayMs;
    // The autoplayer presses each floor's play key instead of moving and pressing the mouse.
    bool autoplayKeys = false;
    // The autoplayer presses each floor's game pad button instead.
    bool autoplayPad = false;
    // Opens the play settings and calibration screen at once.
    bool playOptions = false;
    // Writes the inputs of each play to this file, as a replay.
    std::optional<std::string> recordPath;
    // Plays the level of this replay file with its inputs.
    std::optional<std::string> replayPath;
    // Practice the level at this speed (percent of the song's pace), over the bars firstBar …
    // lastBar (0: to the end), this many loops (0: until the player leaves).
    std::optional<int> practiceSpeed;
    std::optional<std::pair<int, int>> practiceBars;
    std::optional<int> practiceLoops;
    // Where the last frame is saved as a PNG when the run ends.
    std::optional<std::string> screenshotPath;
    // Play every level back to back this many times, in one process.
    std::optional<int> playAllRounds;
    // A file of timed commands that drives the game through its screens.
    std::optional<std::string> scriptPath;
    // Walk the game at random for this much game time, checking for faults.
    std::optional<double> monkeySeconds;
    // Everything that is not a "--" option: the run-mode switches and the flags, as given.
    std::vector<std::string> arguments;
};

struct ParsedOptions
{
    ProgramOptions options;
    std::string error; // empty when the command line was understood
};

// Reads argv[1...]. Accepts "--name value" and "--name=value"; "--" ends the options. Of the
// other arguments only the run-mode switches (/s, /c, /c:HANDLE, /p HANDLE, /a HANDLE) and the
// flags -cheat and -no3d (or /cheat, /no3d) are understood; anything else is an error.
ParsedOptions ParseProgramOptions(int argc, const char* const* argv);

// The arguments joined by blanks: what the flag tests look at.
std::string JoinArguments(const std::vector<std::string>& arguments);

std::string UsageText(const std::string& programName);
