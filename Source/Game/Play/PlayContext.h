#pragma once
// The running level's parts as the rules of a play see them. The level fills it in and keeps it
// for as long as the play lasts; nothing here is owned.
#include "Game/Levels/GlobalConstants.h"

#include <optional>

class ClickJudge;
class GameLevelDataBase;
class GenericMessageSender;
class IBeatClock;
class IBeatLine;
class IPlayFeedback;
class IRandomNumberStream;
class ResourceManager;
class ScoreKeeper;

struct PlayContext
{
    const GameLevelDataBase* definition = nullptr;
    const IBeatLine* beatLine = nullptr;
    const IBeatClock* clock = nullptr;
    GlobalConstants constants;
    // The level's sender carries the play's messages; the game mode's carries the few that
    // dancers, sets and queues send. Either may be null, and its messages are then not sent.
    GenericMessageSender* levelSender = nullptr;
    GenericMessageSender* modeSender = nullptr;
    // Null: nothing is shown or heard.
    IPlayFeedback* feedback = nullptr;
    // Picks the dancers' looks; null always takes the first.
    IRandomNumberStream* random = nullptr;
    // Where the dots, dancers and sets find their pictures; null: they show none.
    const ResourceManager* resources = nullptr;
    ScoreKeeper* score = nullptr;
    ClickJudge* judge = nullptr;
    bool tutorial = false;
    // The player's screen shows things this many ms late: the dots are drawn that much further on.
    float visualOffsetMs = 0.0f;
    // While a frame is drawn: ms since the last step as heard when that frame is seen, so that
    // what moves with the music is drawn where it is then. Unset: as at the last update.
    std::optional<float> frameElapsedMs;
    // Set by the cheat key: horrible clicks take no dancers.
    bool cheat = false;
    // "QueueScored" goes out only while the game mode is the current mode.
    bool inGameMode = true;

    // Tracker rows per step of the beat line (of the level without one), never below 1 so that a
    // broken line cannot divide by zero.
    int GetRowsPerBeat() const;
    // The beat-line step now coming; 0 without a clock.
    int GetBeatLineStep() const;
    void ChangeHealth(float delta) const;
};
