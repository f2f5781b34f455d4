/*
 * Checks the three ways the command line is read: ParseRunMode picks the run mode and window
 * handle from the screen-saver style switches, CommandLineHasFlag finds a flag in a raw
 * command-line string, and ParseProgramOptions reads the full set of options and reports the first
 * problem as an error string. Most checks are parameterised cases, each with a Describe function
 * and a PrintTo overload so gtest can name and print it. The same argument may pass one reader and
 * fail another: "/c:12abc" gives handle 12 from ParseRunMode but an error from
 * ParseProgramOptions, and "-no3dx" counts as the flag but is refused as an argument.
 */
#include "Framework/CommandLine.h"

#include "Support/CaseNames.h"
#include <gtest/gtest.h>

namespace
{
// Arguments to give ParseRunMode, with the mode and window handle it should return.
struct RunModeCase
{
    std::vector<std::string> arguments;
    RunMode mode;
    int handle;
};

std::string Describe(const RunModeCase& c)
{
    // Indexed by the RunMode value, so this list follows the enum's order.
    static const char* const modes[] = {"Normal", "Preview", "Configure", "Password", "ScreenSaver"};
    std::string text;
    for (const std::string& argument : c.arguments)
        text += argument + " ";
    return text + "gives " + modes[static_cast<int>(c.mode)] + " " + std::to_string(c.handle);
}
// gtest uses this to print a case in failure messages, in place of raw bytes.
void PrintTo(const RunModeCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class RunModeTest : public ::testing::TestWithParam<RunModeCase>
{
};

TEST_P(RunModeTest, Parses)
{
    // ParseRunMode takes the arguments without the program name, unlike ParseProgramOptions.
    const RunModeSelection selection = ParseRunMode(GetParam().arguments);
    EXPECT_EQ(selection.mode, GetParam().mode);
    EXPECT_EQ(selection.windowHandle, GetParam().handle);
}

// Switches are accepted in either case, but only lowercase "/c:" carries a handle; "/p" and "/a"
// take theirs from the next argument, "x" giving 0. A handle is read up to its first non-digit, so
// "12abc" gives 12, and "/sx" matches no switch.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RunModeTest,
    ::testing::Values(RunModeCase{{}, RunMode::Normal, 0}, RunModeCase{{"/c"}, RunMode::Configure, 0},
                      RunModeCase{{"/C"}, RunMode::Configure, 0}, RunModeCase{{"/c:1234"}, RunMode::Configure, 1234},
                      // The prefix test is case-sensitive.
                      RunModeCase{{"/C:1234"}, RunMode::Normal, 0}, RunModeCase{{"/a", "77"}, RunMode::Password, 77},
                      RunModeCase{{"/A", "x"}, RunMode::Password, 0}, RunModeCase{{"/p", "42"}, RunMode::Preview, 42},
                      RunModeCase{{"/p"}, RunMode::Preview, 0}, RunModeCase{{"/s"}, RunMode::ScreenSaver, 0},
                      RunModeCase{{"/S"}, RunMode::ScreenSaver, 0},
                      // A later matching argument overrides an earlier one.
                      RunModeCase{{"/s", "/c"}, RunMode::Configure, 0},
                      RunModeCase{{"/c", "-no3d", "/s"}, RunMode::ScreenSaver, 0},
                      RunModeCase{{"/c:12abc"}, RunMode::Configure, 12}, RunModeCase{{"/sx"}, RunMode::Normal, 0},
                      RunModeCase{{"cheat", "-cheat"}, RunMode::Normal, 0}),
    DescribedCaseName());

// A raw command-line string, a flag name without its dash or slash, and whether the flag should be
// found.
struct FlagCase
{
    std::string commandLine;
    std::string flag;
    bool expected;
};

std::string Describe(const FlagCase& c)
{
    return "'" + c.commandLine + "' " + (c.expected ? "has " : "lacks ") + c.flag;
}
void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class FlagTest : public ::testing::TestWithParam<FlagCase>
{
};

TEST_P(FlagTest, IsASubstringTest)
{
    EXPECT_EQ(CommandLineHasFlag(GetParam().commandLine, GetParam().flag), GetParam().expected);
}

// The flag must follow a dash or slash anywhere in the string, and case counts: "-no3dx" and
// "xx-no3d" match, a bare "no3d" and "-NO3D" do not.
INSTANTIATE_TEST_SUITE_P(Flags, FlagTest,
                         ::testing::Values(FlagCase{"-no3d", "no3d", true}, FlagCase{"/no3d", "no3d", true},
                                           FlagCase{"-no3dx", "no3d", true}, FlagCase{"/s xx-no3d", "no3d", true},
                                           FlagCase{"no3d", "no3d", false}, FlagCase{"-NO3D", "no3d", false},
                                           FlagCase{"-Cheat", "cheat", false}, FlagCase{"-cheat", "cheat", true},
                                           FlagCase{"", "cheat", false}),
                         DescribedCaseName());

// Puts a program name first, as in a real argv, so the parser gets a whole argument vector.
std::vector<const char*> Argv(std::initializer_list<const char*> arguments)
{
    std::vector<const char*> argv{"zembrala"};
    argv.insert(argv.end(), arguments);
    return argv;
}

// The vector lives until ParseProgramOptions returns, so its pointers stay valid for the whole
// call.
ParsedOptions Parse(std::initializer_list<const char*> arguments)
{
    const auto argv = Argv(arguments);
    return ParseProgramOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(ProgramOptionsTest, ReadsEveryOption)
{
    // Mixes the value forms: "--seed=7" in one argument, "--user-dir" and "--quit-after" with
    // their values in the next one.
    const ParsedOptions parsed =
        Parse({"--headless", "--user-dir", "/tmp/u", "--seed=7", "--quit-after", "2.5", "--windowed", "-no3d", "/s"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.userDirectory, "/tmp/u");
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.quitAfterSeconds, 2.5);
    EXPECT_TRUE(parsed.options.windowed);
    // Arguments that are not "--" options are kept in their order in arguments, and JoinArguments
    // puts them back together with single spaces.
    EXPECT_EQ(parsed.options.arguments, (std::vector<std::string>{"-no3d", "/s"}));
    EXPECT_EQ(JoinArguments(parsed.options.arguments), "-no3d /s");
}

TEST(ProgramOptionsTest, ReadsThePlayOptions)
{
    const ParsedOptions parsed = Parse(
        {"--level", "ny_midnight_taxi_1", "--difficulty=2", "--autoplay=-40", "--screenshot", "/tmp/shot.png", "/s"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.level, "ny_midnight_taxi_1");
    EXPECT_EQ(parsed.options.difficulty, 2);
    EXPECT_EQ(parsed.options.autoplayMs, -40);
    EXPECT_EQ(parsed.options.screenshotPath, "/tmp/shot.png");
    EXPECT_EQ(parsed.options.arguments, std::vector<std::string>{"/s"});
}

TEST(ProgramOptionsTest, ReadsTheScriptFile)
{
    EXPECT_EQ(Parse({"--script", "menu.txt"}).options.scriptPath, "menu.txt");
    EXPECT_EQ(Parse({"--script=menu.txt"}).options.scriptPath, "menu.txt");
    EXPECT_FALSE(Parse({"--headless"}).options.scriptPath.has_value());
}

TEST(ProgramOptionsTest, ReadsTheMonkeysGameTime)
{
    EXPECT_EQ(Parse({"--monkey", "90"}).options.monkeySeconds, 90.0);
    EXPECT_EQ(Parse({"--monkey=2.5"}).options.monkeySeconds, 2.5);
    EXPECT_FALSE(Parse({"--headless"}).options.monkeySeconds.has_value());
}

TEST(ProgramOptionsTest, AutoplayWithoutAValueClicksOnTimeAndLeavesTheNextArgument)
{
    // "--autoplay" with no "=" sets a delay of 0 and does not take the next argument as its value.
    const ParsedOptions parsed = Parse({"--autoplay", "/s"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.autoplayMs, 0);
    EXPECT_EQ(parsed.options.arguments, std::vector<std::string>{"/s"});
    EXPECT_FALSE(Parse({"--headless"}).options.autoplayMs.has_value());
    // A delay given as a separate argument is not taken for the delay, and not dropped either.
    EXPECT_EQ(Parse({"--autoplay", "100"}).error, "unknown argument '100'");
}

TEST(ProgramOptionsTest, TheAutoplayerMayPressThePadsButtons)
{
    const ParsedOptions parsed = Parse({"--autoplay", "--autoplay-pad"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.autoplayPad);
    EXPECT_FALSE(parsed.options.autoplayKeys);
    EXPECT_FALSE(Parse({"--autoplay"}).options.autoplayPad);
}

TEST(ProgramOptionsTest, PlayAllPlaysOneRoundUnlessToldHowMany)
{
    // With no "=N", one round is played; the accepted range, shown by the error cases, is 1 to
    // 10000.
    EXPECT_EQ(Parse({"--play-all"}).options.playAllRounds, 1);
    EXPECT_EQ(Parse({"--play-all=3"}).options.playAllRounds, 3);
    // Like --autoplay, the value only in the "=N" form: the next argument stays an argument.
    const ParsedOptions parsed = Parse({"--play-all", "-cheat"});
    EXPECT_EQ(parsed.options.playAllRounds, 1);
    EXPECT_EQ(parsed.options.arguments, std::vector<std::string>{"-cheat"});
    EXPECT_EQ(Parse({"--play-all", "5"}).error, "unknown argument '5'");
    EXPECT_FALSE(Parse({"--headless"}).options.playAllRounds.has_value());
}

TEST(ProgramOptionsTest, HelpAndVersion)
{
    EXPECT_TRUE(Parse({"--help"}).options.help);
    EXPECT_TRUE(Parse({"--version"}).options.version);
}

TEST(ProgramOptionsTest, ADoubleDashEndsTheOptions)
{
    // "--" itself is dropped; everything after it is kept as a plain argument.
    const ParsedOptions parsed = Parse({"--", "/s"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.arguments, std::vector<std::string>{"/s"});
    // After it an option is an argument like any other, and no argument the game understands.
    const ParsedOptions late = Parse({"--", "--version"});
    EXPECT_FALSE(late.options.version);
    EXPECT_EQ(late.error, "unknown argument '--version'");
}

// Every run-mode switch and flag the game understands, with their handles.
class KnownArgumentsTest : public ::testing::TestWithParam<std::vector<const char*>>
{
};

// Each list is added after a program name and must parse with an empty error.
TEST_P(KnownArgumentsTest, AreAccepted)
{
    std::vector<const char*> argv{"zembrala"};
    argv.insert(argv.end(), GetParam().begin(), GetParam().end());
    EXPECT_EQ(ParseProgramOptions(static_cast<int>(argv.size()), argv.data()).error, "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, KnownArgumentsTest,
                         ::testing::Values(std::vector<const char*>{"/s"}, std::vector<const char*>{"/S"},
                                           std::vector<const char*>{"/c"}, std::vector<const char*>{"/C"},
                                           std::vector<const char*>{"/c:1234"}, std::vector<const char*>{"/p", "42"},
                                           std::vector<const char*>{"/P", "0"}, std::vector<const char*>{"/a", "77"},
                                           std::vector<const char*>{"-cheat", "/no3d"},
                                           std::vector<const char*>{"/cheat", "-no3d", "/s"}));

// Arguments that must fail to parse, and a part of the error message that must appear.
struct BadOptionCase
{
    std::vector<const char*> arguments;
    std::string errorPart;
};

std::string Describe(const BadOptionCase& c)
{
    std::string text;
    for (const char* argument : c.arguments)
        text += std::string(argument) + " ";
    return text;
}
void PrintTo(const BadOptionCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class BadOptionTest : public ::testing::TestWithParam<BadOptionCase>
{
};

// Only a part of the message is matched, so each case fixes the wording it cares about and allows
// the rest to change.
TEST_P(BadOptionTest, GivesAClearError)
{
    std::vector<const char*> argv{"zembrala"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ParsedOptions parsed = ParseProgramOptions(static_cast<int>(argv.size()), argv.data());
    EXPECT_NE(parsed.error.find(GetParam().errorPart), std::string::npos) << parsed.error;
}

// Alongside malformed values, these cases cover options that need or exclude one another:
// "--practice" needs "--level" or "--song", "--practice-bars" and "--practice-loops" need
// "--practice", and "--song" refuses "--level", "--play-all", "--replay", "--record" and, with
// "--practice", "--chart-out". A run-mode switch without its handle is refused even when other
// arguments follow.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadOptionTest,
    ::testing::Values(
        BadOptionCase{{"--frobnicate"}, "unknown option '--frobnicate'"},
        BadOptionCase{{"--user-dir"}, "'--user-dir' needs a value"},
        BadOptionCase{{"--user-dir="}, "needs a directory"},
        BadOptionCase{{"--seed", "-1"}, "'--seed' needs a whole number"},
        BadOptionCase{{"--seed", "4294967296"}, "'--seed' needs a whole number"},
        BadOptionCase{{"--seed", "12x"}, "not '12x'"},
        BadOptionCase{{"--quit-after", "soon"}, "'--quit-after' needs a number of seconds"},
        BadOptionCase{{"--quit-after", "-1"}, "'--quit-after' needs a number of seconds"},
        BadOptionCase{{"--headless=yes"}, "takes no value"}, BadOptionCase{{"--level"}, "'--level' needs a value"},
        BadOptionCase{{"--level="}, "needs a level name"},
        BadOptionCase{{"--difficulty", "3"}, "'--difficulty' needs 0, 1 or 2, not '3'"},
        BadOptionCase{{"--difficulty", "1x"}, "needs 0, 1 or 2"},
        BadOptionCase{{"--autoplay=late"}, "'--autoplay' needs a whole number of milliseconds"},
        BadOptionCase{{"--autoplay=20000"}, "not '20000'"},
        BadOptionCase{{"--play-all=0"}, "'--play-all' needs a number of rounds from 1 to 10000, not '0'"},
        BadOptionCase{{"--play-all=many"}, "not 'many'"}, BadOptionCase{{"--screenshot="}, "needs a file name"},
        BadOptionCase{{"--script"}, "'--script' needs a value"},
        BadOptionCase{{"--script="}, "'--script' needs a file name"},
        BadOptionCase{{"--monkey"}, "'--monkey' needs a value"},
        BadOptionCase{{"--monkey=0"}, "'--monkey' needs a number of seconds above 0, not '0'"},
        BadOptionCase{{"--monkey", "long"}, "not 'long'"},
        BadOptionCase{{"--monkey", "9", "--script", "a.txt"}, "'--monkey' and '--script' exclude each other"},
        BadOptionCase{{"--edit"}, "'--edit' needs a value"}, BadOptionCase{{"--edit="}, "'--edit' needs a level name"},
        BadOptionCase{{"--windowed", "--fullscreen"}, "exclude each other"},
        BadOptionCase{{"--autoplay-keys", "--autoplay-pad"},
                      "'--autoplay-keys' and '--autoplay-pad' exclude each other"},
        BadOptionCase{{"--autoplay-pad=1"}, "takes no value"},
        // Arguments the game does not understand are refused, not ignored.
        BadOptionCase{{"/x"}, "unknown argument '/x'"}, BadOptionCase{{"-x"}, "unknown argument '-x'"},
        BadOptionCase{{"foo"}, "unknown argument 'foo'"}, BadOptionCase{{"-no3dx"}, "unknown argument '-no3dx'"},
        BadOptionCase{{"-NO3D"}, "unknown argument '-NO3D'"}, BadOptionCase{{"/s/s"}, "unknown argument '/s/s'"},
        BadOptionCase{{"-"}, "unknown argument '-'"}, BadOptionCase{{"/c:12abc"}, "'/c:' needs a window handle"},
        BadOptionCase{{"/c:"}, "'/c:' needs a window handle"},
        // A switch without its handle is refused rather than run with a handle of 0.
        BadOptionCase{{"/p"}, "'/p' needs a window handle"}, BadOptionCase{{"/a"}, "'/a' needs a window handle"},
        BadOptionCase{{"/A", "x"}, "'/A' needs a window handle"},
        BadOptionCase{{"--headless", "/p", "-cheat"}, "'/p' needs a window handle"},
        BadOptionCase{{"--level=a", "--practice"}, "'--practice' needs a value"},
        BadOptionCase{{"--level=a", "--practice=fast"}, "'--practice' needs a whole number, not 'fast'"},
        BadOptionCase{{"--level=a", "--practice=75%"}, "not '75%'"},
        BadOptionCase{{"--practice=75"}, "'--practice' needs '--level'"},
        BadOptionCase{{"--level=a", "--practice=75", "--record=r"}, "a practice play is not recorded"},
        BadOptionCase{{"--practice=75", "--replay=r"}, "excludes '--replay'"},
        BadOptionCase{{"--level=a", "--practice-bars=2-4"}, "need '--practice'"},
        BadOptionCase{{"--level=a", "--practice-loops=2"}, "need '--practice'"},
        BadOptionCase{{"--level=a", "--practice=75", "--practice-bars=0-4"}, "FIRST-LAST or FIRST"},
        BadOptionCase{{"--level=a", "--practice=75", "--practice-bars=2-"}, "not '2-'"},
        BadOptionCase{{"--level=a", "--practice=75", "--practice-bars=-4"}, "not '-4'"},
        BadOptionCase{{"--level=a", "--practice=75", "--practice-bars=a-b"}, "not 'a-b'"},
        BadOptionCase{{"--level=a", "--practice=75", "--practice-loops=x"}, "'--practice-loops' needs a whole number"},
        BadOptionCase{{"--frame-rate"}, "'--frame-rate' needs a value"},
        BadOptionCase{{"--frame-rate=fast"}, "from 24 to 480, not 'fast'"},
        BadOptionCase{{"--frame-rate=23"}, "from 24 to 480, not '23'"},
        BadOptionCase{{"--frame-rate=481"}, "from 24 to 480, not '481'"},
        BadOptionCase{{"--frame-rate=59.94"}, "not '59.94'"}, BadOptionCase{{"--song"}, "'--song' needs a value"},
        BadOptionCase{{"--song="}, "'--song' needs a file name"},
        BadOptionCase{{"--song=a.it", "--chart-out="}, "'--chart-out' needs a folder"},
        BadOptionCase{{"--chart-out=charts"}, "'--chart-out' needs '--song'"},
        BadOptionCase{{"--song=a.it", "--level=b"}, "'--song' plays the module as its own level"},
        BadOptionCase{{"--song=a.it", "--play-all"}, "excludes '--level', '--play-all'"},
        BadOptionCase{{"--song=a.it", "--replay=r"}, "'--edit' and '--replay'"},
        BadOptionCase{{"--song=a.it", "--practice=75", "--chart-out=c"}, "excludes '--replay', '--record'"}),
    DescribedCaseName());

TEST(ProgramOptionsTest, EditNamesTheLevelWithItsDifficulty)
{
    // "--edit" sets editLevel and not level, and the difficulty is still read alongside it.
    const char* argv[] = {"zembrala", "--edit", "ny_midnight_taxi_1", "--difficulty", "1"};
    const ParsedOptions parsed = ParseProgramOptions(5, argv);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.editLevel, "ny_midnight_taxi_1");
    EXPECT_EQ(parsed.options.difficulty, 1);
    EXPECT_FALSE(parsed.options.level.has_value());
}

TEST(ProgramOptionsTest, SongNamesAModuleWithItsDifficultyAndWhereItsChartsGo)
{
    const char* argv[] = {"zembrala",    "--song", "music/tune.it", "--difficulty=2",
                          "--chart-out", "out",    "--practice=80"};
    // The count of 6 leaves the last entry, "--practice=80", unread; with "--chart-out" it would
    // be refused, as the error cases show.
    ParsedOptions parsed = ParseProgramOptions(6, argv);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.songPath, "music/tune.it");
    EXPECT_EQ(parsed.options.difficulty, 2);
    EXPECT_EQ(parsed.options.chartOutDirectory, "out");
    // With "--song" alone, "--practice" is accepted without "--level".
    const char* practised[] = {"zembrala", "--song=music/tune.it", "--practice=80"};
    parsed = ParseProgramOptions(3, practised);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.practiceSpeed, 80);
}

TEST(ProgramOptionsTest, ReadsThePracticeWithItsBarsAndLoops)
{
    struct Case
    {
        std::vector<const char*> arguments;
        int speed;
        std::optional<std::pair<int, int>> bars;
        std::optional<int> loops;
    };
    // A single bar such as "12" reads as the pair (12, 0), the same as "2-0" does for bar 2; a
    // leading plus sign on the speed is accepted.
    for (const Case& c :
         {Case{{"--practice=50"}, 50, std::nullopt, std::nullopt},
          Case{{"--practice", "150", "--practice-bars=3-8"}, 150, std::pair{3, 8}, std::nullopt},
          Case{{"--practice=75", "--practice-bars", "12", "--practice-loops=4"}, 75, std::pair{12, 0}, 4},
          Case{{"--practice=+80", "--practice-bars=2-0"}, 80, std::pair{2, 0}, std::nullopt}})
    {
        std::vector<const char*> argv{"zembrala", "--level", "ny_midnight_taxi_1"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const ParsedOptions parsed = ParseProgramOptions(static_cast<int>(argv.size()), argv.data());
        ASSERT_EQ(parsed.error, "") << c.arguments.front();
        EXPECT_EQ(parsed.options.practiceSpeed, c.speed);
        EXPECT_EQ(parsed.options.practiceBars, c.bars);
        EXPECT_EQ(parsed.options.practiceLoops, c.loops);
    }
}

TEST(ProgramOptionsTest, ReadsTheFrameRate)
{
    // 24 and 480 are the two ends of the accepted range and 144 lies between them; the error cases
    // refuse 23, 481 and a fractional 59.94.
    for (const auto& [text, rate] : {std::pair{"24", 24}, std::pair{"144", 144}, std::pair{"480", 480}})
    {
        const std::string argument = std::string("--frame-rate=") + text;
        const ParsedOptions parsed = Parse({"--windowed", argument.c_str()});
        ASSERT_EQ(parsed.error, "") << text;
        EXPECT_EQ(parsed.options.frameRate, rate);
    }
    // Without the option, frameRate stays empty rather than taking a default number.
    EXPECT_FALSE(Parse({"--windowed"}).options.frameRate.has_value());
}

TEST(ProgramOptionsTest, UsageNamesEveryOption)
{
    // A substring search per option, so each name only has to appear somewhere in the usage text.
    const std::string usage = UsageText("zembrala");
    for (const char* option :
         {"--help",     "--version",       "--user-dir",       "--seed",     "--windowed",   "--fullscreen",
          "--headless", "--quit-after",    "--level",          "--edit",     "--difficulty", "--autoplay",
          "--play-all", "--screenshot",    "--script",         "--monkey",   "-no3d",        "-cheat",
          "--practice", "--practice-bars", "--practice-loops", "/s",         "/p",           "/c",
          "/a",         "--frame-rate",    "--song",           "--chart-out"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // Checked on its own as well, though the search for "--autoplay" in the loop would also match
    // inside "--autoplay-pad".
    EXPECT_NE(usage.find("--autoplay-pad"), std::string::npos);
}
} // namespace
