/*
 * Turns script text into a list of commands. ParseScript walks the lines, strips each line's
 * comment and outer blanks, and hands what is left to a LineParser made for that line's number.
 * The LineParser reads the leading time, then the command word, and dispatches on it to checks
 * that fill one ScriptCommand. The point, text and path helpers share its Fail, so every error
 * names the file and line. The first bad line throws ScriptError and no commands are returned;
 * LoadScript only reads the whole file into a string and passes it on.
 */
#include "Game/Script/ScriptParser.h"

#include "Base/Utf8.h"
#include "Framework/Window.h"
#include "Game/Script/ScriptKeys.h"
#include "Platform/PadButtons.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace
{
// '\r' counts as blank so that trimming drops the carriage return of CRLF lines, which survive
// because the file is read in binary mode.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The line without its comment: a '#' at the start or after a blank, outside double quotes.
std::string StripComment(const std::string& line)
{
    // Each '"' toggles the quoted state, so in type "a #b" the '#' is kept, while in "click ok #
    // note" the '#' after a blank cuts the line to "click ok ". A '#' inside a word, as in "a#b",
    // is also kept.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '#' && !quoted && (i == 0 || IsBlank(line[i - 1])))
            return line.substr(0, i);
    }
    return line;
}

std::string Trim(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Splits off the first word; `rest` is what follows it, trimmed.
std::string NextWord(const std::string& text, std::string& rest)
{
    // The word ends at the first blank; for "1.5 click ok" it is "1.5" and rest becomes "click
    // ok". Text that starts with a blank gives an empty word.
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    std::string word = text.substr(0, end);
    rest = Trim(text.substr(end));
    return word;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::string rest = text;
    // rest is both input and output here; NextWord reads all of it before assigning. Each call
    // removes one word, and because rest stays trimmed no word comes out empty.
    while (!rest.empty())
        words.push_back(NextWord(rest, rest));
    return words;
}

bool ParseNumber(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "2s" fails because from_chars stops before the 's', and
    // an empty text fails because no digits are read.
    return error == std::errc() && ptr == end;
}

bool ParseInteger(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

class LineParser
{
public:
    LineParser(const std::string& fileName, int line) : fileName(fileName), line(line) {}

    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw ScriptError(fileName + ":" + std::to_string(line) + ": " + reason);
    }

    ScriptCommand Parse(const std::string& text)
    {
        ScriptCommand command;
        command.line = line;
        std::string rest;
        const std::string time = NextWord(text, rest);
        // The first word is the earliest time the line may run, in seconds; "-1" or "soon" fail
        // here.
        if (!ParseNumber(time, command.time) || command.time < 0.0)
            Fail("'" + time + "' is not a time in seconds (a number from 0 up)");
        std::string arguments;
        const std::string name = NextWord(rest, arguments);
        if (name.empty())
            Fail("a command is missing after the time");
        // type takes the rest of the line as it stands rather than split into words, so blanks
        // inside the text survive.
        if (name == "type")
            return ParseType(command, arguments);
        const std::vector<std::string> words = Words(arguments);
        if (name == "move")
            return ParsePoint(command, ScriptCommand::Kind::Move, "move", words);
        if (name == "click")
        {
            double number = 0.0;
            // Two words with a number first are a point, so "click 10 20" clicks there while
            // "click ok" looks for a control named ok.
            if (words.size() == 2 && ParseNumber(words[0], number))
                return ParsePoint(command, ScriptCommand::Kind::ClickAt, "click", words);
            if (words.size() != 1)
                Fail("'click' needs either X Y or a NAME");
            command.kind = ScriptCommand::Kind::ClickName;
            command.name = CheckedPath(words[0]);
            return command;
        }
        if (name == "drag")
        {
            if (words.size() != 4)
                Fail("'drag' needs X Y and X2 Y2");
            // The end point goes into a copy because ParsePoint writes x and y; its values are
            // then moved to x2 and y2, leaving the start in x and y.
            ScriptCommand end = command;
            ParsePoint(end, ScriptCommand::Kind::Drag, "drag", {words[2], words[3]});
            ParsePoint(command, ScriptCommand::Kind::Drag, "drag", {words[0], words[1]});
            command.x2 = end.x;
            command.y2 = end.y;
            return command;
        }
        if (name == "key")
        {
            if (words.size() != 1)
                Fail("'key' needs one key name");
            const auto key = KeyFromName(words[0]);
            if (!key)
                Fail("'" + words[0] + "' is not a key name");
            command.kind = ScriptCommand::Kind::Key;
            command.key = *key;
            return command;
        }
        if (name == "pad")
        {
            if (words.empty() || words.size() > 2)
                Fail("'pad' needs a BUTTON and optionally 'down' or 'up', or 'connect' or 'disconnect'");
            command.kind = ScriptCommand::Kind::Pad;
            // A lone connect or disconnect is taken as an action before it could be looked up as a
            // button name.
            if (words.size() == 1 && (words[0] == "connect" || words[0] == "disconnect"))
            {
                command.padAction =
                    words[0] == "connect" ? ScriptCommand::PadAction::Connect : ScriptCommand::PadAction::Disconnect;
                return command;
            }
            const auto button = PadButtonFromName(words[0]);
            if (!button)
                Fail("'" + words[0] + "' is not a pad button (a b x y start back up down left right lb rb lt rt)");
            command.key = *button;
            // With one word the action stays as the command was made; RunPad presses and releases
            // for any action other than Down or Up.
            if (words.size() == 2)
            {
                if (words[1] != "down" && words[1] != "up")
                    Fail("'pad' holds a button 'down' or lets it 'up', not '" + words[1] + "'");
                command.padAction = words[1] == "down" ? ScriptCommand::PadAction::Down : ScriptCommand::PadAction::Up;
            }
            return command;
        }
        if (name == "wait" || name == "focus" || name == "still")
        {
            if (words.empty() || words.size() > 2)
                Fail("'" + name + "' needs a NAME and optionally SECONDS");
            command.kind = name == "wait"    ? ScriptCommand::Kind::Wait
                           : name == "focus" ? ScriptCommand::Kind::Focus
                                             : ScriptCommand::Kind::Still;
            command.name = CheckedPath(words[0]);
            // Without a second word, seconds keeps the value the command was made with.
            if (words.size() == 2 && (!ParseNumber(words[1], command.seconds) || command.seconds <= 0.0))
                Fail("'" + words[1] + "' is not a number of seconds above 0");
            return command;
        }
        if (name == "screenshot")
        {
            if (words.size() != 1)
                Fail("'screenshot' needs one file name");
            command.kind = ScriptCommand::Kind::Screenshot;
            command.name = words[0];
            return command;
        }
        if (name == "drop")
        {
            // The rest of the line, so that a file name may hold spaces.
            const size_t start = arguments.find_first_not_of(" \t");
            const size_t end = arguments.find_last_not_of(" \t");
            if (start == std::string::npos)
                Fail("'drop' needs a file name");
            command.kind = ScriptCommand::Kind::Drop;
            // arguments is already trimmed, so this keeps the rest of the line with its inner
            // spaces: "drop my file.png" gives "my file.png", where Words would have split it.
            command.name = arguments.substr(start, end - start + 1);
            return command;
        }
        if (name == "quit")
        {
            if (!words.empty())
                Fail("'quit' takes no arguments");
            command.kind = ScriptCommand::Kind::Quit;
            return command;
        }
        Fail("unknown command '" + name + "'");
    }

private:
    ScriptCommand ParsePoint(ScriptCommand& command, ScriptCommand::Kind kind, const char* name,
                             const std::vector<std::string>& words) const
    {
        if (words.size() != 2)
            Fail(std::string("'") + name + "' needs X and Y");
        // A point must be a pixel inside the window's client area, so X runs from 0 to
        // kClientWidth - 1.
        if (!ParseInteger(words[0], command.x) || command.x < 0 || command.x >= Window::kClientWidth)
            Fail("X must be a whole number from 0 to " + std::to_string(Window::kClientWidth - 1) + ", not '" +
                 words[0] + "'");
        if (!ParseInteger(words[1], command.y) || command.y < 0 || command.y >= Window::kClientHeight)
            Fail("Y must be a whole number from 0 to " + std::to_string(Window::kClientHeight - 1) + ", not '" +
                 words[1] + "'");
        command.kind = kind;
        return command;
    }

    ScriptCommand ParseType(ScriptCommand& command, std::string text) const
    {
        // Quotes keep blanks at the ends and a '#' after a blank.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.substr(1, text.size() - 2);
        // The quotes come off only when both ends have one, so type " hi " types " hi " with its
        // blanks and a lone '"' is typed as itself; an empty pair leaves nothing and fails here.
        if (text.empty())
            Fail("'type' needs the text to type");
        const auto decoded = DecodeUtf8Strictly(text);
        if (!decoded)
            Fail("the text to type is not valid UTF-8");
        command.kind = ScriptCommand::Kind::Type;
        command.text = *decoded;
        return command;
    }

    std::string CheckedPath(const std::string& path) const
    {
        // path is one word from Words, so it is never empty; "a/b" passes, while "/a", "a/" and
        // "a//b" would leave an empty part.
        if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos)
            Fail("'" + path + "' is not a NAME or a path parent/child");
        return path;
    }

    const std::string& fileName;
    int line;
};
} // namespace

Script ParseScript(const std::string& text, const std::string& fileName)
{
    Script script;
    script.fileName = fileName;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        // Lines are counted before blank and comment lines are skipped, so the numbers in errors
        // match the file's own lines.
        ++number;
        const std::string content = Trim(StripComment(line));
        if (content.empty())
            continue;
        script.commands.push_back(LineParser(fileName, number).Parse(content));
    }
    return script;
}

Script LoadScript(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ScriptError(path + ": cannot read the script file");
    std::ostringstream text;
    text << file.rdbuf();
    // bad() reports a read that failed partway; an empty file passes and parses to no commands.
    if (file.bad())
        throw ScriptError(path + ": cannot read the script file");
    return ParseScript(text.str(), path);
}
