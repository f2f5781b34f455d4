#pragma once
// A mix-in for objects that others hold by plain pointer: when the object is removed from its
// database it raises `removed`, so the holders can forget it. Classes that override OnMessage
// call Destroyable's version.
#include "Framework/ObjectMessage.h"

#include <boost/signals2/signal.hpp>

template <typename T, typename Base> class Destroyable : public Base
{
public:
    using Base::Base;

    boost::signals2::signal<void(T*)> removed;

    void OnMessage(const ObjectMessage& message) override
    {
        static const Name removeMessage("Remove");
        if (message.name == removeMessage)
        {
            removed(static_cast<T*>(this));
        }
        Base::OnMessage(message);
    }
};
