#pragma once
// The program's identity: product version, product name and company name, read from a version
// block the way the original executable resources were read. Our build writes the block as
// constants (Version.h); it still goes through the same parsing so its rules hold.
#include <optional>
#include <string>

struct ProgramIdentity
{
    std::string version = "0.0";
    std::string productName = "Kestrum 2DEngine Game";
    std::string companyName = "Plovex";
};

// The strings a version block may hold; a missing one keeps the identity's default.
struct VersionBlock
{
    std::optional<std::string> productVersion;
    std::optional<std::string> productName;
    std::optional<std::string> companyName;
};

// "1, 2, 3, 4" (four integers written "%d, %d, %d, %d") gives "1.2.3"; anything else is kept as is.
std::string ParseProductVersion(const std::string& text);

// Applies every value present in the block.
void ApplyVersionBlock(ProgramIdentity& identity, const VersionBlock& block);

// The block this build carries (product, company and version of the build).
VersionBlock BuiltInVersionBlock();
