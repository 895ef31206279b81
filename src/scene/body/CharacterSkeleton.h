#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Names the bones of a model that the game hangs things on. Any of them may be missing.
class CharacterSkeleton final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterSkeleton>& type);

    Ref<Transform> HipsLink;
    Ref<Transform> WeaponLink;
    Ref<Transform> RucksackLink;
    Ref<Transform> CapLink;
    Ref<Transform> BloodLink;
    Ref<Transform> CameraLink;
    Ref<Transform> ArmorLink;
    Ref<Transform> HairLink;
    Ref<Transform> BeardLink;
    Ref<Transform> HeadLink;
    Ref<Transform> MaskLink;
    Ref<Transform> ShieldLink;
    Ref<Transform> ShieldBackLink;
    Ref<Transform> LeftLegLink;
    Ref<Transform> RightLegLink;
    Ref<Transform> LeftHandLink;
    Ref<Transform> RightHandLink;
};

} // namespace Zelk
