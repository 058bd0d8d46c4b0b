#include "platform/dialog_template.h"

#include <algorithm>

#include <QVariant>
#include <QWidget>

namespace {

constexpr char kTemplateIndexProperty[] = "quillfenTemplateIndex";
constexpr int kClosedListHeightUnits = 12;

} // namespace

QRect ControlPlaceUnits(const ControlTemplate& control) {
    QRect place = control.units;
    if (control.kind == ControlClass::ComboBox) {
        place.setHeight(std::min(place.height(), kClosedListHeightUnits));
    }
    return place;
}

int TemplateIndex(const QWidget* control) {
    const QVariant index = control->property(kTemplateIndexProperty);
    return index.isValid() ? index.toInt() : -1;
}

void SetTemplateIndex(QWidget* control, int index) {
    control->setProperty(kTemplateIndexProperty, index);
}
