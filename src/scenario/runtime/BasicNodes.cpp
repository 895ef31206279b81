/*
 * Defines and registers the general nodes of a graph: a plain junction, one that starts another
 * graph, and two that test for objects. The last three find their object through FindObjectNode
 * and can join its name with "relativeName" to reach a related script or object.
 * ObjectHasSiblingNode reuses the search of ObjectCheckNode and replaces the test.
 */
#include "scenario/runtime/BasicNodes.h"

#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "scenario/runtime/CacheGameData.h"
#include "scenario/runtime/FindObjectNode.h"

#include <algorithm>

namespace Zelk {

namespace {

/// Joins or forks paths.
class DummyNode final : public StateNode {};

/// Plays another graph for the same owner, side by side with its own children.
class PlayStateNode final : public FindObjectNode {
    enum class Mode { ScriptNameDirect, ScriptNameRelative };

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("script", script)
            .Selects("relativeName", relativeName, mode, Mode::ScriptNameDirect, Mode::ScriptNameRelative);
    }

    void Start() override
    {
        // A loaded graph is kept, so later starts play the same nodes even if the object's name
        // has changed since. After a null result the path is worked out and loaded anew next time.
        if (!_cached) {
            const std::string path = mode == Mode::ScriptNameDirect ? script : GetRelativeName();
            _cached = path.empty() ? nullptr : CacheGameData::LoadSequenceFromPath(path);
        }
        Game::World()->PlayState(_cached, sceneObject, false);
    }

    std::string GetRelativeName() const
    {
        const Ref<SceneObject> object = GetObject();
        // No slash is put in between: script "graphs/" with object "Guard" and relativeName
        // "sleep" gives "graphs/Guard.sleep". Without an object the path is empty and Start loads
        // nothing.
        return object ? script + object->Name() + "." + relativeName : "";
    }

    std::string script;
    std::string relativeName;
    Mode mode = Mode::ScriptNameDirect;
    Shared<StateNode> _cached;
};

/// Asks whether an object exists: the named one, or the one called after it, as in "Guard.sleep".
class ObjectCheckNode : public YesNoNode<FindObjectNode> {
protected:
    enum class Mode { ObjectNameDirect, ObjectNameRelative };

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Selects("relativeName", relativeName, mode, Mode::ObjectNameDirect, Mode::ObjectNameRelative);
    }

    bool Test() override { return static_cast<bool>(FindTested()); }

    Ref<SceneObject> FindTested() const
    {
        const Ref<SceneObject> object = GetObject();
        // The joined name holds at least the dot, so it cannot fall back to the owner as an empty
        // name would.
        return object && mode == Mode::ObjectNameRelative ? GetObjectByName(object->Name() + "." + relativeName)
                                                          : object;
    }

private:
    std::string relativeName;
    Mode mode = Mode::ObjectNameDirect;
};

/// Despite its name, asks about the object's children.
class ObjectHasSiblingNode final : public ObjectCheckNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        ObjectCheckNode::DescribeKeys(keys);
        keys.WhenPresent("siblingName", siblingName);
    }

    bool Test() override
    {
        const Ref<SceneObject> object = FindTested();
        if (!object || object->ChildCount() == 0)
            return false;
        // Children exist by now, so an empty name is already a yes.
        if (!siblingName.starts_with('/'))
            return siblingName.empty() || object->Find(siblingName);

        // The text after the slash must first occur past the start of a direct child's name:
        // "/door" accepts "old_door" but not "door", and a bare "/" accepts none.
        return std::ranges::any_of(object->Children(), [this](const Ref<SceneObject>& child) {
            const std::size_t position = child->Name().find(siblingName.substr(1));
            return position != std::string::npos && position > 0;
        });
    }

    std::string siblingName;
};

} // namespace

void RegisterBasicNodes()
{
    ClassCreator::Register<StateNode, FindObjectNode, FindMultipleObjectsNode, DummyNode, PlayStateNode,
                           ObjectCheckNode, ObjectHasSiblingNode>();
}

} // namespace Zelk
