#include "Framework/LookupText.h"

#include <exception>

#include "Base/Log.h"
#include "Framework/ResourceManager.h"

std::string LookupText(std::string_view key)
{
    return LookupText(ResourceManager::Instance(), key);
}

std::string LookupText(ResourceManager& manager, std::string_view key)
{
    if (!manager.IsTextTableLoaded())
    {
        // Marked first, so a missing or broken file is tried (and reported) once, not per lookup.
        manager.MarkTextTableLoaded();
        try
        {
            manager.Load(kTextTableFile);
        }
        catch (const std::exception& error)
        {
            // Texts are looked up while drawing; a broken table shows the keys instead.
            LOG("Loading the text table failed: %s\n", error.what());
        }
    }
    if (key.empty())
        return {};
    if (const std::string* text = manager.GetObject<std::string>(Name(key)))
        return *text;
    return std::string(key);
}
