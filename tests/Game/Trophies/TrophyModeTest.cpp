// The trophy room and the celebration on the built data, with the shipped trophies.
#include "Game/Trophies/TrophyMode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../DistDataSupport.h"
#include "../GameTestServices.h"
#include "../Progress/ProgressTestSupport.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Trophies/IconRollableTrophyPanel.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/TrophyResourceFactories.h"
#include "Game/Trophies/WinTrophyMode.h"
#include "Graphics/Image.h"
#include "Graphics/PngWriter.h"
#include "Graphics/cImageCanvas.h"
#include "Scene/TextSpriteNode.h"
#include "TrophyPanelTestSupport.h"

namespace
{
// Each test gets built resources read from the data folder, with the user's files under a
// temporary tree. SetUp registers the trophy factories, loads the shared UI, task and trophy
// groups, and initialises accounts. It then builds a TrophyManager over the accounts and game
// services over the resources and levels.
class TrophyModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty result means no built data was found, so the test is skipped rather than
        // failed.
        const std::string dist = FindDist();
        if (dist.empty())
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        data = std::make_unique<DistResources>(dist, user.Root(), MixerSoundManager::Instance());
        // Registered before the trophy task and trophy groups are loaded below.
        RegisterTrophyResourceFactories(data->GetResources());
        // The game holds the shared fonts, pictures and buttons for the whole run.
        data->GetResources().Load("shared_ui");
        data->GetResources().Load(TrophyManager::kTaskGroup);
        data->GetResources().Load(TrophyManager::kTrophyGroup);
        // The manager below reads and saves through these accounts, so a failed initialise stops
        // the test here.
        ASSERT_TRUE(accounts.Initialise(user.Root()));
        manager = std::make_unique<TrophyManager>(accounts);
        game =
            std::make_unique<GameTestServices>(data->GetResources(), MixerSoundManager::Instance(), data->GetLevels());
    }
    // Releases the services, then the manager, then the resources, the reverse of the order SetUp
    // made them, since the services were built on the resources and levels.
    void TearDown() override
    {
        game.reset();
        manager.reset();
        data.reset();
    }
    // Depth-first search that checks a node before its children and returns the first node with
    // the given name. It returns null when nothing matches or the start node is null.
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

    TempTree user;
    AccountManager accounts;
    std::unique_ptr<DistResources> data;
    std::unique_ptr<TrophyManager> manager;
    std::unique_ptr<GameTestServices> game;
};
} // namespace

TEST_F(TrophyModeTest, TheFirstVisitShowsEveryTrophyIncompleteAndIsRemembered)
{
    TrophyMode room(game->Get(), *manager);
    room.Enter();
    // One panel for each trophy in ordinal order.
    ASSERT_EQ(room.GetPanels().size(), Trophy::InOrdinalOrder().size());
    EXPECT_GE(room.GetPanels().size(), 10u);
    EXPECT_EQ(room.GetRevealCount(), 0);
    for (const IconRollableTrophyPanel* panel : room.GetPanels())
        EXPECT_FALSE(panel->IsTrophyShown()) << panel->GetTrophy()->GetName().GetText();
    // Entering the room sets the seen flag. A second manager over the same accounts reads it back,
    // which shows that it was saved.
    EXPECT_TRUE(manager->SeenTrophyScreen());
    TrophyManager reread(accounts);
    EXPECT_TRUE(reread.SeenTrophyScreen()) << "the visit is saved";
    auto* caption = dynamic_cast<TextSpriteNode*>(Find(room.GetRoot(), "roll_over_description"));
    ASSERT_NE(caption, nullptr);
    // Rolling over the first panel writes its trophy's text, with the progress count in brackets,
    // into the room's shared caption node.
    room.GetPanels()[0]->ShowCaption();
    EXPECT_EQ(caption->GetText(), "Groove Starter: get a combo of 25 on a won level with this goal (0/1)");
    room.Exit();
}

TEST_F(TrophyModeTest, ATrophyCompletedSinceTheLastVisitIsRevealedOnce)
{
    // The screen counts as already seen, so the trophy completed by this task on this level is one
    // completed since the last visit.
    manager->SetSeenTrophyScreen(true);
    manager->MarkCompleted(Name("combo_25"), Name("ny_midnight_taxi_1"));
    {
        TrophyMode room(game->Get(), *manager);
        room.Enter();
        EXPECT_EQ(room.GetRevealCount(), 1);
        EXPECT_TRUE(manager->Viewed(Name("trophy_groove_starter")));
        room.Exit();
    }
    TrophyMode again(game->Get(), *manager);
    again.Enter();
    EXPECT_EQ(again.GetRevealCount(), 0);
    ASSERT_FALSE(again.GetPanels().empty());
    EXPECT_TRUE(again.GetPanels()[0]->IsTrophyShown());
    EXPECT_TRUE(again.GetPanels()[0]->IsStampShown());
    again.Exit();
}

TEST_F(TrophyModeTest, OnlyTheFirstFifteenGoalsAreShownAndUnmatchedOnesAreHidden)
{
    TrophyMode room(game->Get(), *manager);
    room.Enter();
    // The room is passed as the database that takes ownership of the hand-built nodes.
    SceneNode* goals = TrophyPanelTest::AddNode(room, room.GetRoot(), "more_goals");
    std::vector<SceneNode*> children;
    for (int i = 0; i < 17; ++i)
        children.push_back(TrophyPanelTest::AddNode(room, goals, ("slot_" + std::to_string(i)).c_str()));
    // The slot named like a trophy takes it; the others take the trophy of their index.
    children[14]->SetNodeName(Name("trophy_top_grade"));
    const size_t before = room.GetPanels().size();
    // The caption is built from a null node with empty text.
    room.ShowTrophies(goals, TrophyCaption(nullptr, ""));
    const size_t trophies = Trophy::InOrdinalOrder().size();
    size_t expected = 0;
    // A slot of the first fifteen gets a panel when a trophy has its index, or when it is slot 14,
    // which is named after a trophy. With 12 trophies, slots 0 to 11 and 14 would give 13 panels.
    for (size_t i = 0; i < 15; ++i)
        expected += (i == 14 || i < trophies) ? 1 : 0;
    EXPECT_EQ(room.GetPanels().size() - before, expected);
    // Slot 14 is the last of the fifteen to be handled, so its panel is appended last.
    EXPECT_EQ(room.GetPanels().back()->GetTrophy(), Trophy::Find(Name("trophy_top_grade")));
    // Slots from the trophy count up to 13 have no trophy of their own and get hidden. The loop
    // does nothing when there are 14 or more trophies.
    for (size_t i = trophies; i < 14; ++i)
    {
        EXPECT_FALSE(children[i]->GetLocal().visible) << "no trophy has ordinal " << i;
    }
    EXPECT_EQ(children[16]->GetLocal().visible, true) << "slots past the fifteenth are left alone";
    room.Exit();
}

TEST_F(TrophyModeTest, TheCelebrationShowsOnlyItsTrophyAndItsText)
{
    manager->MarkCompleted(Name("combo_25"), Name("ny_midnight_taxi_1"));
    const Trophy* trophy = Trophy::Find(Name("trophy_groove_starter"));
    ASSERT_NE(trophy, nullptr);
    // The last argument is a callable with no arguments, which does nothing here.
    WinTrophyMode win(game->Get(), *trophy, [] {});
    win.Enter();
    ASSERT_NE(win.GetShownTrophy(), nullptr);
    EXPECT_EQ(win.GetShownTrophy()->GetNodeName(), Name("trophy_groove_starter"));
    SceneNode* pictures = Find(win.GetRoot(), "trophy");
    ASSERT_NE(pictures, nullptr);
    int shown = 0;
    for (SceneNode* child : pictures->GetChildren())
        shown += child->GetLocal().visible ? 1 : 0;
    // Exactly one child of the "trophy" node may be visible, the picture of the shown trophy.
    EXPECT_EQ(shown, 1);
    auto* message = dynamic_cast<TextSpriteNode*>(Find(win.GetRoot(), "text_message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetText(), "Groove Starter: a combo of 25 on a won level with this goal");
    win.Exit();
}

// Saves trophy_win.png in $ZEMBRALA_SCREENSHOT_DIR (else the temporary folder) for a person to
// look at: the celebration a second after it opened.
TEST_F(TrophyModeTest, TheCelebrationIsDrawn)
{
    manager->MarkCompleted(Name("sets_5"), Name("ny_neon_avenue_1"));
    const Trophy* trophy = Trophy::Find(Name("trophy_full_house"));
    ASSERT_NE(trophy, nullptr);
    WinTrophyMode win(game->Get(), *trophy, [] {});
    win.Enter();
    // 60 steps of 0.02 advance the mode by 1.2 in all before it is drawn.
    for (int i = 0; i < 60; ++i)
        win.Update(0.02f);
    Graphics::Image frame(800, 600);
    Graphics::cImageCanvas canvas(&frame);
    // Drawing goes to the 800 by 600 image only while this context is pushed. Popping it
    // afterwards keeps later drawing off the test's image.
    Graphics::PushDrawingContext({&canvas, {}});
    win.Draw();
    Graphics::PopDrawingContext();
    ASSERT_NE(win.GetShownTrophy(), nullptr);
    const Rectf at = win.GetShownTrophy()->GetWorldRect();
    // Samples the centre of the shown trophy's world rectangle. For a rectangle at (100, 50), 200
    // wide and 100 high, that is pixel (200, 100). The mask drops the top byte, so the low three
    // bytes must not all be zero.
    EXPECT_NE(frame.GetPixel(static_cast<int>(at.x + at.width / 2), static_cast<int>(at.y + at.height / 2)) &
                  0x00FFFFFFu,
              0u);
    // The screenshot folder from the environment is used when it is set, otherwise the system
    // temporary directory.
    const char* folder = std::getenv("ZEMBRALA_SCREENSHOT_DIR");
    const std::filesystem::path path =
        std::filesystem::path(folder != nullptr ? folder : std::filesystem::temp_directory_path().string()) /
        "trophy_win.png";
    ASSERT_TRUE(Graphics::SavePng(path.string(), frame.GetPixels(), frame.GetWidth(), frame.GetHeight()));
    win.Exit();
}
