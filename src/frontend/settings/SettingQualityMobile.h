#pragma once

#include "frontend/settings/GameQualityLevel.h"
#include "frontend/settings/SettingControl.h"

#include <array>

namespace engine {
class Label;
class Slider;
} // namespace engine

namespace Zelk {

/// The graphics quality slider of the settings form. It also chooses the level on the first start, from the graphics
/// processor or else from the memory, and stores it under "GraphicsQuality3".
class SettingQualityMobile : public SettingControl {
public:
    /// A slider of the settings form, or an instance without a widget that only chooses, applies and stores the level.
    NESTED_NAMED_ENUM(InitKind, Normal, Silent);

    static constexpr int DEFAULT_QUALITY = 3;
    static constexpr int LOW_QUALITY = 0;
    static constexpr int MIDDLE_QUALITY = 2;
    static constexpr int NO_VALUE = -1;
    static constexpr int LOW_QUALITY_MEMORY = 1800;
    static constexpr int MIDDLE_QUALITY_MEMORY = 2200;
    static constexpr std::string_view PrefsKey = "GraphicsQuality3";

    static void Describe(engine::Type<SettingQualityMobile>& type);

    /// Raised when a level is applied from a slider or a command, not by a silent instance.
    static inline Event<> onSettingsChanged;

    /// Applies a level; true when it did. A level outside 0 to 5 changes nothing.
    static bool SetSettings(int level, bool isLowQuality, bool isForce, InitKind kind);
    static void SetTierByQualityLevel(int level, bool isLowQuality);

    void UpdateData(int level);
    void Init();
    void AutoQuality(bool shouldSetValue);
    /// True when the graphics processor is in the table; `level` is then its level, applied already.
    bool AdjustQualityByDeviceName(int& level);
    void ApplyAll();

    void Apply() override;
    void Save() override;
    void Load() override;

    int Value() const { return _sValue; }
    static bool IsLowQuality() { return _isLowQuality; }
    static bool IsMiddleQuality() { return _isMiddleQuality; }

    static void Reset();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void FitSliderToMemory();
    void FillTexts();

    /// The shader detail of each level.
    static constexpr std::array<int, 6> _lods{149, 175, 200, 249, 275, 299};

    InitKind _initKind = InitKind::Normal;
    Ref<engine::Label> _valueText;
    Ref<engine::Slider> _graphicsSlider;
    Ref<engine::SceneObject> _scale;
    Ref<engine::SceneObject> _scaleLow;
    Ref<engine::SceneObject> _scaleMiddle;
    int _sValue = DEFAULT_QUALITY;
    std::vector<std::string> _textList;
    bool _isForce = false;

    static inline bool _isFirstRun = true;
    static inline bool _isLowQuality = false;
    static inline bool _isMiddleQuality = false;
};

} // namespace Zelk
