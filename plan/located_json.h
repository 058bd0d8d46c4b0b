#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

// JSON text read into a document that remembers where each value starts, so
// that whoever reads the document can name the line and column of a value it
// refuses. nlohmann's own document keeps no positions, so the text is read
// through its SAX interface with a reader that notes them.

// Lines and columns count from 1; a column counts characters (UTF-8), not bytes.
struct TextPosition {
    std::int32_t line = 1;
    std::int32_t column = 1;
};

struct LocatedJson {
    nlohmann::ordered_json root; // members in the order of the text
    // Where each value starts (an object or array at its bracket), by its JSON
    // pointer: "" for the root, "/deals/0/name" for a member of an element.
    std::map<std::string, TextPosition> positions;

    // The position of the value at pointer; the root's for one not noted.
    TextPosition At(const std::string& pointer) const;
};

struct JsonTextError {
    TextPosition at;
    std::string reason; // "not valid JSON: ...", "the number 1e400 is too large"
};

// Objects and arrays nested deeper than this are refused, so that no later
// walk of the document can run out of stack.
inline constexpr std::size_t kMaxJsonDepth = 64;

// The document, or why the text is not one: invalid JSON, a key given twice in
// one object, nesting deeper than kMaxJsonDepth.
std::variant<LocatedJson, JsonTextError> ReadLocatedJson(std::string_view text);

// "/deals/0" + "name" = "/deals/0/name", the key escaped as JSON pointers require.
std::string JsonPointerMember(const std::string& pointer, std::string_view key);
std::string JsonPointerElement(const std::string& pointer, std::size_t index);
