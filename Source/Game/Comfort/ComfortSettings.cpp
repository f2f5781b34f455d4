/*
 * Reads and writes the comfort settings file. ToText writes the three lines in a fixed order.
 * FromText starts from the defaults and reads line by line, so a bad or missing line leaves only
 * its own setting at the default. Load and Save find the file in a profile directory and go
 * through PlayerFiles. Settings whose text size is one of kTextSizes read back equal after ToText
 * and FromText.
 */
#include "Game/Comfort/ComfortSettings.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include "Base/Log.h"
#include "Game/Progress/PlayerFiles.h"

namespace
{
std::string PathOf(const std::string& directory)
{
    return directory + "/" + ComfortSettings::kFileName;
}

// The line number counts from 1, blank lines included.
void Complain(const std::string& origin, int line, const std::string& what)
{
    LOG("%s, line %d: %s\n", origin.c_str(), line, what.c_str());
}

// The values are joined again with single spaces for the log, so "1 1" shows both words.
std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}
} // namespace

std::string ComfortSettings::ToText() const
{
    return "reducedFlashing " + std::string(reducedFlashing ? "1" : "0") + "\nreducedMotion " +
           std::string(reducedMotion ? "1" : "0") + "\ntextSize " + std::to_string(textSizePercent) + "\n";
}

ComfortSettings ComfortSettings::FromText(const std::string& text, const std::string& origin)
{
    ComfortSettings settings;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Each valid line assigns its setting, so a name given twice takes its last valid value.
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
        // Only a line with exactly one value word gets a value; none or several give an empty
        // value, which every check rejects, so "reducedMotion 1 1" is refused.
        const std::string value = values.size() == 1 ? values[0] : std::string();
        auto flag = [&](bool& target)
        {
            if (value != "0" && value != "1")
                Complain(origin, number, "'" + name + "' needs 0 or 1, not '" + Joined(values) + "'; off applies");
            else
                target = value == "1";
        };
        if (name == "reducedFlashing")
            flag(settings.reducedFlashing);
        else if (name == "reducedMotion")
            flag(settings.reducedMotion);
        else if (name == "textSize")
        {
            // The size is matched by its exact text: "125" matches, but "0125" or "125.0" do not.
            const auto size = std::find_if(kTextSizes.begin(), kTextSizes.end(),
                                           [&](int percent) { return value == std::to_string(percent); });
            if (size == kTextSizes.end())
                Complain(origin, number, "'textSize' needs 100, 125 or 150, not '" + Joined(values) + "'; 100 applies");
            else
                settings.textSizePercent = *size;
        }
        else
            Complain(origin, number, "unknown setting '" + name + "', ignored");
    }
    return settings;
}

ComfortSettings ComfortSettings::Load(const std::string& directory)
{
    // Without a directory no file is touched.
    if (directory.empty())
        return ComfortSettings{};
    const std::string path = PathOf(directory);
    const std::optional<std::string> text = PlayerFiles::ReadSettings(path, "comfort settings");
    if (!text)
        return ComfortSettings{};
    return FromText(*text, path);
}

bool ComfortSettings::Save(const std::string& directory) const
{
    if (directory.empty())
        return false;
    return PlayerFiles::Write(PathOf(directory), ToText());
}
