#pragma once
// A broadcast between game objects that do not know each other: a name, an ordered list of typed
// values and the sender it goes through. Build it, append values, then Send.
#include "Framework/MessageValue.h"
#include "Framework/Name.h"

#include <cstddef>
#include <utility>
#include <vector>

class GenericMessageSender;

class GenericMessage
{
public:
    GenericMessage(GenericMessageSender* sender, Name name) : name(name), sender(sender) {}

    // Appends a value; returns the message so that appends chain.
    template <typename T> GenericMessage& Add(T&& value)
    {
        values.emplace_back(std::forward<T>(value));
        return *this;
    }

    std::size_t GetCount() const { return values.size(); }
    // The kind of the value at index; kind 0 beyond the end.
    int GetKind(std::size_t index) const { return GetValue(index).GetKind(); }
    const MessageValue& GetValue(std::size_t index) const { return index < values.size() ? values[index] : emptyValue; }
    // The value at index when it holds a T; otherwise throws std::bad_variant_access.
    template <typename T> const T& Get(std::size_t index) const { return GetValue(index).Get<T>(); }

    // Sends through the sender; does nothing without one.
    void Send() const;

    Name name;
    std::vector<MessageValue> values;
    MessageValue emptyValue;
    GenericMessageSender* sender = nullptr; // not owned
};
