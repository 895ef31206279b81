/*
 * This marks entities by adding the HUD's outline and glow materials to their mesh renderers, and
 * keeps selected and highlighted entities in two separate sets. ClearSelection and ClearHighlight
 * take the materials off an entity only when the other set does not hold it. Update drives two
 * modes that cannot run together, the loot highlighter and the scanner: every frame it empties the
 * highlights, gathers loot around the character again and sets its glow. Switching a mode off only
 * lowers a flag, and the radius methods return the mode to Idle from within Update.
 */
#include "combat/overlays/PlayerSelection.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/utils/ProxyComponent.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Zelk {

namespace {

/// Every layer but layer 2, which ignores ray casts.
constexpr std::uint32_t LootLayerMask = ~std::uint32_t{4};
// Radians per second. Update takes the absolute value of the sine, so the glow peaks about every
// 2.1 seconds (pi / 1.5).
constexpr float PulseSpeed = 1.5f;
/// A scanned thing glows up to its full brightness over half a second.
constexpr float ScanFadeInSpeed = 2.0f;
// Together with LootGlowBase this turns a cost into a glow: a cost of 20 gives 20 / 50 + 0.3 =
// 0.7.
constexpr float LootCostScale = 50.0f;
constexpr float LootGlowBase = 0.3f;

const engine::ShaderName OutlineColorName("_OutlineColor");
const engine::ShaderName HighlightColorName("_HighlightColor");

bool Contains(const std::vector<Ref<EntityComponent>>& set, const EntityComponent& entity)
{
    return std::any_of(set.begin(), set.end(), [&](const Ref<EntityComponent>& held) { return held.Get() == &entity; });
}

// Keeps each entity in a set once and reports whether it was new, which ShowTargetHighlight uses
// to leave existing marks alone.
bool AddTo(std::vector<Ref<EntityComponent>>& set, EntityComponent& entity)
{
    if (Contains(set, entity))
        return false;
    set.emplace_back(&entity);
    return true;
}

bool RemoveFrom(std::vector<Ref<EntityComponent>>& set, const EntityComponent& entity)
{
    return std::erase_if(set, [&](const Ref<EntityComponent>& held) { return held.Get() == &entity; }) > 0;
}

const engine::Shader* ShaderOf(const Shared<engine::Material>& material)
{
    return material ? material->GetShader().Get() : nullptr;
}

// Other kinds of renderer never receive the overlay materials.
bool IsMeshRenderer(const engine::Renderer& renderer)
{
    return dynamic_cast<const engine::MeshRenderer*>(&renderer) ||
           dynamic_cast<const engine::SkinnedMeshRenderer*>(&renderer);
}

std::vector<Ref<engine::Renderer>> MeshRenderersOf(const EntityComponent& entity, engine::Search search)
{
    std::vector<Ref<engine::Renderer>> renderers =
        entity.GetSceneObject().GetComponentsInChildren<engine::Renderer>(search);
    std::erase_if(renderers,
                  [](const Ref<engine::Renderer>& renderer) { return !renderer || !IsMeshRenderer(*renderer); });
    return renderers;
}

/// A missing entity, or one whose object is gone, is noted and passed over.
bool IsPresent(const EntityComponent* entity, std::string_view operation)
{
    if (entity && !entity->GetSceneObject().IsDestroyed())
        return true;
    Log::Info("PlayerSelection.{}: the entity or its object is missing", operation);
    return false;
}

bool IsOpenedEmptyChest(const EntityComponent& entity)
{
    // An empty chest that has not been touched does not count, so its outline does not tell the
    // player that it is empty.
    const auto chest = entity.GetEntity().As<Chest>();
    return chest && chest->touched && chest->Inventory().Count() == 0;
}

} // namespace

PlayerSelection::PlayerSelection(Ref<class CharacterComponent> owner) : characterComponent(std::move(owner)) {}

Color PlayerSelection::GetColorBySelection(SelectionType type)
{
    const bool inverted = GameSettings::SelectionColorInvert;
    switch (type) {
    case SelectionType::Target:
        return inverted ? Color{1, 0.5f, 0, 1} : Color{1, 0, 0, 1};
    case SelectionType::Panic:
        // Yellow, or white with inverted colours; the default case below covers Select with green
        // or cyan.
        return inverted ? Color{1, 1, 1, 1} : Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    default:
        return inverted ? Color{0, 1, 1, 1} : Color{0, 1, 0, 1};
    }
}

// An intensity of 0 adds no glow material and an outline of 0 adds no outline material, but
// materials already on the renderer stay and are coloured anew. Taking them off is left to
// HideSelection.
void PlayerSelection::ShowOutline(EntityComponent& entity, SelectionType type, float intensity, float outline)
{
    if (!IsPresent(&entity, "ShowOutline"))
        return;
    Color color = GetColorBySelection(type);
    if (type == SelectionType::Select && IsOpenedEmptyChest(entity))
        color = GetColorBySelection(SelectionType::Panic);
    // Only active objects and enabled renderers are marked, while HideSelection also searches
    // inactive objects, so something switched off after being marked still loses its materials.
    for (const Ref<engine::Renderer>& renderer : MeshRenderersOf(entity, engine::Search::ActiveOnly)) {
        if (renderer->Enabled())
            AssignOutlineMaterial(*renderer, color, intensity, outline);
    }
}

void PlayerSelection::AssignOutlineMaterial(engine::Renderer& renderer, const Color& color, float intensity,
                                            float outline)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const engine::Shader* outlineShader = hud ? ShaderOf(hud->OutlineMaterial) : nullptr;
    const engine::Shader* glowShader = hud ? ShaderOf(hud->HighlightMaterial) : nullptr;
    const std::vector<Shared<engine::Material>>& current = renderer.SharedMaterials();
    if (current.empty())
        return;
    bool hasOutline = false;
    bool hasGlow = false;
    bool standard = false;
    // Finds out which overlay materials are already on the renderer, so that calling this every
    // frame does not stack them. The renderer is left alone unless at least one of its shaders has
    // CMP_SHADER_NAME in its name.
    for (const Shared<engine::Material>& material : current) {
        const engine::Shader* shader = ShaderOf(material);
        if (!shader)
            continue;
        hasOutline = hasOutline || (outlineShader && shader == outlineShader);
        hasGlow = hasGlow || (glowShader && shader == glowShader);
        standard = standard || shader->Name().find(CMP_SHADER_NAME) != std::string::npos;
    }
    if (!standard)
        return;
    // `current` refers to the renderer's own list, so additions go into a copy, and the original
    // size remains available for the comparison at the end.
    std::vector<Shared<engine::Material>> materials = current;
    if (outline > FLT_MIN && !hasOutline && hud && hud->OutlineMaterial) {
        materials.push_back(hud->OutlineMaterial);
        // The stencil material is added only along with the outline, so the hasOutline check keeps
        // both from being added twice.
        if (hud->StencilWriteMaterial)
            materials.push_back(hud->StencilWriteMaterial);
        hasOutline = true;
    }
    if (intensity > 0 && !hasGlow && hud && hud->HighlightMaterial) {
        materials.push_back(hud->HighlightMaterial);
        hasGlow = true;
    }
    // Starts from the renderer's existing block, so properties set elsewhere survive. The colours
    // go into the block and not into the materials, which are shared with other renderers.
    engine::PropertyBlock block = renderer.GetPropertyBlock();
    // A glow already present is updated even at intensity 0, which scales its colour to nothing
    // without removing the material.
    if (hasGlow)
        block.SetColor(HighlightColorName, color * intensity);
    if (hasOutline)
        block.SetColor(OutlineColorName, color);
    renderer.SetPropertyBlock(block);
    // Materials are only ever added here, so an equal size means that the list did not change and
    // need not be assigned.
    if (materials.size() != current.size())
        renderer.SetSharedMaterials(std::move(materials));
}

void PlayerSelection::UnassignOulineMaterial(engine::Renderer& renderer)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const engine::Shader* ours[] = {hud ? ShaderOf(hud->HighlightMaterial) : nullptr,
                                    hud ? ShaderOf(hud->OutlineMaterial) : nullptr,
                                    hud ? ShaderOf(hud->StencilWriteMaterial) : nullptr};
    std::vector<Shared<engine::Material>> materials = renderer.SharedMaterials();
    // Overlay materials are recognised by shader, not by identity, so any material that uses one
    // of the three shaders is removed. Empty slots go as well.
    std::erase_if(materials, [&](const Shared<engine::Material>& material) {
        const engine::Shader* shader = ShaderOf(material);
        // Without a HUD the entries of `ours` are null; the test for a shader keeps a material
        // that has none from matching them.
        return !material || (shader && std::find(std::begin(ours), std::end(ours), shader) != std::end(ours));
    });
    // This empties the whole block, including properties that did not come from the overlay.
    renderer.SetPropertyBlock({});
    renderer.SetSharedMaterials(std::move(materials));
}

void PlayerSelection::HideSelection(EntityComponent& entity)
{
    if (!IsPresent(&entity, "HideSelection"))
        return;
    for (const Ref<engine::Renderer>& renderer : MeshRenderersOf(entity, engine::Search::IncludeInactive))
        UnassignOulineMaterial(*renderer);
}

void PlayerSelection::Select(class CharacterComponent& cc)
{
    // The result is ignored, so selecting the same character again refreshes its outline.
    AddTo(mEntitySelected, cc);
    // A highlighted character is recorded as selected but keeps the look that its highlight gave
    // it.
    if (HasHighlight(cc))
        return;
    SelectionType type = SelectionType::Select;
    // Only living enemies get a warning colour, and stunned ones get the Panic colour. Dead
    // enemies look like any other selectable thing.
    if (characterComponent && cc.IsEnemy(*characterComponent) && !cc.IsDead())
        type = cc.HasStun() ? SelectionType::Panic : SelectionType::Target;
    ShowOutline(cc, type, 0, OutlineWidth);
}

void PlayerSelection::SelectEntity(EntityComponent& ec)
{
    AddTo(mEntitySelected, ec);
    ShowOutline(ec, SelectionType::Select, 0, OutlineWidth);
}

void PlayerSelection::Highlight(EntityComponent& ec, SelectionType st)
{
    AddTo(mEntityHighlight, ec);
    ShowOutline(ec, st, 0, OutlineWidth);
}

PlayerSelection::SelectionType PlayerSelection::GetCharacterSelectionType(const class CharacterComponent& c) const
{
    // Panic and stun come before hostility, so an affected ally gets the Panic colour too. Unlike
    // Select, this does not look at whether the character is dead.
    if (c.HasPanic() || c.HasStun())
        return SelectionType::Panic;
    if (characterComponent && c.IsEnemy(*characterComponent))
        return SelectionType::Target;
    return SelectionType::Select;
}

bool PlayerSelection::ShowTargetHighlight(class CharacterComponent& c)
{
    // A character that is already highlighted keeps its current colour, even if its state has
    // changed since.
    if (!AddTo(mEntityHighlight, c))
        return false;
    ShowOutline(c, GetCharacterSelectionType(c), 0, OutlineWidth);
    return true;
}

void PlayerSelection::StopHighlight(EntityComponent& e)
{
    // Entities that are not highlighted are left untouched, so the call can be repeated.
    if (RemoveFrom(mEntityHighlight, e))
        HideSelection(e);
}

bool PlayerSelection::HasSelection(const EntityComponent& e) const
{
    return Contains(mEntitySelected, e);
}

bool PlayerSelection::HasHighlight(const EntityComponent& e) const
{
    return Contains(mEntityHighlight, e);
}

void PlayerSelection::ClearSelection()
{
    if (mEntitySelected.empty())
        return;
    // The set is emptied first and the old content walked from a local copy, so the member already
    // reads as empty while the marks come off.
    const std::vector<Ref<EntityComponent>> selected = std::exchange(mEntitySelected, {});
    for (const Ref<EntityComponent>& entity : selected) {
        // An entity that is still highlighted keeps its materials; ClearHighlight does the same
        // for selected ones.
        if (entity && !HasHighlight(*entity))
            HideSelection(*entity);
    }
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<ContextMenuHUD> menu = hud ? hud->ContextMenu() : nullptr;
    if (menu && !menu->InContextMenu())
        menu->Cancel();
}

void PlayerSelection::ClearHighlight()
{
    if (mEntityHighlight.empty())
        return;
    const std::vector<Ref<EntityComponent>> highlighted = std::exchange(mEntityHighlight, {});
    for (const Ref<EntityComponent>& entity : highlighted) {
        if (entity && !HasSelection(*entity))
            HideSelection(*entity);
    }
}

const std::vector<Ref<EntityComponent>>& PlayerSelection::GetHighlights() const
{
    // Highlights set through Highlight or ShowTargetHighlight while no mode runs are not reported
    // here.
    return _mode == Mode::Idle ? _emptySet : mEntityHighlight;
}

void PlayerSelection::Reset()
{
    ClearSelection();
    // Runs after ClearSelection, so nothing counts as selected any more and every entity still
    // highlighted loses its materials.
    ClearHighlight();
    _effectStartTime = -1;
    _waveRadius = 0;
    _highlightLoot = false;
    _isFirstScanWave = true;
    // Ends the scan at once, unlike SetScanner, which lets the current wave run out. The mode has
    // to be tested before it is set to Idle below.
    if (_mode == Mode::Scanner) {
        HideScan();
        mEntityScanHitTime.clear();
    }
    _mode = Mode::Idle;
}

void PlayerSelection::SetHighlightLoot(bool isEnabled)
{
    // A mode starts only from Idle, so the highlighter cannot replace a running scan, nor the
    // scanner a running highlighter.
    if (isEnabled && _mode == Mode::Idle) {
        _mode = Mode::Highlighter;
        _highlightLoot = true;
    } else if (!isEnabled && _mode == Mode::Highlighter) {
        _highlightLoot = false;
    }
}

void PlayerSelection::SetScanner(bool isEnabled, float maxScanRadius)
{
    if (isEnabled && _mode == Mode::Idle) {
        _mode = Mode::Scanner;
        _highlightLoot = true;
        _maxScanRadius = maxScanRadius;
    } else if (!isEnabled && _mode == Mode::Scanner) {
        // The mode stays Scanner until ScannerRadius has finished the current wave. Until then a
        // new start is ignored and the old maximum radius remains.
        _highlightLoot = false;
    }
}

void PlayerSelection::HideScan()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->HideScan();
}

void PlayerSelection::Update()
{
    if (_mode == Mode::Idle || !characterComponent)
        return;
    // The highlights are rebuilt from nothing each frame, so loot that the character has left
    // behind loses its glow. This also comes before the Idle check below, so a mode that ends
    // leaves no highlights behind.
    ClearHighlight();
    const Vector3 center = characterComponent->GetTransform().Position();
    const double now = engine::Time::Now();
    if (_effectStartTime < 0)
        _effectStartTime = now;
    // Either call may end the mode, which is why it is tested again right after.
    const float radius = _mode == Mode::Highlighter ? HighlighterRadius() : ScannerRadius(center);
    if (_mode == Mode::Idle)
        return;
    FindHighlightedLoots(center, radius);
    std::vector<ScanHit> hits;
    // A copy, so that the loop does not depend on the member staying unchanged while the entities
    // are shown.
    const std::vector<Ref<EntityComponent>> highlighted = mEntityHighlight;
    for (const Ref<EntityComponent>& entity : highlighted) {
        if (!entity)
            continue;
        float intensity = 0;
        if (_mode == Mode::Highlighter) {
            const float pulse = std::abs(std::sin(static_cast<float>(now - _effectStartTime) * PulseSpeed));
            intensity = engine::Lerp(_intensityLow, _intensityHigh, pulse);
        } else {
            intensity = ScanIntensity(*entity, now, hits);
        }
        ShowBlink(*entity, intensity);
    }
    // Only entities found this frame keep their hit time; one that drops out and comes back fades
    // in again from the start. In highlighter mode the list ends up empty.
    mEntityScanHitTime = std::move(hits);
}

float PlayerSelection::HighlighterRadius()
{
    // The highlighter has no closing effect, so it ends on the first update after being switched
    // off.
    if (!_highlightLoot) {
        _effectStartTime = -1;
        _mode = Mode::Idle;
        return 0;
    }
    const Shared<Character> record = characterComponent->GetCharacter();
    const int alertness = record ? record->Stats().Alertness() : 0;
    // With an alertness of 8 the radius is 16 on Casual, 4 on Expert, 2 on Survive and 8
    // otherwise. Without a character record it is 0.
    return GetLootVisibilityScale() * static_cast<float>(alertness);
}

float PlayerSelection::ScannerRadius(const Vector3& center)
{
    // The wave grows past the maximum by the dim margin, which gives it room to fade out before it
    // starts again from 0.
    if (_waveRadius < _maxScanRadius + _waveDimMargin) {
        _waveRadius += _waveSpeed * engine::Time::DeltaTime();
    } else {
        _waveRadius = 0;
        // The switch-off flag is read only when a wave has run its course, so a scan always ends
        // on a complete wave.
        if (!_highlightLoot) {
            _effectStartTime = -1;
            _mode = Mode::Idle;
            _isFirstScanWave = true;
            mEntityScanHitTime.clear();
            HideScan();
            return 0;
        }
        _isFirstScanWave = false;
    }
    float alpha = 1;
    // With a maximum of 10 and a margin of 2, a wave at 11 is drawn with alpha 0.5. The test for a
    // zero margin avoids dividing by it.
    if (_waveRadius > _maxScanRadius && _waveDimMargin != 0)
        alpha = 1 - (_waveRadius - _maxScanRadius) / _waveDimMargin;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->ShowScan(_waveRadius, alpha, center);
    // The first wave reveals loot as it passes over it; from the second on, everything within the
    // maximum radius stays revealed while the wave is merely drawn.
    return _isFirstScanWave ? _waveRadius : _maxScanRadius;
}

float PlayerSelection::ScanIntensity(EntityComponent& entity, double now, std::vector<ScanHit>& hits) const
{
    const auto known = std::find_if(mEntityScanHitTime.begin(), mEntityScanHitTime.end(),
                                    [&](const ScanHit& hit) { return hit.entity.Get() == &entity; });
    // An entity seen for the first time starts its fade now; a known one carries its first hit
    // time over into the new list.
    const double hitTime = known != mEntityScanHitTime.end() ? known->time : now;
    hits.push_back({Ref<EntityComponent>(&entity), hitTime});
    const int cost = GetLootCost(entity);
    // Dearer loot glows brighter, up to _intensityHigh, while something worth nothing fades
    // towards 0.
    const float target =
        cost != 0 ? std::min(_intensityHigh, static_cast<float>(cost) / LootCostScale + LootGlowBase) : 0;
    return engine::Lerp(_intensityLow, target, static_cast<float>(now - hitTime) * ScanFadeInSpeed);
}

void PlayerSelection::ShowBlink(EntityComponent& entity, float intensity)
{
    // Loot that is not selected gets only the glow; selected loot keeps its outline as well.
    ShowOutline(entity, SelectionType::Select, intensity, HasSelection(entity) ? OutlineWidth : 0);
}

void PlayerSelection::FindHighlightedLoots(const Vector3& center, float radius)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // Update has already emptied the highlights, so returning here leaves no loot glowing while a
    // modal window or wait state is up, though a scan wave moves on.
    if (hud && (hud->HasUIModal() || hud->HasWaitState()))
        return;
    std::span<const Ref<engine::Collider>> colliders;
    const int count = Game::PhysicsOverlapSphereNonAlloc(center, radius, colliders, LootLayerMask);
    for (int i = 0; i < count && i < static_cast<int>(colliders.size()); ++i) {
        const Ref<engine::Collider>& collider = colliders[static_cast<std::size_t>(i)];
        if (!collider)
            continue;
        // The collider may sit on a different object from the entity, in which case a
        // ProxyComponent leads to it.
        Ref<EntityComponent> entity = collider->GetComponent<EntityComponent>();
        if (!entity) {
            if (const Ref<ProxyComponent> proxy = collider->GetComponent<ProxyComponent>())
                entity = proxy->link();
        }
        // The filter turns down null, so the entity can be dereferenced here. One that has several
        // colliders is still added once.
        if (FilterHighlightLoot(entity.Get()))
            AddTo(mEntityHighlight, *entity);
    }
}

bool PlayerSelection::FilterHighlightLoot(const EntityComponent* entity)
{
    // Doors and living characters are not loot; a dead character is, and so is any other entity,
    // even one worth nothing.
    if (!entity || dynamic_cast<const DoorComponent*>(entity))
        return false;
    if (const auto* character = dynamic_cast<const class CharacterComponent*>(entity))
        return character->IsDead();
    return true;
}

int PlayerSelection::GetLootCost(const EntityComponent& entity)
{
    const Shared<Entity>& record = entity.GetEntity();
    // The first matching kind decides the cost: what a character, chest or interactive object
    // holds, or the item's own cost. Anything else counts as 0, which ScanIntensity fades out.
    if (const auto character = record.As<Character>())
        return character->GetInventory().GetCost();
    if (const auto item = record.As<Item>())
        return item->GetCost();
    if (const auto chest = record.As<Chest>())
        return chest->Inventory().GetCost();
    if (const auto interactive = record.As<Interactive>())
        return interactive->Inventory().GetCost();
    return 0;
}

float PlayerSelection::GetLootVisibilityScale()
{
    // Without a game the scale is neutral, the same as for a difficulty that is not listed below.
    const Ref<Game>& game = Game::World();
    if (!game)
        return 1.0f;
    switch (game->GetGameDifficult()) {
    case Game::GameDifficult::Casual:
        return 2.0f;
    case Game::GameDifficult::Expert:
        return 0.5f;
    case Game::GameDifficult::Survive:
        return 0.25f;
    default:
        return 1.0f;
    }
}

} // namespace Zelk
