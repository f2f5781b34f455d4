/*
 * Turns a Replay into text and back, one field or input a line. WriteReplayText prints the magic
 * and format number, then each field as its name and value in a fixed order, then the input count,
 * one line per input and a closing "end". ReadReplayText walks through the same order with Reader.
 * Reader splits the text into lines, hands them out one at a time as words, and throws ReplayError
 * tagged with the source and current line number on the first thing out of place. The pad fields
 * of format 2 are read only from files that declare that format.
 */
#include "Game/Replay/ReplayText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

#include "Platform/AtomicFile.h"
#include "Platform/PadButtons.h"

namespace
{
constexpr const char* kMagic = "zembrala replay";
// Far beyond any song; it keeps a damaged file from asking for absurd numbers.
constexpr int64_t kMaxUpdate = 1000000000;
// Song times are checked by absolute value, so times down to minus this limit also pass.
constexpr double kMaxSongMs = 1.0e9;
// Pointer coordinates may range from -100000 to 100000.
constexpr int kMaxCoordinate = 100000;
// The keys field accepts 0 to this value; a key input accepts 1 to this value.
constexpr int kMaxKey = 255;
// The play stream's state: the twister's 624 words and its position.
constexpr size_t kStreamStateWords = 625;

// The switch returns for each kind. The return after it is reached only for a value outside the
// enum, which is then written as "move".
const char* KindWord(ReplayInput::Kind kind)
{
    switch (kind)
    {
    case ReplayInput::Kind::Move:
        return "move";
    case ReplayInput::Kind::Press:
        return "press";
    case ReplayInput::Kind::Key:
        return "key";
    case ReplayInput::Kind::Pad:
        return "pad";
    }
    return "move";
}

// %.17g gives back the very double on reading.
std::string Exact(double value)
{
    // 40 bytes hold the longest %.17g output, for example "-1.2345678901234567e-308" at 24
    // characters, plus the terminator.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Splits only on spaces: runs of them count as one and leading or trailing ones are dropped, so "
// a  b " gives "a" and "b". Tabs never reach here, because Next rejects control bytes first.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The lines are string_views into the text given to the constructor, so that text must outlive the
// Reader. ReadReplayText keeps it as its parameter for the whole read.
class Reader
{
public:
    Reader(const std::string& text, const std::string& where) : where(where)
    {
        // A final newline adds no empty last line: "a\nb\n" gives two lines, while "a\n\nb" gives
        // three, and Next rejects the empty middle one.
        size_t start = 0;
        while (start < text.size())
        {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            lines.emplace_back(text.data() + start, end - start);
            start = end + 1;
        }
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        // Messages take the form "where:line: what", with the line counted from 1.
        throw ReplayError(where + ":" + std::to_string(lineNumber) + ": " + what);
    }

    // The next line's words; the first must be name.
    std::vector<std::string_view> Field(const std::string& name, size_t values)
    {
        // Next either returns at least one word or throws, so words[0] always exists.
        std::vector<std::string_view> words = Next("\"" + name + "\"");
        if (words[0] != name)
            Fail("expected \"" + name + "\", found \"" + std::string(words[0]) + "\"");
        // values counts the words after the name. For example, "keys 1 2" read with 8 values fails
        // with "needs 8 value(s), not 2".
        if (words.size() != values + 1)
            Fail("\"" + name + "\" needs " + std::to_string(values) + " value(s), not " +
                 std::to_string(words.size() - 1));
        return words;
    }

    // A field whose value is the rest of the line, blanks and all (a name may hold them).
    std::string Text(const std::string& name)
    {
        const std::vector<std::string_view> words = Next("\"" + name + "\"");
        if (words[0] != name)
            Fail("expected \"" + name + "\", found \"" + std::string(words[0]) + "\"");
        // Next has already advanced index, so index - 1 is the line just read. Every byte after
        // "name " is kept: "level  Act 1" gives " Act 1", while "level" and "level " both give an
        // empty string.
        const std::string_view line = lines[index - 1];
        if (line.size() <= name.size() + 1 || line.compare(0, name.size() + 1, name + " ") != 0)
            return std::string();
        return std::string(line.substr(name.size() + 1));
    }

    std::vector<std::string_view> Next(const std::string& expected)
    {
        if (index >= lines.size())
        {
            // At the end of the text, the message names the line just past the last one, where the
            // missing field would stand.
            lineNumber = static_cast<int>(lines.size()) + 1;
            Fail("the file ends where " + expected + " should be");
        }
        lineNumber = static_cast<int>(index) + 1;
        const std::string_view line = lines[index++];
        // Every byte below 0x20 is rejected, including tab and carriage return, so a file with
        // CRLF line endings fails on its first line.
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("a control character in the line");
        std::vector<std::string_view> words = Words(line);
        if (words.empty())
            Fail("an empty line where " + expected + " should be");
        return words;
    }

    bool AtEnd() const { return index >= lines.size(); }

    int64_t Integer(std::string_view word, int64_t low, int64_t high, const std::string& what) const
    {
        int64_t value = 0;
        // Integer from_chars accepts a leading '-' but not '+' or blanks. The whole word must be
        // consumed, so "12x" fails, and a value beyond int64 reports an error.
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        if (result.ec != std::errc() || result.ptr != word.data() + word.size() || value < low || value > high)
            Fail(what + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                 ", not \"" + std::string(word) + "\"");
        return value;
    }

    double Number(std::string_view word, double limit, const std::string& what) const
    {
        double value = 0.0;
        // Words such as "inf" or "nan" may parse, but isfinite turns them away. The limit applies
        // to both signs: an audio offset of "1000.5" or "-1000.5" fails against 1000.
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        if (result.ec != std::errc() || result.ptr != word.data() + word.size() || !std::isfinite(value) ||
            std::abs(value) > limit)
            Fail(what + " must be a number of at most " + Exact(limit) + " either way, not \"" + std::string(word) +
                 "\"");
        return value;
    }

    std::string Digest(std::string_view word, const std::string& what) const
    {
        // Only lowercase digits are accepted, so an uppercase fingerprint such as
        // "ABCDEF0123456789" fails.
        if (word.size() != 16 || word.find_first_not_of("0123456789abcdef") != std::string_view::npos)
            Fail(what + " must be 16 hexadecimal digits, not \"" + std::string(word) + "\"");
        return std::string(word);
    }

private:
    std::string where;
    std::vector<std::string_view> lines;
    size_t index = 0;
    int lineNumber = 0;
};

// Fail never returns, so no return is needed after the last check.
ReplayInput::Kind KindOf(const Reader& reader, std::string_view word)
{
    if (word == "move")
        return ReplayInput::Kind::Move;
    if (word == "press")
        return ReplayInput::Kind::Press;
    if (word == "key")
        return ReplayInput::Kind::Key;
    if (word == "pad")
        return ReplayInput::Kind::Pad;
    reader.Fail("an input is \"move\", \"press\", \"key\" or \"pad\", not \"" + std::string(word) + "\"");
}
} // namespace

// Each part is compared on its own, and the names come out in a fixed order; equal identities give
// an empty list.
std::vector<std::string> ChangedParts(const LevelIdentity& recorded, const LevelIdentity& now)
{
    std::vector<std::string> parts;
    if (recorded.beatLine != now.beatLine)
        parts.emplace_back("beat line");
    if (recorded.definition != now.definition)
        parts.emplace_back("definition");
    if (recorded.song != now.song)
        parts.emplace_back("song");
    return parts;
}

namespace
{
// A line holds no control character: one that a name brought is written as '?'.
std::string OneLine(std::string text)
{
    // A newline inside a name would otherwise split it across two lines and move every later field
    // down by one line.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return text;
}
} // namespace

std::string WriteReplayText(const Replay& replay)
{
    std::ostringstream out;
    // The first line is the magic, followed by the format number of this writer.
    out << kMagic << ' ' << Replay::kFormatVersion << '\n';
    // Only the two free-text fields go through OneLine; the other fields are written as held.
    out << "version " << OneLine(replay.gameVersion) << '\n';
    out << "level " << OneLine(replay.level) << '\n';
    out << "difficulty " << replay.difficulty << '\n';
    out << "seed " << replay.seed << '\n';
    out << "beat-random " << replay.beatRandom << '\n';
    // The reader needs 625 space-separated numbers after the name, the last of them from 0 to 624.
    out << "play-random " << replay.playRandom << '\n';
    out << "audio-offset-ms " << Exact(replay.audioOffsetMs) << '\n';
    out << "keys";
    // The eight keys go on one line, matching the eight values the reader asks of "keys".
    for (int key : replay.keys)
        out << ' ' << key;
    out << '\n';
    out << "pad-floors " << replay.padFloors << '\n';
    out << "beat-line " << replay.identity.beatLine << '\n';
    out << "definition " << replay.identity.definition << '\n';
    out << "song " << replay.identity.song << '\n';
    out << "score " << replay.score << '\n';
    // The count tells the reader how many input lines come before "end".
    out << "inputs " << replay.inputs.size() << '\n';
    for (const ReplayInput& input : replay.inputs)
    {
        // For example, "key 120 2003.5 65" or "move 3 12.25 400 300". Key and pad inputs write
        // only their key, and x and y are not written for them.
        out << KindWord(input.kind) << ' ' << input.update << ' ' << Exact(input.songMs);
        if (input.kind == ReplayInput::Kind::Key || input.kind == ReplayInput::Kind::Pad)
            out << ' ' << input.key;
        else
            out << ' ' << input.x << ' ' << input.y;
        out << '\n';
    }
    out << "end\n";
    return out.str();
}

Replay ReadReplayText(const std::string& text, const std::string& where)
{
    Reader reader(text, where);
    Replay replay;
    // The magic must be exactly three words: the two of the magic and the format.
    const std::vector<std::string_view> magic = reader.Next("\"zembrala replay\"");
    if (magic.size() != 3 || magic[0] != "zembrala" || magic[1] != "replay")
        reader.Fail("not a replay: it does not start with \"zembrala replay\"");
    // The format is parsed within a wide range first, so that a number from a newer writer gets
    // the message below rather than a range error.
    const int64_t format = reader.Integer(magic[2], 1, 1000000, "the format");
    if (format < 1 || format > Replay::kFormatVersion)
        reader.Fail("format " + std::to_string(format) + " is not known here (this version reads formats 1 to " +
                    std::to_string(Replay::kFormatVersion) + ")");

    replay.gameVersion = reader.Text("version");
    replay.level = reader.Text("level");
    // The shelf names its files after the level, so a replay without a level name is refused.
    if (replay.level.empty())
        reader.Fail("the level has no name");
    replay.difficulty = static_cast<int>(reader.Integer(reader.Field("difficulty", 1)[1], 0, 2, "the difficulty"));
    replay.seed = static_cast<uint32_t>(reader.Integer(reader.Field("seed", 1)[1], 0, UINT32_MAX, "the seed"));
    replay.beatRandom = static_cast<uint32_t>(
        reader.Integer(reader.Field("beat-random", 1)[1], 0, UINT32_MAX, "the random beats' state"));
    // Each of the 625 values is checked, and then kept as its original text, joined with single
    // spaces.
    const std::vector<std::string_view> stream = reader.Field("play-random", kStreamStateWords);
    for (size_t i = 1; i < stream.size(); ++i)
    {
        // Only the last word is the position, from 0 to 624; every other word may be any 32-bit
        // value.
        const bool position = i + 1 == stream.size();
        reader.Integer(stream[i], 0, position ? static_cast<int64_t>(kStreamStateWords) - 1 : UINT32_MAX,
                       position ? "the play stream's position" : "a word of the play stream");
        replay.playRandom += (i == 1 ? "" : " ") + std::string(stream[i]);
    }
    // The audio offset must lie within 1000 ms either way.
    replay.audioOffsetMs = reader.Number(reader.Field("audio-offset-ms", 1)[1], 1000.0, "the audio offset");
    const std::vector<std::string_view> keys = reader.Field("keys", replay.keys.size());
    for (size_t i = 0; i < replay.keys.size(); ++i)
        replay.keys[i] = static_cast<int>(reader.Integer(keys[i + 1], 0, kMaxKey, "a key"));
    // A format 1 file has no pad-floors line, so padFloors keeps its default of "face".
    if (format >= 2)
    {
        replay.padFloors = std::string(reader.Field("pad-floors", 1)[1]);
        if (replay.padFloors != "face" && replay.padFloors != "dpad")
            reader.Fail("the pad's floors are \"face\" or \"dpad\", not \"" + replay.padFloors + "\"");
    }
    replay.identity.beatLine = reader.Digest(reader.Field("beat-line", 1)[1], "the beat line's fingerprint");
    replay.identity.definition = reader.Digest(reader.Field("definition", 1)[1], "the definition's fingerprint");
    replay.identity.song = reader.Digest(reader.Field("song", 1)[1], "the song's fingerprint");
    replay.score = static_cast<int>(reader.Integer(reader.Field("score", 1)[1], INT32_MIN, INT32_MAX, "the score"));
    // The input count reuses the update ceiling as its limit.
    const int64_t count = reader.Integer(reader.Field("inputs", 1)[1], 0, kMaxUpdate, "the number of inputs");

    // Updates may repeat, because several inputs can be taken in one update, but they may never
    // decrease.
    int64_t lastUpdate = 0;
    for (int64_t i = 0; i < count; ++i)
    {
        const std::vector<std::string_view> words = reader.Next("input " + std::to_string(i + 1));
        // An early "end" gets a message naming the count, instead of the general unknown-kind
        // message.
        if (words[0] == "end")
            reader.Fail("\"inputs\" says " + std::to_string(count) + ", but the inputs end after " + std::to_string(i));
        ReplayInput input;
        input.kind = KindOf(reader, words[0]);
        const bool button = input.kind == ReplayInput::Kind::Key || input.kind == ReplayInput::Kind::Pad;
        // Pad inputs only exist from format 2 on.
        if (input.kind == ReplayInput::Kind::Pad && format < 2)
            reader.Fail("a pad input in a file of format 1");
        // Key and pad lines carry update, song time and key (3 values); move and press lines carry
        // update, song time, x and y (4 values).
        const size_t values = button ? 3 : 4;
        if (words.size() != values + 1)
            reader.Fail("\"" + std::string(words[0]) + "\" needs " + std::to_string(values) + " values, not " +
                        std::to_string(words.size() - 1));
        input.update = reader.Integer(words[1], 0, kMaxUpdate, "the update");
        if (input.update < lastUpdate)
            reader.Fail("the inputs go back in time, to update " + std::to_string(input.update) + " after " +
                        std::to_string(lastUpdate));
        lastUpdate = input.update;
        input.songMs = reader.Number(words[2], kMaxSongMs, "the song time");
        if (input.kind == ReplayInput::Kind::Key)
            input.key = static_cast<int>(reader.Integer(words[3], 1, kMaxKey, "the key"));
        else if (input.kind == ReplayInput::Kind::Pad)
            input.key = static_cast<int>(reader.Integer(words[3], 1, PadButton::Last, "the pad button"));
        else
        {
            input.x = static_cast<int>(reader.Integer(words[3], -kMaxCoordinate, kMaxCoordinate, "x"));
            input.y = static_cast<int>(reader.Integer(words[4], -kMaxCoordinate, kMaxCoordinate, "y"));
        }
        replay.inputs.push_back(input);
    }
    // "end" must follow the last input and must carry no values.
    reader.Field("end", 0);
    if (!reader.AtEnd())
    {
        // Next moves the line number to the extra line, so the message points at it. An empty or
        // control-byte line fails inside Next with its own message.
        reader.Next("nothing");
        reader.Fail("more after \"end\"");
    }
    return replay;
}

void SaveReplay(const std::string& path, const Replay& replay)
{
    // Any exception thrown by the atomic write passes to the caller unchanged.
    Kestrum::WriteFileAtomically(path, WriteReplayText(replay));
}

Replay LoadReplay(const std::string& path)
{
    // Binary mode keeps the bytes as they are, with no newline translation on platforms that would
    // do it.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ReplayError(path + ": the replay cannot be read");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reaching the end of the file sets eof and fail, which is expected here; only bad() marks a
    // read error.
    if (file.bad())
        throw ReplayError(path + ": the replay cannot be read");
    return ReadReplayText(text, path);
}
