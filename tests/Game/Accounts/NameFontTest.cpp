// Every letter of Latin-1 and Latin Extended-A that a player may type into a name is drawn by the
// fonts that show names: the name field, the profile slots, the menu and the high scores.
#include "../MenuScreenFixture.h"
#include "Framework/Components.h"
#include "Framework/ResourceManager.h"
#include "Game/Accounts/AccountMode.h"
#include "Game/Accounts/NewAccountMode.h"
#include "Game/Menus/HighScoresMode.h"
#include "Game/Screens/MainMenuMode.h"
#include "Graphics/Font.h"

#include <set>

namespace
{
class NameFontTest : public MenuScreenFixture
{
protected:
    // The fonts of these nodes below the top screen.
    std::set<Graphics::Font*> FontsOf(std::initializer_list<const char*> names)
    {
        std::set<Graphics::Font*> fonts;
        for (const char* name : names)
        {
            auto* node = dynamic_cast<IFontComponent*>(Node(name));
            EXPECT_NE(node, nullptr) << name;
            if (node != nullptr && node->GetFont() != nullptr)
                fonts.insert(node->GetFont());
            else
                ADD_FAILURE() << name << " has no font";
        }
        return fonts;
    }
    static void ExpectDrawsNames(Graphics::Font* font, const char* where)
    {
        for (char32_t c = 0x20; c <= 0x17F; ++c)
        {
            if (c >= 0x7F && c <= 0xA0)
                continue; // controls and the no-break blank are no letters of a name
            EXPECT_TRUE(font->HasGlyph(c)) << where << ": U+" << std::hex << static_cast<int>(c);
        }
    }
};

TEST_F(NameFontTest, TheProfileScreensDrawEveryLatinLetter)
{
    ASSERT_TRUE(Accounts().Initialise(user.Root()));
    Push(std::make_unique<NewAccountMode>(Services(), true));
    for (Graphics::Font* font : FontsOf({"name"}))
        ExpectDrawsNames(font, "name field");
    fixture->window->QueueModeOperation(nullptr, ModeOperation::Pop);
    Step();
    ResourceManager::Instance().Load("profiles");
    Push(std::make_unique<HighScoresMode>(Services(), user.Root()));
    for (Graphics::Font* font : FontsOf({"text_name_1", "text_name_10"}))
        ExpectDrawsNames(font, "high scores");
}

TEST_F(NameFontTest, TheProfileSlotsDrawEveryLatinLetter)
{
    ASSERT_TRUE(Accounts().Initialise(user.Root()));
    Push(std::make_unique<AccountMode>(Services(), nullptr));
    for (Graphics::Font* font : FontsOf({"text_name_1", "text_name_10"}))
        ExpectDrawsNames(font, "profile slots");
}

TEST_F(NameFontTest, TheMenuDrawsEveryLatinLetter)
{
    MixerSoundManager::Instance().StartSound(MixerSoundManager::Output::Offline);
    ResourceManager::Instance().Load("game_sounds");
    MainMenuMode::SetTitleShown(true);
    Push(std::make_unique<MainMenuMode>(Services()));
    for (Graphics::Font* font : FontsOf({"text_profile_name"}))
        ExpectDrawsNames(font, "menu");
    MainMenuMode::SetTitleShown(false);
    fixture.reset();
    MixerSoundManager::Instance().ShutdownSound();
}
} // namespace
