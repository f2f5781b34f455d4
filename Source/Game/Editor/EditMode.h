#pragma once
// The beat editor: plays a level's song and shows the next 21 steps as a row of markers with the
// beats already placed; a click on a marker writes the selected colour and type onto its step.
// The author steps and jumps through the song, pauses it, doubles or halves the grid, saves the
// line into the player's folder, and leaves for the menu (asked to save when something changed).
#include <functional>
#include <memory>
#include <string>

#include "Framework/ApplicationMode.h"
#include "Framework/Components.h"
#include "Framework/MessageRouter.h"
#include "Framework/Object.h"
#include "Game/Play/GameServices.h"
#include "Game/Play/MusicBeatClock.h"
#include "Game/Play/PlayContext.h"

class BeatLine;
class EditBeatMeter;
class EditDotMeter;
class GameLevelDataBase;
class IBeat;
class TextSpriteObject;
struct EditorState;

// The invisible left end of the marker row.
class EditOrigin : public Object, public LocationComponent
{
public:
    static constexpr float kX = 20.0f;
    static constexpr float kY = 200.0f;
    EditOrigin() { location = {kX, kY}; }
};

class EditMode : public MessageRouter<EditMode, ApplicationMode>
{
public:
    // The screens the editor leaves for; by default a new main menu for both.
    using ScreenMaker = std::function<std::unique_ptr<ApplicationMode>()>;
    static void SetMenuMaker(ScreenMaker maker);
    static void SetLevelSelectMaker(ScreenMaker maker);
    // Without a registered maker, the main menu over the services.
    static std::unique_ptr<ApplicationMode> MakeMenu(const GameServices& services);
    static std::unique_ptr<ApplicationMode> MakeLevelSelect(const GameServices& services);

    // The definition is not owned and must outlive the mode.
    EditMode(const GameLevelDataBase& definition, const Name& levelName, GameServices services);
    ~EditMode() override;

    void Enter() override;
    void Exit() override;
    void Activate() override;
    void Deactivate() override;
    void Update(float step) override;
    void Draw() override;

    int GetCurrentColor() const { return currentColor; }
    int GetCurrentType() const { return currentType; }
    BeatLine* GetEditedLine() const;
    EditBeatMeter* GetMarkerMeter() const { return markerMeter; }
    EditDotMeter* GetDotMeter() const { return dotMeter; }
    const std::string& GetLastSaveError() const { return lastSaveError; }

    // Writes the current beat (or what a derived editor chooses) at the step.
    void WriteBeat(int step);
    // The commands, also for tests.
    void Save();
    void DoubleResolution();
    void HalveResolution();
    void TogglePause();
    void Step(int steps);

    // Where saved lines go; the application's user data directory by default.
    void SetUserDirectory(std::string directory) { userDirectory = std::move(directory); }

protected:
    // The beat a marker click writes; null writes nothing.
    virtual std::unique_ptr<IBeat> MakeBeat();
    // Radio buttons of groups other than colour and type.
    virtual void OnRadioButton(const ObjectMessage& message);
    void SelectColorOrType(Name objectName, Name group);

    const GameLevelDataBase& definition;
    Name levelName;
    GameServices services;
    EditorState& state;

private:
    void Route();
    void ShowTexts();
    void UpdateTimeText();
    void ClearMeters();
    void LeaveTo(std::unique_ptr<ApplicationMode> screen, bool popTo);

    void OnLoad(const ObjectMessage& message);
    void OnSave(const ObjectMessage& message);
    void OnMenu(const ObjectMessage& message);
    void OnPause(const ObjectMessage& message);
    void OnStepForward(const ObjectMessage& message);
    void OnStepBack(const ObjectMessage& message);
    void OnJumpForward(const ObjectMessage& message);
    void OnJumpBack(const ObjectMessage& message);
    void OnDoubleRes(const ObjectMessage& message);
    void OnHalfRes(const ObjectMessage& message);
    void OnRadioButtonClick(const ObjectMessage& message);

    std::unique_ptr<EditOrigin> origin;
    std::unique_ptr<MusicBeatClock> clock;
    PlayContext context;
    EditDotMeter* dotMeter = nullptr;     // in the database
    EditBeatMeter* markerMeter = nullptr; // in the database
    TextSpriteObject* timeText = nullptr; // in the database
    long shownSeconds = -1;
    int currentColor = 4;
    int currentType = 1;
    std::string userDirectory;
    std::string lastSaveError;
};
