/*
 * Turns a sound element's attributes into a MixerSound. The src is normalized inside the data, and
 * the first extension in kExtensions whose file exists is read whole. By that extension's
 * position, the bytes become a decoded sample or a resting module. Every failure is logged with
 * where the element came from, and it yields null. RegisterSoundFactories gives this factory and
 * the sound list factory the same manager.
 */
#include "Audio/MixerSoundResourceFactory.h"

#include <cstring>

#include "Audio/MixerSoundManager.h"
#include "Audio/ModuleSound.h"
#include "Audio/SampleDecoder.h"
#include "Audio/SoundList.h"
#include "Base/ContentDigest.h"
#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Platform/Audio/AudioErrors.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/DataPath.h"

namespace
{
int KindOf(const std::string& type)
{
    // Any other type, a missing one included, counts as an effect.
    if (type == "ambient")
        return MixerSound::Ambient;
    if (type == "music")
        return MixerSound::Music;
    return MixerSound::Effect;
}

bool ReadWhole(Kestrum::IStream& stream, std::string& bytes)
{
    // Sized to the stream's reported size. A Read that returns 0 before the end fails the whole
    // read.
    bytes.resize(stream.GetSize());
    uint32_t done = 0;
    while (done < bytes.size())
    {
        const uint32_t got = stream.Read(bytes.data() + done, static_cast<uint32_t>(bytes.size()) - done);
        if (got == 0)
            return false;
        done += got;
    }
    return true;
}
} // namespace

MixerSoundResourceFactory::MixerSoundResourceFactory(MixerSoundManager& manager, Kestrum::IFileSystem& fileSystem)
    : manager(manager), fileSystem(fileSystem)
{
}

std::shared_ptr<IResourceDescriptor> MixerSoundResourceFactory::Create(const std::string& fileName, const Name& name,
                                                                       const IAttributeContainer& attributes,
                                                                       XMLParser& parser)
{
    AttributeContainer copy(attributes);
    // For a name "shot" in "sfx.xml", messages read: Sound "shot" in "sfx.xml": …
    auto sound = LoadSound(attributes, "\"" + name.GetString() + "\" in \"" + fileName + "\"");
    // A failed load still yields a descriptor, holding a null sound.
    return std::make_shared<ResourceDescriptor<MixerSound>>(fileName, name, std::move(copy), std::move(sound));
}

std::unique_ptr<MixerSound> MixerSoundResourceFactory::Load(const IAttributeContainer& attributes, XMLParser& parser)
{
    return LoadSound(attributes, "in \"" + parser.GetDocumentName() + "\"");
}

std::unique_ptr<MixerSound> MixerSoundResourceFactory::LoadSound(const IAttributeContainer& attributes,
                                                                 const std::string& what)
{
    const std::string source = attributes.GetString("src");
    std::string path;
    // Refuses an empty src, one that Normalize rejects, and one that normalizes to nothing.
    if (source.empty() || !Kestrum::DataPath::Normalize(source, path) || path.empty())
    {
        LOG("Sound %s: the src \"%s\" names no file inside the data\n", what.c_str(), source.c_str());
        return nullptr;
    }
    // "music/menu" splits into the directory "music" and the base name "menu". A path without a
    // slash has an empty directory.
    const size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash);
    const std::string baseName = slash == std::string::npos ? path : path.substr(slash + 1);

    Kestrum::FileLocation location;
    int found = -1;
    // The first existing file wins; its index in kExtensions also decides below whether it is a
    // sample or a module.
    for (int index = 0; index < static_cast<int>(std::size(kExtensions)) && found < 0; ++index)
    {
        location = Kestrum::FileLocation(Kestrum::PartitionData, baseName, kExtensions[index], directory);
        if (fileSystem.Exists(location))
            found = index;
    }
    if (found < 0)
    {
        LOG("Sound %s: no sound file \"%s\" was found\n", what.c_str(), path.c_str());
        return nullptr;
    }

    std::string bytes;
    auto stream = fileSystem.Open(location, Kestrum::AccessRead, Kestrum::OpenExisting);
    if (stream == nullptr || !ReadWhole(*stream, bytes))
    {
        LOG("Sound %s: \"%s\" cannot be read\n", what.c_str(), location.Describe().c_str());
        return nullptr;
    }
    stream.reset();

    AudioMixer& mixer = manager.GetMixer();
    std::unique_ptr<LoadedAudio> audio;
    std::string reason;
    // Extensions before kFirstModuleExtension are samples; the rest are modules.
    if (found < kFirstModuleExtension)
    {
        audio = std::make_unique<LoadedAudio>();
        audio->contentDigest = ContentDigest().Add(bytes.data(), bytes.size()).GetValue();
        // Decoded at the mixer's rate. On failure, reason says why and the handle stays 0.
        auto sample = SampleDecoder::Decode(bytes.data(), bytes.size(), mixer.GetSampleRate(), &reason);
        if (sample != nullptr)
            audio->handle = mixer.AddSample(std::move(sample), kMaxSampleVoices);
        if (audio->handle == 0)
        {
            LOG("(%d) Sample load failed: sound %s, file \"%s\": %s\n", static_cast<int>(kAudioDecodeFailed),
                what.c_str(), location.Describe().c_str(), reason.c_str());
            return nullptr;
        }
    }
    else
    {
        // The file's path goes along, so the module can be made again after it rests.
        audio = LoadRestingModuleAudio(mixer, bytes, fileSystem.GetPath(location), &reason);
        if (audio == nullptr)
        {
            LOG("(%d) Music load failed: sound %s, file \"%s\": %s\n", static_cast<int>(kAudioDecodeFailed),
                what.c_str(), location.Describe().c_str(), reason.c_str());
            return nullptr;
        }
    }
    // An element without these attributes gets volume 100 and no extra tracks (-1).
    auto sound =
        std::make_unique<MixerSound>(manager, KindOf(attributes.GetString("type")),
                                     attributes.GetFloat("volume", 100.0f), attributes.GetInt("extraTrackOffset", -1));
    sound->AddVariant(std::move(audio));
    return sound;
}

void RegisterSoundFactories(ResourceManager& resources, MixerSoundManager& manager, Kestrum::IFileSystem& fileSystem)
{
    resources.RegisterFactory("sound", std::make_unique<MixerSoundResourceFactory>(manager, fileSystem));
    resources.RegisterFactory("soundlist", std::make_unique<SoundListResourceFactory>(resources, &manager));
}
