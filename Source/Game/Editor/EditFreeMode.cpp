/*
 * Adds the randomizer radio buttons when the editor enters and remembers the chosen one by name.
 * MakeBeat then returns a RandomBeat of that randomizer. Choosing a colour or type through the
 * base buttons drops the randomizer again. It also checks a hidden clear button in the same group,
 * so no visible randomizer button stays chosen.
 */
#include "Game/Editor/EditFreeMode.h"

#include "Framework/ResourceManager.h"
#include "Game/Editor/EditorState.h"
#include "Game/LegacyLayout/LegacyControls.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/RandomBeat.h"
#include "Graphics/Font.h"
#include "Graphics/ImageList.h"

const char* const EditFreeMode::kRandomizerGroup = "RandomBeatSelect";
const char* const EditFreeMode::kClearButton = "RandomBeatNone";

namespace
{
// Off screen: the clear button is never seen or clicked, only checked from code.
constexpr float kHiddenPlace = -200.0f;
} // namespace

EditFreeMode::EditFreeMode(const GameLevelDataBase& record, const Name& songName, GameServices services)
    : EditMode(record, songName, services)
{
}

std::vector<BeatRandomizer*> EditFreeMode::OfferedRandomizers() const
{
    std::vector<BeatRandomizer*> offered;
    // Uses the open line's name when the editor holds one, otherwise the record's own line.
    const Name lineName = state.editedLine != nullptr ? state.editedLine->GetName() : definition.beatline;
    for (BeatRandomizer* randomizer : BeatRandomizer::GetHeld())
        if (IsOffered(*randomizer, definition, lineName, levelName))
            offered.push_back(randomizer);
    return offered;
}

bool EditFreeMode::IsOffered(const BeatRandomizer& randomizer, const GameLevelDataBase& record, const Name& lineName,
                             const Name& songName)
{
    const std::set<Name>& levels = randomizer.GetLevels();
    // An empty level set offers the randomizer for every song; otherwise any one of the four names
    // is enough.
    return levels.empty() || levels.count(record.name) || levels.count(lineName) || levels.count(record.song) ||
           levels.count(songName);
}

void EditFreeMode::Enter()
{
    EditMode::Enter();
    // The buttons stack downward: the third one sits at 15 + 2 × 20 = 55.
    float y = kFirstButtonY;
    for (BeatRandomizer* randomizer : OfferedRandomizers())
    {
        const std::string name = randomizer->GetName().GetString();
        AddRandomizerButton(name, name, kButtonX, y);
        y += kButtonSpacing;
    }
    // Added after the visible buttons, in the same group, with an empty label.
    AddRandomizerButton("", kClearButton, kHiddenPlace, kHiddenPlace);
}

void EditFreeMode::AddRandomizerButton(const std::string& label, const std::string& name, float x, float y)
{
    const ResourceManager& resources = services.resources;
    auto button = std::make_unique<RadioButtonObject>(resources.GetObject<Graphics::ImageList>(Name("edit_radio")),
                                                      resources.GetObject<Graphics::Font>(Name("Verdana8")), label,
                                                      0.0f, 0, Name(kRandomizerGroup), nullptr);
    button->SetName(Name(name));
    button->SetPosition(x, y);
    button->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    button->SetLayer(kButtonDepth);
    Add(std::move(button));
}

const BeatRandomizer* EditFreeMode::GetSelectedRandomizer() const
{
    // When no name is chosen, or the clear button was chosen, beats come from the colour and type.
    if (selectedRandomizer.IsEmpty())
        return nullptr;
    const BeatRandomizer* found = nullptr;
    // Looked up afresh on each call among the held randomizers. The last one with the name wins,
    // and no match gives null.
    for (BeatRandomizer* randomizer : BeatRandomizer::GetHeld())
        if (randomizer->GetName() == selectedRandomizer)
            found = randomizer;
    return found;
}

std::unique_ptr<IBeat> EditFreeMode::MakeBeat()
{
    if (const BeatRandomizer* randomizer = GetSelectedRandomizer())
        return std::make_unique<RandomBeat>(const_cast<BeatRandomizer&>(*randomizer));
    return EditMode::MakeBeat();
}

void EditFreeMode::OnRadioButton(const ObjectMessage& message)
{
    const auto* radio = dynamic_cast<const RadioButtonNode*>(GetObject(message.sender));
    if (radio == nullptr)
        return;
    if (radio->GetRadioGroup() == Name(kRandomizerGroup))
    {
        // The clear button stands for no randomizer.
        selectedRandomizer = radio->GetName() == Name(kClearButton) ? Name() : radio->GetName();
        return;
    }
    // A colour or type button drops the randomizer and checks the clear button before the base
    // class reads the colour or type.
    selectedRandomizer = Name();
    if (auto* clear = dynamic_cast<RadioButtonObject*>(FindByName(Name(kClearButton))))
        clear->SetChecked(true);
    EditMode::OnRadioButton(message);
}
