/*
 * Chooses, applies and stores the graphics quality level. UpdateData takes one of two paths: a
 * silent instance reads the stored level or picks one for the device, then applies and saves it,
 * while a slider instance fits its range, shows the level and applies it. Both end in SetSettings,
 * which sets the engine's level, shader detail, texture limit and tier. The memory flags are
 * static, so what AutoQuality finds in one instance sets the slider range of those that follow.
 */
#include "frontend/settings/SettingQualityMobile.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scalar.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/settings/GraphicsCards.h"

namespace Zelk {

namespace {

/// Low-memory devices draw their textures this many mip levels down, for as long as the process runs.
constexpr int LowMemoryTextureLimit = 3;

constexpr int LowestTier = 0;
constexpr int MiddleTier = 1;
constexpr int HighestTier = 2;
constexpr int LowestTierBelow = 2;

// The highest level the slider offers for each class of memory; with 2, the player can choose from
// 0 to 2.
constexpr int LowMemoryMaximum = 2;
constexpr int MiddleMemoryMaximum = 4;
constexpr int FullMaximum = 5;

bool IsLevel(int level)
{
    return level >= 0 && level < engine::Quality::LevelCount;
}

/// A stored level from before, or from a damaged file, is brought to the nearest level there is.
int StoredLevel(int otherwise)
{
    const int stored = engine::Preferences::GetInt(SettingQualityMobile::PrefsKey, otherwise);
    // NO_VALUE passes through unclamped, so that the caller can tell that nothing is stored;
    // clamping would turn -1 into level 0.
    if (stored == SettingQualityMobile::NO_VALUE || IsLevel(stored))
        return stored;
    // A stored 9 becomes 5, and a stored -7 becomes 0.
    const int level = engine::Clamp(stored, 0, engine::Quality::LevelCount - 1);
    Log::Warning("The preference \"{}\" holds {}, which is no quality level; it reads as {}",
                 SettingQualityMobile::PrefsKey, stored, level);
    return level;
}

void SetShown(const Ref<engine::SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void SettingQualityMobile::Describe(engine::Type<SettingQualityMobile>& type)
{
    type.Extends<SettingControl>()
        .Field("_initKind", &SettingQualityMobile::_initKind)
        .Field("_valueText", &SettingQualityMobile::_valueText)
        .Field("_graphicsSlider", &SettingQualityMobile::_graphicsSlider)
        .Field("_scale", &SettingQualityMobile::_scale)
        .Field("_scaleLow", &SettingQualityMobile::_scaleLow)
        .Field("_scaleMiddle", &SettingQualityMobile::_scaleMiddle)
        .Operation("Init", &SettingQualityMobile::Init)
        .Operation("ApplyAll", &SettingQualityMobile::ApplyAll);
}

bool SettingQualityMobile::SetSettings(int level, bool isLowQuality, bool isForce, InitKind kind)
{
    if (!IsLevel(level)) {
        Log::Warning("Graphics quality {} is no level, as they run from 0 to {}; the quality stays {}", level,
                     engine::Quality::LevelCount - 1, engine::Quality::Level());
        return false;
    }
    // An equal level returns before the shader detail and the tier are set, so a caller that needs
    // those set regardless must force it.
    if (level == engine::Quality::Level() && !isForce)
        return false;
    engine::Quality::SetLevel(level);
    engine::Shader::SetGlobalMaximumLOD(_lods[static_cast<std::size_t>(level)]);
    if (isLowQuality)
        engine::Quality::SetTextureLimit(LowMemoryTextureLimit);
    SetTierByQualityLevel(level, isLowQuality);
    Log::Info("$$$GR LOD: {} MT: {} Q: {}", engine::Shader::GlobalMaximumLOD(), engine::Quality::TextureLimit(),
              engine::Quality::Level());
    if (kind == InitKind::Normal)
        onSettingsChanged.Raise();
    return true;
}

// Levels 0 and 1 get the lowest tier, 2 to 4 the middle one and 5 the highest; low quality forces
// the lowest at any level.
void SettingQualityMobile::SetTierByQualityLevel(int level, bool isLowQuality)
{
    if (level < LowestTierBelow || isLowQuality)
        engine::Quality::SetTier(LowestTier);
    else if (level == FullMaximum)
        engine::Quality::SetTier(HighestTier);
    else
        engine::Quality::SetTier(MiddleTier);
}

bool SettingQualityMobile::AdjustQualityByDeviceName(int& level)
{
    const std::string device = engine::Text::ToLower(engine::Device::GraphicsDeviceName());
    const std::optional<GameQualityLevel> found = QualityForGraphicsCard(device);
    // The choice runs at every start, so what it finds is noted, not warned of.
    if (!found) {
        Log::Info("Quality not found for {} device.", device);
        return false;
    }
    level = engine::ToInt(*found);
    // A known card gets its level at once, forced and without the low-memory limits. When the card
    // is unknown, `level` keeps the caller's value.
    SetSettings(level, false, true, InitKind::Normal);
    Log::Info("Selected {} quality for {} device.", engine::EnumName(*found), device);
    return true;
}

void SettingQualityMobile::AutoQuality(bool shouldSetValue)
{
    int found = DEFAULT_QUALITY;
    // The graphics card decides first, and the memory counts only when the card is unknown. A
    // known card leaves both memory flags as they are.
    if (AdjustQualityByDeviceName(found)) {
        if (shouldSetValue)
            _sValue = found;
        return;
    }
    const int memory = engine::Device::SystemMemoryMegabytes();
    Log::Info("$$$Mem SM: {} GM: {} ", memory, engine::Device::GraphicsMemoryMegabytes());
    int level = DEFAULT_QUALITY;
    // Both bounds belong to the class below them: 1800 MB gives low quality and level 0, 2200 MB
    // middle quality and level 2, and 2201 MB the default level 3. The flags are set even when a
    // stored level is kept, as the slider's range depends on them.
    if (memory > MIDDLE_QUALITY_MEMORY) {
        _isLowQuality = false;
        _isMiddleQuality = false;
    } else if (memory > LOW_QUALITY_MEMORY) {
        _isMiddleQuality = true;
        level = MIDDLE_QUALITY;
    } else {
        _isLowQuality = true;
        level = LOW_QUALITY;
    }
    if (shouldSetValue)
        _sValue = level;
    // Only the tier is set here; the level itself waits for ApplyAll, which Save calls.
    SetTierByQualityLevel(_sValue, _isLowQuality);
}

void SettingQualityMobile::UpdateData(int level)
{
    if (_initKind == InitKind::Silent) {
        // Forced, because the engine may already stand at the wanted level, and SetSettings would
        // then skip the shader detail and the tier.
        _isForce = true;
        const int stored = StoredLevel(NO_VALUE);
        const bool shouldSetValue = stored == NO_VALUE;
        if (!shouldSetValue)
            _sValue = stored;
        // With a stored level this still runs for its flags, though a known card applies its own
        // level on the way; the forced ApplyAll in Save then puts the stored one in force.
        AutoQuality(shouldSetValue);
        Save();
    } else {
        // The range comes first, or a level above an authored maximum would be cut down to it.
        FitSliderToMemory();
        FillTexts();
        if (_graphicsSlider)
            _graphicsSlider->SetValueWithoutNotify(static_cast<float>(level));
        _isForce = _isFirstRun;
        // Apply reads the slider back into _sValue, cut to the range just fitted, so that ApplyAll
        // uses a level the slider can show: 5 becomes 4 with middle memory.
        Apply();
        ApplyAll();
    }
    // Shared by all instances, so only the first update in the process is forced on a slider.
    _isFirstRun = false;
    _isForce = false;
}

void SettingQualityMobile::Init()
{
    UpdateData(_sValue);
}

void SettingQualityMobile::ApplyAll()
{
    if (SetSettings(_sValue, _isLowQuality, _isForce, _initKind))
        Dirty();
}

void SettingQualityMobile::Apply()
{
    if (_graphicsSlider) {
        const float value = engine::Clamp(_graphicsSlider->Value(), 0.0f, _graphicsSlider->MaxValue());
        // A position between two levels counts as the lower one, so 3.9 gives 3.
        _sValue = engine::ToInt(std::trunc(value));
    }
    if (!_textList.empty() && _valueText)
        _valueText->SetText(
            _textList[static_cast<std::size_t>(engine::Clamp<int>(_sValue, 0, std::ssize(_textList) - 1))]);
    // The level is only marked as changed here; ApplyAll, called by Save, puts it in force.
    if (engine::Quality::Level() != _sValue || (_valueText && _valueText->Text().empty()))
        Dirty();
}

void SettingQualityMobile::Save()
{
    // Applying comes first, so the stored level is also handed to the engine.
    ApplyAll();
    engine::Preferences::SetInt(PrefsKey, _sValue);
}

void SettingQualityMobile::Load()
{
    _sValue = StoredLevel(DEFAULT_QUALITY);
    UpdateData(_sValue);
}

void SettingQualityMobile::OnCreate()
{
    if (_initKind == InitKind::Normal && _valueText)
        _valueText->SetText("");
}

void SettingQualityMobile::OnEnable()
{
    UpdateData(_sValue);
}

void SettingQualityMobile::FitSliderToMemory()
{
    if (!_graphicsSlider)
        return;
    // Low quality wins if both flags are set.
    const int maximum = _isLowQuality ? LowMemoryMaximum : _isMiddleQuality ? MiddleMemoryMaximum : FullMaximum;
    _graphicsSlider->SetMaxValue(static_cast<float>(maximum));
    SetShown(_scaleLow, maximum == LowMemoryMaximum);
    SetShown(_scaleMiddle, maximum == MiddleMemoryMaximum);
    SetShown(_scale, maximum == FullMaximum);
}

void SettingQualityMobile::FillTexts()
{
    // Rebuilt at every slider update, so the names follow a change of language.
    _textList.clear();
    for (const std::string_view key : QualityLevelTextKeys)
        _textList.push_back(Localization::Localize(key));
}

void SettingQualityMobile::Reset()
{
    // Puts the static state back to its start: listeners are dropped, and the next slider update
    // is forced again.
    onSettingsChanged.Clear();
    _isFirstRun = true;
    _isLowQuality = false;
    _isMiddleQuality = false;
}

} // namespace Zelk
