/*
 * Keeps the boxes in which grass bends and hands them to the shaders. Each bender turns its
 * transform into a pair of matrices and packs its four parameters into a vector; setters only
 * raise flags, and the next refresh does the work. A static manager lists the benders, refreshes
 * them from the updater's Update and, in LateUpdate, copies those in vertex mode into fixed arrays
 * of global shader values. The copy reads finished data, so the refresh has to come first. The
 * same data also answers point and displacement queries on the CPU.
 */
#include "game/world/GrassBending.h"

#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "game/services/GameSettings.h"

#include <algorithm>
#include <cmath>

namespace Zelk::BendinGrass {
namespace {

/// A bender this small or smaller bends nothing worth sending.
constexpr float SmallestScale = 0.001f;

Vector3 VecAbs(Vector3 v)
{
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// With a fractional exponent a negative component would give NaN, so the caller passes absolute
// values.
Vector3 VecPow(Vector3 v, float exponent)
{
    return {std::pow(v.x, exponent), std::pow(v.y, exponent), std::pow(v.z, exponent)};
}

Vector3 VecDivision(Vector3 a, Vector3 b)
{
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

// The faces count as inside, and a NaN component fails its comparison and so counts as outside.
bool InUnitCube(Vector3 local)
{
    return std::abs(local.x) <= 1 && std::abs(local.y) <= 1 && std::abs(local.z) <= 1;
}

} // namespace

void GrassBender::Describe(engine::Type<GrassBender>& type)
{
    type.Field("uniformScale", &GrassBender::uniformScale)
        .Field("hardness", &GrassBender::hardness)
        .Field("power", &GrassBender::power)
        .Field("direction", &GrassBender::direction)
        .Field("noise", &GrassBender::noise)
        .Field("Mode", &GrassBender::Mode)
        .Field("InheritFrom", &GrassBender::InheritFrom)
        .Field("InheritMultiplier", &GrassBender::InheritMultiplier)
        .Field("InheritTarget", &GrassBender::InheritTarget)
        .Operation("OnValidate", &GrassBender::OnValidate);
}

void GrassBender::SetUniformScale(float value)
{
    if (value == uniformScale)
        return;
    uniformScale = value;
    // The scale is part of the matrices, unlike the other parameters, which only go into the
    // packed vector. The next UpdateFlags sees that the stored scale differs and refills it.
    SetDirtyFlags(true);
}

void GrassBender::SetHardness(float value)
{
    if (value != hardness) {
        hardness = value;
        _changed = true;
    }
}

void GrassBender::SetPower(float value)
{
    if (value != power) {
        power = value;
        _changed = true;
    }
}

void GrassBender::SetDirection(float value)
{
    if (value == direction)
        return;
    // The value is a blend weight in CalculateLocalSpaceDisplacement, so 1.5 is stored as 1.
    direction = engine::Clamp(value, 0.0f, 1.0f);
    _changed = true;
}

void GrassBender::SetNoise(float value)
{
    if (value != noise) {
        noise = value;
        _changed = true;
    }
}

void GrassBender::SetDirtyFlags(bool matrix)
{
    _changed = true;
    // Passing false never cancels a matrix rebuild that is still waiting.
    _generateMatrix = _generateMatrix || matrix;
}

// Values go through the setters, so that equal ones raise no flag. The transform, the ID and the
// place in the manager's list stay this bender's own.
void GrassBender::CopyFromBender(const GrassBender& other)
{
    SetPower(other.power);
    SetHardness(other.hardness);
    SetNoise(other.noise);
    SetDirection(other.direction);
    if (Mode != other.Mode) {
        Mode = other.Mode;
        _changed = true;
    }
    SetUniformScale(other.uniformScale);
    InheritFrom = other.InheritFrom;
    InheritMultiplier = other.InheritMultiplier;
    InheritTarget = other.InheritTarget;
}

void GrassBender::Start()
{
    Initialize();
}

void GrassBender::OnEnable()
{
    Initialize();
}

void GrassBender::OnDisable()
{
    Remove();
}

void GrassBender::OnDestroy()
{
    Remove();
}

// Runs from both Start and OnEnable; the manager ignores a bender it already lists, so the second
// run only works the data out again. Raising _moved first makes UpdateFlags fill positionData,
// which UpdateData then needs for the matrices.
void GrassBender::Initialize()
{
    _moved = true;
    benderData = {};
    SetDirtyFlags(true);
    GrassBendersManager::AddBender(*this);
    UpdateFlags();
    UpdateData();
}

void GrassBender::Remove()
{
    GrassBendersManager::Remove(*this);
}

// The scale formula must stay the same as in FillPositionData, or the bender would count as moved
// on every pass.
bool GrassBender::HasMoved() const
{
    if (_moved)
        return true;
    const engine::Transform& transform = GetTransform();
    return transform.Position() != positionData.position || transform.Rotation() != positionData.rotation ||
           transform.WorldScale() * (uniformScale * 0.5f) != positionData.scale;
}

void GrassBender::UpdateFlags()
{
    if (HasMoved()) {
        FillPositionData();
        SetDirtyFlags(true);
    }
    _isChained = static_cast<bool>(InheritFrom);
    // The root's flag stands until its own next UpdateData. A child refreshed before its root in a
    // pass thus takes over a change one pass later.
    if (_isChained && GetRootBender().ChangedThisFrame())
        SetChainedParams();
}

void GrassBender::FillPositionData()
{
    const engine::Transform& transform = GetTransform();
    positionData.position = transform.Position();
    positionData.rotation = transform.Rotation();
    // The box runs from -1 to 1, two units across, hence the half: a world scale of 4 with a
    // uniformScale of 1 gives 2, and the box is 4 units wide.
    positionData.scale = transform.WorldScale() * (uniformScale * 0.5f);
    _moved = false;
}

void GrassBender::InternalUpdate()
{
    UpdateFlags();
    UpdateData();
}

void GrassBender::UpdateData()
{
    if (_changed) {
        benderData.HPDN = Vector4(hardness, power, direction, noise);
        // Stays up for one pass, so that chained benders can see that their root changed.
        _changedCurrentFrame = true;
        _changed = false;
    } else {
        _changedCurrentFrame = false;
    }
    if (_generateMatrix)
        GenerateMatrices();
}

// Works from positionData and not from the live transform, so FillPositionData has to run first.
// The inverse exists only while no axis of the scale is zero.
void GrassBender::GenerateMatrices()
{
    benderData.benderLocal2World = engine::Compose(positionData.position, positionData.rotation, positionData.scale);
    benderData.benderWorld2Local = engine::Inverse(benderData.benderLocal2World);
    _generateMatrix = false;
}

GrassBender& GrassBender::GetRootBender(int* steps)
{
    // The walk remembers where it has been, so that a chain that comes back on itself ends it.
    std::vector<const GrassBender*> visited{this};
    GrassBender* bender = this;
    int walked = 0;
    while (bender->InheritFrom) {
        GrassBender* next = bender->InheritFrom.Get();
        // With A inheriting from B, B from C and C from A, a walk from A stops at C after two
        // steps. C still has an InheritFrom, and by that SetChainedParams knows a loop from a true
        // root.
        if (std::find(visited.begin(), visited.end(), next) != visited.end())
            break;
        visited.push_back(next);
        bender = next;
        ++walked;
    }
    if (steps)
        *steps = walked;
    return *bender;
}

void GrassBender::Inherit(float& value, float wanted)
{
    if (value != wanted) {
        value = wanted;
        _changed = true;
    }
}

void GrassBender::SetChainedParams()
{
    if (!InheritFrom)
        return;
    GrassBender& root = GetRootBender();
    if (root.InheritFrom) {
        // The chain turns back on itself: there is no root to take values from.
        engine::Log::Warning("Prevented inheritance loop.");
        // Only this bender's link is cut and its current values stay. In a loop of A and B,
        // cutting A's link leaves A as a proper root for B.
        InheritFrom = nullptr;
        _isChained = false;
        return;
    }
    // Values come straight from the root, scaled by this bender's multiplier and by those in
    // between; the root's own is not used. With 0.5 here and 0.5 on one bender between, a root
    // power of 2 arrives as 0.5.
    float multiplier = InheritMultiplier;
    for (GrassBender* between = InheritFrom.Get(); between != &root; between = between->InheritFrom.Get())
        multiplier *= between->InheritMultiplier;
    if (HasInheritFlag(BenderParameter::Power))
        Inherit(power, root.power * multiplier);
    if (HasInheritFlag(BenderParameter::Noise))
        Inherit(noise, root.noise * multiplier);
    if (HasInheritFlag(BenderParameter::Hardness))
        Inherit(hardness, root.hardness * multiplier);
    // Goes through the setter for its clamp, since a multiplier above 1 can carry the product out
    // of range.
    if (HasInheritFlag(BenderParameter::Directionality))
        SetDirection(root.direction * multiplier);
    if (HasInheritFlag(BenderParameter::Mode) && Mode != root.Mode) {
        Mode = root.Mode;
        _changed = true;
    }
}

void GrassBender::OnValidate()
{
    // Edited fields bypass the setters, so nothing has flagged them yet.
    SetDirtyFlags(true);
    SetChainedParams();
}

bool GrassBender::IsPointInside(Vector3 worldPoint) const
{
    return InUnitCube(Vector3(benderData.benderWorld2Local * Vector4(worldPoint, 1)));
}

// Despite the name, the result is an offset along world axes, which CalculateDisplacement adds to
// the point. Outside the box both the offset and the influence are zero. The matrices are those of
// the last refresh.
Vector3 GrassBender::CalculateLocalSpaceDisplacement(Vector3 worldPos, float factor, float& influence) const
{
    influence = 0;
    const Vector3 local(benderData.benderWorld2Local * Vector4(worldPos, 1));
    if (!InUnitCube(local))
        return Vector3(0);
    // A direction of 0 leans away from the middle, and 1 leans along the box's own z axis.
    const Vector3 away = engine::Lerp(engine::Normalized(local), Vector3(0, 0, 1), direction);
    const float wind = WindFunction(away, local * 5.0f);
    const float gust = wind * noise;
    // No component exceeds 0.75 before the power, so a greater hardness shrinks v and bends more.
    // At local (0, 0, 1) the base is 0.75: hardness 1 gives a strength of 0.25, and hardness 2
    // gives 1 - 0.5625 = 0.4375.
    const Vector3 v = VecPow(VecAbs(local + away / 2.0f) / 2.0f, hardness);
    const float strength = engine::Clamp(1 - glm::length(v), 0.0f, 1.0f);
    // The wind lies between -1 and 1, so a noise of 1 swings the bend between nothing and double,
    // and a noise of 0 holds it still.
    influence = (gust + 1) * strength * power * factor;
    const Matrix4& toWorld = benderData.benderLocal2World;
    // The w of 0 leaves the box's position out, as this is a direction; the lengths of the first
    // three matrix columns are the scales of its axes.
    const Vector3 worldAway(toWorld * Vector4(away, 0));
    const Vector3 scale(glm::length(Vector3(toWorld[0])), glm::length(Vector3(toWorld[1])),
                        glm::length(Vector3(toWorld[2])));
    return VecDivision(worldAway, scale) * influence;
}

Vector3 GrassBender::CalculateDisplacement(Vector3 worldPos, float factor, float& influence) const
{
    return worldPos + CalculateLocalSpaceDisplacement(worldPos, factor, influence);
}

float GrassBender::WindFunction(float timeOffset, float valueOffset)
{
    const auto time = static_cast<float>(engine::Time::Now());
    float sum = 0;
    for (int wave = 0; wave < 4; ++wave)
        sum += std::cos(time * DEFAULT_WAVES[wave] + timeOffset) + valueOffset;
    // The offset was added once per wave, so after the division it counts exactly once: the result
    // lies within 1 of valueOffset.
    return sum / 4;
}

float GrassBender::WindFunction(Vector3 offset, Vector3 coeff)
{
    return WindFunction(glm::dot(offset, coeff), 0);
}

// The matrices and vectors keep their old contents; currentNumber alone says how many leading
// slots are valid.
void GrassBendersContainer::ResetLists()
{
    currentNumber = 0;
    benderList.fill(nullptr);
}

bool GrassBendersContainer::AddBender(const GrassBender& bender)
{
    if (currentNumber >= BENDERS_ARRAY_SIZE)
        return false;
    const auto slot = static_cast<std::size_t>(currentNumber++);
    // The arrays take copies, so a later change to the bender shows only after the next packing.
    // The cast is needed because the reference type holds a non-const bender.
    benderList[slot] = Ref<GrassBender>(const_cast<GrassBender*>(&bender));
    benderLocal2World[slot] = bender.benderData.benderLocal2World;
    benderWorld2Local[slot] = bender.benderData.benderWorld2Local;
    benderHPDN[slot] = bender.benderData.HPDN;
    return true;
}

void GrassBendersContainer::MaterialUpdate(engine::ShaderValues& material) const
{
    material.SetMatrices("_benderWorld2Local", benderWorld2Local);
    material.SetMatrices("_benderLocal2World", benderLocal2World);
    material.SetVectors("_benderHPDN", benderHPDN);
    material.SetInt("_grassBendersCount", currentNumber);
}

void GrassBendersContainer::GlobalMaterialUpdate() const
{
    MaterialUpdate(engine::Shader::Globals());
}

void GrassBendersManager::AddBender(GrassBender& bender)
{
    const bool listed = std::any_of(benders.begin(), benders.end(),
                                    [&](const Ref<GrassBender>& entry) { return entry.Get() == &bender; });
    if (listed)
        return;
    // A bender that was removed and comes back gets a new ID and goes to the end of the list.
    bender.ID = _currentID++;
    benders.emplace_back(&bender);
}

void GrassBendersManager::Remove(const GrassBender& bender)
{
    std::erase_if(benders, [&](const Ref<GrassBender>& entry) { return !entry || entry.Get() == &bender; });
}

void GrassBendersManager::UpdateBenders()
{
    // Runs from the last to the first and checks the size again at each step, so a list that
    // shrinks during a refresh is not read past its end.
    for (std::size_t index = benders.size(); index-- > 0;) {
        if (index >= benders.size())
            continue;
        const Ref<GrassBender> bender = benders[index];
        if (bender && bender->IsActiveAndEnabled())
            bender->InternalUpdate();
    }
}

void GrassBendersManager::UpdateVertexBenders()
{
    container.ResetLists();
    for (const Ref<GrassBender>& bender : benders) {
        // Written as a negated comparison, so that a NaN scale is left out too.
        if (!bender || !engine::HasFlags(bender->Mode, BendingMode::Vertex) || !(bender->uniformScale > SmallestScale))
            continue;
        // The earliest registered benders win the slots; once the arrays are full, no later one
        // can fit.
        if (!container.AddBender(*bender))
            break;
    }
    engine::Shader::Globals().SetKeyword(VERTEX_KEYWORD, container.currentNumber >= 1);
    // Sent even with no benders, or the shaders would keep the count of the frame before.
    container.GlobalMaterialUpdate();
}

// The benders stay registered, so the next UpdateVertexBenders would send them again; Reset is
// what empties the list.
void GrassBendersManager::Clear()
{
    container.ResetLists();
    container.GlobalMaterialUpdate();
}

void GrassBendersManager::Reset()
{
    benders.clear();
    _currentID = 0;
    container.ResetLists();
}

} // namespace Zelk::BendinGrass

namespace Zelk {

void GrassBenderUpdater::Update()
{
    BendinGrass::GrassBendersManager::UpdateBenders();
    // Level 3 gives no bending whatever the option says; level 4 bends if the option is on. The
    // benders are refreshed either way, so their data is current when bending comes on.
    const bool wanted = engine::Quality::Level() > HighestQualityWithoutBending && GameSettings::GrassBending;
    if (wanted == bShaderEnabled)
        return;
    bShaderEnabled = wanted;
    engine::Shader::Globals().SetKeyword(BENDING_KEYWORD, wanted);
}

void GrassBenderUpdater::LateUpdate()
{
    BendinGrass::GrassBendersManager::UpdateVertexBenders();
}

void GrassBenderUpdater::OnDestroy()
{
    // Global shader values do not belong to this component, so the count has to be set to zero by
    // hand.
    BendinGrass::GrassBendersManager::Clear();
}

} // namespace Zelk
