#pragma once

#include "engine/assets/Asset.h"
#include "foundation/prototypes/RefResource.h"

namespace Zelk {

class Entity;

/// What all things of one sort share. Its asset name is its identity, and all that a save keeps of it.
class EntityProto : public engine::Asset {
public:
    static void Describe(engine::Type<EntityProto>& type);

    SpriteRef Icon;
    /// The stem of the keys of its texts.
    std::string m_Localization;
    bool Takeable = true;

    std::string Caption() const;
    std::string Description() const;
    std::string Label() const;
    std::string Fail() const;

    /// The scene template at `TemplatePath`, or else the "Fallback" beside it. Null when the path is empty.
    virtual Shared<engine::Template> Template();
    /// "Entities/", the kind's folder and the asset's name.
    virtual std::string TemplatePath() const = 0;
    virtual Shared<Entity> CreateEntity() = 0;

    /// Gives back the assets that its references have loaded.
    void Release();

protected:
    virtual void ReleaseInternal() {}

    /// A fallback template stands in for a missing one, and its copies then carry an entity of this prototype.
    Shared<engine::Template> LoadTemplate(std::string_view folder, std::string_view name, std::string_view fallback);

    template<class T>
    static void ReleaseRefsArray(const std::vector<RefResource<T>>& references)
    {
        for (const RefResource<T>& reference : references)
            reference.Release();
    }
};

} // namespace Zelk
