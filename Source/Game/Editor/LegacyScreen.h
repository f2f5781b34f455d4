#pragma once
// What the editor's screens share: loading a resource file and instantiating its legacy layout
// into a mode, and setting the text of a text object found by name.
#include <string>

class ObjectDatabase;
class ResourceManager;

// Loads the file when the layout is not loaded yet, and instantiates its layout into the database at base depth 0.
// Throws engine_error naming the layout and the file when the layout is missing.
void InstantiateLegacyLayout(ResourceManager& resources, const std::string& file, const std::string& layoutName,
                             ObjectDatabase& database);
// False when no text object of that name exists.
bool SetObjectText(ObjectDatabase& database, const char* objectName, const std::string& text);
