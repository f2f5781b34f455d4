#pragma once
// The editor for one difficulty of a free-play song: the story editor plus a radio button for
// every beat randomizer offered for the song, so that a marker click can place a random beat.
#include "Game/Editor/EditMode.h"

class BeatRandomizer;

class EditFreeMode : public EditMode
{
public:
    // Beside the title and the playing time rather than over them.
    static constexpr float kButtonX = 220.0f;
    static constexpr float kFirstButtonY = 15.0f;
    static constexpr float kButtonSpacing = 20.0f;
    static constexpr float kButtonDepth = 100.0f;
    static const char* const kRandomizerGroup; // "RandomBeatSelect"
    static const char* const kClearButton;     // the hidden button that clears the visible choice

    // record: the chosen difficulty's record of the song; songName: the song's own name.
    EditFreeMode(const GameLevelDataBase& record, const Name& songName, GameServices services);

    void Enter() override;

    // Null when beats are written from the colour and type.
    const BeatRandomizer* GetSelectedRandomizer() const;
    // The randomizers offered for this record, in the order of the loaded set.
    std::vector<BeatRandomizer*> OfferedRandomizers() const;
    // Offered when it names no level, or names the record, its beat line or its song.
    static bool IsOffered(const BeatRandomizer& randomizer, const GameLevelDataBase& record, const Name& lineName,
                          const Name& songName);

protected:
    std::unique_ptr<IBeat> MakeBeat() override;
    void OnRadioButton(const ObjectMessage& message) override;

private:
    void AddRandomizerButton(const std::string& label, const std::string& name, float x, float y);

    // Kept by name: a randomizer may be reloaded while the editor is open.
    Name selectedRandomizer;
};
