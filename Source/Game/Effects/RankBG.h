#pragma once
// One light layer of the city background ("good", "rad" or "super_rad"). It comes on when the
// crowd's health reaches its threshold: its children are lit by moving coloured lights. The
// highest layer that is on pulses.
#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"

#include <boost/signals2/connection.hpp>

#include <array>
#include <vector>

class GenericMessageSender;
class ObjectDatabase;
class SceneNode;

class RankBG : public Object, public GenericMessageReceiver
{
public:
    using Thresholds = std::array<float, 3>;

    // index: 1, 2 or 3; thresholds: MinHealthForBGFX_1 ... _3. Hides the layer, listens to
    // "HealthChanged" from the level's sender and applies the health once. Its lights go into
    // mode; without one it makes none.
    RankBG(ObjectDatabase* mode, SceneNode* layer, int index, const Thresholds& thresholds,
           GenericMessageSender* levelSender, float health);
    ~RankBG() override;

    using GenericMessageReceiver::OnMessage;
    void OnMessage(const ObjectMessage& message) override;

    // The rules of one health value.
    void UpdateHealth(float health);

    bool IsOn() const { return on; }
    bool IsTop() const { return top; }
    float GetThreshold() const { return threshold; }
    SceneNode* GetLayer() const { return layer; }
    // The composite lights of the children, in child order.
    const std::vector<int>& GetCompositeLights() const { return composites; }

    // For each of the background's children "good", "rad" and "super_rad" that exists, a layer
    // added to the mode.
    static std::vector<RankBG*> MakeBackgroundLights(ObjectDatabase& mode, SceneNode* background,
                                                     const Thresholds& thresholds, GenericMessageSender* levelSender,
                                                     float health);

    static const Name& LightsChannel();
    static const Name& AlphaChannel();

private:
    void SwitchOn();
    void SwitchOff();
    void SetTop(bool value);
    void RemoveLights();
    // The composite of three moving radial lights for a child; returns its handle.
    int MakeCompositeLight(int value);

    SceneNode* layer; // not owned
    int index;
    float threshold;
    Thresholds thresholds;
    bool on = false;
    bool top = false;
    ObjectDatabase* database;    // not owned: the mode the lights were made in
    std::vector<int> composites; // handles
    std::vector<int> radials;    // handles
    boost::signals2::scoped_connection layerGone;
};
