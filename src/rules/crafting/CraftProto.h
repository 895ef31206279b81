#pragma once

#include "engine/assets/Asset.h"
#include "foundation/prototypes/RefResource.h"

namespace Zelk {

/// One recipe: the item made, its ingredients with their alternatives, and how hard it is.
class CraftProto : public engine::Asset {
public:
    /// Where all recipes lie.
    static constexpr std::string_view Folder = "Entities/Craft";

    struct Ingredient {
        static void Describe(engine::Type<Ingredient>& type);

        /// The number needed.
        int count = 1;
        /// Any one of these serves, in order of preference.
        std::vector<ItemProtoRef> variants;
        /// False for a tool, which is only needed.
        bool consumable = true;
    };

    static void Describe(engine::Type<CraftProto>& type);

    ItemProtoRef result;
    int resultCount = 1;
    int difficult = 50;
    /// One per ingredient slot; only the first four can be used.
    std::vector<Ingredient> ingredients;
    /// Learned together with this one.
    std::vector<CraftProtoRef> dependencies;
    AudioClipRef soundCreate;
    AudioClipRef soundFail;
};

} // namespace Zelk
