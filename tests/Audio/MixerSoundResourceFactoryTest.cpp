/*
 * Tests the sound factories by writing data files and a resource listing and loading them through
 * the resource manager. Each test then looks up MixerSound or SoundList objects by name and checks
 * what reaches the sound manager. The cases cover attributes, which file extension wins, refused,
 * missing and broken sources, unloading, lookup by name, and sound lists. They also cover songs
 * whose players are made on first use and put to rest when too many are awake.
 */
#include "Audio/MixerSoundResourceFactory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Audio/MixerSoundManager.h"
#include "Audio/SoundFiles.h"
#include "Audio/SoundList.h"
#include "Framework/ResourceFixture.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/XmBuilder.h"

using namespace testing_audio;

class MixerSoundResourceFactoryTest : public ResourceFixture
{
protected:
    SteppedClock clock;
    // Distinct from the fixture's manager, which is the resource manager. This one is the
    // mixer-side manager that the loaded sounds play through.
    std::unique_ptr<MixerSoundManager> sounds;

    void SetUp() override
    {
        ResourceFixture::SetUp();
        sounds = std::make_unique<MixerSoundManager>(clock);
        sounds->StartSound(MixerSoundManager::Output::Offline);
        // The factories receive the already started sound manager and the fixture's file system.
        RegisterSoundFactories(*manager, *sounds, *fileSystem);
    }
    void TearDown() override
    {
        ResourceFixture::TearDown(); // the resources go before the sound manager
        sounds.reset();
    }

    // Returns null when no resource of that name loaded, which the failure tests rely on.
    MixerSound* Sound(const char* name) { return manager->GetObject<MixerSound>(Name(name)); }
};

TEST_F(MixerSoundResourceFactoryTest, LoadsASampleWithItsAttributes)
{
    WriteFile("sounds/click.wav", Constant(1, 44100, 441, 0.5f));
    // The source has no extension, so the factory finds sounds/click.wav itself.
    WriteResources("game_sounds", R"(<sound name="click" src="sounds/click" type="ambient" volume="70" />)");
    manager->Load("game_sounds");
    MixerSound* click = Sound("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->GetKind(), MixerSound::Ambient);
    EXPECT_FLOAT_EQ(click->GetVolume(), 70.0f);
    // A missing extraTrackOffset reads as -1, and a sample has no music handle, so it reads 0.
    EXPECT_EQ(click->GetExtraTrackOffset(), -1);
    ASSERT_EQ(click->GetVariants().size(), 1u);
    EXPECT_FALSE(click->GetVariants()[0]->isModule);
    EXPECT_EQ(click->GetMusicHandle(), 0u);
    EXPECT_EQ(sounds->Play(click, true), 0);
}

TEST_F(MixerSoundResourceFactoryTest, TheTypeAttributeChoosesTheKind)
{
    WriteFile("a.wav", Constant(1, 48000, 48, 0.5f));
    WriteResources("kinds", R"(<sound name="k1" src="a" />
<sound name="k2" src="a" type="music" />
<sound name="k3" src="a" type="Music" />
<sound name="k4" src="a" type="anything" />)");
    manager->Load("kinds");
    EXPECT_EQ(Sound("k1")->GetKind(), MixerSound::Effect);
    EXPECT_EQ(Sound("k2")->GetKind(), MixerSound::Music);
    // Only the exact lower-case text music selects Music. Anything else, including a missing type,
    // falls back to Effect.
    EXPECT_EQ(Sound("k3")->GetKind(), MixerSound::Effect); // the text is compared exactly
    EXPECT_EQ(Sound("k4")->GetKind(), MixerSound::Effect);
}

TEST_F(MixerSoundResourceFactoryTest, LoadsAModuleAsMusicWithItsExtraTracks)
{
    // Two patterns of 8 rows each, hence the order lengths {8, 8}.
    WriteFile("songs/song_1.xm", XmBuilder::Song({8, 8}, {0, 1}, 125, 6, 8));
    WriteResources("game_sounds", R"(<sound name="song_1" src="songs/song_1" type="music" extraTrackOffset="3" />)");
    manager->Load("game_sounds");
    MixerSound* song = Sound("song_1");
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->GetExtraTrackOffset(), 3);
    ASSERT_NE(song->GetMusicHandle(), 0u);
    EXPECT_EQ(sounds->GetMixer().MusicGetOrderLengths(song->GetMusicHandle()), (std::vector<int>{8, 8}));
}

TEST_F(MixerSoundResourceFactoryTest, TheFirstExtensionInOrderWins)
{
    // both.ogg and both.it both exist, and the sound loads as a non-module, so .ogg is tried
    // before .it.
    WriteFile("both.ogg", MakeOgg(user.Path("scratch.ogg")));
    WriteFile("both.it", XmBuilder::Song({8}, {0})); // a module, but the Ogg file comes first
    WriteFile("modonly.xm", XmBuilder::Song({8}, {0}));
    // This file holds text that is no module, so the load succeeding shows that .xm was found
    // before .umx.
    WriteFile("modonly.umx", "not read");
    WriteResources("order", R"(<sound name="both" src="both" /><sound name="modonly" src="modonly" />)");
    manager->Load("order");
    ASSERT_NE(Sound("both"), nullptr);
    EXPECT_FALSE(Sound("both")->GetVariants()[0]->isModule);
    ASSERT_NE(Sound("modonly"), nullptr);
    EXPECT_TRUE(Sound("modonly")->GetVariants()[0]->isModule);
}

TEST_F(MixerSoundResourceFactoryTest, NoFileYieldsNoResource)
{
    CaptureLog();
    WriteFile("other.txt", "x");
    WriteResources("missing", R"(<sound name="ghost" src="sounds/ghost" /><sound name="nosrc" />)");
    manager->Load("missing");
    EXPECT_EQ(Sound("ghost"), nullptr);
    EXPECT_EQ(Sound("nosrc"), nullptr);
    const std::string log = CapturedLog();
    EXPECT_NE(log.find("sounds/ghost"), std::string::npos) << log;
    // A missing file is logged with its source path. A missing src is logged with the resource
    // name and the listing it came from.
    EXPECT_NE(log.find("\"nosrc\" in \"missing\""), std::string::npos) << log;
}

TEST_F(MixerSoundResourceFactoryTest, ACorruptFileIsReportedByNameAndYieldsNothing)
{
    CaptureLog();
    WriteFile("sfx/broken.wav", "RIFF....WAVEfmt garbage");
    // A valid module cut to its first 50 bytes.
    WriteFile("songs/broken.xm", XmBuilder::Song({8}, {0}).substr(0, 50));
    WriteResources("corrupt_sounds", R"(<sound name="b1" src="sfx/broken" /><sound name="b2" src="songs/broken" />)");
    manager->Load("corrupt_sounds");
    EXPECT_EQ(Sound("b1"), nullptr);
    EXPECT_EQ(Sound("b2"), nullptr);
    const std::string log = CapturedLog();
    // Each failure names the kind of load and the full file name with the extension that was
    // found.
    EXPECT_NE(log.find("Sample load failed"), std::string::npos) << log;
    EXPECT_NE(log.find("sfx/broken.wav"), std::string::npos) << log;
    EXPECT_NE(log.find("Music load failed"), std::string::npos) << log;
    EXPECT_NE(log.find("songs/broken.xm"), std::string::npos) << log;
}

TEST_F(MixerSoundResourceFactoryTest, APathOutOfTheDataIsRefused)
{
    CaptureLog();
    // The target exists in the user tree, so the refusal comes from the path check and not from a
    // missing file.
    user.Write("secret.wav", Constant(1, 48000, 48, 0.5f));
    // ../ climbs out of the data folder and /etc/passwd is absolute, and both get the same
    // refusal.
    WriteResources("escape", R"(<sound name="e1" src="../secret" /><sound name="e2" src="/etc/passwd" />)");
    manager->Load("escape");
    EXPECT_EQ(Sound("e1"), nullptr);
    EXPECT_EQ(Sound("e2"), nullptr);
    EXPECT_NE(CapturedLog().find("names no file inside the data"), std::string::npos);
}

TEST_F(MixerSoundResourceFactoryTest, BackslashesInTheSourceAreFolders)
{
    WriteFile("sounds/sub/hit.wav", Constant(1, 48000, 48, 0.5f));
    // Backslashes are read as folder separators, so this resolves to sounds/sub/hit.wav.
    WriteResources("slashes", R"(<sound name="hit" src="sounds\sub\hit" />)");
    manager->Load("slashes");
    EXPECT_NE(Sound("hit"), nullptr);
}

TEST_F(MixerSoundResourceFactoryTest, UnloadingTheFileFreesTheAudio)
{
    WriteFile("a.wav", Constant(1, 48000, 48000, 0.5f));
    WriteResources("one", R"(<sound name="a" src="a" />)");
    manager->Load("one");
    const int slot = sounds->Play(Sound("a"), false);
    const uint32_t channel = sounds->GetSlot(slot).channel;
    // Unloading the listing destroys its sound, which stops the slot and the mixer channel it was
    // playing on.
    manager->UnloadFile("one");
    EXPECT_EQ(Sound("a"), nullptr);
    EXPECT_FALSE(sounds->IsSlotActive(slot));
    EXPECT_EQ(sounds->GetMixer().ChannelIsActive(channel), ChannelState::Stopped);
}

TEST_F(MixerSoundResourceFactoryTest, PlayByNameFindsTheResource)
{
    WriteFile("a.wav", Constant(1, 48000, 4800, 0.5f));
    WriteResources("one", R"(<sound name="a" src="a" />)");
    manager->Load("one");
    // Gives the sound manager the resource manager that PlayByName searches.
    sounds->SetResourceManager(manager.get());
    // A finds the sound named a, so this lookup ignores case. An unknown name returns -1.
    EXPECT_EQ(sounds->PlayByName(Name("A"), true), 0);
    EXPECT_EQ(sounds->PlayByName(Name("b"), true), -1);
}

TEST_F(MixerSoundResourceFactoryTest, ASoundListKeepsEveryEventButFindsNoMixerSound)
{
    WriteFile("a.wav", Constant(1, 48000, 48, 0.5f));
    WriteResources("lists", R"(<sound name="a" src="a" />
<soundlist name="buttonSounds">
  <sound event="Down" src="a" />
  <group><sound event="Hot" src="a" /></group>
</soundlist>
<int name="after" value="5" />)");
    manager->Load("lists");
    SoundList* list = manager->GetObject<SoundList>(Name("buttonSounds"));
    ASSERT_NE(list, nullptr);
    // The event inside group counts too, giving two events, and HasEvent matches hot to Hot
    // regardless of case.
    EXPECT_EQ(list->GetCount(), 2u);
    EXPECT_TRUE(list->HasEvent(Name("Down")));
    EXPECT_TRUE(list->HasEvent(Name("hot")));
    // Find gives no MixerSound for Down here, even though a sound named a loads.
    EXPECT_EQ(list->Find(Name("Down")), nullptr);
    // The list's own "sound" children are not sound resources, and loading goes on after it.
    EXPECT_NE(Sound("a"), nullptr);
    // A value declared after the list still loads, so parsing resumes past it.
    EXPECT_EQ(Value<int>("after", 0), 5);
}

TEST_F(MixerSoundResourceFactoryTest, ASoundListPlaysTheSoundOfAnEventByName)
{
    // The list comes first; its sound is defined after it and found when it is asked for.
    WriteFile("click.wav", Constant(1, 48000, 4800, 0.5f));
    WriteResources("lists", R"(<soundlist name="sliderSounds">
  <sound event="Down" src="click" />
  <sound event="Hot" src="missing" />
</soundlist>
<sound name="click" src="click" />)");
    manager->Load("lists");
    sounds->SetResourceManager(manager.get());
    SoundList* list = manager->GetObject<SoundList>(Name("sliderSounds"));
    ASSERT_NE(list, nullptr);
    // Event names match regardless of case. The sound click, defined after the list, is looked up
    // at play time.
    EXPECT_TRUE(list->Play(Name("down")));
    // Hot's source names no loaded sound, Up is no event, and an empty list has no events, so each
    // returns false.
    EXPECT_FALSE(list->Play(Name("Hot")));
    EXPECT_FALSE(list->Play(Name("Up")));
    EXPECT_FALSE(SoundList().Play(Name("Down")));
}

// A song from the data rests: it is checked when loaded, and its player is made only when used.
TEST_F(MixerSoundResourceFactoryTest, ASongIsMadeWhenUsedAndTheLongestUnusedRests)
{
    // There are kAwake + 1 songs. Each second pattern has 8 + index rows, so every module can be
    // told apart.
    std::string resources;
    for (int index = 0; index <= static_cast<int>(AwakeSongs::kAwake); ++index)
    {
        const std::string name = "song_" + std::to_string(index);
        WriteFile("songs/" + name + ".xm", XmBuilder::Song({8, 8 + index}, {0, 1}, 125, 6, 8));
        resources += "<sound name=\"" + name + "\" src=\"songs/" + name + "\" type=\"music\" />";
    }
    WriteResources("game_sounds", resources);
    manager->Load("game_sounds");
    AudioMixer& mixer = sounds->GetMixer();
    EXPECT_EQ(sounds->GetAwakeSongs().GetCount(), 0u) << "loading makes no player";

    // The first song plays and is held by its slot through everything that follows.
    MixerSound* playing = Sound("song_0");
    ASSERT_TRUE(playing->CanRest());
    ASSERT_GE(sounds->Play(playing, true), 0);
    // Play is what made this player. Its handle is kept to compare after the others are made.
    const uint32_t playingHandle = playing->GetMusicHandle();
    ASSERT_NE(playingHandle, 0u);
    std::vector<uint32_t> handles;
    for (int index = 1; index <= static_cast<int>(AwakeSongs::kAwake); ++index)
    {
        // Asking for each handle makes that song's player. Once more than kAwake are awake, the
        // longest unused free song rests.
        const uint32_t handle = Sound(("song_" + std::to_string(index)).c_str())->GetMusicHandle();
        ASSERT_NE(handle, 0u);
        EXPECT_EQ(mixer.MusicGetOrderLengths(handle), (std::vector<int>{8, 8 + index})) << "its own module";
        handles.push_back(handle);
    }
    EXPECT_EQ(playing->GetMusicHandle(), playingHandle) << "a song a slot plays never rests";
    // handles[0] belonged to song_1, the oldest free song while song_0 was held. That handle no
    // longer names a module, so the length reads -1.
    EXPECT_EQ(mixer.MusicGetLengthSeconds(handles[0]), -1) << "the longest unused free song rested";
    // Asking again builds a new player from the file, and another free song rests to keep the
    // count at kAwake.
    const uint32_t again = Sound("song_1")->GetMusicHandle();
    ASSERT_NE(again, 0u) << "a rested song is made again";
    EXPECT_EQ(mixer.MusicGetOrderLengths(again), (std::vector<int>{8, 9}));
    EXPECT_EQ(sounds->GetAwakeSongs().GetCount(), AwakeSongs::kAwake);
}

TEST_F(MixerSoundResourceFactoryTest, ASongWhoseFileChangedOrWentIsNotMadeAndSaysWhy)
{
    WriteFile("songs/song_1.xm", XmBuilder::Song({8, 8}, {0, 1}, 125, 6, 8));
    WriteFile("songs/song_2.xm", XmBuilder::Song({8, 8}, {0, 1}, 125, 6, 8));
    WriteResources("game_sounds", R"(<sound name="song_1" src="songs/song_1" type="music" />
                                     <sound name="song_2" src="songs/song_2" type="music" />)");
    manager->Load("game_sounds");
    // Rewritten with a longer second pattern after loading, so it no longer matches what loading
    // checked.
    WriteFile("songs/song_1.xm", XmBuilder::Song({8, 16}, {0, 1}, 125, 6, 8));
    std::filesystem::remove(program.Path("songs/song_2.xm"));
    CaptureLog();
    // Neither player is made, and each log line names the file and the reason.
    EXPECT_EQ(Sound("song_1")->GetMusicHandle(), 0u);
    EXPECT_EQ(Sound("song_2")->GetMusicHandle(), 0u);
    const std::string log = CapturedLog();
    EXPECT_NE(log.find("song_1.xm\": the file has changed since the game started"), std::string::npos) << log;
    EXPECT_NE(log.find("song_2.xm\": the file can no longer be read"), std::string::npos) << log;
}
