/*
 * Each input call runs the scene mode's handling and then tells the game, except button presses,
 * which notify first. Keys go out as generic messages carrying the key code; mouse moves and
 * presses go out on signals.
 */
#include "Scene/MyApplicationMode.h"

#include "Base/Profiling.h"
#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/IDatabaseHost.h"

MessageResult MyApplicationMode::KeyDown(int key)
{
    // The scene's result is returned whatever the message receivers do.
    const MessageResult result = SceneApplicationMode::KeyDown(key);
    GenericMessage message(this, Name("KeyDown"));
    message.Add(key);
    GenericMessageSender::Send(message);
    return result;
}

MessageResult MyApplicationMode::KeyUp(int key)
{
    const MessageResult result = SceneApplicationMode::KeyUp(key);
    GenericMessage message(this, Name("KeyUp"));
    message.Add(key);
    GenericMessageSender::Send(message);
    return result;
}

MessageResult MyApplicationMode::MouseMove(int x, int y)
{
    MessageResult result;
    {
        // Only the scene's handling is timed; the signal's listeners run outside the profiled
        // scope.
        PROFILE_SCOPE("&MyApplicationMode::OnMouseMove");
        result = SceneApplicationMode::MouseMove(x, y);
    }
    mouseMoved(x, y);
    return result;
}

MessageResult MyApplicationMode::MouseDown(MouseButton button, int x, int y)
{
    // Button listeners run before the scene handles the press, the reverse of mouse moves.
    mouseButtonDown(button, x, y);
    return SceneApplicationMode::MouseDown(button, x, y);
}

void MyApplicationMode::Activate()
{
    SceneApplicationMode::Activate();
    Vector2<int> mouse;
    // Without a host, the replayed move uses the default value of mouse.
    if (IDatabaseHost* host = GetHost())
        mouse = host->GetLastMousePosition();
    MouseMove(mouse.x, mouse.y);
}

boost::signals2::connection MyApplicationMode::ConnectMouseMoved(const std::function<void(int, int)>& function)
{
    return mouseMoved.connect(function);
}

boost::signals2::connection
MyApplicationMode::ConnectMouseButtonDown(const std::function<void(MouseButton, int, int)>& function)
{
    return mouseButtonDown.connect(function);
}

void MyApplicationMode::Subscribe(Name messageName, GenericMessageReceiver* receiver)
{
    // A null receiver is ignored, here and in Unsubscribe.
    if (receiver != nullptr)
        receiver->Subscribe(this, messageName);
}

void MyApplicationMode::Unsubscribe(Name messageName, GenericMessageReceiver* receiver)
{
    if (receiver != nullptr)
        receiver->Unsubscribe(messageName, this);
}

void MyApplicationMode::Send(Name messageName)
{
    GenericMessageSender::Send(messageName);
}
