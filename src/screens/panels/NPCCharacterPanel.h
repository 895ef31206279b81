#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace Zelk {

/// The other party's picture and name beside a trade or a theft.
class NPCCharacterPanel : public engine::Component {
public:
    static void Describe(engine::Type<NPCCharacterPanel>& type);

    void SetNPCSprite(const Shared<engine::Sprite>& sprite);
    void SetNPCName(const std::string& name);
    /// While set, the panel keeps the picture and name it was given instead of copying the dialog partner's.
    void SetUseAssginedValues(bool useAssigned) { _shouldUseAssigned = useAssigned; }
    bool ShouldUseAssigned() const { return _shouldUseAssigned; }

    Ref<engine::Image> _avaImage;
    Ref<engine::Label> _avaName;

private:
    void OnEnable() override;

    bool _shouldUseAssigned = false;
};

} // namespace Zelk
