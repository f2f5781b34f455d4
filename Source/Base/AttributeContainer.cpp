#include "Base/AttributeContainer.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "Base/Errors.h"
#include "Base/XMLParser.h"

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t SkipSpace(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i;
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
} // namespace

AttributeContainer::AttributeContainer(const IAttributeContainer& other)
{
    // Nearly every copy is of a parsed element: its exact type is checked far more cheaply than a
    // cast through the hierarchy.
    if (typeid(other) == typeid(XMLParser::Element))
        *this = static_cast<const XMLParser::Element&>(other);
    else if (const auto* container = dynamic_cast<const AttributeContainer*>(&other))
        *this = *container;
}

// The block: 2 * count + 1 offsets (where each name and value begins, then the end), followed
// by the texts, each ending in a null.
namespace
{
const uint32_t* Offsets(const char* block)
{
    return reinterpret_cast<const uint32_t*>(block);
}
} // namespace

const char* AttributeContainer::Text(uint32_t index) const
{
    return block.get() + (2 * count + 1) * sizeof(uint32_t) + Offsets(block.get())[index];
}

size_t AttributeContainer::Length(uint32_t index) const
{
    const uint32_t* offsets = Offsets(block.get());
    return offsets[index + 1] - offsets[index] - 1;
}

const char* AttributeContainer::Find(std::string_view name) const
{
    if (count == 0)
        return nullptr;
    const uint32_t* offsets = Offsets(block.get());
    const char* texts = block.get() + (2 * count + 1) * sizeof(uint32_t);
    for (uint32_t i = 0; i < 2 * count; i += 2)
    {
        // Attribute names are short: a plain loop beats a call to memcmp.
        const char* text = texts + offsets[i];
        if (offsets[i + 1] - offsets[i] - 1 != name.size())
            continue;
        size_t j = 0;
        while (j < name.size() && text[j] == name[j])
            ++j;
        if (j == name.size())
            return texts + offsets[i + 1];
    }
    return nullptr;
}

std::vector<AttributeContainer::Attribute> AttributeContainer::GetAttributes() const
{
    std::vector<Attribute> attributes;
    attributes.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        attributes.emplace_back(std::string_view(Text(2 * i), Length(2 * i)),
                                std::string_view(Text(2 * i + 1), Length(2 * i + 1)));
    return attributes;
}

template <typename TextOf>
void AttributeContainer::Build(AttributeContainer& container, size_t strings, const TextOf& textOf, BlockPool* pool)
{
    if (strings == 0)
    {
        container.ClearAttributes();
        return;
    }
    const size_t header = (strings + 1) * sizeof(uint32_t);
    size_t total = header;
    for (size_t i = 0; i < strings; ++i)
        total += textOf(i).size() + 1;
    if (total > UINT32_MAX)
        THROW_ENGINE_ERROR("Too much attribute text.");
    std::shared_ptr<const char[]> newBlock;
    char* start = pool != nullptr ? pool->Take(total, newBlock) : nullptr;
    if (start == nullptr)
    {
        auto own = std::make_shared_for_overwrite<char[]>(total);
        start = own.get();
        newBlock = std::move(own);
    }
    auto* offsets = reinterpret_cast<uint32_t*>(start);
    char* texts = start + header;
    uint32_t at = 0;
    for (size_t i = 0; i < strings; ++i)
    {
        const std::string_view text = textOf(i);
        offsets[i] = at;
        std::memcpy(texts + at, text.data(), text.size());
        texts[at + text.size()] = '\0';
        at += static_cast<uint32_t>(text.size() + 1);
    }
    offsets[strings] = at;
    container.count = static_cast<uint32_t>(strings / 2);
    container.block = std::move(newBlock);
}

void AttributeContainer::Assign(const std::vector<Attribute>& attributes)
{
    // Texts end at their first null; XML text cannot hold one.
    Build(
        *this, attributes.size() * 2,
        [&attributes](size_t i)
        {
            const std::string_view text = i % 2 == 0 ? attributes[i / 2].first : attributes[i / 2].second;
            return text.substr(0, text.find('\0'));
        },
        nullptr);
}

void AttributeContainer::AssignPairs(const char* const* pairs, BlockPool* pool)
{
    // Lengths are measured once; elements rarely have more attributes than fit here.
    constexpr size_t kMeasured = 32;
    size_t lengths[kMeasured]; // only the first min(strings, kMeasured) are set
    size_t strings = 0;
    for (; pairs[strings] != nullptr; ++strings)
        if (strings < kMeasured)
            lengths[strings] = std::strlen(pairs[strings]);
    Build(
        *this, strings,
        [&](size_t i) { return std::string_view(pairs[i], i < kMeasured ? lengths[i] : std::strlen(pairs[i])); }, pool);
}

char* AttributeContainer::BlockPool::Take(size_t size, std::shared_ptr<const char[]>& owner)
{
    // Blocks start with 32-bit offsets.
    constexpr size_t kAlign = alignof(uint32_t);
    size = (size + kAlign - 1) / kAlign * kAlign;
    if (size > kChunkSize / 4)
        return nullptr; // would waste much of a chunk
    if (size > kChunkSize - used)
    {
        chunk = std::make_shared_for_overwrite<char[]>(kChunkSize);
        used = 0;
    }
    char* block = chunk.get() + used;
    used += size;
    owner = std::shared_ptr<const char[]>(chunk, block);
    return block;
}

void AttributeContainer::BlockPool::Reset()
{
    chunk.reset();
    used = kChunkSize;
}

void AttributeContainer::SetAttribute(std::string_view name, std::string_view value)
{
    std::vector<Attribute> attributes = GetAttributes();
    bool replaced = false;
    for (Attribute& attribute : attributes)
        if (attribute.first == name)
        {
            attribute.second = value;
            replaced = true;
        }
    if (!replaced)
        attributes.emplace_back(name, value);
    Assign(attributes); // the views point into the old block, which lives until this returns
}

void AttributeContainer::ClearAttributes()
{
    block.reset();
    count = 0;
}

bool AttributeContainer::ParseBool(std::string_view text, bool defaultValue)
{
    text.remove_prefix(SkipSpace(text));
    if (text.starts_with("true"))
        return true;
    if (text.starts_with("false"))
        return false;
    return defaultValue;
}

namespace
{
// Atoi rules; saturates one past the int range, so that the caller can tell an overflow.
long long ParseWideInt(std::string_view text)
{
    size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr long long kBeyond = static_cast<long long>(INT_MAX) + 2;
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
    {
        value = value * 10 + (text[i] - '0');
        if (value > kBeyond)
            value = kBeyond; // saturates instead of overflowing
    }
    return negative ? -value : value;
}

// Atof rules, without the float's limits: the text's magnitude when it is beyond a float, and
// DBL_MAX when it is beyond a double.
double ParseWideFloat(std::string_view text)
{
    size_t i = SkipSpace(text);
    const size_t start = i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The digits are gathered while they are counted, for the plain decimals nearly all values are.
    uint64_t mantissa = 0;
    int significant = 0; // digits from the first non-zero one on
    int fraction = 0;    // digits after the point
    size_t digits = 0;
    const auto take = [&](char c)
    {
        if (mantissa != 0 || c != '0')
            ++significant;
        if (significant <= 19)
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
        ++digits;
    };
    for (; i < text.size() && IsDigit(text[i]); ++i)
        take(text[i]);
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
        {
            take(text[i]);
            ++fraction;
        }
    if (digits == 0)
        return 0.0; // no number at all (this also refuses "inf" and "nan")
    // An exponent counts only when digits follow it.
    bool exponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j]))
        {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
            exponent = true;
        }
    }
    double value = 0.0;
    if (!exponent && significant <= 19 && mantissa <= (uint64_t{1} << 53) && fraction <= 22)
    {
        // The digits and the power of ten are exact doubles, so one division rounds correctly:
        // the same double from_chars would give, far more cheaply.
        value = static_cast<double>(mantissa) / kExactPowersOfTen[fraction];
    }
    else
    {
        std::string_view number = text.substr(start, i - start);
        if (number[0] == '+' || number[0] == '-')
            number.remove_prefix(1);
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        if (result.ec == std::errc::result_out_of_range)
        {
            // Too large for a double, or too small: the nearest double the text means.
            const size_t e = number.find_first_of("eE");
            value = e != std::string_view::npos && number.substr(e + 1).starts_with('-') ? 0.0 : DBL_MAX;
        }
    }
    return negative ? -value : value;
}
} // namespace

int AttributeContainer::ParseInt(std::string_view text)
{
    return static_cast<int>(std::clamp<long long>(ParseWideInt(text), INT_MIN, INT_MAX));
}

bool AttributeContainer::ParseIntInRange(std::string_view text, int& value)
{
    const long long wide = ParseWideInt(text);
    value = static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX));
    return wide == value;
}

float AttributeContainer::ParseFloat(std::string_view text)
{
    return static_cast<float>(
        std::clamp(ParseWideFloat(text), -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

bool AttributeContainer::ParseFloatInRange(std::string_view text, float& value)
{
    const double wide = ParseWideFloat(text);
    const double clamped = std::clamp(wide, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
    value = static_cast<float>(clamped);
    return wide == clamped;
}

bool AttributeContainer::GetBool(std::string_view name, bool defaultValue) const
{
    const char* text = Find(name);
    return text ? ParseBool(text, defaultValue) : defaultValue;
}

float AttributeContainer::GetFloat(std::string_view name, float defaultValue) const
{
    const char* text = Find(name);
    return text ? ParseFloat(text) : defaultValue;
}

int AttributeContainer::GetInt(std::string_view name, int defaultValue) const
{
    const char* text = Find(name);
    return text ? ParseInt(text) : defaultValue;
}

const char* AttributeContainer::GetString(std::string_view name, const char* defaultValue) const
{
    const char* text = Find(name);
    return text ? text : defaultValue;
}

std::string AttributeContainer::GetString(std::string_view name) const
{
    const char* text = Find(name);
    return text ? std::string(text) : std::string();
}

bool AttributeContainer::HasAttribute(std::string_view name) const
{
    return Find(name) != nullptr;
}
