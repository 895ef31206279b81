#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/stats/CharacterStats.h"

namespace engine {
class Label;
}

namespace Zelk {

/// One button of the starting-bundle choice of a new game. A bundle grants one special perk; choosing one takes back
/// the perk of any bundle chosen before.
class BundleHUD : public engine::Component {
public:
    NESTED_NAMED_ENUM(Bundle, None, Stalker, Ranger, Veteran, Spec, Op);

    /// Looks of a chosen and an unchosen button: the alphas of the normal, highlighted and pressed tints.
    struct Look {
        float normal;
        float highlighted;
        float pressed;
    };
    static constexpr Look ActiveLook{1.0f, 0.9f, 0.5f};
    static constexpr Look InactiveLook{0.5f, 0.6f, 1.0f};

    static void Describe(engine::Type<BundleHUD>& type);

    /// The perk of a bundle; none for `None`.
    static std::optional<Perk> PerkOf(Bundle bundle);
    /// The description key for a face preset of that gender.
    static std::string DescriptionKey(Bundle bundle, bool female);

    void OnClickBundle();
    /// Whether this is the chosen bundle, from the perks of the character being made.
    bool IsChosen() const;

    Bundle bundle = Bundle::None;
    bool active = false;
    Ref<engine::Label> description;

private:
    void Update() override;
};

} // namespace Zelk
