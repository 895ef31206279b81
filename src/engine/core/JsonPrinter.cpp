/*
 * Writes a tree of nodes as JSON text, on one line or indented. `Write` picks the form by the kind
 * of node, and `WriteList` calls it again for each entry, so nested nodes recurse while `_depth`
 * follows the nesting. The output gathers in `_out`, which `Print` moves out at the end, so a
 * printer serves for one document.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

namespace engine {
namespace {

class JsonPrinter {
public:
    explicit JsonPrinter(bool indented) : _indented(indented) {}

    std::string Print(const Json& document)
    {
        Write(document);
        return std::move(_out);
    }

private:
    static constexpr std::size_t IndentWidth = 2;

    void Write(const Json& node)
    {
        if (node.IsString())
            WriteString(node.AsString());
        else if (node.IsObject())
            WriteList('{', node.Members(), '}');
        else if (node.IsArray())
            WriteList('[', node.Items(), ']');
        else if (node.IsNull())
            _out += "null";
        else
            _out += node.AsString();
    }

    void Write(const Json::Member& member)
    {
        WriteString(member.key);
        _out += ':';
        if (_indented)
            _out += ' ';
        Write(member.value);
    }

    // `Entry` is a node or a member, and its type selects the overload of `Write`.
    template<typename Entry>
    void WriteList(char open, const std::vector<Entry>& entries, char close)
    {
        _out += open;
        ++_depth;
        for (const Entry& entry : entries) {
            if (&entry != entries.data())
                _out += ',';
            BreakLine();
            Write(entry);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened the list. An empty list skips that break and stays [] or {}.
        --_depth;
        if (!entries.empty())
            BreakLine();
        _out += close;
    }

    // Copies runs of plain bytes whole and stops only at those to escape. For a"b it appends a,
    // then the escaped quote, then b.
    void WriteString(std::string_view text)
    {
        _out += '"';
        const char* plain = text.data();
        for (const char& byte : text) {
            // The cast keeps UTF-8 bytes above 0x7F from comparing as negative where `char` is
            // signed, so they pass unescaped.
            if (byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ') {
                _out.append(plain, static_cast<std::size_t>(&byte - plain));
                WriteEscaped(byte);
                plain = &byte + 1;
            }
        }
        _out.append(plain, static_cast<std::size_t>(text.end() - plain));
        _out += '"';
    }

    void WriteEscaped(char byte)
    {
        constexpr std::string_view Special = "\"\\\n\r\t";
        constexpr std::string_view Letters = "\"\\nrt";
        _out += '\\';
        if (const std::size_t index = Special.find(byte); index != std::string_view::npos)
            _out += Letters[index];
        else
            _out += fmt::format("u{:04x}", static_cast<int>(byte));
    }

    void BreakLine()
    {
        if (_indented)
            _out.append(1, '\n').append(_depth * IndentWidth, ' ');
    }

    bool _indented;
    std::size_t _depth = 0;
    std::string _out;
};

} // namespace

std::string Json::ToString() const
{
    return JsonPrinter(false).Print(*this);
}

std::string Json::ToIndentedString() const
{
    return JsonPrinter(true).Print(*this);
}

} // namespace engine
