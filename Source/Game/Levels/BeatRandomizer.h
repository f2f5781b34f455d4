#pragma once
// A weighted table of beats. Random beats draw their colour and type from it; the beat editor
// offers it for the levels it names (or for every level when it names none).
#include <set>
#include <vector>

#include "Framework/GenericHeldObject.h"
#include "Framework/Name.h"
#include "Game/Levels/BeatType.h"
#include "Game/Levels/LoadOrdered.h"

class IBeat;
class RandomBeat;

class BeatRandomizer : public LoadOrdered, public GenericHeldObject<BeatRandomizer, LoadOrderLess>
{
public:
    struct Choice
    {
        float weight = 0.0f;
        int color = kAnyFloor;
        BeatType type = BeatType::Plain;
    };

    explicit BeatRandomizer(const Name& name);
    ~BeatRandomizer() override;

    const Name& GetName() const { return name; }

    // An empty level name and "all" are not added: they mean every level.
    void AddLevel(const Name& level);
    const std::set<Name>& GetLevels() const { return levels; }
    // True when the set is empty or holds the name.
    bool IsOfferedFor(const Name& level) const;

    // Weights that are not positive finite numbers are ignored; false then.
    bool AddChoice(float weight, int color, BeatType type);
    const std::vector<Choice>& GetChoices() const { return choices; }
    float GetTotalWeight() const { return totalWeight; }

    // Where a draw with the generator's value randomValue (0 to 32767) lands on the weight line.
    float DrawPosition(int randomValue) const;
    // The first choice whose running sum of weights reaches position; the last when none does.
    // Null without choices.
    const Choice* ChoiceAt(float position) const;
    // Copies a drawn choice into beat; without choices the beat keeps its values.
    void Draw(IBeat& beat) const;

private:
    friend class RandomBeat;
    void Attach(RandomBeat& beat) { drawers.insert(&beat); }
    void Detach(RandomBeat& beat) { drawers.erase(&beat); }

    Name name;
    std::set<Name> levels;
    std::vector<Choice> choices;
    float totalWeight = 0.0f;
    // The random beats that draw from this table; they are detached when it goes.
    std::set<RandomBeat*> drawers;
};
