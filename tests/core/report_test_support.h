#pragma once

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

// Helpers for reading reports in tests.

inline std::string ReadTestData(const std::string& name) {
    std::ifstream file(std::string(QUILLFEN_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

inline std::size_t CountOf(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

// True when the pieces occur in this order, each after the end of the one before.
inline bool InOrder(const std::string& text, std::initializer_list<std::string> pieces) {
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
        const std::size_t at = text.find(piece, from);
        if (at == std::string::npos) {
            return false;
        }
        from = at + piece.size();
    }
    return true;
}

// A "$" followed by a letter: a placeholder nobody filled.
inline bool HasUnfilledPlaceholder(const std::string& text) {
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= 'a' && text[at + 1] <= 'z') {
            return true;
        }
    }
    return false;
}
