#pragma once
// A beat drawn from a weighted table. It answers with the result of its last draw; it draws when
// made and again when its line redraws. It remembers its randomizer's name: when the randomizers'
// file is reloaded under a loaded beat line, the beat is detached from the old table and finds the
// new table of that name at its next draw (until then, or without one, it keeps its last values).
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

    // Takes new values from the randomizer; a detached beat first looks for a table of its
    // randomizer's name and keeps its values when there is none.
    void Draw();

    // The table drawn from, else the loaded table of the randomizer's name; null when none is.
    const BeatRandomizer* GetRandomizer() const;
    bool IsAttached() const { return randomizer != nullptr; }
    const Name& GetRandomizerName() const { return randomizerName; }

private:
    friend class BeatRandomizer;
    void Detach() { randomizer = nullptr; }

    BeatRandomizer* randomizer;
    Name randomizerName;
};
