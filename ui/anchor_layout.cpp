#include "ui/anchor_layout.h"

#include <QWidget>

#include "platform/control_id.h"

std::int32_t CAnchorLayout::s_nArrangeDepth = 0;

CAnchorLayout::~CAnchorLayout() {
    m_moveY.clear();
    m_stretchY.clear();
    m_stretchX.clear();
}

bool CAnchorLayout::CanMeasure(const QWidget* pControl) const {
    // A control that is not inside the owner could not be moved by the owner's
    // coordinates later; such a registration is skipped.
    return m_pOwner != nullptr && pControl != nullptr && pControl != m_pOwner &&
           m_pOwner->isAncestorOf(pControl);
}

QRect CAnchorLayout::RectInOwner(const QWidget* pControl) const {
    const QWidget* parent = pControl->parentWidget();
    const QPoint offset = parent == m_pOwner ? QPoint() : parent->mapTo(m_pOwner, QPoint());
    return pControl->geometry().translated(offset);
}

void CAnchorLayout::MoveInOwner(QWidget* pControl, const QRect& rcInOwner) const {
    const QWidget* parent = pControl->parentWidget();
    const QPoint offset = parent == m_pOwner ? QPoint() : parent->mapTo(m_pOwner, QPoint());
    pControl->setGeometry(rcInOwner.translated(-offset));
}

void CAnchorLayout::AddStretchX(QWidget* pControl) {
    if (!CanMeasure(pControl)) {
        return;
    }
    const QRect client = m_pOwner->rect();
    const QRect control = RectInOwner(pControl);
    // Right edges as exclusive coordinates: client width, control x + width.
    const int distance = client.width() - (control.x() + control.width());
    m_stretchX[pControl] = Anchor{pControl, distance};
}

void CAnchorLayout::AddStretchY(QWidget* pControl) {
    if (!CanMeasure(pControl)) {
        return;
    }
    const QRect client = m_pOwner->rect();
    const QRect control = RectInOwner(pControl);
    const int distance = client.height() - (control.y() + control.height());
    m_stretchY[pControl] = Anchor{pControl, distance};
}

void CAnchorLayout::AddMoveY(int nId) {
    if (m_pOwner == nullptr) {
        return;
    }
    QWidget* pControl = FindControl(m_pOwner, nId);
    if (!CanMeasure(pControl)) {
        return;
    }
    const int distance = m_pOwner->rect().height() - RectInOwner(pControl).y();
    m_moveY[pControl] = Anchor{pControl, distance};
}

void CAnchorLayout::Resize() {
    if (m_pOwner == nullptr || !m_pOwner->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    Arrange(m_pOwner->rect());
}

void CAnchorLayout::Arrange(const QRect& rcClient) {
    const int cx = rcClient.width();
    const int cy = rcClient.height();
    ++s_nArrangeDepth;

    // Fixed order: widths, heights, vertical moves. Each step
    // reads the control's rectangle afresh, so a control in both stretch maps
    // gets its new height from the rectangle that already has its new width.
    for (const auto& [key, anchor] : m_stretchX) {
        if (QWidget* control = anchor.control) {
            const QRect r = RectInOwner(control);
            MoveInOwner(control, QRect(r.x(), r.y(), cx - anchor.distance - r.x(), r.height()));
        }
    }
    for (const auto& [key, anchor] : m_stretchY) {
        if (QWidget* control = anchor.control) {
            const QRect r = RectInOwner(control);
            MoveInOwner(control, QRect(r.x(), r.y(), r.width(), cy - anchor.distance - r.y()));
        }
    }
    for (const auto& [key, anchor] : m_moveY) {
        if (QWidget* control = anchor.control) {
            const QRect r = RectInOwner(control);
            MoveInOwner(control, QRect(r.x(), cy - anchor.distance, r.width(), r.height()));
        }
    }

    // Controls were moved without repainting each; one repaint of the owner
    // replaces them, done only by the outermost call.
    if (s_nArrangeDepth == 1 && m_pOwner != nullptr) {
        m_pOwner->update();
    }
    --s_nArrangeDepth;
}
