/*
 * Checks how MakeMusicLevel fills a MusicLevel: beatOffset and rowsPerBeat come from the level
 * definition, while beatLineRowsPerBeat comes from the line that is passed in. Without a line, it
 * comes from the line the level names, and is -1 until that line is loaded into the manager.
 */
#include "LevelTestSupport.h"

#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelMusic.h"
#include "Game/Levels/MultiBeatLine.h"

class LevelMusicTest : public LevelResourcesTest
{
protected:
    GameLevelDataBase level;
};

TEST_F(LevelMusicTest, GivenLineDecidesTheRowsPerBeat)
{
    level.beatOffset = 3;
    level.rowsPerBeat = 8;
    BeatLine line("given", 0);
    line.SetRowsPerBeat(2);
    const MusicLevel music = MakeMusicLevel(level, &line, *manager);
    EXPECT_EQ(music.beatOffset, 3);
    EXPECT_EQ(music.rowsPerBeat, 8);
    EXPECT_EQ(music.beatLineRowsPerBeat, 2);

    MultiBeatLine empty;
    // A MultiBeatLine without segments reports 4 rows per beat.
    EXPECT_EQ(MakeMusicLevel(level, &empty, *manager).beatLineRowsPerBeat, 4);
}

TEST_F(LevelMusicTest, WithoutALineTheLevelsNamedLineIsUsedWhenLoaded)
{
    level.rowsPerBeat = 8;
    level.beatline = Name("named_bl");
    EXPECT_EQ(MakeMusicLevel(level, nullptr, *manager).beatLineRowsPerBeat, -1);

    Load("named_bl", R"(<resources><beatline name="named_bl" rowsPerBeat="1"/></resources>)");
    EXPECT_EQ(MakeMusicLevel(level, nullptr, *manager).beatLineRowsPerBeat, 1);
}
