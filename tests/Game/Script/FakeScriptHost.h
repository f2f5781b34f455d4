/*
 * Stands in for the script host. Each input event, pad call and screenshot request is appended to
 * a list the test reads afterwards. Pad and screenshot calls succeed or fail as the padWorks and
 * screenshotWorks flags say. Finish counts its calls and keeps the last status and message. The
 * top mode is always described as "MenuMode", whatever mode is set.
 */
#pragma once
// The script host of the tests: records the input a script or the monkey gives as text lines;
// game time and the top mode are set by the test.
#include "Game/Script/IScriptHost.h"
#include "Platform/WindowEvent.h"

#include <sstream>
#include <string>
#include <vector>

// Records what the script does; game time is set by the test.
class FakeScriptHost : public IScriptHost
{
public:
    double GetGameTime() const override { return time; }
    // Mouse events become "move", "down" or "up" with x and y, and the button is not written.
    // Tests compare these lines, so two runs match when their positions and kinds match.
    void SendEvent(const WindowEvent& event) override
    {
        std::ostringstream text;
        switch (event.type)
        {
        case WindowEvent::Type::MouseMove:
            text << "move " << event.x << " " << event.y;
            break;
        case WindowEvent::Type::ButtonDown:
            text << "down " << event.x << " " << event.y;
            break;
        case WindowEvent::Type::ButtonUp:
            text << "up " << event.x << " " << event.y;
            break;
        case WindowEvent::Type::KeyDown:
            text << "keydown " << event.key << " " << event.character;
            break;
        case WindowEvent::Type::KeyUp:
            text << "keyup " << event.key;
            break;
        default:
            text << "other";
        }
        events.push_back(text.str());
    }
    bool ConnectPad(std::string& error) override
    {
        events.push_back("pad connect");
        // The error is cleared on success, so a caller never sees text left from an earlier
        // failure.
        error = padWorks ? "" : "no pad here";
        return padWorks;
    }
    void DisconnectPad() override { events.push_back("pad disconnect"); }
    bool SetPadButton(int button, bool down, std::string& error) override
    {
        // Each line names the button and whether it went down or up, recorded before success is
        // known.
        events.push_back(std::string("pad ") + (down ? "down " : "up ") + std::to_string(button));
        error = padWorks ? "" : "no pad here";
        return padWorks;
    }
    ApplicationMode* GetTopMode() const override { return top; }
    std::string DescribeTopMode() const override { return "MenuMode"; }
    std::string GetFocusedControl() const override { return focused; }
    bool SaveScreenshot(const std::string& path) override
    {
        screenshots.push_back(path);
        return screenshotWorks;
    }
    void Finish(int status, const std::string& message) override
    {
        ++finishes;
        this->status = status;
        this->message = message;
    }

    double time = 0.0;
    ApplicationMode* top = nullptr;
    std::string focused;
    std::vector<std::string> events;
    std::vector<std::string> screenshots;
    bool screenshotWorks = true;
    bool padWorks = true;
    int finishes = 0;
    // The value stays −1 until Finish is called, so a finish with status 0 can be told from no
    // finish at all.
    int status = -1;
    std::string message;
};
