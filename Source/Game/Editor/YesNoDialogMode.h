#pragma once
// A question with two answers over the screen that asked it. Either answer closes the dialog and
// then runs its action; an empty action does nothing.
#include <functional>
#include <string>

#include "Framework/ApplicationMode.h"
#include "Framework/MessageRouter.h"

class ResourceManager;
class Window;

class YesNoDialogMode : public MessageRouter<YesNoDialogMode, ApplicationMode>
{
public:
    using Action = std::function<void()>;

    // Shown in window (which an answer pops it from), its layout loaded among resources.
    YesNoDialogMode(ResourceManager& resources, Window& window, std::string caption, Action yesAction, Action noAction);

    void Enter() override;

    const std::string& GetCaption() const { return caption; }

private:
    void OnYes(const ObjectMessage& message);
    void OnNo(const ObjectMessage& message);
    void Answer(const Action& action);

    ResourceManager& resources;
    Window& window;
    std::string caption;
    Action yesAction;
    Action noAction;
    bool answered = false;
};
