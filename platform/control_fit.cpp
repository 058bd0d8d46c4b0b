#include "platform/control_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QGroupBox>
#include <QVariant>
#include <QWidget>

#include "platform/control_id.h"
#include "platform/dialog_units.h"

namespace {

// One direction of the layout: the template's edge coordinates (dialog
// units, sorted, unique) and where each stands in pixels.
class Axis {
public:
    void AddLine(int units) { m_lines.push_back(units); }

    void Start(double pixelsPerUnit) {
        std::sort(m_lines.begin(), m_lines.end());
        m_lines.erase(std::unique(m_lines.begin(), m_lines.end()), m_lines.end());
        m_pixels.clear();
        for (int line : m_lines) {
            m_pixels.push_back(line * pixelsPerUnit);
        }
    }

    int Pixel(int units) const { return static_cast<int>(std::lround(m_pixels[Index(units)])); }

    // Makes the distance from line `from` to line `to` at least `room`
    // pixels once both are rounded: the gaps between them are stretched in
    // proportion and every line beyond moves along.
    void Ensure(int from, int to, int room, double slack = 0.5) {
        if (room <= 0 || Pixel(to) - Pixel(from) >= room) {
            return;
        }
        const std::size_t a = Index(from);
        const std::size_t b = Index(to);
        if (a >= b) {
            return; // one line: nothing can be put between it and itself
        }
        const double span = m_pixels[b] - m_pixels[a];
        // Half a pixel more than asked: two independently rounded ends then
        // still lie at least `room` apart.
        const double wanted = room + slack;
        const double added = wanted - span;
        for (std::size_t k = a + 1; k < m_pixels.size(); ++k) {
            if (k <= b) {
                m_pixels[k] = m_pixels[a] + (m_pixels[k] - m_pixels[a]) * wanted / span;
            } else {
                m_pixels[k] += added;
            }
        }
    }

    int Extent() const {
        return m_pixels.empty() ? 0 : static_cast<int>(std::lround(m_pixels.back()));
    }

private:
    std::size_t Index(int units) const {
        return static_cast<std::size_t>(std::lower_bound(m_lines.begin(), m_lines.end(), units) -
                                        m_lines.begin());
    }

    std::vector<int> m_lines;
    std::vector<double> m_pixels;
};

QWidget* ControlOf(QWidget* parent, const DialogTemplate& dialogTemplate, std::size_t index) {
    const int id = dialogTemplate.controls[index].id;
    if (id > 0) {
        return FindControl(parent, id);
    }
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && TemplateIndex(widget) == static_cast<int>(index)) {
            return widget;
        }
    }
    return nullptr;
}

bool Inside(const QRect& inner, const QRect& outer) {
    return inner != outer && outer.contains(inner);
}

// A label beside its field takes the field's rows: its text, centred in its
// height, then stands level with the field, however much taller than the
// label the style made the field.
void CentreLabelsOnFields(const DialogTemplate& dialogTemplate, const std::vector<QRect>& places,
                          std::vector<QRect>& pixels) {
    const std::vector<ControlTemplate>& controls = dialogTemplate.controls;
    for (const LabelTemplate& pair : dialogTemplate.labels) {
        std::size_t label = controls.size();
        std::size_t field = controls.size();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].kind == ControlClass::Static && controls[i].text == pair.label) {
                label = i;
            } else if (controls[i].id == pair.fieldId) {
                field = i;
            }
        }
        if (label == controls.size() || field == controls.size()) {
            continue;
        }
        const QRect& a = places[label];
        const QRect& b = places[field];
        const bool beside = a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
        if (beside) {
            pixels[label].setTop(pixels[field].top());
            pixels[label].setHeight(pixels[field].height());
        }
    }
}

QSize PlaceFitted(QWidget* parent, const DialogTemplate& dialogTemplate, const QMargins& margins,
                  const QSize& fill, bool boundsOnly);

} // namespace

QSize RoomNeeded(const QWidget* control, ControlClass kind) {
    switch (kind) {
    case ControlClass::ComboBox:
        return control->sizeHint();
    case ControlClass::Edit:
        return QSize(0, control->minimumSizeHint().height());
    case ControlClass::GroupBox:
        return QSize(control->minimumSizeHint().width(), 0);
    default: {
        const QSize hint = control->minimumSizeHint();
        return hint.isValid() ? hint : QSize(0, 0);
    }
    }
}

QSize FitControlsToStyle(QWidget* parent, const DialogTemplate& dialogTemplate) {
    return PlaceFitted(parent, dialogTemplate, QMargins(), QSize(), false);
}

QSize FitControlsToStyle(QWidget* parent, const DialogTemplate& dialogTemplate,
                         const QMargins& margins, const QSize& fill) {
    return PlaceFitted(parent, dialogTemplate, margins, fill, true);
}

namespace {

QSize PlaceFitted(QWidget* parent, const DialogTemplate& dialogTemplate, const QMargins& margins,
                  const QSize& fill, bool boundsOnly) {
    const DialogUnits units(parent->font());
    const std::size_t count = dialogTemplate.controls.size();
    std::vector<QWidget*> widgets(count);
    std::vector<QRect> places(count);

    Axis x;
    Axis y;
    x.AddLine(0);
    y.AddLine(0);
    x.AddLine(dialogTemplate.units.width());
    y.AddLine(dialogTemplate.units.height());
    for (std::size_t i = 0; i < count; ++i) {
        widgets[i] = ControlOf(parent, dialogTemplate, i);
        places[i] = ControlPlaceUnits(dialogTemplate.controls[i]);
        x.AddLine(places[i].left());
        x.AddLine(places[i].left() + places[i].width());
        y.AddLine(places[i].top());
        y.AddLine(places[i].top() + places[i].height());
    }
    x.Start(units.BaseX() / 4.0);
    y.Start(units.BaseY() / 8.0);

    for (std::size_t i = 0; i < count; ++i) {
        QWidget* widget = widgets[i];
        if (widget == nullptr || widget->isHidden()) {
            continue;
        }
        const QRect& place = places[i];
        const QSize room = RoomNeeded(widget, dialogTemplate.controls[i].kind);
        x.Ensure(place.left(), place.left() + place.width(), room.width());
        y.Ensure(place.top(), place.top() + place.height(), room.height());

        // The controls a group box frames stay clear of its title and frame.
        auto* group = qobject_cast<QGroupBox*>(widget);
        if (group == nullptr) {
            continue;
        }
        const QMargins frame = group->contentsMargins();
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i || !Inside(places[j], place) || widgets[j] == nullptr ||
                widgets[j]->isHidden()) {
                continue;
            }
            const QRect& inner = places[j];
            x.Ensure(place.left(), inner.left(), frame.left());
            x.Ensure(inner.left() + inner.width(), place.left() + place.width(), frame.right());
            y.Ensure(place.top(), inner.top(), frame.top());
            y.Ensure(inner.top() + inner.height(), place.top() + place.height(), frame.bottom());
        }
    }

    // Stretched, in proportion, to fill the size asked for.
    QRect shownUnits;
    for (std::size_t i = 0; i < count; ++i) {
        if (widgets[i] != nullptr && !widgets[i]->isHidden()) {
            shownUnits |= places[i];
        }
    }
    const QSize fillInside = fill.shrunkBy(margins);
    x.Ensure(shownUnits.left(), shownUnits.left() + shownUnits.width(), fillInside.width(), 0.0);
    y.Ensure(shownUnits.top(), shownUnits.top() + shownUnits.height(), fillInside.height(), 0.0);

    std::vector<QRect> pixels(count);
    QRect bounds;
    for (std::size_t i = 0; i < count; ++i) {
        const QRect& place = places[i];
        const QPoint topLeft(x.Pixel(place.left()), y.Pixel(place.top()));
        const QPoint end(x.Pixel(place.left() + place.width()),
                         y.Pixel(place.top() + place.height()));
        pixels[i] = QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
        if (widgets[i] != nullptr && !widgets[i]->isHidden()) {
            bounds |= pixels[i];
        }
    }
    CentreLabelsOnFields(dialogTemplate, places, pixels);
    const QPoint shift = boundsOnly ? QPoint(margins.left(), margins.top()) - bounds.topLeft()
                                    : QPoint(margins.left(), margins.top());
    for (std::size_t i = 0; i < count; ++i) {
        if (widgets[i] != nullptr) {
            widgets[i]->setGeometry(pixels[i].translated(shift));
        }
    }
    const QSize inside = boundsOnly ? bounds.size() : QSize(x.Extent(), y.Extent());
    return inside.grownBy(margins);
}

} // namespace
