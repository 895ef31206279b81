/*
 * Registers the bone links of a model under the names by which content fills them in.
 */
#include "scene/body/CharacterSkeleton.h"

#include "engine/core/Type.h"
#include "engine/scene/Transform.h"

namespace Zelk {

void CharacterSkeleton::Describe(engine::Type<CharacterSkeleton>& type)
{
    // A link added to the class needs a line here before content can set it, and a changed string
    // no longer matches content that uses the old one. `HipsLink` matters beyond its own bone:
    // `CharacterAnimEvent` starts its template paths there, and finds no bone at all on a model
    // without it.
    type.Field("HipsLink", &CharacterSkeleton::HipsLink)
        .Field("WeaponLink", &CharacterSkeleton::WeaponLink)
        .Field("RucksackLink", &CharacterSkeleton::RucksackLink)
        .Field("CapLink", &CharacterSkeleton::CapLink)
        .Field("BloodLink", &CharacterSkeleton::BloodLink)
        .Field("CameraLink", &CharacterSkeleton::CameraLink)
        .Field("ArmorLink", &CharacterSkeleton::ArmorLink)
        .Field("HairLink", &CharacterSkeleton::HairLink)
        .Field("BeardLink", &CharacterSkeleton::BeardLink)
        .Field("HeadLink", &CharacterSkeleton::HeadLink)
        .Field("MaskLink", &CharacterSkeleton::MaskLink)
        .Field("ShieldLink", &CharacterSkeleton::ShieldLink)
        .Field("ShieldBackLink", &CharacterSkeleton::ShieldBackLink)
        .Field("LeftLegLink", &CharacterSkeleton::LeftLegLink)
        .Field("RightLegLink", &CharacterSkeleton::RightLegLink)
        .Field("LeftHandLink", &CharacterSkeleton::LeftHandLink)
        .Field("RightHandLink", &CharacterSkeleton::RightHandLink);
}

} // namespace Zelk
