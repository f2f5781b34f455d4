/*
 * Checks that sprite types and shared animation lists load from layout text, then checks what
 * comes out: frame timing, play counts, links, load errors, image-list lifetime, and how
 * AnimatedSpriteNode drives its animation controller. Most tests put kFrames ahead of their own
 * text, so a type can name the image list "frames". Animation looks up a type and one of its
 * animations by name. If either is missing it records a failure and returns a shared empty
 * animation, so the test can go on reading fields. Tests that load under their own file names
 * unload those files before they end.
 */
#include "Scene/SpriteTypeResourceFactory.h"

#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/AnimationController.h"
#include "SceneTestSupport.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

using SceneTest::SceneFixture;

namespace
{
// Six frames, each 10 tall, with widths 10 to 15, so frame i is 10+i wide. The tests read a width
// back to tell which frame is showing; for example, frame 1 gives a rect 11 wide.
const char* kFrames = R"(<testlist name="frames">
  <frame width="10" height="10"/>
  <frame width="11" height="10"/>
  <frame width="12" height="10"/>
  <frame width="13" height="10"/>
  <frame width="14" height="10"/>
  <frame width="15" height="10"/>
</testlist>)";

class SpriteTypeResourceFactoryTest : public SceneFixture
{
protected:
    // Returns the exception text, or an empty string if the load succeeded, so a test can compare
    // the whole message.
    std::string LoadError(const std::string& body)
    {
        try
        {
            Load(body);
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
        return {};
    }

    const SpriteAnimation& Animation(const char* type, const char* name)
    {
        const SpriteType* sprite = Resource<SpriteType>(type);
        EXPECT_NE(sprite, nullptr);
        // gtest's ASSERT macros need a void function, so this helper uses EXPECT and hands back
        // this static empty animation when a lookup fails; the reference it returns still points
        // at something valid.
        static const SpriteAnimation none;
        const SpriteAnimation* found = sprite != nullptr ? sprite->FindAnimation(Name(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? *found : none;
    }
};
} // namespace

TEST_F(SpriteTypeResourceFactoryTest, FrameTimingAttributes)
{
    // Worked values checked below. A duration of 2 over the 4 frames 0-3 gives 0.5 per frame. An
    // fps of 8 gives 1/8 = 0.125. No timing attribute gives 1.0. An empty frameList still yields
    // the single frame 0, at 1/4 = 0.25. A duration of 0 falls back to 1.0. Child frame elements
    // set index and duration one by one, and a negative duration also reads as 1.0.
    Load(std::string(kFrames) + R"(
<spritetype name="dancer" images="frames">
  <animation name="byDuration" frameList="0-3" duration="2"/>
  <animation name="byFps" frameList="0-3" fps="8"/>
  <animation name="plain" frameList="0-3"/>
  <animation name="empty" frameList="" fps="4"/>
  <animation name="zero" frameList="1" duration="0"/>
  <animation name="children">
    <frame index="5" duration="0.25"/>
    <frame index="2" duration="-1"/>
  </animation>
  <animation name="bare"/>
</spritetype>)");
    // Every animation in this table gives all its frames the same duration. "children" does not,
    // so it is checked on its own below.
    const struct
    {
        const char* name;
        std::vector<int> indices;
        float duration;
    } cases[] = {
        {"byDuration", {0, 1, 2, 3}, 0.5f},
        {"byFps", {0, 1, 2, 3}, 0.125f},
        {"plain", {0, 1, 2, 3}, 1.0f},
        {"empty", {0}, 0.25f},
        {"zero", {1}, 1.0f},
        {"bare", {0}, 1.0f},
    };
    for (const auto& c : cases)
    {
        const SpriteAnimation& animation = Animation("dancer", c.name);
        ASSERT_EQ(animation.frames.size(), c.indices.size()) << c.name;
        for (size_t i = 0; i < c.indices.size(); ++i)
        {
            EXPECT_EQ(animation.frames[i].index, c.indices[i]) << c.name;
            EXPECT_FLOAT_EQ(animation.frames[i].duration, c.duration) << c.name;
        }
    }
    const SpriteAnimation& children = Animation("dancer", "children");
    ASSERT_EQ(children.frames.size(), 2u);
    EXPECT_EQ(children.frames[0].index, 5);
    EXPECT_FLOAT_EQ(children.frames[0].duration, 0.25f);
    EXPECT_FLOAT_EQ(children.frames[1].duration, 1.0f);
}

TEST_F(SpriteTypeResourceFactoryTest, PlayCounts)
{
    // Expected readings: numLoops n gives n+1 plays (2 gives 3). numPlays 0 is stored as -1. A
    // negative numLoops gives 1. A negative numPlays stays negative. numPlays wins when both are
    // given. With neither, plays is 1.
    Load(std::string(kFrames) + R"(
<spritetype name="dancer" images="frames">
  <animation name="loops2" numLoops="2"/>
  <animation name="plays0" numPlays="0"/>
  <animation name="loopsNegative" numLoops="-1"/>
  <animation name="playsNegative" numPlays="-3"/>
  <animation name="both" numPlays="4" numLoops="9"/>
  <animation name="default" pingPong="true"/>
</spritetype>)");
    EXPECT_EQ(Animation("dancer", "loops2").plays, 3);
    EXPECT_EQ(Animation("dancer", "plays0").plays, -1);
    EXPECT_EQ(Animation("dancer", "loopsNegative").plays, 1);
    EXPECT_LT(Animation("dancer", "playsNegative").plays, 0);
    EXPECT_EQ(Animation("dancer", "both").plays, 4);
    EXPECT_EQ(Animation("dancer", "default").plays, 1);
    EXPECT_TRUE(Animation("dancer", "default").pingPong);
}

TEST_F(SpriteTypeResourceFactoryTest, SharedListsLinksAndReplacement)
{
    // The list defines "walk" twice and the type redefines "spin". Links resolve against the
    // type's final set of animations. A link to an unknown name stays null, and an animationList
    // that was never loaded leaves the type with no animations.
    Load(std::string(kFrames) + R"(
<spriteanimationlist name="moves">
  <animation name="walk" frameList="0-1"/>
  <animation name="spin" frameList="2-3" linkedAnimation="walk"/>
  <animation name="walk" frameList="4"/>
  <note text="ignored"/>
</spriteanimationlist>
<spritetype name="dancer" images="frames" animationList="moves">
  <animation name="spin" frameList="5" linkedAnimation="walk"/>
  <animation name="jump" frameList="1" linkedAnimation="nothing"/>
</spritetype>
<spritetype name="other" images="frames" animationList="not_loaded"/>)");
    const SpriteType* dancer = Resource<SpriteType>("dancer");
    ASSERT_NE(dancer, nullptr);
    // Three animations: walk, spin and jump. Repeated names replace earlier entries instead of
    // adding new ones.
    EXPECT_EQ(dancer->GetAnimations().size(), 3u);
    EXPECT_EQ(Animation("dancer", "walk").frames[0].index, 4); // the later list entry wins
    const SpriteAnimation& spin = Animation("dancer", "spin");
    EXPECT_EQ(spin.frames[0].index, 5); // the type's own replaces the list's
    // The link resolves to the type's own "walk", which is the later list entry with frame 4.
    EXPECT_EQ(spin.linked, dancer->FindAnimation(Name("walk")));
    EXPECT_EQ(Animation("dancer", "jump").linked, nullptr);
    EXPECT_TRUE(Resource<SpriteType>("other")->GetAnimations().empty());
}

TEST_F(SpriteTypeResourceFactoryTest, LoadErrors)
{
    // The message carries the type and animation names as context. Its line and pos count within
    // the frameList text, where "1,,2" breaks at its second comma.
    EXPECT_EQ(
        LoadError(std::string(kFrames) + R"(
<spritetype name="dancer" images="frames">
  <animation name="walk" frameList="1,,2"/>
</spritetype>)"),
        "in SpriteType \"dancer\": in animation \"walk\": illegal token ',' (line 1, pos 3). (Expected an integer).");
    // A failed load registers no sprite type.
    EXPECT_EQ(Resource<SpriteType>("dancer"), nullptr);
    // Drops whatever the failed load left behind, so the next case starts from nothing.
    ResourceManager::Instance().UnloadFile("test");

    // The list entry has no name, so the message names only the list; "1 2" needs a comma between
    // its numbers.
    EXPECT_EQ(LoadError(R"(<spriteanimationlist name="moves">
  <animation frameList="1 2"/>
</spriteanimationlist>)"),
              "in SpriteAnimationList \"moves\": illegal token '2' (line 1, pos 4). (Expected ',').");
    ResourceManager::Instance().UnloadFile("test");

    // The range 0-6 reaches index 6, but the six-frame list only has indices 0 to 5.
    EXPECT_EQ(LoadError(std::string(kFrames) + R"(
<spritetype name="dancer" images="frames">
  <animation name="walk" frameList="0-6"/>
</spritetype>)"),
              "Animation \"dancer:walk\" has a frame out of range");
}

TEST_F(SpriteTypeResourceFactoryTest, MissingImageListIsLoggedAndDrawsNothing)
{
    // Gathers log lines while it is in scope, so the test can search them.
    LogCapture log;
    Load(R"(<spritetype name="ghost" images="nowhere">
  <animation name="walk" frameList="0-3"/>
</spritetype>)");
    const SpriteType* ghost = Resource<SpriteType>("ghost");
    ASSERT_NE(ghost, nullptr);
    // A type whose image list is missing still loads, but it has no frames.
    EXPECT_EQ(ghost->GetFrameCount(), 0);
    EXPECT_TRUE(log.Contains("spritetype \"ghost\": ImageList \"nowhere\" not found"));
}

TEST_F(SpriteTypeResourceFactoryTest, ImageListOfAnotherFileOutlivesItsFileUnderTheType)
{
    // The list's file goes and comes back while a type of another file still draws from it; a
    // type that only pointed at the list would read freed memory here.
    Load(kFrames, "pictures");
    // The list and the type load under different file names, so either file can be unloaded alone.
    Load(R"(<spritetype name="dancer" images="frames"><animation name="walk" frameList="0-5"/></spritetype>)", "types");
    const SpriteType* dancer = Resource<SpriteType>("dancer");
    ASSERT_NE(dancer, nullptr);
    ResourceManager::Instance().UnloadFile("pictures");
    EXPECT_EQ(Resource<Graphics::ImageList>("frames"), nullptr);
    Load(kFrames, "pictures"); // a reload makes a new list; the type keeps the one it was made with
    ASSERT_NE(dancer->GetImages(), nullptr);
    // The type still holds the list it was made with, which is a different object from the
    // reloaded one, and it still reports its six frames and a width of 15 for frame 5.
    EXPECT_NE(dancer->GetImages(), Resource<Graphics::ImageList>("frames"));
    EXPECT_EQ(dancer->GetFrameCount(), 6);
    EXPECT_EQ(dancer->GetImages()->GetImage(5)->GetWidth(), 15);
    ResourceManager::Instance().UnloadFile("types");
    ResourceManager::Instance().UnloadFile("pictures");
}

TEST_F(SpriteTypeResourceFactoryTest, AnimatedSpriteNodeFollowsItsController)
{
    // At 10 fps each walk frame lasts 0.1 s, and walk starts on frame 1.
    Load(std::string(kFrames) + R"(
<spritetype name="dancer" images="frames">
  <animation name="walk" frameList="1-3" fps="10" numPlays="0"/>
  <animation name="wave" frameList="4-5" fps="10" numPlays="0"/>
</spritetype>
<scenelayout name="l">
  <scenenode width="800" height="600">
    <animatedspritenode name="d" spriteType="dancer" initialAnimation="walk" x="100" y="50"/>
  </scenenode>
</scenelayout>)");
    SceneNode* root = Instantiate("l");
    auto* dancer = dynamic_cast<AnimatedSpriteNode*>(root->ChildAt(0));
    ASSERT_NE(dancer, nullptr);
    ASSERT_NE(dancer->GetController(), nullptr);
    // The controller is an object of the mode, added before the node so that it runs first.
    EXPECT_EQ(mode.GetObject(dancer->GetController()->GetHandle()), dancer->GetController());
    // Compares only the low 16 bits of the two handles, which the check above treats as the order
    // of adding.
    EXPECT_LT(dancer->GetController()->GetHandle() & 0xFFFF, dancer->GetHandle() & 0xFFFF);
    EXPECT_EQ(dancer->GetFrame(), 1);
    // Frame 1 is 11 by 10, placed at the node's x of 100 and y of 50.
    EXPECT_EQ(dancer->GetWorldRect(), Rectf(100, 50, 11, 10));
    // Six steps are enough for exactly one frame change, from 1 to 2, as the check below expects.
    for (int i = 0; i < 6; ++i)
    {
        Step(root);
    }
    EXPECT_EQ(dancer->GetFrame(), 2);
    EXPECT_FLOAT_EQ(dancer->GetWorldRect().width, 12);

    // Starting "wave" shows its first frame, 4. An unknown name leaves the current frame as it
    // was.
    dancer->PlayAnimation(Name("wave"), false);
    EXPECT_EQ(dancer->GetFrame(), 4);
    dancer->PlayAnimation(Name("unknown"), true);
    EXPECT_EQ(dancer->GetFrame(), 4);
    dancer->SetFrame(0);
    EXPECT_EQ(dancer->GetFrame(), 0);
    EXPECT_FLOAT_EQ(dancer->GetLocal().width, 10);

    // Frames outside the list leave the node empty and unhittable.
    dancer->SetFrame(9);
    // Frame 9 lies past the six-frame list, so the node's local rect has zero width.
    EXPECT_FLOAT_EQ(dancer->GetLocal().width, 0);
    EXPECT_FALSE(dancer->ContainsPoint({101, 51}));
    dancer->SetFrame(0);
    EXPECT_TRUE(dancer->ContainsPoint({101, 51}));

    // Removal takes the controller with the node.
    const int controller = dancer->GetController()->GetHandle();
    mode.Remove(dancer->GetHandle());
    EXPECT_FALSE(mode.IsValid(controller));
}

TEST_F(SpriteTypeResourceFactoryTest, NodeMadeOutsideAModeDrivesItsOwnController)
{
    Load(std::string(kFrames) + R"(
<spritetype name="dancer" images="frames">
  <animation name="walk" frameList="1-3" fps="10" numPlays="0"/>
</spritetype>)");
    // This node belongs to no mode, so its own Update advances the animation: 6 × 0.02 = 0.12 s
    // passes the 0.1 s frame length, taking frame 1 to 2.
    AnimatedSpriteNode loose;
    loose.SetSpriteType(Resource<SpriteType>("dancer"));
    loose.PlayAnimation(Name("walk"), false);
    EXPECT_EQ(loose.GetFrame(), 1);
    for (int i = 0; i < 6; ++i)
    {
        loose.Update(0.02f);
    }
    EXPECT_EQ(loose.GetFrame(), 2);
}

TEST_F(SpriteTypeResourceFactoryTest, TheControllerJoinsTheModeOfItsNode)
{
    Load(std::string(kFrames) + R"(
<spritetype name="dancer" images="frames">
  <animation name="walk" frameList="1-3" fps="10" numPlays="0"/>
</spritetype>)");
    // A node already in a mode puts a new controller into that mode.
    ObjectDatabase other;
    // Ownership moves into `other`; the test keeps only a raw pointer to the node.
    auto made = std::make_unique<AnimatedSpriteNode>();
    AnimatedSpriteNode* placed = made.get();
    other.Add(std::move(made));
    // The node is already in `other`, so the controller made here goes into `other` and not into
    // the fixture's mode.
    placed->SetSpriteType(Resource<SpriteType>("dancer"));
    ASSERT_NE(placed->GetController(), nullptr);
    const int placedController = placed->GetController()->GetHandle();
    EXPECT_EQ(other.GetObject(placedController), placed->GetController());
    EXPECT_NE(mode.GetObject(placedController), placed->GetController());

    // A node made outside any mode hands its controller over once.
    AnimatedSpriteNode loose;
    loose.SetSpriteType(Resource<SpriteType>("dancer"));
    // Before AddHelpersTo, the controller belongs to no mode.
    EXPECT_EQ(loose.GetController()->GetMode(), nullptr);
    loose.AddHelpersTo(mode);
    EXPECT_EQ(loose.GetController()->GetMode(), &mode);
    const std::size_t entries = mode.GetEntryCount();
    // A second call adds no entries, because the controller is already in the mode.
    loose.AddHelpersTo(mode);
    EXPECT_EQ(mode.GetEntryCount(), entries);
    loose.PlayAnimation(Name("walk"), false);
    for (int i = 0; i < 6; ++i)
    {
        // The mode's updates now advance the controller: six updates of 0.02 s add up to 0.12 s,
        // which moves the animation one frame on.
        mode.Update(0.02f);
    }
    EXPECT_EQ(loose.GetFrame(), 2) << "the mode drives the controller now";
}
