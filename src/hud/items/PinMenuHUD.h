#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <vector>

namespace engine {
class Label;
}

namespace Zelk {

/// Asks for the four-digit code of a locked door or chest.
class PinMenuHUD : public engine::Component {
public:
    static void Describe(engine::Type<PinMenuHUD>& type);

    static constexpr int DIGITS_COUNT = 4;

    /// Receives the number entered, or -1 when the dialog is cancelled.
    using PINFunction = Action<int>;

    /// Opens over a blurred game with the code at 0000.
    void Show(const PINFunction& action);
    bool IsShown() const;
    /// Steps one digit by one, wrapping round; `digit` is its place value times ten (10 for the last digit, 10000 for
    /// the first), so that the other digits stay.
    void Up(int digit);
    void Down(int digit);
    void Done();
    void Cancel();
    bool Invalidate();
    int Count() const { return _count; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Close();
    void Undo();

    PINFunction _action;
    /// Most significant first.
    std::vector<Ref<engine::Label>> _digitsTexts;
    int _count = 0;
    std::vector<int> _digits;
    /// Its blur and canvas are on.
    bool _pushed = false;
    /// The blur was its own to turn on, and so to turn off: over the backpack it is the backpack's.
    bool _blurred = false;
};

} // namespace Zelk
