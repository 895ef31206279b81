#pragma once

#include "foundation/entities/Behavior.h"
#include "foundation/entities/EntityComponent.h"
#include "scenario/ScriptTest.h"

namespace Zelk::test {

/// An owner that keeps keywords, and conditions whose answers go to the actors "y" and "n".
class NodeTest : public ScriptTest {
protected:
    NodeTest() { owner->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>()); }

    Entity& Keywords() const { return *owner->GetComponent<EntityComponent>()->GetEntity(); }

    /// A node of these keys, given without braces, with "y" and "n" as its two children: "y", "n" or "" for neither.
    std::string Ask(const std::string& keys)
    {
        trail.clear();
        Play(R"({"t": {"child": ["y", "n"], )" + keys +
                 R"(}, "y": {"class": "ActorNode"}, "n": {"class": "ActorNode"}})",
             owner);
        return std::exchange(trail, "");
    }

    /// A node of these keys that acts and then starts the actor "a".
    void Act(const std::string& keys)
    {
        Play(R"({"t": {"child": ["a"], )" + keys + R"(}, "a": {"class": "ActorNode"}})", owner);
    }
};

} // namespace Zelk::test
