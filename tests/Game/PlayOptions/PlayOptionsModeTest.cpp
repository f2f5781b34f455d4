/*
 * Tests the play settings screen with no sound and no window. It reads time from the fixture's
 * seconds field and saves to a fresh temporary directory named after each test. A calibration
 * starts with StartCalibration and collects taps against beats every 0.5 s, starting half a second
 * after the clock's current time. After enough taps it proposes an audio offset in milliseconds.
 * TakeProposal copies that offset into the settings and ends the calibration, and Save writes the
 * settings for PlaySettings::Load to read back. Other tests cover the pad floor line and which
 * input events count as taps.
 */
#include "Game/PlayOptions/PlayOptionsMode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Framework/ResourceManager.h"
#include "Game/Timing/PlaySettings.h"
#include "Platform/PadButtons.h"

namespace
{
// The screen on a hand clock, without sound or window: taps with a known delay propose it.
class PlayOptionsModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A directory per test name keeps tests from sharing a saved settings file. It is removed
        // before and after each test.
        directory = std::filesystem::temp_directory_path() /
                    ("play_options_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        mode = std::make_unique<PlayOptionsMode>(ResourceManager::Instance(), nullptr, nullptr, directory.string(),
                                                 [this] { return seconds; });
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // The screen's clock lambda reads this value, so a test moves time by assigning to it.
    double seconds = 100.0;
    std::filesystem::path directory;
    std::unique_ptr<PlayOptionsMode> mode;
};

TEST_F(PlayOptionsModeTest, TapsWithAKnownDelayProposeIt)
{
    mode->StartCalibration();
    // Beat 0 sounds half a second after the start; the player is 37 ms late, give or take 6 ms.
    const double waver[] = {-6.0, 4.0, 0.0, 6.0, -2.0, 2.0, -4.0, 1.0, -1.0};
    for (int beat = 0; beat < 9; ++beat)
        mode->Tap(100.0 + 0.5 + beat * 0.5 + (37.0 + waver[beat]) / 1000.0);
    ASSERT_TRUE(mode->GetCalibration()->GetProposedOffset().has_value());
    EXPECT_NEAR(*mode->GetCalibration()->GetProposedOffset(), 37.0, 2.0);
    ASSERT_TRUE(mode->TakeProposal());
    EXPECT_NEAR(mode->GetSettings().audioOffsetMs, 37.0, 2.0);
    EXPECT_FALSE(mode->IsCalibrating());

    ASSERT_TRUE(mode->Save());
    EXPECT_NEAR(PlaySettings::Load(directory.string()).audioOffsetMs, 37.0, 2.0);
}

TEST_F(PlayOptionsModeTest, NoProposalBeforeEnoughTaps)
{
    // With no calibration started and then only one tap, there is no proposal, and the offset
    // keeps its default of 0.
    EXPECT_FALSE(mode->TakeProposal());
    mode->StartCalibration();
    mode->Tap(100.5);
    EXPECT_FALSE(mode->TakeProposal());
    EXPECT_DOUBLE_EQ(mode->GetSettings().audioOffsetMs, 0.0);
}

TEST_F(PlayOptionsModeTest, LinesShowTheSettingsAndTheProposal)
{
    mode->StartCalibration();
    for (int beat = 0; beat < 4; ++beat)
        mode->Tap(100.5 + beat * 0.5 + 0.012);
    bool proposal = false;
    for (const std::string& line : mode->GetLines())
        proposal = proposal || line.find("Proposed audio offset: +12.0 ms") != std::string::npos;
    EXPECT_TRUE(proposal);
}

// The pad's floors are shown floor by floor; P switches the face buttons for the D-pad, and the
// player's choice is saved with the rest.
TEST_F(PlayOptionsModeTest, ThePadsFloorsAreShownSwitchedAndSaved)
{
    EXPECT_EQ(mode->GetLines()[PlayOptionsMode::kPadFloorsLine],
              "Pad floors: face buttons:  Y yellow, X green, B purple, A blue   (P or click)");
    EXPECT_EQ(mode->KeyDown('P'), MessageResult::Handled);
    EXPECT_EQ(mode->GetSettings().padFloors, PadFloorSet::DPad);
    EXPECT_EQ(mode->GetLines()[PlayOptionsMode::kPadFloorsLine],
              "Pad floors: D-pad:  up yellow, left green, right purple, down blue   (P or click)");
    EXPECT_EQ(mode->GetLines()[PlayOptionsMode::kPadFloorsLine + 1],
              "   and always:  LB yellow, LT green, RB purple, RT blue");
    ASSERT_TRUE(mode->Save());
    EXPECT_EQ(PlaySettings::Load(directory.string()).padFloors, PadFloorSet::DPad);
    // Switching again returns to face buttons, so the setting toggles between its two values.
    mode->SwitchPadFloors();
    EXPECT_EQ(mode->GetSettings().padFloors, PadFloorSet::FaceButtons);
}

struct TapCase
{
    std::string name;
    InputEvent::Kind kind;
    int key;
    bool repeat;
    bool taps;
};
// This lets gtest print a case by its name instead of by its raw bytes.
void PrintTo(const TapCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayOptionsTapTest : public PlayOptionsModeTest, public ::testing::WithParamInterface<TapCase>
{
};

// A tap counts at the moment its event happened, however late the screen takes it; a held key's
// repeats are no taps.
TEST_P(PlayOptionsTapTest, ATapIsTakenAtItsEventsOwnTime)
{
    mode->StartCalibration();
    // The clock now reads 300 s, so only event.seconds can place the taps at 100.5 s and after.
    seconds = 300.0; // the screen takes the events long after they happened
    const TapCase& c = GetParam();
    // Four taps 12 ms after the beats at 100.5, 101.0, 101.5 and 102.0 s propose +12 ms.
    for (int beat = 0; beat < 4; ++beat)
    {
        InputEvent event;
        event.kind = c.kind;
        event.key = c.key;
        // The same value fills both key and padButton, so one table covers keyboard, button and
        // pad events.
        event.padButton = c.key;
        event.repeat = c.repeat;
        event.seconds = 100.5 + beat * 0.5 + 0.012;
        mode->Input(event);
    }
    if (!c.taps)
    {
        // A case that is not a tap must leave the tap count at zero.
        EXPECT_EQ(mode->GetCalibration()->GetTapCount(), 0);
        return;
    }
    ASSERT_EQ(mode->GetCalibration()->GetTapCount(), 4);
    ASSERT_TRUE(mode->GetCalibration()->GetProposedOffset().has_value());
    EXPECT_NEAR(*mode->GetCalibration()->GetProposedOffset(), 12.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Events, PlayOptionsTapTest,
    ::testing::Values(TapCase{"Space", InputEvent::Kind::KeyDown, PlayOptionsMode::kKeySpace, false, true},
                      TapCase{"PlayKey", InputEvent::Kind::KeyDown, PlaySettings::kDefaultKeys[0], false, true},
                      TapCase{"Button", InputEvent::Kind::ButtonDown, 0, false, true},
                      TapCase{"HeldSpaceRepeats", InputEvent::Kind::KeyDown, PlayOptionsMode::kKeySpace, true, false},
                      TapCase{"HeldPlayKeyRepeats", InputEvent::Kind::KeyDown, PlaySettings::kDefaultKeys[0], true,
                              false},
                      TapCase{"KeyRelease", InputEvent::Kind::KeyUp, PlayOptionsMode::kKeySpace, false, false},
                      TapCase{"PadFloorButton", InputEvent::Kind::PadDown, PadButton::A, false, true},
                      TapCase{"PadSecondSet", InputEvent::Kind::PadDown, PadButton::LeftTrigger, false, true},
                      TapCase{"PadStart", InputEvent::Kind::PadDown, PadButton::Start, false, false},
                      TapCase{"PadRelease", InputEvent::Kind::PadUp, PadButton::A, false, false}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return info.param.name; });
} // namespace
