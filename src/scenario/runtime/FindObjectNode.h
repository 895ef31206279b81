#pragma once

#include "scenario/runtime/StateNode.h"

namespace Zelk {

/// A node that acts on the object named by "objectName", which it looks up anew each time.
class FindObjectNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override;

protected:
    Ref<SceneObject> GetObject() const { return GetObjectByName(objectName); }
    /// "" is the owner object, and a name that begins with "$" is expanded first.
    Ref<SceneObject> GetObjectByName(const std::string& name) const;

    Ref<SceneObject> RequireObject() const { return RequireObject(objectName); }
    Ref<SceneObject> RequireObject(const std::string& name) const;

    /// The named object's `T`.
    template<class T>
    Ref<T> RequireTarget() const
    {
        return RequireComponent<T>(RequireObject());
    }

    std::string objectName;
};

/// As above, and "$TEAM$" names the player and all team mates.
class FindMultipleObjectsNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override;

protected:
    /// Appends what it finds, and clears nothing.
    void GetObjects(std::vector<Ref<SceneObject>>& list) const;

    std::string keyName;
};

} // namespace Zelk
