#include "platform/pointer_metrics.h"

#include <QApplication>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>

int DragStartDistance() {
    return QGuiApplication::styleHints()->startDragDistance();
}

int PointerHoverTime(const QWidget* widget) {
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    return style->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget);
}

int PointerHoverSlop() {
    return 2;
}
