/*
 * Keeps the window mode as four bytes, least significant first. Read gives 1 only for an exact 1,
 * and 0 for a missing file or any other value. Write stores the int's low 32 bits and replaces the
 * file atomically.
 */
#include "Framework/WindowModeFile.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "Platform/AtomicFile.h"

namespace WindowModeFile
{
int Read(const std::string& profileDirectory)
{
    std::ifstream file(profileDirectory + "/" + kFileName, std::ios::binary);
    if (!file)
        return 0;
    std::array<char, 4> bytes{};
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    uint32_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value == 1 ? 1 : 0;
}

void Write(const std::string& profileDirectory, int mode)
{
    const auto value = static_cast<uint32_t>(mode);
    std::string bytes(4, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    Kestrum::WriteFileAtomically(profileDirectory + "/" + kFileName, bytes);
}
} // namespace WindowModeFile
