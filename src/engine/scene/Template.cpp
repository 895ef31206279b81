/*
 * Keeps a tree of dormant objects below a private holder object, whose first child is the root.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Lifecycle.h"

namespace engine {

Template::Template(std::string name) : _holder(Lifecycle::MakeTemplateHolder())
{
    Lifecycle::AddDormantChild(*_holder, std::move(name));
}

Template::~Template() = default;

SceneObject& Template::Root() const
{
    return _holder->Child(0);
}

void Template::DropLinks()
{
    // The new holder is in place before the old tree goes at the end of the scope.
    const std::unique_ptr<SceneObject> old = std::exchange(_holder, Lifecycle::MakeTemplateHolder());
    Lifecycle::AddDormantChild(*_holder, Name());
}

} // namespace engine
