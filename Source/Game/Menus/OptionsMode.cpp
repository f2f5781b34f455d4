/*
 * Runs the options dialog over the screen beneath it. Enter copies the live sound settings into
 * remembered, sets every control from the current state and only then routes the controls. Sliders
 * and mute boxes change the live sound settings at once. OK applies the window mode, the sound
 * values and the comfort settings, saving comfort to the profile when there is one. Cancel writes
 * remembered back. Both close by queueing this mode's pop.
 */
#include "Game/Menus/OptionsMode.h"

#include "Audio/MixerSoundManager.h"
#include "Framework/Application.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Menus/MenuFiles.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenOpeners.h"
#include "Scene/CheckBoxNode.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/SliderNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
const Name kCheckBoxClick("CheckBoxClick");
const Name kSliderValueChange("SliderValueChange");
// These are the window mode values compared with GetWindowMode and passed to SwitchDisplayMode.
constexpr int kFullScreen = 1;
constexpr int kWindowed = 0;

// No window counts as windowed, so the box starts unchecked.
bool IsFullScreen(const Window* window)
{
    return window != nullptr && window->GetWindowMode() == kFullScreen;
}

// The radio button of a text size.
std::string TextSizeButton(int percent)
{
    // For example, 125 gives "TextSize125". A size with no matching button checks nothing.
    return "TextSize" + std::to_string(percent);
}
} // namespace

OptionsMode::OptionsMode(const GameServices& services) : services(services), sound(services.sounds)
{
    drawMode = kTranslucent;
}

OptionsMode::~OptionsMode() = default;

void OptionsMode::Enter()
{
    SceneApplicationMode::Enter();
    // This copy is taken before any control can change the live settings, and Cancel restores from
    // it.
    remembered = sound.GetSettings();
    // The file is loaded only when its layout is not yet known, so reopening the dialog does not
    // load it again.
    if (services.resources.GetObject<SceneLayout>(Name(kOptionsLayout)) == nullptr)
        services.resources.Load(kOptionsFile);
    layoutNode = InstantiateRequired(services.resources, *this, kOptionsLayout, kOptionsFile);
    if (auto* box = FindNodeAs<CheckBoxNode>(layoutNode, "FullScreen"))
        box->SetChecked(IsFullScreen(services.window));
    if (auto* box = FindNodeAs<CheckBoxNode>(layoutNode, "MuteSound"))
        box->SetChecked(remembered.effectsMuted);
    // Shown as saved, so that Cancel can give back what the player sees now.
    if (auto* box = FindNodeAs<CheckBoxNode>(layoutNode, "MuteMusic"))
        box->SetChecked(remembered.musicMuted);
    if (auto* slider = FindNodeAs<SliderNode>(layoutNode, "Sound"))
        slider->SetValue(remembered.effectsVolume, false);
    if (auto* slider = FindNodeAs<SliderNode>(layoutNode, "Music"))
        slider->SetValue(remembered.musicVolume, false);
    // The effects slider starts disabled when effects are muted.
    EnableSoundSlider();
    // The profile's, as loaded with it, or what OK set this run for a player without a profile.
    ShowComfort(Comfort::Current());
    // No handler is routed until this point, so setting the controls above changes no sound
    // setting.
    RouteObjectMessage(Name("Sound"), kSliderValueChange, &OptionsMode::OnSoundSlider);
    RouteObjectMessage(Name("Music"), kSliderValueChange, &OptionsMode::OnMusicSlider);
    RouteObjectMessage(Name("MuteSound"), kCheckBoxClick, &OptionsMode::OnMuteSound);
    RouteObjectMessage(Name("MuteMusic"), kCheckBoxClick, &OptionsMode::OnMuteMusic);
    RouteObjectMessage(Name("button_ok"), kButtonClick, &OptionsMode::OnOk);
    RouteObjectMessage(Name("button_cancel"), kButtonClick, &OptionsMode::OnCancel);
    RouteObjectMessage(Name("button_more"), kButtonClick, &OptionsMode::OnMore);
}

bool OptionsMode::IsChecked(const char* box) const
{
    // A missing box counts as unchecked.
    const auto* node = FindNodeAs<CheckBoxNode>(layoutNode, box);
    return node != nullptr && node->IsChecked();
}

void OptionsMode::ShowComfort(const ComfortSettings& comfort)
{
    if (auto* box = FindNodeAs<CheckBoxNode>(layoutNode, "ReducedFlashing"))
        box->SetChecked(comfort.reducedFlashing);
    if (auto* box = FindNodeAs<CheckBoxNode>(layoutNode, "ReducedMotion"))
        box->SetChecked(comfort.reducedMotion);
    if (auto* button = FindNodeAs<RadioButtonNode>(layoutNode, TextSizeButton(comfort.textSizePercent).c_str()))
        button->SetChecked(true);
}

ComfortSettings OptionsMode::ComfortOnScreen() const
{
    // This starts from the defaults. The text size stays at its default unless one of the
    // kTextSizes buttons is checked; if several are, the last one in kTextSizes wins.
    ComfortSettings comfort;
    comfort.reducedFlashing = IsChecked("ReducedFlashing");
    comfort.reducedMotion = IsChecked("ReducedMotion");
    for (int percent : ComfortSettings::kTextSizes)
    {
        const auto* button = FindNodeAs<RadioButtonNode>(layoutNode, TextSizeButton(percent).c_str());
        if (button != nullptr && button->IsChecked())
            comfort.textSizePercent = percent;
    }
    return comfort;
}

float OptionsMode::SliderValue(const char* slider) const
{
    const auto* node = FindNodeAs<SliderNode>(layoutNode, slider);
    // A missing slider reads as 0.
    return node != nullptr ? node->GetValue() : 0.0f;
}

void OptionsMode::EnableSoundSlider()
{
    if (auto* slider = FindNodeAs<SliderNode>(layoutNode, "Sound"))
        slider->SetEnabled(!sound.GetSettings().effectsMuted);
}

void OptionsMode::OnSoundSlider(const ObjectMessage&)
{
    // Each change is heard at once. OK keeps it, and Cancel puts back the remembered value.
    sound.GetSettings().effectsVolume = SliderValue("Sound");
    sound.ApplyVolumeSettings();
}

void OptionsMode::OnMusicSlider(const ObjectMessage&)
{
    sound.GetSettings().musicVolume = SliderValue("Music");
    sound.ApplyVolumeSettings();
}

void OptionsMode::OnMuteSound(const ObjectMessage&)
{
    sound.GetSettings().effectsMuted = IsChecked("MuteSound");
    sound.ApplyVolumeSettings();
    // This keeps the effects slider's enabled state in step with the mute box.
    EnableSoundSlider();
}

void OptionsMode::OnMuteMusic(const ObjectMessage&)
{
    sound.GetSettings().musicMuted = IsChecked("MuteMusic");
    sound.ApplyVolumeSettings();
}

void OptionsMode::OnOk(const ObjectMessage&)
{
    const bool fullScreen = IsChecked("FullScreen");
    // The mode switches only when the box differs from the window's current mode.
    if (Window* window = services.window; window != nullptr && fullScreen != IsFullScreen(window))
        window->SwitchDisplayMode(fullScreen ? kFullScreen : kWindowed);
    // The sound values are read back from the controls. The music mute already took effect when
    // its box was clicked.
    SoundSettings& settings = sound.GetSettings();
    settings.effectsMuted = IsChecked("MuteSound");
    settings.effectsVolume = SliderValue("Sound");
    settings.musicVolume = SliderValue("Music");
    sound.ApplyVolumeSettings();
    const ComfortSettings comfort = ComfortOnScreen();
    // The comfort settings change for this run whether or not there is a profile to save them to.
    Comfort::SetCurrent(comfort);
    // A player without a profile keeps them for this run.
    const std::string profile = services.accounts.CurrentDirectory();
    if (!profile.empty())
        comfort.Save(profile);
    Close();
}

void OptionsMode::OnCancel(const ObjectMessage&)
{
    // Only the sound settings need undoing. The full-screen box and the comfort controls are
    // applied only by OK, so Cancel leaves them untouched.
    SoundSettings& settings = sound.GetSettings();
    settings.effectsVolume = remembered.effectsVolume;
    settings.musicVolume = remembered.musicVolume;
    settings.effectsMuted = remembered.effectsMuted;
    settings.musicMuted = remembered.musicMuted;
    sound.ApplyVolumeSettings();
    Close();
}

void OptionsMode::OnMore(const ObjectMessage&)
{
    // The play settings open over this screen, which stays as it is underneath.
    if (auto screen = MakeScreen(ScreenNames::kPlayOptions, nullptr))
        services.window->QueueModeOperation(std::move(screen), ModeOperation::Push);
}

void OptionsMode::Close()
{
    // OK and Cancel both leave through this queued pop of this mode.
    services.window->QueueModeOperation(this, ModeOperation::Pop);
}
