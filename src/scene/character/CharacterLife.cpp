#include "scene/character/CharacterComponent.h"
#include "scene/character/Surroundings.h"

#include "combat/battle/Battle.h"
#include "combat/control/AIControl.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "combat/overlays/CellRenderer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "game/time/WorldTime.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/effects/Effect.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/actions/CharacterAction.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/control/CharacterControl.h"
#include "scene/path/Pathfinder.h"
#include "scene/ragdoll/CharacterRagdoll.h"

namespace Zelk {

namespace {

/// How one stands about is for the eye alone: its draws leave the game's numbers as they were, so that the pointer
/// a head turns to, or the size of the screen, never changes how a fight goes. They are seeded by the name, not the
/// object's id, which moves whenever another object is made before it.
int IdleDraw(const CharacterComponent& character, double now, int count)
{
    const Random::State saved = Random::GetState();
    Random::Seed(static_cast<std::int64_t>(engine::Text::Hash(character.GetSceneObject().Name())) * 7919 +
                 static_cast<std::int64_t>(now * 1000));
    const int draw = Random::Range(0, count);
    Random::SetState(saved);
    return draw;
}

/// Whoever stopped on a cell that another held, and still stands there, takes it once the other has gone: else the
/// grid would count the cell as free, and every blow at that character would pass through empty ground.
void GiveCellToWhoStandsOnIt(Node& node, const CharacterComponent& leaving)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    const PathCell here{node.x, node.y};
    for (const Ref<CharacterComponent>& other : game->GetAllCharacters()) {
        // The cell is asked first: it rules out nearly everybody at once.
        if (!other || other.Get() == &leaving || !(other->GetCell() == here))
            continue;
        if (!other->IsActiveAndEnabled() || other->IsDead())
            continue;
        if (Pathfinder::GetCell(other->GetTransform().Position()) == here) {
            node.busyId = other->GetPathId();
            return;
        }
    }
}

constexpr std::string_view GrassBenderTemplate = "GrassBender/CharacterGrassBender";
/// The bender of a character of average build (a shape chance of 40) is its template's size.
constexpr float BenderShapeDivisor = 80;
constexpr float BenderBaseScale = 0.5f;

/// Fog cells cleared around the player's cell.
constexpr int PlayerSightInFog = 6;

/// Both spawn searches look this far round the cell under the character, the wider one only when the first finds
/// nothing.
constexpr int SpawnSearchRadius = 1;
constexpr int SpawnWideSearchRadius = 2;

/// An ordered attack waits while the character faces further than this from its target, in degrees.
constexpr float AttackFacingLimit = 30;
/// Closer than this, in grid cells, a person strikes with the second attack clip.
constexpr unsigned CloseAttackDistance = 2;

/// A head that looks this much or more holds the random idles back.
constexpr float HeadLookHoldsIdle = 0.1f;

constexpr std::string_view BloodValueKey = "bloodValue";
constexpr std::string_view GorePartMaskKey = "gorePartMask";
constexpr std::string_view RagdollStateKey = "ragdollStateV2";

/// The whole number that a saved key holds; none for a text that is no integer.
std::optional<int> SavedInt(const Json& value)
{
    const int parsed = value.AsInt(0);
    if (parsed != value.AsInt(1))
        return std::nullopt;
    return parsed;
}

} // namespace

void CharacterComponent::Start()
{
    BehaviorComponent::Start();
    _vPath.curNode = -1;
    _destinationOrientation = GetTransform().Rotation();
    _animation = GetComponentInChildren<engine::Animator>();
    if (!_animation)
        Log::Warning("{}: the character has no animator, so it will not act", Whereabouts());
    InvalidateController();
    ListenToWorldTime(true);
    _skeleton = GetComponentInChildren<CharacterSkeleton>();
    InvalidateWeapon(false, Action<>(this, &CharacterComponent::FinalizeStart));
    InvalidateAllSlots(false);
    InitAppearance();
    AddGrassBender();
    _collider = GetComponentInChildren<engine::Collider>();
    if (!_collider)
        Log::Warning("{}: the character has no collider; its reach is measured from its feet", Whereabouts());
    _transform = GetTransform();
}

void CharacterComponent::InvalidateController()
{
    const Shared<Character> character = GetCharacter();
    Ref<CharacterControl> controller;
    if (character && !character->IsAI())
        controller = GetSceneObject().AddComponent<PlayerControl>();
    else
        controller = GetSceneObject().AddComponent<AIControl>();
    Controller = controller;
    controller->Start(*this);
}

void CharacterComponent::AddGrassBender()
{
    const auto bender = ResourceManager::Load<engine::Template>(GrassBenderTemplate, ResourceManager::EXT_TEMPLATE);
    if (!bender) {
        Log::WarningOnce("The grass bending volume {} of characters is not there", GrassBenderTemplate);
        return;
    }
    const Ref<SceneObject> volume = engine::Instantiate(*bender, &GetSceneObject());
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr;
    if (!volume || !body)
        return;
    const float scale = static_cast<float>(body->ShapeChance) / BenderShapeDivisor + BenderBaseScale;
    Transform& transform = volume->GetTransform();
    transform.SetLocalScale(transform.LocalScale() * scale);
}

void CharacterComponent::FinalizeStart()
{
    SetupAnimatorTriggers();
    _isInited = true;
    const Shared<Character> character = GetCharacter();
    if (character)
        character->Tick(0);
    if (!IsDead()) {
        const Ref<Game>& game = Game::World();
        if (character && character->InBattle() && game) {
            game->battle().Register(*this);
            _toBattleTimer = 1.0f;
            _animInBattle = true;
        }
        if (character && character->StunLeft() >= 1)
            PlayAnim("Stun_Idle");
        InitHeadLook();
    } else if (character && !character->SecialDeadMode()) {
        _fromDie = true;
        OnDead(true);
    }
    // The animator's set-up above has bound the turn helper to this character, so the reset can end its head look.
    _turnHelper.Reset(GetTransform().Rotation());
    directioanlRequest = {};
}

void CharacterComponent::OnEnable()
{
    BehaviorComponent::OnEnable();
    // The start step listens first; every enable after it listens again, as every disable stops.
    if (_transform)
        ListenToWorldTime(true);
    if (!_animation)
        return;
    InvalidateAllSlots(true);
    Cell();
}

void CharacterComponent::OnDisable()
{
    UnCell();
    ListenToWorldTime(false);
    if (const Ref<Game>& game = Game::World())
        game->battle().UnRegister(*this);
    _charactersInRange.clear();
    BehaviorComponent::OnDisable();
}

void CharacterComponent::ListenToWorldTime(bool listen)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    WorldTime& clock = game->worldTime();
    // Taken off first, so that the character never hears a tick twice.
    clock.OnTimer.Remove(this, &CharacterComponent::GameUpdate);
    if (listen)
        clock.OnTimer.Add(this, &CharacterComponent::GameUpdate);
}

void CharacterComponent::OnDestroy()
{
    Release();
    CleanTargetInfo();
    if (Controller)
        Controller->Destroy(*this);
    BehaviorComponent::OnDestroy();
}

void CharacterComponent::Deactivate()
{
    CleanTargetInfo();
    CloseCommunication();
    BehaviorComponent::Deactivate();
}

void CharacterComponent::Release()
{
    for (const Ref<SceneObject>& blood : _bloods)
        engine::DestroyImmediate(blood);
    _bloods.clear();
    for (const AnimationClipRef& clip : _animationsRefs)
        clip.Release();
    _animationsRefs.clear();
    // A record that has moved on to another body keeps its prototype.
    const Shared<Entity>& entity = mEntity;
    if (!entity || (entity->GetEntityComponent() && entity->GetEntityComponent() != this))
        return;
    if (const Shared<EntityProto>& prototype = entity->Prototype())
        prototype->Release();
    entity->SetPrototype(nullptr);
}

void CharacterComponent::Update()
{
    if (!_isInited)
        return;
    _whoopPopupCounter = 0;
    if (!_spawn)
        Spawn();
    if (_ragdoll)
        _ragdoll->Simulate();
    if (IsDead() && !_dead)
        Dead(nullptr, regularKillMode);
    else
        RandomIdleStep();
    FaceAttackTarget();
    ShowBloodBlobWhenDown();
    if (Controller)
        Controller->Update();
    if (const Shared<CharacterAction> action = _action) {
        action->Update();
        if (InputManager::inputType != InputType::KeyMouse && InputManager::GetKeyDown(InputManager::Action::Close) &&
            _moveSpeed > 0) {
            StopAction();
            Stop(false);
        }
    }
    UpdateMovement();
    UpdateAnimState();
    UpdateTargetInfo();
}

void CharacterComponent::LateUpdate()
{
    UpdateHeadLook();
}

void CharacterComponent::Spawn()
{
    _spawn = true;
    _destinationPosition = GetTransform().Position();
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return;
    if (IsDead()) {
        // A body marks where it lies, but leaves the cell to the living.
        if (const Node* node = grid->FindNode(GetTransform().Position()))
            _cell = {node->x, node->y};
        return;
    }
    FixedPosition free = FixPositionIfInObstacle(SpawnSearchRadius);
    if (!free.found)
        free = FixPositionIfInObstacle(SpawnWideSearchRadius);
    if (free.found && free.changed)
        GetTransform().SetPosition(free.position);
    Cell();
    PlayBehavior(false);
}

void CharacterComponent::ReSpawn()
{
    Cell();
    _spawn = false;
    InvalidateDestination();
}

void CharacterComponent::Cell()
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    Node* node = grid ? grid->FindNode(GetTransform().Position()) : nullptr;
    if (!node)
        return;
    const Vector3 centre = node->GetPosition();
    GetTransform().SetPosition(centre);
    _destinationPosition = centre;
    SetCell(node->x, node->y, false);
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD>& hud = game ? game->HUD() : Ref<PlayerHUD>();
    if (hud && hud->MovesCells)
        hud->MovesCells->MarkAsDirty();
    if (!IsAi())
        Game::FogOfWarStep(node->x, node->y, PlayerSightInFog);
}

void CharacterComponent::UnCell()
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    Node* node = grid ? grid->FindNodeByCell(_cell.X, _cell.Y) : nullptr;
    if (!node)
        return;
    if (node->busyId == GetPathId())
        node->busyId = 0;
    if (node->busyId == 0)
        GiveCellToWhoStandsOnIt(*node, *this);
}

void CharacterComponent::RandomIdleStep()
{
    if (!_hasAnimParamRandomIdle || !_animation || _headLookTargetWeight >= HeadLookHoldsIdle)
        return;
    if (Surroundings::InMainMenuView())
        return;
    const double now = engine::Time::RealTime();
    if (!_animation->CurrentState(0).IsName("Idle") || _animation->IsInTransition(0) || _waitAnimation) {
        ScheduleRandomIdle(now);
        return;
    }
    if (lastRandomIdleTimer >= now)
        return;
    // A timer of 0 was left by an animation that played: this idle only sets the next one.
    if (lastRandomIdleTimer != 0) {
        const Shared<Character> character = GetCharacter();
        const bool inBattle = character && character->InBattle();
        _animation->ResetTrigger("WaitAnimation");
        if (inBattle || !HasHallucinating()) {
            _animation->SetInteger("RandomInt", IdleDraw(*this, now, 2));
            _animation->SetTrigger("RandomIdle");
        } else {
            PlayAnim("Idle_Narcomaniac");
        }
    }
    ScheduleRandomIdle(now);
}

void CharacterComponent::ScheduleRandomIdle(double now)
{
    lastRandomIdleTimer =
        now + RandomIdleDelay + RandomIdleSpread * static_cast<float>(IdleDraw(*this, now, 1001)) / 1000;
}

void CharacterComponent::FaceAttackTarget()
{
    if (!_waitAttack || !mTarget)
        return;
    const Vector3 target = mTarget->TargetPosition();
    const unsigned distance = GetTargetDistance(target);
    Vector3 direction = target - GetTransform().Position();
    direction.y = 0;
    Vector3 forward = GetTransform().Forward();
    forward.y = 0;
    if (engine::Angle(direction, forward) >= AttackFacingLimit || mTarget->TargetHasWaitAnimation()) {
        LookAt(target, true);
        return;
    }
    _waitAttack = false;
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    if (!proto || !_animation) {
        Log::Warning("{}: an attack without a weapon or an animator does not start", Whereabouts());
        return;
    }
    const ShotMode shotMode = character->GetShotMode();
    const WeaponProto::Mode mode = proto->GetMode(shotMode);
    const int loaded = weapon->Ammo ? weapon->Ammo->Count() : 0;
    _animation->SetInteger("ShootCount", std::min(loaded, mode.Shots));
    _animation->SetInteger("ShotType", shotMode == ShotMode::Aimed ? 1 : 0);
    const bool secondClip = mode.ModeType == WeaponProto::ModeType::Shot_2 ||
                            mode.ModeType == WeaponProto::ModeType::Burst_2 || distance < CloseAttackDistance;
    _animation->SetTrigger(IsHuman() && secondClip ? "Shoot_2" : "Shoot");
}

void CharacterComponent::ShowBloodBlobWhenDown()
{
    if (!_showBloodBlob)
        return;
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr;
    if (!body || !body->BloodBlob.IsValid())
        return;
    const bool animatorStill = !_animation || !_animation->IsActiveAndEnabled();
    const bool lyingDead =
        _animation && _animation->CurrentState(0).IsName(character->DeadAnim) && !_animation->IsInTransition(0);
    if (!animatorStill && !lyingDead)
        return;
    _showBloodBlob = false;
    if (GameSettings::Blood)
        body->BloodBlob.GetAsync(ResourceManager::OnLoaded<engine::Template>(this, &CharacterComponent::OnBlood));
}

void CharacterComponent::GameUpdate(float delta)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    if (character->Effects.Count() > 0) {
        // An effect may end others as it acts, so the list is taken as it stood.
        const std::vector<Shared<Effect>> running(character->Effects.begin(), character->Effects.end());
        for (const Shared<Effect>& effect : running)
            effect->Apply(*this, nullptr);
        character->RemoveFinishedEffects();
    }
    character->Tick(delta);
}

void CharacterComponent::OnSerialize(Json& node)
{
    if (_ragdoll)
        _ragdoll->Serialize(node);
    if (!_bloodValue)
        node.Set(BloodValueKey, "false");
    if (_gorePartMask != 0)
        node.Set(GorePartMaskKey, _gorePartMask);
}

void CharacterComponent::OnDeserialized(const Json& node)
{
    if (node.Has(RagdollStateKey)) {
        _ragdoll = std::make_unique<CharacterRagdoll>(*this);
        _ragdoll->Deserialized(node);
    }
    if (node.Has(BloodValueKey)) {
        const std::string& saved = node[BloodValueKey].AsString();
        if (const std::optional<bool> blood = engine::Text::ParseBool(saved))
            _bloodValue = *blood;
        else
            Log::Warning(R"({}: "{}" is no boolean: "{}"; the body bleeds)", Whereabouts(), BloodValueKey, saved);
    }
    if (node.Has(GorePartMaskKey)) {
        if (const std::optional<int> mask = SavedInt(node[GorePartMaskKey]))
            _gorePartMask = *mask;
        else
            Log::Warning(R"({}: "{}" is no number: "{}"; no limb counts as lost)", Whereabouts(), GorePartMaskKey,
                         node[GorePartMaskKey].AsString());
    }
}

void CharacterComponent::OnLevelIn()
{
    _customSpeed = -1.0f;
    InvalidateWeapon(false);
}

void CharacterComponent::OnLevelOut()
{
    _customSpeed = -1.0f;
    CloseCommunication();
    StopAction();
    _lastAttackResult = {};
    ForgetAttackTarget();
    if (const Shared<Character> character = GetCharacter())
        character->battleTargets.Clear();
    _groundID = 0;
    _groundType = CreatureProto::SoundsData::GroundType::Default;
    ResetAIBattleData();
}

} // namespace Zelk
