#pragma once
// A tracker module from bytes in memory, loaded into the mixer: for the sound factory, and for
// songs that are no resource of the game's data (the player's own music).
#include <memory>
#include <string>

#include "Audio/MixerSound.h"

class AudioMixer;

// Null, with the reason, when libopenmpt refuses the bytes.
std::unique_ptr<LoadedAudio> LoadModuleAudio(AudioMixer& mixer, const std::string& bytes, std::string* reason);
// The same for a module read from path that rests until it is used: the bytes are checked, and no
// player is kept (MixerSoundManager::WakeSong makes it from the file again).
std::unique_ptr<LoadedAudio> LoadRestingModuleAudio(AudioMixer& mixer, const std::string& bytes,
                                                    const std::string& path, std::string* reason);
// A resting module's player made from its file, in the mixer: its handle, or 0 with the reason when
// the file cannot be read, is no longer the content it was loaded with, or is refused.
uint32_t WakeModule(AudioMixer& mixer, const LoadedAudio& audio, std::string* reason);
// A music sound of the module, at full volume, without extra tracks.
std::unique_ptr<MixerSound> MakeModuleSound(MixerSoundManager& manager, const std::string& bytes, std::string* reason);
