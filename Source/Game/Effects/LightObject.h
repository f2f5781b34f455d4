#pragma once
// A light that lives in a mode: a place and a colour. It announces its removal so that the tasks
// lighting nodes with it can drop it.
#include "Game/Effects/ILight.h"

#include "Framework/Components.h"
#include "Framework/Destroyable.h"
#include "Framework/Object.h"

class LightObjectBase : public Object, public LocationComponent, public ColorComponent, public ILight
{
public:
    LightObjectBase() { color = ColorF(1.0f, 1.0f, 1.0f, 1.0f); }
    void AddContribution(ColorF& accumulator, float x, float y) const override {}
};

class LightObject : public Destroyable<LightObject, LightObjectBase>
{
};
