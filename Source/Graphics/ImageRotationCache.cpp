/*
 * Maps angles to a fixed set of evenly spaced rotation slots and renders each slot's rotated copy
 * of the source lazily, keeping it until Discard.
 */
#include "Graphics/ImageRotationCache.h"

#include "Graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Graphics
{
namespace
{
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

// The initializers read this->slotCount, the clamped member, and depend on the members being
// declared in this order; 8 slots give a step of about 0.785 and a slotsPerRadian of about 1.273.
ImageRotationCache::ImageRotationCache(Image* source, int slotCount)
    : source(source), slotCount(std::max(slotCount, 1)), step(static_cast<float>(kTwoPi / this->slotCount)),
      slotsPerRadian(1.0f / step), rotations(static_cast<size_t>(this->slotCount))
{
}

std::unique_ptr<ImageRotationCache> ImageRotationCache::FromStep(Image* source, float stepAngle)
{
    // The step is rounded up to a whole slot count, so a 0.5 radian step yields ceil(12.57) = 13
    // slots of about 0.483 radians each; a non-positive step gives one slot.
    const int count = stepAngle > 0.0f ? static_cast<int>(std::ceil(kTwoPi / stepAngle)) : 1;
    return std::make_unique<ImageRotationCache>(source, count);
}

ImageRotationCache::~ImageRotationCache() = default;

int ImageRotationCache::SlotForAngle(float angle) const
{
    // Adding half a step makes floor pick the nearest slot: with 8 slots, 0.5 becomes 0.89 and
    // lands in slot 1, while -0.1 becomes 0.29 and lands in slot 0. fmod keeps the sign, hence the
    // correction below.
    double normalized = std::fmod(static_cast<double>(angle) + step / 2.0, kTwoPi);
    if (normalized < 0.0)
    {
        normalized += kTwoPi;
    }
    const int slot = static_cast<int>(std::floor(normalized * slotsPerRadian));
    // Wraps a floor that reaches slotCount through rounding back to slot 0.
    return ((slot % slotCount) + slotCount) % slotCount;
}

Image* ImageRotationCache::Get(int slot)
{
    // Slot 0 and any out-of-range slot fall back to the unrotated source.
    if (slot <= 0 || slot >= slotCount)
    {
        return source;
    }
    std::unique_ptr<Image>& rotation = rotations[static_cast<size_t>(slot)];
    if (rotation == nullptr)
    {
        rotation = source->CreateRotated(static_cast<float>(slot) * step);
    }
    return rotation.get();
}

void ImageRotationCache::Discard()
{
    for (std::unique_ptr<Image>& rotation : rotations)
    {
        rotation.reset();
    }
}

} // namespace Graphics
