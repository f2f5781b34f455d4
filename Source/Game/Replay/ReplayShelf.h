#pragma once
// The replays a profile keeps: for each level and difficulty its last play and its best (the
// play that scored most), in the profile's folder under "replays/". Writes are atomic; a damaged
// file is set aside and logged, as the profile's other files are.
#include <memory>
#include <string>

#include "Game/Replay/Replay.h"

class ReplayShelf
{
public:
    // folder: the profile's own.
    explicit ReplayShelf(std::string folder);

    // Keeps the play as its level's last, and as its best when it scored at least the best kept.
    // False (logged) when a file could not be written.
    bool Keep(const Replay& play) const;

    // Null when there is none, or when the file was damaged (it is then set aside).
    std::shared_ptr<const Replay> Last(const std::string& level, int difficulty) const;
    std::shared_ptr<const Replay> Best(const std::string& level, int difficulty) const;

    // Where the replay of that kind ("last" or "best") is kept.
    std::string PathOf(const std::string& level, int difficulty, const char* kind) const;

private:
    std::shared_ptr<const Replay> Read(const std::string& path) const;

    std::string folder;
};
