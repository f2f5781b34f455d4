#pragma once
// The sound manager: 48 playback slots over our mixer, the volume settings of the current player,
// and the audio device. It never starts the same effect twice within 16 ms, reuses finished
// slots and, when every slot is busy, takes over the effect that started first.
//
// Main thread only, except that sounds may be loaded (and their audio added to the mixer) on the
// loading thread. Every operation is harmless while sound is not started.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Audio/AutoBufferWatch.h"
#include "Audio/AwakeSongs.h"
#include "Audio/MixerSound.h"
#include "Audio/SoundSettings.h"
#include "Base/Clock.h"
#include "Framework/Name.h"

// The mixer and the devices stay behind this layer: the game sees none of them.
class AudioMixer;
class IAudioDevice;
class OfflineAudioDevice;
class ResourceManager;

class MixerSoundManager
{
public:
    static constexpr int kSlotCount = 48;
    // startTime of ambient sounds and music: they are never the "first started" effect.
    static constexpr uint32_t kNoStartTime = 0xffffffffu;
    // Two plays of one effect closer than this are one play.
    static constexpr uint32_t kDuplicateWindowMs = 16;

    enum class Output
    {
        Device,  // the sound card, through SDL
        Offline, // nothing audible; the frame loop pulls each update (--headless, tests)
    };

    enum SlotState : int
    {
        Stopped = 0,
        Playing = 1,
        Paused = 2,
    };

    struct Slot
    {
        int pauseCount = 0;
        MixerSound* sound = nullptr; // not owned
        uint32_t channel = 0;        // 0 when the slot is empty
        float volumeFactor = 1.0f;
        uint32_t startTime = kNoStartTime;
        int state = Stopped;
    };

    // clock gives the system tick count of the duplicate rule.
    explicit MixerSoundManager(IClock& clock);
    ~MixerSoundManager();

    MixerSoundManager(const MixerSoundManager&) = delete;
    MixerSoundManager& operator=(const MixerSoundManager&) = delete;

    // The process's manager, on the monotonic clock. It lives until the program ends, after every
    // sound resource.
    static MixerSoundManager& Instance();

    // Once: loads the settings, opens the output and enables sound. Without a sound device it
    // throws MixerSoundManagerException "(code) The sound device could not be started …" which tells how to run
    // without sound. Does nothing when sound already runs.
    void StartSound(Output output = Output::Device);
    // The same over a device made elsewhere, rendering from GetMixer() (benchmarks wrap the mixer).
    void StartSoundWith(std::unique_ptr<IAudioDevice> output);
    // Stops every slot and closes the device.
    void ShutdownSound();
    bool IsSoundEnabled() const { return soundEnabled; }

    // For the audio layer itself, its tests and the benchmarks; the game uses MusicControl.
    AudioMixer& GetMixer() { return *mixer; }
    // The device the frame loop pulls when the output is offline; null otherwise.
    OfflineAudioDevice* GetOfflineDevice() { return offlineDevice; }
    // Renders one 0.02 s update on the offline device (nothing for a real one).
    void RenderOfflineUpdate();

    // Settings. The profile directory is where "MixerSoundManager.uad" lives; empty when no
    // profile is current (then the defaults apply and nothing is saved).
    void SetProfileDirectory(const std::string& directory) { profileDirectory = directory; }
    const std::string& GetProfileDirectory() const { return profileDirectory; }
    void LoadSoundSettings();
    // Applies the volumes to every slot with a channel and saves the settings in the profile
    // (a failed save is logged; the volumes stay as set).
    void ApplyVolumeSettings();
    SoundSettings& GetSettings() { return settings; }

    // The audio buffer (SoundSettings::bufferFrames, 0 for Auto), saved with the other sound
    // settings. The sound card is reopened with it at once or, while a music plays, by the first
    // ServiceOutput after none does: reopening drops what the card still holds, which a playing
    // song's clock would miss. The offline device has nothing to reopen.
    void SetBufferChoice(uint32_t bufferFrames);
    bool IsBufferChangePending() const { return bufferChangePending; }
    // What a buffer choice asks the card for: Auto is kAutoBufferFrames until the card keeps
    // running dry at it (AutoBufferWatch), then AutoBufferWatch::kLargerFrames for the run.
    uint32_t WantedFramesOf(uint32_t bufferChoice) const;
    // Once an update, on the game's thread: applies a pending buffer when that is safe, logs the
    // underruns counted since (at most a line a second), and lets Auto grow.
    void ServiceOutput();
    // Times the card ran dry since sound started, over every reopen; the offline device never does.
    uint64_t GetUnderrunCount() const;
    // Frames in a block of the sound card as it gave them; 0 without a card (offline, or none).
    uint32_t GetDeviceBufferFrames() const;
    // What the card's block lasts, as it gave it (obtained frames / rate); 0 without a card.
    double GetOutputLatencyMs() const;
    // Frames the open card was asked for; 0 without one.
    uint32_t GetDeviceWantedFrames() const;

    // Resources are looked up here by PlayByName; the process's manager unless set.
    void SetResourceManager(ResourceManager* manager) { resources = manager; }

    // Returns the slot index or -1.
    int Play(MixerSound* sound, bool once);
    int PlayByName(const Name& resourceName, bool once);
    void PauseSlot(int slot);
    void ResumeSlot(int slot);
    void StopSlot(int slot);
    // A channel for one of the sound's variants, picked at random: the module itself, or a new
    // voice of the sample (0 when none is free). Throws std::out_of_range for a sound without any.
    uint32_t GetChannel(MixerSound& sound);
    // Stops every slot whose channel plays or is paused.
    void StopAll();

    // All output at once, as when the program loses the foreground.
    void PauseOutput();
    void ResumeOutput();
    bool IsOutputPaused() const;

    const Slot& GetSlot(int slot) const { return slots.at(static_cast<size_t>(slot)); }
    // Whether a slot's channel still plays (or is paused): false for a finished or empty slot.
    bool IsSlotActive(int slot);
    // Changes a slot's per-play factor (1.0 when started) and applies it.
    void SetSlotVolumeFactor(int slot, float factor);
    // The library volume (0 … 100) of a slot by the volume formula.
    int GetSlotVolume(int slot) const;

    // Called by a sound that goes away: slots playing it stop, and none remembers it.
    void ForgetSound(MixerSound* sound);

    // The handle of a song that can rest (MixerSound::CanRest), its player made when it rests;
    // 0, logged, when it cannot be made. The song counts as just used, and the longest unused one
    // that no slot holds rests when more than AwakeSongs::kAwake are made.
    uint32_t WakeSong(const MixerSound& song, LoadedAudio& audio);
    const AwakeSongs& GetAwakeSongs() const { return awakeSongs; }

private:
    bool HasChannel(int slot) const;
    // Saves the settings in the profile; a failed save is logged.
    void SaveSettings();
    // Opens the sound card with the settings' buffer; throws device_error.
    void OpenDevice();
    // Swaps the card for one with the settings' buffer; its frames go on from the old one's.
    void ReopenDevice();
    void LogNewUnderruns();
    void WatchAutoBuffer();
    bool ApplyVolume(Slot& slot);
    static int VolumeOf(const Slot& slot, const SoundSettings& settings);

    IClock& clock;
    bool soundEnabled = false;
    SoundSettings settings;
    std::string profileDirectory;
    ResourceManager* resources = nullptr;
    std::array<Slot, kSlotCount> slots{};
    // The device uses the mixer: it is declared after it, so it is closed first.
    std::unique_ptr<AudioMixer> mixer;
    std::unique_ptr<IAudioDevice> device;
    OfflineAudioDevice* offlineDevice = nullptr;
    bool bufferChangePending = false;
    uint64_t closedUnderruns = 0; // counted by cards since closed
    uint64_t loggedUnderruns = 0;
    uint32_t lastUnderrunLog = 0; // clock ms
    bool autoGrown = false;
    AutoBufferWatch autoWatch;
    AwakeSongs awakeSongs;
};
