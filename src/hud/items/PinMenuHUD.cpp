#include "hud/items/PinMenuHUD.h"

#include "engine/core/Type.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/hub/WaitState.h"

#include <string>
#include <utility>

namespace Zelk {

namespace {

constexpr int CancelledPin = -1;
constexpr int DecimalBase = 10;

Ref<PlayerHUD> PinHud()
{
    return Game::WorldHUD();
}

} // namespace

void PinMenuHUD::Describe(engine::Type<PinMenuHUD>& type)
{
    type.Field("_digitsTexts", &PinMenuHUD::_digitsTexts)
        .Operation("Up", &PinMenuHUD::Up)
        .Operation("Down", &PinMenuHUD::Down)
        .Operation("Done", &PinMenuHUD::Done)
        .Operation("Cancel", &PinMenuHUD::Cancel);
}

void PinMenuHUD::Show(const PINFunction& action)
{
    // Asked again while open, it only takes the new answer: the blur and the canvas are pushed once.
    if (!_pushed) {
        GetSceneObject().SetActive(true);
        if (const Ref<PlayerHUD> hud = PinHud()) {
            _blurred = !hud->IsBlurred();
            hud->SetBlur(true, nullptr, true);
            hud->GetCanvasesStackedSwitcher().Push(UI::Utils::CanvasesSwitcher::CanvasKind::UI);
        }
        _pushed = true;
    }
    _action = action;
    _count = 0;
    Invalidate();
}

bool PinMenuHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

void PinMenuHUD::Up(int digit)
{
    if (digit < DecimalBase)
        return;
    const int low = _count % digit;
    const int raised = (low + digit / DecimalBase) % digit;
    _count = _count - low + raised;
    Invalidate();
}

void PinMenuHUD::Down(int digit)
{
    if (digit < DecimalBase)
        return;
    const int low = _count % digit;
    int lowered = (low - digit / DecimalBase) % digit;
    if (lowered < 0)
        lowered += digit;
    _count = _count - low + lowered;
    Invalidate();
}

void PinMenuHUD::Done()
{
    const PINFunction action = std::move(_action);
    _action = nullptr;
    Close();
    if (action)
        action(_count);
}

void PinMenuHUD::Cancel()
{
    const PINFunction action = std::move(_action);
    _action = nullptr;
    if (action)
        action(CancelledPin);
    Close();
}

bool PinMenuHUD::Invalidate()
{
    _digits.assign(_digitsTexts.empty() ? DIGITS_COUNT : _digitsTexts.size(), 0);
    int rest = _count;
    for (auto& digit : std::ranges::reverse_view(_digits)) {
        digit = rest % DecimalBase;
        rest /= DecimalBase;
    }
    for (std::size_t i = 0; i < _digitsTexts.size(); ++i) {
        if (_digitsTexts[i])
            _digitsTexts[i]->SetText(std::to_string(_digits[i]));
    }
    return true;
}

void PinMenuHUD::OnEnable()
{
    if (const Ref<PlayerHUD> hud = PinHud())
        hud->SetWaitState(MakeShared<PlayerHUD::ShowPopupState>(Ref<SceneObject>(&GetSceneObject())));
}

void PinMenuHUD::Update()
{
    // Asked for over another screen, it shares that screen's canvas, and the screen may close first: a pin that
    // nobody sees would hold the player's input for good, so it gives up, and what it pushed has gone already.
    const Ref<PlayerHUD> hud = PinHud();
    if (!_pushed || !hud || hud->GetCanvasesStackedSwitcher().Top() == UI::Utils::CanvasesSwitcher::CanvasKind::UI)
        return;
    _pushed = false;
    _blurred = false;
    Cancel();
}

void PinMenuHUD::Close()
{
    GetSceneObject().SetActive(false);
    Undo();
}

void PinMenuHUD::OnDisable()
{
    // Put away from outside, it gives no answer but takes back its blur and canvas.
    _action = nullptr;
    Undo();
}

void PinMenuHUD::Undo()
{
    if (!std::exchange(_pushed, false))
        return;
    if (const Ref<PlayerHUD> hud = PinHud()) {
        hud->GetCanvasesStackedSwitcher().Pop(UI::Utils::CanvasesSwitcher::CanvasKind::UI);
        // Turning off a blur that another screen holds would put the player's canvas on top of that screen.
        if (std::exchange(_blurred, false))
            hud->SetBlur(false, nullptr, true);
    }
}

} // namespace Zelk
