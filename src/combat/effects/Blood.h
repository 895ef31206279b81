#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/prototypes/CreatureProto.h"

namespace engine {
class Projector;
}

namespace Zelk {

/// The HUD's hit effects, by the size of the wound and the colour of the blood.
class Blood : public engine::Component {
public:
    /// Wounds of up to this much damage either way are small; up to `MediumDamageMax` medium.
    static constexpr int SmallDamageMax = 9;
    static constexpr int MediumDamageMax = 19;

    static void Describe(engine::Type<Blood>& type);

    /// Null for blood of another colour, or when the chosen list is empty.
    Shared<engine::Template> GetHitByDamage(int damage, bool crit, CreatureProto::BloodType bloodType) const;

    std::vector<Shared<engine::Template>> HitSmall;
    std::vector<Shared<engine::Template>> HitMedium;
    std::vector<Shared<engine::Template>> HitLarge;
    std::vector<Shared<engine::Template>> HitSmallGreen;
    std::vector<Shared<engine::Template>> HitMediumGreen;
    std::vector<Shared<engine::Template>> HitLargeGreen;
    std::vector<Shared<engine::Template>> HeadShot;
};

/// Lifts a blob of blood into place.
class BloodBloob : public engine::Component {
public:
    static void Describe(engine::Type<BloodBloob>& type);

    /// The local height at which the blob stops.
    float value = 1.0f;
    /// The rise of each frame beyond the frame's own time.
    float step = 0.1f;

protected:
    void Update() override;
};

/// Brings a character's blood pool into view over two seconds, then leaves it.
class BloodBloobFadeOut : public engine::Component {
public:
    static constexpr float FadeSpeed = 0.5f;

    void UpdateFade();
    const Color& MaskColor() const { return _value; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<engine::Projector> _projector;
    Color _value;
};

} // namespace Zelk
