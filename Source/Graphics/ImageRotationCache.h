#pragma once
// Pre-rendered rotations of one image, so that rotated drawing on software canvases costs a slot
// lookup. Slot 0 is the source image itself; slot k holds a copy turned by k x step.
#include <memory>
#include <vector>

namespace Graphics
{
class Image;

class ImageRotationCache
{
public:
    // slotCount slots over a full turn (at least 1).
    ImageRotationCache(Image* source, int slotCount);
    // Slots of stepAngle radians: ceil(2 pi / stepAngle) of them.
    static std::unique_ptr<ImageRotationCache> FromStep(Image* source, float stepAngle);
    virtual ~ImageRotationCache();

    int GetSlotCount() const { return slotCount; }
    float GetStep() const { return step; }
    // The slot nearest to angle.
    int SlotForAngle(float angle) const;
    // The slot's image, rendering it on first use.
    Image* Get(int slot);
    // Drops every rendered rotation (the source's pixels changed).
    void Discard();

private:
    Image* source; // not owned
    int slotCount;
    float step;
    float slotsPerRadian;
    std::vector<std::unique_ptr<Image>> rotations; // slot 0 stays empty
};

} // namespace Graphics
