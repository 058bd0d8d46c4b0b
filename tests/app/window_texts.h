#pragma once

#include <ostream>
#include <vector>

#include <QString>

class QWidget;

// The texts a window shows the user, for tests of what a translation changes:
// its title, the labels of its fields, its buttons and group boxes, tool
// tips, accessible names, placeholders, the entries of its lists, the special
// values of its number boxes, the headers of its tables, the titles of its
// chart axes and the entries of its menus. Each with what shows it, in the
// order of the window's children, so that two windows made alike compare
// text by text. Empty texts are left out.
struct ShownText {
    QString where; // "QPushButton statementButton: text"
    QString text;

    bool operator==(const ShownText&) const = default;
};

std::vector<ShownText> ShownTexts(const QWidget* window);

// How a test failure prints one.
inline void PrintTo(const ShownText& shown, std::ostream* out) {
    *out << shown.where.toStdString() << " \"" << shown.text.toStdString() << '"';
}
