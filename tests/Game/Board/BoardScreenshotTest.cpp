// Plays a few seconds of a level on the real game board from the built data (the board, the
// gameplay images and the first city's background) and draws the frame in the software canvas,
// saving it as board.png in $ZEMBRALA_SCREENSHOT_DIR (else the temporary folder) for a person to
// look at. The built data is found in $ZEMBRALA_DIST_DIR or a "dist" folder near the test; without
// it the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../DistDataSupport.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ResourceManager.h"
#include "Game/Board/BeatCenter.h"
#include "Game/Board/BoardDisplay.h"
#include "Game/Board/FloorDisplay.h"
#include "Game/Effects/WedgeBurst.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Play/FloorLayoutReader.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/IBeatClock.h"
#include "Graphics/Image.h"
#include "Graphics/PngWriter.h"
#include "Graphics/cImageCanvas.h"
#include "Scene/SceneLayout.h"

namespace fs = std::filesystem;

namespace
{
Vector2f Centre(SceneNode* node)
{
    const Rectf rect = node->GetWorldRect();
    return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
}

class BoardScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dist = FindDist();
        if (dist.empty())
        {
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        }
        const fs::path userDir = fs::temp_directory_path() / "zembrala-board-screenshot";
        fs::create_directories(userDir);
        data = std::make_unique<DistResources>(dist, userDir.string(), MixerSoundManager::Instance());
        ResourceManager& resources = ResourceManager::Instance();
        for (const char* file : {"global_constants", "game_board_rsc", "game_screen", "city_1"})
        {
            resources.Load(file);
        }
    }

    void TearDown() override
    {
        display.reset();
        level.reset();
        data.reset();
    }

    // The layout's nodes under the root, laid out.
    SceneNode* Build(const char* layoutName)
    {
        const auto* layout = ResourceManager::Instance().GetObject<SceneLayout>(Name(layoutName));
        if (layout == nullptr)
        {
            ADD_FAILURE() << "no layout " << layoutName;
            return nullptr;
        }
        SceneNode* top = InstantiateInMode(*layout, mode);
        top->SetParent(root);
        Relayout(root);
        return top;
    }

    std::string dist;
    std::unique_ptr<DistResources> data;
    ObjectDatabase mode;
    SceneNode* root = nullptr;
    GameLevelDataBase definition;
    BeatLine line{Name("screenshot_line"), 0};
    FixedBeatClock clock;
    std::unique_ptr<GameLevel> level;
    std::unique_ptr<BoardDisplay> display;
};
} // namespace

TEST_F(BoardScreenshotTest, APlayOnTheRealBoard)
{
    auto rootNode = std::make_unique<SceneNode>();
    root = rootNode.get();
    mode.Add(std::move(rootNode));
    Build("bg_city_1Layout");
    SceneNode* board = Build("gameboardLayout");
    ASSERT_NE(board, nullptr);

    // A line with every kind of beat: plain beats on every floor, three keyboards and three
    // glasses on the yellow floor cashed in by a Score beat, a Super beat, then a steady stream.
    const std::pair<BeatType, int> pattern[] = {
        {BeatType::Plain, 0},    {BeatType::Plain, 2},    {BeatType::Plain, 3},   {BeatType::Keyboard, 2},
        {BeatType::Keyboard, 2}, {BeatType::Keyboard, 2}, {BeatType::Glasses, 2}, {BeatType::Glasses, 2},
        {BeatType::Glasses, 2},  {BeatType::Plain, 0},    {BeatType::Score, 2},   {BeatType::Super, 4},
        {BeatType::Plain, 3},    {BeatType::Shoe, 0},     {BeatType::Plain, 2},   {BeatType::Score, 4},
        {BeatType::Plain, 0},    {BeatType::Cube, 3},     {BeatType::Plain, 2},   {BeatType::Guitar, 0},
    };
    for (int step = 2, i = 0; step < 400; step += 2, ++i)
    {
        const auto& [type, color] = pattern[static_cast<std::size_t>(i) % std::size(pattern)];
        line.Store(step, std::make_unique<Beat>(type, color));
    }
    definition.danceFloors[1].enabled = false; // the purple floor is closed
    definition.danceFloors[3].startingDancers = 0;
    clock.msPerBeat = 240.0f;
    clock.lastStep = 1000;
    clock.nextStep = 1;

    GameLevel::Setup setup;
    setup.definition = &definition;
    setup.beatLine = &line;
    setup.clock = &clock;
    setup.database = &mode;
    setup.constants = GlobalConstants::Read(ResourceManager::Instance());
    setup.resources = &ResourceManager::Instance();
    setup.constants.safeBeatsOnScoredSet = 8;
    static const char* const kFloors[] = {"Floor_green", "Floor_purple", "Floor_yellow", "Floor_blue"};
    for (int i = 0; i < 4; ++i)
    {
        setup.layouts[static_cast<std::size_t>(i)] = ReadFloorLayout(*board->FindChild(Name(kFloors[i])));
    }
    level = std::make_unique<GameLevel>(setup);
    display =
        std::make_unique<BoardDisplay>(ResourceManager::Instance(), MixerSoundManager::Instance(), mode, board, *level);
    level->SetFeedback(display.get());
    level->Start();

    // About six seconds of play, every beat clicked a little after its step on its own floor
    // (any floor beats on the green one), with the mouse on that floor.
    for (int update = 0; update < 300; ++update)
    {
        clock.elapsed += 20.0f;
        if (clock.elapsed >= clock.msPerBeat)
        {
            clock.elapsed -= clock.msPerBeat;
            const int step = clock.nextStep;
            clock.currentStep = step;
            clock.nextStep = step + 1;
            clock.windowOpen = true;
            clock.beatPassed = true;
            level->OnStepArrived(step % 4 == 0);
            if (const IBeat* beat = line.GetBeat(step); beat && beat->GetType() != BeatType::None)
            {
                const int floor = beat->GetColor() == 4 ? 0 : beat->GetColor();
                const Vector2f at = Centre(board->FindChild(Name(kFloors[floor]))->FindChild(Name("bkg")));
                // The floors' displays follow the level's hover.
                level->SetHoveredFloor(floor);
                display->OnMouseMoved(static_cast<int>(at.x), static_cast<int>(at.y) + 20);
                level->Click(floor, display->GetBeatCenterPosition());
            }
        }
        if (clock.windowOpen && clock.elapsed > 120.0f)
        {
            clock.windowOpen = false;
            level->OnWindowClosed(clock.nextStep);
        }
        level->Update(0.02f);
        mode.Update(0.02f);
        Relayout(root);
    }

    Graphics::Image frame(800, 600);
    Graphics::cImageCanvas canvas(&frame);
    Graphics::DrawParameters black;
    black.color = ColorF(0.0f, 0.0f, 0.0f, 1.0f);
    black.flags = 0;
    Graphics::DrawFilledRect(Recti(0, 0, 800, 600), black, &canvas);
    Graphics::PushDrawingContext({&canvas, {}});
    DrawTree(root);
    mode.Draw();
    Graphics::PopDrawingContext();

    // The ring under the mouse and the track above it are drawn.
    const Vector2f center = display->GetBeatCenterPosition();
    EXPECT_NE(frame.GetPixel(static_cast<int>(center.x), static_cast<int>(center.y) - 100) & 0x00FFFFFFu, 0u);
    EXPECT_GE(level->GetJudge().GetCount(ClickJudge::Verdict::Perfect), 8);
    // The mouse is over a floor, and the yellow floor's scored sets made it safe.
    EXPECT_TRUE(display->GetBeatCenter()->IsRingLightOn());
    EXPECT_TRUE(display->GetFloorDisplay(2)->GetSafeLight()->IsVisible());

    const char* folder = std::getenv("ZEMBRALA_SCREENSHOT_DIR");
    const fs::path path = fs::path(folder != nullptr ? folder : fs::temp_directory_path().string()) / "board.png";
    ASSERT_TRUE(Graphics::SavePng(path.string(), frame.GetPixels(), frame.GetWidth(), frame.GetHeight()));
    EXPECT_GT(fs::file_size(path), 10000u);
}
