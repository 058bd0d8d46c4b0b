/*
 * Gives each resource type a placeholder value: a transparent 1×1 image for images, an empty
 * string for style sheets, and an empty byte array otherwise.
 */
#include "paged/placeholder_resource.h"

#include <QImage>
#include <QTextDocument>

QVariant PlaceholderResource(int type) {
    switch (type) {
    case QTextDocument::ImageResource: {
        // Made once, on first use, and shared by every later call.
        static const QImage placeholder = [] {
            QImage image(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            return image;
        }();
        return placeholder;
    }
    case QTextDocument::StyleSheetResource:
        return QString();
    default:
        return QByteArray();
    }
}
