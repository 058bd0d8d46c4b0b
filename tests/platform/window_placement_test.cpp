// Where a window stood, remembered between runs: a resizable window's
// geometry, a fixed-size window's position, and stored texts that are no
// place for the window, which leave it where it was.

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/window_placement.h"

namespace {

const QString kKey = QStringLiteral("Window/place");

QRect ScreenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(WindowPlacement, AResizableWindowGetsBackItsSizeAndPlace) {
    QWidget first;
    first.setGeometry(ScreenArea().left() + 30, ScreenArea().top() + 40, 420, 310);
    StoreWindowGeometry(&first, kKey);

    QWidget next;
    next.resize(200, 100);
    EXPECT_TRUE(RestoreWindowGeometry(&next, kKey));
    EXPECT_EQ(next.geometry(), first.geometry());
}

TEST(WindowPlacement, AStoredGeometryThatIsNoneLeavesTheWindowAsItWas) {
    QByteArray random(64, '\0');
    QRandomGenerator generator(16);
    for (char& byte : random) {
        byte = static_cast<char>(generator.bounded(256));
    }
    const struct {
        const char* name;
        QVariant stored;
    } cases[] = {
        {"nothing stored", QVariant()},
        {"random bytes in Base64", QString::fromLatin1(random.toBase64())},
        {"random bytes as they are", QString::fromLatin1(random)},
        {"no Base64", QString("%%%not base64%%%")},
        {"a list", QStringList{"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings().setValue(kKey, c.stored);
        QWidget window;
        window.setGeometry(50, 60, 300, 200);
        EXPECT_FALSE(RestoreWindowGeometry(&window, kKey));
        EXPECT_EQ(window.geometry(), QRect(50, 60, 300, 200));
    }
}

TEST(WindowPlacement, AFixedSizeWindowMovesBackOnlyWhereItStandsWhollyOnAScreen) {
    const QRect area = ScreenArea();
    QWidget window;
    window.setFixedSize(200, 100);
    const QPoint start = area.topLeft() + QPoint(5, 5);
    const struct {
        const char* name;
        QVariant stored;
        QPoint expected;
    } cases[] = {
        {"on the screen", QString("%1,%2").arg(area.left() + 40).arg(area.top() + 30),
         area.topLeft() + QPoint(40, 30)},
        {"in the bottom right corner",
         QString("%1,%2").arg(area.right() - 199).arg(area.bottom() - 99),
         area.bottomRight() - QPoint(199, 99)},
        {"a pixel past the right edge", QString("%1,%2").arg(area.right() - 198).arg(area.top()),
         start},
        {"far off every screen", QString("-30000,-30000"), start},
        {"no numbers", QString("abc,def"), start},
        {"three numbers", QString("1,2,3"), start},
        {"one number", QString("12"), start},
        {"a list", QStringList{"10", "10"}, start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings().setValue(kKey, c.stored);
        window.move(start);
        EXPECT_EQ(RestoreWindowPosition(&window, kKey), c.expected != start);
        EXPECT_EQ(window.pos(), c.expected);
    }
}

TEST(WindowPlacement, AFixedSizeWindowIsStoredWhereItStands) {
    QWidget first;
    first.setFixedSize(200, 100);
    first.move(ScreenArea().topLeft() + QPoint(70, 20));
    StoreWindowPosition(&first, kKey);

    QWidget next;
    next.setFixedSize(200, 100);
    EXPECT_TRUE(RestoreWindowPosition(&next, kKey));
    EXPECT_EQ(next.pos(), first.pos());
}

} // namespace
