/*
 * Ties the music folder to its ".charts" cache, hands that cache to the loader, and loads a module
 * from its bytes, read whole.
 */
#include "Game/MyMusic/MyMusic.h"

#include "Game/MyMusic/SongFile.h"

MyMusic::MyMusic(const std::string& folderPath, ModuleLevelLoader& loader)
    : folder(folderPath), cache(folderPath + "/" + kChartsFolderName), loader(loader)
{
    loader.UseCache(&cache);
}

LoadedModule MyMusic::Open(const std::string& path)
{
    return loader.Load(path, SongFile::Read(path));
}
