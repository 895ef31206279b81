#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <functional>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace Zelk {

class CharacterComponent;
class LocText;

/// The name, portrait and level of the member that the team screens show.
class CharacterPanel : public engine::Component {
public:
    static void Describe(engine::Type<CharacterPanel>& type);

    void InvalidateCharacter();

    Ref<engine::Label> _charName;
    Ref<engine::Image> _avaImage;
    Ref<LocText> _levelText;

private:
    void OnEnable() override;
    void Start() override;
};

/// The facts of the member that the team screens show, one line each, rebuilt every frame.
class CharacterInfoHUD : public engine::Component {
public:
    static void Describe(engine::Type<CharacterInfoHUD>& type);

    static constexpr float DefaultMaxExpWidth = 230.5f;

    /// Whether a line fits where the text is shown.
    using FitsTest = std::function<bool(const std::string& line)>;

    /// The lines for the character; the experience line is the long one when it fits, else the short one.
    static std::string InfoText(CharacterComponent& character, const FitsTest& fits);

    Ref<engine::Label> textValue;
    float MAX_EXP_STRING_WIDE = DefaultMaxExpWidth;

private:
    void Update() override;
    bool Fits(const std::string& line);

    /// The last experience line measured, and whether it fitted: it changes only with the experience.
    std::string _measured;
    bool _measuredFits = true;
};

} // namespace Zelk
