/*
 * Tests BoardDisplay, which builds the board's parts (beat center, cursor, beat stream, grade and
 * score displays, combo effect, one display per floor and, when asked for, colour-blind marks)
 * over a scene-node tree, and acts as a GameLevel's feedback. The fixture builds the node tree, a
 * beat line and a level on a clock set by hand. Show then makes the display and starts the level.
 * Tests drive the level or the display and read back what the parts show, that short-lived objects
 * remove themselves, and that destroying the display removes its objects and clears the score's
 * signals.
 */
#include "Game/Board/BoardDisplay.h"

#include <gtest/gtest.h>

#include "Game/Effects/ParticleSystemObject.h"

#include "../Play/PlayTestSupport.h"
#include "Audio/MixerSoundManager.h"
#include "BoardTestSupport.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/GenericMessage.h"
#include "Framework/ResourceManager.h"
#include "Game/Board/BeatCenter.h"
#include "Game/Board/ClickIndicator.h"
#include "Game/Board/ColourBlindMarks.h"
#include "Game/Board/FloorDisplay.h"
#include "Game/Board/FlyingScoreNumber.h"
#include "Game/Board/GameCursor.h"
#include "Game/Board/GradeDisplay.h"
#include "Game/Board/ScoreDisplay.h"
#include "Game/Effects/ComboEffect.h"
#include "Game/Play/BeatDot.h"
#include "Game/Play/GameLevel.h"
#include "Graphics/cImageCanvas.h"

using BoardTest::AddNode;
using BoardTest::FloorNodes;
using BoardTest::Visible;

namespace
{
// A board of four floors (the purple one closed), the health meter, the score and the combo group,
// under a level on a hand clock.
class BoardDisplayTest : public ::testing::Test
{
protected:
    // 480 ms a beat, and the clock starts at step 1 of 1000. A beat is stored on each even step
    // from 2 to 38: Keyboard when the step is a multiple of 6, Plain otherwise. The second
    // argument is step % 4, which for even steps is only 0 or 2.
    BoardDisplayTest()
    {
        clock.msPerBeat = 480.0f;
        clock.lastStep = 1000;
        clock.nextStep = 1;
        for (int step = 2; step < 40; step += 2)
        {
            line.Store(step, std::make_unique<Beat>(step % 6 == 0 ? BeatType::Keyboard : BeatType::Plain, step % 4));
        }
        // 40 starting points and 50 health are the values TheStartDrawsTheScoreHealthAndGrade
        // expects to see drawn. Floor 1, the purple one, is closed.
        definition.startingPoints = 40;
        definition.startingGlobalHealth = 50.0f;
        definition.danceFloors[1].enabled = false;

        board = AddNode(database, nullptr, "gameboard");
        for (const char* name : BoardDisplay::kFloorNodes)
        {
            floorNodes.push_back(std::make_unique<FloorNodes>(database, board, name));
        }
        // The meter is built on the 100-wide fill image, and the tests expect a fill width of 50
        // at health 50 and 15 at health 15.
        meter = std::make_unique<BoardTest::MeterNodes>(database, board, fillImage.get());
        total = AddNode<TextSpriteNode>(database, board, "score_total",
                                        std::make_unique<TextSpriteNode>(nullptr, "0", 0.0f, 2));
        // The total starts hidden, so the start test can see that the display makes it visible.
        total->SetVisible(false);
        AddNode(database, board, "Rank");
        SceneNode* combo = AddNode(database, board, "combo");
        AddNode<TextSpriteNode>(database, combo, "combo_number",
                                std::make_unique<TextSpriteNode>(nullptr, "", 0.0f, 1));

        // Setup holds pointers to fixture members, so those must outlive the level.
        GameLevel::Setup setup;
        setup.definition = &definition;
        setup.beatLine = &line;
        setup.clock = &clock;
        setup.database = &database;
        setup.modeSender = &modeSender;
        level = std::make_unique<GameLevel>(setup);
    }
    // The destructor body runs before any member is destroyed. So the display, then the level, are
    // gone while the database, clock, line and resources they use still exist.
    ~BoardDisplayTest() override
    {
        display.reset();
        level.reset();
    }

    // The display is set as the level's feedback before Start, so what Start reports reaches the
    // displays.
    void Show(SceneNode* onBoard, bool colourBlindMarks = false)
    {
        display = std::make_unique<BoardDisplay>(resources, MixerSoundManager::Instance(), database, onBoard, *level,
                                                 colourBlindMarks);
        level->SetFeedback(display.get());
        level->Start();
    }

    // Counts how many objects in the database's draw list are of type T.
    template <typename T> int CountInMode() const
    {
        int count = 0;
        for (int handle : database.GetDrawList())
        {
            count += dynamic_cast<T*>(database.GetObject(handle)) != nullptr ? 1 : 0;
        }
        return count;
    }

    GameLevelDataBase definition;
    BeatLine line{Name("board_line"), 0};
    FixedBeatClock clock;
    ObjectDatabase database;
    GenericMessageSender modeSender;
    std::unique_ptr<Graphics::Image> fillImage = BoardTest::SolidImage(100, 8);
    SceneNode* board;
    std::vector<std::unique_ptr<FloorNodes>> floorNodes;
    std::unique_ptr<BoardTest::MeterNodes> meter;
    TextSpriteNode* total;
    std::unique_ptr<GameLevel> level;
    // Nothing loaded: the board's parts show no pictures.
    ResourceManager resources;
    std::unique_ptr<BoardDisplay> display;
};

TEST_F(BoardDisplayTest, BuildsEveryPartOnTheBoard)
{
    Show(board);
    EXPECT_EQ(display->GetBeatCenterPosition(), (Vector2f{400.0f, 281.0f}));
    ASSERT_NE(display->GetCursor(), nullptr);
    ASSERT_NE(display->GetBeatStream(), nullptr);
    ASSERT_NE(display->GetGradeDisplay(), nullptr);
    ASSERT_NE(display->GetScoreDisplay(), nullptr);
    ASSERT_NE(display->GetComboEffect(), nullptr);
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(display->GetFloorDisplay(i), nullptr) << i;
    }
    // Only the open floors have a safe light.
    EXPECT_EQ(display->GetFloorDisplay(1)->GetSafeLight(), nullptr);
    EXPECT_NE(display->GetFloorDisplay(2)->GetSafeLight(), nullptr);
}

TEST_F(BoardDisplayTest, TheClosedFloorShowsOnlyItsEmptyChild)
{
    Show(board);
    // The closed floor shows only its empty child, while an open floor's background stays visible.
    const FloorNodes& purple = *floorNodes[1];
    for (SceneNode* child : purple.floor->GetChildren())
    {
        EXPECT_EQ(Visible(child), child == purple.empty) << child->GetNodeName().GetText();
    }
    EXPECT_TRUE(Visible(floorNodes[0]->bkg));
}

TEST_F(BoardDisplayTest, TheStartDrawsTheScoreHealthAndGrade)
{
    Show(board);
    EXPECT_TRUE(Visible(total));
    EXPECT_EQ(total->GetText(), "40");
    EXPECT_EQ(display->GetGradeDisplay()->GetFillWidth(), 50);
    EXPECT_FLOAT_EQ(display->GetGradeDisplay()->GetHealthShown(), 50.0f);
    EXPECT_EQ(display->GetGradeDisplay()->GetGrade(), level->GetScore().GetGrade());
}

TEST_F(BoardDisplayTest, PointsAndHealthChangesReachTheDisplays)
{
    Show(board);
    // 50 − 35 leaves 15 health, which turns the warning on and shrinks the fill to 15.
    level->ChangeHealth(-35.0f);
    EXPECT_TRUE(display->GetGradeDisplay()->IsWarningActive());
    EXPECT_EQ(display->GetGradeDisplay()->GetFillWidth(), 15);

    // A ScoreAction message with a place and 15 points raises the total from 40 to 55 and adds one
    // flying number under the board node.
    GenericMessage(level.get(), Name("ScoreAction")).Add(Vector2f{200.0f, 300.0f}).Add(15).Send();
    EXPECT_EQ(total->GetText(), "55");
    int flying = 0;
    for (SceneNode* child : board->GetChildren())
    {
        flying += dynamic_cast<FlyingScoreNumber*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(flying, 1);
}

TEST_F(BoardDisplayTest, TheCenterAndCursorFollowTheMouseAndShowTheNextSymbol)
{
    Show(board);
    display->OnMouseMoved(250, 420);
    EXPECT_EQ(display->GetBeatCenterPosition(), (Vector2f{250.0f, 420.0f}));
    EXPECT_EQ(display->GetCursor()->GetLocation(), (Vector2f{250.0f, 420.0f}));

    // With floor 2 hovered, a Guitar beat shows the diamond cursor and the guitar keyhole, and
    // lights that floor's highlight.
    level->SetHoveredFloor(2);
    display->SetNextBeatType(BeatType::Guitar);
    EXPECT_EQ(display->GetCursor()->GetImageName(), Name("cursor_diamond"));
    EXPECT_EQ(display->GetBeatCenter()->GetImageName(), Name("guitar_keyhole"));
    EXPECT_TRUE(Visible(floorNodes[2]->hilite));
}

TEST_F(BoardDisplayTest, TheDotsFallTowardsTheBeatCenter)
{
    Show(board);
    // One database update moves each dot to BeatDot::PositionAt for the new center and its steps
    // before arrival.
    display->OnMouseMoved(600, 400);
    database.Update(0.02f);
    int dots = 0;
    for (const auto& [step, object] : level->GetMeter()->GetDots())
    {
        const auto* dot = dynamic_cast<const BeatDot*>(object);
        ASSERT_NE(dot, nullptr);
        EXPECT_TRUE(dot->IsVisible()) << step;
        const Vector2f expected = BeatDot::PositionAt({600.0f, 400.0f}, dot->StepsBeforeArrival(), 12);
        EXPECT_NEAR(dot->GetLocation().x, expected.x, 1e-3f);
        EXPECT_NEAR(dot->GetLocation().y, expected.y, 1e-3f);
        ++dots;
    }
    EXPECT_GT(dots, 0);
}

TEST_F(BoardDisplayTest, TheColourBlindMarksAreMadeOnlyWhenAskedFor)
{
    // Each pass builds a fresh display. The level's feedback is cleared before the reset, so the
    // level is not left pointing at a destroyed display. After the reset, no marks are left in the
    // draw list.
    for (const bool asked : {false, true})
    {
        Show(board, asked);
        EXPECT_EQ(display->GetColourBlindMarks() != nullptr, asked) << asked;
        EXPECT_EQ(CountInMode<ColourBlindMarks>(), asked ? 1 : 0) << asked;
        level->SetFeedback(nullptr);
        display.reset();
        EXPECT_EQ(CountInMode<ColourBlindMarks>(), 0) << asked;
    }
}

// The test builds its own ColourBlindMarks from the level's meter and the display's floors, using
// solid images in made-up colours. It draws them onto an 800×600 image, so a pixel's colour tells
// which mark was drawn there.
TEST_F(BoardDisplayTest, EachFloorColouredDotAndOpenFloorCarriesItsFloorsMark)
{
    Show(board);
    // The four floors as 100-unit squares around a hub at (200, 300): green lower left, purple
    // upper right, yellow upper left, blue lower right.
    const Vector2f corners[] = {{100.0f, 300.0f}, {200.0f, 200.0f}, {100.0f, 200.0f}, {200.0f, 300.0f}};
    for (std::size_t i = 0; i < floorNodes.size(); ++i)
    {
        floorNodes[i]->floor->SetPosition(corners[i].x, corners[i].y);
        floorNodes[i]->bkg->SetSize(100.0f, 100.0f);
    }
    display->OnMouseMoved(600, 400);
    database.Update(0.02f);

    // One solid colour per floor and size: what is drawn where tells which mark it was.
    std::vector<std::unique_ptr<Graphics::Image>> owned;
    ColourBlindMarks::Images images;
    const uint32_t largeColours[] = {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u};
    const uint32_t smallColours[] = {0xFF112233u, 0xFF445566u, 0xFF778899u, 0xFFAABBCCu};
    for (std::size_t i = 0; i < 4; ++i)
    {
        owned.push_back(std::make_unique<Graphics::Image>(4, 4, std::vector<uint32_t>(16, largeColours[i]), true));
        images.large[i] = owned.back().get();
        owned.push_back(std::make_unique<Graphics::Image>(4, 4, std::vector<uint32_t>(16, smallColours[i]), true));
        images.small[i] = owned.back().get();
    }
    std::array<FloorDisplay*, 4> floors{};
    for (int i = 0; i < 4; ++i)
    {
        floors[static_cast<std::size_t>(i)] = display->GetFloorDisplay(i);
    }
    ColourBlindMarks marks(level->GetMeter(), floors, images);

    Graphics::Image frame(800, 600);
    Graphics::cImageCanvas canvas(&frame);
    Graphics::PushDrawingContext({&canvas, {}});
    marks.Draw();
    Graphics::PopDrawingContext();

    // Alpha is masked off, so only the RGB colour is compared.
    auto colourAt = [&frame](float x, float y)
    { return frame.GetPixel(static_cast<int>(x), static_cast<int>(y)) & 0x00FFFFFFu; };
    // Each open floor's mark stands 30 units from the hub corner along the diagonal; the purple
    // floor is closed: no mark.
    const Vector2f floorMarks[] = {{170.0f, 330.0f}, {230.0f, 270.0f}, {170.0f, 270.0f}, {230.0f, 330.0f}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Nothing is drawn for the closed floor, so its pixel stays 0.
        EXPECT_EQ(colourAt(floorMarks[i].x, floorMarks[i].y), i == 1 ? 0u : largeColours[i] & 0x00FFFFFFu) << i;
    }
    int marked = 0;
    for (const auto& [step, object] : level->GetMeter()->GetDots())
    {
        const auto* dot = dynamic_cast<const BeatDot*>(object);
        ASSERT_NE(dot, nullptr);
        if (!dot->IsVisible())
        {
            continue;
        }
        const Vector2f at = dot->GetLocation();
        // A dot's mark is checked at an offset of (+11, +9) from the dot; dots whose checked pixel
        // would fall above the image are skipped.
        if (at.y + 9.0f < 0.0f)
        {
            continue; // above the frame
        }
        const std::size_t colour = static_cast<std::size_t>(dot->GetColor());
        // The small mark must match the dot's own colour index.
        EXPECT_EQ(colourAt(at.x + 11.0f, at.y + 9.0f), smallColours[colour] & 0x00FFFFFFu) << step;
        ++marked;
    }
    EXPECT_GT(marked, 0);
}

// The indicator is expected to remove itself within 60 updates of 0.02 s, which is 1.2 s.
TEST_F(BoardDisplayTest, VerdictsPopUpAndRemoveThemselves)
{
    Show(board);
    display->ShowClickIndicator(Name("beat_score_good"), {300.0f, 300.0f});
    EXPECT_EQ(CountInMode<ClickIndicator>(), 1);
    for (int i = 0; i < 60; ++i)
    {
        database.Update(0.02f);
    }
    EXPECT_EQ(CountInMode<ClickIndicator>(), 0);
}

TEST_F(BoardDisplayTest, QueuedSoundsRunOnTheOwnersSoundChannel)
{
    Show(board);
    Object owner;
    // Two sounds are queued on one owner. The owner is busy at first and no longer busy after two
    // updates.
    display->QueueSound(Name("sfx_group_define_set"), &owner);
    display->QueueSound(Name("sfx_group_define_set"), &owner);
    EXPECT_TRUE(owner.IsBusy());
    owner.Update(0.02f);
    owner.Update(0.02f);
    EXPECT_FALSE(owner.IsBusy());
}

// With no board node, only the beat center and cursor exist. Score, combo and pop-up calls must
// still run with no displays to reach.
TEST_F(BoardDisplayTest, WithoutABoardOnlyTheNodeFreePartsExist)
{
    Show(nullptr);
    EXPECT_NE(display->GetBeatCenter(), nullptr);
    EXPECT_NE(display->GetCursor(), nullptr);
    EXPECT_EQ(display->GetGradeDisplay(), nullptr);
    EXPECT_EQ(display->GetScoreDisplay(), nullptr);
    EXPECT_EQ(display->GetFloorDisplay(0), nullptr);
    // Score signals without displays, pop-ups without a floor node: nothing breaks.
    level->AddPoints(10);
    display->ComboUpdate(30);
    display->ShowMultiSetPopup(0, 2, {4, 5});
}

// Showing the group adds exactly one object. The scan looks through handles up to 10000 for a
// ParticleSystemObject and checks it stands at the group's place.
TEST_F(BoardDisplayTest, AScoredSetGroupBurstsIntoStarsWhereItStood)
{
    Show(board);
    const std::size_t before = database.GetEntryCount();
    display->ShowScoredSetGroup({320.0f, 240.0f});
    ASSERT_EQ(database.GetEntryCount(), before + 1);
    // The burst is the newest object, at the group's place; it goes by itself.
    bool found = false;
    for (std::size_t handle = 0; handle < 10000 && !found; ++handle)
        if (auto* burst = dynamic_cast<ParticleSystemObject*>(database.GetObject(static_cast<int>(handle))))
        {
            found = true;
            EXPECT_FLOAT_EQ(burst->GetLocation().x, 320.0f);
            EXPECT_FLOAT_EQ(burst->GetLocation().y, 240.0f);
        }
    EXPECT_TRUE(found);
}

// After the display goes and the database updates, the draw list shrinks and the score's three
// signals have no connections left. Points and health can still change with no display attached.
TEST_F(BoardDisplayTest, GoingAwayTakesItsObjectsAndConnections)
{
    Show(board);
    const std::size_t withDisplay = database.GetDrawList().size();
    display.reset();
    database.Update(0.02f);
    EXPECT_LT(database.GetDrawList().size(), withDisplay);
    ScoreKeeper& score = level->GetScore();
    EXPECT_TRUE(score.scoreChanged.empty());
    EXPECT_TRUE(score.gradeShown.empty());
    EXPECT_TRUE(score.healthShown.empty());
    level->AddPoints(5); // no display to reach
    level->ChangeHealth(-5.0f);
}
} // namespace
