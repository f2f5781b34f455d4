#include "Game/Script/WindowScriptHost.h"

#include "Base/Log.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Window.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

std::string DescribeMode(const ApplicationMode* mode)
{
    if (mode == nullptr)
        return "no mode";
    const char* mangled = typeid(*mode).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : mangled;
}

void WindowScriptHost::SendEvent(const WindowEvent& event)
{
    window.HandleMessage(event);
}

bool WindowScriptHost::SetPadButton(int button, bool down, std::string& error)
{
    if (!pad.Attach(error))
        return false;
    if (!pad.Set(button, down))
    {
        error = "the pad has no button " + std::to_string(button);
        return false;
    }
    return true;
}

ApplicationMode* WindowScriptHost::GetTopMode() const
{
    // While the stack is about to change, what is on top now may be leaving: nothing takes input
    // until the change is made (a click and the wait after it run in the same pause between updates).
    if (window.IsChangingModes())
        return nullptr;
    return window.GetTopMode();
}

std::string WindowScriptHost::DescribeTopMode() const
{
    return DescribeMode(window.GetTopMode());
}

bool WindowScriptHost::SaveScreenshot(const std::string& path)
{
    return window.SaveScreenshot(path);
}

void WindowScriptHost::Finish(int status, const std::string& message)
{
    if (!message.empty())
    {
        LOG("%s\n", message.c_str());
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
    }
    end(status);
}
