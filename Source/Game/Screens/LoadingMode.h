#pragma once
// The first screen of the program: the splash images, each revealed, held and covered again,
// while a loader thread loads every start-up resource file; then the menu's background with the
// loading bar until everything is loaded and the bar has risen for at least a second.
#include "Game/Play/GameServices.h"
#include "Game/Screens/LoaderThread.h"
#include "Scene/SceneApplicationMode.h"

#include <atomic>
#include <memory>
#include <string>

class AnimatedSpriteNode;
class FillScreenNode;
class MenuLoadingScreen;
class SceneLayout;

class LoadingMode : public SceneApplicationMode
{
public:
    static constexpr float kRevealSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kCoverSeconds = 0.5f;
    // The bar rises to at least this part of its length during its first second.
    static constexpr float kLeastShownFraction = 0.1f;

    explicit LoadingMode(const GameServices& services);
    ~LoadingMode() override;

    void Enter() override;
    void Exit() override;
    void Update(float step) override;

    // Called by the loader thread.
    void PublishMenuLayout(const SceneLayout* layout) { menuLayout.store(layout, std::memory_order_release); }
    std::atomic<float>& LoadFraction() { return loadFraction; }
    void SetLoaded() { loaded.store(true, std::memory_order_release); }

    // A run without a screen waits for the loader instead of letting game time run on while it
    // works, so every screen appears at the same game time on every run.
    void SetWaitForLoader(bool wait) { waitForLoader = wait; }

    int GetSplashesShown() const { return splashesShown; }
    int GetSplashCount() const { return splashCount; }
    float GetBarTime() const { return barTime; }
    bool IsMenuShown() const { return menuShown; }
    bool HasLeft() const { return left; }
    FillScreenNode* GetCover() const { return cover; }
    AnimatedSpriteNode* GetSplash() const { return splash; }
    MenuLoadingScreen* GetProgressScreen() const { return progressScreen; }

protected:
    GameServices services;

    // Loads "Loading" and builds its layout under the root; returns the layout's node. Sets the
    // splash count.
    virtual SceneNode* BuildLoadingScreen();
    // The loader thread's work.
    virtual void LoadEverything();
    // The published menu layout as nodes under the root.
    virtual SceneNode* BuildMenuLayout(const SceneLayout& layout);
    // Everything is loaded: on to the main menu.
    virtual void Leave();
    // The loader thread failed; the message names the file.
    virtual void ShowLoadError(const std::string& message);

    int splashCount = 0;

private:
    void StartSplashCycle();
    void NextSplash();
    void RemoveSplash();
    void ShowMenuLayout(const SceneLayout& layout);
    bool ReadyToLeave() const;
    void WaitForLoader();

    LoaderThread loader;
    SceneNode* loadingNode = nullptr;     // in the database
    FillScreenNode* cover = nullptr;      // in the database
    AnimatedSpriteNode* splash = nullptr; // in the database, or none
    SceneNode* menuNode = nullptr;        // in the database, once shown
    MenuLoadingScreen* progressScreen = nullptr;
    int splashesShown = 0;
    std::atomic<const SceneLayout*> menuLayout{nullptr};
    std::atomic<float> loadFraction{0.0f};
    std::atomic<bool> loaded{false};
    float barTime = 0.0f;
    bool menuShown = false;
    bool splashCycleRunning = false;
    bool failureShown = false;
    bool waitForLoader = false;
    bool left = false;
};
