#include "Game/Script/ScriptParser.h"

#include "Platform/PadButtons.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace
{
using Kind = ScriptCommand::Kind;

TEST(ScriptParserTest, ReadsEveryCommandWithItsTimeAndLine)
{
    const Script script = ParseScript("# the menu\n"
                                      "0 move 10 20\n"
                                      "\n"
                                      "0.5 click 400 300   # the middle\n"
                                      "1 click NewYork/dancer_1\n"
                                      "1 key Escape\n"
                                      "2 type Zoë 7\n"
                                      "2 wait button_play\n"
                                      "2 wait menu 3.5\n"
                                      "3 screenshot out/menu.png\n"
                                      "4 quit\n",
                                      "demo.txt");
    EXPECT_EQ(script.fileName, "demo.txt");
    // Eleven lines give nine commands, because the comment-only line and the empty line produce
    // none.
    ASSERT_EQ(script.commands.size(), 9u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].kind, Kind::Move);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[0].x, 10);
    EXPECT_EQ(c[0].y, 20);
    EXPECT_EQ(c[1].kind, Kind::ClickAt);
    EXPECT_DOUBLE_EQ(c[1].time, 0.5);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].kind, Kind::ClickName);
    EXPECT_EQ(c[2].name, "NewYork/dancer_1");
    EXPECT_EQ(c[3].kind, Kind::Key);
    // A key name becomes a key code: Escape gives 27.
    EXPECT_EQ(c[3].key, 27);
    EXPECT_EQ(c[4].kind, Kind::Type);
    // Text comes back as UTF-32, so the two UTF-8 bytes of ë form one character, and an unquoted
    // text keeps its inner blank.
    EXPECT_EQ(c[4].text, U"Zoë 7");
    EXPECT_EQ(c[5].kind, Kind::Wait);
    // A wait without seconds takes kDefaultWaitSeconds; the next line shows that an explicit 3.5
    // overrides it.
    EXPECT_DOUBLE_EQ(c[5].seconds, ScriptCommand::kDefaultWaitSeconds);
    EXPECT_DOUBLE_EQ(c[6].seconds, 3.5);
    EXPECT_EQ(c[7].kind, Kind::Screenshot);
    EXPECT_EQ(c[7].name, "out/menu.png");
    EXPECT_EQ(c[8].kind, Kind::Quit);
    EXPECT_EQ(c[8].line, 11);
}

TEST(ScriptParserTest, ADragHasItsPressAndReleasePoints)
{
    // A drag takes four numbers: the press point X Y, then the release point X2 Y2.
    const Script script = ParseScript("1 drag 340 333 440 333\n", "drag.txt");
    ASSERT_EQ(script.commands.size(), 1u);
    const ScriptCommand& drag = script.commands[0];
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_EQ(drag.x, 340);
    EXPECT_EQ(drag.y, 333);
    EXPECT_EQ(drag.x2, 440);
    EXPECT_EQ(drag.y2, 333);
}

TEST(ScriptParserTest, QuotedTextKeepsBlanksAndHashes)
{
    // Inside quotes, leading and trailing blanks and the '#' are kept; the comment after the
    // closing quote is still dropped.
    const Script script = ParseScript("0 type \" a #1 \"  # typed with its blanks\n", "t");
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].text, U" a #1 ");
}

TEST(ScriptParserTest, AHashInsideAWordIsNoComment)
{
    // A '#' that follows a letter with no blank before it stays part of the text.
    const Script script = ParseScript("0 type C#\n", "t");
    EXPECT_EQ(script.commands[0].text, U"C#");
}

TEST(ScriptParserTest, KeyNamesIgnoreCase)
{
    // Key names match in any case: return gives 13, F12 gives 123, SPACE gives 32, and a single
    // letter or digit gives its upper-case character code, so 'a' gives 'A'.
    const Script script = ParseScript("0 key return\n0 key F12\n0 key a\n0 key 7\n0 key SPACE\n", "t");
    ASSERT_EQ(script.commands.size(), 5u);
    EXPECT_EQ(script.commands[0].key, 13);
    EXPECT_EQ(script.commands[1].key, 123);
    EXPECT_EQ(script.commands[2].key, 'A');
    EXPECT_EQ(script.commands[3].key, '7');
    EXPECT_EQ(script.commands[4].key, 32);
}

TEST(ScriptParserTest, ADropTakesTheRestOfTheLineAsItsFile)
{
    // Drop keeps its blanks and takes everything up to a trailing comment as one path, absolute or
    // relative.
    const Script script = ParseScript("0 drop /tmp/my songs/first.mod   # a blank in the folder\n"
                                      "0 drop relative.xm\n",
                                      "t");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, Kind::Drop);
    EXPECT_EQ(script.commands[0].name, "/tmp/my songs/first.mod");
    EXPECT_EQ(script.commands[1].name, "relative.xm");
}

TEST(ScriptParserTest, APadLinePressesHoldsOrLetsGoOfAButton)
{
    // A bare button means Press, and an added down or up holds or releases it; button names ignore
    // case, as START shows.
    const Script script = ParseScript("0 pad a\n0 pad START\n0 pad lt down\n0 pad lt up\n0 pad leftshoulder\n", "t");
    ASSERT_EQ(script.commands.size(), 5u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].kind, Kind::Pad);
    EXPECT_EQ(c[0].key, PadButton::A);
    EXPECT_EQ(c[0].padAction, ScriptCommand::PadAction::Press);
    EXPECT_EQ(c[1].key, PadButton::Start);
    EXPECT_EQ(c[2].key, PadButton::LeftTrigger);
    EXPECT_EQ(c[2].padAction, ScriptCommand::PadAction::Down);
    EXPECT_EQ(c[3].padAction, ScriptCommand::PadAction::Up);
    EXPECT_EQ(c[4].key, PadButton::LeftShoulder);
    // Connect and disconnect stand alone after pad, with no button.
    const Script plug = ParseScript("0 pad connect\n0 pad disconnect\n", "t");
    EXPECT_EQ(plug.commands[0].padAction, ScriptCommand::PadAction::Connect);
    EXPECT_EQ(plug.commands[1].padAction, ScriptCommand::PadAction::Disconnect);
}

TEST(ScriptParserTest, AnEmptyScriptHasNoCommands)
{
    // A script of only comments, empty lines and blank-only lines parses without error to zero
    // commands.
    EXPECT_TRUE(ParseScript("# nothing\n\n   \n", "t").commands.empty());
}

// One faulty script line, and a piece of text its error message must contain.
struct BadLineCase
{
    const char* text;
    const char* error;
};

std::string Describe(const BadLineCase& c)
{
    return c.text;
}
// Google Test calls PrintTo to show a parameter, so a failing case prints its script line rather
// than raw bytes.
void PrintTo(const BadLineCase& c, std::ostream* os)
{
    *os << c.text;
}

class BadScriptLineTest : public ::testing::TestWithParam<BadLineCase>
{
};

TEST_P(BadScriptLineTest, NamesTheFileLineAndFault)
{
    const std::string text = std::string("0 move 1 1\n# fine so far\n") + GetParam().text + "\n0 quit\n";
    try
    {
        // Parsing has to throw; reaching the next line fails the case.
        ParseScript(text, "bad.txt");
        FAIL() << "no error for " << GetParam().text;
    }
    catch (const ScriptError& error)
    {
        const std::string message = error.what();
        // rfind at position 0 is a prefix test: the message must start with the file and line.
        EXPECT_EQ(message.rfind("bad.txt:3: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().error), std::string::npos) << message;
    }
}

// The ranges checked here are X from 0 to 799 and Y from 0 to 599; negative or word times,
// fractional coordinates, zero wait seconds, extra or missing arguments and a lone byte that is
// not valid UTF-8 are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadScriptLineTest,
    ::testing::Values(
        BadLineCase{"soon quit", "'soon' is not a time"}, BadLineCase{"-1 quit", "'-1' is not a time"},
        BadLineCase{"1", "a command is missing"}, BadLineCase{"1 jump", "unknown command 'jump'"},
        BadLineCase{"1 move 10", "'move' needs X and Y"}, BadLineCase{"1 move 10 20 30", "'move' needs X and Y"},
        BadLineCase{"1 move 800 20", "X must be a whole number from 0 to 799"},
        BadLineCase{"1 click 10 600", "Y must be a whole number from 0 to 599"},
        BadLineCase{"1 click 1.5 2", "X must be"}, BadLineCase{"1 click", "'click' needs"},
        BadLineCase{"1 click a b c", "'click' needs"},
        BadLineCase{"1 click ok 5", "'click' needs either X Y or a NAME"}, BadLineCase{"1 click a//b", "not a NAME"},
        BadLineCase{"1 wait /a", "not a NAME"}, BadLineCase{"1 key", "'key' needs one key name"},
        BadLineCase{"1 key Hyper", "'Hyper' is not a key name"}, BadLineCase{"1 key F13", "'F13' is not a key name"},
        BadLineCase{"1 type", "'type' needs"}, BadLineCase{"1 type \xC3", "not valid UTF-8"},
        BadLineCase{"1 wait", "'wait' needs a NAME"}, BadLineCase{"1 focus", "'focus' needs a NAME"},
        BadLineCase{"1 wait a 0", "'0' is not a number of seconds"}, BadLineCase{"1 wait a 1 2", "'wait' needs"},
        BadLineCase{"1 screenshot", "'screenshot' needs one file name"},
        BadLineCase{"1 quit now", "'quit' takes no arguments"}, BadLineCase{"1 drop", "'drop' needs a file name"},
        BadLineCase{"1 drop   ", "'drop' needs a file name"}, BadLineCase{"1 drag 1 2 3", "'drag' needs"},
        BadLineCase{"1 drag 1 2 3 600", "Y must be a whole number from 0 to 599"},
        BadLineCase{"1 pad", "'pad' needs a BUTTON"}, BadLineCase{"1 pad z", "'z' is not a pad button"},
        BadLineCase{"1 pad a held", "not 'held'"}, BadLineCase{"1 pad a down now", "'pad' needs a BUTTON"},
        BadLineCase{"1 pad connect now", "'connect' is not a pad button"}),
    DescribedCaseName());

TEST(ScriptParserTest, AMissingFileIsNamed)
{
    try
    {
        // A path that cannot be opened must throw a ScriptError.
        LoadScript("/nonexistent/zembrala/script.txt");
        FAIL();
    }
    catch (const ScriptError& error)
    {
        // The error has to mention the path it failed to read.
        EXPECT_NE(std::string(error.what()).find("/nonexistent/zembrala/script.txt"), std::string::npos);
    }
}

TEST(ScriptParserTest, LoadsAFile)
{
    const std::string path = ::testing::TempDir() + "zembrala_script_test.txt";
    {
        std::ofstream file(path);
        file << "0 wait menu\n1 quit\n";
    }
    const Script script = LoadScript(path);
    // LoadScript keeps the path it was given as the script's file name.
    EXPECT_EQ(script.fileName, path);
    EXPECT_EQ(script.commands.size(), 2u);
    // The temporary file is removed so later runs start without it.
    std::remove(path.c_str());
}
} // namespace
