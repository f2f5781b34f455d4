#pragma once
// A named table of at most ten entries, best first, kept in "<name>.uhst" in the user data
// directory and shared by every profile. A player has at most one entry per table.
#include <string>
#include <vector>

#include "Game/Progress/HighScoreEntry.h"

class HighScoreTable
{
public:
    static constexpr size_t kMaxEntries = 10;
    static constexpr const char* kExtension = ".uhst";

    // Loads "<directory>/<name>.uhst"; a missing file is an empty table, a damaged one is moved
    // aside (and the table starts empty).
    HighScoreTable(const std::string& directory, const std::string& name);
    // The table of that name kept in that file.
    static HighScoreTable FromFile(const std::string& name, const std::string& path);

    // Enters the entry when the player has no equal or better one: 1-based rank, or -1 when it
    // was not entered or fell off the end. The file is rewritten when the table changed.
    int Submit(const HighScoreEntry& entry);
    // Writes the whole table; false (logged) when that fails or the damaged file it replaces
    // could not be kept.
    bool Save() const;

    // Row 1 ... count; column "Name", "Score", "Date" (local short date) or an extra key.
    // Empty text for anything else.
    std::string Cell(int row, const std::string& column) const;
    size_t GetEntryCount() const { return entries.size(); }
    const std::vector<HighScoreEntry>& GetEntries() const { return entries; }
    const std::string& GetName() const { return name; }
    const std::string& GetPath() const { return path; }

private:
    HighScoreTable() = default;
    void Load();

    std::string name;
    std::string path;
    std::vector<HighScoreEntry> entries;
    // A damaged file that could not be moved aside is never written over.
    bool keepFile = false;
};

// Every table in the user data directory ("*.uhst", any case), read anew on construction.
class HighScoreTables
{
public:
    explicit HighScoreTables(const std::string& directory);

    // Submits to the table of exactly that name, made (from its file, usually missing) when
    // there is none.
    int Submit(const std::string& tableName, const HighScoreEntry& entry);
    // Null when there is no table of that name.
    const HighScoreTable* Find(const std::string& tableName) const;
    const std::vector<HighScoreTable>& GetTables() const { return tables; }

private:
    std::string directory;
    std::vector<HighScoreTable> tables;
};
