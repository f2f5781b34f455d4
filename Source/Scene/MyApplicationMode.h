#pragma once
// The base of the game's play modes: a scene mode that is also a generic-message sender. Key
// presses go out as the generic messages "KeyDown" and "KeyUp"; mouse moves and button presses
// are raised on two signals that game objects connect to.
#include "Framework/GenericMessageSender.h"
#include "Framework/ObjectMessage.h"
#include "Scene/SceneApplicationMode.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <functional>

class GenericMessageReceiver;

class MyApplicationMode : public SceneApplicationMode, public GenericMessageSender
{
public:
    using MouseMovedSignal = boost::signals2::signal<void(int x, int y)>;
    using MouseButtonDownSignal = boost::signals2::signal<void(MouseButton button, int x, int y)>;

    MessageResult KeyDown(int key) override;
    MessageResult KeyUp(int key) override;
    MessageResult MouseMove(int x, int y) override;
    MessageResult MouseDown(MouseButton button, int x, int y) override;
    // Replays a mouse move at the last mouse position, so the hover is right at once.
    void Activate() override;

    virtual boost::signals2::connection ConnectMouseMoved(const std::function<void(int, int)>& function);
    virtual boost::signals2::connection
    ConnectMouseButtonDown(const std::function<void(MouseButton, int, int)>& function);
    // Connects the receiver to this mode's sender for one message name.
    virtual void Subscribe(Name messageName, GenericMessageReceiver* receiver);
    virtual void Unsubscribe(Name messageName, GenericMessageReceiver* receiver);
    // Sends a message without parameters.
    void Send(Name messageName) override;
    using GenericMessageSender::Send;

private:
    MouseMovedSignal mouseMoved;
    MouseButtonDownSignal mouseButtonDown;
};
