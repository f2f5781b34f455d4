#pragma once
// Listens to generic messages by name. A handler may be set per name; names without one reach
// OnMessage. Destroying a receiver ends all its connections, so a sender never calls a receiver
// that is gone, even when it is destroyed in the middle of a send.
#include "Framework/Name.h"

#include <boost/signals2/connection.hpp>

#include <functional>
#include <map>

class GenericMessage;
class GenericMessageSender;

class GenericMessageReceiver
{
public:
    using Handler = std::function<void(const GenericMessage&)>;

    GenericMessageReceiver() = default;
    GenericMessageReceiver(const GenericMessageReceiver&) = delete;
    GenericMessageReceiver& operator=(const GenericMessageReceiver&) = delete;
    virtual ~GenericMessageReceiver();

    // Ends every subscription.
    virtual void DisconnectAll();
    // The handler of names without one of their own; empty.
    virtual void OnMessage(const GenericMessage& message);
    // The handler set for name, or one that calls OnMessage.
    virtual Handler GetHandler(Name name);
    // Ends the subscription to name on sender; nothing when there is none.
    virtual void Unsubscribe(Name name, GenericMessageSender* sender);

    // Stores the handler and routes the existing subscriptions to name through it.
    void SetHandler(Name name, Handler handler);
    // Listens to name on sender, replacing an earlier subscription to the same pair.
    void Subscribe(GenericMessageSender* sender, Name name);

    bool IsSubscribed(const GenericMessageSender* sender, Name name) const;
    std::size_t GetSubscriptionCount() const;

private:
    friend class GenericMessageSender;
    // Called by a sender that is being destroyed.
    void ForgetSender(GenericMessageSender* sender);

    std::map<GenericMessageSender*, std::map<Name, boost::signals2::connection>> subscriptions;
    std::map<Name, Handler> handlers;
};
