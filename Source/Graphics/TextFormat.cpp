/*
 * Parses a format string once into runs (literal ranges and placeholders) and renders them on each
 * Str call against the arguments added with Arg. A placeholder is the text between one percent
 * sign and the next. It holds a 1-based argument number, optionally followed by a colon, one style
 * letter (b, o, d, x or X), a width, and a dot with a precision. Placeholders that do not parse,
 * that name argument 0, or whose number exceeds the arguments given are copied as written.
 */
#include "Graphics/TextFormat.h"

#include "Base/Utf8.h"

#include <cctype>
#include <cstdio>
#include <type_traits>

namespace Graphics
{
namespace
{
// An empty range is not a number, so "%:d%" counts as a name.
bool AllDigits(const std::string& text, size_t begin, size_t end)
{
    if (begin >= end)
    {
        return false;
    }
    for (size_t i = begin; i < end; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
        {
            return false;
        }
    }
    return true;
}

// Digits to an int that stops growing at a large value, so absurd widths cannot overflow.
int ReadNumber(const std::string& text, size_t begin, size_t end)
{
    int value = 0;
    for (size_t i = begin; i < end; ++i)
    {
        // Each step stays at or below 100000 x 10 + 9, well inside int, before the cap brings it
        // back to 100000.
        value = std::min(value * 10 + (text[i] - '0'), 100000);
    }
    return value;
}

std::string Digits(uint64_t value, int base, bool upper)
{
    static const char kLower[] = "0123456789abcdef";
    static const char kUpper[] = "0123456789ABCDEF";
    const char* const table = upper ? kUpper : kLower;
    std::string digits;
    // Digits are found least significant first and prepended; the do-while makes 0 give "0".
    do
    {
        digits.insert(digits.begin(), table[value % static_cast<uint64_t>(base)]);
        value /= static_cast<uint64_t>(base);
    } while (value != 0);
    return digits;
}

std::string Grouped(const std::string& digits)
{
    std::string result;
    const size_t count = digits.size();
    for (size_t i = 0; i < count; ++i)
    {
        // A comma goes before each digit that has a multiple of three digits after it. For
        // example, "1234567" gets commas before indexes 1 and 4, giving "1,234,567".
        if (i > 0 && (count - i) % 3 == 0)
        {
            result += ',';
        }
        result += digits[i];
    }
    return result;
}
} // namespace

TextFormat::TextFormat(std::string format) : format(std::move(format))
{
    Parse();
}

TextFormat& TextFormat::Arg(Argument value)
{
    arguments.push_back(std::move(value));
    return *this;
}

void TextFormat::AddLiteral(int begin, int end)
{
    // Empty ranges, such as the gap between two adjacent placeholders, add no run.
    if (end > begin)
    {
        Run run;
        run.begin = begin;
        run.end = end;
        runs.push_back(run);
    }
}

void TextFormat::Parse()
{
    const size_t size = format.size();
    size_t literal = 0;
    size_t i = 0;
    while (i < size)
    {
        if (format[i] != '%')
        {
            ++i;
            continue;
        }
        // The next percent sign always closes the placeholder. So in "50% off 20%", the text "%
        // off 20%" becomes one named placeholder, which renders as written.
        const size_t close = format.find('%', i + 1);
        if (close == std::string::npos)
        {
            break; // a lone percent sign is literal text
        }
        AddLiteral(static_cast<int>(literal), static_cast<int>(i));
        Run run;
        run.begin = static_cast<int>(i);
        run.end = static_cast<int>(close + 1);
        if (close == i + 1)
        {
            // "%%": one literal percent sign.
            run.end = run.begin + 1;
            // The run covers only the first sign and keeps argument and nameEnd at 0, so Str
            // copies it as literal text; the second sign is skipped.
            runs.push_back(run);
            i = close + 1;
            literal = i;
            continue;
        }
        const size_t colon = format.find(':', i + 1);
        // A colon beyond the closing sign belongs to later text, so the number ends at whichever
        // comes first.
        const size_t numberEnd = colon < close ? colon : close;
        bool numbered = AllDigits(format, i + 1, numberEnd);
        // The spec after the colon must be consumed exactly up to the closing sign, or the
        // placeholder becomes a name. For example, "%2:x4.1%" parses as hex with width 4 and
        // precision 1, while "%2:q%" becomes a name.
        if (numbered && colon < close)
        {
            size_t p = colon + 1;
            if (p < close)
            {
                switch (format[p])
                {
                case 'b':
                    run.style = kBinary;
                    ++p;
                    break;
                case 'o':
                    run.style = kOctal;
                    ++p;
                    break;
                case 'd':
                    run.style = kDecimal;
                    ++p;
                    break;
                case 'x':
                    run.style = kHexLower;
                    ++p;
                    break;
                case 'X':
                    run.style = kHexUpper;
                    ++p;
                    break;
                default:
                    break;
                }
            }
            size_t digits = p;
            while (digits < close && std::isdigit(static_cast<unsigned char>(format[digits])))
            {
                ++digits;
            }
            if (digits > p)
            {
                run.width = ReadNumber(format, p, digits);
            }
            p = digits;
            if (p < close && format[p] == '.')
            {
                ++p;
                digits = p;
                while (digits < close && std::isdigit(static_cast<unsigned char>(format[digits])))
                {
                    ++digits;
                }
                // A dot with no digits sets precision 0.
                run.precision = digits > p ? ReadNumber(format, p, digits) : 0;
                p = digits;
            }
            numbered = p == close;
        }
        if (numbered)
        {
            // "%007%" names argument 7. A huge number is capped at 100000 and names no argument
            // that exists.
            run.argument = std::max(ReadNumber(format, i + 1, numberEnd), 0);
            if (run.argument == 0)
            {
                // "%0%" names no argument; it renders as written.
                run.nameBegin = static_cast<int>(i + 1);
                run.nameEnd = static_cast<int>(close);
            }
        }
        else
        {
            run.argument = -1; // a named placeholder; names are never bound
            run.nameBegin = static_cast<int>(i + 1);
            run.nameEnd = static_cast<int>(close);
        }
        runs.push_back(run);
        i = close + 1;
        literal = i;
    }
    AddLiteral(static_cast<int>(literal), static_cast<int>(size));
}

std::string TextFormat::FormatArgument(const Run& run, const Argument& value) const
{
    return std::visit(
        [&run](const auto& v) -> std::string
        {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, char32_t>)
            {
                return EncodeUtf8(v);
            }
            else if constexpr (std::is_same_v<T, std::string>)
            {
                return v;
            }
            else if constexpr (std::is_floating_point_v<T>)
            {
                // For floats, the default precision is 6. The caps keep the output within the
                // buffer: the largest double has 309 integer digits, and adding a sign, a point
                // and 100 decimals stays under 512.
                char buffer[512];
                const int width = run.width < 0 ? 0 : std::min(run.width, 200);
                const int precision = run.precision < 0 ? 6 : std::min(run.precision, 100);
                std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision, static_cast<double>(v));
                return buffer;
            }
            else
            {
                const bool negative = std::is_signed_v<T> && v < 0;
                // The negation is done in unsigned arithmetic, so the most negative 64-bit value
                // gives 2^63 without signed overflow.
                const uint64_t magnitude =
                    negative ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(v)) : static_cast<uint64_t>(v);
                std::string text;
                switch (run.style)
                {
                case kBinary:
                    text = Digits(magnitude, 2, false);
                    break;
                case kOctal:
                    text = Digits(magnitude, 8, false);
                    break;
                case kDecimal:
                    text = Digits(magnitude, 10, false);
                    break;
                case kHexLower:
                    text = Digits(magnitude, 16, false);
                    break;
                case kHexUpper:
                    text = Digits(magnitude, 16, true);
                    break;
                // Without a style letter, the number is decimal with comma grouping; "d" gives the
                // same digits without grouping.
                default:
                    text = Grouped(Digits(magnitude, 10, false));
                    break;
                }
                return negative ? "-" + text : text;
            }
        },
        value);
}

const std::string& TextFormat::Str()
{
    // The output is rebuilt on every call, so arguments added after one Str appear in the next.
    // The returned reference is overwritten by that next call.
    output.clear();
    for (const Run& run : runs)
    {
        // Literal runs and "%%" have argument 0 and no name.
        if (run.argument == 0 && run.nameEnd == 0)
        {
            output.append(format, static_cast<size_t>(run.begin), static_cast<size_t>(run.end - run.begin));
        }
        else if (run.argument <= 0 || run.argument > static_cast<int>(arguments.size()))
        {
            // Names, "%0%" and numbers beyond the arguments given are copied unchanged; for
            // example, "%3%" with two arguments renders as "%3%".
            output.append(format, static_cast<size_t>(run.begin), static_cast<size_t>(run.end - run.begin));
        }
        else
        {
            output += FormatArgument(run, arguments[static_cast<size_t>(run.argument - 1)]);
        }
    }
    return output;
}

} // namespace Graphics
