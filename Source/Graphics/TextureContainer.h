#pragma once
// One texture of the 3D canvas per image, made on first use and owned by the image: a texture of
// its own, or for a small image a slot in an atlas page. Every container is kept in a list for
// statistics and so that the display can drop all textures before its renderer goes away.
#include "Graphics/TextureAtlas.h"
#include "Platform/Display/IRenderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Graphics
{
class Image;

class TextureContainer
{
public:
    explicit TextureContainer(const Image& image);
    ~TextureContainer();
    TextureContainer(const TextureContainer&) = delete;
    TextureContainer& operator=(const TextureContainer&) = delete;

    // (Re)makes the texture on renderer and copies the image's pixels in; false after a log line.
    bool Restore(Kestrum::IRenderer* renderer, const Image& image);
    // Copies the pixels again (the image is dirty).
    bool Refresh(const Image& image);
    // Drops the texture; it is made again on next use.
    void Release();

    Kestrum::IDeviceTexture* GetTexture() const { return slot ? TextureAtlas::TextureOf(slot) : texture.get(); }
    Kestrum::IRenderer* GetRenderer() const { return renderer; }
    int GetTextureWidth() const { return textureWidth; }
    int GetTextureHeight() const { return textureHeight; }
    // The share of the texture the image covers, as if the image had a texture of its own.
    float GetMaxU() const { return maxU; }
    float GetMaxV() const { return maxV; }
    // From those coordinates to the texture's own: u * scale + offset (for an atlas slot).
    Kestrum::UvMapping GetUvMapping() const { return uvMapping; }
    bool IsInAtlas() const { return static_cast<bool>(slot); }

    // Texture size for an image: the exact size, capped at the renderer's largest texture.
    static void ComputeTextureSize(int imageWidth, int imageHeight, int maxWidth, int maxHeight, int& width,
                                   int& height);

    // Told before a texture's pixels change or it goes away, so that drawing held back with it can
    // be sent first. Users stay registered until they remove themselves.
    class IUser
    {
    public:
        virtual void BeforeTextureChange(const Kestrum::IDeviceTexture& texture) = 0;

    protected:
        ~IUser() = default;
    };
    static void AddUser(IUser& user);
    static void RemoveUser(IUser& user);

    static const std::vector<TextureContainer*>& GetAll();
    static void InvalidateAll();
    // Writes the statistics lines of every container that holds a texture.
    static void LogStatistics(bool detailed);

private:
    void TellUsers() const;

    std::string sourceName;
    int imageWidth = 0;
    int imageHeight = 0;
    Kestrum::IRenderer* renderer = nullptr;           // not owned
    std::unique_ptr<Kestrum::IDeviceTexture> texture; // a texture of its own, or
    TextureAtlas::Slot slot;                          // a place in an atlas page
    Kestrum::UvMapping uvMapping;
    int textureWidth = 0;
    int textureHeight = 0;
    float maxU = 0.0f;
    float maxV = 0.0f;
};

// "N bytes", else three significant digits with KB, MB or GB.
std::string FormatByteSize(int64_t bytes);

} // namespace Graphics
