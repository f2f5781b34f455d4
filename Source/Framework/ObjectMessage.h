#pragma once
// Events that objects send to their mode's database, and the answers of input handlers.
#include "Framework/Name.h"

struct ObjectMessage
{
    // Handle of the sending object; -1 for messages from the system.
    int sender = -1;
    Name name;
    // An answer a receiver may give (a refused close, for instance); false when sent.
    mutable bool result = false;
};

// Only Handled means handled.
enum class MessageResult : int
{
    NotHandled = 0,
    Handled = 1,
};

enum class MouseButton : int
{
    Left = 0,
    Right = 1,
};
