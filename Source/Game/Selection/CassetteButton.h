#pragma once
// A song's tape on the free-play screen, and the group that keeps one tape selected. Hovering
// lights its "hilite", pressing dims it, a click selects the tape (the others return to their
// hover state) and reports its name; a selected tape ignores the mouse.
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

class SceneNode;
class CassetteButtonGroup;

class CassetteButton
{
public:
    static constexpr float kPressedAlpha = 0.75f;

    // tape: the tape node (named by its song); its "hilite" child is driven here.
    CassetteButton(SceneNode* tape, CassetteButtonGroup& group);

    void MouseEnter();
    void MouseLeave();
    void MousePress();
    void Click();
    // Back to the hover state: hilite shown when hovered, else hidden.
    void Deselect();
    void SetSelected(bool value) { selected = value; }

    bool IsSelected() const { return selected; }
    bool IsHovered() const { return hovered; }
    std::string GetName() const;
    SceneNode* GetTape() const { return tape; }

private:
    void ShowHilite(bool shown, float alpha);

    SceneNode* tape;
    SceneNode* hilite;
    CassetteButtonGroup& group;
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
    std::vector<boost::signals2::scoped_connection> connections;
};

class CassetteButtonGroup
{
public:
    CassetteButton& Add(SceneNode* tape);
    // The button is now the selected one: the others go back to their hover state.
    void Select(CassetteButton& button);
    const std::vector<std::unique_ptr<CassetteButton>>& GetButtons() const { return buttons; }

    // A tape was chosen, before it shows as selected.
    boost::signals2::signal<void(const std::string& song)> songSelected;

private:
    std::vector<std::unique_ptr<CassetteButton>> buttons;
};
