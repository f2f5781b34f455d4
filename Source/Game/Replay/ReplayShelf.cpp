/*
 * Keeps a profile's replays as text files in a "replays" folder under the profile's folder, two
 * for each level and difficulty: the last play and the best. Keep writes the text once as the
 * last, then reads the stored best back through the same Read that Last and Best use, and
 * overwrites it when the new score is at least as high. Read turns a missing file into null, logs
 * a file that cannot be read, and sets aside a file that does not parse.
 */
#include "Game/Replay/ReplayShelf.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "Base/Log.h"
#include "Game/Progress/PlayerFiles.h"
#include "Game/Replay/ReplayText.h"

namespace
{
constexpr const char* kFolder = "replays";

// A level name as a file name: what a name may hold that a path must not is replaced.
std::string FileNameOf(const std::string& level)
{
    // Every byte other than an ASCII letter, a digit, '_' or '-' becomes '_', so "Act 1/2" is kept
    // as "Act_1_2".
    std::string name = level;
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            c = '_';
    // An empty name would leave only the difficulty and kind in the file name, so it becomes "_".
    return name.empty() ? std::string("_") : name;
}
} // namespace

ReplayShelf::ReplayShelf(std::string folder) : folder(std::move(folder)) {}

std::string ReplayShelf::PathOf(const std::string& level, int difficulty, const char* kind) const
{
    // For example, level "Act 1", difficulty 2 and kind "best" give
    // FOLDER/replays/Act_1.2.best.replay.
    return folder + "/" + kFolder + "/" + FileNameOf(level) + "." + std::to_string(difficulty) + "." + kind + ".replay";
}

bool ReplayShelf::Keep(const Replay& play) const
{
    const std::string shelf = folder + "/" + kFolder;
    // A folder that already exists is accepted; any other mkdir failure stops before either file
    // is written.
    if (::mkdir(shelf.c_str(), 0755) != 0 && errno != EEXIST)
    {
        LOG("The replays cannot be kept: %s cannot be made: %s\n", shelf.c_str(), std::strerror(errno));
        return false;
    }
    const std::string text = WriteReplayText(play);
    bool written = PlayerFiles::Write(PathOf(play.level, play.difficulty, "last"), text);
    // The best comes from its own file, so the comparison is with the best kept before this play.
    // A damaged best reads as null (and is set aside), so it is replaced.
    const std::shared_ptr<const Replay> best = Best(play.level, play.difficulty);
    // A tie replaces the best, so of two equal scores the newer one is kept.
    if (!best || play.score >= best->score)
        written = PlayerFiles::Write(PathOf(play.level, play.difficulty, "best"), text) && written;
    return written;
}

std::shared_ptr<const Replay> ReplayShelf::Last(const std::string& level, int difficulty) const
{
    return Read(PathOf(level, difficulty, "last"));
}

std::shared_ptr<const Replay> ReplayShelf::Best(const std::string& level, int difficulty) const
{
    return Read(PathOf(level, difficulty, "best"));
}

std::shared_ptr<const Replay> ReplayShelf::Read(const std::string& path) const
{
    const PlayerFiles::ReadResult read = PlayerFiles::ReadWhole(path);
    // A missing file is the usual case for a level never played, so it returns null without a log.
    if (read.status == PlayerFiles::ReadResult::Missing)
        return nullptr;
    if (read.status == PlayerFiles::ReadResult::Failed)
    {
        LOG("The replay %s cannot be read: %s\n", path.c_str(), read.error.c_str());
        return nullptr;
    }
    try
    {
        // Only ReplayError is caught here; any other exception from parsing reaches the caller.
        return std::make_shared<const Replay>(ReadReplayText(read.bytes, path));
    }
    catch (const ReplayError& error)
    {
        // Out of the way, so that the next play is kept in its place.
        PlayerFiles::SetAside(path, error.what());
        return nullptr;
    }
}
