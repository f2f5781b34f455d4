#pragma once
// A resource of type T: its object (which may be null) and a copy of the attributes of the element
// that defined it. The object is made when the file is loaded, or, for factories that ask for it,
// on first use: a loader that fails then logs why and leaves the object null.
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Base/AttributeContainer.h"
#include "Base/Log.h"
#include "Framework/IResourceDescriptor.h"

template <typename T> class ResourceDescriptor : public IResourceDescriptor, public AttributeContainer
{
public:
    using Loader = std::function<std::unique_ptr<T>()>;

    // The empty descriptor: no file, no name, no attributes, no object.
    ResourceDescriptor() = default;
    ResourceDescriptor(std::string fileName, Name name, AttributeContainer attributes, std::unique_ptr<T> object)
        : AttributeContainer(std::move(attributes)), fileName(std::move(fileName)), name(name),
          object(std::move(object))
    {
    }
    // Runs loader on the first GetObject (from any thread, once).
    ResourceDescriptor(std::string fileName, Name name, AttributeContainer attributes, Loader loader)
        : AttributeContainer(std::move(attributes)), fileName(std::move(fileName)), name(name),
          loader(std::move(loader))
    {
    }

    std::string GetFileName() const override { return fileName; }
    Name GetName() const override { return name; }

    // Null when the resource has no object (the caller then uses its own default).
    T* GetObject() const
    {
        if (loader)
            std::call_once(loadOnce, [this] { RunLoader(); });
        return object.get();
    }
    bool IsLoaded() const { return !loader || loaderDone; }

private:
    void RunLoader() const
    {
        try
        {
            object = loader();
        }
        catch (const std::exception& error)
        {
            LOG("Loading resource \"%s\" of \"%s\" failed: %s\n", name.GetText(), fileName.c_str(), error.what());
        }
        loaderDone = true;
    }

    std::string fileName;
    Name name;
    mutable std::unique_ptr<T> object;
    Loader loader;
    mutable std::once_flag loadOnce;
    mutable bool loaderDone = false;
};
