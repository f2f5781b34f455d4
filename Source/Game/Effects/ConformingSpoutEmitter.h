#pragma once
// A spout that fills the area of a scene node: particles are born only at points the node itself
// would hit, and only while the node is visible. The emitter lets go of the node when the node
// is removed.
#include "Game/Effects/SpoutEmitter.h"

#include <boost/signals2/connection.hpp>

class SceneNode;

class ConformingSpoutEmitter : public SpoutEmitter
{
public:
    ConformingSpoutEmitter() = default;
    ~ConformingSpoutEmitter() override;

    void OnUpdate(float step) override;

    // Follows the node (null detaches) and takes its world rectangle as the emission area, once.
    void Conform(SceneNode* node);
    SceneNode* GetNode() const { return node; }
    // Whether the emitter still holds the node it was conformed to.
    bool HasConformMark() const { return conformMark; }

protected:
    bool AcceptsPoint(Vector2f point) override;

private:
    void Detach();

    SceneNode* node = nullptr; // not owned
    bool conformMark = false;
    boost::signals2::scoped_connection nodeRemoved;
};
