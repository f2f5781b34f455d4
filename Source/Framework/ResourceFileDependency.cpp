/*
 * Keeps an included resource file loaded while this object lives: construction loads it only for
 * its first includer, and destruction drops this includer and may unload the file.
 */
#include "Framework/ResourceFileDependency.h"

#include "Base/Log.h"
#include "Framework/ResourceManager.h"

ResourceFileDependency::ResourceFileDependency(ResourceManager& manager, std::string file, std::string includer,
                                               bool autoUnload)
    : manager(manager), file(std::move(file)), includer(std::move(includer)), autoUnload(autoUnload)
{
    if (!manager.HasIncluders(this->file))
    {
        // Loading a file already on this thread's load stack would recurse, so it is only logged,
        // yet it is still recorded as included.
        if (ResourceManager::IsLoadingOnThisThread(this->file))
            LOG("Include cycle: \"%s\" includes \"%s\", which is already being loaded\n", this->includer.c_str(),
                this->file.c_str());
        else
            manager.Load(this->file);
    }
    manager.AddIncluder(this->file, this->includer);
}

ResourceFileDependency::~ResourceFileDependency()
{
    const bool lastIncluder = manager.RemoveIncluder(file, includer);
    if (lastIncluder && autoUnload && !manager.IsTearingDown())
        manager.UnloadFile(file);
}
