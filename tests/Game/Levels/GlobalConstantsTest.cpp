/*
 * Checks GlobalConstants::Read, which looks values up by name among the resources loaded from the
 * global_constants file and falls back to built-in defaults for any that are absent or given as
 * the wrong element type. Combo levels that are not given are derived from the one before them.
 */
#include "LevelTestSupport.h"

#include <climits>

#include "Game/Levels/GlobalConstants.h"

class GlobalConstantsTest : public LevelResourcesTest
{
};

TEST_F(GlobalConstantsTest, DefaultsWhenNothingIsLoaded)
{
    const GlobalConstants values = GlobalConstants::Read(*manager);
    EXPECT_EQ(values.musicRowsPerBeat, 4);
    EXPECT_EQ(values.beatWindowMS, 150);
    EXPECT_EQ(values.maxLooseSymbols, 5);
    EXPECT_EQ(values.maxSymbolSets, 5);
    EXPECT_EQ(values.symbolsPerSet, 3);
    EXPECT_EQ(values.safeBeatsOnScoredSet, 0);
    EXPECT_EQ(values.comboLevels, (std::array<int, 4>{25, 50, 75, 100}));
    EXPECT_FLOAT_EQ(values.minHealthForMusicExtraTracks, 55.0f);
    EXPECT_FLOAT_EQ(values.maxHealthForBooSound, 20.0f);
    EXPECT_FLOAT_EQ(values.minHealthForCheerSound, 80.0f);
    EXPECT_FLOAT_EQ(values.maxHealthForDoubleBoos, 10.0f);
    EXPECT_FLOAT_EQ(values.minHealthForDoubleCheers, 95.0f);
    EXPECT_FLOAT_EQ(values.cheerIntervalBaseSeconds, 1.5f);
    EXPECT_FLOAT_EQ(values.cheerIntervalRandomAddon, 2.0f);
    EXPECT_FLOAT_EQ(values.booIntervalBaseSeconds, 1.5f);
    EXPECT_FLOAT_EQ(values.booIntervalRandomAddon, 2.0f);
}

TEST_F(GlobalConstantsTest, LoadedValuesOverrideAndMissingComboLevelsFollowThePrevious)
{
    Load("global_constants", R"(<resources>
  <int name="MusicRowsPerBeat" value="2"/>
  <int name="BeatWindowMS" value="120"/>
  <int name="SafeBeatsOnScoredSet" value="8"/>
  <int name="combo_level_2" value="40"/>
  <float name="MinHealthForBGFX_2" value="70"/>
  <float name="MaxHealthForBooSound" value="15.5"/>
  <float name="SymbolsPerSet" value="9"/>
</resources>)");
    const GlobalConstants values = GlobalConstants::Read(*manager);
    EXPECT_EQ(values.musicRowsPerBeat, 2);
    EXPECT_EQ(values.beatWindowMS, 120);
    EXPECT_EQ(values.safeBeatsOnScoredSet, 8);
    // combo_level_2 is 40, so levels 3 and 4 step on from it by 25, as the defaults do: 40 + 25 =
    // 65 and 65 + 25 = 90, while level 1 keeps its default of 25.
    EXPECT_EQ(values.comboLevels, (std::array<int, 4>{25, 40, 65, 90}));
    // MinHealthForBGFX_2 lands at index 1, so the numeric suffix counts from 1.
    EXPECT_FLOAT_EQ(values.minHealthForBGFX[1], 70.0f);
    EXPECT_FLOAT_EQ(values.maxHealthForBooSound, 15.5f);
    EXPECT_EQ(values.symbolsPerSet, 3); // a float where an int is wanted counts as absent
}

TEST_F(GlobalConstantsTest, ComboLevelsAfterTheLargestIntDoNotWrap)
{
    Load("global_constants", R"(<resources>
  <int name="combo_level_1" value="2147483640"/>
</resources>)");
    const GlobalConstants values = GlobalConstants::Read(*manager);
    // 2147483640 + 25 would exceed INT_MAX, so each derived level saturates at INT_MAX instead of
    // wrapping to a negative value.
    EXPECT_EQ(values.comboLevels, (std::array<int, 4>{2147483640, INT_MAX, INT_MAX, INT_MAX}));
}
