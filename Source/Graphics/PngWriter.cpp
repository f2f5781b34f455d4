/*
 * Encodes 32-bit 0xAARRGGBB pixels into PNG bytes in memory with libpng and can save them to a
 * file. EncodePng validates the arguments and hands a PngSink to WritePng. WritePng converts each
 * row into an RGBA byte row and lets libpng append output through WriteToMemory. SavePng encodes
 * first, then writes the bytes to a temporary file and renames it over the target.
 */
#include "Graphics/PngWriter.h"

#include "Base/Log.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Graphics
{
namespace
{
struct PngSink
{
    // The caller's output vector, which WriteToMemory appends to.
    std::vector<uint8_t>* bytes = nullptr;
    // Reused for every row and kept outside WritePng's frame, so a longjmp skips no destructor.
    std::vector<uint8_t> row;
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t length)
{
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    sink->bytes->insert(sink->bytes->end(), data, data + length);
}

// Output goes to memory, so there is nothing to flush.
void FlushNothing(png_structp) {}

// libpng reports errors by longjmp; no object with a destructor lives in this frame.
bool WritePng(PngSink& sink, const uint32_t* pixels, int width, int height)
{
    // No error callbacks are given, so libpng's default error handling longjmps to the jump buffer
    // set below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
    {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &sink, WriteToMemory, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    sink.row.resize(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* source = pixels + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x)
        {
            const uint32_t pixel = source[x];
            // Reorders 0xAARRGGBB into R, G, B, A bytes: 0x80FF2000 becomes FF 20 00 80.
            sink.row[x * 4 + 0] = static_cast<uint8_t>(pixel >> 16);
            sink.row[x * 4 + 1] = static_cast<uint8_t>(pixel >> 8);
            sink.row[x * 4 + 2] = static_cast<uint8_t>(pixel);
            sink.row[x * 4 + 3] = static_cast<uint8_t>(pixel >> 24);
        }
        png_write_row(png, sink.row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

bool EncodePng(const uint32_t* pixels, int width, int height, std::vector<uint8_t>& bytes)
{
    // Cleared first, so a rejected call leaves bytes empty.
    bytes.clear();
    if (pixels == nullptr || width <= 0 || height <= 0)
    {
        return false;
    }
    PngSink sink;
    sink.bytes = &bytes;
    return WritePng(sink, pixels, width, height);
}

bool SavePng(const std::string& path, const uint32_t* pixels, int width, int height)
{
    std::vector<uint8_t> bytes;
    if (!EncodePng(pixels, width, height, bytes))
    {
        LOG("Could not encode the screenshot %s.\n", path.c_str());
        return false;
    }
    const std::string temporary = path + ".tmp";
    // Writing beside the target and then renaming means the target is replaced only after every
    // byte is written and the file is closed.
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
    {
        LOG("Could not write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is checked on its own because buffered data can first fail to reach the file there.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        LOG("Could not write %s: %s\n", path.c_str(), std::strerror(errno));
        // The temporary file is removed after any of the three failures.
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace Graphics
