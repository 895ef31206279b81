/*
 * Derives an entity kind's texts, scene template and entities from a few authored fields and the
 * asset's name. Texts come from keys that share one stem. Template lookup splits the path into
 * folder and name, tries the kind's own template and then the fallback, which it fills with a
 * freshly made entity's data.
 */
#include "foundation/prototypes/EntityProto.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"

namespace Zelk {

namespace {

Shared<engine::Template> FindTemplate(std::string_view folder, std::string_view name)
{
    return ResourceManager::Load<engine::Template>(fmt::format("{}{}", folder, name), ResourceManager::EXT_TEMPLATE);
}

} // namespace

void EntityProto::Describe(engine::Type<EntityProto>& type)
{
    type.Field("Icon", &EntityProto::Icon)
        .Field("m_Localization", &EntityProto::m_Localization)
        .Field("Takeable", &EntityProto::Takeable);
}

std::string EntityProto::Caption() const
{
    return Localization::Localize(m_Localization + ".short");
}

std::string EntityProto::Description() const
{
    return Localization::Localize(m_Localization + ".full");
}

std::string EntityProto::Label() const
{
    // A kind without a label of its own passes the key of its caption as the default: for the stem
    // "rod", "rod.label" and then "rod.short".
    return Localization::LocalizeOrDefault(m_Localization + ".label", m_Localization + ".short");
}

std::string EntityProto::Fail() const
{
    return Localization::Localize(m_Localization + ".fail");
}

Shared<engine::Template> EntityProto::Template()
{
    const std::string path = TemplatePath();
    if (path.empty())
        return nullptr;
    // The path must end with the asset's name, since the folder is found by cutting off that many
    // characters. "Entities/Weapon/Rod" has 19, and without the 3 of "Rod" the 16 of
    // "Entities/Weapon/" remain. The view is good only while `path` lives.
    return LoadTemplate(std::string_view(path).substr(0, path.size() - Name().size()), Name(), TemplateFallback());
}

std::string EntityProto::KindPath(std::string_view folder)
{
    return fmt::format("Entities/{}/", folder);
}

Shared<Entity> EntityProto::MakeEntity(std::string_view className)
{
    Shared<Entity> entity{std::shared_ptr<Entity>(ClassCreator::Create<Entity>(className))};
    if (!entity) {
        engine::Log::ErrorOnce("The prototype {} makes entities of class {}, which is no registered entity", Name(),
                               className);
        return nullptr;
    }
    entity->SetPrototype(SharedFrom(this));
    return entity;
}

void EntityProto::Release()
{
    // The base gives back its own reference here, so an override of the hook deals only with the
    // references that its class adds.
    Icon.Release();
    ReleaseInternal();
}

Shared<engine::Template> EntityProto::LoadTemplate(std::string_view folder, std::string_view name,
                                                   std::string_view fallback)
{
    Shared<engine::Template> own = FindTemplate(folder, name);
    // Without a fallback name, a missing template ends here as null, and nothing is logged at this
    // point.
    if (own || fallback.empty())
        return own;

    Log::ErrorOnce("Fallback Template: {}{}", folder, name);
    // For a missing "Rod" in "Entities/Weapon/", this looks for "Entities/Weapon/Fallback" unless
    // the kind names another fallback.
    Shared<engine::Template> standIn = FindTemplate(folder, fallback);
    if (const Ref<EntityComponent> component = standIn ? standIn->Root().GetComponent<EntityComponent>() : nullptr) {
        // Copies of a template take its authored record, not its entity.
        component->Reset();
        // The entity is made only to be written out as text.
        component->SetEntityData(Entity::SaveToString(CreateEntity()));
    }
    return standIn;
}

} // namespace Zelk
