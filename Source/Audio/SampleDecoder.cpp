/*
 * Decodes a sound held in memory through libsndfile's virtual I/O, where callbacks move a
 * MemoryFile cursor over the bytes. ReadStereo pulls blocks and folds each frame to an interleaved
 * stereo pair. Resample converts the frames to the target rate when it differs. Decode checks the
 * header, reads, closes the file and only then resamples, returning null with the reason on any
 * failure.
 */
#include "Audio/SampleDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sndfile.h>
#include <vector>

namespace
{
// libsndfile reads through these from a block of memory.
struct MemoryFile
{
    const unsigned char* data;
    sf_count_t size;
    sf_count_t position;
};

sf_count_t GetLength(void* user)
{
    return static_cast<MemoryFile*>(user)->size;
}

sf_count_t Seek(sf_count_t offset, int whence, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t target = offset;
    if (whence == SEEK_CUR)
        target = file->position + offset;
    else if (whence == SEEK_END)
        target = file->size + offset;
    if (target < 0)
        return -1;
    // Seeking past the end lands on the end, and a negative target fails with -1 without moving.
    file->position = std::min(target, file->size);
    return file->position;
}

sf_count_t Read(void* buffer, sf_count_t count, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    // Clamped at zero so a read at or beyond the end copies nothing and returns 0.
    const sf_count_t available = std::max<sf_count_t>(0, std::min(count, file->size - file->position));
    if (available > 0)
        std::memcpy(buffer, file->data + file->position, static_cast<size_t>(available));
    file->position += available;
    return available;
}

sf_count_t Write(const void*, sf_count_t, void*)
{
    // Nothing is written: the file is opened only for reading.
    return 0;
}

sf_count_t Tell(void* user)
{
    return static_cast<MemoryFile*>(user)->position;
}

bool Fail(std::string* error, const std::string& text)
{
    if (error != nullptr)
        *error = text;
    return false;
}

// Reads every frame, folded to stereo. False when the file is damaged part-way or far too long.
bool ReadStereo(SNDFILE* file, int channels, int rate, std::vector<float>& stereo, std::string* error)
{
    // At 44100 Hz this is 26,460,000 frames.
    const size_t maxFrames = static_cast<size_t>(SampleDecoder::kMaxSeconds * rate);
    std::vector<float> block(static_cast<size_t>(channels) * 4096);
    for (;;)
    {
        const sf_count_t got = sf_readf_float(file, block.data(), 4096);
        if (got <= 0)
            break;
        for (sf_count_t frame = 0; frame < got; ++frame)
        {
            const float* in = block.data() + frame * channels;
            float left = in[0];
            float right = channels > 1 ? in[1] : in[0];
            if (channels > 2)
            {
                // Even channels lean left, odd ones right; their average keeps the level.
                left = right = 0.0f;
                for (int c = 0; c < channels; ++c)
                    (c % 2 == 0 ? left : right) += in[c];
                // With 5 channels, left sums channels 0, 2 and 4 and divides by 3, and right sums
                // 1 and 3 and divides by 2.
                left /= static_cast<float>((channels + 1) / 2);
                right /= static_cast<float>(channels / 2);
            }
            stereo.push_back(left);
            stereo.push_back(right);
        }
        // Checked once per block, so the limit can be passed by less than one block before the
        // failure.
        if (stereo.size() / 2 > maxFrames)
            return Fail(error, "the sound is longer than ten minutes");
    }
    // A read that stopped on an error rather than at the end fails with libsndfile's message.
    if (sf_error(file) != SF_ERR_NO_ERROR)
        return Fail(error, sf_strerror(file));
    return true;
}

// Catmull-Rom interpolation between the source frames: smooth enough for the effects we play, and
// the same on every machine.
void Resample(std::vector<float>& stereo, int fromRate, int toRate)
{
    const size_t inFrames = stereo.size() / 2;
    // 1000 frames going from 22050 to 44100 Hz give 2000 output frames with step 0.5. Output frame
    // 3 then sits at position 1.5, with base 1 and t 0.5, and blends frames 0 to 3.
    const size_t outFrames = static_cast<size_t>(
        std::llround(static_cast<double>(inFrames) * static_cast<double>(toRate) / static_cast<double>(fromRate)));
    // At least one frame is produced even when rounding gives none.
    std::vector<float> converted(2 * std::max<size_t>(outFrames, 1));
    const double step = static_cast<double>(fromRate) / static_cast<double>(toRate);
    const auto at = [&](long frame, int side)
    {
        // Neighbours before the first or after the last frame repeat the edge frame.
        frame = std::clamp<long>(frame, 0, static_cast<long>(inFrames) - 1);
        return stereo[2 * static_cast<size_t>(frame) + static_cast<size_t>(side)];
    };
    for (size_t out = 0; out < converted.size() / 2; ++out)
    {
        const double position = static_cast<double>(out) * step;
        const long base = static_cast<long>(position);
        const float t = static_cast<float>(position - static_cast<double>(base));
        for (int side = 0; side < 2; ++side)
        {
            const float p0 = at(base - 1, side);
            const float p1 = at(base, side);
            const float p2 = at(base + 1, side);
            const float p3 = at(base + 2, side);
            converted[2 * out + static_cast<size_t>(side)] =
                p1 +
                0.5f * t * (p2 - p0 + t * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3 + t * (3.0f * (p1 - p2) + p3 - p0)));
        }
    }
    stereo.swap(converted);
}
} // namespace

std::shared_ptr<SampleData> SampleDecoder::Decode(const void* data, size_t size, int targetRate, std::string* error)
{
    // The callbacks read this stack object, so the file must be closed before Decode returns, as
    // it is below.
    MemoryFile memory{static_cast<const unsigned char*>(data), static_cast<sf_count_t>(size), 0};
    SF_VIRTUAL_IO io{&GetLength, &Seek, &Read, &Write, &Tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (file == nullptr)
    {
        // With a null handle, sf_strerror reports why the last open failed.
        Fail(error, sf_strerror(nullptr));
        return nullptr;
    }
    auto sample = std::make_shared<SampleData>();
    bool ok = true;
    // Channel counts and rates outside these ranges are refused before any frame is read.
    if (info.channels < 1 || info.channels > 64 || info.samplerate < 1000 || info.samplerate > 768000)
        ok = Fail(error, "the sound has an impossible format");
    else
        ok = ReadStereo(file, info.channels, info.samplerate, sample->frames, error);
    // Closed on both paths before the empty check, so no failure below leaves the handle open.
    sf_close(file);
    if (ok && sample->frames.empty())
        ok = Fail(error, "the sound holds no frames");
    if (ok && info.samplerate != targetRate)
        Resample(sample->frames, info.samplerate, targetRate);
    return ok ? sample : nullptr;
}
