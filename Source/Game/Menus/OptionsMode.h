#pragma once
// The options dialog: full screen, sound and music volumes and mutes, and the comfort settings
// (reduced flashing, reduced motion, text size). Volumes and mutes are heard at once; OK switches
// the display mode when its box changed and keeps the comfort settings in the profile, Cancel puts
// back every sound setting as it was when the dialog opened and leaves the comfort settings as
// they were.
#include "Audio/SoundSettings.h"
#include "Framework/MessageRouter.h"
#include "Game/Comfort/ComfortSettings.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

class MixerSoundManager;

class OptionsMode : public MessageRouter<OptionsMode, SceneApplicationMode>
{
public:
    explicit OptionsMode(const GameServices& services);
    ~OptionsMode() override;

    void Enter() override;

    SceneNode* GetLayoutNode() const { return layoutNode; }
    // The settings as they were when the dialog opened.
    const SoundSettings& GetRemembered() const { return remembered; }

private:
    GameServices services;
    void OnSoundSlider(const ObjectMessage& message);
    void OnMusicSlider(const ObjectMessage& message);
    void OnMuteSound(const ObjectMessage& message);
    void OnMuteMusic(const ObjectMessage& message);
    void OnOk(const ObjectMessage& message);
    void OnCancel(const ObjectMessage& message);
    void OnMore(const ObjectMessage& message);

    bool IsChecked(const char* box) const;
    void ShowComfort(const ComfortSettings& comfort);
    ComfortSettings ComfortOnScreen() const;
    float SliderValue(const char* slider) const;
    void EnableSoundSlider();
    void Close();

    MixerSoundManager& sound;
    SoundSettings remembered;
    SceneNode* layoutNode = nullptr;
};
