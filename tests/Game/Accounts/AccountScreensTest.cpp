// The profile screen and its dialogs on the built data: which buttons are enabled, what the slots
// show, choosing, the delete path, the name rules of the new-profile dialog and the first run.
#include "Game/Accounts/AccountDeleteMode.h"
#include "Game/Accounts/AccountMode.h"
#include "Game/Accounts/LetterKeys.h"
#include "Game/Accounts/NewAccountMode.h"

#include "../MenuScreenFixture.h"
#include "Game/Screens/FillScreenNode.h"
#include "Platform/VirtualKeys.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/ButtonNode.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/TextEditNode.h"
#include "Scene/TextSpriteNode.h"

#include <filesystem>
#include <iterator>
#include <set>

namespace
{
// The character the next key-down types, as a keyboard layout would give it.
char32_t typed = 0;

// Each test starts from the profile list that Initialise builds under the user root, with the
// text-edit key translator bound to the file's `typed` character, so key-downs in these tests type
// whatever a helper last stored there.
class AccountScreensTest : public MenuScreenFixture
{
protected:
    void SetUp() override
    {
        // When the base setup marks the test skipped, this returns before Initialise, leaving the
        // account list and the translator untouched.
        MenuScreenFixture::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(game->accounts.Initialise(user.Root()));
        // Every key-down now yields `typed`, so a key with `typed` at 0 types nothing and only
        // Back or a set character change the name.
        TextEditNode::SetKeyTranslator([](int) { return typed; });
    }
    void TearDown() override
    {
        // Unbinds the translator so later tests do not read this file's global.
        TextEditNode::SetKeyTranslator(nullptr);
        MenuScreenFixture::TearDown();
    }

    // Profiles after the first one ("Player", made by Initialise), in order.
    void AddProfiles(const std::vector<std::string>& names)
    {
        // A failed ASSERT here leaves only this helper, and the streamed name shows which profile
        // Create refused.
        for (const std::string& name : names)
            ASSERT_NE(game->accounts.Create(name, NewAccountMode::kFemale), nullptr) << name;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Account* account : game->accounts.Accounts())
            names.push_back(account->Name());
        return names;
    }
    std::string CurrentName() const
    {
        // Gives "" when no profile is current, so tests can compare without dereferencing null.
        return game->accounts.CurrentAccount() != nullptr ? game->accounts.CurrentAccount()->Name() : "";
    }
    size_t ProfileFolders() const
    {
        // Counts only subdirectories of the user root ending in ".TMP", so after a delete the
        // tests can check the folders on disk against the list.
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(user.Root()))
            count += entry.is_directory() && entry.path().extension() == ".TMP" ? 1 : 0;
        return count;
    }
    void OpenProfiles() { Push(std::make_unique<AccountMode>(Services(), nullptr)); }
    // Each character goes through the translator: store it in `typed`, then send a Packet
    // key-down.
    void Type(const std::u32string& text)
    {
        for (const char32_t c : text)
        {
            typed = c;
            Key(VirtualKey::Packet);
        }
        // Cleared afterwards so a later Key call, such as Back, types nothing.
        typed = 0;
    }
    std::string SlotText(int slot) const
    {
        auto* text = NodeAs<TextSpriteNode>("text_name_" + std::to_string(slot));
        return text != nullptr ? text->GetText() : "<none>";
    }
};

TEST_F(AccountScreensTest, NewAndDeleteAreEnabledByTheNumberOfProfiles)
{
    const struct
    {
        size_t profiles;
        bool newEnabled;
        bool deleteEnabled;
    } cases[] = {{1, true, false}, {2, true, true}, {9, true, true}, {10, false, true}};
    for (const auto& c : cases)
    {
        while (game->accounts.Accounts().size() < c.profiles)
            AddProfiles({"P" + std::to_string(game->accounts.Accounts().size())});
        OpenProfiles();
        EXPECT_EQ(IsEnabled(Node("New")), c.newEnabled) << c.profiles;
        EXPECT_EQ(IsEnabled(Node("Delete")), c.deleteEnabled) << c.profiles;
        // Closing the screen and settling lets the next case open a fresh one that reads the new
        // count.
        Click("Cancel");
        Settle();
    }
}

TEST_F(AccountScreensTest, SlotsShowTheProfilesInOrderAndTheCurrentOneIsChosen)
{
    AddProfiles({"Zo\u00eb", "Ahmed"});
    game->accounts.Select("Zo\u00eb");
    // Index 2 is "Ahmed", the third profile in creation order, changed to male after it was made
    // female.
    game->accounts.Accounts()[2]->SetGender(NewAccountMode::kMale);
    OpenProfiles();
    auto* screen = TopAs<AccountMode>();
    ASSERT_NE(screen, nullptr);
    const char* names[] = {"Player", "Zo\u00eb", "Ahmed"};
    for (int slot = 1; slot <= AccountMode::kSlotCount; ++slot)
    {
        auto* radio = NodeAs<RadioButtonNode>("profile_slot_" + std::to_string(slot));
        auto* portrait = NodeAs<AnimatedSpriteNode>("portrait_" + std::to_string(slot));
        ASSERT_NE(radio, nullptr);
        ASSERT_NE(portrait, nullptr);
        // Only the first three slots hold profiles; every slot past them must be empty, disabled
        // and without a portrait.
        if (slot <= 3)
        {
            EXPECT_EQ(SlotText(slot), names[slot - 1]);
            EXPECT_TRUE(radio->IsEnabled()) << slot;
            EXPECT_TRUE(portrait->GetLocal().visible) << slot;
            EXPECT_EQ(radio->IsChecked(), slot == 2) << slot;
        }
        else
        {
            EXPECT_EQ(SlotText(slot), "");
            EXPECT_FALSE(radio->IsEnabled()) << slot;
            EXPECT_FALSE(portrait->GetLocal().visible) << slot;
        }
    }
    // "Player" was made male by the first run; the others as given.
    EXPECT_EQ(NodeAs<AnimatedSpriteNode>("portrait_2")->GetFrame(), AccountMode::kPortraitFemale);
    EXPECT_EQ(NodeAs<AnimatedSpriteNode>("portrait_3")->GetFrame(), AccountMode::kPortraitMale);
    ASSERT_NE(screen->GetSelected(), nullptr);
    EXPECT_EQ(screen->GetSelected()->Name(), "Zo\u00eb");
}

TEST_F(AccountScreensTest, ChoosingASlotThenCancelChangesNothing)
{
    // The screen below lets IsBackOnTheScreenBelow confirm that the profile screen itself closed.
    PushScreenBelow();
    AddProfiles({"Ann", "Bo"});
    OpenProfiles();
    // Choosing slot 3 only moves the screen's selection to "Bo"; the current profile stays
    // "Player" until OK.
    Send("profile_slot_3", "RadioButtonClick");
    EXPECT_EQ(TopAs<AccountMode>()->GetSelected()->Name(), "Bo");
    Click("Cancel");
    Settle();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
    EXPECT_EQ(CurrentName(), "Player");
}

TEST_F(AccountScreensTest, ChoosingASlotThenOkMakesItCurrent)
{
    PushScreenBelow();
    AddProfiles({"Ann", "Bo"});
    OpenProfiles();
    Send("profile_slot_2", "RadioButtonClick");
    Click("OK");
    // Checked before Settle: the current profile changes when OK is clicked, not after the screen
    // has gone.
    EXPECT_EQ(CurrentName(), "Ann");
    Settle();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
}

TEST_F(AccountScreensTest, OkWithoutAChosenSlotDoesNothing)
{
    // Eleven folders: the current profile has no slot.
    for (int i = 1; i <= 10; ++i)
        AddProfiles({"P" + std::to_string(i)});
    // "P10" is the eleventh profile, past the last slot, so no slot is checked and the selection
    // is null.
    game->accounts.Select("P10");
    OpenProfiles();
    ASSERT_EQ(TopAs<AccountMode>()->GetSelected(), nullptr);
    Click("OK");
    // Two steps give the screen time to act on OK; it stays the only mode and the current profile
    // is unchanged.
    Step(2);
    EXPECT_NE(TopAs<AccountMode>(), nullptr);
    EXPECT_EQ(ModeCount(), 1u);
    EXPECT_EQ(CurrentName(), "P10");
}

TEST_F(AccountScreensTest, DeletingTheCurrentProfileMakesTheFirstRemainingOneCurrent)
{
    AddProfiles({"Ann", "Bo"});
    game->accounts.Select("Ann");
    OpenProfiles();
    // No slot is clicked, so Delete acts on the selection the screen opened with, the current
    // profile "Ann".
    Click("Delete");
    Step();
    auto* dialog = TopAs<AccountDeleteMode>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetProfileName(), "Ann");
    EXPECT_EQ(NodeAs<TextSpriteNode>("text_profile_name")->GetText(), "Ann");
    Click("button_yes");
    Step();
    ASSERT_NE(TopAs<AccountMode>(), nullptr);
    // Both the list and the folders lose "Ann", and "Player", first of what remains, becomes
    // current.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Player", "Bo"}));
    EXPECT_EQ(ProfileFolders(), 2u);
    EXPECT_EQ(CurrentName(), "Player");
    EXPECT_EQ(SlotText(1), "Player");
    // With two profiles left, slot 3 is empty and slot 1 is checked to match the new current
    // profile.
    EXPECT_EQ(SlotText(3), "");
    EXPECT_TRUE(NodeAs<RadioButtonNode>("profile_slot_1")->IsChecked());
    EXPECT_EQ(TopAs<AccountMode>()->GetSelected(), game->accounts.CurrentAccount());
}

TEST_F(AccountScreensTest, TheOtherButtonOfTheDeleteDialogKeepsTheProfile)
{
    AddProfiles({"Ann"});
    OpenProfiles();
    Send("profile_slot_2", "RadioButtonClick");
    Click("Delete");
    Step();
    Click("button_no");
    Step();
    // No closes only the dialog; the profile screen is back on top and "Ann" is still listed.
    EXPECT_NE(TopAs<AccountMode>(), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Player", "Ann"}));
}

TEST_F(AccountScreensTest, TheLastProfileIsNeverDeleted)
{
    PushScreenBelow();
    // Pushed straight over the screen below, with the only profile, so no profile screen is
    // involved.
    Push(std::make_unique<AccountDeleteMode>(Services(), *game->accounts.CurrentAccount()));
    Click("button_yes");
    Step();
    // Yes closes the dialog even though it refuses to delete, and the folder stays on disk.
    EXPECT_TRUE(IsBackOnTheScreenBelow());
    EXPECT_EQ(Names(), std::vector<std::string>{"Player"});
    EXPECT_EQ(ProfileFolders(), 1u);
}

TEST_F(AccountScreensTest, BothDialogsDimTheScreenByHalf)
{
    AddProfiles({"Ann"});
    Push(std::make_unique<AccountDeleteMode>(Services(), *game->accounts.Accounts()[1]));
    Push(std::make_unique<NewAccountMode>(Services(), false));
    for (size_t i = 0; i < 2; ++i)
    {
        // Reads the window's first two modes, one per dialog; each must draw translucently so the
        // screen under it still shows.
        auto* mode = dynamic_cast<SceneApplicationMode*>(fixture->window->GetMode(i));
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->GetDrawMode(), ApplicationMode::kTranslucent);
        ASSERT_FALSE(mode->GetRoot()->GetChildren().empty());
        // The first child of each dialog's root is the cover, a black fill at half alpha.
        auto* cover = dynamic_cast<FillScreenNode*>(mode->GetRoot()->GetChildren().front());
        ASSERT_NE(cover, nullptr) << i;
        EXPECT_FLOAT_EQ(cover->GetLocal().color.a, 0.5f);
        EXPECT_EQ(cover->GetLocal().color.r, 0.0f);
    }
}

TEST_F(AccountScreensTest, TheNameAppearsOnceAGenderIsChosen)
{
    Push(std::make_unique<NewAccountMode>(Services(), false));
    // Female is the default gender, yet these stay hidden: only a gender click shows the name
    // entry.
    for (const char* name : {"name", "text_instruction_2", "insert_field", "letter_grid"})
        EXPECT_FALSE(Node(name)->GetLocal().visible) << name;
    EXPECT_EQ(TopAs<NewAccountMode>()->GetGender(), NewAccountMode::kFemale);
    Send("male_new_profile", "RadioButtonClick");
    EXPECT_EQ(TopAs<NewAccountMode>()->GetGender(), NewAccountMode::kMale);
    for (const char* name : {"name", "text_instruction_2", "insert_field", "letter_grid"})
        EXPECT_TRUE(Node(name)->GetLocal().visible) << name;
    // Not a first run, so cancel is offered.
    EXPECT_TRUE(Node("button_cancel")->GetLocal().visible);
}

TEST_F(AccountScreensTest, OkIsEnabledOnlyForAnAvailableNameAfterEveryCharacter)
{
    AddProfiles({"Ann"});
    Push(std::make_unique<NewAccountMode>(Services(), false));
    Send("female_new_profile", "RadioButtonClick");
    SceneNode* ok = Node("button_ok");
    EXPECT_FALSE(IsEnabled(ok));
    const struct
    {
        char32_t character;
        bool enabled;
    } steps[] = {{U'A', true}, {U'n', true}, {U'n', false}, {U'a', true}};
    for (const auto& step : steps)
    {
        Type(std::u32string(1, step.character));
        EXPECT_EQ(IsEnabled(ok), step.enabled) << TopAs<NewAccountMode>()->GetName();
    }
    Key(VirtualKey::Back);
    EXPECT_FALSE(IsEnabled(ok));
    // OK on a taken name does nothing; the dialog stays.
    Click("button_ok");
    Step();
    EXPECT_NE(TopAs<NewAccountMode>(), nullptr);
    // Still two profiles, so OK on a disabled button made nothing.
    EXPECT_EQ(game->accounts.Accounts().size(), 2u);
}

TEST_F(AccountScreensTest, ATakenNameIsNamedAsSuchUntilTheNameIsFreeAgain)
{
    AddProfiles({"Ann"});
    Push(std::make_unique<NewAccountMode>(Services(), false));
    SceneNode* warning = Node("text_name_taken");
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->GetLocal().visible);
    Send("female_new_profile", "RadioButtonClick");
    const struct
    {
        int key; // a typed character, or VirtualKey::Back
        char32_t character;
        bool enabled;
        bool warned;
    } steps[] = {{VirtualKey::Packet, U'A', true, false}, {VirtualKey::Packet, U'n', true, false},
                 {VirtualKey::Packet, U'n', false, true}, {VirtualKey::Packet, U'a', true, false},
                 {VirtualKey::Back, 0, false, true},      {VirtualKey::Back, 0, true, false},
                 {VirtualKey::Back, 0, true, false},      {VirtualKey::Back, 0, false, false}};
    for (const auto& step : steps)
    {
        // Keys are sent one at a time here so Back steps can share the table with typed
        // characters.
        typed = step.character;
        Key(step.key);
        typed = 0;
        const std::string name = TopAs<NewAccountMode>()->GetName();
        EXPECT_EQ(IsEnabled(Node("button_ok")), step.enabled) << '"' << name << '"';
        EXPECT_EQ(warning->GetLocal().visible, step.warned) << '"' << name << '"';
        EXPECT_EQ(TopAs<NewAccountMode>()->IsNameTakenShown(), step.warned) << '"' << name << '"';
    }
}

TEST_F(AccountScreensTest, TheNameTakesTwelveCharactersOfAnyLatinLetters)
{
    PushScreenBelow();
    Push(std::make_unique<NewAccountMode>(Services(), false));
    Send("female_new_profile", "RadioButtonClick");
    Type(U"\u0141ucja A\u011fr\u0131 Zo\u00eb");
    EXPECT_EQ(TopAs<NewAccountMode>()->GetName(), "\u0141ucja A\u011fr\u0131 Z");
    Key(VirtualKey::Back);
    // Two Backs remove "Z" and the space before it, leaving ten characters.
    Key(VirtualKey::Back);
    // A character the name font cannot draw is refused rather than shown as an empty box.
    Type(U"\u4e2d\u00df");
    EXPECT_EQ(TopAs<NewAccountMode>()->GetName(), "\u0141ucja A\u011fr\u0131\u00df");
    Click("button_ok");
    Step();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Player", "\u0141ucja A\u011fr\u0131\u00df"}));
    // Made from the profile screen, the new profile becomes current.
    EXPECT_EQ(CurrentName(), "\u0141ucja A\u011fr\u0131\u00df");
    EXPECT_EQ(game->accounts.CurrentAccount()->Gender(), NewAccountMode::kFemale);
}

// Without a keyboard: a pad's focus moves between the grid's buttons and presses them.
TEST_F(AccountScreensTest, TheLetterGridTypesDeletesAndConfirmsTheName)
{
    // "ANN" exists, so typing it on the grid must disable OK.
    AddProfiles({"ANN"});
    PushScreenBelow();
    Push(std::make_unique<NewAccountMode>(Services(), false));
    // Hidden until a gender is chosen, the grid types nothing.
    Click("letter_Q");
    EXPECT_EQ(TopAs<NewAccountMode>()->GetName(), "");
    Send("male_new_profile", "RadioButtonClick");
    const struct
    {
        const char* key;
        const char* name;
        bool enabled;
    } steps[] = {{"letter_A", "A", true},        {"letter_N", "AN", true},        {"letter_N", "ANN", false},
                 {"letter_space", "ANN ", true}, {"letter_delete", "ANN", false}, {"letter_delete", "AN", true},
                 {"letter_delete", "A", true},   {"letter_delete", "", false},    {"letter_delete", "", false},
                 {"letter_K", "K", true},        {"letter_A", "KA", true},        {"letter_I", "KAI", true},
                 {"letter_7", "KAI7", true}};
    for (const auto& step : steps)
    {
        Click(step.key);
        EXPECT_EQ(TopAs<NewAccountMode>()->GetName(), step.name) << step.key;
        EXPECT_EQ(IsEnabled(Node("button_ok")), step.enabled) << step.name;
    }
    // The grid and the keyboard type into the same name, at the cursor.
    Type(U"x");
    // Done confirms like OK, creating "KAI7x" after the keyboard's "x" was appended to the grid's
    // "KAI7".
    Click("letter_done");
    Step();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Player", "ANN", "KAI7x"}));
    EXPECT_EQ(game->accounts.CurrentAccount()->Gender(), NewAccountMode::kMale);
}

TEST_F(AccountScreensTest, TheLetterGridStopsAtTwelveCharactersAndDoneRefusesATakenName)
{
    // First-run mode, where the name "Player" still counts as taken.
    Push(std::make_unique<NewAccountMode>(Services(), true));
    Send("female_new_profile", "RadioButtonClick");
    for (const char* key : {"letter_P", "letter_L", "letter_A", "letter_Y", "letter_E", "letter_R"})
        Click(key);
    EXPECT_EQ(TopAs<NewAccountMode>()->GetName(), "PLAYER");
    for (int i = 0; i < 10; ++i)
        Click("letter_0");
    // Six letters and ten zeros make sixteen clicks, but only six zeros fit, stopping at twelve
    // characters.
    EXPECT_EQ(TopAs<NewAccountMode>()->GetName(), "PLAYER000000");
    for (int i = 0; i < 12; ++i)
        Click("letter_delete");
    Type(U"Player");
    Click("letter_done");
    Step();
    // Done on a taken name leaves the dialog open and creates nothing.
    EXPECT_NE(TopAs<NewAccountMode>(), nullptr);
    EXPECT_EQ(Names(), std::vector<std::string>{"Player"});
}

// The focus navigator moves between neighbours by place: the keys stand in full rows and columns
// of one pitch, every letter and digit among them.
TEST_F(AccountScreensTest, TheLetterGridIsARegularGridOfNamedButtons)
{
    Push(std::make_unique<NewAccountMode>(Services(), false));
    SceneNode* grid = Node("letter_grid");
    ASSERT_NE(grid, nullptr);
    std::set<float> columns;
    std::set<float> rows;
    std::set<std::string> names;
    std::u32string characters;
    for (const SceneNode* key : grid->GetChildren())
    {
        ASSERT_NE(dynamic_cast<const ButtonNode*>(key), nullptr) << key->GetName().GetString();
        // Each key's name alone must say what it does; a name that reads as None would be a grid
        // button no key handler knows.
        const LetterKey read = ReadLetterKey(key->GetName().GetString());
        EXPECT_NE(read.kind, LetterKey::Kind::None) << key->GetName().GetString();
        if (read.kind == LetterKey::Kind::Character)
            characters += read.character;
        names.insert(key->GetName().GetString());
        columns.insert(key->GetLocal().x);
        rows.insert(key->GetLocal().y);
        EXPECT_FLOAT_EQ(key->GetLocal().width, grid->GetChildren().front()->GetLocal().width);
    }
    EXPECT_EQ(names.size(), grid->GetChildren().size());
    // Distinct names and a column count times row count equal to the key count show the keys fill
    // whole rows and columns.
    EXPECT_EQ(columns.size() * rows.size(), grid->GetChildren().size());
    for (const std::set<float>* line : {&columns, &rows})
    {
        ASSERT_GE(line->size(), 2u);
        // The pitch is the gap between the two smallest values; for columns {10, 60, 110} it is
        // 50, and each next value must match 10, 60, 110 in turn.
        const float pitch = *std::next(line->begin()) - *line->begin();
        EXPECT_GT(pitch, 0.0f);
        float expected = *line->begin();
        for (const float at : *line)
        {
            EXPECT_FLOAT_EQ(at, expected);
            expected += pitch;
        }
    }
    // Column pitch wider than a key keeps neighbouring keys apart.
    EXPECT_GT(*std::next(columns.begin()) - *columns.begin(), grid->GetChildren().front()->GetLocal().width);
    for (const char32_t c : std::u32string(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "))
        EXPECT_NE(characters.find(c), std::u32string::npos) << static_cast<char>(c);
    for (const char* name : {"letter_delete", "letter_done"})
        EXPECT_EQ(names.count(name), 1u) << name;
}

TEST_F(AccountScreensTest, CancelMakesNoProfile)
{
    PushScreenBelow();
    Push(std::make_unique<NewAccountMode>(Services(), false));
    Send("male_new_profile", "RadioButtonClick");
    Type(U"Kai");
    Click("button_cancel");
    // Cancel closes the dialog after a name was typed, and the list still holds only "Player".
    Step();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
    EXPECT_EQ(Names(), std::vector<std::string>{"Player"});
}

TEST_F(AccountScreensTest, TheFirstRunsDialogReplacesTheStandInProfileAndCannotBeCancelled)
{
    PushScreenBelow();
    // The first run's "Player" was made in this run, which is what the first-run dialog replaces.
    ASSERT_TRUE(game->accounts.CurrentAccount()->CreatedThisRun());
    Push(std::make_unique<NewAccountMode>(Services(), true));
    EXPECT_FALSE(Node("button_cancel")->GetLocal().visible);
    // Even a cancel that reached the dialog would not close it.
    Click("button_cancel");
    Step();
    ASSERT_NE(TopAs<NewAccountMode>(), nullptr);
    Send("female_new_profile", "RadioButtonClick");
    Type(U"Player");
    // "Player" is taken while it exists, so it cannot be chosen even here.
    EXPECT_FALSE(IsEnabled(Node("button_ok")));
    // Six Backs clear the six characters of "Player".
    for (int i = 0; i < 6; ++i)
        Key(VirtualKey::Back);
    Type(U"Zo\u00eb");
    Click("button_ok");
    Step();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
    // The new profile takes the old one's place: it is the only name, the current profile, and the
    // only folder.
    EXPECT_EQ(Names(), std::vector<std::string>{"Zo\u00eb"});
    EXPECT_EQ(CurrentName(), "Zo\u00eb");
    EXPECT_EQ(game->accounts.CurrentAccount()->Gender(), NewAccountMode::kFemale);
    EXPECT_EQ(ProfileFolders(), 1u);
}
} // namespace
