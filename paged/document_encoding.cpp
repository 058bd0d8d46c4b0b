/*
 * Chooses between UTF-8 and Latin-1 for a report's bytes. A leading byte order mark settles it.
 * Otherwise the first 1024 bytes are scanned tag by tag for a <meta> declaration, stepping over
 * comments and other tags whole so that text inside them is not taken for one. The charset found
 * is trimmed of spaces and compared with the UTF-8 labels. DecodeDocument then decodes with the
 * result, dropping the mark before UTF-8 decoding.
 */
#include "paged/document_encoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

// A browser looks for the declaration in this many bytes at the start.
constexpr std::size_t kPrescanBytes = 1024;

// The names a browser takes for UTF-8 (the Encoding Standard's labels).
constexpr std::array<std::string_view, 6> kUtf8Labels = {
    "utf-8", "utf8", "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "x-unicode20utf8"};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsLetter(char c) {
    c = Lower(c);
    return c >= 'a' && c <= 'z';
}

// Only the text's side is lowered, so what must already be lower case, as "<meta" is. The first
// check also keeps at + what.size() from running past the end.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view what) {
    if (at > text.size() || text.size() - at < what.size()) {
        return false;
    }
    for (std::size_t i = 0; i < what.size(); ++i) {
        if (Lower(text[at + i]) != what[i]) {
            return false;
        }
    }
    return true;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    return lowered;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return at;
}

struct Attribute {
    std::string name;  // lower case
    std::string value; // lower case
};

// The attribute of a tag that starts at pos, read as a browser's prescan reads
// it; nothing at the end of the tag (pos is then past its '>') or of the text.
std::optional<Attribute> NextAttribute(std::string_view text, std::size_t& pos) {
    // Spaces and slashes between attributes are skipped, so "<meta/charset=utf-8>" still yields
    // charset.
    while (pos < text.size() && (IsSpace(text[pos]) || text[pos] == '/')) {
        ++pos;
    }
    if (pos >= text.size()) {
        return std::nullopt;
    }
    if (text[pos] == '>') {
        ++pos;
        return std::nullopt;
    }
    Attribute attribute;
    // The first character is always taken, so every call moves on.
    do {
        attribute.name += Lower(text[pos++]);
    } while (pos < text.size() && text[pos] != '=' && !IsSpace(text[pos]) && text[pos] != '/' &&
             text[pos] != '>');
    pos = SkipSpaces(text, pos);
    if (pos >= text.size() || text[pos] != '=') {
        return attribute; // no value
    }
    pos = SkipSpaces(text, pos + 1);
    if (pos >= text.size()) {
        return attribute;
    }
    const char quote = text[pos];
    if (quote == '"' || quote == '\'') {
        // An unclosed quote takes the value to the end of the text, and pos then stops at the end
        // rather than past it.
        const std::size_t end = std::min(text.find(quote, pos + 1), text.size());
        attribute.value = Lowered(text.substr(pos + 1, end - pos - 1));
        pos = std::min(end + 1, text.size());
        return attribute;
    }
    const std::size_t start = pos;
    // An unquoted value ends at a space or '>'. In charset=utf-8> the '>' is left for the next
    // call, which consumes it and ends the tag.
    while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '>') {
        ++pos;
    }
    attribute.value = Lowered(text.substr(start, pos - start));
    return attribute;
}

// The charset a Content-Type value names ("text/html; charset=utf-8").
std::optional<std::string> CharsetOfContentType(std::string_view content) {
    // Each pass searches on from at, which has already moved past "charset" and its spaces, so the
    // same occurrence is never found twice. The match is case-sensitive, but the content value was
    // lowered by NextAttribute.
    for (std::size_t at = content.find("charset"); at != std::string_view::npos;
         at = content.find("charset", at)) {
        at = SkipSpaces(content, at + 7);
        if (at >= content.size() || content[at] != '=') {
            continue; // "charset" without a value: look further
        }
        at = SkipSpaces(content, at + 1);
        // An '=' with nothing after it, or an unclosed quote below, ends the search with no
        // charset instead of looking further.
        if (at >= content.size()) {
            return std::nullopt;
        }
        const char quote = content[at];
        if (quote == '"' || quote == '\'') {
            const std::size_t end = content.find(quote, at + 1);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            return std::string(content.substr(at + 1, end - at - 1));
        }
        std::size_t end = at;
        while (end < content.size() && !IsSpace(content[end]) && content[end] != ';') {
            ++end;
        }
        return std::string(content.substr(at, end - at));
    }
    return std::nullopt;
}

// The charset a <meta> element declares, its attributes starting at pos.
std::optional<std::string> CharsetOfMeta(std::string_view text, std::size_t& pos) {
    std::set<std::string> seen; // a repeated attribute counts once, the first
    bool contentType = false;
    std::optional<std::string> charset;
    std::optional<std::string> contentCharset;
    // Reads every attribute up to the tag's end, leaving pos past the '>' so the caller's scan
    // goes on from there.
    while (const std::optional<Attribute> attribute = NextAttribute(text, pos)) {
        if (!seen.insert(attribute->name).second) {
            continue;
        }
        if (attribute->name == "http-equiv") {
            contentType = attribute->value == "content-type";
        } else if (attribute->name == "content") {
            contentCharset = CharsetOfContentType(attribute->value);
        } else if (attribute->name == "charset") {
            charset = attribute->value;
        }
    }
    // A charset attribute wins over a content value whatever their order. The content's charset
    // counts only beside http-equiv="content-type", so <meta content="text/html; charset=utf-8">
    // alone declares nothing.
    if (charset) {
        return charset;
    }
    if (contentType && contentCharset) {
        return contentCharset;
    }
    return std::nullopt;
}

bool IsUtf8Label(std::string_view label) {
    // Trims the same five spaces that IsSpace knows, from both ends; a label of spaces only is no
    // label. The comparison is exact because the value is already lower case.
    const std::size_t first = label.find_first_not_of(" \t\n\f\r");
    if (first == std::string_view::npos) {
        return false;
    }
    label = label.substr(first, label.find_last_not_of(" \t\n\f\r") + 1 - first);
    return std::find(kUtf8Labels.begin(), kUtf8Labels.end(), label) != kUtf8Labels.end();
}

// The first declaration in the document's opening bytes, skipping comments
// and reading over other tags with their attributes (whose values may hold
// anything).
std::optional<std::string> DeclaredCharset(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.compare(pos, 4, "<!--") == 0) {
            const std::size_t end = text.find("-->", pos + 2); // "<!-->" is closed
            if (end == std::string_view::npos) {
                // An unclosed comment hides the rest of the prescan, so nothing after it counts as
                // a declaration.
                return std::nullopt;
            }
            pos = end + 3;
        } else if (StartsWithNoCase(text, pos, "<meta") && pos + 5 < text.size() &&
                   (IsSpace(text[pos + 5]) || text[pos + 5] == '/')) {
            // '<meta' must be followed by a space or '/', so <metadata> is read over as another
            // tag instead.
            pos += 5;
            // A <meta> without a usable charset lets the scan go on to the next tag.
            if (std::optional<std::string> charset = CharsetOfMeta(text, pos)) {
                return charset;
            }
        } else if (text[pos] == '<' && pos + 1 < text.size() &&
                   (IsLetter(text[pos + 1]) ||
                    (text[pos + 1] == '/' && pos + 2 < text.size() && IsLetter(text[pos + 2])))) {
            // Another start or end tag: its name is skipped, then its attributes are read over. A
            // '>' or '<meta' inside a quoted value therefore neither ends the tag nor starts a
            // declaration.
            while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '>') {
                ++pos;
            }
            while (NextAttribute(text, pos)) {
            }
        } else if (text.compare(pos, 2, "<!") == 0 || text.compare(pos, 2, "</") == 0 ||
                   text.compare(pos, 2, "<?") == 0) {
            // Doctypes, processing instructions and a '</' not followed by a letter end at the
            // first '>'; unclosed, they end the scan.
            const std::size_t end = text.find('>', pos + 2);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            pos = end + 1;
        } else {
            // Any other byte, including a '<' that starts no tag, is text.
            ++pos;
        }
    }
    return std::nullopt;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace

DocumentEncoding DeclaredEncoding(const QByteArray& html) {
    const std::string_view bytes(html.constData(), static_cast<std::size_t>(html.size()));
    // The mark settles it before any declaration is looked for, even when a <meta> names another
    // charset.
    if (bytes.starts_with(kUtf8Bom)) {
        return DocumentEncoding::Utf8;
    }
    // Only the first kPrescanBytes bytes are scanned, so a declaration cut by that limit or
    // starting past it is not seen, and the document is read as Latin-1.
    const std::optional<std::string> charset =
        DeclaredCharset(bytes.substr(0, std::min(bytes.size(), kPrescanBytes)));
    // Any charset that is not a UTF-8 label, such as windows-1252, also gives Latin-1.
    return charset && IsUtf8Label(*charset) ? DocumentEncoding::Utf8 : DocumentEncoding::Latin1;
}

QString DecodeDocument(const QByteArray& html) {
    if (DeclaredEncoding(html) == DocumentEncoding::Latin1) {
        // Latin-1 maps each byte to one character, so any input decodes with no replacement
        // characters.
        return QString::fromLatin1(html);
    }
    QByteArrayView text(html);
    // The mark is dropped so that it does not become a leading U+FEFF character in the text.
    if (text.startsWith(QByteArrayView(kUtf8Bom.data(), kUtf8Bom.size()))) {
        text = text.sliced(kUtf8Bom.size());
    }
    return QString::fromUtf8(text);
}
