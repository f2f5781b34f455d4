/*
 * Builds the free-play selection screen and decides which level "Play" starts. Enter lays out the
 * boombox panels and the tapes, routes the buttons' messages and sets up the shelf last. The level
 * comes from one of two places: a tape's song looked up in levelOfSong, or a shelf module that
 * myMusic->Open has charted into moduleLevel. SelectedLevel chooses between them by
 * showingMyMusic. Charting waits a number of updates: ChooseModule stores pendingModule and a
 * countdown, and Update calls ChartChosenModule when the countdown runs out. PlaySelected turns
 * the level into an editor session, a pushed practice set-up or a started game.
 */
#include "Game/Selection/ChooseFreeLevelMode.h"

#include <chrono>
#include <filesystem>

#include "Base/Log.h"
#include "Framework/CompositeTasks.h"
#include "Framework/Interpolator.h"
#include "Framework/ResourceManager.h"
#include "Framework/TimedTask.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelResources.h"
#include "Game/MyMusic/ModuleLevels.h"
#include "Game/MyMusic/MyMusic.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Selection/PracticeSetupMode.h"
#include "Game/Selection/SelectionLocks.h"
#include "Game/Selection/SelectionScreens.h"
#include "Scene/DrawableNode.h"
#include "Scene/NodeTasks.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
const Name kRadioButtonClick("RadioButtonClick");
constexpr const char* kLayout = "FreePlaySelectLayout";
constexpr const char* kLayoutFile = "freeplay_select";
constexpr float kSlideSeconds = 1.0f;
constexpr float kBoomBoxSeconds = 0.3f;
// Every drawable child of the boombox is clipped to this rectangle in SetUpBoomBox.
const Recti kPanelClip{228, 402, 339, 185};
// Updates between choosing a module and charting it: the shelf's "Charting" note is drawn first.
constexpr int kChartAfterUpdates = 2;

// The reason without the folder: the shelf names the file, the log keeps the whole path.
std::string ShortReason(const std::string& reason, const std::string& path, const std::string& fileName)
{
    // The reason is shortened only when it starts with the path: reason "/music/a.mod: bad
    // header", path "/music/a.mod" and fileName "a.mod" give "a.mod: bad header"; any other reason
    // is returned unchanged.
    return reason.rfind(path, 0) == 0 ? fileName + reason.substr(path.size()) : reason;
}

void SetEnabled(SceneNode* node, bool enabled)
{
    // A node that does not implement IEnable is left as it is, and so is a null node.
    if (auto* enable = dynamic_cast<IEnable*>(node))
        enable->SetEnabled(enabled);
}
} // namespace

ChooseFreeLevelMode::ChooseFreeLevelMode(const GameServices& services, bool edit) : services(services), edit(edit)
{
    drawMode = kOpaque;
}

ChooseFreeLevelMode::~ChooseFreeLevelMode() = default;

void ChooseFreeLevelMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    ResourceManager& resources = services.resources;
    // The layout's group is loaded only when the layout is not already held by the resource
    // manager.
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        TryLoadGroup(resources, kLayoutFile);
    SceneNode* layout = InstantiateRequired(services.resources, *this, kLayout, kLayoutFile);
    SetUpBoomBox(layout);
    // Tapes are named by song; a free-play level names its song in its records. Only the songs
    // the profile has unlocked are offered.
    const Unlocks unlocks = SelectionUnlocks(services, edit);
    size_t songs = 0;
    // Levels without a first record, and module levels, are neither counted nor offered. Two
    // levels naming the same song leave the later one in the map. With 10 songs of which 4 are
    // unlocked, the log reads "4 of its 10".
    for (FreeLevelData* level : FreeLevelData::GetHeld())
        if (const GameLevelDataBase* record = level->GetRecord(0);
            record != nullptr && !ModuleLevels::IsModuleLevelName(level->GetName().GetString()))
        {
            ++songs;
            if (unlocks.IsSongOpen(record->song.GetString()))
                levelOfSong[record->song.GetString()] = level;
        }
    LOG("Free play offers %zu of its %zu songs.\n", levelOfSong.size(), songs);
    // The group must exist before SetUpTapes adds buttons to it; its signal hands each chosen song
    // to SelectSong.
    tapes = std::make_unique<CassetteButtonGroup>();
    tapes->songSelected.connect([this](const std::string& song) { SelectSong(song); });
    SetUpTapes(layout);
    RouteObjectMessage(Name("MenuButton"), kButtonClick, &ChooseFreeLevelMode::OnMenu);
    RouteObjectMessage(Name("PlayButton"), kButtonClick, &ChooseFreeLevelMode::OnPlay);
    RouteObjectMessage(Name("PracticeButton"), kButtonClick, &ChooseFreeLevelMode::OnPractice);
    RouteObjectMessage(Name("EasyButton"), kRadioButtonClick, &ChooseFreeLevelMode::OnEasy);
    RouteObjectMessage(Name("MediumButton"), kRadioButtonClick, &ChooseFreeLevelMode::OnMedium);
    RouteObjectMessage(Name("HardButton"), kRadioButtonClick, &ChooseFreeLevelMode::OnHard);
    playButton = FindNodeBelow(layout, "PlayButton");
    // Play stays disabled until a tape is selected or a module is charted.
    SetEnabled(playButton, false);
    // The beat editor has nothing to practise.
    practiceButton = FindNodeBelow(layout, "PracticeButton");
    if (edit)
        HideAndDisable(practiceButton);
    else
        SetEnabled(practiceButton, false);
    // The easy radio button and difficulty 0 start out in agreement. SetDifficulty relies on
    // SetUpBoomBox having already stored the boombox and its home.
    if (auto* easy = dynamic_cast<RadioButtonNode*>(FindNodeBelow(layout, "EasyButton")))
        easy->SetChecked(true);
    SetDifficulty(0);
    // The shelf is set up last because it may open a wanted module at once, which goes through
    // ShowMyMusic and EnablePlay and needs the buttons found above.
    SetUpShelf(layout);
}

void ChooseFreeLevelMode::SetUpShelf(SceneNode* layout)
{
    tapeShelf = FindNodeBelow(layout, "tapes");
    myMusicButton = FindNodeBelow(layout, "MyMusicButton");
    songsButton = FindNodeBelow(layout, "SongsButton");
    // The tapes are shown first, so the button that returns to them starts hidden.
    HideAndDisable(songsButton);
    // The beat editor edits shipped lines only.
    if (edit || services.myMusic == nullptr)
    {
        HideAndDisable(myMusicButton);
        return;
    }
    shelf = std::make_unique<MyMusicShelf>(FindNodeBelow(layout, "my_music"), services.myMusic->GetFolder(),
                                           [this](const ShelfEntry& entry) { ChooseModule(entry); });
    RouteObjectMessage(Name("MyMusicButton"), kButtonClick, &ChooseFreeLevelMode::OnMyMusic);
    RouteObjectMessage(Name("SongsButton"), kButtonClick, &ChooseFreeLevelMode::OnSongs);
    RouteObjectMessage(Name("MyPrevButton"), kButtonClick, &ChooseFreeLevelMode::OnMyPrevious);
    RouteObjectMessage(Name("MyNextButton"), kButtonClick, &ChooseFreeLevelMode::OnMyNext);
    // A file dropped onto another screen opens here.
    if (const std::optional<std::string> wanted = services.myMusic->TakeWanted())
        OpenModule(*wanted);
}

void ChooseFreeLevelMode::ShowMyMusic(bool shown)
{
    if (!shelf)
        return;
    showingMyMusic = shown;
    // Switching shelves forgets both the charted module and any module still waiting, so a module
    // has to be chosen again to be played.
    moduleLevel.reset();
    pendingModule.reset();
    if (shown)
    {
        // Listing the folder is timed only for the log line below.
        const auto started = std::chrono::steady_clock::now();
        shelf->SetEntries(services.myMusic->List());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        LOG("My music lists %zu modules of %s in %.3f s.\n", shelf->GetEntries().size(),
            services.myMusic->GetFolder().c_str(), seconds);
    }
    shelf->SetShown(shown);
    if (tapeShelf != nullptr)
        tapeShelf->SetVisible(!shown);
    // Exactly one of the two shelf buttons is shown: the one that switches to the shelf not
    // currently showing.
    shown ? HideAndDisable(myMusicButton) : ShowAndEnable(myMusicButton);
    shown ? ShowAndEnable(songsButton) : HideAndDisable(songsButton);
    // What was selected on the other shelf is not what "Play" starts here.
    const bool tapeChosen = !shown && selected.has_value();
    EnablePlay(tapeChosen);
}

void ChooseFreeLevelMode::EnablePlay(bool enabled)
{
    SetEnabled(playButton, enabled);
    // In the beat editor the practice button stays hidden and disabled.
    if (!edit)
        SetEnabled(practiceButton, enabled);
}

void ChooseFreeLevelMode::OpenModule(const std::string& path)
{
    if (!shelf)
        return;
    ShowMyMusic(true);
    // Choose fails when the path is not among the listed entries; the note then names only the
    // file.
    if (!shelf->Choose(path))
        shelf->SetNote(std::filesystem::path(path).filename().string() + " is not in the music folder");
}

void ChooseFreeLevelMode::ShowShelfNote(const std::string& text)
{
    if (!shelf)
        return;
    // The shelf is shown only when it is hidden, because ShowMyMusic lists the folder again and
    // drops the chosen module.
    if (!showingMyMusic)
        ShowMyMusic(true);
    shelf->SetNote(text);
}

void ChooseFreeLevelMode::ChooseModule(const ShelfEntry& entry)
{
    // Any earlier module is dropped, and Play stays off until this one has been charted.
    moduleLevel.reset();
    EnablePlay(false);
    pendingModule = entry.path;
    pendingFrames = kChartAfterUpdates;
    // An entry that has facts has a chart already kept, which is only read, hence "Loading";
    // otherwise it is charted.
    shelf->SetNote(entry.facts ? "Loading " + MyMusicShelf::RowTitle(entry) + "..."
                               : "Charting " + MyMusicShelf::RowTitle(entry) + "...");
}

void ChooseFreeLevelMode::Update(float step)
{
    MessageRouter<ChooseFreeLevelMode, SceneApplicationMode>::Update(step);
    // The countdown starts at kChartAfterUpdates: with 2, the first update leaves 1 and the second
    // reaches 0 and charts, so the note has been drawn before the work starts.
    if (pendingModule && --pendingFrames <= 0)
        ChartChosenModule();
}

void ChooseFreeLevelMode::ChartChosenModule()
{
    // The path is copied before the reset, because the reset destroys the string that
    // *pendingModule refers to.
    const std::string path = *pendingModule;
    // Clearing the pending module before opening it means a module that throws is not tried again
    // on every update.
    pendingModule.reset();
    const std::string fileName = std::filesystem::path(path).filename().string();
    try
    {
        const LoadedModule loaded = services.myMusic->Open(path);
        moduleLevel = loaded.level;
        ChartFacts facts = loaded.facts;
        facts.fileName = fileName;
        shelf->SetFacts(path, facts);
        shelf->SetNote({});
        EnablePlay(true);
    }
    catch (const std::exception& error)
    {
        LOG("%s\n", error.what());
        // On failure moduleLevel stays empty and Play stays disabled from ChooseModule; only the
        // log keeps the full reason.
        shelf->SetProblem(path, ShortReason(error.what(), path, fileName));
    }
}

void ChooseFreeLevelMode::SetUpBoomBox(SceneNode* layout)
{
    boomBox = FindNodeBelow(layout, "BoomBox");
    if (boomBox == nullptr)
        return;
    boomBoxHome = {boomBox->GetLocal().x, boomBox->GetLocal().y};
    int index = 0;
    for (SceneNode* panel : boomBox->GetChildren())
    {
        // Panel i moves i * kPanelShift to the right: the third panel (index 2) moves 650.
        // SetDifficulty moves the whole box left by the same amount, which brings the chosen panel
        // to the box's home.
        panel->SetPosition(panel->GetLocal().x + kPanelShift * static_cast<float>(index), panel->GetLocal().y);
        if (auto* drawable = dynamic_cast<DrawableNode*>(panel))
            drawable->SetClipRect(kPanelClip);
        ++index;
    }
}

void ChooseFreeLevelMode::SetUpTapes(SceneNode* layout)
{
    // This local shadows the member shelf, which holds the module shelf rather than the tapes
    // node.
    SceneNode* shelf = FindNodeBelow(layout, "tapes");
    if (shelf == nullptr)
        return;
    for (SceneNode* tape : shelf->GetChildren())
    {
        ShowBelow(tape, "hilite", false);
        const Vector2f home{tape->GetLocal().x, tape->GetLocal().y};
        // Each tape starts 800 to the left of its home and slides back there.
        tape->SetPosition(home.x - 800.0f, home.y);
        auto slide = std::make_unique<SerialTask>();
        // The delay depends on the tape's home: at (100, 200) it is 0.3 - 0.03 + 0.15 = 0.42 s,
        // and at (1000, 0) it is 0. Tapes further right start sooner, tapes further down start
        // later, and negative delays become 0.
        const float wait = 0.3f - 0.0003f * home.x + 0.00075f * home.y;
        slide->Add(std::make_unique<TimedTask>(wait > 0.0f ? wait : 0.0f));
        slide->Add(
            std::make_unique<NodeLocationTask>(home, kSlideSeconds, std::make_shared<SmoothInterpolator>(10.0f)));
        tape->AddTask(std::move(slide));
        // Tapes without an open song still slide in, but they keep their case and locked cover and
        // get no button, so they cannot be selected.
        if (levelOfSong.count(tape->GetNodeName().GetString()) == 0)
            continue;
        ShowBelow(tape, "case", false);
        ShowBelow(tape, "tape_bw_locked", false);
        tapes->Add(tape);
    }
}

void ChooseFreeLevelMode::SelectSong(const std::string& song)
{
    // A song without an open free-play level changes neither the selection nor Play.
    if (levelOfSong.count(song) == 0)
        return;
    selected = song;
    EnablePlay(true);
}

std::optional<std::string> ChooseFreeLevelMode::SelectedLevel() const
{
    // On the module shelf the result is the charted module's level, which is empty until charting
    // succeeds.
    if (showingMyMusic)
        return moduleLevel;
    if (!selected)
        return std::nullopt;
    const auto it = levelOfSong.find(*selected);
    if (it == levelOfSong.end())
        return std::nullopt;
    return it->second->GetName().GetString();
}

void ChooseFreeLevelMode::SetDifficulty(int value)
{
    // A value outside 0 to kDifficulties - 1 is ignored and the current difficulty is kept.
    if (value < 0 || value >= kDifficulties)
        return;
    difficulty = value;
    if (boomBox == nullptr)
        return;
    // Clearing the boombox's tasks stops any slide in progress, so the new slide starts from
    // wherever the box is now.
    boomBox->ClearTasks({});
    // For value 2 the box heads to boomBoxHome.x - 650 over kBoomBoxSeconds.
    boomBox->AddTask(std::make_unique<NodeLocationTask>(
        Vector2f{boomBoxHome.x - kPanelShift * static_cast<float>(value), boomBoxHome.y}, kBoomBoxSeconds,
        std::make_shared<SmoothInterpolator>(2.0f)));
}

void ChooseFreeLevelMode::PlaySelected(bool practice)
{
    const std::optional<std::string> level = SelectedLevel();
    if (!level)
        return;
    if (edit)
    {
        // The editor gets the level name and the difficulty directly; no LevelChoice is built.
        OpenEditor(services.window, Name(*level), difficulty);
        return;
    }
    LevelChoice choice;
    try
    {
        // If the choice cannot be made, the error is logged and nothing starts.
        choice = ChooseLevel(services.resources, *level, difficulty);
    }
    catch (const std::exception& error)
    {
        LOG("%s\n", error.what());
        return;
    }
    // Back from the play, free play opens on the shelf with the module chosen again.
    if (showingMyMusic && shelf && shelf->GetSelected() != nullptr && services.myMusic != nullptr)
        services.myMusic->SetWanted(shelf->GetSelected()->path);
    if (practice)
    {
        // Practice set-up is pushed above this mode so that it can come back here; without a
        // window nothing happens.
        if (services.window != nullptr)
            services.window->QueueModeOperation(std::make_unique<PracticeSetupMode>(services, choice),
                                                ModeOperation::Push);
        return;
    }
    // Alone on the stack, like a story level: a round never leaves an old one below it.
    StartGame(services.window, choice);
}

void ChooseFreeLevelMode::OnPractice(const ObjectMessage&)
{
    PlaySelected(true);
}

void ChooseFreeLevelMode::OnMyMusic(const ObjectMessage&)
{
    ShowMyMusic(true);
}

void ChooseFreeLevelMode::OnSongs(const ObjectMessage&)
{
    ShowMyMusic(false);
}

void ChooseFreeLevelMode::OnMyPrevious(const ObjectMessage&)
{
    if (shelf)
        shelf->PreviousPage();
}

void ChooseFreeLevelMode::OnMyNext(const ObjectMessage&)
{
    if (shelf)
        shelf->NextPage();
}

void ChooseFreeLevelMode::OnMenu(const ObjectMessage&)
{
    // Leaving while a module waits to be charted: it is not charted.
    pendingModule.reset();
    // The menu replaces this mode through a fade, so this mode is not left below it.
    FadeTo(std::make_unique<MainMenuMode>(services), ModeOperation::Replace);
}

void ChooseFreeLevelMode::OnPlay(const ObjectMessage&)
{
    PlaySelected();
}

void ChooseFreeLevelMode::OnEasy(const ObjectMessage&)
{
    SetDifficulty(0);
}

void ChooseFreeLevelMode::OnMedium(const ObjectMessage&)
{
    SetDifficulty(1);
}

void ChooseFreeLevelMode::OnHard(const ObjectMessage&)
{
    SetDifficulty(2);
}
