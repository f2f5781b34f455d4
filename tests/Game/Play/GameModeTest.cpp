// The game mode on the real board and a real stage-1 level from the built data, its song on the
// offline sound device: the set-up, pausing by Escape, by the pause button and by the loss of the
// foreground, the cheat keys, and the end of the play. The test makes the services the application
// would make and hands them to the mode; it sets no global of its own.
#include "Game/Play/GameMode.h"
#include "Game/Board/BoardDisplay.h"
#include "Game/Board/GameCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "../DistDataSupport.h"
#include "../GameTestServices.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/ObjectMessage.h"
#include "Framework/WindowFakes.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Timing/PlaySettings.h"
#include "Platform/MessageBox.h"
#include "Platform/MonotonicClock.h"
#include "Platform/VirtualKeys.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/SceneNode.h"

namespace
{
constexpr float kStep = 0.02f;

InputEvent KeyPress(int key, bool repeat = false)
{
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    event.key = key;
    event.repeat = repeat;
    return event;
}

InputEvent ButtonPress(int x, int y)
{
    InputEvent event;
    event.kind = InputEvent::Kind::ButtonDown;
    event.x = x;
    event.y = y;
    return event;
}

class GameModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string dist = FindDist();
        if (dist.empty())
        {
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        }
        const auto userDir = std::filesystem::temp_directory_path() / "zembrala-game-mode-test";
        std::filesystem::create_directories(userDir);
        data = std::make_unique<DistResources>(dist, userDir.string(), sounds);
        game = std::make_unique<GameTestServices>(data->GetResources(), sounds, data->GetLevels(), nullptr, nullptr,
                                                  &music);
        sounds.StartSound(MixerSoundManager::Output::Offline);
        music.Initialise(data->GetResources());
        LoadLevelLists(data->GetResources());
    }

    void TearDown() override
    {
        mode.reset();
        if (data)
        {
            sounds.ShutdownSound();
            game.reset();
            data.reset();
        }
    }

    // The mode pushed on the level: set up and made the top mode.
    void Start(const char* level, int difficulty = 0, bool cheatKeys = false)
    {
        const GameServices services = game->Get();
        mode = std::make_unique<GameMode>(ChooseLevel(data->GetResources(), level, difficulty), false, services);
        mode->SetCheatKeys(cheatKeys);
        mode->levelEnded.connect(
            [this](const LevelResult& result)
            {
                ++endings;
                ended = result;
            });
        mode->Enter();
        mode->Activate();
    }

    // Updates as the window runs them: the sound of one update, then the mode.
    void Run(int updates)
    {
        for (int i = 0; i < updates; ++i)
        {
            sounds.RenderOfflineUpdate();
            mode->Update(kStep);
        }
    }

    void ClickPauseButton()
    {
        Object* button = nullptr;
        for (SceneNode* child : mode->GetBoard()->GetChildren())
        {
            if (child->GetNodeName() == Name("button_pause"))
            {
                button = child;
            }
        }
        ASSERT_NE(button, nullptr);
        ObjectMessage message;
        message.sender = button->GetHandle();
        message.name = Name("ButtonClick");
        mode->HandleMessage(message);
    }

    // A replay of a level as a play of it now finds it, the mode gone again.
    std::shared_ptr<Replay> ReplayOf(const char* level)
    {
        Start(level);
        auto replay = std::make_shared<Replay>();
        replay->identity = mode->GetLevelIdentity();
        mode.reset();
        music.Stop();
        return replay;
    }

    // Enters a mode that must not start; returns what it showed (the box text, on standard error)
    // and counts the start failures it reported.
    std::string EnterRefused(int& failures)
    {
        SetMessageBoxesEnabled(false);
        testing::internal::CaptureStderr();
        mode->startFailed.connect([&failures] { ++failures; });
        mode->Enter();
        mode->Activate();
        const std::string shown = testing::internal::GetCapturedStderr();
        SetMessageBoxesEnabled(true);
        return shown;
    }

    MonotonicClock ticks;
    MixerSoundManager sounds{ticks};
    MusicManager music{sounds};
    std::unique_ptr<DistResources> data;
    std::unique_ptr<GameTestServices> game;
    std::unique_ptr<GameMode> mode;
    int endings = 0;
    LevelResult ended;
};

TEST_F(GameModeTest, BuildsTheBoardTheCityAndTheLevel)
{
    Start("ny_neon_avenue_1");
    ASSERT_NE(mode->GetLevel(), nullptr);
    ASSERT_NE(mode->GetBoard(), nullptr);
    ASSERT_NE(mode->GetBackground(), nullptr);
    EXPECT_EQ(mode->GetBackground()->GetNodeName(), Name("bg"));
    // The city is drawn first, behind the board.
    EXPECT_EQ(mode->GetRoot()->ChildAt(0), mode->GetBackground());
    // The level's two closed floors have no floor object.
    const GameLevelDataBase& definition = *mode->GetChoice().definition;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mode->GetLevel()->GetFloor(i) != nullptr, definition.danceFloors[static_cast<size_t>(i)].enabled)
            << i;
    auto* title = dynamic_cast<AnimatedSpriteNode*>(mode->GetBoard()->FindChild(Name("Title")));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->GetLocal().visible);
    EXPECT_TRUE(music.IsMusicActive());
}

TEST_F(GameModeTest, TheClockTellsTheRunningLevelUntilTheModeGoes)
{
    Start("ny_neon_avenue_1");
    ASSERT_NE(mode->GetLevel(), nullptr);
    EXPECT_EQ(music.GetListener(), mode->GetLevel());
    mode->Exit();
    EXPECT_EQ(music.GetListener(), nullptr);
    mode.reset();
    EXPECT_EQ(music.GetListener(), nullptr);
}

TEST_F(GameModeTest, EscapePausesTheLevelAndTheMusicAndClosingTheMenuResumes)
{
    Start("ny_neon_avenue_1");
    int menus = 0;
    mode->pauseMenuRequested.connect([&menus](GameMode&) { ++menus; });
    Run(50);
    EXPECT_EQ(mode->KeyDown(GameMode::kKeyEscape), MessageResult::Handled);
    EXPECT_TRUE(mode->GetLevel()->IsPaused());
    EXPECT_TRUE(music.IsPaused());
    const double position = music.GetPositionSeconds();
    Run(50);
    EXPECT_DOUBLE_EQ(music.GetPositionSeconds(), position);
    // Escape pressed twice pauses once: one menu, still paused.
    EXPECT_EQ(mode->KeyDown(GameMode::kKeyEscape), MessageResult::Handled);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(mode->GetLevel()->IsPaused());
    // The menu closes: the game mode is on top again and the level goes on.
    mode->Deactivate();
    mode->Activate();
    EXPECT_FALSE(mode->GetLevel()->IsPaused());
    EXPECT_FALSE(music.IsPaused());
    Run(50);
    EXPECT_GT(music.GetPositionSeconds(), position);
}

TEST_F(GameModeTest, F8AsksForTheEditorOnlyWhenSomeoneListens)
{
    Start("ny_neon_avenue_1");
    Run(5);
    EXPECT_EQ(mode->KeyDown(GameMode::kKeyF8), MessageResult::NotHandled);
    int asked = 0;
    {
        boost::signals2::scoped_connection editor = mode->editRequested.connect([&asked] { ++asked; });
        EXPECT_EQ(mode->KeyDown(GameMode::kKeyF8), MessageResult::Handled);
        EXPECT_EQ(asked, 1);
    }
    // The screen that listened is gone: the key is not taken and nobody is called.
    EXPECT_EQ(mode->KeyDown(GameMode::kKeyF8), MessageResult::NotHandled);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(mode->GetLevel()->IsPaused());
}

TEST_F(GameModeTest, WithoutAClosingSlotTheRegainedForegroundResumesAtOnce)
{
    Start("ny_midnight_taxi_1");
    int menus = 0;
    mode->pauseMenuRequested.connect([&menus](GameMode&) { ++menus; });
    Run(10);
    mode->PauseForFocusLoss();
    ASSERT_TRUE(mode->GetLevel()->IsPaused());
    EXPECT_EQ(menus, 1);
    mode->ResumeAfterFocusLoss();
    EXPECT_FALSE(mode->GetLevel()->IsPaused());
    EXPECT_FALSE(music.IsPaused());
}

TEST_F(GameModeTest, ThePauseButtonAndTheLossOfTheForegroundPause)
{
    Start("ny_midnight_taxi_1");
    int menus = 0;
    mode->pauseMenuRequested.connect([&menus](GameMode&) { ++menus; });
    Run(10);
    ClickPauseButton();
    EXPECT_TRUE(mode->GetLevel()->IsPaused());
    EXPECT_EQ(menus, 1);
    mode->Activate();
    ASSERT_FALSE(mode->GetLevel()->IsPaused());
    mode->PauseForFocusLoss();
    EXPECT_TRUE(mode->GetLevel()->IsPaused());
    EXPECT_EQ(menus, 2);
    // Losing the foreground again changes nothing.
    mode->PauseForFocusLoss();
    EXPECT_TRUE(mode->GetLevel()->IsPaused());
    EXPECT_EQ(menus, 2);
}

TEST_F(GameModeTest, AMissingBeatLineIsWrittenEmptyWhereTheFileIndexFindsItOnTheRetry)
{
    const auto userDir = std::filesystem::temp_directory_path() / "zembrala-game-mode-test";
    const auto written = userDir / "config" / "beatlines" / "line_nobody_wrote_yet.xml";
    std::filesystem::remove(written);
    const LevelChoice real = ChooseLevel(ResourceManager::Instance(), "ny_midnight_taxi_1", 0);
    GameLevelDataBase definition;
    definition.name = real.definition->name;
    definition.song = real.definition->song;
    definition.danceFloors = real.definition->danceFloors;
    definition.healthLevels = real.definition->healthLevels;
    definition.beatline = Name("line_nobody_wrote_yet");
    LevelChoice choice = real;
    choice.definition = &definition;
    const GameServices services = game->Get();

    SetMessageBoxesEnabled(false);
    testing::internal::CaptureStderr();
    mode = std::make_unique<GameMode>(choice, true, services);
    mode->SetUserDataDirectory(userDir.string());
    int failures = 0;
    mode->startFailed.connect([&failures] { ++failures; });
    mode->Enter();
    mode->Activate();
    testing::internal::GetCapturedStderr();
    SetMessageBoxesEnabled(true);
    EXPECT_EQ(failures, 1);
    ASSERT_TRUE(std::filesystem::exists(written)) << written;
    mode.reset();

    // The next start refreshes the index as the level does and finds the line it left.
    data->GetFileSystem().Stop();
    data->GetFileSystem().Start();
    mode = std::make_unique<GameMode>(choice, true, services);
    mode->startFailed.connect([&failures] { ++failures; });
    mode->Enter();
    mode->Activate();
    EXPECT_EQ(failures, 1);
    EXPECT_NE(mode->GetLevel(), nullptr);
    mode.reset();
    std::filesystem::remove(written);
}

TEST_F(GameModeTest, TheForegroundBackResumesOnlyALevelItsLossPaused)
{
    Start("ny_midnight_taxi_1");
    int opened = 0;
    int closed = 0;
    mode->pauseMenuRequested.connect([&opened](GameMode&) { ++opened; });
    // The menu closing brings the game mode back on top, which resumes the level.
    mode->pauseMenuCloseRequested.connect(
        [this, &closed](GameMode&)
        {
            ++closed;
            mode->Activate();
        });
    Run(10);
    mode->PauseForFocusLoss();
    ASSERT_TRUE(mode->GetLevel()->IsPaused());
    ASSERT_TRUE(music.IsPaused());
    mode->ResumeAfterFocusLoss();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(mode->GetLevel()->IsPaused());
    EXPECT_FALSE(music.IsPaused());
    // Regaining the foreground twice resumes once.
    mode->ResumeAfterFocusLoss();
    EXPECT_EQ(closed, 1);

    // A level the player paused stays paused when the foreground comes and goes.
    mode->KeyDown(GameMode::kKeyEscape);
    ASSERT_TRUE(mode->GetLevel()->IsPaused());
    mode->PauseForFocusLoss();
    mode->ResumeAfterFocusLoss();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(mode->GetLevel()->IsPaused());
    EXPECT_EQ(opened, 2);
}

TEST_F(GameModeTest, AStoryLevelWaitsForItsIntroUnlessTheIntroIsSkipped)
{
    const GameServices services = game->Get();
    int intros = 0;
    mode = std::make_unique<GameMode>(ChooseLevel(data->GetResources(), "ny_neon_avenue_1", 0), false, services);
    mode->introRequested.connect([&intros](GameMode&) { ++intros; });
    mode->Enter();
    mode->Activate();
    EXPECT_EQ(intros, 1);
    EXPECT_FALSE(mode->IsStarted());
    // The intro is done and closes: the level starts with the mode on top again.
    mode->RequestStart();
    mode->Deactivate();
    mode->Activate();
    EXPECT_TRUE(mode->IsStarted());
    ASSERT_NE(mode->GetLevel(), nullptr);
    mode.reset();

    // A --level run skips the intro.
    mode = std::make_unique<GameMode>(ChooseLevel(data->GetResources(), "ny_neon_avenue_1", 0), true, services);
    mode->introRequested.connect([&intros](GameMode&) { ++intros; });
    mode->Enter();
    mode->Activate();
    EXPECT_EQ(intros, 1);
    EXPECT_TRUE(mode->IsSkippingIntro());
    EXPECT_TRUE(mode->IsStarted());
}

TEST_F(GameModeTest, FreePlayHasNoIntro)
{
    const GameServices services = game->Get();
    int intros = 0;
    mode = std::make_unique<GameMode>(ChooseLevel(data->GetResources(), "free_midnight_taxi", 1), false, services);
    mode->introRequested.connect([&intros](GameMode&) { ++intros; });
    mode->Enter();
    mode->Activate();
    EXPECT_EQ(intros, 0);
    EXPECT_TRUE(mode->IsStarted());
}

TEST_F(GameModeTest, WinsOnlyAfterTheCheatSwitchIsOn)
{
    Start("ny_rooftop_fever_1", 0, true);
    Run(10);
    mode->KeyDown('W');
    Run(1);
    EXPECT_EQ(endings, 0);
    mode->KeyDown('C');
    mode->KeyDown('W');
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(ended.won);
    // Once ended, nothing more is reported and Escape no longer pauses.
    mode->KeyDown('L');
    mode->KeyDown(GameMode::kKeyEscape);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(mode->GetLevel()->IsPaused());
}

TEST_F(GameModeTest, WithoutTheCheatFlagTheCheatKeysDoNothing)
{
    Start("ny_rooftop_fever_1");
    Run(10);
    GameLevel& level = *mode->GetLevel();
    const int score = level.GetScore().GetScore();
    const float health = level.GetScore().GetHealth();
    for (int key : {'C', 'H', 'P', 'W', 'L'})
        mode->KeyDown(key);
    EXPECT_FALSE(level.IsCheat());
    EXPECT_EQ(level.GetScore().GetScore(), score);
    EXPECT_FLOAT_EQ(level.GetScore().GetHealth(), health);
    Run(1);
    EXPECT_EQ(endings, 0);
    EXPECT_FALSE(level.AreCheatTextsVisible());
}

TEST_F(GameModeTest, F8AsksForTheBeatEditor)
{
    Start("ny_rooftop_fever_1");
    int requests = 0;
    {
        boost::signals2::scoped_connection editor = mode->editRequested.connect([&requests] { ++requests; });
        EXPECT_EQ(mode->KeyDown(VirtualKey::F8), MessageResult::Handled);
        EXPECT_EQ(requests, 1);
    }
    // Without a way to the editor the key is left to others.
    EXPECT_EQ(mode->KeyDown(VirtualKey::F8), MessageResult::NotHandled);
}

TEST_F(GameModeTest, ALevelNobodyPlaysIsLostOnce)
{
    Start("ny_midnight_taxi_1");
    // The crowd leaves and the health drains long before the song ends.
    for (int second = 0; second < 120 && endings == 0; ++second)
        Run(50);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(ended.won);
    EXPECT_EQ(ended.perfect + ended.good + ended.bad + ended.horrible, 0);
    EXPECT_GT(ended.missed, 0);
}
} // namespace

TEST_F(GameModeTest, ALevelWhoseSongCannotPlayIsNotStartedAndSaysWhy)
{
    // A copy of a real level that names a song nobody wrote.
    const LevelChoice real = ChooseLevel(ResourceManager::Instance(), "ny_midnight_taxi_1", 0);
    GameLevelDataBase definition;
    definition.name = real.definition->name;
    definition.beatline = real.definition->beatline;
    definition.song = Name("song_nobody_wrote");
    LevelChoice choice = real;
    choice.definition = &definition;

    const GameServices services = game->Get();
    mode = std::make_unique<GameMode>(choice, false, services);
    mode->levelEnded.connect([this](const LevelResult&) { ++endings; });
    int failures = 0;
    const std::string shown = EnterRefused(failures);

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(mode->GetLevel(), nullptr);
    EXPECT_FALSE(music.IsMusicActive());
    EXPECT_NE(shown.find("Level 'ny_midnight_taxi_1': there is no song named 'song_nobody_wrote'."), std::string::npos)
        << shown;
    Run(10);
    EXPECT_EQ(endings, 0);
}

// A play's keys are kept with the update that took them; the level is known by its content.
TEST_F(GameModeTest, ARecordingPlayKeepsItsInputsWithTheirUpdates)
{
    const GameServices services = game->Get();
    mode = std::make_unique<GameMode>(ChooseLevel(data->GetResources(), "ny_neon_avenue_1", 0), false, services);
    mode->SetRecording(true);
    mode->Enter();
    mode->Activate();
    Run(30);
    mode->Input(KeyPress(PlaySettings::kDefaultKeys[0]));
    mode->Input(KeyPress(PlaySettings::kDefaultKeys[0], true)); // a held key's repeat: kept as nothing
    mode->MouseMove(100, 200);
    mode->MouseMove(110, 210); // the same update: only where the mouse ended is kept
    Run(2);
    mode->MouseMove(120, 220);
    const std::vector<ReplayInput>& inputs = mode->GetRecordedInputs();
    std::string kept;
    for (const ReplayInput& input : inputs)
        kept += std::to_string(static_cast<int>(input.kind)) + "@" + std::to_string(input.update) + "(" +
                std::to_string(input.x) + "," + std::to_string(input.y) + ") ";
    // The mode tells the level where the mouse is as the play starts: that comes first.
    ASSERT_EQ(inputs.size(), 4u) << kept;
    EXPECT_EQ(inputs[0].kind, ReplayInput::Kind::Move);
    EXPECT_EQ(inputs[0].update, 0);
    EXPECT_EQ(inputs[1].kind, ReplayInput::Kind::Key);
    EXPECT_EQ(inputs[1].key, PlaySettings::kDefaultKeys[0]);
    EXPECT_EQ(inputs[1].update, 30);
    EXPECT_EQ(inputs[2].update, inputs[1].update);
    EXPECT_EQ(inputs[2].kind, ReplayInput::Kind::Move);
    EXPECT_EQ(inputs[2].x, 110);
    EXPECT_EQ(inputs[3].update, inputs[2].update + 2) << kept;
    EXPECT_EQ(mode->GetLevelIdentity().song.size(), 16u);
    EXPECT_NE(mode->GetLevelIdentity().song, "0000000000000000");
}

// A replay is refused before anything plays when the level's content is not what it was.
TEST_F(GameModeTest, AReplayOfAChangedLevelIsNotStartedAndSaysWhatChanged)
{
    const std::shared_ptr<Replay> replay = ReplayOf("ny_neon_avenue_1");
    replay->identity.song = "0123456789abcdef";
    replay->identity.definition = "0123456789abcdef";

    const GameServices services = game->Get();
    mode = std::make_unique<GameMode>(ChooseLevel(data->GetResources(), "ny_neon_avenue_1", 0), false, services);
    mode->SetReplay(replay, "old.replay");
    int failures = 0;
    const std::string shown = EnterRefused(failures);

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(mode->GetLevel(), nullptr);
    EXPECT_FALSE(music.IsMusicActive());
    EXPECT_NE(shown.find("old.replay: the replay was recorded on another version of the level 'ny_neon_avenue_1': "
                         "its definition and song have changed since."),
              std::string::npos)
        << shown;
}

// While a replay plays, the player's own presses and moves do not reach the level; Escape pauses.
TEST_F(GameModeTest, AWatchedPlayTakesNoInputOfThePlayerButEscape)
{
    const std::shared_ptr<Replay> replay = ReplayOf("ny_neon_avenue_1");
    const GameServices services = game->Get();
    mode = std::make_unique<GameMode>(ChooseLevel(data->GetResources(), "ny_neon_avenue_1", 0), false, services);
    mode->SetReplay(replay, "watched");
    mode->Enter();
    mode->Activate();
    ASSERT_NE(mode->GetLevel(), nullptr);
    EXPECT_TRUE(mode->IsWatching());
    Run(30);
    EXPECT_EQ(mode->Input(KeyPress(PlaySettings::kDefaultKeys[0])), MessageResult::Handled);
    EXPECT_EQ(mode->Input(ButtonPress(400, 300)), MessageResult::Handled);
    const ClickJudge& judge = mode->GetLevel()->GetJudge();
    for (auto verdict : {ClickJudge::Verdict::Perfect, ClickJudge::Verdict::Good, ClickJudge::Verdict::Bad,
                         ClickJudge::Verdict::Horrible})
        EXPECT_EQ(judge.GetCount(verdict), 0);
    EXPECT_EQ(mode->GetLevel()->GetHoveredFloor(), -1);
    EXPECT_EQ(judge.GetClickedFloor(), nullptr);
    EXPECT_TRUE(mode->GetRecordedInputs().empty());
    mode->KeyDown(GameMode::kKeyEscape);
    EXPECT_TRUE(mode->GetLevel()->IsPaused());
}

TEST_F(GameModeTest, ABoardUnderAnotherScreenHidesItsPointer)
{
    const GameServices services = game->Get();
    mode = std::make_unique<GameMode>(ChooseLevel(data->GetResources(), "ny_midnight_taxi_1", 0), false, services);
    BoardDisplay* board = nullptr;
    mode->SetDisplayFactory(
        [this, &board](ObjectDatabase& database, SceneNode* node, GameLevel& level)
        {
            auto made = std::make_unique<BoardDisplay>(data->GetResources(), sounds, database, node, level);
            board = made.get();
            return made;
        });
    mode->Enter();
    mode->Activate();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->GetCursor()->IsShown());
    // The pause menu over the level: its arrow is the pointer, not the board's frozen one.
    mode->Deactivate();
    EXPECT_FALSE(board->GetCursor()->IsShown());
    mode->Activate();
    EXPECT_TRUE(board->GetCursor()->IsShown());
    mode.reset();
}

TEST_F(GameModeTest, InPlayTheGameCursorIsTheOnlyPointer)
{
    WindowFixture window;
    window.window->SetDisplayMode(0);
    window.window->HandleMessage(WindowEvent{WindowEvent::Type::Activate});
    // The level plays in this window.
    game->application = &window.application;
    game->window = window.window;
    // The screens before the level leave their drawn arrow set.
    auto* arrow = reinterpret_cast<Graphics::Image*>(0x10); // only passed through to the canvas
    window.window->SetCursor(CursorShape::Arrow, arrow, 0, 0);
    window.window->SetUseSystemCursor(false);
    Start("ny_midnight_taxi_1");
    window.native->mouseX = 300;
    window.native->mouseY = 200;
    window.window->HandleMessage(WindowEvent{WindowEvent::Type::MouseMove, 0, false, false, 0, 300, 200});
    window.display.log.clear();
    window.window->Draw();
    EXPECT_EQ(std::count(window.display.log.begin(), window.display.log.end(), "image at 300,200"), 0)
        << "the menus' arrow is drawn beside the game cursor";
    EXPECT_EQ(window.native->cursor, CursorShape::None) << "the platform's arrow shows beside the game cursor";
    mode.reset();
}
