#pragma once
// Writes small FastTracker 2 (.xm) modules byte by byte, so tests know the exact tempo, speed, order
// list and pattern contents of the songs they play.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_audio
{
struct XmCell
{
    uint8_t note = 0; // 1 … 96, 97 key off, 0 none
    uint8_t instrument = 0;
    uint8_t volume = 0; // volume column byte, 0 none
    uint8_t effect = 0;
    uint8_t param = 0;
};

struct XmPattern
{
    int rows = 64;
    std::vector<XmCell> cells; // rows × channels
};

struct XmInstrument
{
    std::vector<int16_t> pcm; // 16-bit mono sample played at C-5 = 8363 Hz
    bool loop = false;
    uint8_t volume = 64;
    std::string name = "tone";
};

class XmBuilder
{
public:
    int channels = 4;
    int speed = 6;
    int tempo = 125;
    int restart = 0;
    std::vector<int> orders;

    // Returns the new pattern's index.
    int AddPattern(int rows)
    {
        XmPattern pattern;
        pattern.rows = rows;
        pattern.cells.resize(static_cast<size_t>(rows * channels));
        patterns.push_back(pattern);
        return static_cast<int>(patterns.size()) - 1;
    }
    XmCell& Cell(int pattern, int row, int channel)
    {
        return patterns[static_cast<size_t>(pattern)].cells[static_cast<size_t>(row * channels + channel)];
    }
    // Returns the new instrument's number (1-based, as cells name it).
    int AddInstrument(XmInstrument instrument)
    {
        instruments.push_back(std::move(instrument));
        return static_cast<int>(instruments.size());
    }
    // A looped square-ish tone, loud enough to be heard in the output.
    int AddToneInstrument(int periodSamples = 32)
    {
        XmInstrument tone;
        for (int i = 0; i < periodSamples * 8; ++i)
            tone.pcm.push_back(static_cast<int16_t>(std::sin(6.2831853 * i / periodSamples) * 12000.0));
        tone.loop = true;
        return AddInstrument(tone);
    }
    // Plays the instrument on every channel and every row where (row % every) == 0.
    void FillNotes(int pattern, int instrument, int every = 1)
    {
        for (int row = 0; row < patterns[static_cast<size_t>(pattern)].rows; row += every)
            for (int channel = 0; channel < channels; ++channel)
            {
                XmCell& cell = Cell(pattern, row, channel);
                cell.note = static_cast<uint8_t>(49 + (row + channel * 3) % 12);
                cell.instrument = static_cast<uint8_t>(instrument);
            }
    }

    std::string Build() const
    {
        std::string out;
        out += "Extended Module: ";
        Text(out, "zembrala test", 20);
        out += '\x1a';
        Text(out, "zembrala tests", 20);
        U16(out, 0x0104);
        U32(out, 276);
        U16(out, static_cast<uint16_t>(orders.size()));
        U16(out, static_cast<uint16_t>(restart));
        U16(out, static_cast<uint16_t>(channels));
        U16(out, static_cast<uint16_t>(patterns.size()));
        U16(out, static_cast<uint16_t>(instruments.size()));
        U16(out, 1); // linear frequency table
        U16(out, static_cast<uint16_t>(speed));
        U16(out, static_cast<uint16_t>(tempo));
        for (int i = 0; i < 256; ++i)
            out += static_cast<char>(i < static_cast<int>(orders.size()) ? orders[static_cast<size_t>(i)] : 0);

        for (const XmPattern& pattern : patterns)
        {
            std::string packed;
            for (const XmCell& cell : pattern.cells)
            {
                if (cell.note == 0 && cell.instrument == 0 && cell.volume == 0 && cell.effect == 0 && cell.param == 0)
                {
                    packed += '\x80';
                    continue;
                }
                packed += static_cast<char>(cell.note);
                packed += static_cast<char>(cell.instrument);
                packed += static_cast<char>(cell.volume);
                packed += static_cast<char>(cell.effect);
                packed += static_cast<char>(cell.param);
            }
            U32(out, 9);
            out += '\0';
            U16(out, static_cast<uint16_t>(pattern.rows));
            U16(out, static_cast<uint16_t>(packed.size()));
            out += packed;
        }

        for (const XmInstrument& instrument : instruments)
        {
            const size_t start = out.size();
            U32(out, 263);
            Text(out, instrument.name, 22);
            out += '\0';
            U16(out, 1);
            U32(out, 40);
            out.append(96, '\0'); // every note plays sample 0
            out.append(48 + 48, '\0');
            out.append(16, '\0'); // envelope counts, sustain and loop points, types, vibrato
            U16(out, 0);          // fade-out
            out.resize(start + 263, '\0');

            const uint32_t bytes = static_cast<uint32_t>(instrument.pcm.size() * 2);
            U32(out, bytes);
            U32(out, 0);
            U32(out, instrument.loop ? bytes : 0);
            out += static_cast<char>(instrument.volume);
            out += '\0';                                                // finetune
            out += static_cast<char>(0x10 | (instrument.loop ? 1 : 0)); // 16-bit, forward loop
            out += static_cast<char>(0x80);                             // panning
            out += '\0';                                                // relative note
            out += '\0';
            Text(out, instrument.name, 22);
            int16_t previous = 0;
            for (int16_t value : instrument.pcm)
            {
                U16(out, static_cast<uint16_t>(value - previous)); // samples are stored as deltas
                previous = value;
            }
        }
        return out;
    }

private:
    std::vector<XmPattern> patterns;
    std::vector<XmInstrument> instruments;

public:
    // A song of known shape: patterns of the given row counts played in the given order, a note
    // on every channel of every row, tempo and speed as given.
    static std::string Song(const std::vector<int>& patternRows, const std::vector<int>& orderList, int tempo = 125,
                            int speed = 6, int channels = 4)
    {
        XmBuilder song;
        song.channels = channels;
        song.tempo = tempo;
        song.speed = speed;
        const int tone = song.AddToneInstrument();
        for (int rows : patternRows)
            song.FillNotes(song.AddPattern(rows), tone);
        song.orders = orderList;
        return song.Build();
    }

private:
    static void U16(std::string& out, uint16_t value)
    {
        out += static_cast<char>(value & 0xff);
        out += static_cast<char>(value >> 8);
    }
    static void U32(std::string& out, uint32_t value)
    {
        U16(out, static_cast<uint16_t>(value & 0xffff));
        U16(out, static_cast<uint16_t>(value >> 16));
    }
    static void Text(std::string& out, const std::string& text, size_t width)
    {
        std::string field = text.substr(0, width);
        field.resize(width, '\0');
        out += field;
    }
};
} // namespace testing_audio
