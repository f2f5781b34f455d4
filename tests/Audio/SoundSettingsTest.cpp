#include "Audio/SoundSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Platform/TempTree.h"

namespace
{
std::string FloatBytes(float value)
{
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4); // the machines we run on are little-endian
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
}

TEST(SoundSettings, TheRecordIsTwentyLittleEndianBytesWithPadding)
{
    SoundSettings settings;
    settings.masterVolume = 80.0f;
    settings.effectsVolume = 0.25f;
    settings.effectsMuted = true;
    settings.musicVolume = 0.75f;
    settings.musicMuted = false;
    const std::string bytes = settings.ToBytes();
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes.substr(0, 4), FloatBytes(80.0f));
    EXPECT_EQ(bytes.substr(4, 4), FloatBytes(0.25f));
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(bytes.substr(12, 4), FloatBytes(0.75f));
    EXPECT_EQ(bytes.substr(16, 4), std::string(4, '\0'));
}

TEST(SoundSettings, SavesAndLoadsThroughTheProfileFile)
{
    TempTree profile;
    SoundSettings settings;
    settings.masterVolume = 42.0f;
    settings.musicVolume = 0.1f;
    settings.musicMuted = true;
    settings.Save(profile.Root());
    EXPECT_EQ(profile.Read("MixerSoundManager.uad"), settings.ToBytes());
    const SoundSettings loaded = SoundSettings::Load(profile.Root());
    EXPECT_FLOAT_EQ(loaded.masterVolume, 42.0f);
    EXPECT_FLOAT_EQ(loaded.effectsVolume, 0.5f);
    EXPECT_FLOAT_EQ(loaded.musicVolume, 0.1f);
    EXPECT_TRUE(loaded.musicMuted);
    EXPECT_FALSE(loaded.effectsMuted);
}

TEST(SoundSettings, AShortFileLeavesTheRestZero)
{
    TempTree profile;
    profile.Write("MixerSoundManager.uad", FloatBytes(60.0f) + FloatBytes(0.3f));
    const SoundSettings settings = SoundSettings::Load(profile.Root());
    EXPECT_FLOAT_EQ(settings.masterVolume, 60.0f);
    EXPECT_FLOAT_EQ(settings.effectsVolume, 0.3f);
    EXPECT_FALSE(settings.effectsMuted);
    EXPECT_FLOAT_EQ(settings.musicVolume, 0.0f);
    EXPECT_FALSE(settings.musicMuted);
}

TEST(SoundSettings, AnEmptyFileMeansEverythingZeroAndExtraBytesAreIgnored)
{
    TempTree profile;
    profile.Write("MixerSoundManager.uad", "");
    EXPECT_FLOAT_EQ(SoundSettings::Load(profile.Root()).masterVolume, 0.0f);
    SoundSettings settings;
    settings.masterVolume = 7.0f;
    profile.Write("MixerSoundManager.uad", settings.ToBytes() + "trailing");
    EXPECT_FLOAT_EQ(SoundSettings::Load(profile.Root()).masterVolume, 7.0f);
}

TEST(SoundSettings, ASaveThatCannotBeWrittenThrowsAndKeepsTheOldFile)
{
    TempTree profile;
    SoundSettings settings;
    settings.Save(profile.Root());
    EXPECT_THROW(settings.Save(profile.Path("no/such/folder")), std::exception);
    EXPECT_EQ(profile.Read("MixerSoundManager.uad").size(), 20u);
}
