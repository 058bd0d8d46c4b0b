#include "platform/drag_source.h"

#include <QDrag>
#include <QWidget>

#include "platform/url_scheme.h"

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence a lead byte starts; 1 for anything else.
int SequenceLength(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0xF0 && value <= 0xF7) {
        return 4;
    }
    if (value >= 0xE0) {
        return value <= 0xEF ? 3 : 1;
    }
    return value >= 0xC0 ? 2 : 1;
}

Qt::DropAction ExecQDrag(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions offered,
                         Qt::DropAction preferred) {
    auto* drag = new QDrag(source); // owned by source; Qt deletes it after the drop
    drag->setMimeData(data.release());
    return drag->exec(offered, preferred);
}

DragRunner& CurrentRunner() {
    static DragRunner runner = &ExecQDrag;
    return runner;
}

} // namespace

QByteArray CutAtCharacterBoundary(const QByteArray& text, qsizetype limit) {
    if (limit <= 0) {
        return {};
    }
    if (text.size() <= limit || !IsContinuationByte(text[limit])) {
        return text.left(limit);
    }
    // A continuation byte right behind the cut: find the lead byte of its
    // character (at most three bytes back) and cut in front of it, if that
    // character really runs past the limit.
    qsizetype lead = limit - 1;
    while (lead > 0 && lead > limit - 3 && IsContinuationByte(text[lead])) {
        --lead;
    }
    const int length = SequenceLength(text[lead]);
    if (length > 1 && lead + length > limit) {
        return text.left(lead);
    }
    return text.left(limit);
}

std::unique_ptr<QMimeData> BuildUrlDragData(const QByteArray& address) {
    auto data = std::make_unique<QMimeData>();
    QByteArray urlText = CutAtCharacterBoundary(address, kUrlDragTextLimit);
    urlText.append('\0');
    data->setData(QString::fromLatin1(kUrlDragFormat), urlText);

    const QString text = QString::fromLocal8Bit(address);
    if (const QUrl url = UrlWithScheme(text); url.isValid()) {
        data->setUrls({url});
    }
    data->setText(text);
    return data;
}

int DropEffectFor(Qt::DropAction action) {
    switch (action) {
    case Qt::CopyAction:
        return DropEffectCopy;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return DropEffectMove;
    case Qt::LinkAction:
        return DropEffectLink;
    default:
        return DropEffectNone;
    }
}

Qt::DropAction RunDrag(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions offered,
                       Qt::DropAction preferred) {
    return CurrentRunner()(source, std::move(data), offered, preferred);
}

DragRunner ReplaceDragRunner(DragRunner runner) {
    DragRunner previous = std::move(CurrentRunner());
    CurrentRunner() = runner ? std::move(runner) : DragRunner(&ExecQDrag);
    return previous;
}
