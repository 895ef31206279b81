#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Prelude.h"
#include "scenario/runtime/NodeKeys.h"

#include <cstdint>

namespace Zelk {

class Entity;
class EntityComponent;
class Graph;

/// One step of a script. It runs on behalf of an owner object, decides by itself when it is finished, and its result
/// says which of its children run next.
///
/// A node belongs to its graph, and `SharedFrom(this)` is a share in the whole graph. Hand that, not `this`, to
/// whatever calls the node back later: `event.Add(SharedFrom(this), &MyNode::OnKill)`.
///
/// A node that meets a missing object or a broken value throws, most simply through the `Require` helpers. The failure
/// is logged with the node's class and id, and `OnFailed` ends the node.
class StateNode : public engine::Object {
public:
    // The results that name no child.
    static constexpr int Fresh = -5;
    static constexpr int AllChildrenNextPoll = -4;
    static constexpr int AllChildren = -3;
    static constexpr int Stopped = -2;
    static constexpr int Waiting = -1;

    /// The owner object; children run for the same one.
    Ref<SceneObject> sceneObject;
    int Result = Fresh;
    /// The output slots, which may be empty.
    std::vector<StateNode*> SubStates{nullptr};

    /// Builds a new set of nodes and answers the entry, or null after an error. `name` is for the log.
    static Shared<StateNode> LoadSequenceFromString(const std::string& text, std::string_view name = "a graph");
    /// An empty `id` means the entry.
    static Shared<StateNode> LoadSequence(const Json& document, std::string_view id, std::string_view name = "a graph");

    void InitState(Ref<SceneObject> owner);
    /// The step that the runner calls. True when the node is finished.
    virtual bool Process();

    /// `InitState` and `Start`, and `Process`, as the runner calls them: a failure ends the node and goes no further.
    void Begin(Ref<SceneObject> owner);
    bool Poll();

    void Serialize(Json& node);
    void Deserialize(const Json& node);
    /// An override calls its base first.
    virtual void DescribeKeys(NodeKeys&) {}
    /// Which of its children it starts when it ends, in a few words, for the reference of content.
    virtual std::string_view OutputsText() const { return "all"; }

    void ClearLinks();
    void AddSubState(int index, StateNode* node);
    void ResizeSubStates(int count);

    const std::string& Id() const { return _id; }
    const Graph* GetGraph() const { return _graph; }
    std::string Whereabouts() const override;
    std::shared_ptr<const void> KeepAlive() const override;

protected:
    virtual void Start() {}
    virtual void OnCancel() {}
    /// Runs at every poll, also at the first one right after `Start`.
    virtual void OnUpdate() {}
    /// Ends the node after a failure: the script stops here.
    virtual void OnFailed() { Cancel(); }

    /// On a node that has stopped itself to wait for a screen, these two start the children at once.
    void Done(int slot);
    void DoneAll(bool delayed = false);
    void Wait() { Result = Waiting; }
    void Cancel();

    [[noreturn]] static void Fail(const std::string& problem);

    template<class Pointer>
    static Pointer Require(Pointer pointer, std::string_view what)
    {
        if (!pointer)
            Fail("there is no " + std::string(what));
        return pointer;
    }

    template<class T>
    static Ref<T> RequireComponent(const Ref<SceneObject>& object)
    {
        Ref<T> component = Require(object, "object")->GetComponent<T>();
        if (!component)
            Fail(object->Path() + " has no " + engine::PlainTypeName(typeid(T)));
        return component;
    }

    static Shared<Entity> RequireEntity(const Ref<SceneObject>& object);
    static int RequireNumber(std::string_view text);

    /// Replaces "$NAME$" tokens, with the keywords of the owner object or of the given one going first.
    std::string Expand(std::string_view text) const { return Expand(text, sceneObject); }
    static std::string Expand(std::string_view text, const Ref<SceneObject>& storage);

private:
    friend class Graph;
    friend class ScriptRunner;

    void Decide(int result);
    void StartChild(StateNode* child) const;
    void EndAfterFailure();

    Graph* _graph = nullptr;
    std::string _id;
    // The runner's marks: the pass that last polled it, how often, and its entry in the running list.
    std::uint32_t _polledInPass = 0;
    int _pollsInPass = 0;
    std::size_t _listedAt = NotListed;
    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);
};

/// A condition: slot 0 is yes and slot 1 is no. One that cannot be tested answers no.
template<class Base = StateNode>
class YesNoNode : public Base {
public:
    std::string_view OutputsText() const override { return "0 yes, 1 no"; }

protected:
    virtual bool Test() = 0;

    void Start() final { this->Done(Test() ? 0 : 1); }
    void OnFailed() final { this->Done(1); }
};

} // namespace Zelk
