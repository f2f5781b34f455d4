/*
 * Draws a weighted random choice of beat type and colour into a beat. Draw maps BeatRand15 onto a
 * position below totalWeight and walks the choices' running sums. On destruction, the RandomBeats
 * in drawers are detached. An empty levels set means the randomizer is offered for every level.
 */
#include "Game/Levels/BeatRandomizer.h"

#include <cmath>

#include "Framework/RandomNumberStream.h"
#include "Game/Levels/RandomBeat.h"

BeatRandomizer::BeatRandomizer(const Name& name) : name(name)
{
    Hold();
}

BeatRandomizer::~BeatRandomizer()
{
    // A beat line may outlive the table when the randomizers' file is reloaded first.
    for (RandomBeat* beat : drawers)
        beat->Detach();
}

void BeatRandomizer::AddLevel(const Name& level)
{
    // An empty name or "all" adds nothing, so a randomizer with no other levels stays offered for
    // every level.
    if (level.IsEmpty() || level == Name("all"))
        return;
    levels.insert(level);
}

bool BeatRandomizer::IsOfferedFor(const Name& level) const
{
    return levels.empty() || levels.count(level) > 0;
}

bool BeatRandomizer::AddChoice(float weight, int color, BeatType type)
{
    // This rejects NaN (the comparison is false), zero, negative and infinite weights, so
    // totalWeight stays finite.
    if (!(weight > 0.0f) || !std::isfinite(weight))
        return false;
    Choice choice;
    choice.weight = weight;
    choice.type = type;
    // A Super choice always gets kAnyFloor, as Beat also enforces.
    choice.color = type == BeatType::Super ? kAnyFloor : color;
    choices.push_back(choice);
    totalWeight += weight;
    return true;
}

float BeatRandomizer::DrawPosition(int randomValue) const
{
    // Example: weights 1 and 3 give a total of 4, and 16384 maps to 16384 × 3.999 / 32768 ≈
    // 1.9995.
    return static_cast<float>(randomValue) * (totalWeight - 0.001f) / 32768.0f;
}

const BeatRandomizer::Choice* BeatRandomizer::ChoiceAt(float position) const
{
    if (choices.empty())
        return nullptr;
    float sum = 0.0f;
    for (const Choice& choice : choices)
    {
        sum += choice.weight;
        // With the example above, 1.9995 lies past the first sum (1) and inside the second (4), so
        // the second choice wins. A position exactly on a sum goes to the earlier choice.
        if (position <= sum)
            return &choice;
    }
    // A position left past every sum by float rounding falls to the last choice.
    return &choices.back();
}

void BeatRandomizer::Draw(IBeat& beat) const
{
    // With no choices, the beat keeps its current type and colour.
    if (choices.empty())
        return;
    const Choice* choice = ChoiceAt(DrawPosition(BeatRand15()));
    beat.SetType(choice->type);
    beat.SetColor(choice->color);
}
