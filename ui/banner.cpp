#include "ui/banner.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

QAccessibleInterface* BannerAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView(CBanner::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

CBanner::CBanner(QWidget* parent)
    : QWidget(parent), m_picture(QStringLiteral(":/quillfen/banner.svg")) {
    QAccessible::installFactory(&BannerAccessibleFactory); // once; later calls do nothing
    setAccessibleName(tr("Pellmark"));
}

QRectF CBanner::PictureRect() const {
    QSizeF picture = m_picture.defaultSize();
    if (picture.isEmpty()) {
        return {};
    }
    picture.scale(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF(0, 0), picture);
}

void CBanner::paintEvent(QPaintEvent*) {
    // Drawn as shapes at the screen's own resolution, not a bitmap stretched to it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_picture.render(&painter, PictureRect());
}

// The class's meta-object code, compiled with this file.
#include "moc_banner.cpp"
