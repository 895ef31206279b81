#include "support/Camp.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace engine::test {
namespace {

struct Prop {
    const char* model;
    float x;
    float z;
    float turn;
};

constexpr Prop Props[] = {
    {"Buildings/Hut", -21, 14, 160},  {"Buildings/Tent", 17, 11, 210},  {"Buildings/Tent", 25, 1, 250},
    {"Buildings/Fence", -6, 19, 0},   {"Buildings/Fence", -2, 19, 0},   {"Buildings/Fence", 2, 19, 0},
    {"Ground/SaltPan", -18, -8, 20},  {"Ground/BrinePool", 17, -10, 0}, {"Ground/GrassPatch", 9, 18, 40},
    {"Ground/GrassPatch", -29, 1, 0}, {"Ground/MudPatch", 0, 0, 0},     {"Props/Campfire", 0, 0, 0},
    {"Props/Bench", 0, 4, 0},         {"Props/Well", -9, 11, 30},       {"Props/CrateStack", 9, 13, 15},
    {"Props/Crate", 13, 4, 40},       {"Props/Barrel", -14, 5, 0},      {"Props/Barrel", -16, 4, 50},
    {"Props/SaltSacks", -12, -5, 0},  {"Props/Lamp", 5, 10, 180},       {"Props/Boat", 24, -8, 40},
    {"Nature/Pine", -34, 20, 0},      {"Nature/Pine", -9, 25, 70},      {"Nature/Pine", 33, 19, 20},
    {"Nature/Birch", 9, 22, 0},       {"Nature/Birch", 24, 22, 120},    {"Nature/Birch", -28, 0, 200},
    {"Nature/Reeds", 13, -12, 0},     {"Nature/Reeds", 20, -6, 90},     {"Nature/Boulder", 34, 8, 0},
};

constexpr std::pair<const char*, int> Scatter[] = {
    {"Nature/GrassTuft", 120}, {"Nature/DryTuft", 80}, {"Nature/Pebbles", 12}, {"Nature/Bush", 10}};

constexpr int PeopleCount = 12;
constexpr float TileSize = 8;
constexpr int TilesFromCenter = 7;
constexpr float WalkingSpeed = 2.6f;

Ref<SceneObject> Place(const std::string& model, float x, float z, float turn)
{
    return Instantiate(*Assets::Load<Template>("Models/" + model), {x, 0, z}, FromEuler(0, turn, 0));
}

void LayOutScenery()
{
    for (int x = -TilesFromCenter; x <= TilesFromCenter; ++x) {
        for (int z = -TilesFromCenter; z <= TilesFromCenter; ++z)
            Place("Ground/Tile", x * TileSize, z * TileSize, 0);
    }
    for (const auto& [model, x, z, turn] : Props)
        Place(model, x, z, turn);
    for (const auto& [model, count] : Scatter) {
        for (int i = 0; i < count; ++i) {
            const Vector3 spot =
                FromEuler(0, Random::Range(0.0f, 360.0f), 0) * Axis::Forward * Random::Range(11.0f, 40.0f);
            Place(model, spot.x, spot.z, i * 50.0f);
        }
    }
}

Ref<Animator> AddPerson(int number)
{
    const bool isMan = number % 2 == 0;
    const float angle = 360.0f * number / PeopleCount;
    const Vector3 spot = FromEuler(0, angle, 0) * Axis::Forward * (isMan ? 6.0f : 9.0f);
    const Ref<SceneObject> person =
        Place(isMan ? "Characters/Male/Male" : "Characters/Female/Female", spot.x, spot.z, angle + 150);

    const auto hair = Assets::Load<Template>(isMan ? "Entities/Appearance/Facon" : "Entities/Appearance/Girl_Bob");
    const auto hairRenderer =
        Instantiate(*hair, person->FindDescendant("HairLink"))->GetComponentInChildren<Renderer>();
    hairRenderer->GetMaterial()->SetMainColor({0.35f, 0.22f, 0.15f});

    const bool isArmed = number % 3 == 1;
    if (isArmed)
        Instantiate(*Assets::Load<Template>("Models/Weapons/Rifle"), person->FindDescendant("WeaponLink"));

    Ref<Animator> animator = person->GetComponent<Animator>();
    if (!animator)
        animator = person->AddComponent<Animator>();
    animator->SetController(Assets::Load<AnimatorController>(isArmed ? "Models/Characters/Male/Rifle"
                                                                     : "Models/Characters/Male/MaleAnimTree"));
    animator->SetFloat("Speed", number % 3 == 0 ? WalkingSpeed : 0);
    return animator;
}

void LightTheFire()
{
    const Ref<Light> fire = Scene::Create("Fire")->AddComponent<Light>();
    fire->GetTransform().SetPosition({0, 2, 0});
    fire->color = {1, 0.55f, 0.2f};
    fire->intensity = 0.9f;
}

} // namespace

Camp::Camp() : camera(Scene::Create("Camera")->AddComponent<Camera>()), sun(Scene::Create("Sun")->AddComponent<Light>())
{
    camera->GetTransform().SetRotation(FromEuler(60, 0, 0));
    camera->GetTransform().SetPosition(camera->GetTransform().Forward() * -30.0f);

    sun->type = LightType::Directional;
    sun->color = {1, 0.92f, 0.78f};
    sun->shadows = LightShadows::Soft;
    sun->GetTransform().SetEulerAngles({42, 55, 0});

    RenderSettings& settings = RenderSettings::Current();
    settings.skybox = Assets::Load<Material>("Materials/Sky");
    settings.fog = true;
    settings.fogColor = {0.8f, 0.75f, 0.66f};

    LayOutScenery();
    LightTheFire();
    for (int number = 0; number < PeopleCount; ++number)
        people.push_back(AddPerson(number));
}

} // namespace engine::test
