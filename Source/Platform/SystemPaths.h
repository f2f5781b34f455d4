#pragma once
// Where the program and the user's files live on this system.
#include <string>

// The directory of the running executable, without a trailing slash.
std::string GetExecutableDirectory();

// $XDG_DATA_HOME, or $HOME/.local/share when it is unset or empty; "" when neither is known.
std::string GetUserDataHome();

// $XDG_RUNTIME_DIR when set and usable, else "".
std::string GetRuntimeDirectory();

// Creates the directory and every missing parent. Returns "" on success, else a message naming
// the path that could not be made and why.
std::string MakeDirectories(const std::string& path);

// True when a file can be created in the directory (checked by making and deleting one).
bool IsWritableDirectory(const std::string& path);
