// The main menu on the built data: the title with its play button the first time in a run, the
// menu at once afterwards, and the menu after the title's button is clicked.
#include "Game/Screens/MainMenuMode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../DistDataSupport.h"
#include "../GameTestServices.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectMessage.h"
#include "Framework/ResourceManager.h"
#include "Scene/SceneNode.h"

namespace
{
class MainMenuModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string dist = FindDist();
        if (dist.empty())
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        const auto userDir = std::filesystem::temp_directory_path() / "zembrala-main-menu-test";
        std::filesystem::create_directories(userDir);
        data = std::make_unique<DistResources>(dist, userDir.string(), MixerSoundManager::Instance());
        MixerSoundManager::Instance().StartSound(MixerSoundManager::Output::Offline);
        // The loading screen has loaded the game's sounds, the menu loops among them, by the time the menu shows.
        ResourceManager::Instance().Load("game_sounds");
        MainMenuMode::SetTitleShown(false);
        game =
            std::make_unique<GameTestServices>(data->GetResources(), MixerSoundManager::Instance(), data->GetLevels());
    }

    void TearDown() override
    {
        if (data)
        {
            game.reset();
            MixerSoundManager::Instance().ShutdownSound();
            data.reset();
        }
        MainMenuMode::SetTitleShown(false);
    }

    // A mode's node of that name anywhere under its root, shown or not.
    static SceneNode* Find(SceneNode* node, const char* name)
    {
        if (node == nullptr)
            return nullptr;
        if (node->GetNodeName() == Name(name))
            return node;
        for (SceneNode* child : node->GetChildren())
            if (SceneNode* found = Find(child, name))
                return found;
        return nullptr;
    }

    std::unique_ptr<DistResources> data;
    std::unique_ptr<GameTestServices> game;
};

TEST_F(MainMenuModeTest, TheTitleIsShownOncePerRun)
{
    {
        MainMenuMode first(game->Get());
        first.Enter();
        EXPECT_TRUE(MainMenuMode::IsTitleShown());
        EXPECT_NE(first.GetTitleNode(), nullptr);
        EXPECT_FALSE(first.IsMenuShown());
        EXPECT_NE(Find(first.GetRoot(), "button_play"), nullptr);
        first.Exit();
    }
    MainMenuMode again(game->Get());
    again.Enter();
    EXPECT_EQ(again.GetTitleNode(), nullptr);
    EXPECT_TRUE(again.IsMenuShown());
    EXPECT_EQ(Find(again.GetRoot(), "button_play"), nullptr);
    SceneNode* collage = Find(again.GetRoot(), "collage");
    ASSERT_NE(collage, nullptr);
    EXPECT_FALSE(collage->GetLocal().visible);
    again.Exit();
}

TEST_F(MainMenuModeTest, TheTitlesPlayButtonShowsTheMenu)
{
    MainMenuMode menu(game->Get());
    menu.Enter();
    SceneNode* logo = Find(menu.GetRoot(), "logo");
    ASSERT_NE(logo, nullptr);
    const float titleY = logo->GetLocal().y;
    Object* play = menu.FindByName(Name("button_play"));
    ASSERT_NE(play, nullptr);
    menu.HandleMessage(ObjectMessage{play->GetHandle(), Name("ButtonClick")});
    EXPECT_TRUE(menu.IsMenuShown());
    for (int i = 0; i < 100; ++i)
        menu.Update(0.02f);
    // The logo has risen to its place in the layout, 225 above where the title showed it.
    EXPECT_NEAR(logo->GetLocal().y, titleY - 225.0f, 0.5f);
    EXPECT_NE(Find(menu.GetRoot(), "button_quit"), nullptr);
    menu.Exit();
}

TEST_F(MainMenuModeTest, AClickWhereThePlayButtonStandsActsDuringItsEntrance)
{
    MainMenuMode menu(game->Get());
    menu.Enter();
    SceneNode* play = Find(menu.GetTitleNode(), "button_play");
    ASSERT_NE(play, nullptr);
    // Where the button stands once it has popped up.
    play->SetScale(1.0f, 1.0f);
    const Rectf home = play->GetWorldRect();
    play->SetScale(0.0f, 0.0f);
    const int x = static_cast<int>(home.x + home.width * 0.5f);
    const int y = static_cast<int>(home.y + home.height * 0.5f);
    // Two updates into its pop-up: drawn small, and no click there reached it.
    menu.Update(0.02f);
    menu.Update(0.02f);
    ASSERT_LT(play->GetWorldScale().x, 0.5f);
    menu.MouseMove(x, y);
    menu.MouseDown(MouseButton::Left, x, y);
    menu.MouseUp(MouseButton::Left, x, y);
    EXPECT_TRUE(menu.IsMenuShown());
    menu.Exit();
}

TEST_F(MainMenuModeTest, TheMenuMusicPlaysWhileTheMenuLives)
{
    MainMenuMode menu(game->Get());
    menu.Enter();
    const int slot = menu.GetMusicSlot();
    ASSERT_GE(slot, 0);
    EXPECT_TRUE(MixerSoundManager::Instance().IsSlotActive(slot));
    menu.Exit();
    EXPECT_FALSE(MixerSoundManager::Instance().IsSlotActive(slot));
}
} // namespace
