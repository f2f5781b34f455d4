/*
 * Checks FindSongProblem, which turns a level's song name into an error sentence, or into an empty
 * string when the song can play. SongFactory builds sound resources from a "kind" attribute:
 * nothing at all, a music sound with no variant, or one carrying an XM module added to the mixer.
 * The fixture starts sound on the offline output, registers that factory and loads four entries
 * into "game_sounds". Problem then checks a level "lvl_x" that names a given song, optionally with
 * a function giving the song's length.
 */
#include "Game/Play/LevelSongCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Audio/MusicControl.h"
#include "Base/Clock.h"
#include "Base/MemoryStream.h"
#include "Framework/ResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/ModulePlayer.h"
#include "Platform/Audio/XmBuilder.h"

using testing_audio::XmBuilder;

namespace
{
// Sound resources as the sound factory leaves them: attribute kind "refused" gives no object,
// "sample" a sound that is no module, "module" a short song.
class SongFactory : public ResourceFactory<MixerSound>
{
public:
    explicit SongFactory(MixerSoundManager& sounds) : sounds(sounds) {}

    // Returns null for "refused", and a music sound with a single module variant for "module". Any
    // other kind, "sample" included, gets a sound with no variant.
    std::unique_ptr<MixerSound> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        const std::string kind = attributes.GetString("kind");
        if (kind == "refused")
            return nullptr;
        auto sound = std::make_unique<MixerSound>(sounds, MixerSound::Music, 100.0f, -1);
        if (kind == "module")
        {
            // The module bytes come from XmBuilder and are loaded at 48000 Hz. The mixer's handle
            // for that music is stored in the variant.
            const std::string bytes = XmBuilder::Song({64}, {0});
            auto audio = std::make_unique<LoadedAudio>();
            // Marking the variant as a module is what lets "module_song" pass the module check
            // that "sample_song" fails.
            audio->isModule = true;
            audio->handle = sounds.GetMixer().AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), 48000, nullptr));
            sound->AddVariant(std::move(audio));
        }
        return sound;
    }

private:
    MixerSoundManager& sounds;
};

class LevelSongCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sound starts on the offline output before anything is loaded, because the factory uses
        // its mixer while loading.
        sounds.StartSound(MixerSoundManager::Output::Offline);
        RegisterValueResourceFactories(*manager);
        manager->RegisterFactory("sound", std::make_unique<SongFactory>(sounds));
        // number_song is an int resource, so a song name can find a resource of the wrong type.
        // refused_song carries a src whose text the error must quote.
        Kestrum::MemoryStream stream(std::string(R"(<resources>
  <sound name="refused_song" src="../../outside" kind="refused"/>
  <sound name="sample_song" kind="sample"/>
  <sound name="module_song" kind="module"/>
  <int name="number_song" value="3"/>
</resources>)"));
        manager->LoadFromStream("game_sounds", stream);
    }
    void TearDown() override
    {
        // The manager is reset before sound shuts down, so the sounds it holds go before their
        // mixer does.
        manager.reset();
        sounds.ShutdownSound();
    }

    // The default, empty lengthOf runs no length check; with it, "module_song" is expected to have
    // no problem.
    std::string Problem(const char* song, const SongLengthOf& lengthOf = {})
    {
        GameLevelDataBase definition;
        definition.song = Name(song);
        return FindSongProblem(Name("lvl_x"), definition, *manager, lengthOf);
    }

    SteppedClock ticks;
    MixerSoundManager sounds{ticks};
    std::unique_ptr<ResourceManager> manager = std::make_unique<ResourceManager>();
};
} // namespace

TEST_F(LevelSongCheckTest, NamesTheLevelAndTheSongThatCannotPlay)
{
    struct Case
    {
        const char* song;
        const char* problem;
    };
    // The cases pass one check further each time: no name, no such resource, not a sound, failed
    // load, not a module, then no problem.
    const Case cases[] = {
        {"", "Level 'lvl_x': it names no song."},
        {"song_nobody_wrote", "Level 'lvl_x': there is no song named 'song_nobody_wrote'."},
        {"number_song", "Level 'lvl_x': 'number_song' of game_sounds is no sound."},
        {"refused_song", "Level 'lvl_x': the song 'refused_song' of game_sounds could not be loaded from "
                         "\"../../outside\"."},
        {"sample_song", "Level 'lvl_x': the song 'sample_song' is not a music module."},
        {"module_song", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Problem(c.song), c.problem) << c.song;
}

TEST_F(LevelSongCheckTest, ASongOfNoLengthCannotPlay)
{
    // Zero and negative lengths are both reported as 0.00 seconds. The real length read through
    // MusicControl passes.
    EXPECT_EQ(Problem("module_song", [](uint32_t) { return 0.0; }),
              "Level 'lvl_x': the song 'module_song' lasts 0.00 seconds.");
    EXPECT_EQ(Problem("module_song", [](uint32_t) { return -1.0; }),
              "Level 'lvl_x': the song 'module_song' lasts 0.00 seconds.");
    EXPECT_EQ(Problem("module_song", [this](uint32_t handle) { return MusicControl(sounds).GetLengthSeconds(handle); }),
              "");
}
