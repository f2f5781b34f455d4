/*
 * Reads the bytes a log file has gained since the last call, splits them into lines, joins each
 * tab-indented line onto the entry before it, and judges every completed entry with IsErrorLine
 * and NamesAFile. Three pieces of state carry over between calls: `read` is how far the file has
 * been read, `partial` holds the text after the last newline, and `entry` is the entry still being
 * built.
 */
#include "Game/Script/LogErrorWatch.h"

#include <fstream>
#include <regex>

namespace
{
const std::regex& ErrorWords()
{
    static const std::regex words(
        R"(\b(error|could not|cannot|can't|failed|invalid|missing|not found|unknown|assert|exception|not well-formed)\b)",
        std::regex::icase);
    return words;
}

// Said on purpose and not about a fault: the frame statistics, the software drawing's notice.
const std::regex& NotFaults()
{
    static const std::regex lines(R"(calls, .*ms Total|create the 3D device)", std::regex::icase);
    return lines;
}

const std::regex& FileNames()
{
    static const std::regex names(R"([A-Za-z0-9_\-]\.[A-Za-z][A-Za-z0-9]{1,4}\b|[A-Za-z0-9_.\-]+/[A-Za-z0-9_.\-]+)");
    return names;
}
} // namespace

bool IsErrorLine(const std::string& line)
{
    // A line counts only when it has an error word and is not one of the exempted notices: a
    // frame-statistics line reading "failed" still passes.
    return std::regex_search(line, ErrorWords()) && !std::regex_search(line, NotFaults());
}

bool NamesAFile(const std::string& line)
{
    static const std::regex sourcePlace(R"(File:\s*\S+)");
    // The "File: <token>" part is cut out first, so an exception report whose only path is its
    // source place still counts as naming no file.
    return std::regex_search(std::regex_replace(line, sourcePlace, ""), FileNames());
}

void LogErrorWatch::Judge(std::vector<std::string>& errors)
{
    // An entry is judged once: it is cleared afterwards, whether it was kept or not.
    if (!entry.empty() && IsErrorLine(entry) && !NamesAFile(entry))
        errors.push_back(entry);
    entry.clear();
}

std::vector<std::string> LogErrorWatch::TakeNewErrors(bool atEnd)
{
    std::vector<std::string> errors;
    std::ifstream file(path, std::ios::binary);
    // A log that cannot be opened yields no errors and leaves the offsets as they were.
    if (!file)
        return errors;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // A log started anew (truncated) is read from its start.
    if (size < 0 || static_cast<std::uintmax_t>(size) < read)
        read = 0;
    if (static_cast<std::uintmax_t>(size) == read)
    {
        // With nothing new, the pending entry is judged only at the end, since a tab-indented line
        // could still follow it.
        if (atEnd)
            Judge(errors);
        return errors;
    }
    file.seekg(static_cast<std::streamoff>(read));
    std::string added(static_cast<size_t>(size) - static_cast<size_t>(read), '\0');
    file.read(added.data(), static_cast<std::streamsize>(added.size()));
    // Trims to what was actually read when the file yields fewer bytes than its size promised.
    added.resize(static_cast<size_t>(file.gcount()));
    read += added.size();
    partial += added;
    size_t start = 0;
    // Only lines ended by a newline are taken; the rest waits in `partial` for the next call.
    for (size_t end = partial.find('\n'); end != std::string::npos; end = partial.find('\n', start))
    {
        std::string line = partial.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '\t')
            entry += " " + line.substr(1);
        else
        {
            Judge(errors);
            entry = line;
        }
        start = end + 1;
    }
    // Keeps the unfinished last line for the next call.
    partial.erase(0, start);
    if (atEnd)
        Judge(errors);
    return errors;
}
