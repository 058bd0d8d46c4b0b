#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "ui/banner.h"

namespace {

// Mean squared difference between neighbouring pixels: high where edges are
// sharp, low where they were smeared by stretching a bitmap.
double EdgeEnergy(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x + 1 < gray.width(); ++x) {
            const double d = double(row[x + 1]) - double(row[x]);
            sum += d * d;
        }
    }
    return sum / (double(gray.width()) * gray.height());
}

QImage Rendered(CBanner& banner, qreal scale) {
    QImage image(banner.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    banner.render(&image);
    return image;
}

TEST(Banner, FillsItsPlaceWithThePicturesProportionsFromTheTopLeft) {
    CBanner banner;
    struct Case {
        QSize place;
        QRectF picture;
    };
    const Case cases[] = {
        {{327, 47}, {0, 0, 327, 47}},
        {{654, 94}, {0, 0, 654, 94}},
        {{342, 51}, {0, 0, 342, 342 * 47.0 / 327}}, // taller than the picture: fits the width
        {{400, 29}, {0, 0, 29 * 327.0 / 47, 29}},   // flatter: fits the height
    };
    for (const Case& c : cases) {
        banner.resize(c.place);
        const QRectF rect = banner.PictureRect();
        EXPECT_NEAR(rect.x(), c.picture.x(), 1e-9);
        EXPECT_NEAR(rect.y(), c.picture.y(), 1e-9);
        EXPECT_NEAR(rect.width(), c.picture.width(), 1e-6) << c.place.width();
        EXPECT_NEAR(rect.height(), c.picture.height(), 1e-6) << c.place.width();
    }
}

// At 1.5 and 2 device pixels per pixel the banner is drawn at the screen's
// resolution, with edges as sharp as at 1: not the 1x picture stretched.
TEST(Banner, IsSharpAtEveryScale) {
    CBanner banner;
    banner.resize(342, 51);
    const double plain = EdgeEnergy(Rendered(banner, 1.0));
    ASSERT_GT(plain, 0.0);
    for (qreal scale : {1.5, 2.0}) {
        const QImage sharp = Rendered(banner, scale);
        const QImage stretched =
            Rendered(banner, 1.0)
                .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Measured: about 2.3 (at 1.5) and 3.4 times (at 2) the stretched picture's.
        EXPECT_GT(EdgeEnergy(sharp), 1.3 * EdgeEnergy(stretched)) << "scale " << scale;
    }
}

TEST(Banner, IsHeardAsAPictureNamedPellmark) {
    CBanner banner;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&banner);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Graphic);
    EXPECT_EQ(node->text(QAccessible::Name), "Pellmark");
}

} // namespace
