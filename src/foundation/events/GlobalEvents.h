#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Zelk {

class CharacterComponent;
class ITargetable;

/// A bus for the whole process, keyed by the type of the payload. The game never clears it, so listeners remove
/// themselves: `GlobalEvents::AddListener<GlobalEvents::LevelLoaded>(this, &MapView::Rebuild)`.
class GlobalEvents {
public:
    struct PrepareNextLevel {
        std::string levelName;
        std::string levelEnterance;
    };

    struct LevelLoaded {
        std::string levelName;
        std::string levelEnterance;
    };

    struct GameStart {};

    struct CharacterOnAttack {
        engine::Ref<CharacterComponent> cc;
        engine::Ref<ITargetable> target;
    };

    struct LanguageChanged {
        std::string langId;
    };

    struct CharacterMove {
        engine::Ref<CharacterComponent> cc;
        engine::Vector2Int cell;
    };

    struct CharacterTurnEnd {
        engine::Ref<CharacterComponent> cc;
    };

    /// Takes what `Event::Add` does.
    template<class T, class... Handler>
    static void AddListener(const Handler&... handler)
    {
        if (!Find<T>())
            Register(typeid(T), std::make_unique<GenericEvent<T>>());
        Find<T>()->Add(handler...);
    }

    /// Takes what `Event::Remove` does.
    template<class T, class... Handler>
    static void RemoveListener(const Handler&... handler)
    {
        if (auto* event = Find<T>())
            event->Remove(handler...);
    }

    template<class T>
    static void PerformEvent(const T& payload)
    {
        if (const auto* event = Find<T>())
            event->Raise(payload);
    }

    /// Forgets every listener, as if the process had just begun.
    static void Reset();

private:
    struct BaseEvent {
        virtual ~BaseEvent() = default;
    };

    template<class T>
    struct GenericEvent final : BaseEvent {
        engine::Event<const T&> _action;
    };

    struct Table;

    template<class T>
    static engine::Event<const T&>* Find()
    {
        BaseEvent* event = Find(typeid(T));
        return event ? &static_cast<GenericEvent<T>*>(event)->_action : nullptr;
    }

    static BaseEvent* Find(const std::type_info& payload);
    static void Register(const std::type_info& payload, std::unique_ptr<BaseEvent> event);

    static Table _events;
};

} // namespace Zelk
