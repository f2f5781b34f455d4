/*
 * Hands the message to its sender's Send, if it has a sender.
 */
#include "Framework/GenericMessage.h"

#include "Framework/GenericMessageSender.h"

void GenericMessage::Send() const
{
    if (sender != nullptr)
    {
        sender->Send(*this);
    }
}
