#pragma once
// A beat drawn from a weighted table. It answers with the result of its last draw; it draws when
// made and again when its line redraws. It remembers its randomizer's name so that the line can
// still be written after the randomizer was unloaded (the beat is then detached and keeps its
// last values).
#include "Framework/Name.h"
#include "Game/Levels/Beat.h"

class BeatRandomizer;

class RandomBeat : public Beat
{
public:
    explicit RandomBeat(BeatRandomizer& randomizer);
    ~RandomBeat() override;
    RandomBeat(const RandomBeat&) = delete;
    RandomBeat& operator=(const RandomBeat&) = delete;

    // Takes new values from the randomizer; a detached beat keeps its values.
    void Draw();

    // Null once the randomizer is gone.
    const BeatRandomizer* GetRandomizer() const { return randomizer; }
    const Name& GetRandomizerName() const { return randomizerName; }

private:
    friend class BeatRandomizer;
    void Detach() { randomizer = nullptr; }

    BeatRandomizer* randomizer;
    Name randomizerName;
};
