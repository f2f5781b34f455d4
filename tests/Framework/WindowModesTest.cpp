// The mode stack of the window: queued operations with their enter, exit, activate and deactivate
// calls, and the drawing walk with its dimming.
#include "ModeStackFixture.h"

#include "Framework/Canvas/DrawingContext.h"

#include <gtest/gtest.h>

namespace
{
using WindowModesTest = ModeStackFixture;

// With nothing to replace, Replace acts as a push: the mode is entered and activated in this
// Update and, being on top, also gets its tick.
TEST_F(WindowModesTest, ReplaceOnAnEmptyStackPushesAndActivates)
{
    Queue(NewMode("loading"), ModeOperation::Replace);
    fixture.window->Update(0.02f);
    const EventLog expected{"loading enter", "loading activate", "loading update"};
    EXPECT_EQ(fixture.log, expected);
}

TEST_F(WindowModesTest, PushingCoversTheActiveTop)
{
    Queue(NewMode("game"), ModeOperation::Push);
    // The expected list starts at game's deactivate, so what Settle did for the first push is not
    // part of it.
    Settle();
    Queue(NewMode("pause"), ModeOperation::Push);
    fixture.window->Update(0.02f);
    // The covered mode is deactivated before the new one is entered, and it stays on the stack
    // without an exit.
    const EventLog expected{"game deactivate", "pause enter", "pause activate", "pause update"};
    EXPECT_EQ(fixture.log, expected);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"game", "pause"}));
}

// Both queued operations are applied in queue order within one Update. "menu", uncovered only
// between the pop and the push, gets no activate; only "next", the final top, is activated.
TEST_F(WindowModesTest, PopThenPushInOneUpdate)
{
    Queue(NewMode("menu"), ModeOperation::Push);
    Queue(NewMode("dialog"), ModeOperation::Push);
    Settle();
    Queue(nullptr, ModeOperation::Pop);
    Queue(NewMode("next"), ModeOperation::Push);
    fixture.window->Update(0.02f);
    const EventLog expected{"dialog deactivate", "dialog exit",   "dialog destroyed",
                            "next enter",        "next activate", "next update"};
    EXPECT_EQ(fixture.log, expected);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"menu", "next"}));
}

// The uncovered mode is activated again without a second enter, and it is the one that gets this
// Update's tick.
TEST_F(WindowModesTest, UncoveringAModeActivatesItAgain)
{
    Queue(NewMode("game"), ModeOperation::Push);
    Queue(NewMode("pause"), ModeOperation::Push);
    Settle();
    Queue(nullptr, ModeOperation::Pop);
    fixture.window->Update(0.02f);
    const EventLog expected{"pause deactivate", "pause exit", "pause destroyed", "game activate", "game update"};
    EXPECT_EQ(fixture.log, expected);
}

// The log shows "flash" entered and exited within one Update and never activated or deactivated,
// while "game" is deactivated by the push and activated again after the pop.
TEST_F(WindowModesTest, AModePushedAndPoppedInOneUpdateIsNeitherActivatedNorDeactivated)
{
    Queue(NewMode("game"), ModeOperation::Push);
    Settle();
    // The pointer is kept so the Pop can name this same mode.
    RecordingMode* flash = NewMode("flash");
    Queue(flash, ModeOperation::Push);
    Queue(flash, ModeOperation::Pop);
    fixture.window->Update(0.02f);
    const EventLog expected{"game deactivate", "flash enter",   "flash exit",
                            "flash destroyed", "game activate", "game update"};
    EXPECT_EQ(fixture.log, expected);
}

// The target is not on the stack, so every mode is removed top first: only the active top gets a
// deactivate, each is exited and destroyed, and then "c" is pushed.
TEST_F(WindowModesTest, PopToAModeNotOnTheStackEmptiesItAndPushesTheMode)
{
    Queue(NewMode("a"), ModeOperation::Push);
    Queue(NewMode("b"), ModeOperation::Push);
    Settle();
    Queue(NewMode("c"), ModeOperation::PopTo);
    fixture.window->Update(0.02f);
    const EventLog expected{"b deactivate", "b exit",  "b destroyed", "a exit",
                            "a destroyed",  "c enter", "c activate",  "c update"};
    EXPECT_EQ(fixture.log, expected);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"c"}));
}

// The target is already on the stack, so only the modes above it are removed. Being entered
// already, "menu" gets an activate but no second enter.
TEST_F(WindowModesTest, PopToAModeOnTheStackPopsDownToItWithoutPushingItAgain)
{
    RecordingMode* menu = NewMode("menu");
    Queue(menu, ModeOperation::Push);
    Queue(NewMode("levels"), ModeOperation::Push);
    Queue(NewMode("intro"), ModeOperation::Push);
    Settle();
    Queue(menu, ModeOperation::PopTo);
    fixture.window->Update(0.02f);
    const EventLog expected{"intro deactivate", "intro exit",    "intro destroyed", "levels exit",
                            "levels destroyed", "menu activate", "menu update"};
    EXPECT_EQ(fixture.log, expected);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"menu"}));
}

// The covered "game" gets no update tick.
TEST_F(WindowModesTest, OnlyTheTopModeIsUpdated)
{
    Queue(NewMode("game"), ModeOperation::Push);
    Queue(NewMode("dialog"), ModeOperation::Push);
    Settle();
    fixture.window->Update(0.02f);
    EXPECT_EQ(fixture.log, EventLog{"dialog update"});
}

TEST_F(WindowModesTest, OperationsQueuedDuringAnUpdateWaitForTheNextOne)
{
    RecordingMode* game = NewMode("game");
    Queue(game, ModeOperation::Push);
    Settle();
    // The push queued during game's update is not applied in that same Update, so the stack does
    // not change while updates are being sent.
    game->onUpdate = [this] { Queue(NewMode("pause"), ModeOperation::Push); };
    fixture.window->Update(0.02f);
    EXPECT_EQ(fixture.log, EventLog{"game update"});
    // Cleared so the second Update does not queue another pause.
    game->onUpdate = nullptr;
    fixture.log.clear();
    fixture.window->Update(0.02f);
    const EventLog expected{"game deactivate", "pause enter", "pause activate", "pause update"};
    EXPECT_EQ(fixture.log, expected);
}

// Destroying the window ends the modes from the bottom up, each with deactivate, exit and
// destroyed, and then frees the still-queued mode, which was never entered.
TEST_F(WindowModesTest, DestroyingTheWindowEndsEveryModeBottomFirstAndFreesQueuedOnes)
{
    Queue(NewMode("a"), ModeOperation::Push);
    Queue(NewMode("b"), ModeOperation::Push);
    Settle();
    Queue(NewMode("queued"), ModeOperation::Push);
    fixture.application.SetWindow(nullptr);
    const EventLog expected{"a deactivate", "a exit",      "a destroyed",     "b deactivate",
                            "b exit",       "b destroyed", "queued destroyed"};
    EXPECT_EQ(fixture.log, expected);
}

// With an empty stack there is no current mode. Once settled it is the top, and inside RunInMode
// it is the given mode until the call returns.
TEST_F(WindowModesTest, TheCurrentModeIsTheTopUnlessSet)
{
    EXPECT_EQ(fixture.window->GetCurrentMode(), nullptr);
    RecordingMode* a = NewMode("a");
    RecordingMode* b = NewMode("b");
    Queue(a, ModeOperation::Push);
    Queue(b, ModeOperation::Push);
    Settle();
    EXPECT_EQ(fixture.window->GetCurrentMode(), b);
    ApplicationMode* seen = nullptr;
    fixture.window->RunInMode(a, [&] { seen = fixture.window->GetCurrentMode(); });
    EXPECT_EQ(seen, a);
    EXPECT_EQ(fixture.window->GetCurrentMode(), b);
}

// A mode gets its host only when the window applies its operation; while it is still queued its
// host is null.
TEST_F(WindowModesTest, EveryModeTheWindowTakesHasItAsItsHost)
{
    RecordingMode* game = NewMode("game");
    RecordingMode* pause = NewMode("pause");
    RecordingMode* queued = NewMode("queued");
    Queue(game, ModeOperation::Push);
    Queue(pause, ModeOperation::Push);
    Settle();
    Queue(queued, ModeOperation::Push);
    EXPECT_EQ(game->GetHost(), fixture.window);
    EXPECT_EQ(pause->GetHost(), fixture.window);
    EXPECT_EQ(queued->GetHost(), nullptr) << "not taken yet";
    Settle();
    EXPECT_EQ(queued->GetHost(), fixture.window);
}

// ---- the drawing walk

class ModeDrawingTest : public WindowModesTest
{
protected:
    // Modes are pushed in list order, so the first pair is the bottom. The display log is cleared
    // after settling, so only the draw's calls remain.
    void Build(std::initializer_list<std::pair<const char*, int>> modes, bool in3D = true)
    {
        if (!in3D)
            fixture.application.SetUse2D(true);
        fixture.window->SetDisplayMode(0);
        for (const auto& [name, drawMode] : modes)
            Queue(NewMode(name, drawMode), ModeOperation::Push);
        Settle();
        fixture.display.log.clear();
    }
    // The cast holds only because every mode these tests push is a RecordingMode; index 0 is the
    // bottom.
    std::vector<RecordingMode*> AllModes()
    {
        std::vector<RecordingMode*> modes;
        for (size_t i = 0; i < fixture.window->GetModeCount(); ++i)
            modes.push_back(static_cast<RecordingMode*>(fixture.window->GetMode(i)));
        return modes;
    }
};

// One log for mode draws and canvas fills, so their order shows.
class OrderedDrawingTest : public ModeDrawingTest
{
protected:
    // Each mode's draw writes into the display's log, the same log the canvas records its fills
    // in, so one list shows where the fill falls among the draws.
    EventLog DrawOnce()
    {
        for (RecordingMode* mode : AllModes())
            mode->onDraw = [this, mode] { fixture.display.log.push_back("draw " + mode->name); };
        fixture.display.log.clear();
        fixture.window->Draw();
        return fixture.display.log;
    }
};

// Game at 2 is drawn first, then one black fill of the whole 800x600 canvas at half alpha, then
// pause at 0 on top of it.
TEST_F(OrderedDrawingTest, ATranslucentPauseOverTheGameDimsTheGame)
{
    Build({{"game", 2}, {"pause", 0}});
    const EventLog expected{"draw game", "fill 800x600 alpha 0.5 black yes", "draw pause"};
    EXPECT_EQ(DrawOnce(), expected);
}

// A mode at 2 on top starts the walk, so nothing below it is drawn and no fill is made.
TEST_F(OrderedDrawingTest, AnOpaquePauseHidesTheGame)
{
    Build({{"game", 0}, {"pause", 2}});
    EXPECT_EQ(DrawOnce(), EventLog{"draw pause"});
}

TEST_F(OrderedDrawingTest, TheDimmingIsDoneIn2DToo)
{
    // in3D is false, so the application is in 2D before the display opens; the fill is still made.
    Build({{"game", 0}, {"pause", 0}}, false);
    const EventLog expected{"draw game", "fill 800x600 alpha 0.5 black yes", "draw pause"};
    EXPECT_EQ(DrawOnce(), expected);
}

// Both "menu" and "dialog" are at 0, yet only one fill is made, right before "menu", the first of
// them above the bottom.
TEST_F(OrderedDrawingTest, TheLowestTranslucentModeAboveTheBottomGetsTheDimming)
{
    Build({{"game", 0}, {"menu", 0}, {"dialog", 0}});
    const EventLog expected{"draw game", "fill 800x600 alpha 0.5 black yes", "draw menu", "draw dialog"};
    EXPECT_EQ(DrawOnce(), expected);
}

// The walk starts at "menu", the highest mode at 2, so "game" is skipped. The fill goes before
// "dialog", the first mode at 0 above the start, and "overlay" at 1 adds no fill.
TEST_F(OrderedDrawingTest, DrawingStartsAtTheHighestOpaqueMode)
{
    Build({{"game", 0}, {"menu", 2}, {"dialog", 0}, {"overlay", 1}});
    const EventLog expected{"draw menu", "fill 800x600 alpha 0.5 black yes", "draw dialog", "draw overlay"};
    EXPECT_EQ(DrawOnce(), expected);
}

// A mode at 1 neither hides the mode below nor gets a fill.
TEST_F(OrderedDrawingTest, OtherDrawModesNeitherHideNorDim)
{
    Build({{"game", 0}, {"hud", 1}});
    const EventLog expected{"draw game", "draw hud"};
    EXPECT_EQ(DrawOnce(), expected);
}

// While each mode draws, GetCurrentMode returns that mode, not the top of the stack.
TEST_F(OrderedDrawingTest, LowerModesAreDrawnAsTheCurrentMode)
{
    Build({{"game", 0}, {"pause", 0}});
    std::vector<ApplicationMode*> seen;
    for (RecordingMode* mode : AllModes())
        mode->onDraw = [&] { seen.push_back(fixture.window->GetCurrentMode()); };
    fixture.window->Draw();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], fixture.window->GetMode(0));
    EXPECT_EQ(seen[1], fixture.window->GetMode(1));
}

// The fill works through the shared drawing context; its colour and the context stack depth must
// be back to their values from before Draw.
TEST_F(OrderedDrawingTest, TheDimmingLeavesTheDrawingStateAsItWas)
{
    Build({{"game", 0}, {"pause", 0}});
    const ColorF before = Graphics::GetDrawingContext().parameters.color;
    const int depth = Graphics::DrawingContextStack::Depth();
    DrawOnce();
    EXPECT_EQ(Graphics::GetDrawingContext().parameters.color, before);
    EXPECT_EQ(Graphics::DrawingContextStack::Depth(), depth);
}

// Every mode draws into the window's own canvas, and the context's canvas is put back to its
// earlier value once Draw returns.
TEST_F(OrderedDrawingTest, ModesDrawIntoTheFramesCanvasAndTheContextIsRestoredAfterwards)
{
    Build({{"game", 0}, {"pause", 0}});
    Graphics::ICanvas* const before = Graphics::GetDrawingContext().canvas;
    std::vector<Graphics::ICanvas*> seen;
    for (RecordingMode* mode : AllModes())
        mode->onDraw = [&] { seen.push_back(Graphics::GetDrawingContext().canvas); };
    fixture.window->Draw();
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_NE(fixture.window->GetCanvas(), nullptr);
    EXPECT_EQ(seen[0], fixture.window->GetCanvas());
    EXPECT_EQ(seen[1], fixture.window->GetCanvas());
    EXPECT_EQ(Graphics::GetDrawingContext().canvas, before);
}
} // namespace
