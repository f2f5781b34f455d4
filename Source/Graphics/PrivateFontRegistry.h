#pragma once
// Private font files from the data, installed for this process under the name they have in the
// data, with a count of the fonts that use each. Thread-safe: fonts are made on the loading thread.
#include <string>

namespace Kestrum
{
class IFileSystem;
}

namespace Graphics
{

class PrivateFontRegistry
{
public:
    // Counts one more use of src; the first use copies "<src>.ttf" to the temporary directory and
    // installs it. False (after a log line naming the file) when the file cannot be found.
    static bool Acquire(Kestrum::IFileSystem& fileSystem, const std::string& src);
    // Counts one use less; at none the copy is uninstalled and deleted, and with the last copy its
    // folder.
    static void Release(const std::string& src);
    static int GetUseCount(const std::string& src);
    // The path of the installed copy, or "" when src is not installed.
    static std::string GetPath(const std::string& src);
};

} // namespace Graphics
