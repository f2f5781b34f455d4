#pragma once
// Texts with numbered placeholders: "%1%", "%2:d%", "%1:x4%", "%3:.2%", with "%%" for a percent
// sign. Construct from the format, append the arguments with Arg, then render with Str.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Graphics
{

class TextFormat
{
public:
    enum NumberStyle : int
    {
        kBinary = 1,
        kOctal = 2,
        kDecimal = 4,
        kHexLower = 8,
        kHexUpper = 16,
    };

    // One piece of the format: literal text (argument 0) or a placeholder.
    struct Run
    {
        int argument = 0; // 1-based; 0 for literal text
        int begin = 0;    // the part of the format the run covers
        int end = 0;
        int nameBegin = 0; // the name of a placeholder that is not a number
        int nameEnd = 0;
        int style = 0;  // NumberStyle flags
        int width = -1; // -1 when not given
        int precision = -1;
    };

    // Tagged values in the order of the kinds: character, 32-bit, 16-bit, long and 64-bit integers
    // (signed, then unsigned), floats and text. The 64-bit kinds are long long, distinct from long.
    using Argument = std::variant<char32_t, int32_t, uint32_t, int16_t, uint16_t, long, unsigned long, long long,
                                  unsigned long long, float, double, std::string>;

    explicit TextFormat(std::string format);

    TextFormat& Arg(Argument value);
    TextFormat& Arg(const char* text) { return Arg(Argument(std::string(text))); }
    // Renders the format with the arguments given so far.
    const std::string& Str();

    const std::vector<Run>& GetRuns() const { return runs; }

private:
    void Parse();
    void AddLiteral(int begin, int end);
    std::string FormatArgument(const Run& run, const Argument& value) const;

    std::string format;
    std::string output;
    std::vector<Run> runs;
    std::vector<Argument> arguments;
};

} // namespace Graphics
