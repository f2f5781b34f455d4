#pragma once
// The text of the user interface: "string" resources of the resource file "strings", by key.
#include <string>
#include <string_view>

class ResourceManager;

// The text of key (letter case does not matter), or the key itself when there is none. Loads
// "strings" the first time unless the application already did.
std::string LookupText(std::string_view key);
std::string LookupText(ResourceManager& manager, std::string_view key);

// The resource file that holds the texts.
inline constexpr const char* kTextTableFile = "strings";
