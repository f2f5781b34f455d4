#pragma once
// The window's display setting in a player's profile folder: "Kestrum_Window.uad", one 4-byte
// little-endian integer, 0 windowed and 1 full screen.
#include <string>

namespace WindowModeFile
{
constexpr const char* kFileName = "Kestrum_Window.uad";

// 0 when the folder has no such file; any value but 1 means windowed. A short file is read as
// zero-filled.
int Read(const std::string& profileDirectory);
// Writes atomically; throws os_error naming the file when that fails.
void Write(const std::string& profileDirectory, int mode);
} // namespace WindowModeFile
