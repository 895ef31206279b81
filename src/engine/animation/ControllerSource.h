/*
 * Holds a controller as it was written, between the reading of its JSON and the building of its
 * graph. States, clips and parameters are still plain names here; the graph builder looks them up
 * and reports the unknown ones.
 */
#pragma once

#include "engine/animation/StateScript.h"
#include "engine/core/Json.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A controller as it is written; docs/content/animation.md describes the keys.
namespace engine {

struct TransitionSource {
    static constexpr float UsualFadeSeconds = 0.15f;

    static void Describe(Type<TransitionSource>& type);

    std::string to;
    std::string when;
    // Unset is not the same as 0: it means that no exit time was written.
    std::optional<float> exit;
    float fade = UsualFadeSeconds;
    float offset = 0;
    bool self = true;
};

struct MotionSource {
    static void Describe(Type<MotionSource>& type);

    std::string clip;
    std::string blend;
    // Pairs of a threshold and either a clip's name or a nested motion.
    std::vector<std::array<Json, 2>> clips;
};

// NodeList and NodeSource contain each other, which works because a vector may be declared with a
// type that is still incomplete.
struct NodeSource;

/// The members of "states", in their order.
struct NodeList {
    void Read(const FieldReader& reader);

    std::vector<NodeSource> items;
};

struct NodeSource : MotionSource {
    static void Describe(Type<NodeSource>& type);

    std::string name;
    std::string tag;
    float speed = 1;
    std::string speedBy;
    std::optional<bool> loop;
    std::vector<Shared<StateScript>> scripts;
    std::vector<TransitionSource> transitions;
    std::string next;

    // If there are any, the node is a sub-machine, and its motion, speed and loop are not used.
    NodeList states;
    std::string defaultState;
    std::vector<TransitionSource> entry;
};

struct LayerSource {
    static void Describe(Type<LayerSource>& type);

    std::string name;
    float weight = 1;
    std::vector<std::string> mask;
    NodeList states;
    std::string defaultState;
    std::vector<TransitionSource> any;
};

struct ControllerSource : LayerSource {
    static void Describe(Type<ControllerSource>& type);

    std::string model;
    Json parameters;
    Json clips;
    std::vector<LayerSource> layers;
};

} // namespace engine
