/*
 * Checks that health messages switch the boo and cheer cyclers and an extra channel's volume at
 * their thresholds. It also checks that a single sound cycler plays as soon as it is enabled and
 * then once per interval. Each health value goes through the level's sender, and then the cyclers'
 * enabled flags and the latest volume signal are compared with one table row.
 */
#include "Game/Play/HealthSoundChanger.h"

#include "PlayTestSupport.h"

namespace
{
struct CrowdCase
{
    float health;
    bool boo;
    bool doubleBoo;
    bool cheer;
    bool doubleCheer;
    int volume;
};

TEST_F(PlayTest, CrowdSoundsFollowTheHealthThresholds)
{
    // Defaults: boo < 20, double boo < 10, cheer >= 80, double cheer >= 95, extra track >= 55.
    HealthSoundChanger changer(context, 2, 8);
    std::vector<std::pair<int, int>> volumes;
    changer.channelVolumeChanged.connect([&](int channel, int volume) { volumes.emplace_back(channel, volume); });
    // Rows sit on or beside the thresholds. At 10 the double boo is already off because its bound
    // is strict, at 20 the boo is off too, and 55 is the first row that raises the extra channel.
    const CrowdCase cases[] = {
        {5.0f, true, true, false, false, 0},      {10.0f, true, false, false, false, 0},
        {19.9f, true, false, false, false, 0},    {20.0f, false, false, false, false, 0},
        {55.0f, false, false, false, false, 100}, {80.0f, false, false, true, false, 100},
        {95.0f, false, false, true, true, 100},
    };
    for (const CrowdCase& c : cases)
    {
        GenericMessage(&levelSender, Name("HealthChanged")).Add(c.health).Send();
        EXPECT_EQ(changer.GetBoo().IsEnabled(), c.boo) << c.health;
        EXPECT_EQ(changer.GetDoubleBoo().IsEnabled(), c.doubleBoo) << c.health;
        EXPECT_EQ(changer.GetCheer().IsEnabled(), c.cheer) << c.health;
        EXPECT_EQ(changer.GetDoubleCheer().IsEnabled(), c.doubleCheer) << c.health;
        ASSERT_FALSE(volumes.empty());
        // City 2: the second extra channel.
        EXPECT_EQ(volumes.back(), std::make_pair(9, c.volume)) << c.health;
    }
    EXPECT_FLOAT_EQ(changer.GetDoubleCheer().GetBaseSeconds(), 1.5f * 0.75f);
    EXPECT_FLOAT_EQ(changer.GetDoubleBoo().GetRandomAddon(), 2.0f * 0.5f);
}

TEST_F(PlayTest, CyclerPlaysAtOnceThenAfterItsInterval)
{
    SoundCycler cycler({Name("sfx_cheer_1")}, 1.0f, 0.0f, &feedback, nullptr);
    cycler.Update(5.0f);
    EXPECT_EQ(feedback.Count("sound sfx_cheer_1"), 0u);
    cycler.SetEnabled(true);
    // Enabling plays the sound at once, before any update.
    EXPECT_EQ(feedback.Count("sound sfx_cheer_1"), 1u);
    // 49 updates of 0.02 s add up to about 0.98 s, still under the 1.0 s interval, and the next
    // 0.03 s reaches about 1.01 s and plays again.
    for (int i = 0; i < 49; ++i)
    {
        cycler.Update(0.02f);
    }
    EXPECT_EQ(feedback.Count("sound sfx_cheer_1"), 1u);
    cycler.Update(0.03f);
    EXPECT_EQ(feedback.Count("sound sfx_cheer_1"), 2u);
    cycler.SetEnabled(false);
    cycler.Update(5.0f);
    EXPECT_EQ(feedback.Count("sound sfx_cheer_1"), 2u);
}
} // namespace
