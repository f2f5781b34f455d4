#pragma once
// Owns one signal per message name. Delivery is synchronous: Send returns after every subscribed
// handler has run, in the order the subscriptions were made.
#include "Framework/Name.h"

#include <boost/signals2/signal.hpp>

#include <map>
#include <memory>
#include <set>

class GenericMessage;
class GenericMessageReceiver;

class GenericMessageSender
{
public:
    using Signal = boost::signals2::signal<void(const GenericMessage&)>;

    GenericMessageSender() = default;
    GenericMessageSender(const GenericMessageSender&) = delete;
    GenericMessageSender& operator=(const GenericMessageSender&) = delete;
    // Ends every connection and leaves the subscriptions of every receiver.
    virtual ~GenericMessageSender();

    virtual void Send(const GenericMessage& message);
    // Sends a message with that name and no values.
    virtual void Send(Name name);

    // The signal of a name, created when missing.
    Signal& GetSignal(Name name);
    bool HasReceiver(const GenericMessageReceiver* receiver) const { return receivers.count(receiver) != 0; }

private:
    friend class GenericMessageReceiver;

    std::map<Name, std::unique_ptr<Signal>> signals;
    std::set<GenericMessageReceiver*, std::less<>> receivers; // not owned
};
