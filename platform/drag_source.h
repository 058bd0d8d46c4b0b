#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QMimeData>
#include <Qt>

class QWidget;

// The drag format browsers have long used for a URL given as 8-bit text:
// the address, at most kUrlDragTextLimit bytes, then a zero byte.
inline constexpr char kUrlDragFormat[] = "UniformResourceLocator";
inline constexpr qsizetype kUrlDragTextLimit = 4096;

// The first bytes of text, at most limit of them, without splitting a
// multibyte (UTF-8) character at the cut. Bytes that are not valid UTF-8 are
// kept as they are and may be cut anywhere.
QByteArray CutAtCharacterBoundary(const QByteArray& text, qsizetype limit);

// The data offered when an address is dragged out: kUrlDragFormat (the cut
// 8-bit text and its zero byte), and for Linux drop targets text/uri-list
// (when the address reads as a URL with a scheme) and text/plain.
std::unique_ptr<QMimeData> BuildUrlDragData(const QByteArray& address);

// What a drop target did with the data, as a number for notifications:
// 0 nothing, 1 copied, 2 moved, 4 linked.
enum DropEffect : int {
    DropEffectNone = 0,
    DropEffectCopy = 1,
    DropEffectMove = 2,
    DropEffectLink = 4,
};
int DropEffectFor(Qt::DropAction action);

// Runs a drag from source with data, offering the given actions, and returns
// the action the drop target chose (Qt::IgnoreAction when it was dropped
// nowhere or cancelled). It blocks until the drag ends.
Qt::DropAction RunDrag(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions offered,
                       Qt::DropAction preferred);

// What RunDrag calls. The default is QDrag::exec; tests replace it because a
// real drag waits for the user.
using DragRunner = std::function<Qt::DropAction(QWidget* source, std::unique_ptr<QMimeData> data,
                                                Qt::DropActions offered, Qt::DropAction preferred)>;

// Installs runner (an empty function restores the default) and returns the
// one it replaces.
DragRunner ReplaceDragRunner(DragRunner runner);
