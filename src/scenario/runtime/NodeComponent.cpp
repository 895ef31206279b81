/*
 * Builds a graph from the text in `mSource` when first played, unless a root was set, and has the
 * game world play it for this scene object.
 */
#include "scenario/runtime/NodeComponent.h"

#include "engine/core/Type.h"
#include "game/Game.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk {

void NodeComponent::Describe(engine::Type<NodeComponent>& type)
{
    type.Field("mSource", &NodeComponent::mSource)
        .Operation("PlayState", &NodeComponent::PlayState)
        .Operation("Load", &NodeComponent::Load)
        .Operation("Save", &NodeComponent::Save);
}

void NodeComponent::PlayState()
{
    // After a failed load the root is still null, so the next call tries again.
    if (!mRoot)
        Load();
    Game::World()->PlayState(mRoot, GetSceneObject(), false);
}

void NodeComponent::Load()
{
    mRoot = StateNode::LoadSequenceFromString(mSource, Whereabouts());
}

} // namespace Zelk
