#pragma once
// A tracker module from bytes in memory, loaded into the mixer: for the sound factory, and for
// songs that are no resource of the game's data (the player's own music).
#include <memory>
#include <string>

#include "Audio/MixerSound.h"

class AudioMixer;

// Null, with the reason, when libopenmpt refuses the bytes.
std::unique_ptr<LoadedAudio> LoadModuleAudio(AudioMixer& mixer, const std::string& bytes, std::string* reason);
// A music sound of the module, at full volume, without extra tracks.
std::unique_ptr<MixerSound> MakeModuleSound(MixerSoundManager& manager, const std::string& bytes, std::string* reason);
