/*
 * Writes a module's levels into folder as XML: one beat-line file per level, named after its line,
 * then one definitions file named after the levels' name with "_levels" appended. Returns the
 * paths in the order written. A folder that cannot be made, or an engine_error while writing,
 * comes out as SongFileError naming the folder.
 */
#include "Game/MyMusic/ChartFiles.h"

#include <filesystem>
#include <system_error>

#include "Base/Errors.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Game/Levels/LevelDataWriter.h"
#include "Game/MyMusic/ModuleLevels.h"
#include "Game/MyMusic/SongFile.h"
#include "Platform/AtomicFile.h"

std::vector<std::string> WriteChartFiles(const ModuleLevels& levels, const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw SongFileError(folder, "the folder cannot be made: " + error.message());
    std::vector<std::string> written;
    std::vector<const GameLevelDataBase*> definitions;
    // Files already written stay in place when a later write fails.
    try
    {
        for (const ModuleLevel& level : levels.levels)
        {
            const std::string path = folder + "/" + level.line->GetName().GetString() + ".xml";
            Kestrum::WriteFileAtomically(path, FormatBeatLine(*level.line) + "\n");
            written.push_back(path);
            // Borrowed pointers, in level order, valid while levels lives.
            definitions.push_back(level.definition.get());
        }
        const std::string path = folder + "/" + levels.name + "_levels.xml";
        Kestrum::WriteFileAtomically(path, FormatLevelDefinitions(definitions, "freeLevel") + "\n");
        written.push_back(path);
    }
    catch (const engine_error& failure)
    {
        throw SongFileError(folder, failure.what());
    }
    return written;
}
