#pragma once
// The object a layout file makes around its node (see the node's header).
#include "Game/LegacyLayout/LegacyObject.h"
#include "Game/LegacyLayout/TextSpriteNodeBase.h"

class TextSpriteObject : public LegacyObject<TextSpriteNodeBase>
{
public:
    using LegacyObject::LegacyObject;
};
