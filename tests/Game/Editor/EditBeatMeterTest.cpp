// The editor's marker row over a clock set by hand: 21 markers from the coming step, red ones
// starting the bars, markers following the music, and a press writing onto the marker's step.
#include "Game/Editor/EditBeatMeter.h"

#include "Game/Editor/EditGrid.h"
#include "Game/Editor/EditMode.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/RandomBeat.h"
#include "Game/Play/IBeatClock.h"
#include "Scene/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class EditBeatMeterTest : public ::testing::Test
{
protected:
    EditBeatMeter& MakeMeter(int editBeatOffset)
    {
        // The write callback records each step it is given. Ownership moves into the mode, and
        // only a reference is kept.
        auto owned = std::make_unique<EditBeatMeter>(
            mode, origin, clock, editBeatOffset, [this](int step) { written.push_back(step); }, nullptr);
        EditBeatMeter& meter = *owned;
        mode.Add(std::move(owned));
        // Markers are built by Refresh, and only once a line is set.
        meter.SetLine(&line);
        meter.Refresh();
        return meter;
    }

    // The steps are compared against a rising range, so this relies on GetMarkers iterating in
    // step order.
    std::vector<int> MarkerSteps(const EditBeatMeter& meter) const
    {
        std::vector<int> steps;
        for (const auto& [step, marker] : meter.GetMarkers())
            steps.push_back(step);
        return steps;
    }

    SceneTest::RecordingMode mode;
    EditOrigin origin;
    FixedBeatClock clock;
    BeatLine line{"meter_line", 0};
    std::vector<int> written;
};

std::vector<int> Range(int first, int count)
{
    std::vector<int> steps;
    for (int i = 0; i < count; ++i)
        steps.push_back(first + i);
    return steps;
}
} // namespace

TEST_F(EditBeatMeterTest, ShowsTwentyOneStepsFromTheComingOneWithRedBarStarts)
{
    // With the next step at 3 and an edit offset of 0, the markers begin at step 0.
    clock.nextStep = 3;
    clock.stepOffset = 3;
    EditBeatMeter& meter = MakeMeter(0);
    EXPECT_EQ(MarkerSteps(meter), Range(0, kEditStepsShown));
    for (const auto& [step, marker] : meter.GetMarkers())
    {
        // The bar-starting steps shown here are 1, 5, 9, 13 and 17, four apart.
        const bool red = step == 1 || step == 5 || step == 9 || step == 13 || step == 17;
        EXPECT_EQ(marker->IsAccented(), red) << step;
        EXPECT_EQ(marker->GetTint(),
                  red ? ColorF(1, 0, 0, EditBeat::kCreatedAlpha) : ColorF(1, 1, 1, EditBeat::kCreatedAlpha))
            << step;
        // Each marker can be found by the name "EditStep" followed by its step.
        EXPECT_EQ(mode.FindByName(Name("EditStep" + std::to_string(step))), marker);
    }
    // The marker for step 0 sits one spacing to the right of the origin.
    EXPECT_FLOAT_EQ(meter.GetMarkers().at(0)->GetLocation().x, EditOrigin::kX + kEditStepSpacing);
    EXPECT_FLOAT_EQ(meter.GetMarkers().at(0)->GetLocation().y, EditOrigin::kY);
}

TEST_F(EditBeatMeterTest, MarkersFollowTheMusicAndComeBackAfterRemoval)
{
    EditBeatMeter& meter = MakeMeter(2);
    // With an edit offset of 2 and the next step at 2, the markers begin at step 2, and step 3 is
    // red.
    clock.nextStep = 2;
    meter.Refresh();
    EXPECT_EQ(MarkerSteps(meter), Range(2, kEditStepsShown));
    EXPECT_TRUE(meter.GetMarkers().at(3)->IsAccented());
    // A removed marker comes back on the next Refresh, while clearing the line removes every
    // marker.
    meter.RemoveMarker(10);
    EXPECT_EQ(meter.GetMarkers().count(10), 0u);
    meter.Refresh();
    EXPECT_EQ(meter.GetMarkers().count(10), 1u);
    meter.SetLine(nullptr);
    meter.Refresh();
    EXPECT_TRUE(meter.GetMarkers().empty());
}

TEST_F(EditBeatMeterTest, APressWritesOnTheMarkersStepAndHoverShowsTheRandomizer)
{
    // A randomizer with a single choice, stored on step 2 next to a fixed beat on step 3.
    BeatRandomizer randomizer("floors_one_two");
    randomizer.AddChoice(1.0f, 1, BeatType::Plain);
    line.Store(2, std::make_unique<RandomBeat>(randomizer));
    line.Store(3, std::make_unique<Beat>(BeatType::Cube, 0));
    EditBeatMeter& meter = MakeMeter(0);
    EditBeat* random = meter.GetMarkers().at(2);
    EditBeat* fixed = meter.GetMarkers().at(3);
    EXPECT_TRUE(random->HasRandomBeat());
    EXPECT_FALSE(fixed->HasRandomBeat());

    // The centre of the marker's bounds, used for the mouse moves and press.
    const Rectf bounds = random->GetBounds();
    const int x = static_cast<int>(bounds.x + bounds.width / 2);
    const int y = static_cast<int>(bounds.y + bounds.height / 2);
    mode.MouseMove(x, y);
    EXPECT_TRUE(random->IsHovered());
    EXPECT_TRUE(random->IsNameShown());
    EXPECT_EQ(random->GetRandomizerName(), "floors_one_two");
    EXPECT_FLOAT_EQ(random->GetAlpha(), EditBeat::kHoverAlpha);
    // The press alone writes step 2 through the callback; no release is needed.
    mode.MouseDown(MouseButton::Left, x, y);
    EXPECT_FLOAT_EQ(random->GetAlpha(), EditBeat::kPressedAlpha);
    EXPECT_EQ(written, (std::vector<int>{2}));
    mode.MouseUp(MouseButton::Left, x, y);
    // Moving the pointer away from the marker hides the name and sets the left alpha.
    mode.MouseMove(x, 590);
    EXPECT_FALSE(random->IsNameShown());
    EXPECT_FLOAT_EQ(random->GetAlpha(), EditBeat::kLeftAlpha);
}
