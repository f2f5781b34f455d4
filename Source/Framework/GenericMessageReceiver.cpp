/*
 * Keeps each receiver's connections keyed by sender, then by name, and mirrors them in the
 * sender's receivers set. This lets a dying sender or receiver end both sides. GetHandler picks
 * the slot that Subscribe connects. SetHandler reconnects existing pairs, and the removal paths
 * disconnect and tidy both maps.
 */
#include "Framework/GenericMessageReceiver.h"

#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageSender.h"

GenericMessageReceiver::~GenericMessageReceiver()
{
    // This is qualified, so this class's own version runs. The fallback handler captures this, so
    // every connection must end before the receiver goes.
    GenericMessageReceiver::DisconnectAll();
}

void GenericMessageReceiver::DisconnectAll()
{
    for (auto& [sender, byName] : subscriptions)
    {
        for (auto& [name, connection] : byName)
        {
            connection.disconnect();
        }
        // Without this, the sender's destructor would call ForgetSender on a receiver that no
        // longer exists.
        sender->receivers.erase(this);
    }
    subscriptions.clear();
}

void GenericMessageReceiver::OnMessage(const GenericMessage&) {}

GenericMessageReceiver::Handler GenericMessageReceiver::GetHandler(Name name)
{
    if (auto found = handlers.find(name); found != handlers.end() && found->second)
    {
        return found->second;
    }
    // This is also chosen when the stored handler is empty.
    return [this](const GenericMessage& message) { OnMessage(message); };
}

void GenericMessageReceiver::Unsubscribe(Name name, GenericMessageSender* sender)
{
    auto bySender = subscriptions.find(sender);
    if (bySender == subscriptions.end())
    {
        return;
    }
    auto byName = bySender->second.find(name);
    if (byName == bySender->second.end())
    {
        return;
    }
    byName->second.disconnect();
    bySender->second.erase(byName);
    // The sender keeps this receiver only while some name on it is still subscribed.
    if (bySender->second.empty())
    {
        subscriptions.erase(bySender);
        sender->receivers.erase(this);
    }
}

void GenericMessageReceiver::SetHandler(Name name, Handler handler)
{
    handlers[name] = std::move(handler);
    for (auto& [sender, byName] : subscriptions)
    {
        if (byName.count(name) != 0)
        {
            // This reconnects the pair with the new handler. signals2 connects at the back by
            // default, so the pair now runs after the sender's other slots for that name.
            Subscribe(sender, name);
        }
    }
}

void GenericMessageReceiver::Subscribe(GenericMessageSender* sender, Name name)
{
    if (sender == nullptr)
    {
        return;
    }
    boost::signals2::connection& connection = subscriptions[sender][name];
    // Ends any earlier connection for this pair, so one message is never delivered to it twice.
    connection.disconnect();
    connection = sender->GetSignal(name).connect(GetHandler(name));
    sender->receivers.insert(this);
}

void GenericMessageReceiver::ForgetSender(GenericMessageSender* sender)
{
    auto bySender = subscriptions.find(sender);
    if (bySender == subscriptions.end())
    {
        return;
    }
    for (auto& [name, connection] : bySender->second)
    {
        connection.disconnect();
    }
    subscriptions.erase(bySender);
    // Safe to erase here because the sender's destructor iterates over a copy.
    sender->receivers.erase(this);
}

bool GenericMessageReceiver::IsSubscribed(const GenericMessageSender* sender, Name name) const
{
    auto bySender = subscriptions.find(const_cast<GenericMessageSender*>(sender));
    return bySender != subscriptions.end() && bySender->second.count(name) != 0;
}

std::size_t GenericMessageReceiver::GetSubscriptionCount() const
{
    std::size_t count = 0;
    for (const auto& [sender, byName] : subscriptions)
    {
        count += byName.size();
    }
    return count;
}
