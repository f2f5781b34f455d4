// Presses reach the game mode through a real window, on the real board and a real level from the
// built data: each is judged on the floor under its own position, whatever the pointer did before,
// and a replay of the play judges it the same. The floors' rectangles say which floor a point is
// on; on the shipped board they agree with the floors' own mouse areas.
#include "Game/Play/GameMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../DistDataSupport.h"
#include "../GameTestServices.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/WindowFakes.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/FloorHitTest.h"
#include "Game/Play/LevelChoice.h"
#include "Platform/MonotonicClock.h"
#include "Platform/PadButtons.h"
#include "Scene/SceneNode.h"

namespace
{
constexpr float kStep = 0.02f;
constexpr const char* kLevel = "ny_neon_avenue_1";
constexpr std::array<const char*, 4> kFloorNodes = {"Floor_green", "Floor_purple", "Floor_yellow", "Floor_blue"};

SceneNode* FloorArea(GameMode& mode, int floor)
{
    SceneNode* node = mode.GetBoard()->FindChild(Name(kFloorNodes[static_cast<size_t>(floor)]));
    return node != nullptr ? node->FindChild(Name("bkg")) : nullptr;
}

FloorRects Rects(GameMode& mode)
{
    FloorRects rects;
    for (int i = 0; i < 4; ++i)
        if (mode.GetLevel()->GetFloor(i) != nullptr)
            if (SceneNode* area = FloorArea(mode, i))
                rects[static_cast<size_t>(i)] = area->GetWorldRect();
    return rects;
}

std::string Describe(const FloorRects& rects)
{
    std::ostringstream text;
    for (size_t i = 0; i < 4; ++i)
        if (rects[i])
            text << i << ": " << rects[i]->x << "," << rects[i]->y << " " << rects[i]->width << "x" << rects[i]->height
                 << "; ";
    return text.str();
}

// The floor the board's own mouse areas put a point on, as the hover went before presses were
// judged by position: -1 for none, -2 for more than one.
int FloorOfMouseAreas(GameMode& mode, Vector2f point)
{
    int found = -1;
    for (int i = 0; i < 4; ++i)
    {
        SceneNode* area = mode.GetLevel()->GetFloor(i) != nullptr ? FloorArea(mode, i) : nullptr;
        if (area != nullptr && area->GetHitTest() && area->IsWorldVisible() && area->ContainsPoint(point))
            found = found == -1 ? i : -2;
    }
    return found;
}

// The middle of the overlap of two side-by-side floors' rectangles, on the line through their
// centres: as near to either centre, it goes to the right one.
struct Overlap
{
    Vector2f middle;
    int left = -1;
    int right = -1;
};

std::optional<Overlap> FindOverlap(const FloorRects& rects)
{
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = 0; b < 4; ++b)
        {
            if (a == b || !rects[a] || !rects[b])
                continue;
            const Rectf& left = *rects[a];
            const Rectf& right = *rects[b];
            const float leftCentre = left.x + left.width * 0.5f;
            const float rightCentre = right.x + right.width * 0.5f;
            const float middle = (leftCentre + rightCentre) * 0.5f;
            if (left.y == right.y && left.height == right.height && right.x < left.Right() && left.x < right.x &&
                middle == std::floor(middle))
                return Overlap{
                    {middle, std::floor(left.y + left.height * 0.5f)}, static_cast<int>(a), static_cast<int>(b)};
        }
    return std::nullopt;
}

class GameModePressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string dist = FindDist();
        if (dist.empty())
        {
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        }
        const auto userDir = std::filesystem::temp_directory_path() / "zembrala-game-mode-press-test";
        std::filesystem::create_directories(userDir);
        data = std::make_unique<DistResources>(dist, userDir.string(), sounds);
        window = std::make_unique<WindowFixture>();
        window->window->SetDisplayMode(0);
        window->window->HandleMessage(WindowEvent{WindowEvent::Type::Activate});
        game = std::make_unique<GameTestServices>(data->GetResources(), sounds, data->GetLevels(), &window->application,
                                                  window->window, &music);
        sounds.StartSound(MixerSoundManager::Output::Offline);
        music.Initialise(data->GetResources());
        LoadLevelLists(data->GetResources());
    }

    void TearDown() override
    {
        if (data)
        {
            window.reset(); // its modes go with it
            sounds.ShutdownSound();
            game.reset();
            data.reset();
        }
    }

    // A play of the level, on top of the window's stack in place of any before it.
    GameMode& Play(bool recording, std::shared_ptr<const Replay> replay = nullptr,
                   PadFloorSet padFloors = PadFloorSet::FaceButtons)
    {
        auto made = std::make_unique<GameMode>(ChooseLevel(data->GetResources(), kLevel, 0), false, game->Get());
        made->SetRecording(recording);
        PlaySettings settings;
        settings.padFloors = padFloors;
        made->SetPlaySettings(settings);
        if (replay)
            made->SetReplay(std::move(replay), "press test");
        GameMode& mode = *made;
        window->window->QueueModeOperation(std::move(made), ModeOperation::Replace);
        window->window->Update(kStep);
        return mode;
    }

    // Updates as the frame loop runs them: the sound of one update, then the window's.
    void Run(int updates)
    {
        for (int i = 0; i < updates; ++i)
        {
            sounds.RenderOfflineUpdate();
            window->window->Update(kStep);
        }
    }

    void Press(Vector2f point)
    {
        WindowEvent press{WindowEvent::Type::ButtonDown};
        press.x = static_cast<int>(point.x);
        press.y = static_cast<int>(point.y);
        window->window->HandleMessage(press);
        press.type = WindowEvent::Type::ButtonUp;
        window->window->HandleMessage(press);
    }

    void PressPad(int button)
    {
        WindowEvent press{WindowEvent::Type::PadDown};
        press.padButton = button;
        window->window->HandleMessage(press);
        press.type = WindowEvent::Type::PadUp;
        window->window->HandleMessage(press);
    }

    // The index of the floor the judge took the window's press on, -1 for none.
    static int ClickedFloor(GameMode& mode)
    {
        for (int i = 0; i < 4; ++i)
            if (const DanceFloor* floor = mode.GetLevel()->GetFloor(i);
                floor != nullptr && mode.GetLevel()->GetJudge().GetClickedFloor() == floor)
                return i;
        return -1;
    }

    static int Verdicts(GameMode& mode)
    {
        int count = 0;
        for (auto verdict : {ClickJudge::Verdict::Perfect, ClickJudge::Verdict::Good, ClickJudge::Verdict::Bad,
                             ClickJudge::Verdict::Horrible})
            count += mode.GetLevel()->GetJudge().GetCount(verdict);
        return count;
    }

    // Runs on until the judge takes a press again (its window closed), at most a few seconds.
    void RunToTheNextWindow(GameMode& mode)
    {
        for (int i = 0; i < 250 && mode.GetLevel()->GetJudge().GetClickedFloor() != nullptr; ++i)
            Run(1);
    }

    MonotonicClock ticks;
    MixerSoundManager sounds{ticks};
    MusicManager music{sounds};
    std::unique_ptr<DistResources> data;
    std::unique_ptr<WindowFixture> window;
    std::unique_ptr<GameTestServices> game;
};

// Each floor's centre and points near its rectangle's corners (clear of the neighbours' margins),
// pressed with no move before them (the pointer was never put on a floor): the press lands on the
// floor drawn under it, and a corner where the floor's picture is transparent is on no floor, as
// the hover shows it.
TEST_F(GameModePressTest, APressIsJudgedOnTheFloorUnderItWhateverThePointerDidBefore)
{
    GameMode& mode = Play(false);
    ASSERT_NE(mode.GetLevel(), nullptr);
    const FloorRects rects = Rects(mode);
    Run(30);
    int pressed = 0;
    int transparent = 0;
    for (int floor = 0; floor < 4; ++floor)
    {
        if (!rects[static_cast<size_t>(floor)])
            continue;
        const Rectf& r = *rects[static_cast<size_t>(floor)];
        constexpr float kInset = 30.0f;
        const Vector2f points[] = {{r.x + kInset, r.y + kInset},
                                   {r.Right() - kInset, r.y + kInset},
                                   {r.x + kInset, r.Bottom() - kInset},
                                   {r.Right() - kInset, r.Bottom() - kInset},
                                   {std::floor(r.x + r.width * 0.5f), std::floor(r.y + r.height * 0.5f)}};
        for (const Vector2f& point : points)
        {
            ASSERT_EQ(FloorUnder(rects, point), floor) << point.x << "," << point.y << " on " << Describe(rects);
            const int drawn = FloorOfMouseAreas(mode, point);
            ASSERT_TRUE(drawn == floor || drawn == -1) << point.x << "," << point.y;
            RunToTheNextWindow(mode);
            ASSERT_EQ(mode.GetLevel()->GetJudge().GetClickedFloor(), nullptr);
            Press(point);
            EXPECT_EQ(ClickedFloor(mode), drawn) << point.x << "," << point.y << " on " << Describe(rects);
            (drawn == floor ? pressed : transparent) += 1;
        }
    }
    EXPECT_GT(pressed, 0) << "no open floor on the board";
    EXPECT_GT(transparent, 0) << "no press fell on a transparent corner";
}

// A press outside every floor is on none: it is not judged.
TEST_F(GameModePressTest, APressOffTheFloorsIsNotJudged)
{
    GameMode& mode = Play(false);
    ASSERT_NE(mode.GetLevel(), nullptr);
    const FloorRects rects = Rects(mode);
    Run(30);
    const Vector2f off{0.0f, 0.0f};
    ASSERT_EQ(FloorUnder(rects, off), -1) << Describe(rects);
    Press(off);
    EXPECT_EQ(mode.GetLevel()->GetJudge().GetClickedFloor(), nullptr);
}

// Just before, on and just past the middle of two floors' overlap, each press lands on the floor
// drawn there; the replay of the play presses the same points and judges them on the same floors,
// though no move ever put the pointer on a floor.
TEST_F(GameModePressTest, PressesOnTheBoundaryOfTwoFloorsLandWhereTheRectanglesSayLiveAndInTheReplay)
{
    GameMode& live = Play(true);
    ASSERT_NE(live.GetLevel(), nullptr);
    const FloorRects rects = Rects(live);
    const std::optional<Overlap> overlap = FindOverlap(rects);
    ASSERT_TRUE(overlap.has_value()) << "no two floors overlap side by side: " << Describe(rects);
    const Vector2f middle = overlap->middle;
    const std::vector<Vector2f> points = {{middle.x - 1.0f, middle.y}, middle, {middle.x + 1.0f, middle.y}};
    std::vector<int> expected;
    for (const Vector2f& point : points)
        expected.push_back(FloorOfMouseAreas(live, point));
    ASSERT_NE(expected, std::vector<int>(3, -1)) << "no floor is drawn at the overlap's middle";

    Run(30);
    std::vector<int> liveFloors;
    for (const Vector2f& point : points)
    {
        RunToTheNextWindow(live);
        Press(point);
        liveFloors.push_back(ClickedFloor(live));
    }
    EXPECT_EQ(liveFloors, expected) << middle.x << "," << middle.y << " on " << Describe(rects);

    auto replay = std::make_shared<Replay>();
    replay->identity = live.GetLevelIdentity();
    replay->beatRandom = live.GetStartBeatRandom();
    replay->playRandom = live.GetStartPlayRandom();
    replay->inputs = live.GetRecordedInputs();
    ASSERT_FALSE(replay->inputs.empty());
    const int64_t lastUpdate = replay->inputs.back().update;

    GameMode& watched = Play(false, replay);
    ASSERT_NE(watched.GetLevel(), nullptr);
    // Each replayed press is judged in the update that delivers it: one more verdict.
    std::vector<int> replayedFloors;
    int judged = 0;
    for (int64_t update = 0; update <= lastUpdate + 2; ++update)
    {
        Run(1);
        if (Verdicts(watched) > judged)
            replayedFloors.push_back(ClickedFloor(watched));
        judged = Verdicts(watched);
    }
    // A press on no floor gives no verdict, in the replay as live.
    std::vector<int> judgedFloors;
    for (int floor : expected)
        if (floor >= 0)
            judgedFloors.push_back(floor);
    EXPECT_EQ(replayedFloors, judgedFloors);
}
// Each open floor's pad buttons, of the main set the settings choose and of the second set, press
// that floor; the other set's buttons press none; the replay of the play presses the same floors.
TEST_F(GameModePressTest, PadButtonsPressTheirFloorsLiveAndInTheReplay)
{
    struct PadCase
    {
        PadFloorSet set;
        std::vector<int> pressing; // main set then second set: green, purple, yellow, blue
        std::vector<int> idle;
    };
    using B = std::vector<int>;
    const PadCase cases[] = {
        {PadFloorSet::FaceButtons,
         B{PadButton::X, PadButton::B, PadButton::Y, PadButton::A, PadButton::LeftTrigger, PadButton::RightShoulder,
           PadButton::LeftShoulder, PadButton::RightTrigger},
         B{PadButton::Left, PadButton::Up, PadButton::Back}},
        {PadFloorSet::DPad,
         B{PadButton::Left, PadButton::Right, PadButton::Up, PadButton::Down, PadButton::LeftTrigger,
           PadButton::RightShoulder, PadButton::LeftShoulder, PadButton::RightTrigger},
         B{PadButton::A, PadButton::X}},
    };
    for (const PadCase& padCase : cases)
    {
        SCOPED_TRACE(PadFloorSetWord(padCase.set));
        GameMode& live = Play(true, nullptr, padCase.set);
        ASSERT_NE(live.GetLevel(), nullptr);
        Run(30);
        std::vector<int> expected;
        std::vector<int> liveFloors;
        for (size_t i = 0; i < padCase.pressing.size(); ++i)
        {
            const int floor = static_cast<int>(i % 4);
            if (live.GetLevel()->GetFloor(floor) == nullptr)
                continue;
            RunToTheNextWindow(live);
            PressPad(padCase.pressing[i]);
            expected.push_back(floor);
            liveFloors.push_back(ClickedFloor(live));
        }
        ASSERT_FALSE(expected.empty()) << "no open floor";
        EXPECT_EQ(liveFloors, expected);
        for (int button : padCase.idle)
        {
            RunToTheNextWindow(live);
            PressPad(button);
            EXPECT_EQ(ClickedFloor(live), -1) << PadButtonName(button);
        }

        auto replay = std::make_shared<Replay>();
        replay->identity = live.GetLevelIdentity();
        replay->beatRandom = live.GetStartBeatRandom();
        replay->playRandom = live.GetStartPlayRandom();
        replay->inputs = live.GetRecordedInputs();
        const auto padInputs =
            std::count_if(replay->inputs.begin(), replay->inputs.end(),
                          [](const ReplayInput& input) { return input.kind == ReplayInput::Kind::Pad; });
        ASSERT_EQ(static_cast<size_t>(padInputs), expected.size());
        const int64_t lastUpdate = replay->inputs.back().update;
        GameMode& watched = Play(false, replay, padCase.set);
        ASSERT_NE(watched.GetLevel(), nullptr);
        std::vector<int> replayedFloors;
        int judged = 0;
        for (int64_t update = 0; update <= lastUpdate + 2; ++update)
        {
            Run(1);
            if (Verdicts(watched) > judged)
                replayedFloors.push_back(ClickedFloor(watched));
            judged = Verdicts(watched);
        }
        EXPECT_EQ(replayedFloors, expected);
    }
}

// Start pauses the level as Escape does; no pad button reaches the menus' keys while it plays.
TEST_F(GameModePressTest, StartOnThePadPausesTheLevel)
{
    GameMode& mode = Play(false);
    ASSERT_NE(mode.GetLevel(), nullptr);
    Run(30);
    ASSERT_FALSE(mode.GetLevel()->IsPaused());
    PressPad(PadButton::B);
    EXPECT_FALSE(mode.GetLevel()->IsPaused()) << "B played its floor, it is no Escape in play";
    PressPad(PadButton::Start);
    EXPECT_TRUE(mode.GetLevel()->IsPaused());
}

// Wherever the board's own mouse areas put a point on one floor, the rectangles put it there too;
// the autoplayer's aim (each rectangle's centre) is inside its floor's area.
TEST_F(GameModePressTest, TheRectanglesAgreeWithTheFloorsMouseAreasOnTheShippedBoard)
{
    GameMode& mode = Play(false);
    ASSERT_NE(mode.GetLevel(), nullptr);
    const FloorRects rects = Rects(mode);
    int onAFloor = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
        {
            const Vector2f point{static_cast<float>(x), static_cast<float>(y)};
            const int byArea = FloorOfMouseAreas(mode, point);
            ASSERT_NE(byArea, -2) << x << "," << y << " is in two floors' areas";
            if (byArea < 0)
                continue;
            ++onAFloor;
            ASSERT_EQ(FloorUnder(rects, point), byArea) << x << "," << y << " on " << Describe(rects);
        }
    EXPECT_GT(onAFloor, 0);
    for (size_t i = 0; i < 4; ++i)
    {
        if (!rects[i])
            continue;
        const Vector2f centre{rects[i]->x + rects[i]->width * 0.5f, rects[i]->y + rects[i]->height * 0.5f};
        EXPECT_EQ(FloorOfMouseAreas(mode, centre), static_cast<int>(i));
    }
}
} // namespace
