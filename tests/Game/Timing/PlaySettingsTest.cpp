/*
 * Checks PlaySettings: the default key map, the text written by ToText and read by FromText, the
 * errors FromText throws naming the source and line, and Load and Save in a profile folder, where
 * a damaged file is moved aside and the defaults apply.
 */
#include "Game/Timing/PlaySettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Base/Errors.h"
#include "Support/CaseNames.h"

namespace
{
TEST(PlaySettingsTest, DefaultKeysPlayTheFourFloors)
{
    const PlaySettings settings;
    const int keys[] = {'1', '2', '3', '4', 'D', 'F', 'J', 'K'};
    // Two keys per floor: i % 4 sends '1' and 'D' to floor 0, '2' and 'F' to floor 1, and so on.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(settings.FloorOfKey(keys[i]), i % 4) << static_cast<char>(keys[i]);
    EXPECT_EQ(settings.FloorOfKey('A'), -1);
    EXPECT_EQ(settings.FloorOfKey(0), -1);
}

TEST(PlaySettingsTest, TextRoundTrip)
{
    PlaySettings settings;
    settings.audioOffsetMs = 12.5;
    settings.visualOffsetMs = -8.25;
    // A 0 among the codes must survive the round trip too.
    settings.keys = {65, 83, 0, 70, 49, 50, 51, 52};
    settings.colourBlindMarks = true;
    settings.wholeNumberScaling = true;
    settings.padFloors = PadFloorSet::DPad;
    // The second argument is the name errors report, as "PlaySettings.uad" does in the cases
    // below.
    const PlaySettings read = PlaySettings::FromText(settings.ToText(), "test");
    EXPECT_EQ(read.padFloors, PadFloorSet::DPad);
    EXPECT_DOUBLE_EQ(read.audioOffsetMs, 12.5);
    EXPECT_DOUBLE_EQ(read.visualOffsetMs, -8.25);
    EXPECT_EQ(read.keys, settings.keys);
    EXPECT_TRUE(read.colourBlindMarks);
    EXPECT_TRUE(read.wholeNumberScaling);
}

struct BadCase
{
    const char* text;
    const char* expected; // part of the message
};

std::string Describe(const BadCase& c)
{
    return c.text;
}
void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class PlaySettingsBadTextTest : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(PlaySettingsBadTextTest, NamesTheFileAndLine)
{
    try
    {
        PlaySettings::FromText(GetParam().text, "PlaySettings.uad");
        // Reached only if FromText did not throw.
        FAIL() << "accepted";
    }
    catch (const engine_error& error)
    {
        EXPECT_NE(error.GetMessage().find(GetParam().expected), std::string::npos) << error.GetMessage();
    }
}

// Lines count from 1, so each leading newline moves the error down one; an offset of 999, NaN, too
// few keys, a code above 255, a flag other than 0 or 1, an unknown setting and a missing value all
// throw.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaySettingsBadTextTest,
    ::testing::Values(BadCase{"audioOffsetMs x", "PlaySettings.uad, line 1: 'audioOffsetMs'"},
                      BadCase{"\nvisualOffsetMs 999", "PlaySettings.uad, line 2: 'visualOffsetMs'"},
                      BadCase{"audioOffsetMs nan", "line 1"}, BadCase{"keys 1 2 3", "line 1: 'keys' needs 8"},
                      BadCase{"keys 1 2 3 4 5 6 7 300", "out of 0 ... 255: '300'"},
                      BadCase{"colourBlindMarks yes", "'colourBlindMarks' needs 0 or 1"},
                      BadCase{"volume 3", "unknown setting 'volume'"},
                      BadCase{"\n\npadFloors stick", "PlaySettings.uad, line 3: 'padFloors' needs 'face' or 'dpad'"},
                      BadCase{"padFloors", "line 1: 'padFloors' needs"}),
    DescribedCaseName());

class PlaySettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The seed and test name make the folder unique to this run and test; leftovers are
        // removed first.
        directory = std::filesystem::temp_directory_path() /
                    ("play_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::filesystem::path directory;
};

TEST_F(PlaySettingsFileTest, SavedSettingsAreLoadedAgain)
{
    // With no file yet, Load gives the defaults.
    EXPECT_DOUBLE_EQ(PlaySettings::Load(directory.string()).audioOffsetMs, 0.0);
    PlaySettings settings;
    settings.audioOffsetMs = -23.0;
    ASSERT_TRUE(settings.Save(directory.string()));
    EXPECT_DOUBLE_EQ(PlaySettings::Load(directory.string()).audioOffsetMs, -23.0);
}

TEST_F(PlaySettingsFileTest, DamagedFileIsSetAsideAndTheDefaultsApply)
{
    const auto path = directory / PlaySettings::kFileName;
    // The valid first line is not kept: one bad line throws the whole file away, the file moves to
    // a name with ".bad-", and 0 applies.
    std::ofstream(path) << "audioOffsetMs 12\nnonsense\n";
    const PlaySettings settings = PlaySettings::Load(directory.string());
    EXPECT_DOUBLE_EQ(settings.audioOffsetMs, 0.0);
    EXPECT_FALSE(std::filesystem::exists(path));
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        setAside = setAside || entry.path().filename().string().find(".bad-") != std::string::npos;
    EXPECT_TRUE(setAside);
}

TEST(PlaySettingsNoProfileTest, WithoutAProfileNothingIsSaved)
{
    // An empty folder stands for no profile: Save refuses and Load gives the defaults.
    EXPECT_FALSE(PlaySettings{}.Save(""));
    EXPECT_DOUBLE_EQ(PlaySettings::Load("").audioOffsetMs, 0.0);
}
} // namespace
