/*
 * Turns an entity into a JSON record and back, and keeps its keywords. Save writes the class name
 * and lets the virtual Serialize add the rest; Load creates an object of the named class and lets
 * Deserialize fill it. Clone and the string forms go through the same pair, so state that a
 * subclass leaves out of its record does not survive them.
 */
#include "foundation/entities/Entity.h"

#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/prototypes/EntityProto.h"

namespace Zelk {

Entity::Entity() = default;
Entity::~Entity() = default;

bool Entity::HasKey(std::string_view key) const
{
    return GetKeywords().Contains(key);
}

std::string Entity::GetValue(std::string_view key) const
{
    return GetKeywords().Get(key);
}

std::string Entity::GetValueOrZero(std::string_view key) const
{
    return GetKeywords().Get(key, "0");
}

void Entity::AddKeyValue(std::string_view key, std::string value)
{
    if (!m_Keywords)
        m_Keywords = std::make_unique<Keywords>();
    m_Keywords->Set(key, std::move(value));
}

void Entity::AddKey(std::string_view key)
{
    AddKeyValue(key, "1");
}

void Entity::RemoveKey(std::string_view key)
{
    if (m_Keywords)
        m_Keywords->Remove(key);
}

const Entity::Keywords& Entity::GetKeywords() const
{
    static const Keywords none;
    // One shared empty map stands in while m_Keywords is null, so readers need no null check and
    // reading allocates nothing.
    return m_Keywords ? *m_Keywords : none;
}

void Entity::Assign(Ref<EntityComponent> component)
{
    _component = std::move(component);
    Invalidate();
}

void Entity::Release()
{
    // Only the back-link is dropped here; mProto itself stays set.
    if (mProto)
        mProto->Release();
    _component = nullptr;
}

void Entity::Serialize(Json& node) const
{
    if (GetKeywords().Empty())
        return;
    Json& keywords = node.Set("keywords", Json::Object());
    for (const auto& [key, value] : GetKeywords())
        keywords.Set(key, value);
}

void Entity::Deserialize(const Json& node)
{
    // Serialize leaves out an empty map, so a missing member means nothing to read, and m_Keywords
    // stays as it was.
    if (!node.Has("keywords"))
        return;
    m_Keywords = std::make_unique<Keywords>();
    for (const auto& [key, value] : node["keywords"].Members())
        m_Keywords->Set(key, value.AsString());
}

Json Entity::Save(const Shared<Entity>& entity)
{
    Json record;
    if (entity) {
        record.Set("class", ClassCreator::NameOf(*entity));
        entity->Serialize(record);
    }
    return record;
}

Shared<Entity> Entity::Load(const Json& node, Ref<EntityComponent> component)
{
    if (!node.Has("class"))
        return nullptr;

    const std::string& className = node["class"].AsString();
    Shared<Entity> entity{std::shared_ptr<Entity>(ClassCreator::Create<Entity>(className))};
    if (!entity)
        throw engine::DataError(R"("class": there is no entity class ")" + className + "\"");
    // The back-link comes before Deserialize, so an override can already reach the component.
    // Unlike Assign, this path does not call Invalidate.
    entity->_component = std::move(component);
    entity->Deserialize(node);
    return entity;
}

Shared<Entity> Entity::Clone(const Shared<Entity>& entity)
{
    // A null entity gives a record without "class", which Load answers with null. The clone starts
    // without a component.
    return Load(Save(entity));
}

void Entity::Copy(const Entity& source, Entity& destination)
{
    Json keys = Json::Object();
    source.Serialize(keys);
    destination.Deserialize(keys);
}

std::string Entity::SaveToString(const Shared<Entity>& entity)
{
    return entity ? Save(entity).ToString() : "";
}

Shared<Entity> Entity::LoadFromString(std::string_view text, Ref<EntityComponent> component)
{
    return text.empty() ? nullptr : Load(Json::Parse(text), std::move(component));
}

} // namespace Zelk
