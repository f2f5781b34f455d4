/*
 * Owns one lazily created signal per name and tracks subscribed receivers, so its destruction
 * makes each receiver drop it.
 */
#include "Framework/GenericMessageSender.h"

#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageReceiver.h"

GenericMessageSender::~GenericMessageSender()
{
    // Copy: each receiver forgets this sender as it is told.
    const std::set<GenericMessageReceiver*, std::less<>> listening = receivers;
    // Iterates over a copy because ForgetSender erases from receivers.
    for (GenericMessageReceiver* receiver : listening)
    {
        receiver->ForgetSender(this);
    }
}

GenericMessageSender::Signal& GenericMessageSender::GetSignal(Name name)
{
    std::unique_ptr<Signal>& signal = signals[name];
    if (!signal)
    {
        signal = std::make_unique<Signal>();
    }
    return *signal;
}

void GenericMessageSender::Send(const GenericMessage& message)
{
    // Creates the name's signal when it is missing, even if nobody listens.
    GetSignal(message.name)(message);
}

void GenericMessageSender::Send(Name name)
{
    Send(GenericMessage(this, name));
}
