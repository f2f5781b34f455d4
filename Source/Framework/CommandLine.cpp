/*
 * Reads the program's command line into a ProgramOptions record and a run-mode selection.
 * ParseProgramOptions walks argv once: double-dash options are matched by name, and their values
 * are checked by the small parsers in the anonymous namespace. Every other word is kept as a plain
 * argument and vetted at the end by CheckRunArguments. ParseRunMode reads a list of plain
 * arguments into a mode and window handle. SetRunMode stores that in file-level state, which
 * GetRunMode and GetRunModeWindowHandle read back.
 */
#include "Framework/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace
{
// Written only by SetRunMode; until then the getters report a default-constructed selection.
RunModeSelection currentRunMode;

// Decimal number at the start of text, as the C runtime's atoi reads it (0 when there is none).
int ReadDecimal(const std::string& text)
{
    // Leading white space is skipped as atoi does; text with no digits, or empty text, yields 0.
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    long long value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
    {
        // Each step caps the value at INT_MAX + 1, so a long run of digits cannot overflow long
        // long, and that cap negated is exactly INT_MIN. Example: "  -42x" gives -42,
        // "99999999999" gives INT_MAX, "-99999999999" gives INT_MIN.
        value = std::min<long long>(value * 10 + (text[pos] - '0'), static_cast<long long>(INT_MAX) + 1);
        ++pos;
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool EqualsIgnoringCase(const std::string& a, const char* b)
{
    // strcasecmp compares without regard to case, so "/S" matches "/s"; the whole strings must
    // match, not just a prefix.
    return strcasecmp(a.c_str(), b) == 0;
}

bool ParseSeconds(const std::string& text, double& seconds)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod skips leading white space and may stop early. Requiring end to reach the last
    // character rejects trailing text such as "5s", and isfinite rejects "inf" and "nan". Negative
    // numbers fail and zero passes.
    seconds = std::strtod(begin, &end);
    return !text.empty() && end == begin + text.size() && std::isfinite(seconds) && seconds >= 0.0;
}

bool ParseSeed(const std::string& text, uint32_t& seed)
{
    // from_chars into an unsigned type accepts no sign, so "-1" and "+1" fail; a value above
    // 4294967295 reports an out-of-range error and fails too.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A delay of at most ten seconds either way; a later click could never meet its window.
bool ParseMilliseconds(const std::string& text, int& milliseconds)
{
    constexpr int kLimit = 10000;
    // from_chars accepts a leading '-' but not '+'; for example "-250" gives -250, while "20000"
    // is read but then refused by the limit.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && milliseconds >= -kLimit &&
           milliseconds <= kLimit;
}

bool IsWholeNumber(const std::string& text)
{
    // Digits only, with no sign or space; the empty string is not a whole number.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The run-mode switches and flags: anything else, and a switch without its window handle, is a
// mistake that would otherwise start the game as if it had not been given.
std::string CheckRunArguments(const std::vector<std::string>& arguments)
{
    // Returns the first problem as a message, or an empty string when every argument is known.
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        // /c and /s ignore case; -cheat, /cheat, -no3d and /no3d must match exactly.
        if (EqualsIgnoringCase(argument, "/c") || EqualsIgnoringCase(argument, "/s") || argument == "-cheat" ||
            argument == "/cheat" || argument == "-no3d" || argument == "/no3d")
            continue;
        // The "/c:" prefix test is case-sensitive, so "/C:5" matches neither this nor the "/c"
        // test above and is reported as unknown. Example: "/c:1234" passes, while "/c:" and
        // "/c:12a" fail.
        if (argument.compare(0, 3, "/c:") == 0)
        {
            if (!IsWholeNumber(argument.substr(3)))
                return "'/c:' needs a window handle, a whole number, not '" + argument.substr(3) + "'";
            continue;
        }
        if (EqualsIgnoringCase(argument, "/a") || EqualsIgnoringCase(argument, "/p"))
        {
            if (i + 1 >= arguments.size() || !IsWholeNumber(arguments[i + 1]))
                return "'" + argument + "' needs a window handle, a whole number";
            // The handle is the next argument; stepping over it keeps its digits from being judged
            // as an unknown argument.
            ++i;
            continue;
        }
        return "unknown argument '" + argument + "'";
    }
    return {};
}

bool ParseRounds(const std::string& text, int& rounds)
{
    constexpr int kLimit = 10000;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rounds);
    // Accepts 1 to 10000, with no sign and no trailing text.
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && rounds >= 1 && rounds <= kLimit;
}
// A whole number of at most six digits, signed; the caller checks its range.
bool ParseWholeNumber(const std::string& text, int& number)
{
    const char* begin = text.data();
    // from_chars does not accept '+', so one is stepped over by hand: "+12" reads 12, while "++12"
    // still fails. The magnitude must stay below one million.
    if (!text.empty() && text[0] == '+')
        ++begin;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && number > -1000000 &&
           number < 1000000;
}

// "FIRST-LAST" or "FIRST" (to the end).
bool ParseBarRange(const std::string& text, std::pair<int, int>& bars)
{
    // Splits at the first dash, so FIRST cannot be negative: "-3" leaves an empty FIRST and fails.
    // Examples: "3-8" gives (3, 8); "3" gives (3, 0), where 0 means to the end; "3-0" is also
    // accepted; "0-5", "3-" and "3--2" fail.
    const size_t dash = text.find('-');
    if (dash == std::string::npos)
    {
        bars.second = 0;
        return ParseWholeNumber(text, bars.first) && bars.first >= 1;
    }
    return ParseWholeNumber(text.substr(0, dash), bars.first) && ParseWholeNumber(text.substr(dash + 1), bars.second) &&
           bars.first >= 1 && bars.second >= 0;
}
} // namespace

RunModeSelection ParseRunMode(const std::vector<std::string>& arguments)
{
    RunModeSelection selection;
    // Later switches overwrite earlier ones, so the last mode given wins, and no switch at all
    // leaves the default selection.
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        // The handle for /a and /p is read from the following argument without stepping over it;
        // being digits, it matches none of the switches on its own turn.
        const std::string next = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
        if (EqualsIgnoringCase(argument, "/c"))
            selection.mode = RunMode::Configure;
        else if (argument.compare(0, 3, "/c:") == 0)
        {
            selection.mode = RunMode::Configure;
            // A missing or non-numeric handle reads as 0 through ReadDecimal; no error is raised
            // here.
            selection.windowHandle = ReadDecimal(argument.substr(3));
        }
        else if (EqualsIgnoringCase(argument, "/a"))
        {
            selection.mode = RunMode::Password;
            selection.windowHandle = ReadDecimal(next);
        }
        else if (EqualsIgnoringCase(argument, "/p"))
        {
            selection.mode = RunMode::Preview;
            selection.windowHandle = ReadDecimal(next);
        }
        else if (EqualsIgnoringCase(argument, "/s"))
            selection.mode = RunMode::ScreenSaver;
    }
    return selection;
}

bool CommandLineHasFlag(const std::string& commandLine, const std::string& flag)
{
    // A plain substring search over the whole line with either prefix: for the flag "no3d" it
    // finds "-no3d" and "/no3d", but also "--no3d" or "-no3dx".
    return commandLine.find("-" + flag) != std::string::npos || commandLine.find("/" + flag) != std::string::npos;
}

RunMode GetRunMode()
{
    return currentRunMode.mode;
}
int GetRunModeWindowHandle()
{
    return currentRunMode.windowHandle;
}
void SetRunMode(const RunModeSelection& selection)
{
    currentRunMode = selection;
}

ParsedOptions ParseProgramOptions(int argc, const char* const* argv)
{
    ParsedOptions result;
    ProgramOptions& options = result.options;
    bool optionsEnded = false;
    // argv[0], the program name, is skipped.
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        // Anything not starting with "--" is a plain argument, checked at the end by
        // CheckRunArguments. This includes single-dash words such as "-cheat", switches such as
        // "/s", a lone "-", and everything after "--".
        if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0)
        {
            options.arguments.push_back(argument);
            continue;
        }
        if (argument == "--")
        {
            optionsEnded = true;
            continue;
        }
        std::string name = argument;
        std::optional<std::string> value;
        // Only the first '=' splits, so "--level=a=b" gives the value "a=b". "--level=" gives an
        // empty value, which the name and path options below refuse.
        if (const size_t equals = argument.find('='); equals != std::string::npos)
        {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        const bool takesValue = name == "--user-dir" || name == "--seed" || name == "--quit-after" ||
                                name == "--level" || name == "--difficulty" || name == "--screenshot" ||
                                name == "--script" || name == "--edit" || name == "--monkey" || name == "--record" ||
                                name == "--replay" || name == "--practice" || name == "--practice-bars" ||
                                name == "--practice-loops" || name == "--frame-rate" || name == "--song" ||
                                name == "--chart-out";
        // "--autoplay" alone clicks on time; its value only in the "=MS" form, so that it never
        // swallows the next argument.
        const bool optionalValue = name == "--autoplay" || name == "--play-all";
        // An option that takes a value but has no '=' consumes the next word whatever it is, even
        // one beginning with "--"; at the end of argv that is an error.
        if (takesValue && !value)
        {
            if (i + 1 >= argc)
            {
                // Each error returns at once, leaving in result whatever options were read before
                // it.
                result.error = "option '" + name + "' needs a value";
                return result;
            }
            value = argv[++i];
        }
        else if (!takesValue && !optionalValue && value)
        {
            result.error = "option '" + name + "' takes no value";
            return result;
        }

        // A repeated option overwrites its earlier value.
        if (name == "--help")
            options.help = true;
        else if (name == "--version")
            options.version = true;
        else if (name == "--windowed")
            options.windowed = true;
        else if (name == "--fullscreen")
            options.fullscreen = true;
        else if (name == "--headless")
            options.headless = true;
        else if (name == "--autoplay-keys")
            options.autoplayKeys = true;
        else if (name == "--autoplay-pad")
            options.autoplayPad = true;
        else if (name == "--play-options")
            options.playOptions = true;
        else if (name == "--user-dir")
        {
            // Options whose value is a name or path refuse only the empty string; the text is
            // stored as given, unchecked.
            if (value->empty())
            {
                result.error = "option '--user-dir' needs a directory";
                return result;
            }
            options.userDirectory = *value;
        }
        else if (name == "--seed")
        {
            uint32_t seed = 0;
            if (!ParseSeed(*value, seed))
            {
                result.error = "option '--seed' needs a whole number from 0 to 4294967295, not '" + *value + "'";
                return result;
            }
            options.seed = seed;
        }
        else if (name == "--quit-after")
        {
            double seconds = 0.0;
            if (!ParseSeconds(*value, seconds))
            {
                result.error = "option '--quit-after' needs a number of seconds, not '" + *value + "'";
                return result;
            }
            options.quitAfterSeconds = seconds;
        }
        else if (name == "--level")
        {
            if (value->empty())
            {
                result.error = "option '--level' needs a level name";
                return result;
            }
            options.level = *value;
        }
        else if (name == "--song" || name == "--chart-out")
        {
            if (value->empty())
            {
                result.error = "option '" + name + "' needs a " + (name == "--song" ? "file name" : "folder");
                return result;
            }
            (name == "--song" ? options.songPath : options.chartOutDirectory) = *value;
        }
        else if (name == "--edit")
        {
            if (value->empty())
            {
                result.error = "option '--edit' needs a level name";
                return result;
            }
            options.editLevel = *value;
        }
        else if (name == "--difficulty")
        {
            // Only the exact texts "0", "1" and "2" pass, so std::stoi cannot throw here; " 1" and
            // "01" are refused.
            if (*value != "0" && *value != "1" && *value != "2")
            {
                result.error = "option '--difficulty' needs 0, 1 or 2, not '" + *value + "'";
                return result;
            }
            options.difficulty = std::stoi(*value);
        }
        else if (name == "--autoplay")
        {
            // Without a value the delay stays 0, which means clicking on time; a given value must
            // lie within ParseMilliseconds' ten seconds either way.
            int delay = 0;
            if (value && !ParseMilliseconds(*value, delay))
            {
                result.error = "option '--autoplay' needs a whole number of milliseconds, not '" + *value + "'";
                return result;
            }
            options.autoplayMs = delay;
        }
        else if (name == "--play-all")
        {
            // Without a value one round is played.
            int rounds = 1;
            if (value && !ParseRounds(*value, rounds))
            {
                result.error = "option '--play-all' needs a number of rounds from 1 to 10000, not '" + *value + "'";
                return result;
            }
            options.playAllRounds = rounds;
        }
        else if (name == "--screenshot")
        {
            if (value->empty())
            {
                result.error = "option '--screenshot' needs a file name";
                return result;
            }
            options.screenshotPath = *value;
        }
        else if (name == "--monkey")
        {
            double seconds = 0.0;
            // ParseSeconds already refuses negatives; the extra test also refuses 0.
            if (!ParseSeconds(*value, seconds) || seconds <= 0.0)
            {
                result.error = "option '--monkey' needs a number of seconds above 0, not '" + *value + "'";
                return result;
            }
            options.monkeySeconds = seconds;
        }
        else if (name == "--record" || name == "--replay")
        {
            if (value->empty())
            {
                result.error = "option '" + name + "' needs a file name";
                return result;
            }
            (name == "--record" ? options.recordPath : options.replayPath) = *value;
        }
        else if (name == "--practice" || name == "--practice-loops")
        {
            int number = 0;
            // Only ParseWholeNumber's six-digit bound is checked here, for both the speed
            // percentage and the loop count.
            if (!ParseWholeNumber(*value, number))
            {
                result.error = "option '" + name + "' needs a whole number, not '" + *value + "'";
                return result;
            }
            (name == "--practice" ? options.practiceSpeed : options.practiceLoops) = number;
        }
        else if (name == "--frame-rate")
        {
            int rate = 0;
            // The bounds come from kLowestFrameRate and kHighestFrameRate, which also fill the
            // message.
            if (!ParseWholeNumber(*value, rate) || rate < kLowestFrameRate || rate > kHighestFrameRate)
            {
                result.error = "option '--frame-rate' needs a whole number of frames a second from " +
                               std::to_string(kLowestFrameRate) + " to " + std::to_string(kHighestFrameRate) +
                               ", not '" + *value + "'";
                return result;
            }
            options.frameRate = rate;
        }
        else if (name == "--practice-bars")
        {
            std::pair<int, int> bars;
            // The pair is stored only on success; ParseBarRange may have written part of it before
            // failing.
            if (!ParseBarRange(*value, bars))
            {
                result.error = "option '--practice-bars' needs FIRST-LAST or FIRST (bars from 1), not '" + *value + "'";
                return result;
            }
            options.practiceBars = bars;
        }
        else if (name == "--script")
        {
            if (value->empty())
            {
                result.error = "option '--script' needs a file name";
                return result;
            }
            options.scriptPath = *value;
        }
        else
        {
            // An unknown name without '=' ends up here; with '=' it was already refused above as
            // taking no value.
            result.error = "unknown option '" + name + "'";
            return result;
        }
    }
    // These combination checks run only after every word is read, so the order of options does not
    // matter. They form one chain: only the first conflict is reported, and CheckRunArguments runs
    // only when there is none.
    if (options.windowed && options.fullscreen)
        result.error = "options '--windowed' and '--fullscreen' exclude each other";
    else if (options.monkeySeconds && options.scriptPath)
        result.error = "options '--monkey' and '--script' exclude each other";
    else if (options.autoplayKeys && options.autoplayPad)
        result.error = "options '--autoplay-keys' and '--autoplay-pad' exclude each other";
    else if (options.replayPath && (options.level || options.playAllRounds || options.editLevel || options.autoplayMs ||
                                    options.recordPath || options.difficulty))
        result.error = "option '--replay' plays the level of the replay: it excludes '--level', '--difficulty', "
                       "'--play-all', '--edit', '--autoplay' and '--record'";
    else if (options.songPath && (options.level || options.playAllRounds || options.editLevel || options.replayPath))
        result.error = "option '--song' plays the module as its own level: it excludes '--level', '--play-all', "
                       "'--edit' and '--replay'";
    else if (options.chartOutDirectory && !options.songPath)
        result.error = "option '--chart-out' needs '--song'";
    else if ((options.practiceBars || options.practiceLoops) && !options.practiceSpeed)
        result.error = "options '--practice-bars' and '--practice-loops' need '--practice'";
    else if (options.practiceSpeed &&
             ((!options.level && !options.songPath) || options.replayPath || options.recordPath ||
              options.playAllRounds || options.editLevel || options.chartOutDirectory))
        result.error = "option '--practice' needs '--level' or '--song' and excludes '--replay', '--record', "
                       "'--play-all', '--edit' and '--chart-out' (a practice play is not recorded)";
    else
        result.error = CheckRunArguments(options.arguments);
    return result;
}

std::string JoinArguments(const std::vector<std::string>& arguments)
{
    // Joins with single spaces and adds no quoting; an empty list gives the empty string.
    std::string line;
    for (const std::string& argument : arguments)
    {
        if (!line.empty())
            line += ' ';
        line += argument;
    }
    return line;
}

std::string UsageText(const std::string& programName)
{
    // The option list matches the names ParseProgramOptions accepts, so a new option needs its
    // line here too. The trailing switches are the plain arguments that CheckRunArguments allows.
    return "Usage: " + programName +
           " [OPTION]... [/s | /p HANDLE | /c | /c:HANDLE | /a HANDLE] [-cheat] [-no3d]\n"
           "Zembrala, a rhythm game: run a dance club by clicking the floors in time with the music.\n"
           "\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --user-dir DIR      keep profiles, high scores and LOG.TXT in DIR\n"
           "  --seed N            seed the random number streams with N instead of the time\n"
           "  --windowed          start in a window\n"
           "  --fullscreen        start full screen\n"
           "  --headless          no window and no sound card; run as fast as possible\n"
           "  --quit-after SECS   end the run after SECS seconds of game time\n"
           "  --frame-rate HZ     draw HZ frames a second, paced by the game, instead of\n"
           "                      waiting for the display's refresh (vertical sync); with\n"
           "                      --headless, HZ unseen frames a second of game time\n"
           "  --level NAME        play the level NAME at once (story, free play or tutorial)\n"
           "  --edit NAME|FILE    open the beat editor on the beat line of the level NAME, or\n"
           "                      on the generated line of the tracker module FILE\n"
           "  --song FILE         play the tracker module FILE (MOD, XM, S3M, IT and more) as a level\n"
           "                      charted from its notes, at --difficulty\n"
           "  --chart-out DIR     with --song: write its three beat lines and level\n"
           "                      definitions into DIR, and exit\n"
           "  --difficulty 0|1|2  the difficulty of a free-play level (default 0)\n"
           "  --autoplay[=MS]     let the computer click every beat, MS milliseconds late\n"
           "                      (early when negative; on time without MS)\n"
           "  --play-all[=N]      play every level back to back, N rounds (default 1)\n"
           "  --autoplay-keys     the computer plays with the floors' keys instead of the mouse\n"
           "  --autoplay-pad      the computer plays with the floors' game pad buttons\n"
           "  --play-options      open the play settings and offset calibration at once\n"
           "  --record FILE       write the inputs of each play to FILE, as a replay\n"
           "  --replay FILE       play the level of the replay FILE with its inputs, judged\n"
           "                      again (with --headless: prints the same result line)\n"
           "  --practice PERCENT  practise the --level at PERCENT of its pace (50 to 150, in\n"
           "                      steps of 5): no fail, nothing recorded\n"
           "  --practice-bars A-B loop the bars A to B (from 1; B 0 or left out: to the end)\n"
           "  --practice-loops N  end the practice after N loops (default: when you leave)\n"
           "  --screenshot FILE   save the last frame as a PNG when the run ends\n"
           "  --script FILE       drive the game through its screens with the timed commands\n"
           "                      of FILE (move, click, drag, key, type, wait, screenshot,\n"
           "                      drop, quit)\n"
           "  --monkey SECS       walk the game at random for SECS seconds of game time (with\n"
           "                      --seed), printing each step as a script line; fails on a fault\n"
           "\n"
           "  -no3d               draw with the software canvas\n"
           "  -cheat              enable the cheat keys (C in a level, F2: slow motion)\n"
           "  /s                  full screen, ending on the first key or mouse button\n"
           "  /p HANDLE           preview: exit at once\n"
           "  /c, /c:HANDLE       say that there are no options, and exit\n"
           "  /a HANDLE           say that passwords are not supported, and exit\n";
}
