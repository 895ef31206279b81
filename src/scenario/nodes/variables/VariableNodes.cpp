#include "scenario/nodes/variables/VariableNodes.h"

#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/text/Localization.h"
#include "foundation/text/TextFormat.h"
#include "scenario/runtime/FindObjectNode.h"

#include <array>

namespace Zelk {

namespace {

/// Compares the named object's keyword, as a number, with a number that may hold "$NAME$" values.
class CompareKeyValueNode final : public YesNoNode<FindObjectNode> {
public:
    NESTED_NAMED_ENUM(Opp, Equal, Less, LessEqual, Greater, GreaterEqual, NotEqual);

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).WhenPresent("value", value).WhenPresent("opp", opp);
    }

    bool Test() override
    {
        const Ref<SceneObject> object = RequireObject();
        const int a = RequireNumber(RequireEntity(object)->GetValueOrZero(key));
        const int b = RequireNumber(NumberText(Expand(value, object)));
        switch (opp) {
        case Opp::Equal:
            return a == b;
        case Opp::Less:
            return a < b;
        case Opp::LessEqual:
            return a <= b;
        case Opp::Greater:
            return a > b;
        case Opp::GreaterEqual:
            return a >= b;
        case Opp::NotEqual:
            return a != b;
        }
        return false;
    }

    static std::string NumberText(const std::string& text) { return text.empty() ? "0" : text; }

    std::string key;
    std::string value;
    Opp opp = Opp::Equal;
};

/// Whether one decimal place of a keyword is the same as in a given number. A place past either text is not.
class CompareDigitValueNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).WhenPresent("value", value).WhenPresent("digit", digit);
    }

    bool Test() override
    {
        const std::string held = RequireEntity(sceneObject)->GetValueOrZero(key);
        std::string given = Expand(value);
        if (given.empty())
            given = "0";
        if (digit < 0 || digit >= engine::Text::Length(held) || digit >= engine::Text::Length(given))
            return false;
        return engine::Text::Substring(held, digit, 1) == engine::Text::Substring(given, digit, 1);
    }

    std::string key;
    std::string value;
    int digit = 0;
};

/// Whether the owner's keyword holds exactly this text; an absent one does not.
class HasKeyValueNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).WhenPresent("value", value);
    }

    bool Test() override
    {
        const Shared<Entity> entity = RequireEntity(sceneObject);
        return entity->HasKey(key) && entity->GetValue(key) == value;
    }

    std::string key;
    std::string value;
};

/// A node that names one keyword of its owner, or one preference.
class KeywordNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("key", key);
    }

protected:
    std::string key;
};

class HasKeywordNode final : public YesNoNode<KeywordNode> {
    bool Test() override { return RequireEntity(sceneObject)->HasKey(key); }
};

/// Adds to, takes from, multiplies or divides the owner's keyword by a number, in wrapping 32-bit arithmetic.
class MathKeyValueNode final : public StateNode {
public:
    NESTED_NAMED_ENUM(Opp, Add, Sub, Mul, Div);

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).WhenPresent("value", value).WhenPresent("opp", opp);
    }

    void Start() override
    {
        const Shared<Entity> entity = RequireEntity(sceneObject);
        const int a = RequireNumber(entity->GetValueOrZero(key));
        const int b = RequireNumber(value);
        entity->AddKeyValue(key, std::to_string(Apply(a, b)));
    }

    int Apply(int a, int b) const
    {
        switch (opp) {
        case Opp::Add:
            return a + b;
        case Opp::Sub:
            return a - b;
        case Opp::Mul:
            return a * b;
        case Opp::Div:
            return Divide(a, b);
        }
        return a;
    }

    // The quotient of the smallest number by -1 does not fit, so it wraps as negation does.
    static int Divide(int a, int b)
    {
        if (b == 0)
            return 0;
        if (b == -1)
            return -a;
        return a / b;
    }

    std::string key;
    std::string value;
    Opp opp = Opp::Add;
};

/// Drops the last character of the owner's keyword, creating it empty when it is absent.
class OppKeyValueNode final : public StateNode {
public:
    NESTED_NAMED_ENUM(Opp, RemoveLastChar);

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).WhenPresent("value", value).WhenPresent("opp", opp);
    }

    void Start() override
    {
        const Shared<Entity> entity = RequireEntity(sceneObject);
        std::string text = entity->GetValue(key);
        if (opp == Opp::RemoveLastChar && !text.empty())
            DropLastCharacter(text);
        entity->AddKeyValue(key, std::move(text));
    }

    static void DropLastCharacter(std::string& text)
    {
        constexpr unsigned char ContinuationMask = 0xC0;
        constexpr unsigned char Continuation = 0x80;
        std::size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & ContinuationMask) == Continuation)
            --end;
        text.erase(end);
    }

    std::string key;
    std::string value;
    Opp opp = Opp::RemoveLastChar;
};

/// Stores a pattern filled with the keyword's name, its value and the pattern itself.
class FormatKeyValueNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).WhenPresent("value", value);
    }

    void Start() override
    {
        const Shared<Entity> entity = RequireEntity(sceneObject);
        const std::array<engine::FormatArgument, 3> arguments{
            engine::FormatArgument(key), engine::FormatArgument(entity->GetValue(key)), engine::FormatArgument(value)};
        entity->AddKeyValue(key, FormatText(value, arguments));
    }

    std::string key;
    std::string value;
};

/// Stores a text with "$NAME$" values under the named object's keyword.
class AddKeyValueNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).WhenPresent("value", value);
    }

    void Start() override
    {
        const Ref<SceneObject> object = RequireObject();
        RequireEntity(object)->AddKeyValue(key, Expand(value, object));
    }

    std::string key;
    std::string value;
};

/// Stores a text, localized when it is "#" and a key, under the named object's keyword.
class AddKeyTextNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).WhenPresent("text", text);
    }

    void Start() override { RequireEntity(RequireObject())->AddKeyValue(key, Localization::Translate(text)); }

    std::string key;
    std::string text;
};

class AddKeywordNode final : public KeywordNode {
    void Start() override { RequireEntity(sceneObject)->AddKey(key); }
};

class RemoveKeywordNode final : public KeywordNode {
    void Start() override { RequireEntity(sceneObject)->RemoveKey(key); }
};

/// Starts all of its children once for each number from 0 below the count, which it leaves in the keyword.
class MathForEachNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).WhenPresent("value", value);
    }

    void Start() override
    {
        const Shared<Entity> entity = RequireEntity(sceneObject);
        const int count = RequireNumber(Expand(value));
        if (count <= 0) {
            Cancel();
            return;
        }
        for (int index = 0; index < count; ++index) {
            entity->AddKeyValue(key, std::to_string(index));
            DoneAll(false);
            // The children of the last pass start at the node's first poll.
            if (index < count - 1)
                Process();
        }
    }

    std::string key = "FOR_ID";
    std::string value = "1";
};

/// Lets the branch behind it run once for each owner, for as long as the keyword is kept.
class UniqueNode final : public KeywordNode {
    void Start() override
    {
        const Shared<Entity> entity = RequireEntity(sceneObject);
        if (entity->HasKey(key)) {
            Cancel();
            return;
        }
        entity->AddKey(key);
        DoneAll(false);
    }
};

/// Sets a preference to 1; it outlives saves and new games.
class AddPlayerPrefNode final : public KeywordNode {
    void Start() override
    {
        engine::Preferences::SetInt(key, 1);
        engine::Preferences::Save();
    }
};

} // namespace

void RegisterVariableNodes()
{
    ClassCreator::Register<CompareKeyValueNode, CompareDigitValueNode, HasKeyValueNode, HasKeywordNode,
                           MathKeyValueNode, OppKeyValueNode, FormatKeyValueNode, AddKeyValueNode, AddKeyTextNode,
                           AddKeywordNode, RemoveKeywordNode, MathForEachNode, UniqueNode, AddPlayerPrefNode>();
}

} // namespace Zelk
