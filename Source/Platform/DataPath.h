#pragma once
// Path rules for names read from data: backslashes are read as slashes, a path must stay inside
// its tree (no absolute paths, no ".."), and a name that misses by letter case alone is found.
#include <string>
#include <string_view>

namespace Kestrum
{
class DataPath
{
public:
    // Turns a relative path from data into "a/b/c" (no ".", no empty parts). False when it is
    // absolute or climbs out with "..".
    static bool Normalize(std::string_view text, std::string& normalized);
    // ASCII lower case, for comparisons that ignore case.
    static std::string Fold(std::string_view text);
    // The order of directory walks: without regard to case, then by bytes.
    static bool SortsBefore(const std::string& a, const std::string& b);
    // Whether the normalised directory is folder or lies below it (ignoring case).
    static bool IsInside(const std::string& directory, const std::string& folder);
    // Finds base/relative as a regular file, matching each part exactly or else without regard to
    // case; found receives the path as spelled on disk.
    static bool ResolveFile(const std::string& base, const std::string& relative, std::string& found);
    // The same for a directory; an empty relative path is base itself.
    static bool ResolveDirectory(const std::string& base, const std::string& relative, std::string& found);
    // path relative to root when it lies below it.
    static bool RelativeTo(const std::string& path, const std::string& root, std::string& relative);
};
} // namespace Kestrum
