/*
 * Checks how tutorial item lists in resource text become TutorialResource objects, and how
 * tutorial levels find them. Each test hands XML text to Load under a file name, and the
 * registered factory turns each tutorialItemList into a resource. The test then reads the result
 * back by resource name through Script. The tests cover beat-line inheritance, attribute defaults,
 * where loose caption and text elements land, which list values win, the story-level fallback for
 * the next level, empty lists, bad numbers, and the free functions that work from a level name.
 */
#include "Game/Tutorial/TutorialResourceFactory.h"

#include "../Levels/LevelTestSupport.h"
#include "Base/Errors.h"
#include "Game/Levels/TutorialLevelData.h"
#include "Game/Tutorial/TutorialResource.h"
#include "Game/Tutorial/TutorialResources.h"

namespace
{
// The base fixture supplies manager, levels, Load and Get; this class only adds the tutorial
// factory and a shortcut for fetching a script.
class TutorialResourceFactoryTest : public LevelResourcesTest
{
protected:
    // The factory is registered in the constructor so it is in place before any Load in a test
    // body; it is given levels so it can fall back to the first story level for nextLevel.
    TutorialResourceFactoryTest() { RegisterTutorialResourceFactory(*manager, levels); }

    // Returns null when no resource of that name was made, which the empty-list test relies on.
    const TutorialResource* Script(const char* name = "lesson") const { return Get<TutorialResource>(name); }
};

TEST_F(TutorialResourceFactoryTest, ItemsInheritTheBeatLineOfTheItemBefore)
{
    // An item without a beatline takes the last one named before it, and the first item has none
    // to inherit, so FirstBeatLine is the empty Name.
    Load("beginner_tutorial", R"(<resources>
<tutorialItemList name="lesson" tutorialName="tutorial_level_beginner" song="tut_loop">
  <item itemName="LevelStart"/>
  <item itemName="First" beatline="line_a"/>
  <item itemName="Second"/>
  <item itemName="Third" beatline="line_b"/>
  <item itemName="Fourth"/>
</tutorialItemList>
</resources>)");
    const TutorialResource* script = Script();
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->items.size(), 5u);
    // Expected per index: 0 has none, 1 and 2 have line_a, 3 and 4 have line_b.
    const std::vector<Name> lines = {Name(), Name("line_a"), Name("line_a"), Name("line_b"), Name("line_b")};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(script->items[i].beatline, lines[i]) << "item " << i;
    EXPECT_EQ(script->FirstBeatLine(), Name());
}

TEST_F(TutorialResourceFactoryTest, ReadsEveryAttributeWithItsDefault)
{
    // "Full" sets every attribute, while "Bare" sets none and so shows the defaults: loopLength
    // 16, delay 0, point false, pointX 0, and empty caption and text.
    Load("beginner_tutorial", R"(<resources>
<tutorialItemList name="lesson">
  <item itemName="Full" silent="true" beatline="line_a" loopLength="32" xoffset="1.5" yoffset="-2"
        delay="1.5" point="true" pointx="120" pointy="480"/>
  <item itemName="Bare"/>
</tutorialItemList>
</resources>)");
    const TutorialResource* script = Script();
    ASSERT_NE(script, nullptr);
    const TutorialItemData& full = script->items[0];
    EXPECT_EQ(full.itemName, Name("Full"));
    EXPECT_TRUE(full.silent);
    EXPECT_EQ(full.loopLength, 32);
    EXPECT_FLOAT_EQ(full.xOffset, 1.5f);
    EXPECT_FLOAT_EQ(full.yOffset, -2.0f);
    EXPECT_FLOAT_EQ(full.delay, 1.5f);
    EXPECT_TRUE(full.point);
    EXPECT_FLOAT_EQ(full.pointX, 120.0f);
    EXPECT_FLOAT_EQ(full.pointY, 480.0f);
    const TutorialItemData& bare = script->items[1];
    EXPECT_FALSE(bare.silent);
    EXPECT_EQ(bare.loopLength, 16);
    EXPECT_FLOAT_EQ(bare.delay, 0.0f);
    EXPECT_FALSE(bare.point);
    EXPECT_FLOAT_EQ(bare.pointX, 0.0f);
    EXPECT_TRUE(bare.caption.empty());
    EXPECT_TRUE(bare.text.empty());
}

TEST_F(TutorialResourceFactoryTest, CaptionAndTextGoToTheItemBeforeThem)
{
    // The entity &amp; must come out as a plain '&'. A text element outside any item belongs to
    // the item before it, here "Two".
    Load("beginner_tutorial", R"(<resources>
<tutorialItemList name="lesson">
  <item itemName="One"><caption>Hello</caption><text>Click the &amp; floor.</text></item>
  <item itemName="Two"/>
  <text>Said after two.</text>
  <other><text> More.</text></other>
</tutorialItemList>
</resources>)");
    const TutorialResource* script = Script();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->items[0].caption, "Hello");
    EXPECT_EQ(script->items[0].text, "Click the & floor.");
    // Text parts are joined; an unknown element is skipped but its children are read.
    EXPECT_EQ(script->items[1].text, "Said after two. More.");
}

TEST_F(TutorialResourceFactoryTest, TheListValuesComeWithTheFirstItemOrTheListItself)
{
    // The list's tutorialName, song and nextLevel are taken from the first item when it names
    // them, otherwise from the list; B's values are never read.
    Load("beginner_tutorial", R"(<resources>
<tutorialItemList name="from_item" song="list_song">
  <item itemName="A" tutorialName="item_tutorial" song="item_song" nextLevel="item_level"/>
  <item itemName="B" tutorialName="ignored" song="ignored" nextLevel="ignored"/>
</tutorialItemList>
<tutorialItemList name="from_list" tutorialName="list_tutorial" song="list_song" nextLevel="">
  <item itemName="A"/>
</tutorialItemList>
</resources>)");
    const TutorialResource* fromItem = Script("from_item");
    ASSERT_NE(fromItem, nullptr);
    EXPECT_EQ(fromItem->tutorialName, Name("item_tutorial"));
    EXPECT_EQ(fromItem->song, Name("item_song"));
    EXPECT_EQ(fromItem->nextLevel, Name("item_level"));
    const TutorialResource* fromList = Script("from_list");
    ASSERT_NE(fromList, nullptr);
    EXPECT_EQ(fromList->tutorialName, Name("list_tutorial"));
    EXPECT_EQ(fromList->song, Name("list_song"));
    // Named but empty: the tutorial ends in the main menu.
    EXPECT_EQ(fromList->nextLevel, Name());
}

TEST_F(TutorialResourceFactoryTest, WithoutANextLevelTheFirstStoryLevelFollows)
{
    // The levels are loaded first so the fallback has story levels to pick from, and the first one
    // in file order is expected.
    Load("levels_1", R"(<resources>
<level name="first_1" stage="1" song="s" beatline="b"/>
<level name="second_1" stage="1" song="s" beatline="b"/>
</resources>)");
    Load("beginner_tutorial", R"(<resources>
<tutorialItemList name="lesson"><item itemName="A"/></tutorialItemList>
</resources>)");
    ASSERT_NE(Script(), nullptr);
    EXPECT_EQ(Script()->nextLevel, Name("first_1"));
}

TEST_F(TutorialResourceFactoryTest, AListWithoutItemsIsNoResource)
{
    // A list holding only a caption makes no resource, but reading goes on with the next list.
    Load("beginner_tutorial", R"(<resources>
<tutorialItemList name="lesson"><caption>Nothing to say</caption></tutorialItemList>
<tutorialItemList name="after" ><item itemName="A"/></tutorialItemList>
</resources>)");
    EXPECT_EQ(Script(), nullptr);
    // The reader stopped at the end of the empty list.
    EXPECT_NE(Script("after"), nullptr);
}

TEST_F(TutorialResourceFactoryTest, ABadNumberNamesTheFileAndLine)
{
    try
    {
        // The loopLength is too large for an int. The item sits on the third line of the text, so
        // the error must report that line along with the file name.
        Load("beginner_tutorial", R"(<resources>
<tutorialItemList name="lesson">
  <item itemName="A" loopLength="99999999999"/>
</tutorialItemList>
</resources>)");
        FAIL() << "no error";
    }
    catch (const std::exception& error)
    {
        EXPECT_NE(std::string(error.what()).find("beginner_tutorial"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos) << error.what();
    }
}

TEST_F(TutorialResourceFactoryTest, TutorialLevelsFindTheirScript)
{
    Load("beginner_tutorial", R"(<resources>
<tutorialItemList name="lesson" nextLevel="first_1"><item itemName="A" beatline="line_a"/></tutorialItemList>
</resources>)");
    // "lonely" points at a script that does not exist, so every lookup through it comes back
    // empty.
    Load("tutorial_levels", R"(<resources>
<tutorialLevel name="tutorial_level_beginner" tutorial="lesson"/>
<tutorialLevel name="lonely" tutorial="missing"/>
</resources>)");
    EXPECT_EQ(FirstItemBeatLineOf(*manager, Name("lesson")), Name("line_a"));
    EXPECT_EQ(FirstItemBeatLineOf(*manager, Name("missing")), Name());
    EXPECT_EQ(FindTutorialOfLevel(*manager, Name("tutorial_level_beginner")), Script());
    EXPECT_EQ(FindTutorialOfLevel(*manager, Name("lonely")), nullptr);
    // SetTutorialNextLevel returns true when the level's script is found and overwrites its
    // nextLevel, here with the empty Name.
    EXPECT_TRUE(SetTutorialNextLevel(*manager, Name("tutorial_level_beginner"), Name()));
    EXPECT_EQ(Script()->nextLevel, Name());
    // Returns false when the level's script cannot be found.
    EXPECT_FALSE(SetTutorialNextLevel(*manager, Name("lonely"), Name("first_1")));
}
} // namespace
