#pragma once
// A recorded play: the inputs that reached the level, each with the song time it happened at and
// the play update that took it, and everything else the verdicts depend on (the level by its
// content, the seed, the settings that judge), so that playing it back judges it again alike.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the level was, by content: a replay of a level that changed since is refused.
struct LevelIdentity
{
    std::string beatLine;   // the beat line's steps
    std::string definition; // the windows, points and health of the level definition
    std::string song;       // the song file's bytes

    bool operator==(const LevelIdentity&) const = default;
};

// The parts of the identity that differ, by name ("beat line", "definition", "song").
std::vector<std::string> ChangedParts(const LevelIdentity& recorded, const LevelIdentity& now);

struct ReplayInput
{
    enum class Kind
    {
        Move,  // the mouse moved to (x, y)
        Press, // a mouse button went down at (x, y)
        Key,   // a play key went down
        Pad,   // a pad button went down (key holds its PadButton number)
    };

    Kind kind = Kind::Move;
    // Play updates since the level started, paused ones not counted: the update that took it.
    int64_t update = 0;
    // When it happened, in song milliseconds (exact: written as it was computed).
    double songMs = 0.0;
    int x = 0;
    int y = 0;
    int key = 0;

    bool operator==(const ReplayInput&) const = default;
};

struct Replay
{
    // 2 added the pad: its inputs and which buttons play the floors. A file of 1 reads as ever.
    static constexpr int kFormatVersion = 2;

    std::string gameVersion;
    // The level as --level names it, and the difficulty of a free-play song (0 ... 2).
    std::string level;
    int difficulty = 0;
    uint32_t seed = 0;
    // Where the randomness stood when the play started: the random beats' generator, and the
    // play's stream (its state as text: 625 numbers).
    uint32_t beatRandom = 0;
    std::string playRandom;
    // The settings that judge: the player's audio delay, and the play keys (the floors they press).
    double audioOffsetMs = 0.0;
    std::array<int, 8> keys = {};
    // Which pad buttons played the floors: "face" or "dpad" (as the play settings keep it).
    std::string padFloors = "face";
    LevelIdentity identity;
    // What the play scored: the best play of a level is the one that scored most.
    int score = 0;
    std::vector<ReplayInput> inputs;

    bool operator==(const Replay&) const = default;
};
