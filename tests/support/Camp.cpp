/*
 * Loads the camp scene and hands out its camera, sun and animated people, failing with the missing
 * path if the scene lacks one.
 */
#include "support/Camp.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine::test {
namespace {

constexpr int PeopleCount = 12;
constexpr float WalkingSpeed = 2.6f;

template<class T>
Ref<T> Find(const std::string& path)
{
    const Ref<SceneObject> object = Scene::Find(path);
    if (!object || !object->GetComponent<T>())
        throw std::runtime_error(fmt::format("The camp has no {}", path));
    return object->GetComponent<T>();
}

} // namespace

Camp::Camp()
{
    // Load only files the request; the next call carries it out, so the lookups must follow both.
    Scene::Load("Tests/Camp");
    Scene::RunRequestedLoad();
    camera = Find<Camera>("Camera");
    sun = Find<Light>("Sun");
    for (int number = 0; number < PeopleCount; ++number) {
        const Ref<Animator> person = Find<Animator>(fmt::format("People/Person{}", number));
        // Numbers 0, 3, 6 and 9 walk.
        person->SetFloat("Speed", number % 3 == 0 ? WalkingSpeed : 0);
        people.push_back(person);
    }
}

} // namespace engine::test
