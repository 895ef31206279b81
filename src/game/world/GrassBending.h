#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class ShaderValues;
}

namespace Zelk::BendinGrass {

using engine::Matrix4;
using engine::Vector4;

NAMED_ENUM(BendingMode, Permanent = 1, Vertex = 2, Both = 3);
FLAG_ENUM(BendingMode);
NAMED_ENUM(BenderParameter, None = 0, Hardness = 1, Power = 2, Noise = 4, Directionality = 8, Mode = 16);
FLAG_ENUM(BenderParameter);

struct BenderPositionData {
    Vector3 position{0};
    Vector3 scale{1};
    Quaternion rotation{1, 0, 0, 0};

    bool operator==(const BenderPositionData&) const = default;
};

/// What the grass shaders get of one bender.
struct OptimizedVertexBender {
    Matrix4 benderWorld2Local{1};
    Matrix4 benderLocal2World{1};
    /// Hardness, power, direction, noise.
    Vector4 HPDN{0};
};

/// A box, the cube from -1 to 1 in its own space scaled to half its object's size, in which grass leans away from
/// the middle. A bender may take some of its parameters from another one up its chain.
class GrassBender final : public engine::Component {
public:
    static constexpr Vector4 DEFAULT_WAVES{1.1f, 1.74f, 3.32f, 2.5f};
    static constexpr Vector3 OFFSET_COEFF{0.42f, 0.4f, 0.63f};

    static void Describe(engine::Type<GrassBender>& type);

    float UniformScale() const { return uniformScale; }
    void SetUniformScale(float value);
    float Hardness() const { return hardness; }
    void SetHardness(float value);
    float Power() const { return power; }
    void SetPower(float value);
    /// Kept from 0 to 1.
    float Direction() const { return direction; }
    void SetDirection(float value);
    float Noise() const { return noise; }
    void SetNoise(float value);

    bool IsDirty() const { return _changed || _generateMatrix; }
    bool ChangedThisFrame() const { return _changedCurrentFrame; }
    bool IsChained() const { return _isChained; }
    void SetDirtyFlags(bool matrix);
    bool HasInheritFlag(BenderParameter parameter) const { return engine::HasFlags(InheritTarget, parameter); }
    void CopyFromBender(const GrassBender& other);

    void UpdateFlags();
    void InternalUpdate();
    void UpdateData();
    /// The first bender up the chain without a bender to inherit from, or the last before the chain turns back on
    /// itself; `steps` counts the links walked.
    GrassBender& GetRootBender() { return GetRootBender(nullptr); }
    GrassBender& GetRootBender(int* steps);
    void SetChainedParams();
    void FillPositionData();
    void GenerateMatrices();
    /// Authored values were edited: everything is worked out again.
    void OnValidate();

    bool IsPointInside(Vector3 worldPoint) const;
    Vector3 CalculateDisplacement(Vector3 worldPos, float factor, float& influence) const;
    Vector3 CalculateLocalSpaceDisplacement(Vector3 worldPos, float factor, float& influence) const;

    static float WindFunction(float timeOffset, float valueOffset);
    static float WindFunction(float offset) { return WindFunction(offset, 0); }
    static float WindFunction(Vector3 offset, Vector3 coeff);
    static float WindFunction(Vector3 offset) { return WindFunction(offset, OFFSET_COEFF); }

    void Remove();

    OptimizedVertexBender benderData;
    std::uint32_t ID = 0;
    float uniformScale = 1;
    float hardness = 1;
    float power = 1;
    float direction = 0;
    float noise = 0;
    BendingMode Mode = BendingMode::Permanent;
    Ref<GrassBender> InheritFrom;
    float InheritMultiplier = 1;
    BenderParameter InheritTarget = BenderParameter::Power | BenderParameter::Noise;
    BenderPositionData positionData;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    bool HasMoved() const;
    /// Sets one inherited value, noting a change.
    void Inherit(float& value, float wanted);

    bool _changed = true;
    bool _generateMatrix = true;
    bool _changedCurrentFrame = false;
    bool _isChained = false;
    bool _moved = true;
};

/// What goes to the shaders in one frame: at most `BENDERS_ARRAY_SIZE` benders.
class GrassBendersContainer {
public:
    static constexpr int BENDERS_ARRAY_SIZE = 64;

    void ResetLists();
    /// False when the arrays are full.
    bool AddBender(const GrassBender& bender);
    void GlobalMaterialUpdate() const;
    void MaterialUpdate(engine::ShaderValues& material) const;

    int currentNumber = 0;
    std::array<Ref<GrassBender>, BENDERS_ARRAY_SIZE> benderList;
    std::array<Matrix4, BENDERS_ARRAY_SIZE> benderLocal2World;
    std::array<Matrix4, BENDERS_ARRAY_SIZE> benderWorld2Local;
    std::array<Vector4, BENDERS_ARRAY_SIZE> benderHPDN;
};

/// Every bender that is switched on, in the order they came.
class GrassBendersManager {
public:
    static constexpr char VERTEX_KEYWORD[] = "USE_VERTEX_MODE";
    static constexpr char TERRAIN_KEYWORD[] = "USE_HEIGHTMAP";
    static constexpr int BENDERS_PER_BATCH = 64;

    static void AddBender(GrassBender& bender);
    static void Remove(const GrassBender& bender);
    static void UpdateBenders();
    static void UpdateVertexBenders();
    /// The shaders get no benders at all.
    static void Clear();

    static const std::vector<Ref<GrassBender>>& Benders() { return benders; }
    static GrassBendersContainer& Container() { return container; }
    static void Reset();

private:
    /// In the order they were registered.
    static inline std::vector<Ref<GrassBender>> benders;
    static inline std::uint32_t _currentID = 0;
    static inline GrassBendersContainer container;
};

} // namespace Zelk::BendinGrass

namespace Zelk {

/// Drives the grass benders once a frame and switches grass bending on for the shaders when the options allow it.
class GrassBenderUpdater final : public engine::Component {
public:
    static constexpr char BENDING_KEYWORD[] = "USE_BENDING_GRASS";
    /// At this graphics quality or below, grass does not bend.
    static constexpr int HighestQualityWithoutBending = 3;

    static void Describe(engine::Type<GrassBenderUpdater>&) {}

    bool bShaderEnabled = false;

private:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace Zelk
