#pragma once
// The object a layout file makes around its node (see the node's header).
#include "Game/LegacyLayout/LegacyObject.h"
#include "Game/LegacyLayout/ListNode.h"

class ListObject : public LegacyObject<ListNode>
{
public:
    using LegacyObject::LegacyObject;
};
