/*
 * Gives a tutorial level's game mode a script factory. When the level starts, the factory looks up
 * the tutorial named by the level's choice and returns no script when there is none. Otherwise it
 * fills a TutorialHost whose callbacks reach the music clock, the resources (loading beat lines on
 * demand), the window's pop-up mode, the player's progress and the scene's nodes, and hands the
 * host to a new TutorialManager. When the manager is done, FollowTutorial picks the next level or
 * the main menu through the endings copied into the factory.
 */
#include "Game/Tutorial/TutorialFlow.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/GameMode.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Tutorial/TutorialManager.h"
#include "Game/Tutorial/TutorialMode.h"
#include "Game/Tutorial/TutorialObject.h"
#include "Game/Tutorial/TutorialResource.h"
#include "Game/Tutorial/TutorialResources.h"
#include "Scene/SceneNode.h"

namespace
{
// Beat-line names come from data files: only a plain file name may become a file to load.
bool IsPlainFileName(const std::string& name)
{
    // Refuses empty names, the dot names and any name holding a slash, a backslash or a NUL, so
    // "lines/intro" or ".." is never handed to the group loader.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

const IBeatLine* FindBeatLine(ResourceManager& resources, const Name& name)
{
    BeatLine* line = resources.GetObject<BeatLine>(name);
    // A miss is tried once more after loading the group of that name; a name that is not plain
    // stays a miss, and null is returned.
    if (line == nullptr && IsPlainFileName(name.GetString()))
    {
        TryLoadGroup(resources, name.GetString());
        line = resources.GetObject<BeatLine>(name);
    }
    // Each play draws its random beats anew.
    if (line != nullptr)
        line->RedrawRandomBeats();
    return line;
}

// A node of the mode's scene by a path of node names ("gameboard/rank").
std::optional<Rectf> FindNodeRect(GameMode& mode, const std::string& path)
{
    SceneNode* node = mode.GetRoot();
    std::size_t start = 0;
    while (node != nullptr && start <= path.size())
    {
        // Each pass takes the text up to the next slash as one child name: "gameboard/rank" finds
        // "gameboard" under the root, then "rank" under it. A missing child at any step ends the
        // walk with no rectangle.
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        node = node->FindChild(Name(part));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (node == nullptr)
        return std::nullopt;
    return node->GetWorldRect();
}
} // namespace

void FollowTutorial(const ResourceManager& resources, const Name& nextLevel, const TutorialEndings& endings)
{
    // The story level starts only when the name is set, a GameLevelData of that name is loaded and
    // startLevel is set; otherwise the main menu follows, or nothing when mainMenu is empty too.
    if (!nextLevel.IsEmpty() && resources.GetObject<GameLevelData>(nextLevel) != nullptr && endings.startLevel)
        endings.startLevel(nextLevel);
    else if (endings.mainMenu)
        endings.mainMenu();
}

void AttachTutorialScript(GameMode& mode, const GameServices& services, TutorialEndings endings)
{
    // services and endings are copied into the factory, so it keeps them for every later start of
    // the level.
    mode.SetScriptFactory(
        [services, endings](GameMode& game) -> std::unique_ptr<ILevelScript>
        {
            ResourceManager& resources = services.resources;
            const TutorialResource* tutorial = FindTutorialOfLevel(resources, game.GetChoice().name);
            if (tutorial == nullptr)
            {
                LOG("Tutorial level %s has no tutorial script; it plays its own beat line.\n",
                    game.GetChoice().name.GetText());
                return nullptr;
            }
            TutorialHost host;
            MusicManager& music = services.music;
            host.clock = [&music] { return TutorialHost::ClockSteps{music.GetNextStep(), music.GetStepOffset()}; };
            host.findBeatLine = [&resources](Name name) { return FindBeatLine(resources, name); };
            Window* window = services.window;
            // A null window leaves pushPopup without effect and makes runInMode call the function
            // directly.
            host.pushPopup = [&resources, window](TutorialObject& item)
            {
                if (window != nullptr)
                    window->QueueModeOperation(std::make_unique<TutorialMode>(item, resources, window),
                                               ModeOperation::Push);
            };
            host.runInMode = [&game, window](const std::function<void()>& function)
            {
                if (window != nullptr)
                    window->RunInMode(&game, function);
                else
                    function();
            };
            host.markCompleted = [&progress = services.progress](const std::string& name)
            {
                progress.MarkTutorialCompleted(name);
                LOG("Tutorial %s completed\n", name.c_str());
            };
            host.finished = [&resources, endings](Name next) { FollowTutorial(resources, next, endings); };
            host.findNodeRect = [&game](const std::string& path) { return FindNodeRect(game, path); };
            // The callbacks hold references to the resources, the music, the progress and the game
            // mode, which must outlive the manager.
            return std::make_unique<TutorialManager>(*tutorial, game, std::move(host));
        });
}
