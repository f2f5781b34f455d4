/*
 * Tests ComfortSettings: Save writes kFileName under a profile root, and Load reads it back or
 * falls back to the defaults. FromText parses "name value" lines; a bad line gets its default and
 * is logged with the path and line number.
 */
#include "Game/Comfort/ComfortSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Platform/TempTree.h"
#include "Support/CaseNames.h"
#include "Support/LogCapture.h"

namespace
{
// Every field differs from its default, so a round trip that dropped any field would fail.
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
    // Each allowed size is saved over the same file and read back.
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
    // An empty profile path loads the defaults, and saving to it reports false.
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

// Shows the line text in gtest's output.
void PrintTo(const BadLineCase& c, std::ostream* os)
{
    *os << c.text;
}

class ComfortSettingsBadLineTest : public ::testing::TestWithParam<BadLineCase>
{
};

// One bad line costs only its own setting: the others are read, it takes its default, and the
// log names the file and the line.
TEST_P(ComfortSettingsBadLineTest, GivesTheDefaultAndNamesFileAndLine)
{
    LogCapture log;
    const std::string bad = GetParam().text;
    // rfind at position 0 tests whether the bad line begins with the name.
    const auto isAbout = [&](const std::string& name) { return bad.rfind(name, 0) == 0; };
    std::string text;
    // Keeps the good lines for every setting except the one the bad line concerns; for "brightness
    // 3" all three are kept.
    for (const std::string good : {"reducedFlashing 1", "reducedMotion 1", "textSize 125"})
        if (!isAbout(good.substr(0, good.find(' '))))
            text += good + "\n";
    text += bad + "\n";
    // The bad line is last, so its number is the count of newlines: for example, 3 when two good
    // lines precede it.
    const auto badLine = std::count(text.begin(), text.end(), '\n');
    const ComfortSettings read = ComfortSettings::FromText(text, "/p/ComfortSettings.uad");
    EXPECT_EQ(read.reducedFlashing, !isAbout("reducedFlashing"));
    EXPECT_EQ(read.reducedMotion, !isAbout("reducedMotion"));
    // The result is 125 when the good textSize line was kept, and the default 100 otherwise.
    EXPECT_EQ(read.textSizePercent, isAbout("textSize") ? 100 : 125);
    EXPECT_TRUE(log.Contains("/p/ComfortSettings.uad, line " + std::to_string(badLine) + ": " + GetParam().logged))
        << log.Text();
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
