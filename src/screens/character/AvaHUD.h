#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/prototypes/CreatureProto.h"

#include <array>
#include <string>

namespace engine {
class Image;
}

namespace Zelk {

/// The portrait of the character that the team screens show. Where the scene lets it, the player steps through the
/// player's faces, each step drawing a random name that fits the face.
class AvaHUD final : public engine::Component {
public:
    static void Describe(engine::Type<AvaHUD>& type);

    /// The player's faces, and the random names of each gender.
    static constexpr int MaxAva = 39;

    /// "Entities/Ava/ava" + the face's number, from 1; a picture and a preset share it.
    static std::string PortraitPath(int avaIndex);
    /// A random name's key for a face of that gender.
    static std::string NameKey(CreatureProto::GenderType gender, int number);
    /// The gender of a face's preset; male when it has none.
    static CreatureProto::GenderType GenderOf(int avaIndex);

    void Invalidate();
    void Next();
    void Prev();
    void RandomName();

    const std::array<int, MaxAva>& AvaIndices() const { return _avaIndices; }
    bool canChange = false;

private:
    void OnEnable() override;
    void Step(int direction);

    Ref<engine::Image> _avaImage;
    std::array<int, MaxAva> _avaIndices{};
    bool init = false;
};

} // namespace Zelk
