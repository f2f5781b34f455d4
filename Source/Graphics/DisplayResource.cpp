/*
 * Keeps one list of the live display resources: each constructor adds itself and each destructor
 * removes itself, so ReleaseAll and RestoreAll reach every instance alive at the call.
 */
#include "Graphics/DisplayResource.h"

#include <algorithm>
#include <vector>

namespace Graphics
{
namespace
{
std::vector<DisplayResource*>& Registry()
{
    static std::vector<DisplayResource*> resources;
    return resources;
}
} // namespace

DisplayResource::DisplayResource()
{
    Registry().push_back(this);
}

DisplayResource::~DisplayResource()
{
    auto& resources = Registry();
    resources.erase(std::remove(resources.begin(), resources.end(), this), resources.end());
}

void DisplayResource::ReleaseAll()
{
    // The loop walks a copy of the list, so a resource made or destroyed during a callback does
    // not disturb it.
    for (DisplayResource* resource : std::vector<DisplayResource*>(Registry()))
    {
        resource->ReleaseDeviceObjects();
    }
}

void DisplayResource::RestoreAll()
{
    for (DisplayResource* resource : std::vector<DisplayResource*>(Registry()))
    {
        resource->RestoreDeviceObjects();
    }
}

} // namespace Graphics
