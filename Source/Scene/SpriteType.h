#pragma once
// An image list with the animations that play over its frames.
#include "Scene/SpriteAnimation.h"

#include <memory>
#include <string>

namespace Graphics
{
class ImageList;
}

class SpriteType
{
public:
    // The type shares its image list: a list another file defines stays alive while the type
    // uses it, even when that file is unloaded or reloaded first. Null when it was not loaded.
    SpriteType(Name name, std::shared_ptr<Graphics::ImageList> images) : name(name), images(std::move(images)) {}
    SpriteType(const SpriteType&) = delete;
    SpriteType& operator=(const SpriteType&) = delete;

    Name GetName() const { return name; }
    Graphics::ImageList* GetImages() const { return images.get(); }
    int GetFrameCount() const;

    // Enters a copy (replacing one of the same name). Throws std::runtime_error naming the type
    // and animation when a frame lies outside the image list.
    void AddAnimation(const SpriteAnimation& animation);
    // Points every animation at the one its link names, or at none.
    void ResolveLinks();
    // Null when the type has no animation of that name.
    const SpriteAnimation* FindAnimation(Name animationName) const;
    const std::map<Name, SpriteAnimation>& GetAnimations() const { return animations; }

private:
    Name name;
    std::shared_ptr<Graphics::ImageList> images;
    std::map<Name, SpriteAnimation> animations;
};
