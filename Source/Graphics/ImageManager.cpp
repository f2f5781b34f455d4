/*
 * Loads images by trying each supported extension in a fixed order and decoding the first file
 * that opens. It can then overwrite alpha from a companion mask file. Decoding dispatches on the
 * extension to the PNG, GIF or JPEG decoder and wraps the result in an Image. Mask decoding
 * reduces each pixel to one byte, so ApplyMask can store it as alpha. The font loader shares
 * ReadFile for its metrics file.
 */
#include "Graphics/ImageManager.h"

#include "Base/IFileSystem.h"
#include "Base/Log.h"
#include "Graphics/DecodedImage.h"
#include "Graphics/GifReader.h"
#include "Graphics/Image.h"
#include "Graphics/JpegDecoder.h"
#include "Graphics/PngDecoder.h"

namespace Graphics
{
namespace
{
// This is the search order for images and masks. For an image, only the first file that opens is
// decoded; masks go on to the next extension on failure.
const char* const kExtensions[] = {".png", ".gif", ".jpg"};

// The mask value of each pixel: the lowest byte of PNG and JPEG masks, the grey of GIF masks.
bool DecodeMask(const std::string& extension, const std::vector<uint8_t>& bytes, int& width, int& height,
                std::vector<uint8_t>& mask)
{
    if (extension == ".gif")
    {
        return GifReader::DecodeMask(bytes.data(), bytes.size(), width, height, mask);
    }
    DecodedImage decoded;
    const bool ok = extension == ".png" ? DecodePng(bytes.data(), bytes.size(), decoded)
                                        : DecodeJpeg(bytes.data(), bytes.size(), decoded);
    if (!ok)
    {
        return false;
    }
    width = decoded.width;
    height = decoded.height;
    mask.resize(decoded.pixels.size());
    for (size_t i = 0; i < decoded.pixels.size(); ++i)
    {
        // Keeps the lowest byte, the blue channel of 0xAARRGGBB, so a grey mask gives its grey
        // level: 0xFF808080 gives 0x80.
        mask[i] = static_cast<uint8_t>(decoded.pixels[i] & 0xFF);
    }
    return true;
}
} // namespace

ImageManager::ImageManager(Kestrum::IFileSystem& fileSystem) : fileSystem(fileSystem) {}

bool ImageManager::ReadFile(Kestrum::IFileSystem& fileSystem, const std::string& baseName, const std::string& extension,
                            std::vector<uint8_t>& bytes)
{
    Kestrum::FileLocation location(Kestrum::PartitionData, baseName, extension);
    std::unique_ptr<Kestrum::IStream> stream = fileSystem.Open(location, Kestrum::AccessRead, Kestrum::OpenExisting);
    if (stream == nullptr)
    {
        return false;
    }
    const uint32_t size = stream->GetSize();
    bytes.resize(size);
    // A short read shrinks the buffer to what arrived. An empty file gives an empty buffer and
    // still returns true.
    const uint32_t read = size > 0 ? stream->Read(bytes.data(), size) : 0;
    bytes.resize(read);
    return true;
}

std::unique_ptr<Image> DecodeImage(const std::string& extension, const std::vector<uint8_t>& bytes, std::string* error)
{
    DecodedImage decoded;
    bool ok = false;
    if (extension == ".png")
    {
        ok = DecodePng(bytes.data(), bytes.size(), decoded, error);
    }
    else if (extension == ".gif")
    {
        ok = GifReader::Decode(bytes.data(), bytes.size(), decoded, error);
    }
    else if (extension == ".jpg")
    {
        ok = DecodeJpeg(bytes.data(), bytes.size(), decoded, error);
    }
    else if (error != nullptr)
    {
        *error = "unknown image type";
    }
    if (!ok)
    {
        return nullptr;
    }
    // The decoder's pixels move into the Image, whose constructor empties it if the size disagrees
    // with the buffer.
    return std::make_unique<Image>(decoded.width, decoded.height, std::move(decoded.pixels), decoded.hasAlpha);
}

std::unique_ptr<Image> ImageManager::LoadImage(const std::string& baseName, bool hasMask)
{
    std::vector<uint8_t> bytes;
    const char* found = nullptr;
    for (const char* extension : kExtensions)
    {
        if (ReadFile(fileSystem, baseName, extension, bytes))
        {
            found = extension;
            break;
        }
    }
    if (found == nullptr)
    {
        LOG("Image %s was not found.\n", baseName.c_str());
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<Image> image = DecodeImage(found, bytes, &reason);
    if (image == nullptr)
    {
        LOG("Image %s could not be loaded.\n", baseName.c_str());
        LOG("\t%s%s: %s\n", baseName.c_str(), found, reason.c_str());
        return nullptr;
    }
    if (hasMask)
    {
        // Mask failures only log; the image is still returned, then without mask alpha.
        ApplyMask(*image, baseName);
    }
    return image;
}

void ImageManager::ApplyMask(Image& image, const std::string& baseName)
{
    const std::string maskName = baseName + "_mask";
    for (const char* extension : kExtensions)
    {
        std::vector<uint8_t> bytes;
        if (!ReadFile(fileSystem, maskName, extension, bytes))
        {
            continue;
        }
        int width = 0;
        int height = 0;
        std::vector<uint8_t> mask;
        if (!DecodeMask(extension, bytes, width, height, mask))
        {
            LOG("Image Mask %s could not be loaded.\n", baseName.c_str());
            continue;
        }
        // A mask of another size is skipped, which lets the loop below index pixels by the mask's
        // count; the next extension is then tried.
        if (width != image.GetWidth() || height != image.GetHeight())
        {
            LOG("Image %s had an alpha mask that was the wrong size.\n", baseName.c_str());
            continue;
        }
        uint32_t* pixels = image.GetPixels();
        for (size_t i = 0; i < mask.size(); ++i)
        {
            // Replaces only the alpha byte: pixel 0xFF102030 with mask value 0x40 becomes
            // 0x40102030.
            pixels[i] = (pixels[i] & 0x00FFFFFFu) | static_cast<uint32_t>(mask[i]) << 24;
        }
        image.SetHasAlpha(true);
        return;
    }
}

} // namespace Graphics
