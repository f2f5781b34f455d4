/*
 * Turns PlaySettings to and from the text of its profile file and moves that text through
 * PlayerFiles. ToText writes every setting, one per line. FromText starts from the defaults and
 * overwrites each setting the text names, so a missing line keeps its default and a repeated line
 * wins over earlier ones. Any line FromText cannot read throws with the origin and the line. Load
 * catches that, sets the file aside and returns the defaults. Save writes the whole of ToText into
 * the profile directory.
 */
#include "Game/Timing/PlaySettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Game/Progress/PlayerFiles.h"

namespace
{
std::string PathOf(const std::string& directory)
{
    return directory + "/" + PlaySettings::kFileName;
}

// Accepts the whole word or nothing. from_chars takes no leading spaces or '+', trailing
// characters leave last short of end, and isfinite turns away the "inf" and "nan" that from_chars
// parses.
bool ParseDouble(const std::string& word, double& value)
{
    const char* end = word.data() + word.size();
    auto [last, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && last == end && std::isfinite(value);
}

// Whole word only; a number too big for an int gives result_out_of_range and so false.
bool ParseInt(const std::string& word, int& value)
{
    const char* end = word.data() + word.size();
    auto [last, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && last == end;
}

[[noreturn]] void Fail(const std::string& origin, int line, const std::string& what)
{
    THROW_ENGINE_ERROR(origin + ", line " + std::to_string(line) + ": " + what);
}
} // namespace

int PlaySettings::FloorOfKey(int key) const
{
    // Key 0 marks an empty slot, so it must not match those slots. Slots i and i + 4 share floor i
    // % 4: a key in keys[6] plays floor 2. A key listed twice plays the floor of its first slot.
    if (key == 0)
        return -1;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return static_cast<int>(i % 4);
    return -1;
}

std::string PlaySettings::ToText() const
{
    char offsets[96];
    std::snprintf(offsets, sizeof offsets, "audioOffsetMs %.3f\nvisualOffsetMs %.3f\n", audioOffsetMs, visualOffsetMs);
    std::string text = offsets;
    text += "keys";
    for (int key : keys)
        text += " " + std::to_string(key);
    text += std::string("\npadFloors ") + PadFloorSetWord(padFloors);
    text += "\ncolourBlindMarks " + std::string(colourBlindMarks ? "1" : "0");
    text += "\nwholeNumberScaling " + std::string(wholeNumberScaling ? "1" : "0") + "\n";
    return text;
}

PlaySettings PlaySettings::FromText(const std::string& text, const std::string& origin)
{
    PlaySettings settings;
    std::istringstream lines(text);
    std::string line;
    // Counted before blank lines are skipped, so the reported numbers match the file's own lines.
    int number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        std::istringstream words(line);
        std::string name;
        if (!(words >> name))
            continue; // blank line
        std::vector<std::string> values;
        for (std::string word; words >> word;)
            values.push_back(word);
        auto offset = [&](double& target)
        {
            double value = 0.0;
            if (values.size() != 1 || !ParseDouble(values[0], value) || std::abs(value) > kMaxOffsetMs)
                Fail(origin, number, "'" + name + "' needs one number of milliseconds within +-300");
            target = value;
        };
        auto flag = [&](bool& target)
        {
            if (values.size() != 1 || (values[0] != "0" && values[0] != "1"))
                Fail(origin, number, "'" + name + "' needs 0 or 1");
            target = values[0] == "1";
        };
        if (name == "audioOffsetMs")
            offset(settings.audioOffsetMs);
        else if (name == "visualOffsetMs")
            offset(settings.visualOffsetMs);
        else if (name == "colourBlindMarks")
            flag(settings.colourBlindMarks);
        else if (name == "wholeNumberScaling")
            flag(settings.wholeNumberScaling);
        else if (name == "padFloors")
        {
            const std::optional<PadFloorSet> set =
                values.size() == 1 ? PadFloorSetFromWord(values[0]) : std::optional<PadFloorSet>();
            if (!set)
                Fail(origin, number, "'padFloors' needs 'face' or 'dpad'");
            settings.padFloors = *set;
        }
        else if (name == "keys")
        {
            // Needs exactly eight values, each from 0 to 255. A bad value throws after the earlier
            // slots were written, but the throw discards the whole local settings.
            if (values.size() != settings.keys.size())
                Fail(origin, number, "'keys' needs 8 key numbers");
            for (size_t i = 0; i < values.size(); ++i)
                if (!ParseInt(values[i], settings.keys[i]) || settings.keys[i] < 0 || settings.keys[i] > 255)
                    Fail(origin, number, "'keys' has a key number out of 0 ... 255: '" + values[i] + "'");
        }
        else
            Fail(origin, number, "unknown setting '" + name + "'");
    }
    return settings;
}

PlaySettings PlaySettings::Load(const std::string& directory)
{
    // With no directory there is no file to read, so the defaults are returned.
    if (directory.empty())
        return PlaySettings{};
    const std::string path = PathOf(directory);
    const std::optional<std::string> text = PlayerFiles::ReadSettings(path, "play settings");
    // When there is no text to read, the defaults are returned and nothing is set aside.
    if (!text)
        return PlaySettings{};
    try
    {
        return FromText(*text, path);
    }
    catch (const engine_error& error)
    {
        // Only a file that was read and failed to parse is set aside, with the error's
        // description. The defaults returned here replace it on the next Save.
        PlayerFiles::SetAside(path, PlayerFiles::Describe(error));
        return PlaySettings{};
    }
}

bool PlaySettings::Save(const std::string& directory) const
{
    // Without a directory nothing is written, and false tells the caller.
    if (directory.empty())
        return false;
    return PlayerFiles::Write(PathOf(directory), ToText());
}
