#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <array>

namespace engine {
class Graphic;
class Image;
class Label;
} // namespace engine

namespace Zelk {

/// The floating label over a target: an HP bar with numbers, or a three-step estimate of its health, up to three
/// stars for its level over the player's, and the player's chance to hit it. The HUD's pool owns it; a target holds it
/// from a request to its release, and feeds it every frame. Released, it fades out by itself.
class TargetInfoHUD : public engine::Component {
public:
    static void Describe(engine::Type<TargetInfoHUD>& type);

    NESTED_NAMED_ENUM(Mode, None, HPBar, CharacterHP, ObjectHP);

    /// Opacity a second.
    static constexpr float TIME_SPEED = 2;
    static constexpr float CAMERA_DISTANCE_SCALE = 0.06f;
    static constexpr std::string_view TEXT_FORMAT = "<mark=#3333334f>{0}</mark>";
    static constexpr Vector3 CTH_POS_WITH_STARS{-0.77f, 0.373f, 0};
    static constexpr Vector3 CTH_POS_NO_STARS{-0.27f, 0.373f, 0};

    void Init(Mode mode, int maxHP, int power, const Color& barColor);
    /// Back to `None`, forgetting what it showed; it fades out.
    void Free();
    bool IsFree() const { return _mode == Mode::None && _alpha <= 0; }
    void SetHP(int hp);
    /// 0 or less shows that there is no chance.
    void SetCTH(int cth);
    void SetBarColor(const Color& barColor);
    void SetMaxHP(int maxHp) { _cacheMaxHP = maxHp; }
    /// The world point that the label hangs over; its owner moves it.
    void SetTargetPosition(const Vector3& position) { _position = position; }

    Mode GetMode() const { return _mode; }
    int MaxHP() const { return _cacheMaxHP; }
    int HP() const { return _cacheHP; }
    int CTH() const { return _cacheCTH; }
    float Alpha() const { return _alpha; }
    const Color& BarColor() const { return _barColor; }
    const Vector3& Position() const { return _position; }
    /// Counts what was drawn anew, so that a test can see that an unchanged value costs nothing.
    int Version() const { return _version; }

private:
    void Start() override;
    void LateUpdate() override;

    void SetPower(int power);
    void ShowHPBar(bool on);
    void FitBackdrop();
    void Fade(float deltaTime);
    void ApplyAlpha();
    void Place();

    Ref<SceneObject> _hpPartContainer;
    Ref<SceneObject> _hpBarContainer;
    Ref<engine::Label> _hpCommon;
    Ref<engine::Label> _hpZh;
    Ref<engine::Label> _hp;
    Ref<engine::Image> _hpBar;
    float _hpBarMax = 1.47f;
    Ref<engine::Label> _cth;
    Ref<Transform> _cthTransform;
    Ref<engine::Image> _hpShadow;
    std::vector<Ref<engine::Image>> _hpPart;
    std::vector<Ref<SceneObject>> _power;
    std::vector<Ref<engine::Graphic>> _elements;
    Ref<Transform> _transform;
    Vector3 _position{0};
    Mode _mode = Mode::None;
    float _alpha = 0;
    int _cacheMaxHP = 0;
    int _cacheHP = 0;
    int _cacheCTH = -1;
    Color _barColor = Color::White;
    int _version = 0;
};

} // namespace Zelk
