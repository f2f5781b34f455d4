#pragma once
// What the task listeners read of a running play: the level's sender, its grade and biggest
// combo, the number of set queues, and the sets a "ScoringAction" is cashing in. The game level
// provides it in play; tests provide their own.
#include <map>
#include <optional>

class GenericMessage;
class GenericMessageSender;

// The sets one Score beat cashes in on one queue.
struct QueueScoring
{
    // Tells the queues of a level apart.
    int queue = -1;
    // set type (a BeatType value) -> number of sets
    std::map<int, int> setsByType;

    int SetCount() const
    {
        int count = 0;
        for (const auto& [type, sets] : setsByType)
            count += sets;
        return count;
    }
};

class ITrophyPlayView
{
public:
    virtual ~ITrophyPlayView() = default;
    // Sends "GradeChanged", "BiggestComboChanged", "ScoringAction" and "LevelWon".
    virtual GenericMessageSender* GetLevelSender() = 0;
    // F = 0 ... A = 4.
    virtual int GetGrade() const = 0;
    virtual int GetBiggestCombo() const = 0;
    // One per open dance floor.
    virtual int GetQueueCount() const = 0;
    // The sets of the queue a "ScoringAction" names; nothing when it names no queue.
    virtual std::optional<QueueScoring> ReadScoring(const GenericMessage& message) const = 0;
};
