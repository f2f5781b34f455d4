#pragma once
// Turns object messages (a button's "ButtonClick" and the like) into calls of a mode's member
// functions, chosen by the sending object's name and the message name. Concrete screens derive
// from MessageRouter<TheirClass, ApplicationMode or SceneApplicationMode> and fill the three
// route tables, usually in Enter.
#include "Framework/Name.h"
#include "Framework/Object.h"
#include "Framework/ObjectMessage.h"

#include <functional>
#include <map>
#include <utility>

template <typename Mode, typename Base> class MessageRouter : public Base
{
public:
    using Handler = std::function<void(const ObjectMessage&)>;
    using MemberHandler = void (Mode::*)(const ObjectMessage&);

    void HandleMessage(const ObjectMessage& message) override
    {
        if (const Handler* handler = FindHandler(message))
            (*handler)(message);
        else
            OnUnrouted(message);
    }

    // The handler for a message, or null. Only messages from an object of this mode's database
    // are routed: system messages (sender -1) reach OnUnrouted and the objects alone.
    virtual const Handler* FindHandler(const ObjectMessage& message)
    {
        const Object* sender = this->GetObject(message.sender);
        if (sender == nullptr)
            return nullptr;
        const Name objectName = sender->GetName();
        if (!objectMessageRoutes.empty())
            if (auto it = objectMessageRoutes.find({objectName, message.name}); it != objectMessageRoutes.end())
                return &it->second;
        if (!messageRoutes.empty())
            if (auto it = messageRoutes.find(message.name); it != messageRoutes.end())
                return &it->second;
        if (!objectRoutes.empty())
            if (auto it = objectRoutes.find(objectName); it != objectRoutes.end())
                return &it->second;
        return nullptr;
    }

    // Messages without a handler.
    virtual void OnUnrouted(const ObjectMessage& message) {}

protected:
    void RouteObjectMessage(Name objectName, Name messageName, MemberHandler handler)
    {
        objectMessageRoutes[{objectName, messageName}] = Bind(handler);
    }
    void RouteObject(Name objectName, MemberHandler handler) { objectRoutes[objectName] = Bind(handler); }
    void RouteMessage(Name messageName, MemberHandler handler) { messageRoutes[messageName] = Bind(handler); }

    std::map<std::pair<Name, Name>, Handler> objectMessageRoutes;
    std::map<Name, Handler> objectRoutes;
    std::map<Name, Handler> messageRoutes;

private:
    Handler Bind(MemberHandler handler)
    {
        Mode* self = static_cast<Mode*>(this);
        return [self, handler](const ObjectMessage& message) { (self->*handler)(message); };
    }
};
