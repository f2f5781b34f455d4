#pragma once
// The object a layout file makes around its node (see the node's header).
#include "Game/LegacyLayout/LegacyObject.h"
#include "Game/LegacyLayout/ScrollBarNode.h"

class ScrollBarObject : public LegacyObject<ScrollBarNode>
{
public:
    using LegacyObject::LegacyObject;
};
