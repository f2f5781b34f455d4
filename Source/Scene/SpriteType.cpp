/*
 * Holds a sprite type's animations keyed by name and checks each one against the image list as it
 * is added. AddAnimation clears any link pointer. ResolveLinks must then run after the last
 * addition to point each link into this same map, and std::map keeps those pointers valid across
 * later insertions.
 */
#include "Scene/SpriteType.h"

#include "Graphics/ImageList.h"

#include <stdexcept>

int SpriteType::GetFrameCount() const
{
    return images != nullptr ? images->GetCount() : 0;
}

void SpriteType::AddAnimation(const SpriteAnimation& animation)
{
    // Without its image list the type draws nothing, so there is nothing to check frames against.
    if (images != nullptr)
    {
        const int count = images->GetCount();
        for (const AnimationFrame& frame : animation.frames)
        {
            // A frame index must lie in 0..count-1. For example, with 8 images, index 8 throws and
            // the animation is not entered.
            if (frame.index < 0 || frame.index >= count)
            {
                throw std::runtime_error("Animation \"" + name.GetString() + ":" + animation.name.GetString() +
                                         "\" has a frame out of range");
            }
        }
    }
    // The copy replaces a same-named animation whole. Its link pointer may point into another map,
    // so it is cleared until ResolveLinks runs.
    SpriteAnimation& entry = animations[animation.name];
    entry = animation;
    entry.linked = nullptr;
}

void SpriteType::ResolveLinks()
{
    for (auto& [animationName, animation] : animations)
    {
        // An empty link, or a name this type lacks, leaves the animation unlinked.
        auto found = animation.linkedName.IsEmpty() ? animations.end() : animations.find(animation.linkedName);
        animation.linked = found == animations.end() ? nullptr : &found->second;
    }
}

const SpriteAnimation* SpriteType::FindAnimation(Name animationName) const
{
    auto found = animations.find(animationName);
    return found == animations.end() ? nullptr : &found->second;
}
