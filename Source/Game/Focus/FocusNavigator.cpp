#include "Game/Focus/FocusNavigator.h"

#include "Framework/ApplicationMode.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/InputEvent.h"
#include "Framework/Window.h"
#include "Game/Focus/FocusStart.h"
#include "Game/Script/WindowScriptHost.h"
#include "Platform/VirtualKeys.h"
#include "Scene/SliderNode.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// A slider moves by a twentieth of its range a press.
constexpr float kSliderStep = 0.05f;
// The ring stands a little outside the control.
constexpr float kRingMargin = 3.0f;
constexpr float kRingWidth = 3.0f;

std::optional<FocusStep> StepOf(int key, bool shift)
{
    switch (key)
    {
    case VirtualKey::Up:
        return FocusStep::Up;
    case VirtualKey::Down:
        return FocusStep::Down;
    case VirtualKey::Left:
        return FocusStep::Left;
    case VirtualKey::Right:
        return FocusStep::Right;
    case VirtualKey::Tab:
        return shift ? FocusStep::Previous : FocusStep::Next;
    default:
        return std::nullopt;
    }
}

int IndexOf(const std::vector<FocusTarget>& targets, const std::string& name, const Vector2f& near)
{
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
    {
        if (targets[i].name != name)
            continue;
        const float distance = std::hypot(targets[i].place.centre.x - near.x, targets[i].place.centre.y - near.y);
        if (best == -1 || distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int Nearest(const std::vector<FocusTarget>& targets, const Vector2f& point)
{
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
    {
        const Vector2f& centre = targets[i].place.centre;
        const float distance = std::hypot(centre.x - point.x, centre.y - point.y);
        if (best == -1 || distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int IndexAt(const std::vector<FocusTarget>& targets, const Vector2f& point)
{
    // The last listed is drawn on top.
    for (int i = static_cast<int>(targets.size()); i-- > 0;)
        if (targets[i].drawnArea.Contains(point.x, point.y))
            return i;
    return -1;
}

void DrawFrame(const Rectf& area, float inset, float width, const ColorF& colour, Graphics::ICanvas* canvas)
{
    Graphics::DrawParameters parameters;
    parameters.color = colour;
    const float left = std::floor(area.x - inset);
    const float top = std::floor(area.y - inset);
    const float right = std::ceil(area.x + area.width + inset);
    const float bottom = std::ceil(area.y + area.height + inset);
    Graphics::DrawFilledRect(Rectf{left, top, right - left, width}, parameters, canvas);
    Graphics::DrawFilledRect(Rectf{left, bottom - width, right - left, width}, parameters, canvas);
    Graphics::DrawFilledRect(Rectf{left, top + width, width, bottom - top - 2 * width}, parameters, canvas);
    Graphics::DrawFilledRect(Rectf{right - width, top + width, width, bottom - top - 2 * width}, parameters, canvas);
}
} // namespace

bool FocusNavigator::Takes(const ApplicationMode* top) const
{
    return top != nullptr && top->TakesFocusNavigation() && !window.IsChangingModes();
}

bool FocusNavigator::PreviewKeyDown(ApplicationMode& top, const InputEvent& event)
{
    // While the ring shows, the arrows are the focus's, unless it rests on a text field, whose
    // caret they move: a field that keeps the typing must not keep the arrows too.
    if (ringShown && StepOf(event.key, shiftHeld) && Takes(&top))
    {
        const std::vector<FocusTarget> targets = ListFocusTargets(top);
        const int focused = Resolve(top, targets);
        if (focused != -1 && !targets[focused].textField)
            return KeyDown(top, event.key, event.seconds);
        return false;
    }
    // After typing, Return confirms what was typed, wherever the focus rests.
    if (event.key != VirtualKey::Return || event.repeat || !ringShown || typedSinceMove || !Takes(&top))
        return false;
    const std::vector<FocusTarget> targets = ListFocusTargets(top);
    const int focused = Resolve(top, targets);
    // A text field's Return and a slider's belong to the screen: they confirm, they press nothing.
    if (focused == -1 || targets[focused].textField || targets[focused].slider != nullptr)
        return false;
    Press(targets[focused], event.seconds);
    return true;
}

bool FocusNavigator::KeyDown(ApplicationMode& top, int key, double seconds)
{
    if (key == VirtualKey::Escape && Takes(&top))
        return PressBack(top, seconds);
    const std::optional<FocusStep> step = StepOf(key, shiftHeld);
    if (!step || !Takes(&top))
        return false;
    const std::vector<FocusTarget> targets = ListFocusTargets(top);
    if (pointerMoved)
    {
        // The focus starts from what the mouse hovered.
        pointerMoved = false;
        if (const int hovered = IndexAt(targets, pointer); hovered != -1)
        {
            focusName = targets[hovered].name;
            focusCentre = targets[hovered].place.centre;
            startingFocus = false;
        }
    }
    const int focused = Resolve(top, targets);
    if (focused == -1)
        return false;
    if (!ringShown)
    {
        // The first key shows where the focus is before it moves it.
        ringShown = true;
        Focus(targets[focused], seconds);
        return true;
    }
    if (SliderNode* slider = targets[focused].slider;
        slider != nullptr && (*step == FocusStep::Left || *step == FocusStep::Right))
    {
        // At its end a slider lets the focus go on, to a box beside it, say.
        const float value = slider->GetValue();
        const bool atEnd = *step == FocusStep::Left ? value <= 0.0f : value >= 1.0f;
        if (!atEnd)
        {
            const float delta = *step == FocusStep::Left ? -kSliderStep : kSliderStep;
            slider->SetValue(std::clamp(value + delta, 0.0f, 1.0f), true);
            return true;
        }
    }
    const int next = ChooseFocusStep(PlacesOf(targets), focused, *step);
    if (next != -1)
    {
        startingFocus = false;
        Focus(targets[next], seconds);
    }
    return true;
}

bool FocusNavigator::PressBack(ApplicationMode& top, double seconds)
{
    const std::vector<FocusTarget> targets = ListFocusTargets(top);
    const FocusTarget* nearest = nullptr;
    int nearestRank = 0;
    for (const FocusTarget& target : targets)
        if (const int rank = BackControlRank(target.name); rank != -1 && (nearest == nullptr || rank < nearestRank))
        {
            nearest = &target;
            nearestRank = rank;
        }
    if (nearest == nullptr)
        return false;
    Press(*nearest, seconds);
    return true;
}

void FocusNavigator::TrackKey(int key, bool down, uint32_t character)
{
    if (key == VirtualKey::Shift)
        shiftHeld = down;
    if (down && (character >= ' ' || key == VirtualKey::Back))
        typedSinceMove = true;
}

void FocusNavigator::PointerMoved(int x, int y)
{
    if (sendingPointer)
        return;
    ringShown = false;
    pointerMoved = true;
    pointer = {static_cast<float>(x), static_cast<float>(y)};
}

void FocusNavigator::Update(ApplicationMode* top)
{
    if (!ringShown || !Takes(top))
        return;
    const std::vector<FocusTarget> targets = ListFocusTargets(*top);
    if (top == seenMode && !startingFocus)
    {
        // The focused control went away (a marker that became a beat, a button hidden): the
        // focus goes to the control nearest to where it was.
        if (!focusName.empty() && IndexOf(targets, focusName, focusCentre) == -1)
            if (const int nearest = Nearest(targets, focusCentre); nearest != -1)
                Focus(targets[nearest], 0.0);
        return;
    }
    // A new screen: its likeliest control has the focus as soon as it can be pressed. Controls
    // come in one by one, so until the player moves it the focus goes on to a likelier one.
    const bool newScreen = top != seenMode;
    const std::string before = focusName;
    int focused = Resolve(*top, targets);
    if (!newScreen && focused != -1)
        focused = StartingControl(*top, targets);
    if (focused != -1 && (newScreen || targets[focused].name != before))
        Focus(targets[focused], 0.0);
}

void FocusNavigator::Draw(ApplicationMode* top, Graphics::ICanvas* canvas)
{
    if (!ringShown || canvas == nullptr || !Takes(top) || top != seenMode)
        return;
    const std::vector<FocusTarget> targets = ListFocusTargets(*top);
    const int focused = IndexOf(targets, focusName, focusCentre);
    if (focused == -1)
        return;
    const Rectf& area = targets[focused].drawnArea;
    DrawFrame(area, kRingMargin + 1.0f, 1.0f, {0.0f, 0.0f, 0.0f, 0.8f}, canvas);
    DrawFrame(area, kRingMargin, kRingWidth, {1.0f, 0.84f, 0.2f, 1.0f}, canvas);
}

int FocusNavigator::Resolve(ApplicationMode& top, const std::vector<FocusTarget>& targets)
{
    if (&top != seenMode)
        SwitchScreen(top);
    int focused = focusName.empty() ? -1 : IndexOf(targets, focusName, focusCentre);
    if (focused == -1)
    {
        focused = StartingControl(top, targets);
        startingFocus = true;
    }
    if (focused != -1)
    {
        focusName = targets[focused].name;
        focusCentre = targets[focused].place.centre;
    }
    return focused;
}

void FocusNavigator::SwitchScreen(const ApplicationMode& top)
{
    // A screen covered by another keeps its focus for when it is on top again; one that left
    // the stack keeps nothing.
    if (seenMode != nullptr)
        covered[seenMode] = {focusName, focusCentre, startingFocus};
    seenMode = &top;
    focusName.clear();
    startingFocus = false;
    if (const auto kept = covered.find(&top); kept != covered.end())
    {
        focusName = kept->second.name;
        focusCentre = kept->second.centre;
        startingFocus = kept->second.starting;
    }
    for (auto it = covered.begin(); it != covered.end();)
    {
        bool onStack = false;
        for (size_t i = 0; i < window.GetModeCount() && !onStack; ++i)
            onStack = window.GetMode(i) == it->first;
        it = onStack && it->first != &top ? std::next(it) : covered.erase(it);
    }
}

int FocusNavigator::StartingControl(ApplicationMode& top, const std::vector<FocusTarget>& targets) const
{
    if (targets.empty())
        return -1;
    const std::vector<int> order = ReadingOrder(PlacesOf(targets));
    for (const std::string& preferred : PreferredStartControls(DescribeMode(&top)))
    {
        // The last match in reading order: the newest of a row of stages or levels.
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            if (MatchesPreferred(preferred, targets[*it].name))
                return *it;
    }
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (targets[i].returnKey)
            return i;
    return order.front();
}

void FocusNavigator::Focus(const FocusTarget& target, double seconds)
{
    typedSinceMove = false;
    focusName = target.name;
    focusCentre = target.place.centre;
    // A slider is not hovered: the pointer on its channel would only confuse its thumb.
    if (target.slider == nullptr)
        SendPointer(WindowEvent::Type::MouseMove, target.clickAt, seconds);
}

void FocusNavigator::Press(const FocusTarget& target, double seconds)
{
    SendPointer(WindowEvent::Type::MouseMove, target.clickAt, seconds);
    SendPointer(WindowEvent::Type::ButtonDown, target.clickAt, seconds);
    SendPointer(WindowEvent::Type::ButtonUp, target.clickAt, seconds);
}

void FocusNavigator::SendPointer(WindowEvent::Type type, const Vector2f& at, double seconds)
{
    WindowEvent event;
    event.type = type;
    event.x = static_cast<int>(std::lround(at.x));
    event.y = static_cast<int>(std::lround(at.y));
    event.seconds = seconds;
    sendingPointer = true;
    window.HandleMessage(event);
    sendingPointer = false;
}
