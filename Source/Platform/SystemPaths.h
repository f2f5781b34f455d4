#pragma once
// Where the program and the user's files live on this system.
#include <string>

// The directory of the running executable, without a trailing slash.
std::string GetExecutableDirectory();

// The folder the game's data lies below. An installed program keeps it in a shared folder apart
// from the executable (installedData, relative to the executable's folder, e.g.
// "../share/zembrala"); that folder wins when it holds a "data" folder. Otherwise the data lies
// next to the executable, as in the build's own dist folder.
std::string FindDataRoot(const std::string& executableDirectory, const std::string& installedData);

// path unchanged when it is absolute or base is empty, else base joined with it.
std::string ResolveAgainst(const std::string& base, const std::string& path);

// $XDG_DATA_HOME, or $HOME/.local/share when it is unset or empty; "" when neither is known.
std::string GetUserDataHome();

// $XDG_RUNTIME_DIR when set and usable, else "".
std::string GetRuntimeDirectory();

// Creates the directory and every missing parent. Returns "" on success, else a message naming
// the path that could not be made and why.
std::string MakeDirectories(const std::string& path);

// True when a file can be created in the directory (checked by making and deleting one).
bool IsWritableDirectory(const std::string& path);
