#pragma once
// The factory of the tag "sound": finds the file named by src with the first extension that exists
// (".ogg", ".mp3", ".wav", ".aif" as a sample; ".mod", ".s3m", ".xm", ".it", ".mo3", ".mtm",
// ".umx" as a module), reads it whole and loads it into the mixer. No file, or a file that is no
// sound, yields no resource after a log line naming the file.
#include <memory>
#include <string>

#include "Audio/MixerSound.h"
#include "Base/IFileSystem.h"
#include "Framework/ResourceFactory.h"

class MixerSoundManager;
class ResourceManager;

class MixerSoundResourceFactory : public ResourceFactory<MixerSound>
{
public:
    // The extensions tried, in order; the first four load as samples, the rest as modules.
    static constexpr const char* kExtensions[] = {".ogg", ".mp3", ".wav", ".aif", ".mod", ".s3m",
                                                  ".xm",  ".it",  ".mo3", ".mtm", ".umx"};
    static constexpr int kFirstModuleExtension = 4;
    // A sample plays at most this many times at once; the longest playing gives way.
    static constexpr int kMaxSampleVoices = 32;

    MixerSoundResourceFactory(MixerSoundManager& manager, Kestrum::IFileSystem& fileSystem);

    std::shared_ptr<IResourceDescriptor> Create(const std::string& fileName, const Name& name,
                                                const IAttributeContainer& attributes, XMLParser& parser) override;
    std::unique_ptr<MixerSound> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

    // what names the resource for the log ("name" in "file").
    std::unique_ptr<MixerSound> LoadSound(const IAttributeContainer& attributes, const std::string& what);

private:
    MixerSoundManager& manager;
    Kestrum::IFileSystem& fileSystem;
};

// Registers "sound" and "soundlist" with a resource manager.
void RegisterSoundFactories(ResourceManager& resources, MixerSoundManager& manager, Kestrum::IFileSystem& fileSystem);
