#pragma once
// The script's host in the running program: events go through the main window's event path,
// the script's pad is a virtual one of SDL's, the end of the script ends the run.
#include "Game/Script/IScriptHost.h"
#include "Platform/VirtualPad.h"

#include <functional>

class Window;

class WindowScriptHost : public IScriptHost
{
public:
    // end: called once with the status when the script is done or has failed; focused: the
    // control the keys' focus rests on ("" when none shows).
    WindowScriptHost(Window& window, std::function<double()> gameTime, std::function<void(int)> end,
                     std::function<std::string()> focused)
        : window(window), gameTime(std::move(gameTime)), end(std::move(end)), focused(std::move(focused))
    {
    }

    double GetGameTime() const override { return gameTime(); }
    void SendEvent(const WindowEvent& event) override;
    bool ConnectPad(std::string& error) override { return pad.Attach(error); }
    void DisconnectPad() override { pad.Detach(); }
    bool SetPadButton(int button, bool down, std::string& error) override;
    ApplicationMode* GetTopMode() const override;
    std::string DescribeTopMode() const override;
    std::string GetFocusedControl() const override { return focused(); }
    bool SaveScreenshot(const std::string& path) override;
    void Finish(int status, const std::string& message) override;

private:
    Window& window;
    std::function<double()> gameTime;
    std::function<void(int)> end;
    std::function<std::string()> focused;
    VirtualPad pad;
};

// The class name of a mode, for messages; "no mode" for null.
std::string DescribeMode(const ApplicationMode* mode);
