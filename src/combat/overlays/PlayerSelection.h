#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

#include <string_view>

namespace engine {
class Renderer;
}

namespace Zelk {

class CharacterComponent;
class EntityComponent;

/// The player's outlines and glows: what the finger is on, what can be targeted, and the loot around the player while
/// the highlight or the scanner is on. It adds the HUD's outline and glow materials to the renderers of what it marks.
class PlayerSelection {
public:
    NESTED_NAMED_ENUM(SelectionType, Select, Target, Panic);
    NESTED_NAMED_ENUM(Mode, Scanner, Highlighter, Idle);

    /// Only renderers with a material of this shader family get outlines.
    static constexpr std::string_view CMP_SHADER_NAME = "Standard";
    /// What every caller passes to ask for an outline.
    static constexpr float OutlineWidth = 0.002f;

    explicit PlayerSelection(Ref<CharacterComponent> owner);

    void Select(CharacterComponent& cc);
    void SelectEntity(EntityComponent& ec);
    void Highlight(EntityComponent& ec, SelectionType st);
    /// False when it was highlighted already.
    bool ShowTargetHighlight(CharacterComponent& c);
    void StopHighlight(EntityComponent& e);
    SelectionType GetCharacterSelectionType(const CharacterComponent& c) const;
    bool HasSelection(const EntityComponent& e) const;
    bool HasHighlight(const EntityComponent& e) const;
    void ClearSelection();
    void ClearHighlight();
    void Reset();
    /// Empty while no loot mode runs.
    const std::vector<Ref<EntityComponent>>& GetHighlights() const;
    void SetHighlightLoot(bool isEnabled);
    void SetScanner(bool isEnabled, float maxScanRadius);
    /// Each frame, from the player's controller.
    void Update();

    void ShowOutline(EntityComponent& entity, SelectionType type, float intensity, float outline);
    void ShowBlink(EntityComponent& entity, float intensity);
    void HideSelection(EntityComponent& entity);
    static void AssignOutlineMaterial(engine::Renderer& renderer, const Color& color, float intensity, float outline);
    static void UnassignOulineMaterial(engine::Renderer& renderer);
    void FindHighlightedLoots(const Vector3& center, float radius);
    static bool FilterHighlightLoot(const EntityComponent* entity);
    static int GetLootCost(const EntityComponent& entity);
    static float GetLootVisibilityScale();
    static Color GetColorBySelection(SelectionType type);

    Mode GetMode() const { return _mode; }
    float WaveRadius() const { return _waveRadius; }
    bool IsFirstScanWave() const { return _isFirstScanWave; }

private:
    struct ScanHit {
        Ref<EntityComponent> entity;
        double time = 0;
    };

    void HideScan();
    /// The loot radius of this frame; negative when the mode has just ended.
    float HighlighterRadius();
    float ScannerRadius(const Vector3& center);
    float ScanIntensity(EntityComponent& entity, double now, std::vector<ScanHit>& hits) const;

    bool _highlightLoot = false;
    std::vector<Ref<EntityComponent>> mEntitySelected;
    std::vector<Ref<EntityComponent>> mEntityHighlight;
    std::vector<ScanHit> mEntityScanHitTime;
    float _waveRadius = 0;
    bool _isFirstScanWave = true;
    float _waveSpeed = 15.0f;
    float _intensityHigh = 0.6f;
    float _intensityLow = 0.2f;
    float _waveDimMargin = 4.0f;
    float _maxScanRadius = 0;
    double _effectStartTime = -1.0;
    Mode _mode = Mode::Idle;
    Ref<CharacterComponent> characterComponent;
    std::vector<Ref<EntityComponent>> _emptySet;
};

} // namespace Zelk
