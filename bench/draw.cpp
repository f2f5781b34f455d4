// Drawing and decoding costs. A frame of 2,000 alpha-blended 64 x 64 sprites and 200 lines of
// text in each screen canvas, against an empty frame in the same run; and decoding a set of PNG
// and JPEG files through the engine against plain libpng and libjpeg on the same files.
#include "Framework/Canvas/Drawing.h"
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
#include "Graphics/PngWriter.h"
#include "Graphics/TextDrawing.h"
#include "Graphics/TrueTypeFont.h"
#include "Graphics/cScreenCanvas2d.h"
#include "Graphics/cScreenCanvas3d.h"
#include "Platform/Display/SdlRenderer.h"

#include <jpeglib.h>
#include <png.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace Graphics;

namespace
{
// The frame size of both canvases, and also the wrap range for sprite positions and text rows in
// Scene.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Runs work once untimed, then repeats more times, and returns the mean milliseconds per run; e.g.
// 20 runs taking 50 ms in all give 2.5. repeats must be above zero.
double Milliseconds(const std::function<void()>& work, int repeats)
{
    work(); // warm caches and textures
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
    {
        work();
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count() / repeats;
}

// A 64 x 64 round sprite whose alpha falls linearly from the centre to zero at radius 32, over
// fixed low 24 bits. A pixel next to the centre (distance about 0.71) gets alpha 249; a corner
// (about 44.5) gets 0.
std::unique_ptr<Image> Sprite()
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 64; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            const float dx = x - 31.5f;
            const float dy = y - 31.5f;
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 32.0f);
            pixels.push_back(static_cast<uint32_t>(fall * 255) << 24 | 0x00FFA040u);
        }
    }
    // The pixels are moved into the Image, so the vector is not used after this.
    return std::make_unique<Image>(64, 64, std::move(pixels), true);
}

// Builds the same 2,000 sprite records on every call and draws them batched, one image each, or
// not at all. It then draws 200 text lines unless withText is false.
void Scene(ICanvas* canvas, Image* sprite, Font* font, bool batched, bool withSprites = true, bool withText = true)
{
    std::vector<SpriteRecord> sprites(2000);
    for (int i = 0; i < 2000; ++i)
    {
        // Positions spread with coprime strides and wrap at the frame size; e.g. i = 30 lands at
        // (1110 % 800, 1590 % 600) = (310, 390).
        sprites[i] = {
            static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 53) % kHeight), 1, 1, 1, 0.8f, 1, 1};
    }
    DrawParameters parameters;
    // No sprites: only the text part below runs.
    if (!withSprites)
    {
    }
    else if (batched)
    {
        DrawSprites(sprite, 2000, sprites.data(), sizeof(SpriteRecord), parameters, canvas);
    }
    else
    {
        for (const SpriteRecord& s : sprites)
        {
            // The per-image path offsets by half the 64-pixel size from the record's position.
            DrawImage(sprite, s.x - 32, s.y - 32, parameters, canvas);
        }
    }
    DrawParameters text;
    text.font = font;
    // With withText false the bound is 0, so no text is drawn.
    for (int line = 0; line < (withText ? 200 : 0); ++line)
    {
        // Text sits in four columns 190 px apart from x = 10, and y = line * 3 wraps at the frame
        // height, so the 200 lines take rows 0 to 597.
        DrawText("The quick brown fox jumps over the lazy dog 0123", 10.0f + (line % 4) * 190.0f,
                 static_cast<float>((line * 3) % kHeight), text, canvas);
    }
}

void Report(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}

// Plain library decoding, as a program without the engine would do it.
bool PlainPng(const std::vector<uint8_t>& bytes, std::vector<uint32_t>& pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // A bad header returns false before any pixels are touched.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    {
        return false;
    }
    // The output format is set after the header is read, and the buffer holds width * height
    // 32-bit pixels; the stride of 0 lets libpng work out the row length.
    image.format = PNG_FORMAT_BGRA;
    pixels.resize(static_cast<size_t>(image.width) * image.height);
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

bool PlainJpeg(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& pixels)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // Decoding errors go to libjpeg's standard error manager, whose default fatal-error handler
    // ends the process, so this function returns true whenever it returns.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // BGRA output gives four bytes per pixel, which the resize below assumes.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    pixels.resize(static_cast<size_t>(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height)
    {
        // Rows are written one at a time straight into the buffer at output_scanline * width * 4.
        JSAMPROW row = pixels.data() + static_cast<size_t>(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

std::vector<uint8_t> EncodeJpeg(const std::vector<uint32_t>& argb, int width, int height)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    // The 32-bit pixels are fed as BGRA bytes; with a little-endian layout an A<<24 | R<<16 | G<<8
    // | B value sits in memory as B, G, R, A.
    info.in_color_space = JCS_EXT_BGRA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW row = const_cast<JSAMPROW>(reinterpret_cast<const unsigned char*>(argb.data()) +
                                            static_cast<size_t>(info.next_scanline) * width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // libjpeg allocated buffer in jpeg_mem_dest; it is copied out, then freed after the compressor
    // is destroyed.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

void BenchDecoding()
{
    // A set of our own: 12 PNG and 12 JPEG pictures of 256 x 256 with soft shapes and noise.
    std::vector<std::vector<uint8_t>> pngs;
    std::vector<std::vector<uint8_t>> jpegs;
    // A fixed seed, so every run builds the same 24 pictures.
    uint32_t seed = 12345;
    for (int n = 0; n < 12; ++n)
    {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 256; ++y)
        {
            for (int x = 0; x < 256; ++x)
            {
                // A linear congruential step; bits 16 to 19 give noise from 0 to 15.
                seed = seed * 1103515245u + 12345u;
                const uint32_t noise = (seed >> 16) & 15;
                const uint32_t r = (x + n * 20) & 255;
                // 128 + 127 * sin keeps green within 1 to 255.
                const uint32_t g = static_cast<uint32_t>(128 + 127 * std::sin((x + y) * 0.05 + n));
                const uint32_t b = (y * 2 + noise) & 255;
                // The mask wraps sums above 255; e.g. x = y = 255 gives 254 plus noise, so noise
                // of 2 or more wraps to a low alpha.
                const uint32_t a = (x * y / 256 + noise) & 255;
                pixels.push_back(a << 24 | r << 16 | g << 8 | b);
            }
        }
        std::vector<uint8_t> png;
        EncodePng(pixels.data(), 256, 256, png);
        pngs.push_back(std::move(png));
        jpegs.push_back(EncodeJpeg(pixels, 256, 256));
    }
    // Decoded images are thrown away; only the time counts.
    auto engineDecode = [](const std::vector<std::vector<uint8_t>>& files, const char* extension)
    {
        for (const auto& file : files)
        {
            DecodeImage(extension, file);
        }
    };
    // Each figure is the mean of 5 timed passes over all 12 files of one kind.
    const double enginePng = Milliseconds([&] { engineDecode(pngs, ".png"); }, 5);
    const double engineJpeg = Milliseconds([&] { engineDecode(jpegs, ".jpg"); }, 5);
    const double plainPng = Milliseconds(
        [&]
        {
            std::vector<uint32_t> argb;
            for (const auto& file : pngs)
            {
                PlainPng(file, argb);
            }
        },
        5);
    const double plainJpeg = Milliseconds(
        [&]
        {
            std::vector<uint8_t> bgra;
            for (const auto& file : jpegs)
            {
                PlainJpeg(file, bgra);
            }
        },
        5);
    // A ratio above 1 means the engine took longer than the plain library on the same files.
    Report("decode_png_ratio", enginePng / plainPng, "x");
    Report("decode_jpeg_ratio", engineJpeg / plainJpeg, "x");
    const double engine = enginePng + engineJpeg;
    const double plain = plainPng + plainJpeg;
    Report("decode_engine_24_images", engine, "ms");
    Report("decode_plain_libraries_24_images", plain, "ms");
    Report("decode_ratio", engine / plain, "x");

    // Every picture of the game's own data set, when run from the dist folder.
    std::vector<std::vector<uint8_t>> dataPngs;
    std::vector<std::vector<uint8_t>> dataJpegs;
    // The error_code overload keeps a missing data folder from throwing; the loop then finds
    // nothing.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data", error))
    {
        const std::string extension = entry.path().extension().string();
        // Only the exact lowercase extensions .png and .jpg are collected.
        if (!entry.is_regular_file() || (extension != ".png" && extension != ".jpg"))
        {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        (extension == ".png" ? dataPngs : dataJpegs).push_back(std::move(bytes));
    }
    // Nothing to compare: report and stop before dividing by the plain time.
    if (dataPngs.empty() && dataJpegs.empty())
    {
        std::printf("decode_data_set: no data folder here (run from build/dist)\n");
        return;
    }
    const double engineData = Milliseconds(
        [&]
        {
            engineDecode(dataPngs, ".png");
            engineDecode(dataJpegs, ".jpg");
        },
        5);
    const double plainData = Milliseconds(
        [&]
        {
            std::vector<uint32_t> argb;
            std::vector<uint8_t> bgra;
            for (const auto& file : dataPngs)
            {
                PlainPng(file, argb);
            }
            for (const auto& file : dataJpegs)
            {
                PlainJpeg(file, bgra);
            }
        },
        5);
    std::printf("decode_data_set: %zu PNG and %zu JPEG files\n", dataPngs.size(), dataJpegs.size());
    Report("decode_data_set_engine", engineData, "ms");
    Report("decode_data_set_plain_libraries", plainData, "ms");
    Report("decode_data_set_ratio", engineData / plainData, "x");
}

// Times three frames in the same canvas: cleared only (20 runs), sprites alone (10) and sprites
// with text (10). begin and finish wrap every frame, so the 3D canvas pays its clear and read-back
// in each figure.
void BenchCanvas(const char* name, ICanvas* canvas, const std::function<void()>& begin,
                 const std::function<void()>& finish, Image* sprite, Font* font, bool batched)
{
    // The empty frame clears the screen, as every frame does.
    DrawParameters clear;
    clear.color = ColorF(0.1f, 0.0f, 0.2f, 1.0f);
    const double empty = Milliseconds(
        [&]
        {
            begin();
            BeginFrame(canvas);
            DrawFilledRect(Recti(0, 0, kWidth, kHeight), clear, canvas);
            EndFrame(canvas);
            finish();
        },
        20);
    const double full = Milliseconds(
        [&]
        {
            begin();
            BeginFrame(canvas);
            DrawFilledRect(Recti(0, 0, kWidth, kHeight), clear, canvas);
            Scene(canvas, sprite, font, batched);
            EndFrame(canvas);
            finish();
        },
        10);
    const double spritesOnly = Milliseconds(
        [&]
        {
            begin();
            BeginFrame(canvas);
            DrawFilledRect(Recti(0, 0, kWidth, kHeight), clear, canvas);
            Scene(canvas, sprite, font, batched, true, false);
            EndFrame(canvas);
            finish();
        },
        10);
    const std::string prefix = std::string("draw_") + name;
    Report((prefix + "_sprites_only_frame").c_str(), spritesOnly, "ms");
    Report((prefix + "_empty_frame").c_str(), empty, "ms");
    Report((prefix + "_sprites_and_text_frame").c_str(), full, "ms");
    // std::max keeps a zero empty-frame time from dividing by zero.
    Report((prefix + "_frame_ratio").c_str(), full / std::max(empty, 1e-6), "x");
}
} // namespace

int main()
{
    auto sprite = Sprite();
    TrueTypeFont::Options options;
    options.face = "DejaVu Sans";
    options.size = 10;
    // Without the font the text part cannot run, so the benchmark exits with status 1.
    auto font = TrueTypeFont::Create(nullptr, options);
    if (font == nullptr)
    {
        std::fprintf(stderr, "no font\n");
        return 1;
    }

    // 2D: the software canvas, sprites drawn as blended images (it has no sprite batches).
    cScreenCanvas2d canvas2d(nullptr, kWidth, kHeight, Kestrum::PixelFormat{});
    // batched is false for the 2D canvas, so every sprite goes through DrawImage.
    BenchCanvas(
        "2d", &canvas2d, [] {}, [] {}, sprite.get(), font.get(), false);

    // 3D: the platform's renderer on an accelerated window when one can be made, else its software one.
    std::unique_ptr<Kestrum::SdlRenderer> renderer = Kestrum::SdlRenderer::CreateOffscreen(kWidth, kHeight);
    if (renderer == nullptr)
    {
        std::fprintf(stderr, "no renderer\n");
        return 1;
    }
    Kestrum::RendererCaps caps;
    renderer->GetCaps(caps);
    // The renderer's capability picks the report prefix, e.g.
    // draw_3d_software_renderer_empty_frame.
    const char* kind = caps.accelerated ? "3d_accelerated" : "3d_software_renderer";
    cScreenCanvas3d canvas3d(*renderer, kWidth, kHeight);
    // One pixel of scratch space for the read-back in finish.
    uint32_t probe = 0;
    const Kestrum::RenderRect one{0, 0, 1, 1};
    BenchCanvas(
        kind, &canvas3d,
        [&] {
            renderer->Clear({0, 0, 0, 255});
        },
        [&]
        {
            // Reading a pixel waits for the device to finish the frame.
            renderer->ReadPixels(&one, &probe, 4);
        },
        sprite.get(), font.get(), true);

    // Decoding runs after both canvases and needs neither.
    BenchDecoding();
    // The sprite and font are released before the renderer.
    sprite.reset();
    font.reset();
    renderer.reset();
    return 0;
}
