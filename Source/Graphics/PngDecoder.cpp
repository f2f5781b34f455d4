/*
 * Decodes an in-memory PNG with libpng into 32-bit pixels with alpha. DecodePng checks the
 * signature and sets up a PngSource. ReadPng feeds libpng from that buffer through ReadFromMemory
 * and routes errors through OnError's longjmp back to its setjmp. It also limits the size, asks
 * libpng to convert every format to 8-bit B,G,R,A, and reads the rows directly into the pixel
 * vector. A failure leaves the image reset and the PngSource message in *error.
 */
#include "Graphics/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace Graphics
{
namespace
{
// Everything the callbacks touch lives here, outside the frame that calls setjmp.
struct PngSource
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
    char message[160] = {};
    std::vector<png_bytep> rows;
};

void ReadFromMemory(png_structp png, png_bytep target, png_size_t count)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compared against the bytes left rather than against offset + count, so the test cannot
    // overflow; offset never passes size.
    if (count > source->size - source->offset)
    {
        png_error(png, "unexpected end of file");
    }
    std::memcpy(target, source->data + source->offset, count);
    source->offset += count;
}

void OnError(png_structp png, png_const_charp message)
{
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->message, sizeof source->message, "%s", message);
    // png_longjmp returns control to ReadPng's setjmp, where the read struct is destroyed.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

bool Fail(std::string* error, const char* message)
{
    if (error != nullptr)
    {
        *error = message;
    }
    return false;
}

// libpng reports errors by longjmp; no object with a destructor lives in this frame.
bool ReadPng(PngSource& source, DecodedImage& image)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning);
    if (png == nullptr)
    {
        std::snprintf(source.message, sizeof source.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp is only evaluated once info exists; when info is null, the short circuit skips it and
    // only png is freed.
    if (info == nullptr || setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        return false;
    }
    // Makes png_read_info itself reject images wider or taller than kMaxSide.
    png_set_user_limits(png, DecodedImage::kMaxSide, DecodedImage::kMaxSide);
    png_set_read_fn(png, &source, ReadFromMemory);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!DecodedImage::SizeAllowed(width, height))
    {
        png_error(png, "image too large");
    }
    // Keeps height row pointers from overflowing a 32-bit byte count.
    if (height > PNG_UINT_32_MAX / sizeof(png_bytep))
    {
        png_error(png, "Image is too high to process with png_read_png()");
    }
    // Together these give four bytes per pixel in B,G,R,A order: palettes, grey and low bit depths
    // become 8-bit RGB, tRNS becomes alpha, and images without alpha get 255 appended.
    png_set_strip_16(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image run every interlace pass over the same rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Confirms the layout before writing into uint32 rows: a 100-pixel row must be exactly 400
    // bytes.
    if (png_get_rowbytes(png, info) != width * 4)
    {
        png_error(png, "unsupported pixel layout");
    }

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.assign(static_cast<size_t>(width) * height, 0u);
    image.hasAlpha = true;
    // The row pointers live in source, outside this frame, and each points at its row within the
    // caller's pixel vector.
    source.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
    {
        source.rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + static_cast<size_t>(y) * width);
    }
    png_read_image(png, source.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}
} // namespace

bool DecodePng(const uint8_t* data, size_t size, DecodedImage& image, std::string* error)
{
    image = DecodedImage{};
    // Requires at least 8 bytes, though only the first 4 signature bytes are compared.
    if (data == nullptr || size < 8 || png_sig_cmp(const_cast<png_bytep>(data), 0, 4) != 0)
    {
        return Fail(error, "not a PNG file");
    }
    PngSource source;
    source.data = data;
    source.size = size;
    if (!ReadPng(source, image))
    {
        image = DecodedImage{};
        return Fail(error, source.message);
    }
    return true;
}

} // namespace Graphics
