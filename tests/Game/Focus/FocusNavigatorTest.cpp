// The focus on a screen of real controls in a window of fakes: keys move it, Return presses
// through the pointer's own path, the mouse hides it, Escape finds the way back.
#include "Game/Focus/FocusNavigator.h"

#include <gtest/gtest.h>

#include "../Script/FakeButton.h"
#include "Framework/InputEvent.h"
#include "Framework/WindowFakes.h"
#include "Platform/VirtualKeys.h"
#include "Scene/SceneApplicationMode.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// A button that counts the clicks that reach it: a press and a release over it.
class CountingButton : public FakeButton
{
public:
    // A press counts as started only inside the button. A press outside returns NotHandled, so
    // other handlers can take it.
    MessageResult OnMouseDown(MouseButton, int x, int y) override
    {
        pressed = Contains(static_cast<float>(x), static_cast<float>(y));
        return pressed ? MessageResult::Handled : MessageResult::NotHandled;
    }
    // A click counts only if the press began over the button and the release is over it too.
    // Clearing pressed on every release keeps a lone later release from counting.
    MessageResult OnMouseUp(MouseButton, int x, int y) override
    {
        if (pressed && Contains(static_cast<float>(x), static_cast<float>(y)))
            ++clicks;
        pressed = false;
        return MessageResult::Handled;
    }

    int clicks = 0;
    bool pressed = false;
};

// A screen whose keys all belong to itself, as the board's do.
class BoardMode : public SceneApplicationMode
{
public:
    // Returning false makes the navigator leave every key to this screen, as TheBoardKeepsItsKeys
    // expects.
    bool TakesFocusNavigation() const override { return false; }
};

class FocusNavigatorTest : public ::testing::Test
{
protected:
    // One Update applies the queued push, so the mode is on the window before its pointer is
    // returned. The unique_ptr is moved into the window's queue.
    template <typename Mode = SceneApplicationMode> Mode* PushScreen()
    {
        auto owned = std::make_unique<Mode>();
        Mode* mode = owned.get();
        fixture.window->QueueModeOperation(std::move(owned), ModeOperation::Push);
        fixture.window->Update(0.02f);
        return mode;
    }

    // Name and node name get the same text. Each button is 120 by 30, so one at (340, 200) covers
    // x 340 to 460 and y 200 to 230.
    CountingButton* AddButton(SceneApplicationMode& mode, const char* name, float x, float y)
    {
        auto made = std::make_unique<CountingButton>();
        CountingButton* button = made.get();
        button->SetName(Name(name));
        button->SetNodeName(Name(name));
        mode.Add(std::move(made));
        button->SetParent(mode.GetRoot());
        button->SetPosition(x, y);
        button->SetSize(120, 30);
        return button;
    }

    bool Key(SceneApplicationMode& mode, int key) { return focus.KeyDown(mode, key, 1.0); }

    // Return goes through PreviewKeyDown with an InputEvent, not KeyDown, so the tests exercise
    // that path.
    bool Return(SceneApplicationMode& mode)
    {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyDown;
        event.key = VirtualKey::Return;
        return focus.PreviewKeyDown(mode, event);
    }

    WindowFixture fixture;
    // It is declared after fixture, so the window exists before the navigator is built from it.
    FocusNavigator focus{*fixture.window};
};

TEST_F(FocusNavigatorTest, TheFirstArrowShowsTheFocusAndTheNextMovesIt)
{
    SceneApplicationMode* menu = PushScreen();
    AddButton(*menu, "fx_play", 340, 200);
    AddButton(*menu, "fx_options", 340, 260);
    AddButton(*menu, "fx_quit", 340, 320);
    EXPECT_FALSE(focus.IsRingShown());
    // The first arrow only shows the ring on the first control. The next one moves it.
    EXPECT_TRUE(Key(*menu, VirtualKey::Down));
    EXPECT_TRUE(focus.IsRingShown());
    EXPECT_EQ(focus.GetFocusName(), "fx_play");
    Key(*menu, VirtualKey::Down);
    EXPECT_EQ(focus.GetFocusName(), "fx_options");
    Key(*menu, VirtualKey::Tab);
    EXPECT_EQ(focus.GetFocusName(), "fx_quit");
    Key(*menu, VirtualKey::Down);
    EXPECT_EQ(focus.GetFocusName(), "fx_play") << "down from the last goes round to the first";
}

TEST_F(FocusNavigatorTest, ReturnClicksTheFocusedControlOnlyWhileTheRingShows)
{
    SceneApplicationMode* menu = PushScreen();
    CountingButton* play = AddButton(*menu, "fx_play", 340, 200);
    CountingButton* quit = AddButton(*menu, "fx_quit", 340, 260);
    // Returns false because no arrow has yet shown the ring.
    EXPECT_FALSE(Return(*menu)) << "without the ring, Return is the screen's";
    Key(*menu, VirtualKey::Down);
    // The first Down shows fx_play and the second moves to fx_quit. CountingButton counts only a
    // press and release over itself, so Return must deliver both over fx_quit.
    Key(*menu, VirtualKey::Down);
    EXPECT_TRUE(Return(*menu));
    EXPECT_EQ(quit->clicks, 1);
    EXPECT_EQ(play->clicks, 0);
}

TEST_F(FocusNavigatorTest, AfterTypingReturnBelongsToTheScreen)
{
    SceneApplicationMode* dialog = PushScreen();
    CountingButton* male = AddButton(*dialog, "fx_male", 200, 200);
    CountingButton* female = AddButton(*dialog, "fx_female", 400, 200);
    Key(*dialog, VirtualKey::Down);
    // A typed letter takes Return away from the focus until the next focus move.
    focus.TrackKey('K', true, 'k');
    EXPECT_FALSE(Return(*dialog));
    Key(*dialog, VirtualKey::Right);
    EXPECT_TRUE(Return(*dialog)) << "a move after typing gives Return back to the focus";
    EXPECT_EQ(female->clicks, 1);
    EXPECT_EQ(male->clicks, 0);
}

TEST_F(FocusNavigatorTest, TheMouseHidesTheRingAndTheNextKeyStartsWhereItHovered)
{
    SceneApplicationMode* menu = PushScreen();
    AddButton(*menu, "fx_play", 340, 200);
    AddButton(*menu, "fx_options", 340, 260);
    AddButton(*menu, "fx_quit", 340, 320);
    Key(*menu, VirtualKey::Down);
    // (400, 335) lies inside fx_quit, which covers x 340 to 460 and y 320 to 350.
    focus.PointerMoved(400, 335);
    EXPECT_FALSE(focus.IsRingShown());
    Key(*menu, VirtualKey::Up);
    EXPECT_TRUE(focus.IsRingShown());
    EXPECT_EQ(focus.GetFocusName(), "fx_quit") << "the first key shows the hovered control, and moves nothing";
}

TEST_F(FocusNavigatorTest, EscapePressesTheNearestWayBack)
{
    SceneApplicationMode* screen = PushScreen();
    CountingButton* menuButton = AddButton(*screen, "button_menu", 20, 540);
    CountingButton* back = AddButton(*screen, "button_back", 640, 540);
    AddButton(*screen, "fx_play", 340, 300);
    // Both button_menu and button_back are on this screen, and Escape presses button_back only.
    EXPECT_TRUE(Key(*screen, VirtualKey::Escape));
    EXPECT_EQ(back->clicks, 1);
    EXPECT_EQ(menuButton->clicks, 0);

    // A second screen is pushed over the first, with no button_back of its own.
    SceneApplicationMode* plain = PushScreen();
    AddButton(*plain, "fx_play", 340, 300);
    EXPECT_FALSE(Key(*plain, VirtualKey::Escape)) << "a screen with no way back keeps its Escape";
}

TEST_F(FocusNavigatorTest, TheBoardKeepsItsKeys)
{
    auto* board = PushScreen<BoardMode>();
    AddButton(*board, "fx_pause", 700, 20);
    EXPECT_FALSE(Key(*board, VirtualKey::Down));
    EXPECT_FALSE(focus.IsRingShown());
}

TEST_F(FocusNavigatorTest, AScreenUnderAnotherKeepsItsFocusForTheReturn)
{
    SceneApplicationMode* menu = PushScreen();
    AddButton(*menu, "fx_play", 340, 200);
    AddButton(*menu, "fx_options", 340, 260);
    Key(*menu, VirtualKey::Down);
    Key(*menu, VirtualKey::Down);
    ASSERT_EQ(focus.GetFocusName(), "fx_options");
    SceneApplicationMode* dialog = PushScreen();
    // Names are kept case-blind by the first spelling met in the process: these are no other test's.
    AddButton(*dialog, "dialog_answer", 340, 400);
    Key(*dialog, VirtualKey::Down);
    EXPECT_EQ(focus.GetFocusName(), "dialog_answer");
    // Popping the dialog and calling focus.Update on the new top mode restores the menu's
    // remembered focus, which was fx_options.
    fixture.window->QueueModeOperation(dialog, ModeOperation::Pop);
    fixture.window->Update(0.02f);
    focus.Update(fixture.window->GetTopMode());
    EXPECT_EQ(focus.GetFocusName(), "fx_options");
}
} // namespace
