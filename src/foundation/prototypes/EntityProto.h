#pragma once

#include "engine/assets/Asset.h"
#include "foundation/prototypes/Prototypes.h"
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

    /// The scene template at `TemplatePath`, or else the fallback beside it. Null when the path is empty.
    virtual Shared<engine::Template> Template();
    /// "Entities/", the kind's folder and the asset's name; "" for a kind without templates.
    virtual std::string TemplatePath() const = 0;
    /// A new entity of the kind, made from this prototype; null for a kind that makes none.
    virtual Shared<Entity> CreateEntity() = 0;
    /// The template that stands in for a missing one; "" for none.
    virtual std::string_view TemplateFallback() const { return FallbackName; }

    /// "Entities/" + folder + "/", where the prototypes of a kind and their templates lie.
    static std::string KindPath(std::string_view folder);

    /// Gives back the assets that its references have loaded.
    void Release();

protected:
    /// An override calls its base first.
    virtual void ReleaseInternal() {}

    /// An entity of the class that records name so, made from this prototype. Null, after a word in the log, while
    /// that class is not registered.
    Shared<Entity> MakeEntity(std::string_view className);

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
