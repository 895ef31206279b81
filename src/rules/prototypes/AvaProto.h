#pragma once

#include "engine/assets/Asset.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CreatureProto.h"

namespace Zelk {

/// A preset of a face: hair, its colour and a beard, for one gender.
class AvaProto : public engine::Asset {
public:
    static void Describe(engine::Type<AvaProto>& type);

    Character::HairColor hairColor = Character::HairColor::Random;
    Character::Hair hair = Character::Hair::Random;
    Character::Beard beard = Character::Beard::Random;
    CreatureProto::GenderType gender = CreatureProto::GenderType::Male;
};

} // namespace Zelk
