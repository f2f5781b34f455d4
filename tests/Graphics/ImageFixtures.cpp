/*
 * Builds PNG, JPEG and GIF byte buffers from pixel arrays so image tests need no files on disk,
 * and serves named buffers through an in-memory file system. MakePng passes the pixels to
 * Graphics::EncodePng, MakeJpeg drives libjpeg into a memory buffer, and MakeGif writes each GIF
 * block by hand, using CompressLiterals for the LZW image data. MemoryFileSystem looks up name
 * plus extension in its map and wraps a copy of the found bytes in a read-only MemoryStream,
 * counting each successful open.
 */
#include "ImageFixtures.h"

#include "Graphics/PngWriter.h"

#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <stdexcept>

namespace Fixtures
{
namespace
{
// Read-only stream over its own copy of the bytes; position only moves forward through Read, and
// Seek leaves it where it is.
class MemoryStream : public Kestrum::IStream
{
public:
    explicit MemoryStream(const std::vector<uint8_t>& bytes) : bytes(bytes) {}

    uint32_t GetSize() override { return static_cast<uint32_t>(bytes.size()); }
    bool IsAtEnd() override { return position >= bytes.size(); }
    bool CanRead() override { return true; }
    uint32_t Read(void* buffer, uint32_t count, uint32_t* countRead) override
    {
        // Read never moves position past the end, so this never underflows; a request past the end
        // returns the remainder, then 0 on later calls.
        const uint32_t available = static_cast<uint32_t>(bytes.size() - position);
        const uint32_t n = count < available ? count : available;
        std::memcpy(buffer, bytes.data() + position, n);
        position += n;
        if (countRead != nullptr)
        {
            *countRead = n;
        }
        return n;
    }
    bool HasReadOptimized() override { return false; }
    const uint8_t* ReadOptimized(uint32_t) override { throw std::logic_error("not optimized"); }
    bool CanWrite() override { return false; }
    uint32_t Write(const void*, uint32_t, uint32_t*) override { return 0; }
    bool CanSeek() override { return false; }
    uint32_t Seek(int, int32_t) override { return static_cast<uint32_t>(position); }
    uint32_t Tell() override { return static_cast<uint32_t>(position); }

private:
    std::vector<uint8_t> bytes;
    // Offset of the next byte to read, from 0 up to bytes.size().
    size_t position = 0;
};

// GIF LZW with a clear code before every run of literals, so the code size never grows.
std::vector<uint8_t> CompressLiterals(const std::vector<uint8_t>& indices, int minimumCodeSize)
{
    // With minimumCodeSize 2, clear is 4, end of information is 5, and codes are 3 bits wide.
    const int clear = 1 << minimumCodeSize;
    const int codeSize = minimumCodeSize + 1;
    // After a clear, each literal after the first adds a decoder table entry, so the run is kept
    // short enough that the code width never has to grow. For minimumCodeSize 2 this is 8 - 4 - 3
    // = 1, so every index gets its own clear; for 8 it is 512 - 256 - 3 = 253.
    const int runLength = (1 << codeSize) - clear - 3;
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    // Packs codes least significant bit first, as GIF requires, writing whole bytes and keeping up
    // to 7 leftover bits.
    auto emit = [&](int code)
    {
        bits |= static_cast<uint32_t>(code) << count;
        count += codeSize;
        while (count >= 8)
        {
            out.push_back(static_cast<uint8_t>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (size_t i = 0; i < indices.size(); ++i)
    {
        // At i 0 this emits the clear code first, so the stream always opens with a clear.
        if (i % static_cast<size_t>(runLength) == 0)
        {
            emit(clear);
        }
        emit(indices[i]);
    }
    emit(clear + 1);
    // Flushes the last partial byte, with its unused high bits left as zero.
    if (count > 0)
    {
        out.push_back(static_cast<uint8_t>(bits & 0xFF));
    }
    return out;
}
} // namespace

std::vector<uint8_t> MakePng(int width, int height, const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> bytes;
    // Throws on encoder failure, so a test never receives an empty buffer.
    if (!Graphics::EncodePng(pixels.data(), width, height, bytes))
    {
        throw std::runtime_error("png fixture");
    }
    return bytes;
}

std::vector<uint8_t> MakeJpeg(int width, int height, const std::vector<uint32_t>& pixels, bool grey, int quality)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates buffer and sets size here; both hold their final values only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space must be set before this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row sized for three channels serves both modes; grey rows use only the first width
    // bytes.
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
            if (grey)
            {
                row[x] = static_cast<uint8_t>(pixel);
            }
            else
            {
                row[x * 3] = static_cast<uint8_t>(pixel >> 16);
                row[x * 3 + 1] = static_cast<uint8_t>(pixel >> 8);
                row[x * 3 + 2] = static_cast<uint8_t>(pixel);
            }
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the libjpeg buffer is freed.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

std::vector<uint8_t> MakeGif(int width, int height, const std::vector<uint32_t>& colors,
                             const std::vector<uint8_t>& indices, int transparentIndex, bool interlaced,
                             bool globalTable)
{
    // tableBits is the smallest bit count, at least 1, whose power of two holds every colour: 2
    // colours give 1 bit, while 3 give 2 bits and a four-entry table.
    int tableBits = 1;
    while ((1 << tableBits) < static_cast<int>(colors.size()))
    {
        ++tableBits;
    }
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    auto word = [&](int value)
    {
        out.push_back(static_cast<uint8_t>(value & 0xFF));
        out.push_back(static_cast<uint8_t>(value >> 8));
    };
    // Writes 2^tableBits RGB triples and pads the entries past the given colours with black.
    auto table = [&]()
    {
        for (int i = 0; i < (1 << tableBits); ++i)
        {
            const uint32_t color = i < static_cast<int>(colors.size()) ? colors[i] : 0;
            out.push_back(static_cast<uint8_t>(color >> 16));
            out.push_back(static_cast<uint8_t>(color >> 8));
            out.push_back(static_cast<uint8_t>(color));
        }
    };
    word(width);
    word(height);
    // Logical screen flags: 0x80 marks a global table and the low bits hold tableBits - 1. The
    // next two bytes are background index and aspect ratio, both 0.
    out.push_back(static_cast<uint8_t>(globalTable ? 0x80 | (tableBits - 1) : 0));
    out.push_back(0);
    out.push_back(0);
    if (globalTable)
    {
        table();
    }
    // A comment extension, skipped by readers.
    out.insert(out.end(), {'!', 0xFE, 3, 'h', 'i', '!', 0});
    if (transparentIndex >= 0)
    {
        // Graphic control extension: block size 4, flag 1 turns transparency on, delay 0, then the
        // transparent index and the block terminator.
        out.insert(out.end(), {'!', 0xF9, 4, 1, 0, 0, static_cast<uint8_t>(transparentIndex), 0});
    }
    // Image descriptor at position 0, 0, covering the whole screen.
    out.push_back(',');
    word(0);
    word(0);
    word(width);
    word(height);
    // Without a global table, the size field moves into the local flags; 0x40 marks interlaced
    // rows.
    out.push_back(static_cast<uint8_t>((globalTable ? 0 : 0x80 | (tableBits - 1)) | (interlaced ? 0x40 : 0)));
    if (!globalTable)
    {
        table();
    }
    std::vector<uint8_t> ordered = indices;
    if (interlaced)
    {
        ordered.clear();
        // Interlacing stores rows 0, 8, 16..., then 4, 12..., then 2, 6, 10..., then the odd rows;
        // for height 4 the order is 0, 2, 1, 3.
        const int starts[] = {0, 4, 2, 1};
        const int steps[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
        {
            for (int y = starts[pass]; y < height; y += steps[pass])
            {
                // indices must hold at least width * height entries, row by row.
                ordered.insert(ordered.end(), indices.begin() + y * width, indices.begin() + (y + 1) * width);
            }
        }
    }
    // GIF LZW needs a minimum code size of at least 2, even for a two-colour table.
    const int minimumCodeSize = tableBits < 2 ? 2 : tableBits;
    out.push_back(static_cast<uint8_t>(minimumCodeSize));
    const std::vector<uint8_t> data = CompressLiterals(ordered, minimumCodeSize);
    // Data goes in sub-blocks of at most 255 bytes, each preceded by its length; the zero byte
    // ends the image data and ';' ends the file.
    for (size_t i = 0; i < data.size(); i += 255)
    {
        const size_t n = std::min<size_t>(255, data.size() - i);
        out.push_back(static_cast<uint8_t>(n));
        out.insert(out.end(), data.begin() + i, data.begin() + i + n);
    }
    out.push_back(0);
    out.push_back(';');
    return out;
}

// Access and creation modes are ignored. A miss returns null and is not counted; each hit returns
// a fresh stream over a copy of the bytes, so a later Add does not change an open stream.
std::unique_ptr<Kestrum::IStream> MemoryFileSystem::Open(Kestrum::FileLocation& location, int, int)
{
    auto found = files.find(location.name + location.extension);
    if (found == files.end())
    {
        return nullptr;
    }
    ++opened;
    return std::make_unique<MemoryStream>(found->second);
}

bool MemoryFileSystem::Exists(Kestrum::FileLocation& location)
{
    // Uses the same name plus extension key as Open, but does not count as an open.
    return files.count(location.name + location.extension) != 0;
}

} // namespace Fixtures
