#pragma once
// The menu's screens on the built data, stacked on a window of fakes over a user data directory
// of their own, with the game's services made for the test: a test pushes a screen, sends it the
// controls' messages and steps the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DistDataSupport.h"
#include "Framework/ObjectMessage.h"
#include "Framework/WindowFakes.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/NodeSearch.h"
#include "GameTestServices.h"
#include "Platform/TempTree.h"
#include "Scene/SceneApplicationMode.h"
#include "Scene/SceneNode.h"

class MenuScreenFixture : public ::testing::Test
{
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override
    {
        const std::string dist = FindDist();
        if (dist.empty())
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        data = std::make_unique<DistResources>(dist, user.Root(), MixerSoundManager::Instance());
        fixture = std::make_unique<WindowFixture>();
        game = std::make_unique<GameTestServices>(data->GetResources(), MixerSoundManager::Instance(),
                                                  data->GetLevels(), &fixture->application, fixture->window);
    }

    void TearDown() override
    {
        // The screens go before the services they use and the resources they draw.
        fixture.reset();
        game.reset();
        data.reset();
    }

    // The profiles a test sets up before its first screen.
    AccountManager& Accounts() { return game->accounts; }
    GameServices Services() { return game->Get(); }

    void Push(std::unique_ptr<ApplicationMode> mode)
    {
        fixture->window->QueueModeOperation(std::move(mode), ModeOperation::Push);
        Step();
    }

    void Step(int updates = 1)
    {
        for (int i = 0; i < updates; ++i)
            fixture->window->Update(kStep);
    }

    // A stand-in for the screen a test's screen was opened from: the stack never empties by input,
    // so a screen that closes goes back to this one.
    void PushScreenBelow()
    {
        auto mode = std::make_unique<RecordingMode>("below", belowLog, ApplicationMode::kOpaque);
        below = mode.get();
        Push(std::move(mode));
    }
    bool IsBackOnTheScreenBelow() const { return below != nullptr && ModeCount() == 1 && Top() == below; }

    // Lets a fade run out (both halves).
    void Settle() { Step(40); }

    ApplicationMode* Top() const { return fixture->window->GetTopMode(); }
    template <typename T> T* TopAs() const { return dynamic_cast<T*>(Top()); }
    size_t ModeCount() const { return fixture->window->GetModeCount(); }

    // The node of that name below the top screen's root.
    SceneNode* Node(const std::string& name) const
    {
        auto* mode = dynamic_cast<SceneApplicationMode*>(Top());
        return mode != nullptr ? FindNode(mode->GetRoot(), name) : nullptr;
    }
    template <typename T> T* NodeAs(const std::string& name) const { return dynamic_cast<T*>(Node(name)); }

    // What a control sends when the player uses it, to the top screen.
    void Send(const std::string& name, const char* message)
    {
        SceneNode* node = Node(name);
        ASSERT_NE(node, nullptr) << name;
        ApplicationMode* top = Top();
        fixture->window->RunInMode(top, [&] { top->HandleMessage(ObjectMessage{node->GetHandle(), Name(message)}); });
    }
    void Key(int key)
    {
        ApplicationMode* top = Top();
        fixture->window->RunInMode(top, [&] { top->KeyDown(key); });
    }
    void Click(const std::string& name) { Send(name, "ButtonClick"); }

    static bool IsEnabled(SceneNode* node)
    {
        auto* control = dynamic_cast<IEnable*>(node);
        return control != nullptr && control->IsEnabled();
    }

    TempTree user;
    EventLog belowLog;
    ApplicationMode* below = nullptr;
    std::unique_ptr<DistResources> data;
    std::unique_ptr<WindowFixture> fixture;
    std::unique_ptr<GameTestServices> game;
};
