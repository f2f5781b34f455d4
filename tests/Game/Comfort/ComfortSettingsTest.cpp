#include "Game/Comfort/ComfortSettings.h"

#include <gtest/gtest.h>

#include "Platform/TempTree.h"
#include "Support/CaseNames.h"
#include "Support/LogCapture.h"

namespace
{
ComfortSettings AllOn()
{
    ComfortSettings settings;
    settings.reducedFlashing = true;
    settings.reducedMotion = true;
    settings.textSizePercent = 150;
    return settings;
}

TEST(ComfortSettingsTest, SavedSettingsAreReadBack)
{
    TempTree profile;
    for (int percent : ComfortSettings::kTextSizes)
    {
        ComfortSettings settings = AllOn();
        settings.textSizePercent = percent;
        ASSERT_TRUE(settings.Save(profile.Root()));
        EXPECT_EQ(ComfortSettings::Load(profile.Root()), settings) << percent;
    }
}

TEST(ComfortSettingsTest, NoFileOrNoProfileGivesTheDefaults)
{
    TempTree profile;
    EXPECT_EQ(ComfortSettings::Load(profile.Root()), ComfortSettings{});
    EXPECT_EQ(ComfortSettings::Load(""), ComfortSettings{});
    EXPECT_FALSE(AllOn().Save(""));
}

TEST(ComfortSettingsTest, AnUnwritableProfileIsLoggedAndReportedAsFalse)
{
    TempTree profile;
    // A folder where the file would go: the write cannot replace it, root or not.
    profile.Write(std::string(ComfortSettings::kFileName) + "/blocker", "");
    LogCapture log;
    EXPECT_FALSE(AllOn().Save(profile.Root()));
    EXPECT_TRUE(log.Contains(ComfortSettings::kFileName)) << log.Text();
}

struct BadLineCase
{
    const char* text;
    const char* logged; // part of the log line
};

void PrintTo(const BadLineCase& c, std::ostream* os)
{
    *os << c.text;
}

class ComfortSettingsBadLineTest : public ::testing::TestWithParam<BadLineCase>
{
};

// One bad line costs only its own setting: the others are read, it keeps its default, and the
// log names the file and the line.
TEST_P(ComfortSettingsBadLineTest, GivesTheDefaultAndNamesFileAndLine)
{
    LogCapture log;
    const std::string text = std::string("reducedFlashing 1\nreducedMotion 1\ntextSize 125\n") + GetParam().text + "\n";
    const ComfortSettings read = ComfortSettings::FromText(text, "/p/ComfortSettings.uad");
    const std::string bad = GetParam().text;
    const auto isAbout = [&](const char* name) { return bad.rfind(name, 0) == 0; };
    EXPECT_EQ(read.reducedFlashing, !isAbout("reducedFlashing"));
    EXPECT_EQ(read.reducedMotion, !isAbout("reducedMotion"));
    EXPECT_EQ(read.textSizePercent, isAbout("textSize") ? 100 : 125);
    EXPECT_TRUE(log.Contains(std::string("/p/ComfortSettings.uad, line 4: ") + GetParam().logged)) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Cases, ComfortSettingsBadLineTest,
                         ::testing::Values(BadLineCase{"reducedFlashing yes",
                                                       "'reducedFlashing' needs 0 or 1, not 'yes'"},
                                           BadLineCase{"reducedMotion", "'reducedMotion' needs 0 or 1, not ''"},
                                           BadLineCase{"reducedMotion 1 1", "'reducedMotion' needs 0 or 1, not '1 1'"},
                                           BadLineCase{"textSize 140", "'textSize' needs 100, 125 or 150, not '140'"},
                                           BadLineCase{"textSize 1e2", "'textSize' needs 100, 125 or 150, not '1e2'"},
                                           BadLineCase{"brightness 3", "unknown setting 'brightness'"}),
                         [](const ::testing::TestParamInfo<BadLineCase>& info)
                         { return CaseName(info.index, info.param.text); });

TEST(ComfortSettingsTest, ABadValueInTheProfileFileIsLoggedWithItsPath)
{
    TempTree profile;
    const std::string path = profile.Write(ComfortSettings::kFileName, "reducedMotion 1\n\ntextSize huge\n");
    LogCapture log;
    const ComfortSettings read = ComfortSettings::Load(profile.Root());
    EXPECT_TRUE(read.reducedMotion);
    EXPECT_EQ(read.textSizePercent, 100);
    EXPECT_TRUE(log.Contains(path + ", line 3: 'textSize'")) << log.Text();
}
} // namespace
