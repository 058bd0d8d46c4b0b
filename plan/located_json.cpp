#include "plan/located_json.h"

#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Hands the text to nlohmann's lexer one character at a time and notes how
// far it has read. When a SAX event arrives the lexer has just read that
// event's token (after a number, also the one character that ended it), so
// the next event's token starts after the separators that follow.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char** reached) : m_at(at), m_reached(reached) {}

    reference operator*() const { return *m_at; }
    CountingIterator& operator++() {
        ++m_at;
        if (m_at > *m_reached) {
            *m_reached = m_at;
        }
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const CountingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    const char** m_reached;
};

// Lines and columns of offsets visited in increasing order.
class PositionCursor {
public:
    explicit PositionCursor(std::string_view text) : m_text(text) {}

    TextPosition At(std::size_t offset) {
        for (; m_offset < offset && m_offset < m_text.size(); ++m_offset) {
            const auto byte = static_cast<unsigned char>(m_text[m_offset]);
            if (byte == '\n') {
                ++m_position.line;
                m_position.column = 1;
            } else if ((byte & 0xC0) != 0x80) { // not a UTF-8 continuation byte
                ++m_position.column;
            }
        }
        return m_position;
    }

private:
    std::string_view m_text;
    std::size_t m_offset = 0;
    TextPosition m_position;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ':';
}

// Builds the document from nlohmann's SAX events, as its own DOM builder
// does, and notes where each value starts.
class LocatingReader {
public:
    LocatingReader(std::string_view text, const char* const* reached)
        : m_text(text), m_reached(reached), m_cursor(text),
          m_scanFrom(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0) {}

    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(Json::number_integer_t value) { return Value(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Value(value); }
    bool string(std::string& value) { return Value(std::move(value)); }
    bool binary(Json::binary_t&) { return false; } // JSON text has none
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key) {
        const TextPosition at = NextTokenStart();
        Frame& frame = m_open.back();
        if (frame.container->contains(key)) {
            m_error = JsonTextError{at, "the key \"" + key + "\" is given twice in one object"};
            return false;
        }
        frame.key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t byte, const std::string& token,
                     const nlohmann::detail::exception& error) {
        // byte counts the characters read, the one in error included.
        const std::size_t read = std::min(byte, m_text.size());
        PositionCursor fromStart(m_text);
        if (error.id == 406) { // a number too large for a double: point at its start
            const std::size_t start = read >= token.size() ? read - token.size() : 0;
            m_error = JsonTextError{fromStart.At(start), "the number " + token + " is too large"};
            return false;
        }
        // nlohmann words the problem after its own "line L, column C: ". The
        // characters it last read are left out: they may be bytes that are not
        // text, and the position already points at them.
        std::string reason = error.what();
        if (const std::size_t column = reason.find("column "); column != std::string::npos) {
            if (const std::size_t colon = reason.find(": ", column); colon != std::string::npos) {
                reason.erase(0, colon + 2);
            }
        }
        if (const std::size_t lastRead = reason.find("; last read: ");
            lastRead != std::string::npos) {
            const std::size_t next = reason.find("; ", lastRead + 2);
            reason.erase(lastRead, next == std::string::npos ? std::string::npos : next - lastRead);
        }
        m_error = JsonTextError{fromStart.At(read > 0 ? read - 1 : 0), "not valid JSON: " + reason};
        return false;
    }

    LocatedJson Take() { return std::move(m_document); }
    const std::optional<JsonTextError>& Error() const { return m_error; }

private:
    struct Frame {
        Json* container;
        std::string pointer;
        std::string key;      // of the member to come, in an object
        std::size_t next = 0; // index of the element to come, in an array
    };

    // Where the token just read starts: after the previous event's token and
    // the blanks, commas and colons that follow it.
    TextPosition NextTokenStart() {
        std::size_t start = m_scanFrom;
        while (start < m_text.size() && IsSeparator(m_text[start])) {
            ++start;
        }
        m_scanFrom = static_cast<std::size_t>(*m_reached - m_text.data());
        return m_cursor.At(start);
    }

    // Places a value in the open container (or as the root); returns it and
    // notes its position.
    Json* Place(Json&& value) {
        const TextPosition at = NextTokenStart();
        std::string pointer;
        Json* placed = nullptr;
        if (m_open.empty()) {
            m_document.root = std::move(value);
            placed = &m_document.root;
        } else {
            Frame& frame = m_open.back();
            if (frame.container->is_object()) {
                pointer = JsonPointerMember(frame.pointer, frame.key);
                placed = &((*frame.container)[frame.key] = std::move(value));
            } else {
                pointer = JsonPointerElement(frame.pointer, frame.next++);
                frame.container->push_back(std::move(value));
                placed = &frame.container->back();
            }
        }
        m_document.positions.emplace(pointer, at);
        m_lastPointer = std::move(pointer);
        return placed;
    }

    bool Value(Json&& value) {
        Place(std::move(value));
        return true;
    }

    // A container stays where it is placed while it is open: only the
    // innermost open container takes new members.
    bool Open(Json&& container) {
        if (m_open.size() >= kMaxJsonDepth) {
            m_error = JsonTextError{NextTokenStart(), "objects and arrays are nested more than " +
                                                          std::to_string(kMaxJsonDepth) + " deep"};
            return false;
        }
        Json* placed = Place(std::move(container));
        m_open.push_back({placed, m_lastPointer, {}, 0});
        return true;
    }

    bool Close() {
        m_scanFrom = static_cast<std::size_t>(*m_reached - m_text.data());
        m_open.pop_back();
        return true;
    }

    std::string_view m_text;
    const char* const* m_reached;
    PositionCursor m_cursor;
    std::size_t m_scanFrom;
    LocatedJson m_document;
    std::vector<Frame> m_open;
    std::string m_lastPointer;
    std::optional<JsonTextError> m_error;
};

} // namespace

TextPosition LocatedJson::At(const std::string& pointer) const {
    const auto found = positions.find(pointer);
    if (found != positions.end()) {
        return found->second;
    }
    const auto root = positions.find("");
    return root != positions.end() ? root->second : TextPosition{};
}

std::string JsonPointerMember(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    for (const char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JsonPointerElement(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

std::variant<LocatedJson, JsonTextError> ReadLocatedJson(std::string_view text) {
    const char* reached = text.data();
    LocatingReader reader(text, &reached);
    const CountingIterator first(text.data(), &reached);
    const CountingIterator last(text.data() + text.size(), &reached);
    const bool read = Json::sax_parse(first, last, &reader);
    if (!read || reader.Error()) {
        return reader.Error().value_or(JsonTextError{{}, "not valid JSON"});
    }
    // The parser ends its input at a NUL byte as at the end of the text; a
    // NUL anywhere else is refused, so one after the value is refused too.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return JsonTextError{PositionCursor(text).At(nul),
                             "not valid JSON: syntax error while parsing value - unexpected NUL "
                             "byte; expected end of input"};
    }
    return reader.Take();
}
