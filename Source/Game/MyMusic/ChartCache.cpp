/*
 * Turns a CachedChart into a text file and back, and keeps one such file per module content digest
 * in the folder. Format writes a first line of the magic text and kVersion, nine "key value"
 * header lines in a fixed order, then the document's bytes. Parse reads them back in that same
 * order and gives none when the header, a number or the document's byte count does not match. Find
 * and FindFacts read the file whole and parse it, FindFacts without checking the document. Store
 * makes the folder and hands the formatted text to the write function.
 */
#include "Game/MyMusic/ChartCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <tinyxml2.h>

#include "Base/ContentDigest.h"
#include "Base/Log.h"
#include "Platform/AtomicFile.h"

namespace
{
constexpr std::string_view kMagic = "zembrala chart ";
// The header lines after the first, one per key in Parse's kKeys; Format must write them in this
// same order.
constexpr int kHeaderLines = 9;

// A title is one line of the file: a module may hold any bytes in its name.
std::string OneLine(const std::string& text)
{
    // Each line break becomes a space rather than being removed, e.g. "A\nB" becomes "A B"; a
    // break left in would shift every later header line, and Parse would reject the file.
    std::string line = text;
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}

std::optional<std::string> ReadWhole(const std::string& path)
{
    // Binary mode keeps every byte as stored, so the document's length matches the count on its
    // "document" line.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return text;
}

// The next line of text after pos, which moves past it; none at the end.
std::optional<std::string_view> NextLine(std::string_view text, size_t& pos)
{
    // A last piece without a newline counts as no line, so a header cut off in mid-line fails to
    // parse.
    const size_t end = text.find('\n', pos);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    return line;
}

// The value of "KEY VALUE"; none for another key.
std::optional<std::string> ValueOf(std::string_view line, std::string_view key)
{
    // The key must be followed by a space: "length 1.0" matches "length", but "lengthy 1" and a
    // bare "length" do not. The value may be empty: "format " gives "".
    if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key || line[key.size()] != ' ')
        return std::nullopt;
    return std::string(line.substr(key.size() + 1));
}

std::optional<long long> NumberOf(const std::string& text)
{
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be the number: "12x" and "" give none.
    if (text.empty() || end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

bool IsLevelDocument(const std::string& document)
{
    tinyxml2::XMLDocument xml;
    // Parses with the explicit size, so the document needs no terminating zero.
    if (xml.Parse(document.data(), document.size()) != tinyxml2::XML_SUCCESS)
        return false;
    const tinyxml2::XMLElement* root = xml.RootElement();
    // Only a root named resources with at least one child element passes; an empty <resources/>
    // does not.
    return root != nullptr && std::string_view(root->Name()) == "resources" && root->FirstChildElement() != nullptr;
}
} // namespace

ChartCache::ChartCache(std::string folder, WriteFile write) : folder(std::move(folder)), write(std::move(write))
{
    // With no write function given, files are written atomically; a caller may pass its own
    // instead.
    if (!this->write)
        this->write = [](const std::string& path, std::string_view bytes)
        { Kestrum::WriteFileAtomically(path, bytes); };
}

std::string ChartCache::PathOf(uint64_t contentDigest) const
{
    // For example, folder "charts" gives "charts/" plus the digest in hex plus ".chart".
    return folder + "/" + ContentDigest::ToHex(contentDigest) + ".chart";
}

std::string ChartCache::Format(const CachedChart& chart)
{
    char length[32];
    // Three decimals: a song of 183.4567 s is written as "183.457".
    std::snprintf(length, sizeof length, "%.3f", chart.facts.lengthSeconds);
    std::string text = std::string(kMagic) + std::to_string(kVersion) + "\n";
    text += "level " + OneLine(chart.levelName) + "\n";
    text += "song " + OneLine(chart.songName) + "\n";
    std::string lines;
    for (const std::string& line : chart.lines)
        lines += (lines.empty() ? "" : " ") + OneLine(line);
    text += "lines " + lines + "\n";
    text += "title " + OneLine(chart.facts.title) + "\n";
    text += "file " + OneLine(chart.facts.fileName) + "\n";
    text += "length " + std::string(length) + "\n";
    text += "tempo " + std::to_string(chart.facts.beatsPerMinute) + "\n";
    text += "format " + OneLine(chart.facts.format) + "\n";
    // The document's byte count, which Parse compares with the bytes left after the header.
    text += "document " + std::to_string(chart.document.size()) + "\n";
    return text + chart.document;
}

std::optional<CachedChart> ChartCache::Parse(std::string_view text, bool withDocument)
{
    size_t pos = 0;
    const auto first = NextLine(text, pos);
    // Both the magic text and the version must match, so a file of another version reads as none
    // and the module is charted again.
    if (!first || *first != std::string(kMagic) + std::to_string(kVersion))
        return std::nullopt;
    static constexpr std::string_view kKeys[kHeaderLines] = {"level",  "song",  "lines",  "title",   "file",
                                                             "length", "tempo", "format", "document"};
    std::string values[kHeaderLines];
    for (int i = 0; i < kHeaderLines; ++i)
    {
        const auto line = NextLine(text, pos);
        // A missing line or a key out of order fails the whole parse.
        const auto value = line ? ValueOf(*line, kKeys[i]) : std::nullopt;
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    CachedChart chart;
    chart.levelName = values[0];
    chart.songName = values[1];
    // Splits at spaces and skips empty pieces: "a  b" gives a and b; an empty value gives no
    // lines, which the check below rejects.
    for (size_t start = 0; start < values[2].size();)
    {
        const size_t end = std::min(values[2].find(' ', start), values[2].size());
        if (end > start)
            chart.lines.push_back(values[2].substr(start, end - start));
        start = end + 1;
    }
    chart.facts.title = values[3];
    chart.facts.fileName = values[4];
    char* end = nullptr;
    chart.facts.lengthSeconds = std::strtod(values[5].c_str(), &end);
    const auto tempo = NumberOf(values[6]);
    const auto size = NumberOf(values[8]);
    // Rejects a length that is not a whole non-negative number (the negated test also rejects
    // NaN), a tempo outside 0 to 10000, a document size of zero or less, and an empty level, song
    // or line list.
    if (values[5].empty() || *end != '\0' || !(chart.facts.lengthSeconds >= 0.0) || !tempo || *tempo < 0 ||
        *tempo > 10000 || !size || *size <= 0 || chart.levelName.empty() || chart.songName.empty() ||
        chart.lines.empty())
        return std::nullopt;
    chart.facts.beatsPerMinute = static_cast<int>(*tempo);
    chart.facts.format = values[7];
    // A file cut short, or with bytes after the document, was not written by us whole.
    if (text.size() - pos != static_cast<size_t>(*size))
        return std::nullopt;
    // Without the document, as for FindFacts, the bytes are only counted, neither copied nor
    // parsed as XML.
    if (withDocument)
    {
        chart.document = std::string(text.substr(pos));
        if (!IsLevelDocument(chart.document))
            return std::nullopt;
    }
    return chart;
}

std::optional<CachedChart> ChartCache::Find(uint64_t contentDigest) const
{
    const auto text = ReadWhole(PathOf(contentDigest));
    if (!text)
        return std::nullopt;
    auto chart = Parse(*text);
    // A file that exists but does not parse is logged and given as none, so the caller charts the
    // module again.
    if (!chart)
        LOG("The kept chart %s does not read; the module is charted again.\n", PathOf(contentDigest).c_str());
    return chart;
}

std::optional<ChartFacts> ChartCache::FindFacts(uint64_t contentDigest) const
{
    const auto text = ReadWhole(PathOf(contentDigest));
    if (!text)
        return std::nullopt;
    // Skips copying and parsing the document, though its byte count must still match.
    auto chart = Parse(*text, false);
    if (!chart)
        return std::nullopt;
    return chart->facts;
}

bool ChartCache::Store(uint64_t contentDigest, const CachedChart& chart) const
{
    const std::string path = PathOf(contentDigest);
    try
    {
        std::error_code error;
        // Succeeds as well when the folder already exists.
        std::filesystem::create_directories(folder, error);
        if (error)
            throw std::runtime_error(folder + ": the folder cannot be made: " + error.message());
        // A std::exception thrown by the write function, or the folder error above, ends in the
        // catch: logged and given as false.
        write(path, Format(chart));
        return true;
    }
    catch (const std::exception& failure)
    {
        LOG("The chart of %s is not kept: %s\n", chart.facts.fileName.c_str(), failure.what());
        return false;
    }
}
