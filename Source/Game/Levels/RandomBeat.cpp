/*
 * Keeps a beat attached to its randomizer, which draws values into it. The randomizer can detach
 * the beat through the private Detach; after that, Draw and GetRandomizer look the table up again
 * by name.
 */
#include "Game/Levels/RandomBeat.h"

#include "Game/Levels/BeatRandomizer.h"

RandomBeat::RandomBeat(BeatRandomizer& randomizer)
    : Beat(BeatType::Plain, kAnyFloor), randomizer(&randomizer), randomizerName(randomizer.GetName())
{
    // The beat is attached before its first draw. Until a draw succeeds, it keeps the Plain type
    // on any floor.
    randomizer.Attach(*this);
    Draw();
}

RandomBeat::~RandomBeat()
{
    if (randomizer != nullptr)
        randomizer->Detach(*this);
}

namespace
{
// The latest loaded table of the name wins, as a later file replaces an earlier one.
BeatRandomizer* FindLoaded(const Name& name)
{
    BeatRandomizer* found = nullptr;
    for (BeatRandomizer* candidate : BeatRandomizer::GetHeld())
        if (candidate->GetName() == name)
            found = candidate;
    return found;
}
} // namespace

void RandomBeat::Draw()
{
    if (randomizer == nullptr)
    {
        randomizer = FindLoaded(randomizerName);
        if (randomizer != nullptr)
            randomizer->Attach(*this);
    }
    if (randomizer != nullptr)
        randomizer->Draw(*this);
}

const BeatRandomizer* RandomBeat::GetRandomizer() const
{
    // This lookup does not reattach the beat; only Draw does.
    return randomizer != nullptr ? randomizer : FindLoaded(randomizerName);
}
