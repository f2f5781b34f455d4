/*
 * Decodes an in-memory JPEG with libjpeg into the engine's opaque 32-bit pixels. DecodeJpeg checks
 * the start-of-image marker. ReadJpeg then installs handlers that longjmp back on fatal errors and
 * record a truncation warning, reads the header, and rejects unsupported colour spaces and
 * oversized images. It decodes each scanline straight into the pixel buffer. On any failure the
 * output image is reset and the reason is copied from the error manager's message buffer.
 */
#include "Graphics/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace Graphics
{
namespace
{
struct JpegErrorManager
{
    // Must stay the first member: the handlers cast libjpeg's jpeg_error_mgr pointer back to this
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    bool truncated = false;
};

void OnError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    // libjpeg's error_exit must not return, so control goes back to the setjmp in ReadJpeg with
    // the message already formatted.
    std::longjmp(manager->jump, 1);
}

// A file that ends early decodes with grey rows in place of the missing data; we treat it as
// broken rather than show half an image.
void OnMessage(j_common_ptr info, int level)
{
    // Negative levels are warnings; every message is dropped instead of printed, and only the
    // premature end-of-data warning is remembered.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
    {
        reinterpret_cast<JpegErrorManager*>(info->err)->truncated = true;
    }
}

// libjpeg reports errors by longjmp; no object with a destructor lives in this frame.
bool ReadJpeg(const uint8_t* data, size_t size, DecodedImage& image, JpegErrorManager& errors,
              jpeg_decompress_struct& info)
{
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    // The handlers are set before setjmp, and both come before jpeg_create_decompress, so a fatal
    // error in any later libjpeg call lands here and frees the decompressor.
    if (setjmp(errors.jump))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // CMYK and any other colour spaces are refused before decoding starts.
    if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
        info.jpeg_color_space != JCS_RGB)
    {
        std::snprintf(errors.message, sizeof errors.message, "unsupported colour space");
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Checked before jpeg_start_decompress and the pixel allocation, so an oversized header never
    // allocates.
    if (!DecodedImage::SizeAllowed(info.image_width, info.image_height))
    {
        std::snprintf(errors.message, sizeof errors.message, "image too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Written as bytes B, G, R, 255: the engine's pixel layout.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    // The pixels are pre-filled with opaque black. The rows live in the caller's vector, so a
    // longjmp out of this frame skips no destructor, and DecodeJpeg clears them.
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0xFF000000u);
    image.hasAlpha = false;
    while (info.output_scanline < info.output_height)
    {
        // Each 4-byte pixel holds exactly one BGRA sample, so a row of width pixels is written in
        // place as width * 4 bytes.
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(image.pixels.data() + static_cast<size_t>(info.output_scanline) * image.width);
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
        {
            std::snprintf(errors.message, sizeof errors.message, "unexpected end of file");
            jpeg_destroy_decompress(&info);
            return false;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Truncation only shows up as a warning during decoding, so it is checked once the
    // decompressor has finished.
    if (errors.truncated)
    {
        std::snprintf(errors.message, sizeof errors.message, "unexpected end of file");
        return false;
    }
    return true;
}
} // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, DecodedImage& image, std::string* error)
{
    image = DecodedImage{};
    // A JPEG begins with the bytes FF D8; input shorter than 4 bytes or without them is rejected
    // before libjpeg sees it.
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != 0xD8)
    {
        if (error != nullptr)
        {
            *error = "not a JPEG file";
        }
        return false;
    }
    JpegErrorManager errors;
    jpeg_decompress_struct info{};
    if (!ReadJpeg(data, size, image, errors, info))
    {
        image = DecodedImage{};
        if (error != nullptr)
        {
            *error = errors.message;
        }
        return false;
    }
    return true;
}

} // namespace Graphics
