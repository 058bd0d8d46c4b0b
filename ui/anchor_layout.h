#pragma once

#include <cstdint>
#include <map>

#include <QPointer>
#include <QRect>

class QWidget;

// Keeps chosen child controls of a resizable window attached to the window's
// right and bottom edges. Registering a control records, in pixels, the
// distance between one of its edges and the owner's right or bottom edge;
// Resize moves or sizes the control so that the distance stays as recorded.
// The control's other edges stay where they are. No minimum size is enforced:
// a window smaller than at registration can leave a control with no area.
class CAnchorLayout {
public:
    CAnchorLayout() = default;
    ~CAnchorLayout();
    CAnchorLayout(const CAnchorLayout&) = delete;
    CAnchorLayout& operator=(const CAnchorLayout&) = delete;

    // Right edge follows the owner's right edge: the width changes.
    void AddStretchX(QWidget* pControl);
    // Bottom edge follows the owner's bottom edge: the height changes.
    void AddStretchY(QWidget* pControl);
    // The owner's child with this control id keeps the distance of its top
    // edge to the owner's bottom edge: it moves vertically.
    void AddMoveY(int nId);

    // Re-arranges for the owner's current client size; does nothing when there
    // is no owner or the owner's window does not exist yet.
    void Resize();
    // Moves and sizes every registered control for a client area of
    // rcClient.right() + 1 by rcClient.bottom() + 1 pixels (QRect's right and
    // bottom are inclusive; the width and height are what count).
    void Arrange(const QRect& rcClient);

    // Number of Arrange calls running, shared by every layout: only the
    // outermost one repaints the owner.
    static int ArrangeDepth() { return s_nArrangeDepth; }

    QWidget* m_pOwner = nullptr;

    // A registered control and the distance measured when it was registered.
    // The pointer empties itself if the control is destroyed, which then is
    // skipped instead of touched.
    struct Anchor {
        QPointer<QWidget> control;
        std::int32_t distance;
    };
    using AnchorMap = std::map<const QWidget*, Anchor>;

    AnchorMap m_stretchX;
    AnchorMap m_stretchY;
    AnchorMap m_moveY;

private:
    // The control's rectangle in the owner's client coordinates.
    QRect RectInOwner(const QWidget* pControl) const;
    void MoveInOwner(QWidget* pControl, const QRect& rcInOwner) const;
    bool CanMeasure(const QWidget* pControl) const;

    static std::int32_t s_nArrangeDepth;
};
