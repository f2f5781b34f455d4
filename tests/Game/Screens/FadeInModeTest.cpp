// The fade between screens on a window of fakes: the cover rises over the old screen, the stack
// changes under it, and a second fade uncovers the new top screen.
#include "Game/Screens/FadeInMode.h"

#include "Framework/WindowFakes.h"
#include "Game/Screens/FillScreenNode.h"

#include <gtest/gtest.h>

namespace
{
// One update step in seconds, used for every window update in these tests.
constexpr float kStep = 0.02f;

class FadeInModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture.window->QueueModeOperation(std::make_unique<RecordingMode>("menu", fixture.log), ModeOperation::Push);
        fixture.window->Update(kStep);
    }

    // Steps whole updates until the time is covered; the 1e-4 margin stops float sums, such as
    // five steps of 0.02 for 0.1 s, from adding a sixth.
    void Run(float seconds)
    {
        for (float time = 0.0f; time < seconds - 1e-4f; time += kStep)
            fixture.window->Update(kStep);
    }

    // Names the top mode for the checks: a RecordingMode by its name, a fade by its direction,
    // anything else as none.
    std::string Top() const
    {
        ApplicationMode* top = fixture.window->GetTopMode();
        if (auto* recording = dynamic_cast<RecordingMode*>(top))
            return recording->name;
        if (auto* fade = dynamic_cast<FadeInMode*>(top))
            return fade->IsFadingOut() ? "fade out" : "fade in";
        return "none";
    }

    // The cover's alpha of the fade on top.
    float CoverAlpha() const
    {
        auto* fade = dynamic_cast<FadeInMode*>(fixture.window->GetTopMode());
        // Returns -1 when no fade is on top or its root has no child, so a missing cover fails the
        // range checks instead of dereferencing null.
        if (fade == nullptr || fade->GetRoot() == nullptr || fade->GetRoot()->GetChildren().empty())
            return -1.0f;
        return fade->GetRoot()->GetChildren().front()->GetLocal().color.a;
    }

    WindowFixture fixture;
};

TEST_F(FadeInModeTest, FadeToCoversChangesTheStackAndUncovers)
{
    // The fade out is pushed over the menu first, so two modes are on the stack while the cover
    // rises.
    FadeTo(std::make_unique<RecordingMode>("next", fixture.log), ModeOperation::Replace);
    fixture.window->Update(kStep);
    EXPECT_EQ(Top(), "fade out");
    EXPECT_EQ(fixture.window->GetModeCount(), 2u);
    Run(0.1f);
    EXPECT_GT(CoverAlpha(), 0.3f);
    EXPECT_LT(CoverAlpha(), 0.7f);
    Run(0.2f);
    // Under the opaque cover the menu was replaced; the second fade uncovers the new screen.
    EXPECT_EQ(Top(), "fade in");
    EXPECT_EQ(fixture.window->GetModeCount(), 2u);
    EXPECT_EQ(dynamic_cast<RecordingMode*>(fixture.window->GetMode(0))->name, "next");
    EXPECT_GT(CoverAlpha(), 0.7f);
    Run(0.3f);
    EXPECT_EQ(Top(), "next");
    EXPECT_EQ(fixture.window->GetModeCount(), 1u);
}

TEST_F(FadeInModeTest, FadeCloseClosesTheScreenBelowTheFade)
{
    fixture.window->QueueModeOperation(std::make_unique<RecordingMode>("credits", fixture.log), ModeOperation::Push);
    fixture.window->Update(kStep);
    // FadeClose fades over the credits and then closes them, leaving the menu as the only mode
    // once the 0.6 s have run.
    FadeClose();
    Run(0.6f);
    EXPECT_EQ(Top(), "menu");
    EXPECT_EQ(fixture.window->GetModeCount(), 1u);
}

TEST_F(FadeInModeTest, TheScreensBelowGetNoInputWhileTheCoverIsUp)
{
    FadeTo(std::make_unique<RecordingMode>("next", fixture.log), ModeOperation::Replace);
    fixture.window->Update(kStep);
    // The log is cleared so that only the events sent while the cover is up are checked.
    fixture.log.clear();
    WindowEvent move{WindowEvent::Type::MouseMove};
    move.x = 5;
    move.y = 5;
    fixture.window->HandleMessage(move);
    fixture.window->OnKey(WindowEvent{WindowEvent::Type::KeyDown, 65});
    for (const std::string& line : fixture.log)
        EXPECT_EQ(line.find("menu move"), std::string::npos) << line;
    for (const std::string& line : fixture.log)
        EXPECT_EQ(line.find("menu keydown"), std::string::npos) << line;
}

TEST_F(FadeInModeTest, ClosingTheWindowDuringAFadeEndsItQuietly)
{
    FadeTo(std::make_unique<RecordingMode>("next", fixture.log), ModeOperation::Replace);
    Run(0.1f);
    // Clearing the window mid-fade must go through with the fade still on the stack; afterwards no
    // window is set.
    fixture.application.SetWindow(nullptr);
    EXPECT_EQ(Application::GetWindow(), nullptr);
}

TEST_F(FadeInModeTest, TheFadeDrawsOverTheScreenBelowWithoutDarkeningIt)
{
    // Built directly with a null next mode, a Pop fade reports fading out and a Replace one does
    // not, and neither uses the translucent or the opaque draw mode.
    FadeInMode fade(nullptr, ModeOperation::Pop, 0.25f, kFadeColor);
    EXPECT_TRUE(fade.IsFadingOut());
    EXPECT_NE(fade.GetDrawMode(), ApplicationMode::kTranslucent);
    EXPECT_NE(fade.GetDrawMode(), ApplicationMode::kOpaque);
    FadeInMode uncover(nullptr, ModeOperation::Replace, 0.25f, kFadeColor);
    EXPECT_FALSE(uncover.IsFadingOut());
}
} // namespace
