#pragma once
// Whether a level's song can be played. A level ends when its song does, so a level whose song is
// missing, refused, not a module or of no length would never end: it must not be started.
#include <cstdint>
#include <functional>
#include <string>

#include "Framework/Name.h"

class GameLevelDataBase;
class ResourceManager;

// The length in seconds of the module with that mixer handle; 0 or less when it has none.
using SongLengthOf = std::function<double(uint32_t musicHandle)>;

// Empty when the song can play; otherwise why not, naming the level and the song. The length is
// checked only when lengthOf is given.
std::string FindSongProblem(const Name& level, const GameLevelDataBase& definition, const ResourceManager& resources,
                            const SongLengthOf& lengthOf = {});
