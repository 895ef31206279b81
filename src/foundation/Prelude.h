#pragma once

// The engine's everyday names, which the game writes without their namespace.

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/core/TypeFwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Json;
class Log;
class Random; // NOLINT(bugprone-forward-declaration-namespace): defined in engine/core/Random.h
class Routine;
class SceneObject;
class Template;
class Transform;
struct Color;
} // namespace engine

namespace Zelk {

using engine::Action;
using engine::Callback;
using engine::Event;
using engine::MakeShared;
using engine::Ref;
using engine::Shared;
using engine::SharedFrom;

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

using engine::Json;
using engine::Log;
using engine::Random;
using engine::Routine;
using engine::SceneObject;
using engine::Transform;

} // namespace Zelk
