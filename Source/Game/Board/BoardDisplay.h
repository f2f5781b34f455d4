#pragma once
// What the player sees and hears of a play on the game board: the beat center, the stream of
// coming dots, the game cursor, the floors' visuals, the health meter with the grade, the score
// with its flying numbers, the combo counter, the verdict pop-ups and the sounds. Every object it
// makes lives in the game mode's database. Destroy it before the level it shows.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Base/Geometry.h"
#include "Game/Play/IBoardDisplay.h"

#include <boost/signals2/connection.hpp>

class MixerSoundManager;
class ResourceManager;
class BeatCenter;
class BeatStream;
class ColourBlindMarks;
class ComboEffect;
class FloorDisplay;
class GameCursor;
class GameLevel;
class GradeDisplay;
class ObjectDatabase;
class SceneNode;
class ScoreDisplay;

namespace Graphics
{
class Image;
}

class BoardDisplay : public IBoardDisplay
{
public:
    static constexpr std::array<const char*, 4> kFloorNodes = {"Floor_green", "Floor_purple", "Floor_yellow",
                                                               "Floor_blue"};

    // mode: the game mode's object database (every display object is added there; it outlives
    // this display). board: the layout's "gameboard" node, or null (then only the node-free
    // parts: beat center, stream, cursor, dots, dancers, pop-ups). level: already constructed,
    // its open floors exist. colourBlindMarks: the profile's colour-blind aid, shapes on the floors,
    // dots and set icons. The pictures come from resources and the sounds play through sounds;
    // both outlive the display.
    BoardDisplay(ResourceManager& resources, MixerSoundManager& sounds, ObjectDatabase& mode, SceneNode* board,
                 GameLevel& level, bool colourBlindMarks = false);
    ~BoardDisplay() override;
    BoardDisplay(const BoardDisplay&) = delete;
    BoardDisplay& operator=(const BoardDisplay&) = delete;

    // The game mode's mouseMoved signal: the beat center (and its ring light) and the cursor follow.
    void OnMouseMoved(int x, int y) override;
    Vector2f GetBeatCenterPosition() const override;
    void SetPointerShown(bool shown) override;

    // IPlayFeedback
    void PlaySound(Name sound) override;
    void QueueSound(Name sound, Object* owner) override;
    void ShowClickIndicator(Name image, Vector2f position) override;
    void ComboUpdate(int combo) override;
    void ComboReset() override;
    void SetNextBeatType(BeatType type) override;
    void ShowMultiSetPopup(int floorIndex, int sets, const std::set<int>& types) override;
    void ShowScoredSetGroup(Vector2f position) override;

    BeatCenter* GetBeatCenter() const { return beatCenter; }
    BeatStream* GetBeatStream() const { return beatStream; }
    GameCursor* GetCursor() const { return cursor; }
    GradeDisplay* GetGradeDisplay() const { return gradeDisplay; }
    ScoreDisplay* GetScoreDisplay() const { return scoreDisplay; }
    ComboEffect* GetComboEffect() const { return comboEffect; }
    // Null unless the colour-blind aid is on.
    ColourBlindMarks* GetColourBlindMarks() const { return colourBlindMarks; }
    FloorDisplay* GetFloorDisplay(int index) const { return floorDisplays[static_cast<std::size_t>(index)]; }

private:
    template <typename T> T* Add(std::unique_ptr<T> object);
    SceneNode* BoardChild(const char* name) const;
    Graphics::Image* IndicatorImage(Name name);

    ResourceManager& resources;
    MixerSoundManager& sounds;
    ObjectDatabase& mode;
    SceneNode* board; // not owned
    GameLevel& level;
    BeatCenter* beatCenter = nullptr;
    BeatStream* beatStream = nullptr;
    GameCursor* cursor = nullptr;
    GradeDisplay* gradeDisplay = nullptr;
    ScoreDisplay* scoreDisplay = nullptr;
    ComboEffect* comboEffect = nullptr;
    std::array<FloorDisplay*, 4> floorDisplays{};
    ColourBlindMarks* colourBlindMarks = nullptr;
    // Handles of every object made here, removed with the display.
    std::vector<int> handles;
    std::unordered_map<Name, Graphics::Image*> indicatorImages;
    // To the score's signals.
    std::vector<boost::signals2::scoped_connection> scoreConnections;
};
