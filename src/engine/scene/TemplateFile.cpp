/*
 * Turns a JSON document into a tree of dormant objects below a template's root. The first pass
 * walks the document recursively: it sets up objects, copies in included templates and adds
 * components, but only queues the components' fields. The second pass fills those fields. The
 * queue points into the parsed document, so the document must outlive both passes. Errors on the
 * way are wrapped with the path of the object where they arose.
 */
#include "engine/scene/TemplateFile.h"

#include "engine/assets/AssetNames.h"
#include "engine/core/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/References.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

/// An error that names its object already, and is passed on as it is.
class PlacedError : public ContentError {
public:
    PlacedError(const SceneObject& object, std::string_view place, const std::exception& cause)
        : ContentError(fmt::format("object \"{}\": {}: {}", object.Path(), place, cause.what()))
    {}
};

// The innermost step that fails gives the error its place. Outer calls pass it on untouched, so a
// failure deep in nested children names the deepest object and not the whole chain.
template<class Step>
void At(const SceneObject& object, std::string_view kind, std::string_view name, Step step)
{
    try {
        step();
    } catch (const PlacedError&) {
        throw;
    } catch (const std::exception& error) {
        throw PlacedError(object, fmt::format("{} \"{}\"", kind, name), error);
    }
}

/// Moves the object, and those below it that were on the same layer.
void MoveToLayer(SceneObject& object, int layer)
{
    // Children go first, because they are compared with the object's old layer. Moving an object
    // from 0 to 3 takes a child on 0 along, but leaves a child on 5 and everything below that
    // child alone.
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).Layer() == object.Layer())
            MoveToLayer(object.Child(i), layer);
    }
    object.SetLayer(layer);
}

/// Reads in two steps, first the objects and then their components' fields, so that a reference can point forwards.
class TemplateReader final : public AssetNames {
public:
    // The list is shared by all readers and the destructor removes its last entry, so readers must
    // end in the reverse order of their creation.
    explicit TemplateReader(SceneObject& top) : _top(top) { unfinished.push_back(&top); }
    ~TemplateReader() override { unfinished.pop_back(); }

    void ReadObject(SceneObject& object, const Json& json)
    {
        const FieldReader reader(json, *this);
        // These three keys are read in a fixed order, wherever they stand in the file. The name
        // comes first so that an included template does not replace it, and the layer comes after
        // the template so that it also moves the copied objects.
        if (json.Has("name"))
            At(object, "key", "name", [&] { object.SetName(reader.Member("name").ReadText()); });
        if (json.Has("template"))
            At(object, "key", "template", [&] { Include(object, reader.Member("template").ReadText()); });
        // Before the children are made, which take it.
        if (json.Has("layer"))
            At(object, "key", "layer", [&] { MoveToLayer(object, Layers::Read(reader.Member("layer"))); });

        for (const std::string& key : reader.MemberNames())
            At(object, "key", key, [&] { ReadKey(object, key, reader.Member(key)); });
    }

    void ReadAllFields()
    {
        for (const auto& [component, fields] : _pendingFields) {
            // A later key may have removed the component again after its fields were queued.
            if (!component)
                continue;
            const TypeInfo& type = *Types::Of(*component);
            // Gives the start of the most derived object, which can differ from the address of its
            // `Component` part.
            void* const address = dynamic_cast<void*>(component.Get());
            const FieldReader reader(*fields, *this);
            // References in the fields are resolved from the object that holds the component.
            _current = &component->GetSceneObject();
            At(*_current, "component", type.Name(), [&] { reader.ReadFields(type, address); });
        }
    }

    Object& FindObject(std::string_view reference, Wanted wanted) override
    {
        return ResolveReference(reference, wanted, _current, &_top);
    }

private:
    void ReadKey(SceneObject& object, const std::string& key, const FieldReader& value)
    {
        // Already handled by `ReadObject`; without this they would end in the error for unknown
        // keys.
        if (key == "name" || key == "template" || key == "layer")
            return;
        if (key == "active")
            object.SetActive(value.ReadBool());
        else if (key == "tag")
            object.SetTag(value.ReadText());
        else if (key == "position" || key == "rotation" || key == "scale")
            TypeOf<Transform>().ReadField(&object.GetTransform(), key, value);
        else if (key == "components")
            ReadComponents(object, value);
        else if (key == "overrides")
            ReadOverrides(object, value);
        else if (key == "children")
            ReadChildren(object, value);
        else
            throw ContentError("an object has no such key");
    }

    void Include(SceneObject& object, const std::string& path)
    {
        const Shared<Template> included = FindAsset(path, Wanted::Of<Template>()).As<Template>();
        const SceneObject& original = included->Root();
        // Compares roots by identity, so that no copy is taken from a tree that is still being
        // read.
        if (std::ranges::count(unfinished, &original) > 0)
            throw ContentError(fmt::format("\"{}\" needs itself", path));

        const int inheritedLayer = object.Layer();
        Empty(object);
        Lifecycle::CopyInto(original, object);
        if (object.Name().empty())
            object.SetName(original.Name());
        // If the top is on layer 0 after the copy, it takes the layer the object had before. With
        // 5 before, the parts on 0 move to 5; a top on 7 stays there.
        if (object.Layer() == 0)
            MoveToLayer(object, inheritedLayer);
    }

    /// An override that names a template replaces what its object held, rather than adding to it.
    static void Empty(SceneObject& object)
    {
        while (object.ChildCount() > 0)
            Lifecycle::DestroyNow(object.Child(object.ChildCount() - 1));
        // Counts down so that a removal does not shift the entries still to be visited. The
        // transform is spared, since keys such as "position" write to it.
        for (std::size_t i = object.Components().size(); i-- > 0;) {
            Component& component = *object.Components()[i];
            if (&component != &object.GetTransform())
                Lifecycle::DestroyNow(component);
        }
    }

    void ReadComponents(SceneObject& object, const FieldReader& components)
    {
        for (const std::string& name : components.MemberNames())
            At(object, "component", name,
               [&] { ReadComponent(object, ComponentSelector(name), components.Value()[name]); });
    }

    void ReadComponent(SceneObject& object, const ComponentSelector& selector, const Json& fields)
    {
        // A component that is there already, say from the included template, gets the new fields;
        // otherwise one is added. A null in the file removes the component instead.
        Component* const included = selector.FindOn(object);
        if (!fields.IsNull())
            _pendingFields.emplace_back(included ? included : object.AddComponent(selector.Class()), &fields);
        else if (included)
            Lifecycle::DestroyNow(*included);
        else
            throw ContentError("there is none to remove");
    }

    void ReadOverrides(SceneObject& object, const FieldReader& overrides)
    {
        // An override takes the same keys as any object. Its path starts at this object and is
        // resolved at once, so it reaches only objects that exist by now.
        for (const std::string& path : overrides.MemberNames())
            ReadObject(ResolveObjectPath(path, &object, &object), overrides.Value()[path]);
    }

    void ReadChildren(SceneObject& object, const FieldReader& children)
    {
        for (std::size_t i = 0, count = children.Length(); i < count; ++i) {
            SceneObject& child = Lifecycle::AddDormantChild(object, "");
            // Set before the child is read, so that its own "layer" key or template can still
            // change it.
            child.SetLayer(object.Layer());
            ReadObject(child, children.Item(i).Value());
        }
    }

    /// The tops of the templates that are being read, innermost last.
    static inline std::vector<const SceneObject*> unfinished;

    SceneObject& _top;
    SceneObject* _current = nullptr;
    // Waits for the second pass. The fields are not copied, only pointed to.
    std::vector<std::pair<Ref<Component>, const Json*>> _pendingFields;
};

} // namespace

void ReadTemplateFile(const AssetFile& file, const Shared<Template>& target)
{
    const Json document = file.ParseJson();
    TemplateReader reader(target->Root());
    reader.ReadObject(target->Root(), document);
    // Comes between the passes: a file whose objects cannot be read is not published, while fields
    // may already lead back to this template.
    file.publish(target);
    reader.ReadAllFields();
}

} // namespace engine
