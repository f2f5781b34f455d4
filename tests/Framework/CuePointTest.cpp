/*
 * Checks cue points, named meeting places where tasks on different sprites wait for one another. A
 * cue point is created or joined by name and counts its participants and arrivals. It leaves the
 * registry once its last participant has passed or been destroyed. Names are matched regardless of
 * letter case, a taken name cannot be registered twice, and OnReached fires once everyone has
 * passed.
 */
#include "Framework/CuePoint.h"

#include "Base/Errors.h"

#include "Framework/CompositeTasks.h"
#include "Framework/SimpleTasks.h"
#include "Framework/TimedTask.h"
#include "TaskTestObjects.h"

#include <gtest/gtest.h>

TEST(CuePointTest, TasksWaitForEachOther)
{
    const Name name("CuePointTestMeet");
    Sprite early;
    Sprite late;
    // early arrives at once; late arrives after 0.05 s; each hides itself when through.
    early.AddTask(std::make_unique<CuePointTask>(name));
    early.AddTask(std::make_unique<VisibleTask>(false));
    late.AddTask(std::make_unique<TimedTask>(0.05f));
    late.AddTask(std::make_unique<CuePointTask>(name));
    late.AddTask(std::make_unique<VisibleTask>(false));
    CuePoint* cuePoint = CuePoint::Find(name);
    ASSERT_NE(cuePoint, nullptr);
    // By the time both tasks are added, the point is registered and has both sprites as
    // participants.
    EXPECT_EQ(cuePoint->GetParticipantCount(), 2u);

    for (int i = 0; i < 2; ++i)
    {
        early.Update(0.02f);
        late.Update(0.02f);
    }
    EXPECT_TRUE(early.IsVisible());
    EXPECT_TRUE(late.IsVisible());
    // After 0.04 s, late's 0.05 s timer is still running, so only early has arrived.
    EXPECT_EQ(cuePoint->GetArrivedCount(), 1u);

    // The last to arrive passes at once; the one updated before it passes at its next update.
    early.Update(0.02f);
    late.Update(0.02f);
    // At 0.06 s, late arrives last and passes at once, leaving early as the one participant still
    // waiting.
    EXPECT_EQ(cuePoint->GetParticipantCount(), 1u);
    EXPECT_EQ(cuePoint->GetArrivedCount(), 1u);
    early.Update(0.02f);
    // Gone with the last participant.
    EXPECT_EQ(CuePoint::Find(name), nullptr);
    // A passing cue task ends its channel's pass, so each hides itself at its next update.
    EXPECT_TRUE(early.IsVisible());
    early.Update(0.02f);
    late.Update(0.02f);
    EXPECT_FALSE(early.IsVisible());
    EXPECT_FALSE(late.IsVisible());
}

TEST(CuePointTest, ReachedIsCalledOnceWhenAllHavePassed)
{
    class Counting : public CuePoint
    {
    public:
        Counting(Name name, int* reached) : CuePoint(name), reached(reached) {}
        // Counts how often the point reports that everyone has passed.
        void OnReached() override { ++*reached; }
        int* reached;
    };
    int reached = 0;
    CuePoint* cuePoint = CuePoint::Register(std::make_unique<Counting>(Name("CuePointTestCounted"), &reached));
    Sprite a;
    Sprite b;
    a.AddTask(std::make_unique<CuePointTask>(cuePoint));
    // The lower-case name finds the same point that the first task holds.
    b.AddTask(std::make_unique<CuePointTask>(Name("cuepointtestcounted")));
    a.Update(0.02f);
    EXPECT_EQ(reached, 0);
    b.Update(0.02f);
    EXPECT_EQ(reached, 0);
    a.Update(0.02f);
    // b passed on arrival, and a passes on its next update; only then is the point reached and
    // removed.
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(CuePoint::Find(Name("CuePointTestCounted")), nullptr);
}

TEST(CuePointTest, DestroyedWaiterLetsTheOthersGoOn)
{
    Sprite stays;
    stays.AddTask(std::make_unique<CuePointTask>(Name("CuePointTestAbandoned")));
    stays.AddTask(std::make_unique<VisibleTask>(false));
    {
        Sprite leaves;
        leaves.AddTask(std::make_unique<CuePointTask>(Name("CuePointTestAbandoned")));
        // Only stays has updated, so it waits for leaves, which has not yet arrived.
        stays.Update(0.02f);
        EXPECT_TRUE(stays.IsVisible());
    }
    // leaves was destroyed while still a participant, so stays is now alone and passes.
    stays.Update(0.02f);
    EXPECT_EQ(CuePoint::Find(Name("CuePointTestAbandoned")), nullptr);
    stays.Update(0.02f);
    EXPECT_FALSE(stays.IsVisible());
}

TEST(CuePointTest, UniqueNamesDiffer)
{
    const Name a = CuePoint::MakeUniqueName();
    const Name b = CuePoint::MakeUniqueName();
    EXPECT_NE(a, b);
    EXPECT_EQ(a.GetString().size(), 36u); // the UUID's text form
    CuePoint unnamed;
    EXPECT_FALSE(unnamed.GetName().IsEmpty());
}

TEST(CuePointTest, RegisteringATakenNameThrows)
{
    CuePoint* first = CuePoint::Register(std::make_unique<CuePoint>(Name("CuePointTestTaken")));
    // The name differs only in case, so it counts as taken.
    EXPECT_THROW(CuePoint::Register(std::make_unique<CuePoint>(Name("CUEPOINTTESTTAKEN"))), engine_error);
    // A task joining and passing alone removes it again.
    Sprite sprite;
    sprite.AddTask(std::make_unique<CuePointTask>(first));
    sprite.Update(0.02f);
    // A lone participant passes on its first update, which removes the point.
    EXPECT_EQ(CuePoint::Find(Name("CuePointTestTaken")), nullptr);
}

TEST(CuePointTest, TaskWithoutCuePointEnds)
{
    Sprite sprite;
    CuePointTask task(static_cast<CuePoint*>(nullptr));
    // A task with no cue point ends on its first update.
    EXPECT_FALSE(task.Update(&sprite, 0.02f).running);
}
