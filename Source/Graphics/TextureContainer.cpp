/*
 * Keeps, for each image, the texture its pixels are drawn from: a slot in a shared atlas page when
 * TextureAtlas takes the image's size and a page is available, else a texture of its own, shrunk
 * when the image is larger than the renderer allows. Restore picks the kind and sets the
 * coordinates, then Refresh copies the pixels, and Release drops both kinds. Every container sits
 * in one static registry from construction to destruction, and all containers share one static
 * list of users. Users are told before any pixels change or a texture goes.
 */
#include "Graphics/TextureContainer.h"

#include "Base/Log.h"
#include "Graphics/Image.h"

#include <algorithm>
#include <cstdio>

namespace Graphics
{
namespace
{
// Function-local statics are built on first use, so containers made during static initialisation
// still find the list.
std::vector<TextureContainer*>& Registry()
{
    static std::vector<TextureContainer*> containers;
    return containers;
}

std::vector<TextureContainer::IUser*>& Users()
{
    static std::vector<TextureContainer::IUser*> users;
    return users;
}

// Nearest-neighbour copy of an image into a smaller texture (only for images larger than the
// renderer's largest texture).
std::vector<uint32_t> Shrink(const Image& image, int width, int height)
{
    std::vector<uint32_t> result(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
    {
        // The product is taken in 64 bits so that large sides cannot overflow int. For example, a
        // 4096-pixel-wide image shrunk to 2048 maps x = 3 to sx = 3 * 4096 / 2048 = 6.
        const int sy = static_cast<int>(static_cast<int64_t>(y) * image.GetHeight() / height);
        for (int x = 0; x < width; ++x)
        {
            const int sx = static_cast<int>(static_cast<int64_t>(x) * image.GetWidth() / width);
            result[static_cast<size_t>(y) * width + x] = image.GetPixel(sx, sy);
        }
    }
    return result;
}
} // namespace

TextureContainer::TextureContainer(const Image& image)
    : sourceName(image.GetName()), imageWidth(image.GetWidth()), imageHeight(image.GetHeight())
{
    Registry().push_back(this);
}

TextureContainer::~TextureContainer()
{
    // Release runs while the container is still registered. It tells users about the texture
    // before it goes.
    Release();
    auto& containers = Registry();
    containers.erase(std::remove(containers.begin(), containers.end(), this), containers.end());
}

void TextureContainer::ComputeTextureSize(int imageWidth, int imageHeight, int maxWidth, int maxHeight, int& width,
                                          int& height)
{
    // A side of zero or less still gets one pixel. A cap of zero means no limit. For example, 5000
    // x 300 with a limit of 4096 gives 4096 x 300.
    width = std::max(imageWidth, 1);
    height = std::max(imageHeight, 1);
    if (maxWidth > 0)
    {
        width = std::min(width, maxWidth);
    }
    if (maxHeight > 0)
    {
        height = std::min(height, maxHeight);
    }
}

bool TextureContainer::Restore(Kestrum::IRenderer* target, const Image& image)
{
    // Any earlier texture or slot is given up first, so a container never holds both.
    Release();
    sourceName = image.GetName();
    imageWidth = image.GetWidth();
    imageHeight = image.GetHeight();
    if (target == nullptr || imageWidth <= 0 || imageHeight <= 0)
    {
        return false;
    }
    Kestrum::RendererCaps caps;
    if (!target->GetCaps(caps))
    {
        LOG("TextureContainer::Restore - GetRendererInfo returned 0x%08X - %s\n", 0xFFFFFFFFu,
            target->GetError().c_str());
        return false;
    }
    if (TextureAtlas::Takes(imageWidth, imageHeight, caps.maxTextureWidth, caps.maxTextureHeight))
    {
        slot = TextureAtlas::Take(*target, imageWidth, imageHeight);
    }
    if (slot)
    {
        textureWidth = imageWidth;
        textureHeight = imageHeight;
        constexpr float page = static_cast<float>(TextureAtlas::kPageSize);
        // Each value is slot.x, slot.y, the width and the height divided by the page side. For
        // example, a 64 x 32 image at (256, 128) gives 0.25, 0.125, 0.0625 and 0.03125.
        uvMapping = {static_cast<float>(slot.x) / page, static_cast<float>(slot.y) / page,
                     static_cast<float>(imageWidth) / page, static_cast<float>(imageHeight) / page};
    }
    else
    {
        // Too large for a page, or no page could be made: a texture of its own.
        ComputeTextureSize(imageWidth, imageHeight, caps.maxTextureWidth, caps.maxTextureHeight, textureWidth,
                           textureHeight);
        texture = target->CreateTexture(textureWidth, textureHeight);
        if (texture == nullptr)
        {
            LOG("TextureContainer::Restore - CreateTexture returned 0x%08X - %s\n", 0xFFFFFFFFu,
                target->GetError().c_str());
            return false;
        }
        uvMapping = {};
    }
    renderer = target;
    // textureWidth never exceeds imageWidth on either path, so both values come out as 1.0. Even a
    // shrunk texture covers the whole image.
    maxU = static_cast<float>(imageWidth) / static_cast<float>(std::max(imageWidth, textureWidth));
    maxV = static_cast<float>(imageHeight) / static_cast<float>(std::max(imageHeight, textureHeight));
    return Refresh(image);
}

bool TextureContainer::Refresh(const Image& image)
{
    // This also catches a container that was never restored or was released, because both kinds of
    // texture are then absent.
    if (GetTexture() == nullptr)
    {
        return false;
    }
    // Users are told before the copy, so drawing they still hold with the old pixels can be sent
    // first.
    TellUsers();
    bool updated = false;
    if (slot)
    {
        // A slot holds its image's size only.
        updated = image.GetWidth() == slot.width && image.GetHeight() == slot.height &&
                  TextureAtlas::Fill(slot, image.GetPixels(), image.GetWidth() * 4);
    }
    else if (textureWidth == image.GetWidth() && textureHeight == image.GetHeight())
    {
        // Pixels are 4 bytes each, so the pitch is width * 4 for tightly packed rows.
        updated = texture->Update(image.GetPixels(), image.GetWidth() * 4);
    }
    else
    {
        const std::vector<uint32_t> shrunk = Shrink(image, textureWidth, textureHeight);
        updated = texture->Update(shrunk.data(), textureWidth * 4);
    }
    if (!updated)
    {
        LOG("TextureContainer::CopyRGBADataToSurface - UpdateTexture returned 0x%08X - %s\n", 0xFFFFFFFFu,
            renderer->GetError().c_str());
        return false;
    }
    return true;
}

void TextureContainer::Release()
{
    // TellUsers dereferences the texture, so users are told only when one exists. It happens
    // before the reset, while the texture is still alive.
    if (GetTexture() != nullptr)
    {
        TellUsers();
    }
    texture.reset();
    TextureAtlas::Give(slot);
    renderer = nullptr;
}

void TextureContainer::TellUsers() const
{
    for (IUser* user : Users())
    {
        user->BeforeTextureChange(*GetTexture());
    }
}

void TextureContainer::AddUser(IUser& user)
{
    Users().push_back(&user);
}

void TextureContainer::RemoveUser(IUser& user)
{
    auto& users = Users();
    users.erase(std::remove(users.begin(), users.end(), &user), users.end());
}

const std::vector<TextureContainer*>& TextureContainer::GetAll()
{
    return Registry();
}

void TextureContainer::InvalidateAll()
{
    // Release leaves the registry untouched, so the loop is not disturbed. Containers stay listed
    // and get a new texture on their next Restore.
    for (TextureContainer* container : Registry())
    {
        container->Release();
    }
}

std::string FormatByteSize(int64_t bytes)
{
    char buffer[64];
    if (bytes < 1024)
    {
        std::snprintf(buffer, sizeof buffer, "%lld bytes", static_cast<long long>(bytes));
        return buffer;
    }
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024.0;
    int unit = 0;
    // The switch to the next unit happens at 1000, not 1024, so at most three integer digits
    // appear. For example, 1,048,575 bytes is 1023.999 KB, which becomes 0.99999 MB and prints as
    // "0.99 MB". The unit stops at TB.
    while (value >= 1000.0 && unit < 3)
    {
        value /= 1024.0;
        ++unit;
    }
    // Three significant digits, cut rather than rounded.
    const int decimals = value < 10.0 ? 2 : (value < 100.0 ? 1 : 0);
    double scale = decimals == 2 ? 100.0 : (decimals == 1 ? 10.0 : 1.0);
    // Truncation drops the extra digits. For example, 1536 bytes gives 1.5 and prints "1.50 KB".
    value = static_cast<double>(static_cast<int64_t>(value * scale)) / scale;
    std::snprintf(buffer, sizeof buffer, "%.*f %s", decimals, value, kUnits[unit]);
    return buffer;
}

void TextureContainer::LogStatistics(bool detailed)
{
    LOG("Texture Statistics\n");
    if (detailed)
    {
        LOG("Source, Img W, Img H, Img Size, Tex W, Tex H, Tex Size, Tex Waste, Tex Waste Percent, Sqr W, Sqr H, "
            "Sqr Size, Sqr Waste, Sqr Waste Percent\n");
    }
    int64_t totalImage = 0;
    int64_t totalTexture = 0;
    for (const TextureContainer* container : Registry())
    {
        // Released containers add nothing to the totals, so the totals count only textures that
        // exist now.
        if (container->GetTexture() == nullptr)
        {
            continue;
        }
        const int64_t imageSize = int64_t{container->imageWidth} * container->imageHeight * 4;
        const int64_t textureSize = int64_t{container->textureWidth} * container->textureHeight * 4;
        const int side = std::max(container->textureWidth, container->textureHeight);
        // This is the size a square texture of the larger side would need. For example, a 100 x 50
        // texture compares with 100 x 100: 40000 bytes against 20000, or 50% waste.
        const int64_t squareSize = int64_t{side} * side * 4;
        const double textureWaste =
            textureSize > 0 ? (1.0 - static_cast<double>(imageSize) / static_cast<double>(textureSize)) * 100.0 : 0.0;
        const double squareWaste =
            squareSize > 0 ? (1.0 - static_cast<double>(imageSize) / static_cast<double>(squareSize)) * 100.0 : 0.0;
        totalImage += imageSize;
        totalTexture += textureSize;
        if (detailed)
        {
            LOG("%s, %d, %d, %d, %d, %d, %d, %d, %.2f%%, %d, %d, %d, %d, %.2f%%\n", container->sourceName.c_str(),
                container->imageWidth, container->imageHeight, static_cast<int>(imageSize), container->textureWidth,
                container->textureHeight, static_cast<int>(textureSize), static_cast<int>(textureSize - imageSize),
                textureWaste, side, side, static_cast<int>(squareSize), static_cast<int>(squareSize - imageSize),
                squareWaste);
        }
        else
        {
            LOG("\t%s: %dx%d (%s) fit into %dx%d (%s) - %s (%.2f%%) wasted\n", container->sourceName.c_str(),
                container->imageWidth, container->imageHeight, FormatByteSize(imageSize).c_str(),
                container->textureWidth, container->textureHeight, FormatByteSize(textureSize).c_str(),
                FormatByteSize(textureSize - imageSize).c_str(), textureWaste);
        }
    }
    const double totalWaste =
        totalTexture > 0 ? (1.0 - static_cast<double>(totalImage) / static_cast<double>(totalTexture)) * 100.0 : 0.0;
    LOG("\tTotal: %s fit into %s - %s (%.2f%%) wasted\n", FormatByteSize(totalImage).c_str(),
        FormatByteSize(totalTexture).c_str(), FormatByteSize(totalTexture - totalImage).c_str(), totalWaste);
}

} // namespace Graphics
