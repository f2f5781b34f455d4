/*
 * The application mode that plays one level. Enter reloads the tuning values, builds the board and
 * the background, then either hands over to the intro or calls StartLevel. BuildLevel finds the
 * beat line, checks the song, fixes the randomness and the level's identity, builds the level
 * through LevelAssembly, connects the display, the mouse and the signals, and starts the music.
 * Presses by mouse, play key or pad reach the level through PressFloor or ClickLevel, with the
 * song time of the event, and are recorded for replays. Update drives the music, the autoplayer,
 * the replayer and the level in that order; Draw fixes the elapsed time the frame shows.
 */
#include "Game/Play/GameMode.h"

#include <cstdio>
#include <exception>

#include "Audio/MixerSound.h"
#include "Base/IFileSystem.h"
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/RandomNumberStream.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Effects/RankBG.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/BeatSpotMeter.h"
#include "Game/Play/CheatKey.h"
#include "Game/Play/FloorLayoutReader.h"
#include "Game/Play/HealthSoundChanger.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/IBoardDisplay.h"
#include "Game/Play/LevelAssembly.h"
#include "Game/Play/LevelSongCheck.h"
#include "Game/Play/LoopedBeatLine.h"
#include "Game/Play/PlayTimer.h"
#include "Game/Play/PracticeLoop.h"
#include "Game/Play/WindowAutoplayer.h"
#include "Game/Play/WindowReplayer.h"
#include "Game/Replay/LevelIdentity.h"
#include "Game/Timing/HitErrorGraph.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Platform/MessageBox.h"
#include "Platform/PadButtons.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
// Index i names the scene node of floor i, for 0 ... 3.
constexpr std::array<const char*, 4> kFloorNodes = {"Floor_green", "Floor_purple", "Floor_yellow", "Floor_blue"};
// The number of goal_N nodes the board is searched for.
constexpr int kGoals = 5;
constexpr const char* kMissingBeatLineText =
    "There was no beatline yet defined for this level.  You should go edit it.";

// The index is not checked, so it must be 0 ... 3. A null board gives null.
SceneNode* FloorNode(SceneNode* board, int index)
{
    return board != nullptr ? board->FindChild(Name(kFloorNodes[static_cast<size_t>(index)])) : nullptr;
}

// Beat-line names come from data files: only a plain file name may become a path.
bool IsPlainFileName(const std::string& name)
{
    // Empty names, "." and "..", any '/' and embedded NULs are refused: "level1" passes, "../x"
    // does not.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
} // namespace

// A practice always skips the intro.
GameMode::GameMode(const LevelChoice& choice, bool skipIntro, const GameServices& services)
    : choice(choice), skipIntro(skipIntro || choice.practice.has_value()), services(services)
{
}

GameMode::~GameMode()
{
    // Only its own level: a mode made but never entered leaves a running level alone.
    if (level != nullptr && services.music.GetListener() == level)
        services.music.SetListener(nullptr);
}

void GameMode::Enter()
{
    LOG("*** GameMode::Setup\n");
    MyApplicationMode::Enter();
    ResourceManager& resources = services.resources;
    // The tuning values may have been edited since the last play.
    resources.UnloadFile(GlobalConstants::kFile);
    TryLoadGroup(resources, GlobalConstants::kFile);
    // The board is built before the background. Floor layouts, floor rectangles and goals are all
    // later read from it.
    BuildBoard();
    BuildBackground();
    // A story level waits for its intro, which requests the start; the level then starts when
    // this mode is on top again.
    if (choice.playKind == GameLevel::Story && !skipIntro && !introRequested.empty())
        introRequested(*this);
    else
        StartLevel();
}

void GameMode::BuildBoard()
{
    ResourceManager& resources = services.resources;
    const Name layoutName("gameboardLayout");
    // The board's groups are loaded only when its layout is not already there, so a second play
    // reuses them.
    if (resources.GetObject<SceneLayout>(layoutName) == nullptr)
    {
        for (const char* group : {"game_board_rsc", "game_screen", "game_sounds"})
            TryLoadGroup(resources, group);
    }
    if (const SceneLayout* layout = resources.GetObject<SceneLayout>(layoutName))
    {
        board = InstantiateInMode(*layout, *this);
        if (board != nullptr)
            board->SetParent(GetRoot());
    }
    else
        LOG("The game board layout \"gameboardLayout\" is missing.\n");
    if (board == nullptr)
        return;
    if (auto* title = dynamic_cast<AnimatedSpriteNode*>(board->FindChild(Name("Title"))))
    {
        if (choice.playKind == GameLevel::Story)
            title->SetFrame(choice.selector - 1);
        else
            title->SetVisible(false);
    }
}

void GameMode::BuildBackground()
{
    ResourceManager& resources = services.resources;
    // The city number names both the layout and its group: city 3 looks for "bg_city_3Layout" in
    // "city_3".
    const std::string city = std::to_string(choice.GetCity());
    const Name layoutName("bg_city_" + city + "Layout");
    if (resources.GetObject<SceneLayout>(layoutName) == nullptr)
        TryLoadGroup(resources, "city_" + city);
    const SceneLayout* layout = resources.GetObject<SceneLayout>(layoutName);
    if (layout == nullptr)
        return;
    background = InstantiateInMode(*layout, *this);
    if (background == nullptr)
        return;
    background->SetNodeName(Name("bg"));
    background->SetParent(GetRoot());
    // Sent to the back, so the board is drawn over it.
    background->SendToBack();
}

void GameMode::StartLevel()
{
    started = true;
    // A tutorial level plays its script's lines, looping, as play kind 2 (its own line without one).
    if (!BuildLevel())
    {
        // No LevelStart message and no background lights follow a failed build.
        startFailed();
        return;
    }
    Send(Name("LevelStart"));
    if (background != nullptr)
    {
        RankBG::MakeBackgroundLights(*this, background, level->GetContext().constants.minHealthForBGFX, level,
                                     level->GetScore().GetHealth());
    }
}

BeatLine* GameMode::FindBeatLine(std::string& loadProblem)
{
    ResourceManager& resources = services.resources;
    // Three tries, each only if the last found nothing: already loaded, loaded from its group,
    // then loaded again after the file system restarts. loadProblem keeps the last load's
    // complaint.
    const Name lineName = choice.definition->beatline;
    if (BeatLine* line = resources.GetObject<BeatLine>(lineName))
        return line;
    TryLoadGroup(resources, lineName.GetString(), &loadProblem);
    if (BeatLine* line = resources.GetObject<BeatLine>(lineName))
        return line;
    // A beat line written since the data was indexed.
    if (Kestrum::IFileSystem* files = services.application != nullptr ? services.application->GetFiles() : nullptr)
    {
        files->Stop();
        files->Start();
    }
    TryLoadGroup(resources, lineName.GetString(), &loadProblem);
    return resources.GetObject<BeatLine>(lineName);
}

void GameMode::ReportStartProblem(const std::string& problem)
{
    LOG("%s\n", problem.c_str());
    // The problem is logged and also shown to the player in an error box.
    ShowMessageBox("Oops", problem, MessageBoxIcon::Error);
}

void GameMode::ReportMissingBeatLine(const std::string& loadProblem)
{
    const std::string lineName = choice.definition->beatline.GetString();
    // A complaint from the load means the file exists but is broken.
    if (!loadProblem.empty())
    {
        // The file is there but broken: its cause is shown, and no empty line is written to take
        // its place.
        ReportStartProblem("Level '" + choice.name.GetString() + "': the beatline '" + lineName +
                           "' could not be loaded.\n" + loadProblem);
        return;
    }
    LOG("Level \"%s\": %s\n", choice.name.GetText(), kMissingBeatLineText);
    std::fprintf(stderr, "Level '%s': there was no beatline '%s' yet defined for this level.\n", choice.name.GetText(),
                 lineName.c_str());
    ShowMessageBox("Oops", kMissingBeatLineText, MessageBoxIcon::Error);
    // An empty line for the editor to start from, in the player's own folder where the file
    // index and the editor look for beat lines.
    std::string folder = userDataDirectory;
    // The mode's own userDataDirectory is preferred over the application's.
    if (folder.empty() && services.application != nullptr)
        folder = services.application->GetUserDataDirectory();
    // Names that could reach outside the folder are never written.
    if (!folder.empty() && IsPlainFileName(lineName))
    {
        std::string path;
        try
        {
            // path is set inside the try, so a failure while building it is logged with an empty
            // path.
            path = BeatLineFilePath(folder, Name(lineName));
            BeatLine empty(Name(lineName), 0);
            SaveBeatLine(empty, path);
        }
        catch (const std::exception& error)
        {
            LOG("Could not write %s: %s\n", path.c_str(), error.what());
        }
    }
}

std::array<DanceFloorLayout, 4> GameMode::ReadFloorLayouts() const
{
    std::array<DanceFloorLayout, 4> layouts;
    for (int i = 0; i < 4; ++i)
    {
        // A floor with no node on the board keeps a default layout.
        if (SceneNode* floor = FloorNode(board, i))
            layouts[static_cast<size_t>(i)] = ReadFloorLayout(*floor);
    }
    return layouts;
}

bool GameMode::BuildLevel()
{
    ResourceManager& resources = services.resources;
    MusicManager& music = services.music;
    const GameLevelDataBase& definition = *choice.definition;

    // A tutorial's script brings the lines of its lesson.
    if (choice.playKind == GameLevel::Tutorial && scriptFactory)
        script = scriptFactory(*this);
    BeatLine* line = nullptr;
    // The script's line wins; the level's own beat line is searched for only when the script has
    // none.
    const IBeatLine* played = script ? script->GetBeatLine() : nullptr;
    if (played == nullptr)
    {
        std::string loadProblem;
        line = FindBeatLine(loadProblem);
        if (line == nullptr)
        {
            ReportMissingBeatLine(loadProblem);
            return false;
        }
        played = line;
    }
    // A level ends with its song: one that cannot play would sit on a board where nothing happens.
    const std::string songProblem = FindSongProblem(choice.name, definition, resources,
                                                    [&sounds = services.sounds](uint32_t handle)
                                                    { return MusicControl(sounds).GetLengthSeconds(handle); });
    if (!songProblem.empty())
    {
        ReportStartProblem(songProblem);
        return false;
    }
    // The randomness is fixed before the beats are redrawn, so a replay redraws the beats it was
    // recorded with.
    TakeStartRandomness();
    // Each play draws its random beats anew.
    if (line != nullptr)
        line->RedrawRandomBeats();
    const auto* song = resources.GetObject<MixerSound>(definition.song);
    // The identity covers the line as written, before any practice loop wraps it. A level with no
    // song digests as 0.
    identity = IdentifyLevel(definition, played, song != nullptr ? song->GetContentDigest() : 0);
    // A practice plays the line through its loop.
    if (choice.practice)
    {
        // The looped line is owned by the mode, and played now points into it.
        practiceLine = std::make_unique<LoopedBeatLine>(*played);
        played = practiceLine.get();
    }
    // A replay recorded on a changed level stops the start after its problem is reported.
    if (!CheckReplayIdentity())
        return false;

    GameLevel::Setup setup;
    setup.definition = &definition;
    setup.beatLine = played;
    setup.constants = GlobalConstants::Read(resources);
    setup.playKind = choice.playKind;
    setup.cheatKeys = cheatKeys;
    // A practice never loses by health.
    setup.noFail = choice.practice.has_value();
    // The mode itself serves as the database for dancers, queues and sets.
    setup.database = this;
    setup.modeSender = this;
    if (services.application != nullptr)
        setup.random = &services.application->GetRandomNumberStream();
    setup.resources = &resources;
    setup.layouts = ReadFloorLayouts();
    assembly = std::make_unique<LevelAssembly>(&music);
    // The assembly owns the level; level is only a pointer into it.
    level = &assembly->Build(setup);
    if (replay && services.window != nullptr)
        replayer = std::make_unique<WindowReplayer>(*services.window, assembly->GetClock(), replay->inputs);
    // endReported passes levelEnded on at most once.
    level->playEnded.connect(
        [this](const LevelResult& result)
        {
            if (endReported)
                return;
            endReported = true;
            levelEnded(result);
        });
    if (script)
        level->tutorialWinCheat.connect([this] { script->Finish(); });
    Add(std::make_unique<CheatKey>(*this, *level, resources));

    if (displayFactory)
        display = displayFactory(*this, board, *level);
    // A null display leaves the level showing and sounding nothing.
    level->SetFeedback(display.get());
    connections.emplace_back(ConnectMouseMoved(
        [this](int x, int y)
        {
            Record(ReplayInput::Kind::Move, std::nullopt, x, y, 0);
            // The last mouse position is what ClickLevel uses when there is no display.
            mouse = {static_cast<float>(x), static_cast<float>(y)};
            if (display)
                display->OnMouseMoved(x, y);
        }));
    level->GetJudge().SetAudioOffsetMs(playSettings.audioOffsetMs);
    level->GetContext().visualOffsetMs = static_cast<float>(playSettings.visualOffsetMs);
    ConnectFloorMouseAreas();
    ShowGoals();

    assembly->StartMusic(resources.GetObject<MixerSound>(definition.song), resources,
                         choice.practice ? &*choice.practice : nullptr);
    if (choice.practice)
        StartPracticeLoop();
    LOG("Song %s: %.2f seconds\n", definition.song.GetText(), music.GetSongLengthSeconds());

    AddCrowdSounds();
    if (choice.playKind == GameLevel::Story)
        storyLevelStarted(*level);
    // A tutorial's song loops, so only other plays show the timer.
    if (choice.playKind != GameLevel::Tutorial)
        StartTimer();
    else
        HideTimer();
    // The assembly starts only after every signal and display is connected.
    assembly->Start();

    if (autoplayMs && services.window != nullptr)
    {
        std::array<std::optional<Vector2f>, 4> points;
        // With no point given, every open floor with a "bkg" node gets its rectangle, and the
        // autoplayer aims at its centre.
        const FloorRects rects = GetFloorRects();
        for (size_t i = 0; i < 4; ++i)
            if (const std::optional<Rectf>& rect = rects[i])
                points[i] = Vector2f{rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f};
        autoplayer =
            std::make_unique<WindowAutoplayer>(*services.window, assembly->GetClock(), *played, *autoplayMs, points);
        // Keys win over pad buttons; with neither, the autoplayer presses at the floor centres.
        if (autoplayKeys)
            autoplayer->UseKeys(
                {playSettings.keys[0], playSettings.keys[1], playSettings.keys[2], playSettings.keys[3]});
        else if (autoplayPad)
            autoplayer->UsePadButtons(PadButtonsOfFloors(playSettings.padFloors));
    }
    return true;
}

void GameMode::StartPracticeLoop()
{
    practiceLoop = std::make_unique<PracticeLoop>(services.music, *level, *practiceLine, *choice.practice);
    practiceLoop->loopEnded.connect([this](int loop, const std::vector<double>& offsetsMs, int missed)
                                    { ShowPracticeLoop(loop, offsetsMs, missed); });
    practiceLoop->finished.connect(
        [this]
        {
            // The end of the practice wins the level unless it has already ended.
            if (level != nullptr && !level->IsEnded())
                level->Won();
        });
    practiceLoop->Start();
}

void GameMode::ShowPracticeLoop(int loop, const std::vector<double>& offsetsMs, int missed)
{
    HitErrorStats stats;
    for (double offset : offsetsMs)
        stats.Add(offset);
    std::printf("practice: loop %d hits %d missed %d mean-offset %.1f spread %.1f\n", loop, stats.GetCount(), missed,
                stats.GetMean(), stats.GetSpread());
    // Flushed so each loop's line appears as it ends.
    std::fflush(stdout);
    if (practiceGraph != nullptr)
        practiceGraph->RemoveFromMode();
    const GameLevelDataBase* definition = level != nullptr ? level->GetContext().definition : nullptr;
    if (definition == nullptr)
        return;
    auto graph = std::make_unique<HitErrorGraph>(kPracticeGraphArea, definition->perfectClickMS,
                                                 definition->goodClickMS, kPracticeGraphDepth);
    graph->SetOffsets(offsetsMs);
    graph->SetFont(services.resources.GetObject<Graphics::Font>(Name("Verdana8")));
    graph->SetName(Name("practice_graph"));
    // Loop 2 with one hit and three misses reads "loop 2   1 hit   3 missed".
    graph->SetHeading("loop " + std::to_string(loop) + "   " + std::to_string(stats.GetCount()) +
                      (stats.GetCount() == 1 ? " hit   " : " hits   ") + std::to_string(missed) + " missed");
    practiceGraph = graph.get();
    Add(std::move(graph));
}

std::optional<double> GameMode::SongMsOf(const InputEvent& event) const
{
    const IBeatClock* clock = assembly ? &assembly->GetClock() : nullptr;
    if (clock == nullptr || !clock->HasSongTimes())
        return std::nullopt;
    return clock->GetSongMsAt(event.seconds);
}

FloorRects GameMode::GetFloorRects(std::optional<Vector2f> drawnAt) const
{
    FloorRects rects;
    for (int i = 0; i < 4; ++i)
    {
        if (level == nullptr || level->GetFloor(i) == nullptr)
            continue;
        if (SceneNode* floor = FloorNode(board, i))
            if (SceneNode* bkg = floor->FindChild(Name("bkg"));
                bkg != nullptr && (!drawnAt || bkg->ContainsPoint(*drawnAt)))
                rects[static_cast<size_t>(i)] = bkg->GetWorldRect();
    }
    return rects;
}

int GameMode::FloorAt(Vector2f point) const
{
    // Only where a floor is drawn: a press on a transparent corner of its picture is on no floor,
    // as the hover shows it. Where two floors' pictures meet, the nearer centre takes the point.
    return FloorUnder(GetFloorRects(point), point);
}

void GameMode::ClickLevel(int floor, std::optional<double> clickSongMs)
{
    // Judged by when the press happened, not by the update that takes it.
    if (level)
        level->Click(floor, display ? display->GetBeatCenterPosition() : mouse, clickSongMs);
}

bool GameMode::IsPlaying() const
{
    return level != nullptr && !level->IsEnded() && !level->IsPaused();
}

void GameMode::Record(ReplayInput::Kind kind, std::optional<double> songMs, int x, int y, int key)
{
    if (!recording || !started || level == nullptr || level->IsEnded())
        return;
    ReplayInput input;
    input.kind = kind;
    input.update = playUpdates;
    // A move carries no time of its own: it is taken where the song is heard now.
    input.songMs = songMs ? *songMs : services.music.GetPositionSeconds() * 1000.0;
    input.x = x;
    input.y = y;
    input.key = key;
    // Of the moves one update takes, the last is where the mouse was for what follows.
    if (kind == ReplayInput::Kind::Move && !recordedInputs.empty() &&
        recordedInputs.back().kind == ReplayInput::Kind::Move && recordedInputs.back().update == playUpdates)
    {
        // Three moves in update 7 leave one entry, holding the last position.
        recordedInputs.back() = input;
        return;
    }
    recordedInputs.push_back(input);
}

void GameMode::TakeStartRandomness()
{
    IRandomNumberStream* stream =
        services.application != nullptr ? &services.application->GetRandomNumberStream() : nullptr;
    if (replay)
    {
        SetBeatRand15State(replay->beatRandom);
        // An empty saved state is skipped. A state the stream refuses is only logged, and the play
        // goes on.
        if (stream != nullptr && !replay->playRandom.empty() && !stream->LoadState(replay->playRandom))
            LOG("%s: the play stream's state was not taken\n", replayWhere.c_str());
    }
    // Saved after any replay state is loaded, so a new recording starts from the same states.
    startBeatRandom = GetBeatRand15State();
    startPlayRandom = stream != nullptr ? stream->SaveState() : std::string();
}

void GameMode::SetReplay(std::shared_ptr<const Replay> played, std::string where)
{
    replay = std::move(played);
    replayWhere = std::move(where);
}

bool GameMode::CheckReplayIdentity()
{
    if (!replay)
        return true;
    const std::vector<std::string> changed = ChangedParts(replay->identity, identity);
    if (!changed.empty())
    {
        std::string parts;
        for (size_t i = 0; i < changed.size(); ++i)
            parts += (i == 0 ? "" : i + 1 == changed.size() ? " and " : ", ") + changed[i];
        const std::string problem = replayWhere + ": the replay was recorded on another version of the level '" +
                                    choice.name.GetString() + "': its " + parts +
                                    (changed.size() == 1 ? " has" : " have") + " changed since.";
        ReportStartProblem(problem);
        return false;
    }
    return true;
}

void GameMode::ConnectFloorMouseAreas()
{
    for (int i = 0; i < 4; ++i)
    {
        SceneNode* node = FloorNode(board, i);
        SceneNode* bkg = node != nullptr ? node->FindChild(Name("bkg")) : nullptr;
        // Only open floors with a "bkg" node get hover routes.
        if (level->GetFloor(i) == nullptr || bkg == nullptr)
            continue;
        // The one route of the hover from the scene: the level keeps it and tells the rest.
        GameLevel* running = level;
        connections.emplace_back(
            bkg->mouseEnter.connect([running, i](SceneNode*, Vector2f) { running->SetHoveredFloor(i); }));
        connections.emplace_back(
            bkg->mouseLeave.connect([running, i](SceneNode*, Vector2f) { running->LeaveFloor(i); }));
    }
}

void GameMode::ShowGoals()
{
    if (board == nullptr)
        return;
    const std::vector<Name>& trophies = choice.definition->trophies;
    for (int i = 1; i <= kGoals; ++i)
    {
        SceneNode* goal = board->FindChild(Name("goal_" + std::to_string(i)));
        if (goal == nullptr)
            continue;
        // With two trophies, goal_1 and goal_2 show and goal_3 ... goal_5 are hidden.
        const bool shown = trophies.size() >= static_cast<size_t>(i);
        goal->SetVisible(shown);
        if (shown)
            goalShown(goal, trophies[static_cast<size_t>(i) - 1]);
    }
}

void GameMode::StartTimer()
{
    auto* text =
        board != nullptr ? dynamic_cast<TextSpriteNode*>(board->FindChild(Name("text_duration_number"))) : nullptr;
    if (text == nullptr)
        return;
    text->SetVisible(true);
    MusicManager& music = services.music;
    // The timer reads the song's position and length live through the music manager.
    Add(std::make_unique<PlayTimer>(
        text, [&music] { return music.GetPositionSeconds(); }, [&music] { return music.GetSongLengthSeconds(); }));
}

void GameMode::HideTimer()
{
    // A tutorial's song loops: it has no length to show.
    for (const char* name : {"text_duration_number", "time_plate"})
        if (SceneNode* node = board != nullptr ? board->FindChild(Name(name)) : nullptr)
            node->SetVisible(false);
}

void GameMode::AddCrowdSounds()
{
    MusicManager& music = services.music;
    // -1 when there is no music to ask.
    const int firstExtra = music.GetMusic() != nullptr ? music.GetMusic()->GetExtraTrackOffset() : -1;
    auto changer = std::make_unique<HealthSoundChanger>(level->GetContext(), choice.GetCity(), firstExtra);
    // The changer's volumes are applied to the mixer's channels.
    changer->channelVolumeChanged.connect([&music](int channel, int volume)
                                          { music.SetChannelVolume(channel, volume); });
    Add(std::move(changer));
}

void GameMode::Activate()
{
    MyApplicationMode::Activate();
    // The game cursor is the only pointer in play: neither the platform's arrow nor the menus'
    // drawn one may show beside it.
    if (services.window != nullptr)
    {
        services.window->SetCursor(CursorShape::None, nullptr, 0, 0);
        services.window->SetUseSystemCursor(false);
    }
    if (display)
        display->SetPointerShown(true);
    // Whatever paused the level is over once this mode is on top again.
    pausedForFocus = false;
    if (started && level)
    {
        MusicManager& music = services.music;
        music.Pause();
        music.Resume();
        // The level resumes here, after the music.
        level->SetPaused(false);
    }
    else if (startRequested)
        StartLevel();
}

void GameMode::Deactivate()
{
    LOG("*** GameMode::Exit\n");
    MusicManager& music = services.music;
    // Music already paused is left as it is.
    if (!music.IsPaused())
        music.Pause();
    if (services.window != nullptr)
    {
        Window& window = *services.window;
        auto* arrow = services.resources.GetObject<Graphics::Image>(Name("CursorArrow"));
        // The arrow image may be missing; the arrow shape is set either way.
        window.SetCursor(CursorShape::Arrow, arrow, 0, 0);
        window.SetUseSystemCursor(true);
    }
    if (display)
        display->SetPointerShown(false);
    MyApplicationMode::Deactivate();
}

void GameMode::Exit()
{
    LOG("*** GameMode::Destroy\n");
    // The connections are cut first, so no mouse or hover callback runs while the rest is torn
    // down.
    connections.clear();
    autoplayer.reset();
    MusicManager& music = services.music;
    music.Stop();
    music.SetListener(nullptr);
    MyApplicationMode::Exit();
}

void GameMode::Update(float step)
{
    const bool playing = IsPlaying();
    // playUpdates counts only updates spent playing. The recorder and the replayer both key inputs
    // by it, so a replay delivers each input in the same update it was recorded in.
    if (playing)
        ++playUpdates;
    services.music.Update(step);
    // IsPlaying is asked again after the music's update, while the replayer below goes by the
    // value from before it.
    if (autoplayer && IsPlaying())
        autoplayer->Update();
    if (replayer && playing)
    {
        deliveringReplay = true;
        // deliveringReplay is true only while the replayer hands its inputs in.
        replayer->Update(playUpdates);
        deliveringReplay = false;
    }
    MyApplicationMode::Update(step);
    if (level)
        level->Update(step);
}

void GameMode::Draw()
{
    // Cleared first, so a frame not drawn in play leaves nothing for MotionOfLastFrame.
    lastDrawnFor.reset();
    if (level == nullptr || level->GetContext().clock == nullptr || !IsPlaying())
    {
        MyApplicationMode::Draw();
        return;
    }
    PlayContext& context = level->GetContext();
    const IBeatClock& clock = *context.clock;
    if (services.application != nullptr && services.application->DrawsForShowTime())
    {
        // The heard time, held to a steady pace: read at the moment shifted by what the steady
        // clock makes of it.
        const double showAt = services.application->GetFrameShowSeconds();
        const double heardMs = clock.GetSongMsAt(showAt);
        const double steadyMs = drawnSongClock.At(showAt, heardMs);
        // The elapsed time is read later by the gap between the steady and the heard song time:
        // steady 1002 ms against heard 1000 ms reads it 0.002 s later.
        context.frameElapsedMs = clock.GetElapsedAt(showAt + (steadyMs - heardMs) * 0.001);
    }
    // The step and elapsed time this frame was drawn for are kept for MotionOfLastFrame.
    lastDrawnFor = DrawnFor{clock.GetBeatLineStep(), context.frameElapsedMs.value_or(clock.GetElapsed())};
    MyApplicationMode::Draw();
    // Cleared after drawing, so reads outside a draw use the clock's own elapsed time.
    context.frameElapsedMs.reset();
}

std::optional<FrameMotion> GameMode::MotionOfLastFrame(double shownAt) const
{
    if (!lastDrawnFor || level == nullptr || !IsPlaying())
        return std::nullopt;
    const PlayContext& context = level->GetContext();
    const IBeatClock& clock = *context.clock;
    // A step that has changed since the draw measures elapsed time from another origin, so no
    // motion is reported.
    if (clock.GetBeatLineStep() != lastDrawnFor->beatLineStep)
        return std::nullopt;
    const BeatSpotMeter* meter = level->GetMeter();
    // Without a meter, 12 steps shown, as in FrameMotion's default.
    const int stepsShown = meter != nullptr ? meter->GetStepsShown() : 12;
    return FrameMotion{shownAt, TracedDotStepsBefore(lastDrawnFor->elapsedMs, clock, context.visualOffsetMs),
                       TracedDotStepsBefore(clock.GetElapsedAt(shownAt), clock, context.visualOffsetMs), stepsShown};
}

MessageResult GameMode::Input(const InputEvent& event)
{
    // The press is recorded before it is judged, with the same song time, at the floor drawn under
    // it.
    if (event.kind == InputEvent::Kind::ButtonDown && level != nullptr && !IgnoresInput())
    {
        const std::optional<double> at = SongMsOf(event);
        Record(ReplayInput::Kind::Press, at, event.x, event.y, 0);
        const Vector2f point{static_cast<float>(event.x), static_cast<float>(event.y)};
        ClickLevel(FloorAt(point), at);
    }
    else if (event.kind == InputEvent::Kind::KeyDown && IsPlayKey(event.key))
    {
        // Only a press clicks, but the key is reported as handled either way and reaches nothing
        // else.
        if (event.IsPress())
            PressFloor(playSettings.FloorOfKey(event.key), ReplayInput::Kind::Key, event.key, event);
        return MessageResult::Handled;
    }
    else if (event.kind == InputEvent::Kind::PadDown || event.kind == InputEvent::Kind::PadUp)
        return PadInput(event);
    return MyApplicationMode::Input(event);
}

MessageResult GameMode::PadInput(const InputEvent& event)
{
    if (level == nullptr)
        return MessageResult::NotHandled;
    // The pad's Start button pauses, even while input is ignored.
    if (event.kind == InputEvent::Kind::PadDown && event.padButton == PadButton::Start)
        Pause();
    else if (event.kind == InputEvent::Kind::PadDown && !IgnoresInput())
    {
        const int floor = playSettings.FloorOfPadButton(event.padButton);
        // Buttons with no floor (-1), or on a closed floor, are swallowed without a click.
        if (floor >= 0 && level->GetFloor(floor) != nullptr)
            PressFloor(floor, ReplayInput::Kind::Pad, event.padButton, event);
    }
    return MessageResult::Handled;
}

void GameMode::PressFloor(int floor, ReplayInput::Kind kind, int key, const InputEvent& event)
{
    // One press shows the floor and clicks it.
    const std::optional<double> at = SongMsOf(event);
    Record(kind, at, 0, 0, key);
    // The floor is highlighted before it is clicked.
    level->SetHoveredFloor(floor);
    ClickLevel(floor, at);
}

bool GameMode::IsPlayKey(int key) const
{
    // Escape, and F8 while someone listens for it, come first.
    if (key == kKeyEscape || (key == kKeyF8 && !editRequested.empty()) || IgnoresInput() || level == nullptr)
        return false;
    const int floor = playSettings.FloorOfKey(key);
    return floor >= 0 && level->GetFloor(floor) != nullptr;
}

MessageResult GameMode::KeyDown(int key)
{
    // Escape pauses even while input is ignored.
    if (key == kKeyEscape)
    {
        Pause();
        return MessageResult::Handled;
    }
    if (IgnoresInput())
        return MessageResult::Handled;
    if (key == kKeyF8 && !editRequested.empty())
    {
        editRequested();
        return MessageResult::Handled;
    }
    return MyApplicationMode::KeyDown(key);
}

MessageResult GameMode::KeyUp(int key)
{
    // While input is ignored, key and mouse events are swallowed here.
    return IgnoresInput() ? MessageResult::Handled : MyApplicationMode::KeyUp(key);
}

MessageResult GameMode::MouseMove(int x, int y)
{
    return IgnoresInput() ? MessageResult::Handled : MyApplicationMode::MouseMove(x, y);
}

MessageResult GameMode::MouseDown(MouseButton button, int x, int y)
{
    return IgnoresInput() ? MessageResult::Handled : MyApplicationMode::MouseDown(button, x, y);
}

MessageResult GameMode::MouseUp(MouseButton button, int x, int y)
{
    return IgnoresInput() ? MessageResult::Handled : MyApplicationMode::MouseUp(button, x, y);
}

void GameMode::MouseLeave()
{
    if (!IgnoresInput())
        MyApplicationMode::MouseLeave();
}

void GameMode::HandleMessage(const ObjectMessage& message)
{
    static const Name buttonClick("ButtonClick");
    static const Name pauseButton("button_pause");
    if (message.name == buttonClick)
    {
        // Only a "ButtonClick" from the object named "button_pause" pauses; every other message
        // goes to the base mode.
        if (Object* sender = GetObject(message.sender); sender != nullptr && sender->GetName() == pauseButton)
        {
            Pause();
            return;
        }
    }
    MyApplicationMode::HandleMessage(message);
}

void GameMode::Pause()
{
    // Pause is a no-op without a level, or once the level has ended or is already paused.
    if (!level || level->IsEnded() || level->IsPaused())
        return;
    level->SetPaused(true);
    pauseMenuRequested(*this);
}

void GameMode::PauseForFocusLoss()
{
    if (!level || level->IsEnded() || level->IsPaused())
        return;
    // The flag is set before pausing, so ResumeAfterFocusLoss can tell this pause from one the
    // player made.
    pausedForFocus = true;
    Pause();
}

void GameMode::ResumeAfterFocusLoss()
{
    // Only a pause made by losing focus is undone here.
    if (!pausedForFocus)
        return;
    pausedForFocus = false;
    if (!level || !level->IsPaused())
        return;
    // The menu closes and this mode, on top again, resumes the level and its music.
    if (!pauseMenuCloseRequested.empty())
        pauseMenuCloseRequested(*this);
    else
        level->SetPaused(false);
}
