/*
 * Checks CassetteButtonGroup and its CassetteButtons. Add wraps a tape node and returns its
 * button, and the button shows, hides and dims the tape's "hilite" child as the pointer enters,
 * presses and leaves. A click selects a tape, emits songSelected with its node name and deselects
 * the group's other tape. The node's own mouse signals also reach the button.
 */
#include "Game/Selection/CassetteButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scene/SceneNode.h"

namespace
{
// Tapes named by song, each with its "hilite" child, hidden at first.
class CassetteButtonTest : public ::testing::Test
{
protected:
    CassetteButtonTest()
    {
        // Every song the group reports is appended, so the tests can count selections.
        group.songSelected.connect([this](const std::string& song) { selected.push_back(song); });
        for (const char* song : {"song_a", "song_b"})
        {
            auto tape = std::make_unique<SceneNode>();
            tape->SetNodeName(Name(song));
            auto hilite = std::make_unique<SceneNode>();
            hilite->SetNodeName(Name("hilite"));
            hilite->SetVisible(false);
            hilite->SetParent(tape.get());
            hilites.push_back(std::move(hilite));
            tapes.push_back(std::move(tape));
        }
        // The group only points at the tapes: the fixture's vectors own them.
        a = &group.Add(tapes[0].get());
        b = &group.Add(tapes[1].get());
    }

    // The hilite's local state, where the button writes its visibility and alpha.
    const NodeState& Hilite(int i) const { return hilites[static_cast<size_t>(i)]->GetLocal(); }

    std::vector<std::string> selected;
    std::vector<std::unique_ptr<SceneNode>> tapes;
    std::vector<std::unique_ptr<SceneNode>> hilites;
    // Declared after the node vectors, so the group is destroyed before the tapes it points at.
    CassetteButtonGroup group;
    CassetteButton* a = nullptr;
    CassetteButton* b = nullptr;
};

TEST_F(CassetteButtonTest, HoverLightsAndPressDimsTheHilite)
{
    a->MouseEnter();
    EXPECT_TRUE(Hilite(0).visible);
    EXPECT_FLOAT_EQ(Hilite(0).color.a, 1.0f);
    a->MousePress();
    EXPECT_FLOAT_EQ(Hilite(0).color.a, CassetteButton::kPressedAlpha);
    a->MouseLeave();
    EXPECT_FALSE(Hilite(0).visible);
    // Back over it with the button still held: dimmed.
    a->MousePress();
    a->MouseEnter();
    EXPECT_FLOAT_EQ(Hilite(0).color.a, CassetteButton::kPressedAlpha);
}

TEST_F(CassetteButtonTest, AClickSelectsOneTapeAndTheOthersReturnToTheirHoverState)
{
    a->MouseEnter();
    a->MousePress();
    a->Click();
    EXPECT_EQ(selected, (std::vector<std::string>{"song_a"}));
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(Hilite(0).visible);
    EXPECT_FLOAT_EQ(Hilite(0).color.a, 1.0f);
    // A selected tape ignores the mouse and a second click.
    a->MouseLeave();
    EXPECT_TRUE(Hilite(0).visible);
    a->Click();
    EXPECT_EQ(selected.size(), 1u);

    b->MouseEnter();
    b->Click();
    EXPECT_EQ(selected, (std::vector<std::string>{"song_a", "song_b"}));
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    // The mouse left the first tape long ago: its hilite goes.
    EXPECT_FALSE(Hilite(0).visible);
}

TEST_F(CassetteButtonTest, ThePressAndReleaseOverTheTapeMakeTheClick)
{
    // Enter, press and release with the left button on the tape node make one click.
    tapes[1]->mouseEnter(tapes[1].get(), {0.0f, 0.0f});
    tapes[1]->mouseDown(tapes[1].get(), {0.0f, 0.0f}, MouseButton::Left);
    tapes[1]->mouseUp(tapes[1].get(), {0.0f, 0.0f}, MouseButton::Left);
    EXPECT_EQ(selected, (std::vector<std::string>{"song_b"}));
    // A release without a press on the tape is no click.
    tapes[0]->mouseUp(tapes[0].get(), {0.0f, 0.0f}, MouseButton::Left);
    EXPECT_EQ(selected.size(), 1u);
}
} // namespace
