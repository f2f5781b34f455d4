#pragma once
// A mode: one screen of the program (loading screen, menu, game, dialog, editor). Modes live on
// the window's stack; only the top one is updated and gets input, the ones below may still be
// drawn, dimmed or hidden according to the draw mode of the modes above. A mode is an object
// database, so its objects and their messages come with it.
#include "Framework/InputEvent.h"
#include "Framework/ObjectDatabase.h"

class ApplicationMode : public ObjectDatabase
{
public:
    // Values of drawMode.
    static constexpr int kTranslucent = 0; // the modes below are drawn and darkened
    static constexpr int kOpaque = 2;      // the modes below are not drawn

    ApplicationMode() = default;
    ~ApplicationMode() override = default;

    // step in seconds. Updates the mode's objects.
    virtual void Update(float step) { ObjectDatabase::Update(step); }
    // Draws the mode's objects in depth order.
    virtual void Draw() { ObjectDatabase::Draw(); }
    // Something of the mode moves with time between updates (what follows the music), so it is
    // drawn at every refresh.
    virtual bool MovesWithTime() const { return false; }
    // Once, when the mode is pushed.
    virtual void Enter() {}
    // Once, when the mode is popped, before it is destroyed.
    virtual void Exit() {}
    // The mode has become the top mode at the end of an update's stack operations.
    virtual void Activate() {}
    // The mode stops being the top mode because it is covered or popped.
    virtual void Deactivate() {}
    virtual ObjectDatabase* GetDatabase() { return this; }
    // Every key, button and pointer event reaches the mode here, whole. By default it goes on to
    // KeyDown, KeyUp, MouseDown, MouseUp, MouseMove or MouseLeave; a mode that needs the event's
    // time or repeat flag takes it here.
    virtual MessageResult Input(const InputEvent& event);

    // Whether the arrow keys move a focus between the mode's controls. A mode that takes keys for
    // itself everywhere on its screen (the board in play) says no.
    virtual bool TakesFocusNavigation() const { return true; }

    int GetDrawMode() const { return drawMode; }
    void SetDrawMode(int mode) { drawMode = mode; }

protected:
    int drawMode = kTranslucent;
};
