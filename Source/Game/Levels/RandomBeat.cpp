#include "Game/Levels/RandomBeat.h"

#include "Game/Levels/BeatRandomizer.h"

RandomBeat::RandomBeat(BeatRandomizer& randomizer)
    : Beat(BeatType::Plain, kAnyFloor), randomizer(&randomizer), randomizerName(randomizer.GetName())
{
    randomizer.Attach(*this);
    Draw();
}

RandomBeat::~RandomBeat()
{
    if (randomizer != nullptr)
        randomizer->Detach(*this);
}

void RandomBeat::Draw()
{
    if (randomizer != nullptr)
        randomizer->Draw(*this);
}
