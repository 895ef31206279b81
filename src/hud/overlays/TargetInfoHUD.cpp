/*
 * Takes a reusable label through its life. Init chooses the mode and the HP label for the
 * language, the setters redraw only when a value differs from the cached one, and LateUpdate fades
 * the label and turns it to the camera. Free merely sets the mode to None and resets the caches;
 * the following LateUpdate calls lower the opacity and finally switch the object off. Init has to
 * come before SetHP, which draws nothing while the mode is None.
 */
#include "hud/overlays/TargetInfoHUD.h"

#include "engine/core/Format.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/device/DeviceMetrics.h"

#include <algorithm>
#include <string>

namespace Zelk {

namespace {

/// The label hangs this high over the target's feet.
constexpr Vector3 Lift{0, 5, 0};
/// Labels grow on phones, whose screens are small.
constexpr float PhoneScale = 1.6f;
/// The pips count health in three steps, and pip 0 always shows.
constexpr int HPLevels = 3;
/// The backdrop fits the HP label: its width is this share of the label's, and this much more.
constexpr float BackdropShare = 0.15f;
constexpr float BackdropMargin = 0.23f;

std::string Marked(const std::string& text)
{
    return engine::Text::Format(TargetInfoHUD::TEXT_FORMAT, text);
}

void SetWidth(const Ref<engine::Image>& image, float width)
{
    if (image)
        engine::RectTransform::Of(image->GetSceneObject()).SetSize(engine::Horizontal, width);
}

} // namespace

void TargetInfoHUD::Describe(engine::Type<TargetInfoHUD>& type)
{
    type.Field("_hpPartContainer", &TargetInfoHUD::_hpPartContainer)
        .Field("_hpBarContainer", &TargetInfoHUD::_hpBarContainer)
        .Field("_hpCommon", &TargetInfoHUD::_hpCommon)
        .Field("_hpZh", &TargetInfoHUD::_hpZh)
        .Field("_hpBar", &TargetInfoHUD::_hpBar)
        .Field("_hpBarMax", &TargetInfoHUD::_hpBarMax)
        .Field("_cth", &TargetInfoHUD::_cth)
        .Field("_cthTransform", &TargetInfoHUD::_cthTransform)
        .Field("_hpShadow", &TargetInfoHUD::_hpShadow)
        .Field("_hpPart", &TargetInfoHUD::_hpPart)
        .Field("_power", &TargetInfoHUD::_power)
        .Field("_elements", &TargetInfoHUD::_elements);
}

// Prepares a new or reused label. The cached HP and chance to hit are not reset here, as Free has
// done that at the end of the previous use.
void TargetInfoHUD::Init(Mode mode, int maxHP, int power, const Color& barColor)
{
    const bool chinese = Localization::GetDetectLanguage() == "zh";
    // The Chinese label is used only when the language is "zh" and that label is wired; otherwise
    // the common one serves. The loop below then enables the chosen label and disables the other.
    _hp = chinese && _hpZh ? _hpZh : _hpCommon;
    for (const Ref<engine::Label>& label : {_hpCommon, _hpZh})
        if (label)
            label->SetEnabled(label == _hp);
    _mode = mode;
    // A label taken again in the middle of its fade-out starts from transparent, not from the
    // opacity it had left.
    _alpha = 0;
    _cacheMaxHP = maxHP;
    SetPower(power);
    // Fade switches the object off when a fade-out ends, so a reused label must be switched on
    // again.
    GetSceneObject().SetActive(true);
    SetBarColor(barColor);
    ShowHPBar(mode == Mode::HPBar);
    // Pushes the zero opacity to the graphics now, so that they don't keep their last one until
    // the next LateUpdate.
    ApplyAlpha();
}

void TargetInfoHUD::Free()
{
    _mode = Mode::None;
    _cacheHP = 0;
    // -1 differs from a chance of 0, so the next owner's first SetCTH(0) is still drawn.
    _cacheCTH = -1;
}

void TargetInfoHUD::SetBarColor(const Color& barColor)
{
    if (barColor == _barColor)
        return;
    _barColor = barColor;
    ++_version;
    // The image keeps its current alpha, so a colour change during a fade causes no jump in
    // opacity.
    if (_hpBar)
        _hpBar->SetColor(barColor.WithAlpha(_hpBar->GetColor().a));
    for (const Ref<engine::Image>& pip : _hpPart)
        if (pip)
            pip->SetColor(barColor.WithAlpha(pip->GetColor().a));
}

void TargetInfoHUD::SetPower(int power)
{
    // A power of 2 lights stars 0 and 1; zero or a negative power lights none.
    for (std::size_t star = 0; star < _power.size(); ++star)
        if (_power[star])
            _power[star]->SetActive(static_cast<int>(star) < power);
    // With stars showing, the chance to hit moves left, from x -0.27 to -0.77.
    if (_cthTransform)
        _cthTransform->SetLocalPosition(power <= 0 ? CTH_POS_NO_STARS : CTH_POS_WITH_STARS);
}

void TargetInfoHUD::ShowHPBar(bool on)
{
    if (_hpBarContainer)
        _hpBarContainer->SetActive(on);
    if (_hpPartContainer)
        _hpPartContainer->SetActive(!on);
}

void TargetInfoHUD::SetHP(int hp)
{
    switch (_mode) {
    // The bar's width is the health share times _hpBarMax: 30 of 40 HP with the default 1.47 gives
    // 0.75 * 1.47 = 1.1025.
    case Mode::HPBar:
        if (hp == _cacheHP)
            return;
        _cacheHP = hp;
        if (_hp)
            _hp->SetText(Marked(std::to_string(hp) + "/" + std::to_string(_cacheMaxHP)));
        // A target with no maximum shows an empty bar.
        SetWidth(_hpBar, _cacheMaxHP > 0 ? static_cast<float>(hp) / static_cast<float>(_cacheMaxHP) * _hpBarMax : 0);
        break;
    case Mode::CharacterHP:
    case Mode::ObjectHP: {
        // Without a maximum there is no share to compute. Returning before the cache is written
        // lets the same HP be drawn once SetMaxHP has supplied one.
        if (hp == _cacheHP || _cacheMaxHP <= 0)
            return;
        _cacheHP = hp;
        const float share = static_cast<float>(hp) / static_cast<float>(_cacheMaxHP);
        // The cast rounds down: 50 of 100 HP gives 1.5 and so level 1, 99 of 100 gives level 2,
        // and only full health reaches 3. Pips 0 up to the level are enabled, so level 1 shows two
        // of them.
        const int level = engine::Clamp(static_cast<int>(share * HPLevels), 0, HPLevels);
        for (std::size_t pip = 0; pip < _hpPart.size(); ++pip)
            if (_hpPart[pip])
                _hpPart[pip]->SetEnabled(static_cast<int>(pip) <= level);
        // The level ends the localization key, as in "aim.status.2" for a character or
        // "aim.status_obj.2" for an object.
        const std::string stem = _mode == Mode::CharacterHP ? "aim.status." : "aim.status_obj.";
        if (_hp)
            _hp->SetText(Marked(Localization::Localize(stem + std::to_string(level))));
        break;
    }
    case Mode::None:
        return;
    }
    // Reached only after a redraw, since the unchanged and None cases have returned. The backdrop
    // is fitted last because it measures the new text.
    ++_version;
    FitBackdrop();
}

void TargetInfoHUD::FitBackdrop()
{
    if (!_hp || !_hpShadow)
        return;
    const float width = _hp->PreferredWidth();
    // A label that reports no width leaves the backdrop as it was. Otherwise a width of 4 gives 4
    // * 0.15 + 0.23 = 0.83.
    if (width <= 0)
        return;
    SetWidth(_hpShadow, width * BackdropShare + BackdropMargin);
    _hpShadow->GetTransform().SetLocalScale(Vector3{1});
}

void TargetInfoHUD::SetCTH(int cth)
{
    if (cth == _cacheCTH)
        return;
    _cacheCTH = cth;
    ++_version;
    const bool shown = cth > 0;
    if (_cth)
        _cth->SetText(Marked(shown ? std::to_string(cth) + "%" : "--"));
    if (_cthTransform)
        _cthTransform->GetSceneObject().SetActive(shown);
}

void TargetInfoHUD::Start()
{
    _transform = Ref<Transform>(&GetTransform());
}

void TargetInfoHUD::LateUpdate()
{
    // Fade goes first because it may switch the object off, and then there is nothing left to draw
    // or place.
    Fade(engine::Time::DeltaTime());
    if (!GetSceneObject().ActiveSelf())
        return;
    ApplyAlpha();
    Place();
}

void TargetInfoHUD::Fade(float deltaTime)
{
    if (_mode != Mode::None) {
        // At 2 a second, a frame of 0.1 s adds 0.2, and a label is opaque after half a second.
        _alpha = engine::Clamp(_alpha + TIME_SPEED * deltaTime, 0.0f, 1.0f);
        return;
    }
    _alpha -= TIME_SPEED * deltaTime;
    // The test is strict: an alpha that lands exactly on 0 already counts as free in IsFree, but
    // the object goes off only when a later frame takes it below 0.
    if (_alpha < 0) {
        _alpha = 0;
        GetSceneObject().SetActive(false);
    }
}

void TargetInfoHUD::ApplyAlpha()
{
    for (const Ref<engine::Label>& label : {_hp, _cth})
        if (label)
            label->SetAlpha(_alpha);
    for (const Ref<engine::Graphic>& element : _elements)
        if (element)
            element->SetAlpha(_alpha);
}

void TargetInfoHUD::Place()
{
    Transform& transform = GetTransform();
    // The position is set before the scale, which depends on the distance from the lifted point to
    // the camera. Without a main camera the label still follows its target, but keeps its last
    // rotation and scale.
    transform.SetPosition(_position + Lift);
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera)
        return;
    const Transform& eye = camera->GetTransform();
    transform.SetRotation(eye.Rotation());
    // Scaling with distance keeps the label's apparent size steady: 10 units away gives 0.6, or
    // 0.96 on a phone.
    float scale = engine::Distance(eye.Position(), transform.Position()) * CAMERA_DISTANCE_SCALE;
    if (DeviceMetrics::IsDevicePhone())
        scale *= PhoneScale;
    transform.SetLocalScale(Vector3{scale});
}

} // namespace Zelk
