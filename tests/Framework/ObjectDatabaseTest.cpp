/*
 * Tests ObjectDatabase, which owns Objects, hands out handles, sends them messages and routes
 * drawing and input. A handle keeps the slot index in its low 16 bits and a generation above them.
 * Remove sends Remove and invalidates the handle at once, but the object is deleted only at the
 * next Update, which frees the slot for reuse at the next generation. Listener writes each message
 * it hears and its own deletion into a shared Log. Control adds a depth, bounds and input answers
 * that are Handled only when its handles flag is set, so tests can see who else is asked after it.
 */
#include "Framework/ObjectDatabase.h"
#include "Framework/Components.h"
#include "Framework/IDatabaseHost.h"
#include "Framework/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

// A plain object that records the messages it hears.
class Listener : public Object
{
public:
    // Name and group default to the empty name, and log may be null for objects whose messages
    // nobody checks.
    Listener(Log* log, std::string label, Name name = {}, Name group = {})
        : log(log), label(std::move(label)), name(name), group(group)
    {
    }
    ~Listener() override
    {
        if (log)
        {
            log->push_back(label + ":deleted");
        }
    }
    Name GetName() const override { return name; }
    Name GetGroup() const override { return group; }
    // Database messages such as Add, Remove, ControlEnter and ControlLeave arrive here and are
    // logged as label:name.
    void OnMessage(const ObjectMessage& message) override
    {
        if (log)
        {
            log->push_back(label + ":" + message.name.GetString());
        }
    }
    // Counts updates so a test can check that an object added during Update was also updated in
    // that same pass.
    void OnUpdate(float) override { ++updates; }

    Log* log;
    std::string label;
    Name name;
    Name group;
    int updates = 0;
};

// A control: drawn at a depth, with bounds, input, enabling and visibility.
class Control : public Listener,
                public DrawableLayerComponent,
                public BoundsComponent,
                public InputHandlerComponent,
                public EnableComponent,
                public VisibleComponent
{
public:
    // The depth set here is used for ordering only after the next Update.
    Control(Log* log, std::string label, float depth, Rectf area, Name name = {})
        : Listener(log, std::move(label), name)
    {
        SetDepth(depth);
        SetBounds(area);
    }

    void Draw() override { Record("draw"); }
    MessageResult OnKeyDown(int key) override { return Answer("key" + std::to_string(key)); }
    MessageResult OnMouseMove(int x, int y) override { return Answer("move"); }
    MessageResult OnMouseDown(MouseButton button, int, int) override
    {
        return Answer(button == MouseButton::Left ? "down-left" : "down-right");
    }
    MessageResult OnMouseEnter() override { return Answer("enter"); }
    MessageResult OnMouseLeave() override { return Answer("leave"); }

    bool handles = false;

private:
    void Record(const std::string& what)
    {
        if (log)
        {
            log->push_back(label + ":" + what);
        }
    }
    // Logs the event, then answers Handled or NotHandled according to handles.
    MessageResult Answer(const std::string& what)
    {
        Record(what);
        return handles ? MessageResult::Handled : MessageResult::NotHandled;
    }
};

// A non-drawn input handler (a keyboard shortcut object, say).
class KeyListener : public Listener, public InputHandlerComponent
{
public:
    using Listener::Listener;
    MessageResult OnKeyDown(int key) override
    {
        // This object is not drawn, so the key routing test expects it after every drawable.
        log->push_back(label + ":key" + std::to_string(key));
        return handles ? MessageResult::Handled : MessageResult::NotHandled;
    }
    bool handles = false;
};

// Returns a fixed mouse position and records each capture request, so a test can see the true then
// false pair.
class FakeHost : public IDatabaseHost
{
public:
    Vector2<int> GetLastMousePosition() override { return mouse; }
    void CaptureMouse(bool capture) override { captures.push_back(capture); }

    Vector2<int> mouse;
    std::vector<bool> captures;
};

class ObjectDatabaseTest : public testing::Test
{
protected:
    // The database owns the object, and the raw pointer stays usable until the object is removed
    // and an Update runs, or the database is destroyed.
    template <typename T, typename... Args> T* Make(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        database.Add(std::move(object));
        return raw;
    }

    Log log;
    // Declared after log, so it is destroyed first, and the objects' destructors can still write
    // ":deleted" into a live log.
    ObjectDatabase database;
};
} // namespace

TEST_F(ObjectDatabaseTest, AddSendsAddAndHandsOutHandles)
{
    Listener* a = Make<Listener>(&log, "a");
    Listener* b = Make<Listener>(&log, "b");
    // The first two objects take slots 0 and 1 at generation 0.
    EXPECT_EQ(a->GetHandle(), 0);
    EXPECT_EQ(b->GetHandle(), 1);
    EXPECT_EQ(database.GetObject(a->GetHandle()), a);
    EXPECT_EQ(log, (Log{"a:Add", "b:Add"}));
    // A negative handle and a slot past the end both give null.
    EXPECT_EQ(database.GetObject(-1), nullptr);
    EXPECT_EQ(database.GetObject(99), nullptr);
}

TEST_F(ObjectDatabaseTest, AddingTheSameObjectTwiceKeepsOneEntry)
{
    auto object = std::make_unique<Listener>(&log, "a");
    Listener* raw = object.get();
    const int handle = database.Add(std::move(object));
    // Adding a pointer the database already holds returns its existing handle.
    EXPECT_EQ(database.Add(std::unique_ptr<Object>(raw)), handle);
    EXPECT_EQ(database.GetEntryCount(), 1u);
    EXPECT_EQ(database.Add(nullptr), -1);
}

TEST_F(ObjectDatabaseTest, RemovalIsDeferredUntilUpdate)
{
    Listener* a = Make<Listener>(&log, "a");
    const int handle = a->GetHandle();
    // Remove invalidates the handle at once, before any Update.
    database.Remove(handle);
    EXPECT_FALSE(database.IsValid(handle));
    EXPECT_EQ(database.GetObject(handle), nullptr);
    // Still alive: it may finish the frame.
    EXPECT_EQ(a->label, "a");
    EXPECT_EQ(log, (Log{"a:Add", "a:Remove"}));
    database.Remove(handle); // a second removal is ignored
    EXPECT_EQ(log.size(), 2u);
    // This Update deletes the removed object.
    database.Update(0.02f);
    // Deleted without another update.
    EXPECT_EQ(log, (Log{"a:Add", "a:Remove", "a:deleted"}));
}

TEST_F(ObjectDatabaseTest, ReusedSlotGetsTheNextGeneration)
{
    Listener* a = Make<Listener>(&log, "a");
    const int old = a->GetHandle();
    database.Remove(old);
    database.Update(0.02f);
    Listener* b = Make<Listener>(&log, "b");
    // Slot 0 is reused at generation 1, so the handle is 1 << 16 = 65536.
    EXPECT_EQ(b->GetHandle(), (1 << 16) | 0);
    EXPECT_FALSE(database.IsValid(old));
    EXPECT_EQ(database.GetObject(old), nullptr);
    EXPECT_EQ(database.GetEntryCount(), 1u);
}

TEST_F(ObjectDatabaseTest, GenerationsWrapAtSixteenBits)
{
    int handle = -1;
    // Every pass reuses slot 0 with the next generation; the last pass, i = 65536, wraps the
    // generation to 0, so the handle is 0 again.
    for (int i = 0; i < 65537; ++i)
    {
        handle = database.Add(std::make_unique<Listener>(nullptr, "x"));
        ASSERT_TRUE(database.IsValid(handle)) << "generation " << i;
        database.Remove(handle);
        database.Update(0.02f);
    }
    // Generation 65536 wraps to 0.
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(database.GetEntryCount(), 1u);
}

TEST_F(ObjectDatabaseTest, FindByNameIgnoresCaseAndFollowsTheLatest)
{
    Listener* first = Make<Listener>(&log, "first", Name("Spot"));
    // Lookup by name ignores case, and the object added most recently under a name is the one
    // found.
    EXPECT_EQ(database.FindByName(Name("SPOT")), first);
    Listener* second = Make<Listener>(&log, "second", Name("spot"));
    EXPECT_EQ(database.FindByName(Name("Spot")), second);
    // Removing the earlier one leaves the later one findable.
    database.Remove(first->GetHandle());
    EXPECT_EQ(database.FindByName(Name("Spot")), second);
    // RemoveByName removes the second object, which leaves nothing under that name.
    database.RemoveByName(Name("spot"));
    EXPECT_EQ(database.FindByName(Name("Spot")), nullptr);
    EXPECT_EQ(database.FindByName(Name("Nobody")), nullptr);
}

TEST_F(ObjectDatabaseTest, GroupsListAndRemoveTheirMembers)
{
    Listener* a = Make<Listener>(&log, "a", Name(), Name("Dancers"));
    Listener* b = Make<Listener>(&log, "b", Name(), Name("dancers"));
    Listener* c = Make<Listener>(&log, "c");
    // Group membership ignores case, and handles come back in the order they were added.
    EXPECT_EQ(database.GetGroup(Name("Dancers")), (std::vector<int>{a->GetHandle(), b->GetHandle()}));
    EXPECT_TRUE(database.GetGroup(Name("Empty")).empty());
    // Members are invalid as soon as RemoveGroup returns, while c, which is in no group, stays.
    database.RemoveGroup(Name("Dancers"));
    EXPECT_TRUE(database.GetGroup(Name("Dancers")).empty());
    EXPECT_FALSE(database.IsValid(a->GetHandle()));
    EXPECT_FALSE(database.IsValid(b->GetHandle()));
    EXPECT_TRUE(database.IsValid(c->GetHandle()));
}

TEST_F(ObjectDatabaseTest, DrawsInDepthOrderKeepingAddOrderForEqualDepths)
{
    // lowA and lowB share depth 1 and keep their add order, and the Listener that is not drawable
    // never draws.
    Make<Control>(&log, "high", 5.0f, Rectf());
    Make<Control>(&log, "lowA", 1.0f, Rectf());
    Make<Control>(&log, "lowB", 1.0f, Rectf());
    Make<Listener>(&log, "notDrawn");
    Make<Control>(&log, "middle", 3.0f, Rectf());
    // Update builds the depth-ordered draw list, and clearing the log drops the Add messages.
    database.Update(0.02f);
    log.clear();
    database.Draw();
    EXPECT_EQ(log, (Log{"lowA:draw", "lowB:draw", "middle:draw", "high:draw"}));
}

TEST_F(ObjectDatabaseTest, DepthChangesTakeEffectAtTheNextUpdate)
{
    Control* a = Make<Control>(&log, "a", 1.0f, Rectf());
    Make<Control>(&log, "b", 2.0f, Rectf());
    database.Update(0.02f);
    // SetDepth alone does not reorder; the next Update re-sorts, putting b at depth 2 before a at
    // depth 3.
    a->SetDepth(3.0f);
    database.Update(0.02f);
    log.clear();
    database.Draw();
    EXPECT_EQ(log, (Log{"b:draw", "a:draw"}));
}

TEST_F(ObjectDatabaseTest, UpdateReachesObjectsAddedMeanwhileAndDeletesRemovedOnes)
{
    // Adds a child and removes itself from inside its own OnUpdate.
    class Spawner : public Object
    {
    public:
        explicit Spawner(ObjectDatabase& database) : database(database) {}
        void OnUpdate(float) override
        {
            if (!spawned)
            {
                spawned = true;
                child = new Listener(nullptr, "child");
                database.Add(std::unique_ptr<Object>(child));
                database.Remove(GetHandle());
            }
        }
        ObjectDatabase& database;
        bool spawned = false;
        Listener* child = nullptr;
    };
    auto* spawner = new Spawner(database);
    const int handle = database.Add(std::unique_ptr<Object>(spawner));
    database.Update(0.02f);
    EXPECT_FALSE(database.IsValid(handle));
    // Two entries remain: the spawner's freed slot 0 and the child's slot 1. The child's count of
    // 1 shows that the same Update reached it.
    ASSERT_EQ(database.GetEntryCount(), 2u);
    Object* child = database.GetObject(1);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(static_cast<Listener*>(child)->updates, 1);
    // The spawner's slot is free again.
    EXPECT_EQ(database.Add(std::make_unique<Listener>(nullptr, "next")), (1 << 16) | 0);
}

TEST_F(ObjectDatabaseTest, RemovingWhileDrawingSkipsTheRemovedObject)
{
    // Removes victim while drawing, so victim, already in the draw list at depth 2, is skipped and
    // logs only its Remove.
    class Remover : public Control
    {
    public:
        using Control::Control;
        void Draw() override
        {
            Control::Draw();
            database->Remove(victim);
        }
        ObjectDatabase* database = nullptr;
        int victim = -1;
    };
    Remover* remover = Make<Remover>(&log, "remover", 1.0f, Rectf());
    Control* victim = Make<Control>(&log, "victim", 2.0f, Rectf());
    remover->database = &database;
    remover->victim = victim->GetHandle();
    database.Update(0.02f);
    log.clear();
    database.Draw();
    EXPECT_EQ(log, (Log{"remover:draw", "victim:Remove"}));
}

TEST_F(ObjectDatabaseTest, HoverEnterAndLeaveFollowTheMouse)
{
    // Rectf here is x, y, width and height, so a covers 10 to 110 on both axes.
    Control* a = Make<Control>(&log, "a", 1.0f, Rectf(10, 10, 100, 100));
    database.Update(0.02f);
    log.clear();
    // The first move into a logs enter, then broadcasts ControlEnter, then offers move. The second
    // move logs only move. The move to 150 logs leave, ControlLeave, then move.
    database.MouseMove(50, 50);
    EXPECT_EQ(database.GetHoverObject(), a);
    database.MouseMove(60, 60);
    database.MouseMove(150, 50);
    EXPECT_EQ(database.GetHoverObject(), nullptr);
    // Without a capture, each move is also offered to every control.
    EXPECT_EQ(log, (Log{"a:enter", "a:ControlEnter", "a:move", "a:move", "a:leave", "a:ControlLeave", "a:move"}));
}

TEST_F(ObjectDatabaseTest, MovingOntoAnOverlappingControlAboveLeavesThenEnters)
{
    Make<Control>(&log, "below", 1.0f, Rectf(0, 0, 100, 100));
    Control* above = Make<Control>(&log, "above", 2.0f, Rectf(50, 50, 100, 100));
    database.Update(0.02f);
    database.MouseMove(10, 10);
    log.clear();
    // Both controls contain (60, 60), and above wins at depth 2. The broadcasts reach below before
    // above, but the move is offered to above first.
    database.MouseMove(60, 60);
    EXPECT_EQ(database.GetHoverObject(), above);
    // Broadcasts reach every object: both controls hear ControlLeave and ControlEnter.
    EXPECT_EQ(log, (Log{"below:leave", "below:ControlLeave", "above:ControlLeave", "above:enter", "below:ControlEnter",
                        "above:ControlEnter", "above:move", "below:move"}));
}

TEST_F(ObjectDatabaseTest, HigherDepthIsHitFirst)
{
    Control* low = Make<Control>(&log, "low", 1.0f, Rectf(0, 0, 100, 100));
    Control* high = Make<Control>(&log, "high", 9.0f, Rectf(0, 0, 100, 100));
    database.Update(0.02f);
    database.MouseMove(5, 5);
    // At the same point, depth 9 is hit before depth 1.
    EXPECT_EQ(database.GetHoverObject(), high);
    high->SetDepth(0.0f);
    database.Update(0.02f); // the update re-checks the hover at the last mouse position
    EXPECT_EQ(database.GetHoverObject(), low);
}

TEST_F(ObjectDatabaseTest, DisabledOrHiddenControlsAreNotHoveredButKeepAnExistingHover)
{
    Control* a = Make<Control>(&log, "a", 1.0f, Rectf(0, 0, 100, 100));
    Control* b = Make<Control>(&log, "b", 1.0f, Rectf(200, 0, 100, 100));
    database.Update(0.02f);
    // A disabled control is never hit, so the hover stays null.
    b->SetEnabled(false);
    database.MouseMove(250, 50);
    EXPECT_EQ(database.GetHoverObject(), nullptr);
    b->SetEnabled(true);
    database.MouseMove(250, 50);
    EXPECT_EQ(database.GetHoverObject(), b);
    b->SetVisible(false);
    database.MouseMove(400, 400); // outside everything, but b is skipped: it stays the hover
    EXPECT_EQ(database.GetHoverObject(), b);
    // A hit on a replaces the hidden b as hover, and MouseLeave then clears the hover.
    database.MouseMove(50, 50);
    EXPECT_EQ(database.GetHoverObject(), a);
    database.MouseLeave();
    EXPECT_EQ(database.GetHoverObject(), nullptr);
}

TEST_F(ObjectDatabaseTest, MouseButtonGoesOnlyToTheHoverEvenWhenUnhandled)
{
    Control* under = Make<Control>(&log, "under", 1.0f, Rectf(0, 0, 100, 100));
    Control* hover = Make<Control>(&log, "hover", 2.0f, Rectf(0, 0, 50, 50));
    under->handles = true;
    database.Update(0.02f);
    database.MouseMove(10, 10);
    log.clear();
    // Only the hover gets the press, and the result is Handled even though the hover answered
    // NotHandled; under, which would handle it, hears nothing.
    EXPECT_EQ(database.MouseDown(MouseButton::Right, 10, 10), MessageResult::Handled);
    EXPECT_EQ(log, (Log{"hover:down-right"}));
    (void)hover;
}

TEST_F(ObjectDatabaseTest, MouseButtonWithoutHoverGoesToTheFirstTopMostHandler)
{
    Control* low = Make<Control>(&log, "low", 1.0f, Rectf(500, 500, 10, 10));
    Control* mid = Make<Control>(&log, "mid", 2.0f, Rectf(500, 500, 10, 10));
    Make<Control>(&log, "top", 3.0f, Rectf(500, 500, 10, 10));
    low->handles = true;
    mid->handles = true;
    database.Update(0.02f);
    log.clear();
    // With no hover, the press goes from top depth down until a control handles it: top declines,
    // mid handles, and low is never asked. When all decline, all three are asked and the result is
    // NotHandled.
    EXPECT_EQ(database.MouseDown(MouseButton::Left, 0, 0), MessageResult::Handled);
    EXPECT_EQ(log, (Log{"top:down-left", "mid:down-left"}));
    log.clear();
    mid->handles = false;
    low->handles = false;
    EXPECT_EQ(database.MouseDown(MouseButton::Left, 0, 0), MessageResult::NotHandled);
    EXPECT_EQ(log, (Log{"top:down-left", "mid:down-left", "low:down-left"}));
}

TEST_F(ObjectDatabaseTest, KeysGoToTheFocusThenTopMostDrawablesThenTheRest)
{
    KeyListener* shortcut = Make<KeyListener>(&log, "shortcut");
    Control* field = Make<Control>(&log, "field", 1.0f, Rectf());
    Control* button = Make<Control>(&log, "button", 2.0f, Rectf());
    Control* hidden = Make<Control>(&log, "hidden", 3.0f, Rectf());
    hidden->SetVisible(false);
    database.Update(0.02f);
    database.SetFocus(field);
    EXPECT_EQ(database.GetFocusObject(), field);
    log.clear();
    // The focus is asked first, then visible drawables from the top down without the focus again
    // (hidden is skipped), then handlers that are not drawn.
    EXPECT_EQ(database.KeyDown(13), MessageResult::NotHandled);
    EXPECT_EQ(log, (Log{"field:key13", "button:key13", "shortcut:key13"}));
    log.clear();
    field->handles = true;
    // A focus that handles the key stops the routing.
    EXPECT_EQ(database.KeyDown(27), MessageResult::Handled);
    EXPECT_EQ(log, (Log{"field:key27"}));
    log.clear();
    field->handles = false;
    shortcut->handles = true;
    // The last handler in the order can still turn the result into Handled.
    EXPECT_EQ(database.KeyDown(32), MessageResult::Handled);
    EXPECT_EQ(log, (Log{"field:key32", "button:key32", "shortcut:key32"}));
    (void)button;
}

TEST_F(ObjectDatabaseTest, CaptureTakesMouseMovesAndTellsTheHost)
{
    FakeHost host;
    host.mouse = {500, 500};
    database.AttachHost(&host);
    Control* slider = Make<Control>(&log, "slider", 1.0f, Rectf(0, 0, 10, 10));
    Make<Control>(&log, "other", 2.0f, Rectf(100, 100, 10, 10));
    database.Update(0.02f);
    // SetCapture asks the host to capture, and removing the captured object clears the capture and
    // asks the host to release it.
    database.SetCapture(slider);
    EXPECT_EQ(database.GetCaptureObject(), slider);
    log.clear();
    // A captured move goes only to slider, although (300, 300) is outside it, and it counts as
    // Handled.
    EXPECT_EQ(database.MouseMove(300, 300), MessageResult::Handled);
    EXPECT_EQ(log, (Log{"slider:move"}));
    database.Remove(slider->GetHandle());
    EXPECT_EQ(database.GetCaptureObject(), nullptr);
    EXPECT_EQ(host.captures, (std::vector<bool>{true, false}));
    log.clear();
    database.MouseMove(300, 300);
    EXPECT_EQ(log, (Log{"other:move"})); // nobody captures: offered to everybody
}

TEST_F(ObjectDatabaseTest, DestructionDeletesEveryObject)
{
    {
        // Destroying the database deletes live objects and removed ones still waiting for an
        // Update, in handle order.
        ObjectDatabase local;
        local.Add(std::make_unique<Listener>(&log, "live"));
        const int removed = local.Add(std::make_unique<Listener>(&log, "removed"));
        local.Remove(removed);
    }
    EXPECT_EQ(log, (Log{"live:Add", "removed:Add", "removed:Remove", "live:deleted", "removed:deleted"}));
}

TEST_F(ObjectDatabaseTest, FocusOnAnObjectOfAnotherDatabaseIsRefused)
{
    ObjectDatabase other;
    auto stranger = std::make_unique<Control>(&log, "stranger", 1.0f, Rectf());
    Control* raw = stranger.get();
    other.Add(std::move(stranger));
    Make<Listener>(&log, "mine");
    // raw belongs to another database, so SetFocus leaves the focus unset.
    database.SetFocus(raw);
    EXPECT_EQ(database.GetFocusObject(), nullptr);
}

TEST_F(ObjectDatabaseTest, AnObjectKnowsTheDatabaseThatHoldsIt)
{
    ObjectDatabase other;
    class Witness : public Object
    {
    public:
        // GetMode gives the database that holds the object, and Add sets it before the Add message
        // is sent.
        void OnMessage(const ObjectMessage&) override { seen = GetMode(); }
        ObjectDatabase* seen = nullptr;
    };
    auto made = std::make_unique<Witness>();
    Witness* witness = made.get();
    EXPECT_EQ(witness->GetMode(), nullptr) << "not added yet";
    database.Add(std::move(made));
    EXPECT_EQ(witness->GetMode(), &database);
    EXPECT_EQ(witness->seen, &database) << "already known when the Add message comes";
    witness->seen = nullptr;
    // A Broadcast reaches only objects held by the database that sends it.
    other.Broadcast(ObjectMessage{-1, Name("Ping")});
    EXPECT_EQ(witness->seen, nullptr) << "another database's broadcast does not reach it";
    database.Broadcast(ObjectMessage{-1, Name("Ping")});
    EXPECT_EQ(witness->seen, &database);
}

TEST_F(ObjectDatabaseTest, RemoveFromModeUsesTheDatabaseThatHoldsTheObject)
{
    ObjectDatabase other;
    // The first object of each database: both have the same handle.
    Listener* mine = Make<Listener>(&log, "mine");
    auto made = std::make_unique<Listener>(&log, "theirs");
    Listener* theirs = made.get();
    other.Add(std::move(made));
    ASSERT_EQ(mine->GetHandle(), theirs->GetHandle());
    // RemoveFromMode removes through the object's own database, so handle 0 in this database is
    // left alone.
    theirs->RemoveFromMode();
    EXPECT_FALSE(other.IsValid(theirs->GetHandle()));
    EXPECT_TRUE(database.IsValid(mine->GetHandle())) << "the same handle in another database stays";
    Listener loose(&log, "loose");
    loose.RemoveFromMode(); // held by no database: nothing to do
    EXPECT_EQ(loose.GetMode(), nullptr);
}
