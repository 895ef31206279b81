/*
 * Turns a text into a tree of nodes in one pass. `Parse` drops a byte-order mark and hands the
 * text to Boost's parser, which calls back for the values, keys and closing brackets it reads.
 * Values and keys wait on two stacks, and the pieces of a split token in `_collected`; a closing
 * bracket replaces the entries it encloses with a single node. What is left on the value stack at
 * the end is the document. The callbacks return true, so syntax errors come from the parser
 * itself, and `Parse` throws them with a line and column.
 */
#include "engine/core/Json.h"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace engine {

/// Builds a tree from the calls of Boost's parser, whose names it must use. Finished values wait on a stack until
/// their array or object ends, so that each of those is allocated once.
class JsonBuilder {
public:
    using Error = boost::json::error_code;
    using Piece = boost::json::string_view;

    static constexpr std::size_t max_object_size = SIZE_MAX;
    static constexpr std::size_t max_array_size = SIZE_MAX;
    static constexpr std::size_t max_key_size = SIZE_MAX;
    static constexpr std::size_t max_string_size = SIZE_MAX;

    // Needs a parse that ended without error, as only then does the stack hold just the root. It
    // moves the root out, so it works once.
    Json TakeDocument() { return std::move(_values.back()); }

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_array_begin(Error&) { return true; }
    bool on_object_begin(Error&) { return true; }
    bool on_comment_part(Piece, Error&) { return true; }
    bool on_comment(Piece, Error&) { return true; }

    bool on_key_part(Piece piece, std::size_t, Error&) { return Collect(piece); }
    bool on_string_part(Piece piece, std::size_t, Error&) { return Collect(piece); }
    bool on_number_part(Piece piece, Error&) { return Collect(piece); }

    bool on_string(Piece piece, std::size_t, Error&) { return Push({Json::Kind::String, Finish(piece)}); }
    // The converted number is ignored and its text kept, so 1.50 is still 1.50 when it is printed
    // again.
    bool on_int64(std::int64_t, Piece piece, Error&) { return Push({Json::Kind::Number, Finish(piece)}); }
    bool on_uint64(std::uint64_t, Piece piece, Error&) { return Push({Json::Kind::Number, Finish(piece)}); }
    bool on_double(double, Piece piece, Error&) { return Push({Json::Kind::Number, Finish(piece)}); }
    bool on_bool(bool value, Error&) { return Push(Json::Bool(value)); }
    bool on_null(Error&) { return Push({}); }

    bool on_key(Piece piece, std::size_t, Error&)
    {
        _keys.push_back(Finish(piece));
        return true;
    }

    // `size` counts direct items only, since nested lists have already shrunk to one value each.
    // For [1,[2,3]] the stack holds 1, 2, 3; the inner end leaves 1, [2,3], and the outer end
    // takes both.
    bool on_array_end(std::size_t size, Error&)
    {
        Json array = Json::Array();
        const auto first = _values.end() - static_cast<std::ptrdiff_t>(size);
        array._items.assign(std::make_move_iterator(first), std::make_move_iterator(_values.end()));
        _values.erase(first, _values.end());
        return Push(std::move(array));
    }

    bool on_object_end(std::size_t size, Error&)
    {
        Json object = Json::Object();
        // This also keeps `index` valid: it holds views of keys and pointers to values inside
        // `_members`, which a reallocation would leave dangling.
        object._members.reserve(size);
        // A repeated key keeps its first place and its last value. Long tables find the repeats by hash.
        std::unordered_map<std::string_view, Json*> index;
        // Goes from the oldest entry to the newest, with keys and values paired by their distance
        // from the top. {"a":1,"b":2,"a":3} gives a as 3, then b as 2.
        for (std::size_t left = size; left > 0; --left) {
            std::string& key = _keys[_keys.size() - left];
            Json& value = _values[_values.size() - left];
            if (Json* earlier = size > LongTable ? Lookup(index, key) : object.Find(key)) {
                *earlier = std::move(value);
                continue;
            }
            Json::Member& added = object._members.emplace_back(Json::Member{std::move(key), std::move(value)});
            if (size > LongTable)
                index.emplace(added.key, &added.value);
        }
        _keys.resize(_keys.size() - size);
        _values.resize(_values.size() - size);
        return Push(std::move(object));
    }

private:
    static constexpr std::size_t LongTable = 64;

    static Json* Lookup(const std::unordered_map<std::string_view, Json*>& index, std::string_view key)
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second;
    }

    bool Collect(Piece piece)
    {
        _collected.append(piece.data(), piece.size());
        return true;
    }

    // A token that came in one piece bypasses `_collected`. Otherwise the last piece joins the
    // earlier ones, and the exchange leaves the buffer empty for the next token.
    std::string Finish(Piece piece)
    {
        if (_collected.empty())
            return {piece.data(), piece.size()};
        Collect(piece);
        return std::exchange(_collected, {});
    }

    bool Push(Json&& value)
    {
        _values.push_back(std::move(value));
        return true;
    }

    std::vector<Json> _values;
    std::vector<std::string> _keys;
    std::string _collected;
};

namespace {

JsonError ErrorAfter(std::string_view read, std::string_view problem)
{
    const auto line = std::ranges::count(read, '\n') + 1;
    const auto column = read.size() - (read.rfind('\n') + 1) + 1;
    return {problem, static_cast<int>(line), static_cast<int>(column)};
}

} // namespace

Json Json::Parse(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    options.allow_invalid_utf8 = true;

    boost::json::basic_parser<JsonBuilder> parser(options);
    boost::json::error_code error;
    // `false` says that no more text follows, so a document that breaks off is an error.
    const std::size_t read = parser.write_some(false, text.empty() ? "" : text.data(), text.size(), error);
    if (error)
        throw ErrorAfter(text.substr(0, read), error.message());
    if (read < text.size())
        throw ErrorAfter(text.substr(0, read), "text after the end of the document");
    return parser.handler().TakeDocument();
}

} // namespace engine
