/*
 * Feeds generated freeplay_levels XML through the level resource factories and checks how
 * FreeLevelData groups elements into songs. Consecutive freeLevel elements are taken three at a
 * time, each group becoming one FreeLevelData with difficulties 0 to 2 and an ordinal in load
 * order. An incomplete last group or a name change inside a group is reported as a pending message
 * box rather than an exception. Message boxes queue up on whichever thread loads, and
 * TakePendingMessageBoxes or ShowPendingMessageBoxes drain them.
 */
#include "LevelTestSupport.h"

#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/FreeLevelDataResourceFactory.h"

#include <thread>

namespace
{
// Builds one freeLevel element per pair, with song set to the name plus _song and a single grade_A
// threshold of startingPoints times 100, so each record's values can be predicted from its pair.
std::string FreeLevels(std::initializer_list<std::pair<const char*, int>> elements)
{
    std::string xml = "<resources>\n";
    for (const auto& [name, startingPoints] : elements)
        xml += std::string("<freeLevel name=\"") + name + "\" song=\"" + name + "_song\" startingPoints=\"" +
               std::to_string(startingPoints) + "\"><grades><grade_A minPoints=\"" +
               std::to_string(startingPoints * 100) + "\"/></grades></freeLevel>\n";
    return xml + "</resources>";
}
} // namespace

class FreeLevelDataResourceFactoryTest : public LevelResourcesTest
{
};

TEST_F(FreeLevelDataResourceFactoryTest, ThreeElementsMakeOneSongWithThreeDifficulties)
{
    Load("freeplay_levels",
         FreeLevels({{"groove", 1}, {"groove", 2}, {"groove", 3}, {"drive", 4}, {"drive", 5}, {"drive", 6}}));
    const FreeLevelData* groove = Get<FreeLevelData>("groove");
    const FreeLevelData* drive = Get<FreeLevelData>("drive");
    ASSERT_NE(groove, nullptr);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(groove->GetOrdinal(), 1);
    EXPECT_EQ(drive->GetOrdinal(), 2);
    for (int difficulty = 0; difficulty < 3; ++difficulty)
    {
        const GameLevelDataBase* record = drive->GetRecord(difficulty);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->name, Name("drive"));
        EXPECT_EQ(record->variantIndex, difficulty);
        // For drive the pairs were 4, 5 and 6, so difficulty 1 expects startingPoints 5 and a
        // grade_A of 500 in grades[4].
        EXPECT_EQ(record->startingPoints, 4 + difficulty);
        EXPECT_EQ(record->grades[4], (4 + difficulty) * 100);
        EXPECT_EQ(record->song, Name("drive_song"));
    }
    EXPECT_EQ(drive->GetRecord(3), nullptr);
    EXPECT_EQ(drive->GetRecord(-1), nullptr);
    EXPECT_TRUE(TakePendingMessageBoxes().empty());
}

TEST_F(FreeLevelDataResourceFactoryTest, SeventhElementIsReportedAsAnIncompleteGroup)
{
    Load("freeplay_levels", FreeLevels({{"a", 1}, {"a", 2}, {"a", 3}, {"b", 1}, {"b", 2}, {"b", 3}, {"c", 1}}));
    EXPECT_NE(Get<FreeLevelData>("a"), nullptr);
    EXPECT_NE(Get<FreeLevelData>("b"), nullptr);
    // Seven elements make two complete groups; the seventh, c, has no partners and is dropped with
    // a single message.
    EXPECT_EQ(Get<FreeLevelData>("c"), nullptr);
    EXPECT_EQ(FreeLevelData::GetHeld().size(), 2u);

    const std::vector<PendingMessageBox> boxes = TakePendingMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Problem in freeplay_levels.xml:");
    EXPECT_EQ(boxes[0].text, "Probably, the number of levels isn't a multiple of 3.");
}

TEST_F(FreeLevelDataResourceFactoryTest, NameChangingWithinAGroupIsReported)
{
    Load("freeplay_levels", FreeLevels({{"first", 1}, {"first", 2}, {"second", 1}}));
    // A group whose names differ is dropped whole, so nothing is held even though its first two
    // elements agree.
    EXPECT_EQ(Get<FreeLevelData>("first"), nullptr);
    EXPECT_TRUE(FreeLevelData::GetHeld().empty());

    const std::vector<PendingMessageBox> boxes = TakePendingMessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].caption, "Problem in freeplay_levels.xml:");
    EXPECT_EQ(boxes[0].text,
              "Problem in freeplay_levels.xml: Levels must be named in groups of three (see level 'first')");
}

TEST_F(FreeLevelDataResourceFactoryTest, ProblemsPostedOnTheLoadingThreadAreShownByTheMainThread)
{
    std::thread loader([&] { Load("freeplay_levels", FreeLevels({{"only", 1}})); });
    loader.join();
    std::vector<PendingMessageBox> shown;
    EXPECT_EQ(ShowPendingMessageBoxes([&](const PendingMessageBox& box) { shown.push_back(box); }), 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Probably, the number of levels isn't a multiple of 3.");
    // The first call drained the queue, so a second call finds nothing to show.
    EXPECT_EQ(ShowPendingMessageBoxes([&](const PendingMessageBox& box) { shown.push_back(box); }), 0u);
}
