#pragma once
// The profile folders in the user data directory: "USR" + four hexadecimal digits + ".TMP",
// found again by the pattern "USR*.TMP" (matched without regard to case).
#include <cstdint>
#include <string>
#include <vector>

namespace ProfileFolders
{
// The paths of the real folders (not links) that match, sorted by name so the order is the same
// on every start. An unreadable user data directory yields none.
std::vector<std::string> Find(const std::string& userDataDirectory);
// Makes a new folder holding its record file (named recordName, holding recordBytes) under a
// name no entry has, starting the search at seed. The folder is filled under a name the pattern
// does not match and then renamed, so a crash never leaves a profile without its record.
// Returns its path, or "" with error set (the system's reason) when none could be made.
std::string Make(const std::string& userDataDirectory, uint32_t seed, const std::string& recordName,
                 const std::string& recordBytes, std::string* error);
// Removes what a crash during Make left behind.
void RemoveUnfinished(const std::string& userDataDirectory);
// Removes what the program keeps in the folder (the "*.uad" files, the temporaries of their
// writes and their set-aside copies; no links, no folders), then the folder. False, after a log
// line naming the folder, when the folder stays.
bool Remove(const std::string& folder);
// Whether a name matches a shell pattern, without regard to case.
bool Matches(const std::string& name, const char* pattern);
} // namespace ProfileFolders
