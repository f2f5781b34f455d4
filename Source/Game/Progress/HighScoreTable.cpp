/*
 * Keeps high-score tables in memory and in their files. A HighScoreTable reads its file once when
 * it is made; Submit changes the entries and rewrites the whole file through Save, and Cell gives
 * display text. HighScoreTables lists the "*.uhst" files of a directory when it is made, and
 * routes each submission to the table of that name, making the table when none exists. A damaged
 * file is moved aside with PlayerFiles::SetAside; when that fails, keepFile stops every later
 * write.
 */
#include "Game/Progress/HighScoreTable.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Game/Progress/HighScoreFile.h"
#include "Game/Progress/PlayerFiles.h"
#include "Game/Progress/ProfileFolders.h"

bool RanksBefore(const HighScoreEntry& a, const HighScoreEntry& b)
{
    // Example: two scores of 500 made at times 100 and 200 rank the 200 first. When score and time
    // are both equal, neither ranks first, and stable_sort keeps their order.
    return a.score > b.score || (a.score == b.score && a.time > b.time);
}

HighScoreTable::HighScoreTable(const std::string& directory, const std::string& tableName)
    : name(tableName), path(directory + "/" + tableName + kExtension)
{
    // The name becomes a file name in the user data directory and nowhere else.
    if (tableName.empty() || tableName.find('/') != std::string::npos || tableName.find('\0') != std::string::npos)
    {
        LOG("\"%s\" is no high-score table name\n", tableName.c_str());
        // With keepFile set and nothing loaded, Save never writes a file for a rejected name.
        keepFile = true;
        return;
    }
    Load();
}

HighScoreTable HighScoreTable::FromFile(const std::string& tableName, const std::string& filePath)
{
    // The private default constructor skips the name check, because this name comes from a file
    // that was already listed.
    HighScoreTable table;
    table.name = tableName;
    table.path = filePath;
    table.Load();
    return table;
}

void HighScoreTable::Load()
{
    const PlayerFiles::ReadResult read = PlayerFiles::ReadWhole(path);
    // A missing file leaves the table empty and writable, so the first Save creates it.
    if (read.status == PlayerFiles::ReadResult::Missing)
        return;
    std::string problem;
    if (read.status == PlayerFiles::ReadResult::Failed)
        problem = read.error;
    else
    {
        try
        {
            entries = ParseHighScoreTable(read.bytes, path);
            return;
        }
        catch (const xml_error& error)
        {
            problem = PlayerFiles::Describe(error);
        }
    }
    entries.clear();
    // keepFile stays set when the damaged file could not be moved aside, so Save will not
    // overwrite it.
    keepFile = !PlayerFiles::SetAside(path, problem);
}

int HighScoreTable::Submit(const HighScoreEntry& entry)
{
    // Drops the player's entries with a lower score and notes any equal or better one. With 300 on
    // the table, submitting 500 replaces it, while submitting 300 again returns -1 without saving.
    bool hasEqualOrBetter = false;
    std::erase_if(entries,
                  [&](const HighScoreEntry& old)
                  {
                      if (old.name != entry.name)
                          return false;
                      if (old.score >= entry.score)
                          hasEqualOrBetter = true;
                      return old.score < entry.score;
                  });
    if (hasEqualOrBetter)
        return -1;
    entries.push_back(entry);
    // stable_sort places the new entry after any entry with the same score and time.
    std::stable_sort(entries.begin(), entries.end(), RanksBefore);
    // Keeps the best ten. When ten entries all rank before the new one, the new one is cut off
    // here, the file is still written, and the search below returns -1.
    if (entries.size() > kMaxEntries)
        entries.resize(kMaxEntries);
    Save();
    // An equal or better entry of the player would have ended the call earlier, so the first entry
    // matching score, time and name is the new one. Its 1-based rank is returned whatever Save
    // reported.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].score == entry.score && entries[i].time == entry.time && entries[i].name == entry.name)
            return static_cast<int>(i) + 1;
    return -1;
}

bool HighScoreTable::Save() const
{
    if (keepFile)
    {
        LOG("The high-score table %s is not saved: its damaged file could not be kept\n", path.c_str());
        return false;
    }
    return PlayerFiles::Write(path, FormatHighScoreTable(entries));
}

std::string HighScoreTable::Cell(int row, const std::string& column) const
{
    // Rows count from 1, so 0, a negative row or a row past the end gives empty text.
    if (row < 1 || static_cast<size_t>(row) > entries.size())
        return {};
    const HighScoreEntry& entry = entries[static_cast<size_t>(row) - 1];
    if (column == "Name")
        return entry.name;
    if (column == "Score")
        return std::to_string(entry.score);
    if (column == "Date")
    {
        const auto time = static_cast<std::time_t>(entry.time);
        std::tm parts{};
        char text[64] = {};
        // When localtime_r fails or strftime writes nothing, the zeroed buffer makes the cell
        // empty.
        if (::localtime_r(&time, &parts) != nullptr)
            std::strftime(text, sizeof text, "%x", &parts);
        return text;
    }
    // Any other column looks up the extra values, so an extra value keyed "Name", "Score" or
    // "Date" is never shown.
    const auto found = entry.extra.find(column);
    return found != entry.extra.end() ? found->second : std::string();
}

HighScoreTables::HighScoreTables(const std::string& tableDirectory) : directory(tableDirectory)
{
    std::vector<std::string> names;
    if (DIR* folder = ::opendir(directory.c_str()))
    {
        while (const dirent* entry = ::readdir(folder))
            names.emplace_back(entry->d_name);
        ::closedir(folder);
    }
    // Sorting by bytes gives the same table order on every run, whatever order readdir returns.
    std::sort(names.begin(), names.end());
    const size_t extension = std::char_traits<char>::length(HighScoreTable::kExtension);
    for (const std::string& fileName : names)
    {
        const std::string filePath = directory + "/" + fileName;
        struct stat status;
        // "." and ".." fail the pattern, and directories are skipped.
        if (!ProfileFolders::Matches(fileName, "*.uhst") || ::stat(filePath.c_str(), &status) != 0 ||
            S_ISDIR(status.st_mode))
            continue;
        // Removes the five-character extension, so "Normal.uhst" gives the name "Normal".
        tables.push_back(HighScoreTable::FromFile(fileName.substr(0, fileName.size() - extension), filePath));
    }
}

int HighScoreTables::Submit(const std::string& tableName, const HighScoreEntry& entry)
{
    for (HighScoreTable& table : tables)
        if (table.GetName() == tableName)
            return table.Submit(entry);
    // The new table loads its file if one has appeared since the listing, and its name goes
    // through the constructor's check.
    tables.emplace_back(directory, tableName);
    return tables.back().Submit(entry);
}

const HighScoreTable* HighScoreTables::Find(const std::string& tableName) const
{
    // The returned pointer points into the vector and is only valid until a Submit adds a table.
    for (const HighScoreTable& table : tables)
        if (table.GetName() == tableName)
            return &table;
    return nullptr;
}
