/*
 * Finds the places the program reads from and writes to on a POSIX system. It locates the
 * executable's folder, from which FindDataRoot picks the data root and ResolveAgainst joins
 * relative paths. It reads the XDG user data and runtime folders from the environment, and it can
 * create a chain of folders and test whether one is writable. The functions share no state, and
 * each reports failure as ".", "" or a message instead of throwing.
 */
#include "Platform/SystemPaths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

std::string GetExecutableDirectory()
{
    char buffer[PATH_MAX];
    // readlink writes no terminating NUL, so the string is built from the returned length; a
    // failure (-1) or an empty link falls back to the current directory.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return ".";
    std::string path(buffer, static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // An executable at "/game" has its slash at 0 and gives "/"; "/opt/z/bin/game" gives
    // "/opt/z/bin".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FindDataRoot(const std::string& executableDirectory, const std::string& installedData)
{
    if (installedData.empty())
        return executableDirectory;
    // Lexical, so "/usr/bin/../share/zembrala" reads "/usr/share/zembrala" in logs and messages.
    const std::filesystem::path installed =
        (std::filesystem::path(executableDirectory) / installedData).lexically_normal();
    std::error_code error;
    // The error_code overload keeps a missing or unreadable folder from throwing, and any error
    // counts as no data folder, so the executable's folder wins.
    if (std::filesystem::is_directory(installed / "data", error))
    {
        std::string root = installed.string();
        // Strips trailing slashes but keeps a lone "/"; lexically_normal leaves one on a path such
        // as "a/b/.", which becomes "a/b/".
        while (root.size() > 1 && root.back() == '/')
            root.pop_back();
        return root;
    }
    return executableDirectory;
}

std::string ResolveAgainst(const std::string& base, const std::string& path)
{
    // An empty path stays empty and an absolute one ignores base: ("/x", "/y") gives "/y", while
    // ("/x", "y") gives "/x/y".
    if (base.empty() || path.empty() || path.front() == '/')
        return path;
    if (base.back() == '/')
        return base + path;
    return base + "/" + path;
}

std::string GetUserDataHome()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The base-directory rules ignore a relative value.
    if (dataHome != nullptr && dataHome[0] == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return std::string(home) + "/.local/share";
    return {};
}

std::string GetRuntimeDirectory()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A folder that this process cannot write to and search counts as unset.
    if (runtime != nullptr && runtime[0] == '/' && access(runtime, W_OK | X_OK) == 0)
        return runtime;
    return {};
}

std::string MakeDirectories(const std::string& path)
{
    if (path.empty())
        return "no directory given";
    std::string partial;
    size_t pos = 0;
    // Tries each prefix that ends before a slash, then the whole path: "/a/b" tries "", "/a" and
    // "/a/b". The <= lets the last pass, where find gives npos, take the full path.
    while (pos <= path.size())
    {
        const size_t slash = path.find('/', pos);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        partial = path.substr(0, end);
        pos = end + 1;
        if (partial.empty())
            continue; // the root of an absolute path
        struct stat info
        {
        };
        if (stat(partial.c_str(), &info) == 0)
        {
            if (!S_ISDIR(info.st_mode))
                return partial + ": not a directory";
            continue;
        }
        // EEXIST covers a folder that appeared between the stat and the mkdir; new folders get
        // owner-only permissions (0700).
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return partial + ": " + std::strerror(errno);
    }
    return {};
}

bool IsWritableDirectory(const std::string& path)
{
    // mkstemp replaces the six X characters in place, so it needs the string's mutable data; the
    // file is closed and unlinked at once, so only its creation is tested.
    std::string probe = path + "/.write-test-XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}
