/*
 * A modal dialog with a caption and Yes/No buttons. Enter builds its layout and routes the two
 * button clicks to Answer, which pops the dialog once and runs the chosen action.
 */
#include "Game/Editor/YesNoDialogMode.h"

#include "Framework/Window.h"
#include "Game/Editor/LegacyScreen.h"
#include "Game/LegacyLayout/TextSpriteObject.h"

YesNoDialogMode::YesNoDialogMode(ResourceManager& resources, Window& window, std::string caption, Action yesAction,
                                 Action noAction)
    : resources(resources), window(window), caption(std::move(caption)), yesAction(std::move(yesAction)),
      noAction(std::move(noAction))
{
    // Translucent drawing keeps the screen that asked visible beneath the dialog.
    SetDrawMode(kTranslucent);
}

void YesNoDialogMode::Enter()
{
    InstantiateLegacyLayout(resources, "YesNoDialogMode", "YesNoDialogMode", *this);
    // The caption is applied only when the named object is a text sprite; otherwise the layout's
    // own text stays.
    if (auto* text = dynamic_cast<TextSpriteObject*>(FindByName(Name("YesNoCaption"))))
        text->SetText(caption);
    const Name click("ButtonClick");
    RouteObjectMessage(Name("YesNoYes"), click, &YesNoDialogMode::OnYes);
    RouteObjectMessage(Name("YesNoNo"), click, &YesNoDialogMode::OnNo);
}

void YesNoDialogMode::OnYes(const ObjectMessage&)
{
    Answer(yesAction);
}

void YesNoDialogMode::OnNo(const ObjectMessage&)
{
    Answer(noAction);
}

void YesNoDialogMode::Answer(const Action& action)
{
    // A second click before the pop is carried out must not pop the screen below too.
    if (answered)
        return;
    answered = true;
    // The pop is queued before the action runs, so any mode operations the action queues come
    // after the dialog is removed.
    window.QueueModeOperation(this, ModeOperation::Pop);
    if (action)
        action();
}
