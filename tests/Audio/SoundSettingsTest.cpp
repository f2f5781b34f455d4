/*
 * Checks the sound settings record. It covers defaults without a file, the 24-byte layout ToBytes
 * writes, and saving to and loading from MixerSoundManager.uad in a profile folder. It also covers
 * short, empty and over-long files, a failed save, and how the stored audio buffer choice is read,
 * named and stepped. Files go into a TempTree, and LogCapture catches log output where a test
 * checks it. A record cut short keeps the fields it has and the rest read as zero, which for the
 * buffer means auto.
 */
#include "Audio/SoundSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Platform/TempTree.h"
#include "Support/LogCapture.h"

namespace
{
std::string FloatBytes(float value)
{
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4); // the machines we run on are little-endian
    return bytes;
}

std::string UintBytes(uint32_t value)
{
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}
} // namespace

TEST(SoundSettings, DefaultsWhenTheProfileHasNoFile)
{
    TempTree profile;
    const SoundSettings settings = SoundSettings::Load(profile.Root());
    EXPECT_FLOAT_EQ(settings.masterVolume, 100.0f);
    EXPECT_FLOAT_EQ(settings.effectsVolume, 0.5f);
    EXPECT_FALSE(settings.effectsMuted);
    EXPECT_FLOAT_EQ(settings.musicVolume, 0.5f);
    EXPECT_FALSE(settings.musicMuted);
    // kAutoBuffer is also what a stored 0 reads as, and it is the choice named "Auto".
    EXPECT_EQ(settings.bufferFrames, SoundSettings::kAutoBuffer);
}

TEST(SoundSettings, TheRecordIsTwentyFourLittleEndianBytesWithPadding)
{
    SoundSettings settings;
    settings.masterVolume = 80.0f;
    settings.effectsVolume = 0.25f;
    settings.effectsMuted = true;
    settings.musicVolume = 0.75f;
    settings.musicMuted = false;
    settings.bufferFrames = 1024;
    const std::string bytes = settings.ToBytes();
    // Layout: master volume at 0, effects volume at 4, effects muted at 8 as one byte then three
    // of padding, music volume at 12, music muted at 16, buffer frames at 20.
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 4), FloatBytes(80.0f));
    EXPECT_EQ(bytes.substr(4, 4), FloatBytes(0.25f));
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(bytes.substr(12, 4), FloatBytes(0.75f));
    EXPECT_EQ(bytes.substr(16, 4), std::string(4, '\0'));
    // 1024 is 0x400, so its little-endian bytes are 00 04 00 00.
    EXPECT_EQ(bytes.substr(20, 4), std::string("\x00\x04\0\0", 4));
}

TEST(SoundSettings, SavesAndLoadsThroughTheProfileFile)
{
    TempTree profile;
    SoundSettings settings;
    settings.masterVolume = 42.0f;
    settings.musicVolume = 0.1f;
    settings.musicMuted = true;
    settings.Save(profile.Root());
    // The file holds exactly the ToBytes record.
    EXPECT_EQ(profile.Read("MixerSoundManager.uad"), settings.ToBytes());
    const SoundSettings loaded = SoundSettings::Load(profile.Root());
    EXPECT_FLOAT_EQ(loaded.masterVolume, 42.0f);
    // Fields left unset keep their defaults through the save and load.
    EXPECT_FLOAT_EQ(loaded.effectsVolume, 0.5f);
    EXPECT_FLOAT_EQ(loaded.musicVolume, 0.1f);
    EXPECT_TRUE(loaded.musicMuted);
    EXPECT_FALSE(loaded.effectsMuted);
}

TEST(SoundSettings, AShortFileLeavesTheRestZero)
{
    TempTree profile;
    // Eight bytes cover only the first two floats.
    profile.Write("MixerSoundManager.uad", FloatBytes(60.0f) + FloatBytes(0.3f));
    const SoundSettings settings = SoundSettings::Load(profile.Root());
    EXPECT_FLOAT_EQ(settings.masterVolume, 60.0f);
    EXPECT_FLOAT_EQ(settings.effectsVolume, 0.3f);
    EXPECT_FALSE(settings.effectsMuted);
    // Missing fields read as zero, not as the 0.5 default of a fresh SoundSettings.
    EXPECT_FLOAT_EQ(settings.musicVolume, 0.0f);
    EXPECT_FALSE(settings.musicMuted);
}

TEST(SoundSettings, AnEmptyFileMeansEverythingZeroAndExtraBytesAreIgnored)
{
    TempTree profile;
    profile.Write("MixerSoundManager.uad", "");
    // Zero bytes give a master volume of 0, not the 100 used when there is no file at all.
    EXPECT_FLOAT_EQ(SoundSettings::Load(profile.Root()).masterVolume, 0.0f);
    SoundSettings settings;
    settings.masterVolume = 7.0f;
    // Bytes after the 24-byte record are ignored.
    profile.Write("MixerSoundManager.uad", settings.ToBytes() + "trailing");
    EXPECT_FLOAT_EQ(SoundSettings::Load(profile.Root()).masterVolume, 7.0f);
}

TEST(SoundSettings, ASaveThatCannotBeWrittenThrowsAndKeepsTheOldFile)
{
    TempTree profile;
    SoundSettings settings;
    settings.Save(profile.Root());
    // Saving into a folder that does not exist throws, and the earlier 24-byte file in the root
    // must still be there.
    EXPECT_THROW(settings.Save(profile.Path("no/such/folder")), std::exception);
    EXPECT_EQ(profile.Read("MixerSoundManager.uad").size(), 24u);
}

// What the audio buffer reads as from a stored record: a file from before the setting, each
// choice, and values that are none (logged with the file and the byte where the value stands).
struct StoredBufferCase
{
    std::string name;
    std::string record;
    uint32_t expected;
    // Whether Load must log the file path with "byte 20" for this record.
    bool logged;
};
// Gives gtest the case name to print for a failing parameter instead of its bytes.
void PrintTo(const StoredBufferCase& c, std::ostream* os)
{
    *os << c.name;
}

class SoundSettingsStoredBuffer : public ::testing::TestWithParam<StoredBufferCase>
{
};

TEST_P(SoundSettingsStoredBuffer, ReadsAsAChoiceOrAuto)
{
    const StoredBufferCase& c = GetParam();
    TempTree profile;
    profile.Write("MixerSoundManager.uad", c.record);
    LogCapture log;
    const SoundSettings settings = SoundSettings::Load(profile.Root());
    EXPECT_EQ(settings.bufferFrames, c.expected);
    // The 20 volume bytes come first in every record, so master volume is 80 whatever the buffer
    // field holds.
    EXPECT_FLOAT_EQ(settings.masterVolume, 80.0f); // the rest of the record is read as ever
    EXPECT_EQ(log.Contains(profile.Path("MixerSoundManager.uad") + ": byte 20: an audio buffer of "), c.logged)
        << log.Text();
}

// 20 bytes: master 80, effects 0.5, effects not muted with padding, music 0.5, music not muted;
// each case appends what stands at byte 20.
const std::string kVolumes =
    FloatBytes(80.0f) + FloatBytes(0.5f) + std::string(4, '\0') + FloatBytes(0.5f) + std::string(4, '\0');

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSettingsStoredBuffer,
    ::testing::Values(StoredBufferCase{"missing", kVolumes, SoundSettings::kAutoBuffer, false},
                      StoredBufferCase{"partly_there", kVolumes + "\x01", SoundSettings::kAutoBuffer, true},
                      StoredBufferCase{"auto", kVolumes + UintBytes(0), SoundSettings::kAutoBuffer, false},
                      StoredBufferCase{"frames_256", kVolumes + UintBytes(256), 256u, false},
                      StoredBufferCase{"frames_512", kVolumes + UintBytes(512), 512u, false},
                      StoredBufferCase{"frames_1024", kVolumes + UintBytes(1024), 1024u, false},
                      StoredBufferCase{"between_choices", kVolumes + UintBytes(700), SoundSettings::kAutoBuffer, true},
                      StoredBufferCase{"too_large", kVolumes + UintBytes(2048), SoundSettings::kAutoBuffer, true},
                      StoredBufferCase{"garbage", kVolumes + "\xff\xff\xff\xff", SoundSettings::kAutoBuffer, true}),
    [](const ::testing::TestParamInfo<StoredBufferCase>& info) { return info.param.name; });

TEST(SoundSettings, EachBufferChoiceSurvivesASaveAndHasItsName)
{
    const std::pair<uint32_t, const char*> names[] = {
        {0, "Auto"}, {256, "256 frames"}, {512, "512 frames"}, {1024, "1024 frames"}};
    for (const auto& [frames, name] : names)
    {
        TempTree profile;
        SoundSettings settings;
        settings.bufferFrames = frames;
        settings.Save(profile.Root());
        // Each choice is written and read back unchanged, 0 included.
        EXPECT_EQ(SoundSettings::Load(profile.Root()).bufferFrames, frames);
        EXPECT_EQ(SoundSettings::BufferChoiceName(frames), name);
    }
}

TEST(SoundSettings, TheChoicesGoRoundFromAutoToTheLargestAndBack)
{
    uint32_t choice = SoundSettings::kAutoBuffer;
    std::vector<uint32_t> seen;
    for (int step = 0; step < 5; ++step)
        seen.push_back(choice = SoundSettings::NextBufferChoice(choice));
    // After 1024 the choice wraps to auto (0) and then to 256 again.
    EXPECT_EQ(seen, (std::vector<uint32_t>{256, 512, 1024, 0, 256}));
    EXPECT_EQ(SoundSettings::NextBufferChoice(700), SoundSettings::kAutoBuffer); // none steps to the first
}
