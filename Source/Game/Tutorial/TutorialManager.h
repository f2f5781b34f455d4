#pragma once
// The tutorial script of a tutorial level: one item current at a time, waiting for its trigger;
// when its pop-up closes the next item becomes current, and its beat line takes over at the next
// whole block of 16 steps. After the last item the tutorial is recorded as completed and the
// next story level starts, or the main menu.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Base/Geometry.h"
#include "Game/Levels/MultiBeatLine.h"
#include "Game/Play/ILevelScript.h"
#include "Game/Tutorial/ITutorialScript.h"
#include "Game/Tutorial/TutorialResource.h"

class MyApplicationMode;
class TutorialObject;

// What the script reaches outside itself; the game wires the real screens, tests their own.
struct TutorialHost
{
    // The music clock's next step and step offset.
    struct ClockSteps
    {
        int nextStep = 0;
        int stepOffset = 0;
    };

    std::function<ClockSteps()> clock;
    // The beat line of the name, loaded from its file when needed; null when there is none.
    std::function<const IBeatLine*(Name)> findBeatLine;
    // Opens the item's pop-up over the game.
    std::function<void(TutorialObject&)> pushPopup;
    // Runs the function with the game mode as the current mode.
    std::function<void(const std::function<void()>&)> runInMode;
    // Records the tutorial of that name as completed in the player's progress.
    std::function<void(const std::string&)> markCompleted;
    // The tutorial is over: the next level (may be empty) takes over.
    std::function<void(Name nextLevel)> finished;
    // The screen rectangle of a node of the game's scene by path.
    std::function<std::optional<Rectf>(const std::string&)> findNodeRect;
};

class TutorialManager : public ITutorialScript, public ILevelScript
{
public:
    static constexpr int kBlockSteps = 16;

    // Makes one object per item in the mode and makes the first one current. The mode must
    // outlive the script.
    TutorialManager(const TutorialResource& resource, MyApplicationMode& mode, TutorialHost host);
    ~TutorialManager() override;

    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // The next item becomes current (or the tutorial finishes).
    void Advance();
    void Finish() override;

    bool IsCurrent(const TutorialObject& item) const override { return &item == current; }
    void OpenPopup(TutorialObject& item) override;
    void OnItemClosed(TutorialObject& item) override;
    std::optional<Rectf> FindNodeRect(const std::string& path) const override;

    const IBeatLine* GetBeatLine() const override { return &beatLine; }
    const MultiBeatLine& GetMultiBeatLine() const { return beatLine; }
    TutorialObject* GetCurrent() const { return current; }
    std::size_t GetQueueLength() const { return queue.size(); }
    bool IsFinished() const { return finished; }
    Name GetNextLevel() const { return nextLevel; }

    // The first step of the block after the one the clock is in: steps count from the step offset.
    static int NextBlockStart(int nextStep, int stepOffset);

private:
    void PlayBeatLineOf(const TutorialObject& item);

    TutorialResource resource;
    MyApplicationMode& mode;
    TutorialHost host;
    std::deque<TutorialObject*> queue; // objects of the mode
    std::vector<int> handles;          // of every item, closed ones included
    TutorialObject* current = nullptr;
    MultiBeatLine beatLine;
    Name nextLevel;
    bool finished = false;
};
