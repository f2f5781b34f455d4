#pragma once
// The engine's bitmap: width x height pixels 0xAARRGGBB, row-major from the top row.
#include "Framework/Canvas/CanvasTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Graphics
{
class TextureContainer;
class ImageRotationCache;

class Image
{
public:
    // An empty 0 x 0 image.
    Image();
    // A blank image: every pixel 0, hasAlpha true.
    Image(int width, int height);
    Image(int width, int height, std::vector<uint32_t> pixels, bool hasAlpha);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    uint32_t* GetPixels() { return pixels.data(); }
    const uint32_t* GetPixels() const { return pixels.data(); }
    // 0 outside the image.
    uint32_t GetPixel(int x, int y) const;

    bool HasAlpha() const { return hasAlpha; }
    void SetHasAlpha(bool value) { hasAlpha = value; }

    // Set when the pixels changed after a texture or rotations were made from them.
    bool IsDirty() const { return dirty; }
    void SetDirty(bool value) { dirty = value; }

    // The 3D canvas's texture for this image; made on first use, owned here.
    TextureContainer* GetTexture() const { return texture.get(); }
    void SetTexture(std::unique_ptr<TextureContainer> newTexture);

    ImageRotationCache* GetRotationCache() const { return rotationCache.get(); }
    void SetRotationCache(std::unique_ptr<ImageRotationCache> cache);

    // Mirrored left to right, named "<name> Flipped".
    std::unique_ptr<Image> CreateFlipped() const;
    // Turned by angle radians (positive turns clockwise on screen), named "<name> Rotate", or
    // "<name> Copy" for no turn. Quarter turns are exact.
    std::unique_ptr<Image> CreateRotated(float angle) const;
    // The cached rotation nearest to angle (this image for slot 0); null without a cache.
    Image* GetRotated(float angle);

private:
    std::string name;
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::unique_ptr<TextureContainer> texture;
    std::unique_ptr<ImageRotationCache> rotationCache;
    bool dirty = false;
};

} // namespace Graphics
