/*
 * Runs the beat editor screen over the shared EditorState. Enter loads only the data that is
 * missing, builds the layout and opens the level's line if none is open. It then makes the origin,
 * a music clock, the dot meter and the marker meter, whose writer is WriteBeat. Activate prepares
 * and starts the song and empties the meters so they rebuild. Update drives the music before the
 * objects. Writes, steps and resolution changes remove the meter entries they touch. Exit makes
 * the meters let go of the line before the state clears and the level data reloads.
 */
#include "Game/Editor/EditMode.h"

#include <cmath>
#include <map>

#include "Audio/MixerSound.h"
#include "Base/IFileSystem.h"
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Editor/EditBeatMeter.h"
#include "Game/Editor/EditConfirmMode.h"
#include "Game/Editor/EditDotMeter.h"
#include "Game/Editor/EditGrid.h"
#include "Game/Editor/EditorSave.h"
#include "Game/Editor/EditorState.h"
#include "Game/Editor/LegacyScreen.h"
#include "Game/Editor/YesNoDialogMode.h"
#include "Game/LegacyLayout/TextSpriteObject.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelMusic.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/PlayTimer.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/StartupLoading.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Platform/MessageBox.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SceneLayout.h"

namespace
{
constexpr int kJumpSteps = 4;
constexpr float kOutlineRise = 15.0f;
constexpr float kTimeTextX = 10.0f;
constexpr float kTimeTextY = 50.0f;
constexpr float kTimeTextWrap = 1000.0f;
constexpr float kTimeTextDepth = 1000.0f;

// Maps each colour radio button's name to the colour index written into beats.
const std::map<Name, int>& ColorMap()
{
    static const std::map<Name, int> colors{{Name("EditSelectColor0"), 0},
                                            {Name("EditSelectColor1"), 1},
                                            {Name("EditSelectColor2"), 2},
                                            {Name("EditSelectColor3"), 3},
                                            {Name("EditSelectColor4"), 4}};
    return colors;
}

// Maps each type radio button's name to the integer that MakeEditorBeat casts to BeatType.
const std::map<Name, int>& TypeMap()
{
    static const std::map<Name, int> types{
        {Name("EditSelectTypeStar"), 3},  {Name("EditSelectTypeSquare"), 4},  {Name("EditSelectTypeCircle"), 5},
        {Name("EditSelectTypeHeart"), 6}, {Name("EditSelectTypeDiamond"), 7}, {Name("EditSelectTypePlain"), 1},
        {Name("EditSelectTypeSuper"), 8}, {Name("EditSelectTypeScore"), 2},   {Name("EditSelectTypeNone"), 0}};
    return types;
}

// Function-local, so a maker set before any editor exists is kept; an empty maker means the
// default screen.
EditMode::ScreenMaker& MenuMaker()
{
    static EditMode::ScreenMaker maker;
    return maker;
}

EditMode::ScreenMaker& LevelSelectMaker()
{
    static EditMode::ScreenMaker maker;
    return maker;
}

Window* TheWindow()
{
    // Null without an application, so every leave or dialog request is then skipped.
    return Application::Exists() ? Application::GetWindow() : nullptr;
}
} // namespace

void EditMode::SetMenuMaker(ScreenMaker maker)
{
    MenuMaker() = std::move(maker);
}

void EditMode::SetLevelSelectMaker(ScreenMaker maker)
{
    LevelSelectMaker() = std::move(maker);
}

std::unique_ptr<ApplicationMode> EditMode::MakeMenu(const GameServices& services)
{
    // Falls back to a MainMenuMode when no maker is set.
    return MenuMaker() ? MenuMaker()() : std::make_unique<MainMenuMode>(services);
}

std::unique_ptr<ApplicationMode> EditMode::MakeLevelSelect(const GameServices& services)
{
    // Without a level-select maker the menu is used instead.
    return LevelSelectMaker() ? LevelSelectMaker()() : MakeMenu(services);
}

EditMode::EditMode(const GameLevelDataBase& definition, const Name& levelName, GameServices services)
    : definition(definition), levelName(levelName), services(services), state(EditorState::Get())
{
    SetDrawMode(kTranslucent);
    // The level's line may live in a file of its own that nobody loaded yet.
    const Name lineName = definition.beatline;
    // Loaded only when missing, so a line already loaded is not replaced.
    if (!lineName.IsEmpty() && services.resources.GetObject<BeatLine>(lineName) == nullptr)
        services.resources.Load(lineName.GetString());
    // Without an application userDirectory stays empty.
    if (services.application != nullptr)
        userDirectory = services.application->GetUserDataDirectory("");
}

EditMode::~EditMode() = default;

BeatLine* EditMode::GetEditedLine() const
{
    return state.editedLine;
}

void EditMode::Enter()
{
    ResourceManager& resources = services.resources;
    // The board's images and the songs stay loaded from the start-up; only what is missing loads
    // (loading a file again would replace images that live screens draw).
    if (resources.GetObject<SceneLayout>(Name("gameboardLayout")) == nullptr)
        resources.Load("game_board_rsc");
    if (resources.GetObject<Graphics::Image>(Name("edit_rect")) == nullptr)
        resources.Load("game_screen");
    if (resources.GetObject<MixerSound>(definition.song) == nullptr)
        resources.Load("game_sounds");
    InstantiateLegacyLayout(services.resources, "EditMode", "EditMode", *this);

    if (!state.catalogueBuilt)
        state.BuildCatalogue();
    state.BuildCatalogue();
    // The state outlives this screen, so an editor entered again keeps the line already open and
    // its edits.
    if (state.editedLine == nullptr && !definition.beatline.IsEmpty())
        state.OpenLine(definition.beatline);

    Route();
    services.music.SetListener(nullptr);
    origin = std::make_unique<EditOrigin>();
    clock = std::make_unique<MusicBeatClock>(services.music);
    context.definition = &definition;
    // The line may be null here; Activate sets it again.
    context.beatLine = state.editedLine;
    context.clock = clock.get();
    context.resources = &services.resources;
    auto dots = std::make_unique<EditDotMeter>(context, *this, *origin);
    dotMeter = dots.get();
    Add(std::move(dots));
    auto markers = std::make_unique<EditBeatMeter>(
        *this, *origin, *clock, definition.editBeatOffset, [this](int step) { WriteBeat(step); }, &services.resources);
    markerMeter = markers.get();
    Add(std::move(markers));
    // These defaults match the two radio buttons checked just below.
    currentColor = kAnyFloor;
    currentType = static_cast<int>(BeatType::Plain);
    // The choices shown are the ones in force.
    for (const char* name : {"EditSelectColor4", "EditSelectTypePlain"})
        if (auto* radio = dynamic_cast<RadioButtonNode*>(FindByName(Name(name))))
            radio->SetChecked(true);

    // Starts at "0:0"; UpdateTimeText replaces it once a whole second is reached.
    auto time = std::make_unique<TextSpriteObject>(resources.GetObject<Graphics::Font>(Name("Verdana12")), "0:0",
                                                   kTimeTextWrap, 0, 0);
    time->SetName(Name("EditTime"));
    time->SetPosition(kTimeTextX, kTimeTextY);
    time->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    time->SetLayer(kTimeTextDepth);
    timeText = time.get();
    Add(std::move(time));
}

void EditMode::Route()
{
    const Name click("ButtonClick");
    RouteObjectMessage(Name("EditLoad"), click, &EditMode::OnLoad);
    RouteObjectMessage(Name("EditSave"), click, &EditMode::OnSave);
    RouteObjectMessage(Name("EditMenu"), click, &EditMode::OnMenu);
    RouteObjectMessage(Name("EditPause"), click, &EditMode::OnPause);
    RouteObjectMessage(Name("EditStepForward"), click, &EditMode::OnStepForward);
    RouteObjectMessage(Name("EditStepBack"), click, &EditMode::OnStepBack);
    RouteObjectMessage(Name("EditJumpForward"), click, &EditMode::OnJumpForward);
    RouteObjectMessage(Name("EditJumpBack"), click, &EditMode::OnJumpBack);
    RouteObjectMessage(Name("EditDoubleRes"), click, &EditMode::OnDoubleRes);
    RouteObjectMessage(Name("EditHalfRes"), click, &EditMode::OnHalfRes);
    // Radio clicks come as one general message rather than being routed per object.
    RouteMessage(Name("RadioButtonClick"), &EditMode::OnRadioButtonClick);
}

void EditMode::ShowTexts()
{
    SetObjectText(*this, "EditSelectedLevel", levelName.GetString());
    SetObjectText(*this, "EditSelectedBeatLine", state.editedLine ? state.editedLine->GetName().GetString() : "");
    SetObjectText(*this, "EditSong", definition.song.GetString());
}

void EditMode::Activate()
{
    // Opened from the command line no screen has set a pointer yet.
    UseMenuCursor(services);
    ShowTexts();
    MusicManager& music = services.music;
    music.SetWindows(definition.clickWindowMS);
    // The music is prepared with a level made from the definition and the edited line.
    music.Prepare(MakeMusicLevel(definition, state.editedLine, services.resources), definition.song, false,
                  services.resources);
    music.Start();
    music.StepBack();
    // Read again, since the state's line may differ from the one present at Enter.
    context.beatLine = state.editedLine;
    // Emptied so both meters rebuild from the current line on their next refresh.
    ClearMeters();
    // markerMeter is used without a check, so Activate relies on Enter having made it.
    markerMeter->SetLine(state.editedLine);
    // Paused music resumes and the button reads Pause again, whatever the state was when the
    // screen left.
    if (music.GetMusic() != nullptr && music.IsPaused())
        music.Resume();
    state.pausedByEditor = false;
    SetObjectText(*this, "EditPause", "Pause");
}

void EditMode::Deactivate()
{
    // The flag stops a second pause; TogglePause and Activate later read it to resume.
    if (!state.pausedByEditor)
    {
        services.music.Pause();
        state.pausedByEditor = true;
    }
}

void EditMode::Exit()
{
    // The meters let go of the line before the created lines go.
    ClearMeters();
    if (markerMeter != nullptr)
        markerMeter->SetLine(nullptr);
    context.beatLine = nullptr;
    state.Clear();
    // The game sees fresh definitions; random beats of loaded lines find the new tables by name.
    ReloadLevelData(services.resources);
    // The meters leave the mode's objects and the pointers are nulled, so ClearMeters and
    // WriteBeat then skip them.
    if (markerMeter != nullptr)
        Remove(markerMeter->GetHandle());
    if (dotMeter != nullptr)
        Remove(dotMeter->GetHandle());
    markerMeter = nullptr;
    dotMeter = nullptr;
    services.music.Stop();
    services.music.SetListener(nullptr);
}

void EditMode::Update(float step)
{
    // The music goes first, so the clock that the meters read has already advanced this frame.
    services.music.Update(step);
    ApplicationMode::Update(step);
    UpdateTimeText();
}

void EditMode::UpdateTimeText()
{
    const double position = services.music.GetPositionSeconds();
    // A negative or non-finite position shows as 0 seconds.
    const long seconds = std::isfinite(position) && position > 0.0 ? static_cast<long>(position) : 0;
    // The text is rebuilt only when the whole second changes: between 61.2 s and 61.9 s it is set
    // once.
    if (timeText == nullptr || seconds == shownSeconds)
        return;
    shownSeconds = seconds;
    timeText->SetText(PlayTimer::Format(position, services.music.GetSongLengthSeconds()));
}

void EditMode::Draw()
{
    if (origin != nullptr)
    {
        if (auto* outline = services.resources.GetObject<Graphics::Image>(Name("dancer_outline")))
        {
            const Vector2f at = origin->GetLocation();
            // Drawn before the objects, so the markers and dots lie over the outline, whose centre
            // sits kOutlineRise above the origin.
            Graphics::DrawImage(outline, std::floor(at.x - static_cast<float>(outline->GetWidth()) / 2.0f),
                                std::floor(at.y - kOutlineRise - static_cast<float>(outline->GetHeight()) / 2.0f),
                                Graphics::DrawParameters::Default(), Graphics::GetDrawingContext().canvas);
        }
    }
    ApplicationMode::Draw();
}

void EditMode::ClearMeters()
{
    if (dotMeter != nullptr)
        dotMeter->Clear();
    if (markerMeter != nullptr)
        markerMeter->RemoveAllMarkers();
}

std::unique_ptr<IBeat> EditMode::MakeBeat()
{
    return MakeEditorBeat(currentColor, currentType);
}

void EditMode::WriteBeat(int step)
{
    BeatLine* line = state.editedLine;
    if (line == nullptr)
        return;
    std::unique_ptr<IBeat> beat = MakeBeat();
    // A null beat writes nothing and leaves the meters as they are.
    if (beat == nullptr)
        return;
    // The step's dot and marker go first, so that their meters make them again from the stored
    // beat and the new beat shows.
    if (dotMeter != nullptr)
        dotMeter->RemoveDot(step);
    if (markerMeter != nullptr)
        markerMeter->RemoveMarker(step);
    line->Store(step, std::move(beat));
    // Marks the line changed, so leaving by the menu asks whether to save.
    state.modified = true;
}

void EditMode::Save()
{
    // On failure the modified flag stays set.
    lastSaveError = SaveEditedLine(state, userDirectory);
    if (!lastSaveError.empty())
    {
        // The edits stay: the author may free the folder and save again.
        SetObjectText(*this, "EditStatus", "Not saved");
        ShowMessageBox("Beat editor", lastSaveError, MessageBoxIcon::Error);
        return;
    }
    SetObjectText(*this, "EditStatus", "Saved");
    // The new file joins the data index.
    if (Kestrum::IFileSystem* files = services.application != nullptr ? services.application->GetFiles() : nullptr)
    {
        files->Stop();
        files->Start();
    }
}

void EditMode::TogglePause()
{
    MusicManager& music = services.music;
    // pausedByEditor doubles as the play state: set means paused, and the button then offers Play.
    if (state.pausedByEditor)
    {
        SetObjectText(*this, "EditPause", "Pause");
        music.Resume();
        state.pausedByEditor = false;
    }
    else
    {
        SetObjectText(*this, "EditPause", "Play");
        music.Pause();
        state.pausedByEditor = true;
    }
}

void EditMode::Step(int steps)
{
    // One music step per unit, forward for a positive count and back for a negative one; zero does
    // nothing.
    for (int i = 0; i < std::abs(steps); ++i)
    {
        if (steps > 0)
            services.music.StepForward();
        else
            services.music.StepBack();
    }
    // Only the dot meter refreshes at once; the marker meter follows on its next update.
    if (dotMeter != nullptr)
        dotMeter->Refresh();
}

void EditMode::DoubleResolution()
{
    BeatLine* line = state.editedLine;
    if (line == nullptr)
        return;
    // The grid is read from the music and written back only when the change happened.
    ClockGrid grid{services.music.GetRowsPerBeat(), services.music.GetStepOffset()};
    if (!DoubleEditResolution(*line, grid))
        return;
    services.music.SetRowsPerBeat(grid.rowsPerBeat);
    services.music.SetStepOffset(grid.stepOffset);
    // Both meters are emptied, because every beat now stands at another step.
    ClearMeters();
    state.modified = true;
}

void EditMode::HalveResolution()
{
    BeatLine* line = state.editedLine;
    if (line == nullptr)
        return;
    ClockGrid grid{services.music.GetRowsPerBeat(), services.music.GetStepOffset()};
    // Every call changes the line and the grid; beats at odd steps are lost.
    HalveEditResolution(*line, grid);
    services.music.SetRowsPerBeat(grid.rowsPerBeat);
    services.music.SetStepOffset(grid.stepOffset);
    ClearMeters();
    state.modified = true;
}

void EditMode::LeaveTo(std::unique_ptr<ApplicationMode> screen, bool popTo)
{
    // With popTo the stack pops down to the new screen; otherwise the editor is replaced. Without
    // a window nothing is queued.
    if (Window* window = TheWindow())
        window->QueueModeOperation(std::move(screen), popTo ? ModeOperation::PopTo : ModeOperation::Replace);
}

void EditMode::OnLoad(const ObjectMessage&)
{
    // A fresh level select is made for the pop; unsaved edits stay in the shared state.
    LeaveTo(MakeLevelSelect(services), true);
}

void EditMode::OnSave(const ObjectMessage&)
{
    Save();
}

void EditMode::OnMenu(const ObjectMessage&)
{
    // With changes, the confirm dialog is pushed over the editor instead of leaving, and it saves
    // to the same user directory.
    if (state.modified)
    {
        if (Window* window = TheWindow())
            window->QueueModeOperation(std::make_unique<EditConfirmMode>(services, userDirectory), ModeOperation::Push);
        return;
    }
    // Without changes the editor is replaced by the menu.
    LeaveTo(MakeMenu(services), false);
}

void EditMode::OnPause(const ObjectMessage&)
{
    TogglePause();
}

void EditMode::OnStepForward(const ObjectMessage&)
{
    Step(1);
}

void EditMode::OnStepBack(const ObjectMessage&)
{
    Step(-1);
}

void EditMode::OnJumpForward(const ObjectMessage&)
{
    Step(kJumpSteps);
}

void EditMode::OnJumpBack(const ObjectMessage&)
{
    Step(-kJumpSteps);
}

void EditMode::OnDoubleRes(const ObjectMessage&)
{
    // Yes runs DoubleResolution on this editor; No is an empty action.
    if (Window* window = TheWindow())
        window->QueueModeOperation(std::make_unique<YesNoDialogMode>(
                                       services.resources, *window, "Are you sure you want to double the resolution?",
                                       [this] { DoubleResolution(); }, YesNoDialogMode::Action()),
                                   ModeOperation::Push);
}

void EditMode::OnHalfRes(const ObjectMessage&)
{
    // Yes runs HalveResolution on this editor; No is an empty action.
    if (Window* window = TheWindow())
        window->QueueModeOperation(
            std::make_unique<YesNoDialogMode>(
                services.resources, *window,
                "Are you sure you want to cut the resolution in half?  You could lose some beats.",
                [this] { HalveResolution(); }, YesNoDialogMode::Action()),
            ModeOperation::Push);
}

void EditMode::OnRadioButtonClick(const ObjectMessage& message)
{
    // Forwards to the virtual OnRadioButton so EditFreeMode can handle randomizer buttons first.
    OnRadioButton(message);
}

void EditMode::OnRadioButton(const ObjectMessage& message)
{
    const Object* sender = GetObject(message.sender);
    const auto* radio = dynamic_cast<const RadioButtonNode*>(sender);
    // Messages from anything other than a radio button are ignored.
    if (radio == nullptr)
        return;
    SelectColorOrType(radio->GetName(), radio->GetRadioGroup());
}

void EditMode::SelectColorOrType(Name objectName, Name group)
{
    // Names missing from the maps leave the current colour or type unchanged.
    if (group == Name("EditSelectColor"))
    {
        if (auto found = ColorMap().find(objectName); found != ColorMap().end())
            currentColor = found->second;
    }
    else if (group == Name("EditSelectType"))
    {
        if (auto found = TypeMap().find(objectName); found != TypeMap().end())
            currentType = found->second;
    }
}
