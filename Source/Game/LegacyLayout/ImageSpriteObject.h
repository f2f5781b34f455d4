#pragma once
// The object a layout file makes around its node (see the node's header).
#include "Game/LegacyLayout/ImageSpriteNodeBase.h"
#include "Game/LegacyLayout/LegacyObject.h"

class ImageSpriteObject : public LegacyObject<ImageSpriteNodeBase>
{
public:
    using LegacyObject::LegacyObject;
};
