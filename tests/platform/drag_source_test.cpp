#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/drag_source.h"

namespace {

// limit - offset ASCII bytes, then tail.
QByteArray Padded(qsizetype limit, qsizetype offset, const QByteArray& tail) {
    return QByteArray(limit - offset, 'a') + tail;
}

} // namespace

TEST(DragSource, CutNeverSplitsAUtf8Character) {
    const QByteArray euro = "\xE2\x82\xAC";       // three bytes
    const QByteArray gothic = "\xF0\x90\x8D\x88"; // four bytes
    struct Case {
        const char* name;
        QByteArray text;
        qsizetype limit;
        qsizetype expected;
    };
    const Case cases[] = {
        {"short text kept", "abc", 8, 3},
        {"ascii cut at limit", Padded(8, 0, "xyz"), 8, 8},
        {"two-byte char across limit", Padded(8, 1, "\xC3\xA9z"), 8, 7},
        {"two-byte char ends at limit", Padded(8, 2, "\xC3\xA9z"), 8, 8},
        {"three-byte char, one byte in", Padded(8, 1, euro), 8, 7},
        {"three-byte char, two bytes in", Padded(8, 2, euro), 8, 6},
        {"four-byte char, three bytes in", Padded(8, 3, gothic + "z"), 8, 5},
        {"stray continuation bytes cut plainly", QByteArray(12, '\x80'), 8, 8},
        {"zero limit", "abc", 0, 0},
    };
    for (const Case& c : cases) {
        const QByteArray cut = CutAtCharacterBoundary(c.text, c.limit);
        EXPECT_EQ(cut.size(), c.expected) << c.name;
        EXPECT_EQ(cut, c.text.left(c.expected)) << c.name;
    }
}

TEST(DragSource, UrlDataIsCutAddressWithZeroAndLinuxFormats) {
    const QByteArray address = "https://www.example.com/" + QByteArray(5000, 'p');
    const std::unique_ptr<QMimeData> data = BuildUrlDragData(address);

    const QByteArray urlBytes = data->data(kUrlDragFormat);
    ASSERT_EQ(urlBytes.size(), kUrlDragTextLimit + 1);
    EXPECT_EQ(urlBytes.left(kUrlDragTextLimit), address.left(kUrlDragTextLimit));
    EXPECT_EQ(urlBytes.back(), '\0');
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_EQ(data->urls().front().toEncoded(), address);
    EXPECT_EQ(data->text().toUtf8(), address);
}

TEST(DragSource, TextWithoutSchemeIsNoUri) {
    const std::unique_ptr<QMimeData> data = BuildUrlDragData("Click HERE for more...");
    EXPECT_EQ(data->data(kUrlDragFormat), QByteArray("Click HERE for more...", 23));
    EXPECT_FALSE(data->hasUrls());
    EXPECT_EQ(data->text(), "Click HERE for more...");
}

TEST(DragSource, DropActionsBecomeDropEffects) {
    EXPECT_EQ(DropEffectFor(Qt::IgnoreAction), 0);
    EXPECT_EQ(DropEffectFor(Qt::CopyAction), 1);
    EXPECT_EQ(DropEffectFor(Qt::MoveAction), 2);
    EXPECT_EQ(DropEffectFor(Qt::TargetMoveAction), 2);
    EXPECT_EQ(DropEffectFor(Qt::LinkAction), 4);
}
