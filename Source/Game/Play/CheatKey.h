#pragma once
// The cheat switch's two labels, "Cheating" and the keys it offers, shown exactly while
// cheating is on. The keys themselves are the level's to act on.
#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"

class GameLevel;
class MyApplicationMode;
class ResourceManager;
class TextSpriteNode;

class CheatKey : public Object, public GenericMessageReceiver
{
public:
    static constexpr const char* kCheatingText = "Cheating";
    static constexpr const char* kKeysText = "[W] TO INSTANTLY WIN -- [L] TO INSTANTLY LOSE";

    // The labels are made under the mode's scene root, hidden; "KeyDown" of the mode goes to the
    // level.
    CheatKey(MyApplicationMode& mode, GameLevel& level, const ResourceManager& resources);
    ~CheatKey() override;

    void OnUpdate(float step) override;
    bool AreTextsVisible() const;

private:
    void Show(bool visible);

    GameLevel& level;
    TextSpriteNode* cheating = nullptr; // not owned: nodes of the mode
    TextSpriteNode* keys = nullptr;
    bool shown = false;
};
