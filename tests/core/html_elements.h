#pragma once

// Reading the tables of a report's HTML in tests: the elements of one kind,
// their attributes and what they hold. Plain string search: the reports are
// generated, never hand-written, so their tags are regular.

#include <string>
#include <string_view>
#include <vector>

struct HtmlElement {
    std::string attributes; // between the name and '>', e.g. ` class="year"`
    std::string inner;      // between '>' and the closing tag
};

// Every element of one of names ("tr"; or "th" and "td", whose closing tag
// may be either) in html, in order, not nested. An element whose content
// spans lines is skipped when singleLine.
inline std::vector<HtmlElement>
HtmlElements(std::string_view html, std::vector<std::string_view> names, bool singleLine = true) {
    std::vector<HtmlElement> found;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        ++at;
        std::string_view name;
        for (std::string_view candidate : names) {
            const std::size_t end = at + candidate.size();
            if (html.substr(at, candidate.size()) == candidate && end < html.size() &&
                (html[end] == '>' || html[end] == ' ')) {
                name = candidate;
            }
        }
        if (name.empty()) {
            continue;
        }
        const std::size_t open = html.find('>', at);
        if (open == std::string_view::npos) {
            break;
        }
        std::size_t close = std::string_view::npos;
        std::size_t closeSize = 0;
        for (std::string_view candidate : names) {
            const std::string tag = "</" + std::string(candidate) + ">";
            const std::size_t where = html.find(tag, open);
            if (where < close) {
                close = where;
                closeSize = tag.size();
            }
        }
        if (close == std::string_view::npos) {
            break;
        }
        HtmlElement element{std::string(html.substr(at + name.size(), open - at - name.size())),
                            std::string(html.substr(open + 1, close - open - 1))};
        if (!singleLine || element.inner.find('\n') == std::string::npos) {
            found.push_back(std::move(element));
        }
        at = close + closeSize;
    }
    return found;
}
