#pragma once

#include <string_view>
#include <vector>

#include <QRect>
#include <QSize>

class QWidget;

// A dialog's layout as data: the window's caption, size and styles, and its
// controls in template order, which is also their tab order. Positions and
// sizes are in dialog units (see DialogUnits).

enum class ControlClass {
    Button,   // push button
    CheckBox, // auto check box
    Static,   // text label
    Edit,     // single-line edit field
    ComboBox, // drop-down list
    GroupBox,
    Custom, // built by the caller's factory, named by customClass
};

namespace ControlStyle {
enum : unsigned {
    TabStop = 1u << 0,       // reached with Tab
    DefaultButton = 1u << 1, // pressed by Enter
    Disabled = 1u << 2,
    Hidden = 1u << 3,
    Group = 1u << 4,      // first control of a group; the builder does not read it
    AlignRight = 1u << 5, // text alignment of labels and edit fields
    ReadOnly = 1u << 6,
};
} // namespace ControlStyle

namespace DialogStyle {
enum : unsigned {
    SystemMenu = 1u << 0, // close button in the title bar
    Resizable = 1u << 1,  // sizing border
    MaximizeBox = 1u << 2,
    MinimizeBox = 1u << 3,
};
} // namespace DialogStyle

struct ControlTemplate {
    int id;
    ControlClass kind;
    std::string_view customClass; // for ControlClass::Custom
    std::string_view text;        // UTF-8; '&' marks the mnemonic
    QRect units;                  // x, y, width, height in dialog units
    unsigned styles;              // ControlStyle flags
};

// A label and the field it names: the static control with this text is the
// label of the edit field or list with this id. The field is heard by the
// label's text (its accessible name).
struct LabelTemplate {
    std::string_view label;
    int fieldId;
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    QSize units;     // client area in dialog units
    unsigned styles; // DialogStyle flags
    std::vector<ControlTemplate> controls;
    std::vector<LabelTemplate> labels = {};
};

// Where a control stands, in dialog units: its template rectangle, but a
// drop-down list only as high as it is closed (the template's height includes
// its list), the height of the templates' edit fields.
QRect ControlPlaceUnits(const ControlTemplate& control);

// The position in its template of a control the builder made, or -1; the
// builder marks each control it makes with SetTemplateIndex.
int TemplateIndex(const QWidget* control);
void SetTemplateIndex(QWidget* control, int index);
