/*
 * Finds the object or component that a piece of authored text refers to. A reference is a path,
 * with "template:" before it if it leads to a template's root, and perhaps a colon and a component
 * selector after it. `ResolveReference` cuts the text up, `Follow` walks the path step by step,
 * and `Pick` chooses on the object reached. Text that leads nowhere ends in a `ContentError`.
 */
#include "engine/scene/References.h"

#include "engine/assets/Assets.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::string_view TemplatePrefix = "template:";

/// Takes the text up to the separator, and the separator, off the front.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    // "a/b" yields "a" and leaves "b". Without a separator the whole text is the front, and the
    // `min` keeps the removal within its length, leaving it empty.
    const std::string_view front = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), front.size() + 1));
    return front;
}

void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found)
{
    if (object.Name() == name)
        found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectNamed(object.Child(i), name, found);
}

// A name must be unique below the top, or the reference fails. The top itself answers only if
// nothing below it has the name.
SceneObject& TheOneNamed(std::string_view name, SceneObject& top)
{
    std::vector<SceneObject*> found;
    for (int i = 0; i < top.ChildCount(); ++i)
        CollectNamed(top.Child(i), name, found);
    if (found.empty() && top.Name() == name)
        return top;
    if (found.empty())
        throw ContentError(fmt::format("no object is named \"{}\"", name));
    if (found.size() > 1)
        throw ContentError(fmt::format("both {} and {} answer to \"@{}\"", found[0]->Path(), found[1]->Path(), name));
    return *found.front();
}

SceneObject& Follow(std::string_view step, SceneObject& from, SceneObject& top)
{
    // A leading slash makes an empty first step: "/Door" goes to the top and then looks for "Door"
    // from there.
    if (step.empty())
        return top;
    if (step == ".")
        return from;
    if (step.starts_with('@'))
        return TheOneNamed(step.substr(1), top);

    SceneObject* const next = step == ".." ? from.Parent() : from.Find(step).Get();
    if (!next)
        throw ContentError(fmt::format("{} has no \"{}\"", from.Path(), step));
    return *next;
}

SceneObject& TopOfTemplate(std::string_view path)
{
    const Shared<Template> asset = Assets::Load<Template>(path);
    if (!asset)
        throw ContentError(fmt::format("there is no template \"{}\"", path));
    // The `Ref` that will point into it does not hold it.
    Assets::Pin(asset);
    return asset->Root();
}

Object& Pick(SceneObject& object, std::string_view selector, Wanted wanted)
{
    // Without a selector, the object itself comes before its components if it is of the wanted
    // kind.
    if (selector.empty() && wanted.accepts(object))
        return object;
    Object* const component =
        selector.empty() ? object.FindComponent(wanted) : ComponentSelector(selector).FindOn(object);
    // A selected component of the wrong kind is refused too, and the message then names the wanted
    // type instead of the selector.
    if (!component || !wanted.accepts(*component))
        throw ContentError(fmt::format("{} has no {}", object.Path(),
                                       component || selector.empty() ? PlainTypeName(*wanted.type) : selector));
    return *component;
}

} // namespace

SceneObject& ResolveObjectPath(std::string_view path, SceneObject* from, SceneObject* top)
{
    // Without a starting point only template references can be resolved. With one, an empty path
    // means `from` itself.
    if (!from || !top)
        throw ContentError(fmt::format(R"("{}" must begin with "{}" in this kind of file)", path, TemplatePrefix));
    while (!path.empty())
        from = &Follow(TakeUntil(path, '/'), *from, *top);
    return *from;
}

Object& ResolveReference(std::string_view reference, Wanted wanted, SceneObject* from, SceneObject* top)
{
    const bool isTemplate = reference.starts_with(TemplatePrefix);
    if (isTemplate)
        reference.remove_prefix(TemplatePrefix.size());
    // For "template:props/lamp:Light#2" the path is "props/lamp", and "Light#2" remains in
    // `reference` as the selector.
    const std::string_view path = TakeUntil(reference, ':');
    return Pick(isTemplate ? TopOfTemplate(path) : ResolveObjectPath(path, from, top), reference, wanted);
}

ComponentSelector::ComponentSelector(std::string_view text)
{
    const std::string_view className = TakeUntil(text, '#');
    _type = Types::Find(className);
    if (!_type)
        throw ContentError(fmt::format("there is no component class \"{}\"", className));
    // "Light" alone leaves the ordinal at its default; "Light#0" is refused below.
    if (!text.empty())
        _ordinal = Json(text).AsInt();
    if (_ordinal < 1)
        throw ContentError(fmt::format("\"#{}\" must count from 1", text));
}

Component* ComponentSelector::FindOn(const SceneObject& object) const
{
    int seen = 0;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        // Only the exact class counts, not one derived from it. With ordinal 2 the first match
        // raises `seen` to 1 and is passed over.
        if (Types::Of(*component) == _type && ++seen == _ordinal)
            return component.get();
    }
    return nullptr;
}

} // namespace engine
