#pragma once
// Finds image files by base name and decodes them, with optional alpha masks.
#include <memory>
#include <string>
#include <vector>

namespace Kestrum
{
class IFileSystem;
}

namespace Graphics
{
class Image;

class ImageManager
{
public:
    explicit ImageManager(Kestrum::IFileSystem& fileSystem);

    // Opens baseName as ".png", else ".gif", else ".jpg". With hasMask, the first of
    // "<baseName>_mask" as ".png", ".gif" or ".jpg" that decodes at the image's size gives every
    // pixel its alpha. Null after a log line when the image is missing or undecodable.
    std::unique_ptr<Image> LoadImage(const std::string& baseName, bool hasMask);

    // Reads the whole data file baseName + extension; false when it cannot be opened.
    static bool ReadFile(Kestrum::IFileSystem& fileSystem, const std::string& baseName, const std::string& extension,
                         std::vector<uint8_t>& bytes);

    Kestrum::IFileSystem& GetFileSystem() const { return fileSystem; }

private:
    void ApplyMask(Image& image, const std::string& baseName);

    Kestrum::IFileSystem& fileSystem;
};

// Decodes an image file held in memory by its extension (".png", ".gif", ".jpg").
std::unique_ptr<Image> DecodeImage(const std::string& extension, const std::vector<uint8_t>& bytes,
                                   std::string* error = nullptr);

} // namespace Graphics
