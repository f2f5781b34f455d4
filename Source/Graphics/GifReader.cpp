/*
 * Decodes the first image of a GIF into a screen-sized grid of colour indices, then turns that
 * grid into pixels or a grey mask. ReadFrame reads the header and the global colour table, skips
 * blocks up to the first image and keeps the transparent index from a graphic control extension.
 * It then LZW-decodes the image and places its de-interlaced rows at the image's offset.
 * ByteReader makes every read past the end a zero byte and sets a failure flag that stays set.
 */
#include "Graphics/GifReader.h"

#include <algorithm>

namespace Graphics
{
namespace
{
class ByteReader
{
public:
    ByteReader(const uint8_t* data, size_t size) : data(data), size(size) {}

    // Written as size - offset so that a large count cannot overflow; offset never goes past size.
    bool Has(size_t count) const { return count <= size - offset; }
    // Past the end this returns 0 and sets failed, so a caller can read a whole field and check
    // Failed once.
    uint8_t Byte() { return offset < size ? data[offset++] : (failed = true, 0); }
    int Word()
    {
        // The low byte is read in its own statement, so the two reads happen in order: GIF words
        // are little-endian.
        const int low = Byte();
        return low | Byte() << 8;
    }
    void Skip(size_t count)
    {
        if (!Has(count))
        {
            failed = true;
            offset = size;
            return;
        }
        offset += count;
    }
    const uint8_t* Here() const { return data + offset; }
    bool Failed() const { return failed; }

private:
    const uint8_t* data;
    size_t size;
    size_t offset = 0;
    bool failed = false;
};

void ReadColorTable(ByteReader& reader, int flags, std::vector<uint32_t>& colors)
{
    // The low three bits give the table size as a power of two: 7 gives 256 entries, 0 gives 2.
    const int count = 1 << ((flags & 7) + 1);
    colors.resize(static_cast<size_t>(count));
    for (uint32_t& color : colors)
    {
        const uint32_t red = reader.Byte();
        const uint32_t green = reader.Byte();
        const uint32_t blue = reader.Byte();
        // Entries are 0x00RRGGBB; Decode adds the alpha.
        color = red << 16 | green << 8 | blue;
    }
}

// Joins the data sub-blocks that follow; false when the file ends inside them.
bool ReadSubBlocks(ByteReader& reader, std::vector<uint8_t>* joined)
{
    for (;;)
    {
        const int length = reader.Byte();
        if (reader.Failed())
        {
            return false;
        }
        if (length == 0)
        {
            return true;
        }
        // Checked before copying, so Here() + length never runs past the data.
        if (!reader.Has(static_cast<size_t>(length)))
        {
            return false;
        }
        if (joined != nullptr)
        {
            joined->insert(joined->end(), reader.Here(), reader.Here() + length);
        }
        reader.Skip(static_cast<size_t>(length));
    }
}

// Variable-length LZW as GIF uses it; writes exactly count indices or fails.
bool DecodeLzw(const std::vector<uint8_t>& input, int minimumCodeSize, size_t count, std::vector<uint8_t>& output,
               std::string& error)
{
    // A size above 11 would start with 13-bit codes, past the 12-bit limit of the 4096-entry
    // tables.
    if (minimumCodeSize < 1 || minimumCodeSize > 11)
    {
        error = "bad LZW code size";
        return false;
    }
    constexpr int kMaxCodes = 4096;
    // Codes below clearCode stand for themselves: minimum size 8 gives clear 256, end 257 and
    // first new code 258.
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    std::vector<uint16_t> prefix(kMaxCodes);
    std::vector<uint8_t> suffix(kMaxCodes);
    // Room for the longest string a full table can hold, plus the extra byte of the code not yet
    // made.
    std::vector<uint8_t> stack(kMaxCodes + 1);
    for (int code = 0; code < clearCode; ++code)
    {
        suffix[static_cast<size_t>(code)] = static_cast<uint8_t>(code);
    }

    output.clear();
    // Each code gives at most 4096 indices, so the data bounds the output; reserve no more.
    output.reserve(std::min(count, input.size() * 8));
    int codeSize = minimumCodeSize + 1;
    int nextCode = endCode + 1;
    int previous = -1;
    uint8_t firstOfPrevious = 0;
    uint32_t bits = 0;
    int bitCount = 0;
    size_t position = 0;
    // Stops once count indices are out, so codes after the last pixel, the end code among them,
    // are never read.
    while (output.size() < count)
    {
        while (bitCount < codeSize)
        {
            if (position >= input.size())
            {
                error = "image data ends early";
                return false;
            }
            // Codes are packed least significant bit first, so each new byte goes above the bits
            // already held.
            bits |= static_cast<uint32_t>(input[position++]) << bitCount;
            bitCount += 8;
        }
        // At most codeSize + 7 bits are held, 19 for 12-bit codes, so they fit in 32 bits.
        const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;

        // A clear code resets the code width and the table; the next code must be a literal.
        if (code == clearCode)
        {
            codeSize = minimumCodeSize + 1;
            nextCode = endCode + 1;
            previous = -1;
            continue;
        }
        // The loop stops before a correct end code is read, so meeting one here means too few
        // pixels.
        if (code == endCode)
        {
            error = "image data ends early";
            return false;
        }
        // The first code after a clear has no string to extend, so it must be a literal.
        if (previous < 0)
        {
            if (code >= clearCode)
            {
                error = "bad LZW code";
                return false;
            }
            output.push_back(static_cast<uint8_t>(code));
            previous = code;
            firstOfPrevious = static_cast<uint8_t>(code);
            continue;
        }
        // nextCode itself is allowed: it is the string being made now, which is previous followed
        // by its own first byte.
        if (code > nextCode || (code == nextCode && nextCode >= kMaxCodes))
        {
            error = "bad LZW code";
            return false;
        }
        // Unwind the string of code (or of previous plus its first byte for the code not yet made).
        size_t depth = 0;
        int current = code;
        if (code == nextCode)
        {
            stack[depth++] = firstOfPrevious;
            current = previous;
        }
        while (current >= clearCode)
        {
            stack[depth++] = suffix[static_cast<size_t>(current)];
            current = prefix[static_cast<size_t>(current)];
        }
        stack[depth++] = static_cast<uint8_t>(current);
        const uint8_t first = static_cast<uint8_t>(current);
        // The stack holds the string in reverse, so popping writes it forward; a string that would
        // pass count is cut short.
        while (depth > 0 && output.size() < count)
        {
            output.push_back(stack[--depth]);
        }
        // Once 4096 codes exist the table stops growing, and codes stay 12 bits wide until a clear
        // code.
        if (nextCode < kMaxCodes)
        {
            prefix[static_cast<size_t>(nextCode)] = static_cast<uint16_t>(previous);
            suffix[static_cast<size_t>(nextCode)] = first;
            ++nextCode;
            // The width grows when the next code no longer fits: at codeSize 9, reaching code 512
            // switches to 10 bits.
            if (nextCode == (1 << codeSize) && codeSize < 12)
            {
                ++codeSize;
            }
        }
        previous = code;
        firstOfPrevious = first;
    }
    return true;
}

bool Fail(std::string* error, const std::string& message)
{
    if (error != nullptr)
    {
        *error = message;
    }
    return false;
}
} // namespace

bool GifReader::ReadFrame(const uint8_t* data, size_t size, Frame& frame, std::string& error)
{
    frame = Frame{};
    ByteReader reader(data, size);
    // Only the first two signature bytes are checked; 13 bytes is the header plus the logical
    // screen descriptor.
    if (data == nullptr || !reader.Has(13) || data[0] != 'G' || data[1] != 'I')
    {
        error = "not a GIF file";
        return false;
    }
    reader.Skip(6);
    frame.width = reader.Word();
    frame.height = reader.Word();
    const int screenFlags = reader.Byte();
    reader.Skip(2); // background colour and aspect ratio
    // Checked before the colour table and the index grid are sized, so a corrupt header cannot ask
    // for huge memory.
    if (!DecodedImage::SizeAllowed(frame.width, frame.height))
    {
        error = "bad image size";
        return false;
    }
    if (screenFlags & 0x80)
    {
        ReadColorTable(reader, screenFlags, frame.colors);
    }
    else
    {
        // Without a global table, index i maps to grey level i.
        frame.colors.resize(256);
        for (uint32_t j = 0; j < 256; ++j)
        {
            frame.colors[j] = j << 16 | j << 8 | j;
        }
    }

    // Blocks are read until the first image; a trailer before it means the file has no image.
    for (;;)
    {
        const int introducer = reader.Byte();
        if (reader.Failed())
        {
            error = "file ends before the image";
            return false;
        }
        if (introducer == ';')
        {
            error = "file holds no image";
            return false;
        }
        if (introducer == '!')
        {
            const int label = reader.Byte();
            // 0xF9 is the graphic control extension: its fourth data byte is the transparent
            // index, valid when bit 0 of the first is set.
            if (label == 0xF9)
            {
                std::vector<uint8_t> control;
                if (!ReadSubBlocks(reader, &control))
                {
                    error = "file ends inside an extension";
                    return false;
                }
                if (control.size() >= 4 && (control[0] & 1))
                {
                    frame.transparentIndex = control[3];
                }
            }
            else if (!ReadSubBlocks(reader, nullptr))
            {
                error = "file ends inside an extension";
                return false;
            }
            continue;
        }
        if (introducer != ',')
        {
            error = "unknown block in file";
            return false;
        }

        const int left = reader.Word();
        const int top = reader.Word();
        const int width = reader.Word();
        const int height = reader.Word();
        const int flags = reader.Byte();
        // A local table replaces the global one for this image.
        if (flags & 0x80)
        {
            ReadColorTable(reader, flags, frame.colors);
        }
        // A width or height of 0 passes here; such an image decodes nothing and leaves the whole
        // screen uncovered.
        if (!DecodedImage::SizeAllowed(std::max(width, 1), std::max(height, 1)))
        {
            error = "bad image size";
            return false;
        }
        const int minimumCodeSize = reader.Byte();
        std::vector<uint8_t> compressed;
        if (reader.Failed() || !ReadSubBlocks(reader, &compressed))
        {
            error = "file ends inside the image";
            return false;
        }
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        std::vector<uint8_t> decoded;
        // Decoding runs only when there are pixels, so an empty image needs no valid data.
        if (count > 0 && !DecodeLzw(compressed, minimumCodeSize, count, decoded, error))
        {
            return false;
        }

        // Rows in file order, de-interlaced; the part of the screen the image leaves out stays -1.
        frame.indices.assign(static_cast<size_t>(frame.width) * frame.height, -1);
        std::vector<int> rowOrder;
        rowOrder.reserve(static_cast<size_t>(height));
        // Interlaced rows come in four passes: every 8th from 0, every 8th from 4, every 4th from
        // 2, every 2nd from 1. For 10 rows the file order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
        if (flags & 0x40)
        {
            static const int kStarts[] = {0, 4, 2, 1};
            static const int kSteps[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
            {
                for (int row = kStarts[pass]; row < height; row += kSteps[pass])
                {
                    rowOrder.push_back(row);
                }
            }
        }
        else
        {
            for (int row = 0; row < height; ++row)
            {
                rowOrder.push_back(row);
            }
        }
        for (int i = 0; i < height; ++i)
        {
            // Rows and columns that fall past the screen are dropped.
            const int y = top + rowOrder[static_cast<size_t>(i)];
            if (y >= frame.height)
            {
                continue;
            }
            for (int x = 0; x < width && left + x < frame.width; ++x)
            {
                frame.indices[static_cast<size_t>(y) * frame.width + left + x] =
                    decoded[static_cast<size_t>(i) * width + x];
            }
        }
        // Returns after the first image; any later frames are not read.
        return true;
    }
}

bool GifReader::Decode(const uint8_t* data, size_t size, DecodedImage& image, std::string* error)
{
    image = DecodedImage{};
    Frame frame;
    std::string reason;
    if (!ReadFrame(data, size, frame, reason))
    {
        return Fail(error, reason);
    }
    image.width = frame.width;
    image.height = frame.height;
    // hasAlpha is set when a transparent index is declared, and again below when a pixel is
    // uncovered.
    image.hasAlpha = frame.transparentIndex >= 0;
    image.pixels.resize(frame.indices.size());
    for (size_t i = 0; i < frame.indices.size(); ++i)
    {
        const int index = frame.indices[i];
        if (index < 0)
        {
            image.pixels[i] = 0; // uncovered: transparent
            image.hasAlpha = true;
        }
        else
        {
            const uint32_t color =
                static_cast<size_t>(index) < frame.colors.size() ? frame.colors[static_cast<size_t>(index)] : 0u;
            // The transparent index keeps alpha 0 and its RGB; every other index is made opaque,
            // and one past the table becomes opaque black.
            image.pixels[i] = index == frame.transparentIndex ? color : (color | 0xFF000000u);
        }
    }
    return true;
}

bool GifReader::DecodeMask(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint8_t>& mask,
                           std::string* error)
{
    Frame frame;
    std::string reason;
    if (!ReadFrame(data, size, frame, reason))
    {
        return Fail(error, reason);
    }
    width = frame.width;
    height = frame.height;
    mask.resize(frame.indices.size());
    for (size_t i = 0; i < frame.indices.size(); ++i)
    {
        const int index = frame.indices[i];
        uint32_t color = 0;
        if (index >= 0 && static_cast<size_t>(index) < frame.colors.size())
        {
            color = frame.colors[static_cast<size_t>(index)];
        }
        // Transparency is ignored; the grey level is the plain average of red, green and blue.
        // Colour 0x30C060 gives (48 + 192 + 96) / 3 = 112, and uncovered pixels give 0.
        mask[i] = static_cast<uint8_t>((((color >> 16) & 0xFF) + ((color >> 8) & 0xFF) + (color & 0xFF)) / 3);
    }
    return true;
}

} // namespace Graphics
