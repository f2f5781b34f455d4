/*
 * Runs the play settings screen on a working copy of the player's PlaySettings. Keys and two
 * clickable lines change that copy, and it is written only by Save. Enter builds the text panel,
 * which takes its text from GetLines, and places the clickable lines over two of its rows. A
 * calibration lives between StartCalibration and StopCalibration. During it, Update sounds one
 * click per beat on the input clock, and taps go in by their events' time. TakeProposal copies the
 * calibration's rounded, clamped proposal into the audio offset.
 */
#include "Game/PlayOptions/PlayOptionsMode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/PlayOptions/ClickableLine.h"
#include "Game/Timing/PlaySettingsPanel.h"
#include "Graphics/Font.h"
#include "Platform/Display/Letterbox.h"

namespace
{
std::string Ms(double value)
{
    char text[32];
    // Adding 0.0 turns -0.0 into +0.0, so zero shows "+0.0 ms". Likewise -2 shows "-2.0 ms".
    std::snprintf(text, sizeof text, "%+.1f ms", value + 0.0);
    return text;
}
} // namespace

PlayOptionsMode::PlayOptionsMode(ResourceManager& resources, Window* window, MixerSoundManager* sounds,
                                 std::string directory, std::function<double()> now)
    : resources(resources), window(window), sounds(sounds), directory(std::move(directory)), now(std::move(now))
{
    // The loaded values are only the starting point; nothing is written until Save.
    settings = PlaySettings::Load(this->directory);
}

PlayOptionsMode::~PlayOptionsMode() = default;

void PlayOptionsMode::Enter()
{
    MyApplicationMode::Enter();
    // Loaded once for the run: loading them again would replace the fonts, images and sounds
    // that the screens below this one still draw and play.
    resources.LoadUnlessLoaded("shared_ui");
    resources.LoadUnlessLoaded("game_sounds");
    click = resources.GetObject<MixerSound>(Name("sfx_beat_match_correct"));
    auto panel = std::make_unique<PlaySettingsPanel>(resources.GetObject<Graphics::Font>(Name("Verdana12")),
                                                     [this] { return GetLines(); });
    Add(std::move(panel));
    // The rects come from the panel's line layout at kAudioBufferLine (6) and kPadFloorsLine (8).
    // GetLines puts the buffer and pad floor lines at those indexes, so moving a line there means
    // changing these constants.
    Add(std::make_unique<ClickableLine>(Name(kAudioBufferControl), PlaySettingsPanel::LineRect(kAudioBufferLine),
                                        [this] { StepAudioBuffer(); }));
    Add(std::make_unique<ClickableLine>(Name(kPadFloorsControl), PlaySettingsPanel::LineRect(kPadFloorsLine),
                                        [this] { SwitchPadFloors(); }));
}

void PlayOptionsMode::SwitchPadFloors()
{
    // FaceButtons becomes DPad, and any other value becomes FaceButtons.
    settings.padFloors = settings.padFloors == PadFloorSet::FaceButtons ? PadFloorSet::DPad : PadFloorSet::FaceButtons;
}

void PlayOptionsMode::StepAudioBuffer()
{
    if (sounds == nullptr)
    {
        status = "No sound in this run: the audio buffer stays as it is";
        return;
    }
    // The manager holds the choice, and AudioBufferLine reads it back from there.
    sounds->SetBufferChoice(SoundSettings::NextBufferChoice(sounds->GetSettings().bufferFrames));
}

void PlayOptionsMode::StartCalibration()
{
    // The first click sounds a beat from now, so the player hears the pace before tapping.
    calibrationStart = (now ? now() : 0.0) + kBeatMs * 0.001;
    // The calibration works in ms, the unit Tap converts taps to.
    calibration = std::make_unique<OffsetCalibration>(calibrationStart * 1000.0, kBeatMs);
    beatsSounded = 0;
    status = "Tap along with the clicks";
}

void PlayOptionsMode::StopCalibration()
{
    calibration.reset();
    status.clear();
}

void PlayOptionsMode::Tap(double seconds)
{
    if (calibration)
        calibration->AddTap(seconds * 1000.0);
}

bool PlayOptionsMode::TakeProposal()
{
    if (!calibration || !calibration->GetProposedOffset())
        return false;
    // Rounded to whole ms and then clamped to ±kMaxOffsetMs, so a proposal of 12.6 becomes 13.
    settings.audioOffsetMs = std::clamp(std::round(*calibration->GetProposedOffset()), -PlaySettings::kMaxOffsetMs,
                                        PlaySettings::kMaxOffsetMs);
    // StopCalibration clears the status, so the message is set after it.
    StopCalibration();
    status = "Audio offset taken from the taps";
    return true;
}

bool PlayOptionsMode::Save()
{
    const bool saved = settings.Save(directory);
    // Scaling is applied even when the save fails, so the choice holds for this run.
    Kestrum::Letterbox::SetWholeNumberScaling(settings.wholeNumberScaling);
    status = saved ? "Saved for this player" : "Not saved: no player profile (see the log)";
    return saved;
}

void PlayOptionsMode::Update(float step)
{
    MyApplicationMode::Update(step);
    if (!calibration || !now)
        return;
    // Every beat whose moment has come sounds once; late updates never sound a beat twice.
    const int due = static_cast<int>(std::floor((now() - calibrationStart) * 1000.0 / kBeatMs)) + 1;
    // The count advances even with no sound or click, so it stays in step with the clock.
    for (; beatsSounded < due; ++beatsSounded)
        if (sounds != nullptr && click != nullptr)
            sounds->Play(click, true);
}

void PlayOptionsMode::Leave(Window& window)
{
    // Opened alone from the command line, the screen is the whole run: leaving it closes the
    // window, as its close button does.
    if (window.GetModeCount() == 1 && window.GetMode(0) == this)
        window.RequestClose();
    else
        window.QueueModeOperation(this, ModeOperation::Pop);
}

MessageResult PlayOptionsMode::Input(const InputEvent& event)
{
    // While calibrating, every mouse button press is a tap, and nothing else sees it.
    if (event.kind == InputEvent::Kind::ButtonDown && IsCalibrating())
    {
        Tap(event.seconds);
        return MessageResult::Handled;
    }
    // While calibrating, the buttons that play the floors tap; else the pad works the screen's
    // keys (its buttons become keys).
    if (event.kind == InputEvent::Kind::PadDown && IsCalibrating() && settings.FloorOfPadButton(event.padButton) >= 0)
    {
        Tap(event.seconds);
        return MessageResult::Handled;
    }
    if (event.kind == InputEvent::Kind::KeyDown)
    {
        // Setting keys come first, so a key that is both a setting and a floor key changes the
        // setting.
        if (ChangeSetting(event.key))
            return MessageResult::Handled;
        // Outside calibration these keys still come here; Tap ignores them, but they are consumed.
        if ((event.key == kKeySpace || settings.FloorOfKey(event.key) >= 0) && event.IsPress())
        {
            Tap(event.seconds);
            return MessageResult::Handled;
        }
        // The qualified call skips this class's KeyDown, which would try ChangeSetting a second
        // time.
        return MyApplicationMode::KeyDown(event.key);
    }
    return MyApplicationMode::Input(event);
}

MessageResult PlayOptionsMode::KeyDown(int key)
{
    // The same keys as the KeyDown branch of Input, for presses that arrive as a bare key.
    return ChangeSetting(key) ? MessageResult::Handled : MyApplicationMode::KeyDown(key);
}

bool PlayOptionsMode::ChangeSetting(int key)
{
    // Clamped to ±kMaxOffsetMs, so pressing + at the limit leaves the offset there.
    auto nudge = [](double& value, double delta)
    { value = std::clamp(value + delta, -PlaySettings::kMaxOffsetMs, PlaySettings::kMaxOffsetMs); };
    switch (key)
    {
    case kKeyEscape:
        // Escape is consumed even when there is no window to leave.
        if (window != nullptr)
            Leave(*window);
        return true;
    case 'C':
        // C toggles, and stopping throws away the taps so far.
        IsCalibrating() ? StopCalibration() : StartCalibration();
        return true;
    case kKeyReturn:
        // On success TakeProposal has set its own status; on failure this one names the minimum.
        if (!TakeProposal())
            status = "Tap at least 4 beats first";
        return true;
    case 189: // - (the main keyboard's)
    case 109: // - (keypad)
        nudge(settings.audioOffsetMs, -1.0);
        return true;
    case 187: // + (=)
    case 107: // + (keypad)
        nudge(settings.audioOffsetMs, 1.0);
        return true;
    case 219: // [
        nudge(settings.visualOffsetMs, -1.0);
        return true;
    case 221: // ]
        nudge(settings.visualOffsetMs, 1.0);
        return true;
    case 'W':
        settings.wholeNumberScaling = !settings.wholeNumberScaling;
        return true;
    case 'B':
        settings.colourBlindMarks = !settings.colourBlindMarks;
        return true;
    case 'S':
        Save();
        return true;
    case 'A':
        StepAudioBuffer();
        return true;
    case 'P':
        SwitchPadFloors();
        return true;
    default:
        return false;
    }
}

std::string PlayOptionsMode::AudioBufferLine() const
{
    // With no manager, the line shows the auto choice.
    const uint32_t choice = sounds != nullptr ? sounds->GetSettings().bufferFrames : SoundSettings::kAutoBuffer;
    return "Audio buffer: " + SoundSettings::BufferChoiceName(choice) +
           "   (A or click: Auto / 256 / 512 / 1024 frames)";
}

std::string PlayOptionsMode::OutputLine() const
{
    const uint32_t given = sounds != nullptr ? sounds->GetDeviceBufferFrames() : 0;
    const std::string underruns =
        "   Underruns: " + std::to_string(sounds != nullptr ? sounds->GetUnderrunCount() : uint64_t{0});
    // A device buffer of 0 frames, which is also the value when there is no manager, is reported
    // as no card.
    if (given == 0)
        return "Output latency: no sound card in this run" + underruns;
    char latency[64];
    std::snprintf(latency, sizeof latency, "Output latency: %.1f ms", sounds->GetOutputLatencyMs());
    std::string line = latency;
    // A pending change is reported instead of any mismatch. E.g. wanted 256 and given 512 shows
    // both numbers.
    if (sounds->IsBufferChangePending())
        line += ", the new buffer once the music stops";
    else if (const uint32_t wanted = sounds->GetDeviceWantedFrames(); wanted != given)
        line += " (the card gave " + std::to_string(given) + " frames, not " + std::to_string(wanted) + ")";
    return line + underruns;
}

std::vector<std::string> PlayOptionsMode::GetLines() const
{
    std::vector<std::string> lines;
    lines.push_back("PLAY SETTINGS");
    lines.push_back("");
    lines.push_back("Audio offset:  " + Ms(settings.audioOffsetMs) + "   (- / +)");
    lines.push_back("Visual offset: " + Ms(settings.visualOffsetMs) + "   ([ / ])");
    lines.push_back(std::string("Whole-number scaling: ") + (settings.wholeNumberScaling ? "on" : "off") + "   (W)");
    lines.push_back(std::string("Colour-blind marks: ") + (settings.colourBlindMarks ? "on" : "off") + "   (B)");
    lines.push_back(AudioBufferLine());
    lines.push_back(OutputLine());
    lines.push_back("Pad floors: " + DescribePadFloors(settings.padFloors) + "   (P or click)");
    lines.push_back("   and always:  " + DescribeSecondPadSet());
    lines.push_back("");
    if (calibration)
    {
        lines.push_back("CALIBRATING: tap space, a play key, a pad button or the mouse on every click");
        lines.push_back("Taps: " + std::to_string(calibration->GetTapCount()));
        if (const auto proposal = calibration->GetProposedOffset())
            lines.push_back("Proposed audio offset: " + Ms(*proposal) + "   spread " +
                            Ms(*calibration->GetSpread()).substr(1) + "   (Enter takes it)");
        else
            lines.push_back("Proposed audio offset: tap at least 4 beats");
    }
    else
        lines.push_back("C: calibrate the audio offset by tapping along");
    lines.push_back("");
    lines.push_back("S: save for this player      Escape (B on a pad): back");
    if (!status.empty())
        lines.push_back(status);
    return lines;
}
