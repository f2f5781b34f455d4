#pragma once
// A light made of other lights: their contributions summed over black. The lights belong to
// their mode; one that leaves it drops out of the list.
#include "Game/Effects/LightObject.h"

#include <boost/signals2/connection.hpp>

#include <vector>

class CompositeLight : public LightObject
{
public:
    ~CompositeLight() override;

    void AddContribution(ColorF& accumulator, float x, float y) const override;

    // The light stays owned by its mode.
    void AddLight(LightObject* light);
    const std::vector<LightObject*>& GetLights() const { return lights; }

private:
    std::vector<LightObject*> lights; // not owned
    std::vector<boost::signals2::scoped_connection> connections;
};
