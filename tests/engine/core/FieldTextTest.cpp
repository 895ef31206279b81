/*
 * Checks the readable descriptions that a type gives of its fields and operations. The sample
 * class has one field of each kind, and the test collects name, type text and default value from a
 * newly made sample. It then follows the choice and record fields further down to their members.
 */
#include "engine/core/Type.h"

#include <gmock/gmock.h>

#include <map>

namespace engine {
namespace {

struct Hold {
    NESTED_NAMED_ENUM(Cargo, Salt, Brine, Tar);
};

struct Ballast {
    static void Describe(Type<Ballast>& type) { type.Field("tons", &Ballast::tons); }

    int tons = 3;
};

class Barge : public Object {
public:
    static void Describe(Type<Barge>& type)
    {
        // The order of these calls is the order in which the fields are listed, and the indexes 2
        // and 4 used below depend on it.
        type.Field("name", &Barge::name)
            .Field("draught", &Barge::draught)
            .Field("cargo", &Barge::cargo)
            .Field("crew", &Barge::crew)
            .Field("ballast", &Barge::ballast)
            .Field("moorings", &Barge::moorings)
            .Field("towedBy", &Barge::towedBy)
            .Operation("Load", &Barge::Load);
    }

    void Load(int) {}

    // These initial values are what the test expects to see printed, so changing one changes the
    // expected text.
    std::string name = "Tern";
    float draught = 0.35f;
    Hold::Cargo cargo = Hold::Cargo::Brine;
    std::vector<std::string> crew{"a", "b"};
    Ballast ballast;
    std::map<std::string, Vector2> moorings;
    Ref<Barge> towedBy;
};

TEST(FieldTextTest, FieldsSayTheirTypeAndTheirValueInANewObject)
{
    const TypeInfo& type = TypeOf<Barge>();
    // ValueText reads from a raw pointer into this object, so the sample has to stay alive
    // throughout the loop.
    const std::shared_ptr<void> sample = type.Sample();
    std::vector<std::string> lines;
    for (const auto& field : type.OwnFields())
        lines.push_back(std::string(field->Name()) + ": " + field->TypeText() + " = " + field->ValueText(sample.get()));
    // Text is quoted and a list shows only its length. The nested record, the empty map and the
    // unset reference have no value text at all.
    EXPECT_THAT(lines, testing::ElementsAre("name: text = \"Tern\"", "draught: number = 0.35",
                                            "cargo: choice `Hold::Cargo` = Brine", "crew: list of text = 2 entries",
                                            "ballast: `Ballast` = ", "moorings: map of text to 2 numbers = ",
                                            "towedBy: reference to `Barge` = "));

    EXPECT_EQ(type.OwnFields()[2]->Choices()->members, (std::vector<std::string>{"Salt", "Brine", "Tar"}));
    // A record field leads to the type information of its own class, the same object that TypeOf
    // returns.
    const TypeInfo* const record = type.OwnFields()[4]->Record();
    ASSERT_EQ(record, &TypeOf<Ballast>());
    // The temporary sample lives until the end of this statement, long enough for its value to be
    // read.
    EXPECT_EQ(record->OwnFields()[0]->ValueText(record->Sample().get()), "3");
    EXPECT_EQ(type.OwnOperations()[0]->ArgumentText(), "whole number");
}

} // namespace
} // namespace engine
