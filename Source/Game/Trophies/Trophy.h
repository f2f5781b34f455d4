#pragma once
// A "trophy" resource: a long-term goal that asks for its task to be met on a number of
// different story levels. Its state is read from the trophy progress of the current profile,
// which claims the live trophies when it is made or reloaded.
// Every live trophy is held in a registry; its ordinal is the number of trophies held before it.
#include <string>
#include <vector>

#include "Framework/GenericHeldObject.h"
#include "Framework/Name.h"
#include "Game/Levels/LoadOrdered.h"

class IAttributeContainer;
class TrophyManager;

class ITrophy
{
public:
    virtual ~ITrophy() = default;
    virtual bool IsComplete() const = 0;
    // 0 ... 1: the share of the levels done.
    virtual float Progress() const = 0;
    virtual int Ordinal() const = 0;
    virtual Name GetName() const = 0;
    // What a caption shows: the complete text, or the incomplete one with the count done.
    virtual std::string Text() const = 0;
};

class Trophy : public ITrophy, public LoadOrdered, public GenericHeldObject<Trophy, LoadOrderLess>
{
public:
    struct Fields
    {
        Name name;
        Name taskName;
        int numLevels = 0;
        std::string textComplete;
        std::string textIncomplete;
    };

    explicit Trophy(const Fields& fields);
    // The trophy progress forgets it, so a trophy unloaded with its group is never read again.
    ~Trophy() override;
    // name, task_name, num_levels, text_complete, text_incomplete.
    static Fields Read(const IAttributeContainer& attributes);

    bool IsComplete() const override;
    float Progress() const override;
    int Ordinal() const override { return ordinal; }
    Name GetName() const override { return fields.name; }
    std::string Text() const override;

    Name GetTaskName() const { return fields.taskName; }
    int GetNumLevels() const { return fields.numLevels; }
    const Fields& GetFields() const { return fields; }
    // Levels on which the task is done, from the trophy progress (0 without one).
    int CompletedLevels() const;
    // The progress read from now on; null reads none.
    void ReadFrom(TrophyManager* manager) { progress = manager; }
    // Reads none when it read from that manager.
    void StopReadingFrom(const TrophyManager& manager);

    // The live trophies in ordinal order.
    static std::vector<Trophy*> InOrdinalOrder();
    // The live trophy of that name loaded last, or null.
    static Trophy* Find(Name name);
    // The live trophy with that ordinal, or null.
    static Trophy* WithOrdinal(int ordinal);

private:
    Fields fields;
    int ordinal = 0;
    TrophyManager* progress = nullptr; // not owned
};
