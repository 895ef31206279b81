#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

namespace Zelk {

class Explosive;

/// Sets the seconds before an armed charge goes off.
class BombTimerHUD : public engine::Component {
public:
    static void Describe(engine::Type<BombTimerHUD>& type);

    static constexpr std::string_view INFO_LOC = "time_bomb.info";
    static constexpr int TIMER_MIN = 10;
    static constexpr int TIMER_MAX = 180;
    static constexpr int STEP = 10;

    /// Receives the seconds chosen, or -1 when the dialog is cancelled.
    using BombTimerFunction = Action<int>;

    bool IsShown() const;
    /// Opens on the shortest fuse, with the charge's name and what its blast does.
    void Show(const Explosive& item, const BombTimerFunction& action);
    /// The slider gives tens of seconds.
    void OnValueChaned(float value);
    void Up();
    void Down();
    void All();
    /// Keeps the seconds within the fuse's range and shows them; false when they had to be brought back into it.
    bool Invalidate();
    void Done();
    void Cancel();
    void Close();
    int Count() const { return _count; }

protected:
    void OnEnable() override;

private:
    /// The slider's steps of ten seconds.
    static constexpr float SliderMin = 1;
    static constexpr float SliderMax = 18;

    Ref<engine::Label> _textCount;
    Ref<engine::Label> _textCaption;
    Ref<engine::Label> _info;
    Ref<engine::Slider> _slider;
    int _count = 0;
    BombTimerFunction _action;
};

} // namespace Zelk
