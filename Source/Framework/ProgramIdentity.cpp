/*
 * Turns a version block into the program's identity. A product version written "a, b, c, d" is
 * scanned the way scanf reads it and shortened to "a.b.c". Any other text is kept as it is, and
 * each name that is present replaces the default.
 */
#include "Framework/ProgramIdentity.h"

#include "Version.h"

#include <cctype>
#include <climits>

namespace
{
// Reads one "%d" as scanf does: blanks, an optional sign, at least one digit. Saturates on overflow.
bool ScanInt(const std::string& text, size_t& pos, int& value)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])))
        return false;
    long long magnitude = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
    {
        // Digits stop adding up once the value passes INT_MAX, so a long run cannot overflow the
        // long long, but the remaining digits are still consumed.
        if (magnitude <= INT_MAX)
            magnitude = magnitude * 10 + (text[pos] - '0');
        ++pos;
    }
    if (magnitude > INT_MAX)
        magnitude = INT_MAX;
    // The sign is applied after clamping, so "-99999999999" gives -2147483647 and not INT_MIN.
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}
} // namespace

std::string ParseProductVersion(const std::string& text)
{
    int parts[4] = {};
    size_t pos = 0;
    for (int i = 0; i < 4; ++i)
    {
        if (i > 0)
        {
            // ", " in a scanf format: the comma itself, then any amount of blank space.
            if (pos >= text.size() || text[pos] != ',')
                return text;
            ++pos;
        }
        if (!ScanInt(text, pos, parts[i]))
            return text;
    }
    // The fourth number is read and checked but dropped, so "1, 2, 3, 4" gives "1.2.3"; any text
    // after the fourth number is ignored.
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]);
}

void ApplyVersionBlock(ProgramIdentity& identity, const VersionBlock& block)
{
    if (block.productVersion)
        identity.version = ParseProductVersion(*block.productVersion);
    if (block.productName)
        identity.productName = *block.productName;
    if (block.companyName)
        identity.companyName = *block.companyName;
}

VersionBlock BuiltInVersionBlock()
{
    return VersionBlock{ZEMBRALA_VERSION_BLOCK, ZEMBRALA_PRODUCT_NAME, ZEMBRALA_COMPANY_NAME};
}
