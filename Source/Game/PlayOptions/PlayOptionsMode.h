#pragma once
// The play settings screen: the audio and visual offsets, whole-number scaling and the colour-blind
// marks of the current player, and the offset calibration. During calibration a click sounds on
// a steady beat; the player taps along (space, a play key or a mouse button) and the screen
// proposes the audio offset from the median of the taps, with their spread. Keys:
//   C start or stop calibrating      Enter take the proposed offset
//   - / +  audio offset by 1 ms       [ / ]  visual offset by 1 ms
//   W whole-number scaling            B colour-blind marks
//   A audio buffer (or a click on it)  S save for the player
//   P the pad's floors: face buttons or D-pad (or a click on it)
//   Escape leave
// The audio buffer is a sound setting: it is saved and applied at once, and the screen shows the
// output latency the card gave and the underruns counted so far.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Timing/OffsetCalibration.h"
#include "Game/Timing/PlaySettings.h"
#include "Scene/MyApplicationMode.h"

class MixerSound;
class MixerSoundManager;
class Window;

class ResourceManager;
class Window;
class PlayOptionsMode : public MyApplicationMode
{
public:
    static constexpr double kBeatMs = 500.0;
    static constexpr int kKeyEscape = 27;
    static constexpr int kKeyReturn = 13;
    static constexpr int kKeySpace = 32;
    // The line of the audio buffer, which is also a control of this name.
    static constexpr size_t kAudioBufferLine = 6;
    static constexpr const char* kAudioBufferControl = "audio_buffer";
    // The line of the pad's floors, also a control of this name; the second set follows it.
    static constexpr size_t kPadFloorsLine = 8;
    static constexpr const char* kPadFloorsControl = "pad_floors";

    // window: the one it is shown in, left by Escape (may be null). directory: the player's profile
    // folder, where the settings are saved ("" saves nothing). now: the input clock, seconds (as
    // input events are stamped), on which the calibration's beats sound.
    PlayOptionsMode(ResourceManager& resources, Window* window, MixerSoundManager* sounds, std::string directory,
                    std::function<double()> now);
    ~PlayOptionsMode() override;

    void Enter() override;
    void Update(float step) override;
    // Taps (space, a play key, or a button while calibrating) go by the event's own time; a held
    // key's repeats are no taps.
    MessageResult Input(const InputEvent& event) override;
    MessageResult KeyDown(int key) override;

    void StartCalibration();
    void StopCalibration();
    bool IsCalibrating() const { return calibration != nullptr; }
    // A tap at an instant of the input clock.
    void Tap(double seconds);
    // Takes the proposal as the audio offset; false without one.
    bool TakeProposal();
    bool Save();
    // The next audio buffer choice (Auto, 256, 512, 1024 frames, and round again).
    void StepAudioBuffer();
    // The face buttons play the floors, or the D-pad: the other one.
    void SwitchPadFloors();

    const PlaySettings& GetSettings() const { return settings; }
    const OffsetCalibration* GetCalibration() const { return calibration.get(); }
    // The lines shown, top to bottom.
    std::vector<std::string> GetLines() const;

private:
    // The screen's own keys (the settings, calibration, Escape); false for any other key.
    bool ChangeSetting(int key);
    // Back to the screen below, or the end of the run when there is none.
    void Leave(Window& window);
    std::string AudioBufferLine() const;
    std::string OutputLine() const;

    ResourceManager& resources;
    Window* window;            // not owned; may be null
    MixerSoundManager* sounds; // not owned; null plays nothing
    MixerSound* click = nullptr;
    std::string directory;
    std::function<double()> now;
    PlaySettings settings;
    std::unique_ptr<OffsetCalibration> calibration;
    double calibrationStart = 0.0; // input seconds of beat 0
    int beatsSounded = 0;
    std::string status;
};
