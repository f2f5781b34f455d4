// The main menu's buttons open their screens above it (some through a fade), and the menu shows
// the current profile's name and portrait, again whenever it is on top.
#include "Game/Screens/MainMenuMode.h"

#include "../MenuScreenFixture.h"
#include "Framework/ResourceManager.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/ScreenOpeners.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
// The fixture pushes a real MainMenuMode. The five screens its buttons open are swapped for
// RecordingMode factories, so each click can be traced to a named screen and to the menu that
// opened it.
class MainMenuScreensTest : public MenuScreenFixture
{
protected:
    void SetUp() override
    {
        MenuScreenFixture::SetUp();
        // When the base fixture has skipped the test, none of the setup below runs.
        if (IsSkipped())
            return;
        MixerSoundManager::Instance().StartSound(MixerSoundManager::Output::Offline);
        ResourceManager::Instance().Load("game_sounds");
        ASSERT_TRUE(Accounts().Initialise(user.Root()));
        // Each factory records the menu it was called with and returns a RecordingMode carrying
        // the screen's name. TopName reads that name back.
        for (const char* screen : {ScreenNames::kHighScores, ScreenNames::kCredits, ScreenNames::kAccounts,
                                   ScreenNames::kOptions, ScreenNames::kQuitConfirm})
            RegisterScreen(screen,
                           [this, screen](MainMenuMode* menu)
                           {
                               openedFrom = menu;
                               return std::make_unique<RecordingMode>(screen, fixture->log);
                           });
        // With the title marked as shown, the menu appears at once on entry, so its buttons are
        // there to click without going through the title's play button.
        MainMenuMode::SetTitleShown(true);
        Push(std::make_unique<MainMenuMode>(Services()));
        menu = TopAs<MainMenuMode>();
    }
    void TearDown() override
    {
        // The fixture is released and the sound shut down only when the fixture exists, and in
        // that order.
        if (fixture)
        {
            fixture.reset();
            MixerSoundManager::Instance().ShutdownSound();
        }
        ClearScreens();
        // The flag is static, so it is cleared here to keep it from carrying over into the next
        // test.
        MainMenuMode::SetTitleShown(false);
        MenuScreenFixture::TearDown();
    }

    std::string TopName() const
    {
        auto* recording = dynamic_cast<RecordingMode*>(Top());
        // The result is empty when the top is not a RecordingMode, such as the menu itself or a
        // FadeInMode still running.
        return recording != nullptr ? recording->name : "";
    }

    MainMenuMode* menu = nullptr;
    MainMenuMode* openedFrom = nullptr;
};

TEST_F(MainMenuScreensTest, EachButtonOpensItsScreenAboveTheMenu)
{
    const struct
    {
        const char* button;
        const char* screen;
        bool fade;
    } buttons[] = {{"button_high_scores", ScreenNames::kHighScores, true},
                   {"button_credits", ScreenNames::kCredits, true},
                   {"button_change", ScreenNames::kAccounts, true},
                   {"button_options", ScreenNames::kOptions, false},
                   {"button_quit", ScreenNames::kQuitConfirm, false}};
    // Each round starts with the menu on top. One Step shows whether a fade came first, and Settle
    // leaves the recorded screen above the menu, so there are two modes. The pop then returns to
    // the menu for the next button.
    for (const auto& b : buttons)
    {
        ASSERT_EQ(Top(), menu);
        Click(b.button);
        Step();
        EXPECT_EQ(dynamic_cast<FadeInMode*>(Top()) != nullptr, b.fade) << b.button;
        Settle();
        EXPECT_EQ(TopName(), b.screen) << b.button;
        EXPECT_EQ(ModeCount(), 2u) << b.button;
        EXPECT_EQ(openedFrom, menu) << b.button;
        fixture->window->QueueModeOperation(nullptr, ModeOperation::Pop);
        Step();
    }
}

TEST_F(MainMenuScreensTest, TheMenuShowsTheCurrentProfileAgainWhenItIsOnTop)
{
    auto* name = NodeAs<TextSpriteNode>("text_profile_name");
    auto* portrait = NodeAs<AnimatedSpriteNode>("profile_portrait");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(name->GetText(), "Player");
    EXPECT_EQ(portrait->GetFrame(), 2); // male
    AccountManager& accounts = Accounts();
    ASSERT_NE(accounts.Create("\u0141ucja", 1), nullptr);
    Click("button_change");
    Settle();
    // The profile is changed while the accounts screen is on top. Popping it brings the menu back
    // on top, and the menu then shows the new profile's name and portrait.
    accounts.Select("\u0141ucja");
    fixture->window->QueueModeOperation(nullptr, ModeOperation::Pop);
    Step();
    ASSERT_EQ(Top(), menu);
    EXPECT_EQ(name->GetText(), "\u0141ucja");
    EXPECT_EQ(portrait->GetFrame(), 1); // female
}
} // namespace
