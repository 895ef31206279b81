#pragma once

#include "foundation/Prelude.h"
#include "foundation/prototypes/Prototypes.h"

#include <memory>

namespace engine {
template<class Key, class Value>
class OrderedMap;
}

namespace Zelk {

class EntityComponent;
class EntityProto;

/// The data behind everything in the world that is saved. It writes and reads itself as one JSON object, its record.
class Entity : public engine::SharedObject {
public:
    using Keywords = engine::OrderedMap<std::string, std::string>;

    Entity();
    ~Entity() override;

    /// The component that shows this entity; null while it is only data, as in an inventory.
    const Ref<EntityComponent>& GetEntityComponent() const { return _component; }
    void SetEntityComponent(Ref<EntityComponent> component) { _component = std::move(component); }

    const Shared<EntityProto>& Prototype() const { return mProto; }
    void SetPrototype(Shared<EntityProto> prototype) { mProto = std::move(prototype); }

    /// Sets the prototype by name; see `LoadPrototype`.
    template<class T>
    void LoadProto(std::string_view path, std::string_view protoName, std::string_view fallback = FallbackName)
    {
        mProto = LoadPrototype<T>(path, protoName, fallback);
    }

    // Keywords: the entity's own variables. Their keys are case-sensitive.
    bool HasKey(std::string_view key) const;
    /// "" when absent.
    std::string GetValue(std::string_view key) const;
    /// "0" when absent.
    std::string GetValueOrZero(std::string_view key) const;
    void AddKeyValue(std::string_view key, std::string value);
    void AddKey(std::string_view key);
    void RemoveKey(std::string_view key);
    const Keywords& GetKeywords() const;

    /// Sets the back-link and invalidates.
    void Assign(Ref<EntityComponent> component);
    /// Lets the prototype give back what it has loaded, and clears the back-link.
    void Release();

    /// Refreshes derived state, once the entity is attached to a component.
    virtual void Invalidate() {}
    /// A subclass writes its own keys first, then calls its base.
    virtual void Serialize(Json& node) const;
    virtual void Deserialize(const Json& node);

    /// Null for no entity.
    static Json Save(const Shared<Entity>& entity);
    /// Null for a node without "class". Throws `engine::DataError` when the class is no entity.
    static Shared<Entity> Load(const Json& node, Ref<EntityComponent> component = nullptr);
    static Shared<Entity> Clone(const Shared<Entity>& entity);
    /// `destination` keeps its class and its back-link.
    static void Copy(const Entity& source, Entity& destination);
    static std::string SaveToString(const Shared<Entity>& entity);
    static Shared<Entity> LoadFromString(std::string_view text, Ref<EntityComponent> component = nullptr);

protected:
    Shared<EntityProto> mProto;

private:
    Ref<EntityComponent> _component;
    /// Made on first use, as most entities have none.
    std::unique_ptr<Keywords> m_Keywords;
};

} // namespace Zelk
