/*
 * Picks a hit effect by blood colour and wound size, and animates blood frame by frame. The lookup
 * in `Blood` changes nothing: it settles the colour, then the size, then draws one template at
 * random. The two blob components work apart from it and from each other, one raising its own
 * transform, the other fading in a projector's mask colour.
 */
#include "combat/effects/Blood.h"

#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Material.h"
#include "engine/render/effects/Projector.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Zelk {

namespace {

const engine::ShaderName MaskColorName("_MaskColor");

using BloodList = std::vector<Shared<engine::Template>> Blood::*;

struct BloodLists {
    BloodList small;
    BloodList medium;
    BloodList large;
};

// Pointers to members, so one size rule serves both colours; they are applied to a `Blood` only at
// the lookup.
constexpr BloodLists RedBlood{&Blood::HitSmall, &Blood::HitMedium, &Blood::HitLarge};
constexpr BloodLists GreenBlood{&Blood::HitSmallGreen, &Blood::HitMediumGreen, &Blood::HitLargeGreen};

// A critical is large whatever its damage. Otherwise -9 to 9 is small, 10 to 19 medium, and the
// rest large.
BloodList ListForWound(const BloodLists& lists, int damage, bool crit)
{
    if (crit)
        return lists.large;
    if (damage >= -Blood::SmallDamageMax && damage <= Blood::SmallDamageMax)
        return lists.small;
    if (damage > Blood::SmallDamageMax && damage <= Blood::MediumDamageMax)
        return lists.medium;
    return lists.large;
}

} // namespace

void Blood::Describe(engine::Type<Blood>& type)
{
    type.Field("HitSmall", &Blood::HitSmall)
        .Field("HitMedium", &Blood::HitMedium)
        .Field("HitLarge", &Blood::HitLarge)
        .Field("HitSmallGreen", &Blood::HitSmallGreen)
        .Field("HitMediumGreen", &Blood::HitMediumGreen)
        .Field("HitLargeGreen", &Blood::HitLargeGreen)
        .Field("HeadShot", &Blood::HeadShot);
}

Shared<engine::Template> Blood::GetHitByDamage(int damage, bool crit, CreatureProto::BloodType bloodType) const
{
    const BloodLists* lists = nullptr;
    if (bloodType == CreatureProto::BloodType::Red)
        lists = &RedBlood;
    else if (bloodType == CreatureProto::BloodType::Green)
        lists = &GreenBlood;
    if (!lists)
        return nullptr;
    const std::vector<Shared<engine::Template>>& list = this->*ListForWound(*lists, damage, crit);
    if (list.empty())
        return nullptr;
    // The index needs a range that leaves out its upper bound: three templates give 0 to 2. The
    // check for an empty list must come first, as there would be nothing to index.
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

void BloodBloob::Describe(engine::Type<BloodBloob>& type)
{
    type.Field("value", &BloodBloob::value).Field("step", &BloodBloob::step);
}

void BloodBloob::Update()
{
    Transform& transform = GetTransform();
    Vector3 local = transform.LocalPosition();
    local.y = std::min(local.y + engine::Time::DeltaTime() + step, value);
    transform.SetLocalPosition(local);
}

// Keeps the mask's red, green and blue but starts its alpha at 0, and applies that at once so the
// pool does not show at full strength before the first update.
void BloodBloobFadeOut::Start()
{
    _projector = GetComponent<engine::Projector>();
    if (!_projector)
        return;
    const Shared<engine::Material> own = _projector->GetMaterial();
    const Color mask = own ? own->GetColor(MaskColorName) : Color{};
    _value = Color{mask.r, mask.g, mask.b, 0};
    UpdateFade();
}

void BloodBloobFadeOut::Update()
{
    _value.a = engine::Clamp(_value.a + engine::Time::DeltaTime() * FadeSpeed, 0.0f, 1.0f);
    UpdateFade();
    // At 0.5 a second the alpha goes from 0 to 1 in two seconds. Only this component is then
    // destroyed, so the projector keeps the last colour written.
    if (_value.a >= 1)
        engine::Destroy(Ref<engine::Object>(this));
}

void BloodBloobFadeOut::UpdateFade()
{
    if (!_projector)
        return;
    if (const Shared<engine::Material> own = _projector->GetMaterial())
        own->SetColor(MaskColorName, _value);
}

} // namespace Zelk
