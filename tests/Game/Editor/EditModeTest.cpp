// The editor screen on the built data and a real stage-1 level, its song on the offline sound
// device: what it opens, how a marker click writes the chosen beat, and a save that fails.
#include "Game/Editor/EditMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../DistDataSupport.h"
#include "../GameTestServices.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/WindowFakes.h"
#include "Game/Editor/EditBeatMeter.h"
#include "Game/Editor/EditorState.h"
#include "Game/LegacyLayout/LayoutResourceFactory.h"
#include "Game/LegacyLayout/TextSpriteObject.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/LevelChoice.h"
#include "Platform/MessageBox.h"
#include "Platform/MonotonicClock.h"
#include "Platform/TempTree.h"

namespace
{
// The time passed to each mode Update; Run(n) makes n such updates.
constexpr float kStep = 0.02f;

class EditModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // When no built data is found the test is skipped; GTEST_SKIP returns from SetUp, so
        // OpenEditor never runs and data stays null, which TearDown checks.
        const std::string dist = FindDist();
        if (dist.empty())
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        data = std::make_unique<DistResources>(dist, user.Root(), sounds);
        game = std::make_unique<GameTestServices>(data->GetResources(), sounds, data->GetLevels(), nullptr, nullptr,
                                                  &music);
        RegisterLegacyLayoutFactory(data->GetResources());
        // The offline sound device is started before the music manager is initialised on it;
        // OpenEditor comes last because it uses the resources, the services and the music set up
        // above.
        sounds.StartSound(MixerSoundManager::Output::Offline);
        music.Initialise(data->GetResources());
        LoadLevelLists(data->GetResources());
        data->GetResources().Load("resources");
        SetMessageBoxesEnabled(false); // the box text goes to standard error
        OpenEditor();
    }

    void TearDown() override
    {
        // Message boxes are turned back on first, even for a skipped test. The editor closes
        // before the sound shuts down and before the services and data it was built on are
        // released.
        SetMessageBoxesEnabled(true);
        CloseEditor();
        if (data)
        {
            sounds.ShutdownSound();
            game.reset();
            data.reset();
        }
    }

    // The editor on the first story level, entered and run a little.
    void OpenEditor()
    {
        // The editor is entered, activated and updated five times before any test inspects it.
        const LevelChoice choice = ChooseLevel(data->GetResources(), "ny_midnight_taxi_1", 0);
        mode = std::make_unique<EditMode>(*choice.definition, choice.name, game->Get());
        mode->SetUserDirectory(user.Root());
        mode->Enter();
        mode->Activate();
        Run(5);
    }
    void CloseEditor()
    {
        // Closing with no editor open does nothing, so TearDown may run after a test has already
        // closed the editor.
        if (!mode)
            return;
        mode->Exit();
        mode.reset();
    }

    void Run(int updates)
    {
        // Each update renders the offline sound device once, then advances the mode by kStep.
        for (int i = 0; i < updates; ++i)
        {
            sounds.RenderOfflineUpdate();
            mode->Update(kStep);
        }
    }

    // What the radio button's click tells the screen.
    void Choose(const char* radioButton)
    {
        // Broadcasts the same RadioButtonClick message a real click would send, carrying the
        // button's handle.
        Object* radio = mode->FindByName(Name(radioButton));
        ASSERT_NE(radio, nullptr) << radioButton;
        mode->Broadcast(ObjectMessage{radio->GetHandle(), Name("RadioButtonClick")});
    }

    std::string TextOf(const char* name)
    {
        auto* text = dynamic_cast<TextSpriteObject*>(mode->FindByName(Name(name)));
        return text != nullptr ? text->GetText() : "<none>";
    }

    TempTree user;
    MonotonicClock ticks;
    // Members are built in declaration order, so ticks exists before sounds, and sounds before
    // music, which each take the one above.
    MixerSoundManager sounds{ticks};
    MusicManager music{sounds};
    std::unique_ptr<DistResources> data;
    std::unique_ptr<GameTestServices> game;
    std::unique_ptr<EditMode> mode;
};
} // namespace

TEST_F(EditModeTest, OpensTheLevelsLineAndShowsItsNames)
{
    BeatLine* line = mode->GetEditedLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetName(), Name("ny_midnight_taxi_1_bl"));
    EXPECT_TRUE(EditorState::Get().modified);
    EXPECT_EQ(TextOf("EditSelectedLevel"), "ny_midnight_taxi_1");
    EXPECT_EQ(TextOf("EditSelectedBeatLine"), "ny_midnight_taxi_1_bl");
    EXPECT_EQ(TextOf("EditSong"), "song_midnight_taxi");
    EXPECT_EQ(mode->GetMarkerMeter()->GetMarkers().size(), 21u);
    EXPECT_EQ(mode->GetCurrentColor(), 4);
    EXPECT_EQ(mode->GetCurrentType(), 1);
}

TEST_F(EditModeTest, AMarkerClickWritesTheChosenBeatSuperOnAnyFloorAndEraseRemoves)
{
    BeatLine* line = mode->GetEditedLine();
    ASSERT_NE(line, nullptr);
    // The Heart radio button selects type 6, which WriteBeat stores as BeatType::Glasses in the
    // chosen colour 2.
    Choose("EditSelectColor2");
    Choose("EditSelectTypeHeart");
    EXPECT_EQ(mode->GetCurrentColor(), 2);
    EXPECT_EQ(mode->GetCurrentType(), 6);
    mode->WriteBeat(13);
    ASSERT_NE(line->GetBeat(13), nullptr);
    EXPECT_EQ(line->GetBeat(13)->GetType(), BeatType::Glasses);
    EXPECT_EQ(line->GetBeat(13)->GetColor(), 2);

    Choose("EditSelectTypeSuper");
    // Super does not take the chosen colour 2; it is stored with colour 4.
    mode->WriteBeat(15);
    EXPECT_EQ(line->GetBeat(15)->GetType(), BeatType::Super);
    EXPECT_EQ(line->GetBeat(15)->GetColor(), 4);

    Choose("EditSelectTypeNone");
    // With the None type selected, writing erases step 13 from the line.
    mode->WriteBeat(13);
    EXPECT_EQ(line->GetBeat(13), nullptr);
    Run(2);
    // The marker of the step is made again, showing what the line has now.
    EXPECT_EQ(mode->GetMarkerMeter()->GetMarkers().count(13), 1u);
}

TEST_F(EditModeTest, AFailedSaveSaysSoAndKeepsTheChanges)
{
    // A plain file named config blocks the config/beatlines folder. The save fails, the error
    // names the target file, the line stays modified and the status reads "Not saved".
    std::ofstream(user.Path("config")).put('x');
    mode->WriteBeat(13);
    mode->Save();
    EXPECT_NE(mode->GetLastSaveError().find(user.Path("config/beatlines/ny_midnight_taxi_1_bl.xml")), std::string::npos)
        << mode->GetLastSaveError();
    EXPECT_TRUE(EditorState::Get().modified);
    EXPECT_EQ(TextOf("EditStatus"), "Not saved");

    // Once the blocking file is removed, the same edits save: the error is empty, modified is
    // cleared and the file exists.
    std::filesystem::remove(user.Path("config"));
    mode->Save();
    EXPECT_EQ(mode->GetLastSaveError(), "");
    EXPECT_FALSE(EditorState::Get().modified);
    EXPECT_EQ(TextOf("EditStatus"), "Saved");
    EXPECT_TRUE(std::filesystem::exists(user.Path("config/beatlines/ny_midnight_taxi_1_bl.xml")));
}

TEST_F(EditModeTest, GridChangesKeepTheMusicUnderTheLine)
{
    BeatLine* line = mode->GetEditedLine();
    ASSERT_NE(line, nullptr);
    // For example, 4 rows with offset 8 become 2 rows with offset 16, and halving restores both.
    // The check for more than one row is needed because doubling at one row per beat changes
    // nothing.
    const int rows = music.GetRowsPerBeat();
    const int offset = music.GetStepOffset();
    ASSERT_GT(rows, 1);
    mode->DoubleResolution();
    EXPECT_EQ(music.GetRowsPerBeat(), rows / 2);
    EXPECT_EQ(line->GetRowsPerBeat(0), rows / 2);
    EXPECT_EQ(music.GetStepOffset(), rows * offset / (rows / 2));
    mode->HalveResolution();
    EXPECT_EQ(music.GetRowsPerBeat(), rows);
    EXPECT_EQ(music.GetStepOffset(), offset);
}

TEST_F(EditModeTest, ShowsAPointerInTheWindow)
{
    // Opened from the command line, no screen before the editor chose a pointer.
    WindowFixture window;
    // The window is given a display mode and activated before the editor is reopened with the
    // window's application and window in the game services.
    window.window->SetDisplayMode(0);
    window.window->HandleMessage(WindowEvent{WindowEvent::Type::Activate});
    // The editor is opened in this window.
    CloseEditor();
    game->application = &window.application;
    game->window = window.window;
    OpenEditor();
    // A deactivate and activate cycle, then a mouse move to 120,80 with the native mouse position
    // set to match.
    mode->Deactivate();
    mode->Activate();
    window.native->mouseX = 120;
    window.native->mouseY = 80;
    window.window->HandleMessage(WindowEvent{WindowEvent::Type::MouseMove, 0, false, false, 0, 120, 80});
    // The log is cleared so that only this Draw is searched. Exactly one of two pointers must
    // appear: an image drawn at 120,80 or a platform cursor shape other than None.
    window.display.log.clear();
    window.window->Draw();
    const bool drawnPointer =
        std::find(window.display.log.begin(), window.display.log.end(), "image at 120,80") != window.display.log.end();
    const bool platformPointer = window.native->cursor != CursorShape::None;
    EXPECT_TRUE(drawnPointer || platformPointer) << "no pointer at all";
    EXPECT_FALSE(drawnPointer && platformPointer) << "two pointers";
    // The editor leaves before the window it was opened in.
    CloseEditor();
}
