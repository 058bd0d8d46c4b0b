#include "ui/hyperlink.h"

#include <algorithm>
#include <cstdlib>

#include <QContextMenuEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include "platform/control_id.h"
#include "platform/drag_source.h"
#include "platform/key_state.h"
#include "platform/message_box.h"
#include "platform/pointer_metrics.h"
#include "ui/hyperlink_accessible.h"
#include "ui/readable_colour.h"

HLNOTIFY* AsLinkNotification(NotifyHeader& header) {
    if (qobject_cast<CHyperLink*>(header.sender) == nullptr) {
        return nullptr;
    }
    // The header is the first member of a standard-layout record.
    return reinterpret_cast<HLNOTIFY*>(&header);
}

QRect LinkTextRect(QSize textExtent, int edgeX, int edgeY) {
    const int left = edgeX - edgeX / 2;
    const int top = edgeY - edgeY / 2;
    const int right = textExtent.width() + 2 * edgeX + edgeX / 2; // one past the last column
    const int bottom = textExtent.height() + 2 * edgeY + edgeY / 2;
    return QRect(left, top, right - left, bottom - top);
}

namespace {

QString Decoded(const QByteArray& text) {
    return QString::fromLocal8Bit(text);
}

// The width of a sunken edge, the distance of the text from the control's corner.
int EdgeWidth(const QWidget* widget) {
    return widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
}

} // namespace

CHyperLink::CHyperLink(QWidget* parent) : QWidget(parent) {
    InstallHyperLinkAccessibility();
    TrackModifierKeys();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // painting fills the whole control

    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] { OnMouseHover(); });
}

CHyperLink::~CHyperLink() = default;

// update() draws nothing until the control is on screen, so before binding
// these only store the text.
void CHyperLink::SetURL(const char* url) {
    m_strURL = QByteArray(url != nullptr ? url : "");
    m_dwState |= HLS_URLSET;
    update();
}

void CHyperLink::SetLinkText(const char* text) {
    m_strText = QByteArray(text != nullptr ? text : "");
    // Alt with the marked letter reaches the link wherever the focus is in
    // its window, while the link is shown and enabled.
    if (m_mnemonicId != 0) {
        releaseShortcut(m_mnemonicId);
        m_mnemonicId = 0;
    }
    const QKeySequence mnemonic = QKeySequence::mnemonic(LinkText());
    if (!mnemonic.isEmpty()) {
        m_mnemonicId = grabShortcut(mnemonic);
    }
    update();
}

bool CHyperLink::BindTo(QWidget* button) {
    if (button == nullptr || button == this || button->parentWidget() == nullptr) {
        return false;
    }
    QWidget* parent = button->parentWidget();
    const bool hadFocus = button->hasFocus();
    const bool shown = !button->isHidden();
    setParent(parent);
    if (parent->layout() != nullptr) {
        parent->layout()->replaceWidget(button, this);
    }
    setGeometry(button->geometry());
    if (button->testAttribute(Qt::WA_SetFont)) {
        setFont(button->font());
    }
    setEnabled(button->isEnabledTo(parent));
    SetControlId(this, ControlId(button));
    QWidget::setTabOrder(button, this);

    SetControlId(button, 0);
    button->hide();
    button->setFocusPolicy(Qt::NoFocus);
    button->deleteLater(); // the button may still be on the call stack
    setVisible(shown);
    if (hadFocus) {
        setFocus(Qt::OtherFocusReason);
    }
    InitLink();
    return true;
}

void CHyperLink::InitLink() {
    setCursor(Qt::ArrowCursor);
    setToolTip(Decoded(AddressOrText()));
}

int CHyperLink::Notify(int code, int value) {
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return 0;
    }
    HLNOTIFY record;
    record.hdr.sender = this;
    record.hdr.senderId = ControlId(this);
    record.hdr.code = code;
    record.value = value;
    record.keyFlags = GetKeyFlags();
    record.pt = m_ptMessagePos.value_or(QCursor::pos());
    SendNotification(parent, record.hdr);
    return record.value;
}

void CHyperLink::FollowLink() {
    if (Notify(HLN_NAVIGATE, 1) == 0) {
        return;
    }
    m_dwState |= HLS_VISITED;
    if (m_dwState & HLS_URLSET) {
        m_sei = OpenRequest{this, AddressOrText()};
    }
    // Whether the launch worked or not, the link counts as visited.
    const bool opened = OpenWithDefaultHandler(m_sei);
    update();
    if (!opened && !m_sei.target.isEmpty()) {
        // The desktop found nothing to open it with: say so rather than
        // leave the click without an answer.
        ShowErrorBox(window(),
                     tr("No application could open the address %1.").arg(Decoded(m_sei.target)));
    }
}

std::uint32_t CHyperLink::GetKeyFlags() const {
    return KeyStateSnapshot();
}

QByteArray CHyperLink::AddressOrText() const {
    return m_strURL.isEmpty() ? Shown().shown.toLocal8Bit() : m_strURL;
}

MnemonicText CHyperLink::Shown() const {
    return SplitMnemonic(LinkText());
}

bool CHyperLink::event(QEvent* event) {
    if (event->isSinglePointEvent()) {
        const auto* pointer = static_cast<QSinglePointEvent*>(event);
        m_ptMessagePos = pointer->globalPosition().toPoint();
        m_ptPointer = pointer->position().toPoint();
    } else {
        m_ptMessagePos.reset();
    }
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == m_mnemonicId) {
        // As Enter opens it; a letter that another control shares only
        // brings the focus here, as a button's does.
        setFocus(Qt::ShortcutFocusReason);
        if (!static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            FollowLink();
        }
        return true;
    }
    if (event->type() == QEvent::ToolTip && !isEnabled()) {
        // A disabled link shows no tooltip (and its parent none in its place).
        QToolTip::hideText();
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// ---- Painting ----

QSize CHyperLink::minimumSizeHint() const {
    const int edge = EdgeWidth(this);
    const QFontMetrics metrics(font());
    const QRect text =
        LinkTextRect(QSize(metrics.horizontalAdvance(Shown().shown), metrics.height()), edge, edge);
    // The text rectangle ends one past its last pixel; half an edge beyond it is free.
    return QSize(text.right() + 1 + edge / 2, text.bottom() + 1 + edge / 2);
}

void CHyperLink::EnsureFonts() {
    // Made once from the font the control has at its first paint.
    if (!m_fontNormal) {
        m_fontNormal = font();
        m_fontNormal->setUnderline(false);
    }
    if (!m_fontUnderline) {
        m_fontUnderline = font();
        m_fontUnderline->setUnderline(true);
    }
}

CHyperLink::LinkColours CHyperLink::Colours() const {
    // Read from the palette at each paint, in the state the window is in
    // (active or not), so that the link stands on the very background the
    // page around it shows, and follows a palette replaced after it was made.
    const QPalette colours = palette();
    LinkColours chosen;
    chosen.background = colours.color(QPalette::Window);
    chosen.disabled = colours.color(QPalette::Disabled, QPalette::WindowText);
    chosen.link = QColor(0, 0, 255);
    chosen.visited = QColor(128, 0, 128);
    // Blue and purple are unreadable on a dark background (below 2:1); there
    // the palette's own link colours, chosen for it, take their place.
    if (chosen.background.lightnessF() < 0.5) {
        chosen.link = colours.color(QPalette::Link);
        chosen.visited = colours.color(QPalette::LinkVisited);
    }
    // Whatever the scheme, the link reads as text does against its background.
    chosen.link = ReadableOn(chosen.link, chosen.background);
    chosen.visited = ReadableOn(chosen.visited, chosen.background);
    chosen.hover = chosen.link;
    return chosen;
}

void CHyperLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int edgeX = EdgeWidth(this);
    const int edgeY = edgeX;
    EnsureFonts();
    const QRect client = rect();

    const LinkColours colours = Colours();
    QColor colour = !isEnabled()                ? colours.disabled
                    : (m_dwState & HLS_VISITED) ? colours.visited
                                                : colours.link;
    const QFont* font = &*m_fontUnderline;
    if (m_dwState & HLS_HOVER) {
        if (client.contains(m_ptPointer)) {
            if (isEnabled()) {
                colour = colours.hover;
            }
        } else {
            // Held outside during a press: no underline.
            font = &*m_fontNormal;
        }
    }

    const MnemonicText text = Shown();
    const QFontMetrics metrics(*font);
    const QSize extent(metrics.horizontalAdvance(text.shown), metrics.height());
    m_rcText = LinkTextRect(extent, edgeX, edgeY);

    painter.fillRect(client, colours.background);
    painter.setFont(*font);
    painter.setPen(colour);
    const int baseline = edgeY + metrics.ascent();
    painter.drawText(QPoint(edgeX, baseline), text.shown);
    if (text.underlined >= 0 && style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) {
        // The link's own underline runs under every letter: the mnemonic's
        // lies a line below it, so that its letter stands out all the same.
        const int line = std::max(1, metrics.lineWidth());
        const int left = edgeX + metrics.horizontalAdvance(text.shown.left(text.underlined));
        const int width = metrics.horizontalAdvance(text.shown.mid(text.underlined, 1));
        const int top = baseline + metrics.underlinePos() + (font->underline() ? 2 * line : 0);
        painter.fillRect(QRect(left, top, width, line), colour);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Drawn whenever the link has the focus, not only after keyboard navigation.
        option.state |= QStyle::State_KeyboardFocusChange;
        option.rect = m_rcText;
        option.backgroundColor = colours.background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// ---- Pointer tracking and drag-out ----

void CHyperLink::StartPointerTracking(QPoint point) {
    m_bTrackingLeave = true;
    m_ptHoverAnchor = point;
    m_hoverTimer.start(PointerHoverTime(this));
}

void CHyperLink::CancelPointerTracking() {
    m_bTrackingLeave = false;
    m_hoverTimer.stop();
}

void CHyperLink::RestartHoverIfMoved(QPoint point) {
    if (!m_hoverTimer.isActive()) {
        return;
    }
    const int slop = PointerHoverSlop();
    if (std::abs(point.x() - m_ptHoverAnchor.x()) > slop ||
        std::abs(point.y() - m_ptHoverAnchor.y()) > slop) {
        m_ptHoverAnchor = point;
        m_hoverTimer.start(PointerHoverTime(this));
    }
}

void CHyperLink::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!(m_dwState & HLS_HOVER)) {
        StartPointerTracking(point);
        m_dwState |= HLS_HOVER;
        Notify(HLN_MOUSEENTER, 0);
    } else {
        RestartHoverIfMoved(point);
    }
    if (m_dwState & HLS_HOVER) {
        update(); // colour and underline follow the pointer
    }
    if (m_dwState & HLS_ARMED) {
        DragIfMovedFarEnough(point, event->buttons());
    }
}

void CHyperLink::OnMouseHover() {
    m_ptMessagePos.reset();
    if (isEnabled()) {
        Notify(HLN_MOUSEHOVER, 0);
    }
}

void CHyperLink::leaveEvent(QEvent*) {
    if (m_bTrackingLeave) {
        OnMouseLeave();
    }
}

void CHyperLink::OnMouseLeave() {
    CancelPointerTracking();
    m_dwState &= ~HLS_HOVER;
    Notify(HLN_MOUSELEAVE, 0);
    update();
}

void CHyperLink::DragIfMovedFarEnough(QPoint point, Qt::MouseButtons buttons) {
    const bool rightDrag = (m_dwState & HLS_RDRAG) != 0;
    // Only the button that armed the link drags it.
    if (!(buttons & (rightDrag ? Qt::RightButton : Qt::LeftButton))) {
        return;
    }
    const int distance = DragStartDistance();
    if (std::abs(m_ptDragStart.x() - point.x()) < distance &&
        std::abs(m_ptDragStart.y() - point.y()) < distance) {
        return;
    }
    if (Notify(rightDrag ? HLN_BEGINRDRAG : HLN_BEGINDRAG, 1) == 0) {
        m_dwState &= ~(HLS_ARMED | HLS_RDRAG);
        return;
    }
    if (rightDrag) {
        // The drop target gets no data; it is offered every action to choose from.
        const Qt::DropAction done =
            RunDrag(this, std::make_unique<QMimeData>(),
                    Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        Notify(HLN_ENDRDRAG, DropEffectFor(done));
    } else {
        const Qt::DropAction done =
            RunDrag(this, BuildUrlDragData(AddressOrText()), Qt::LinkAction, Qt::LinkAction);
        Notify(HLN_ENDDRAG, DropEffectFor(done));
    }
    m_dwState &= ~(HLS_PRESSED | HLS_ARMED | HLS_HOVER | HLS_RDRAG);
}

// ---- Buttons ----

void CHyperLink::mousePressEvent(QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton:
        OnButtonDown(event->position().toPoint(), false);
        break;
    case Qt::RightButton:
        OnButtonDown(event->position().toPoint(), true);
        break;
    case Qt::MiddleButton:
        setFocus(Qt::MouseFocusReason);
        break;
    default:
        event->ignore();
        break;
    }
}

void CHyperLink::OnButtonDown(QPoint point, bool rightButton) {
    if (m_rcText.contains(point)) {
        m_dwState |= HLS_ARMED;
        m_ptDragStart = point;
    } else {
        m_dwState &= ~HLS_ARMED;
    }
    // The press decides which button may drag, so a right press that was
    // never dragged cannot turn a later left drag into a right one.
    if (rightButton && m_rcText.contains(point)) {
        m_dwState |= HLS_RDRAG;
    } else {
        m_dwState &= ~HLS_RDRAG;
    }
    m_dwState |= HLS_PRESSED;
    setFocus(Qt::MouseFocusReason);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton:
        OnLButtonUp(event->position().toPoint());
        break;
    case Qt::RightButton:
        OnRButtonUp();
        break;
    case Qt::MiddleButton:
        OnMButtonUp();
        break;
    default:
        event->ignore();
        break;
    }
}

void CHyperLink::OnLButtonUp(QPoint point) {
    // Anywhere in the control opens, not only on the text.
    if ((m_dwState & HLS_PRESSED) && rect().contains(point)) {
        FollowLink();
    }
    m_dwState &= ~(HLS_HOVER | HLS_ARMED | HLS_PRESSED);
}

void CHyperLink::OnRButtonUp() {
    if (m_dwState & HLS_SWALLOWUP) {
        m_dwState &= ~HLS_SWALLOWUP;
    } else {
        Notify(NM_RCLICK, 0);
    }
}

void CHyperLink::OnMButtonUp() {
    if (m_dwState & HLS_SWALLOWUP) {
        m_dwState &= ~HLS_SWALLOWUP;
    } else {
        Notify(HLN_MCLICK, 0);
    }
}

void CHyperLink::mouseDoubleClickEvent(QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton:
        // The first click already opened the link; its second release opens nothing.
        Notify(NM_DBLCLK, 0);
        break;
    case Qt::RightButton:
        Notify(NM_RDBLCLK, 0);
        m_dwState |= HLS_SWALLOWUP;
        break;
    case Qt::MiddleButton:
        Notify(HLN_MDBLCLK, 0);
        m_dwState |= HLS_SWALLOWUP;
        break;
    default:
        event->ignore();
        break;
    }
}

void CHyperLink::contextMenuEvent(QContextMenuEvent* event) {
    // The right button belongs to the link (click and drag notifications);
    // a menu asked for from the keyboard goes on to the parent.
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->accept();
    } else {
        event->ignore();
    }
}

// ---- Keyboard, focus, enabling ----

void CHyperLink::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && hasFocus()) {
        FollowLink();
        return;
    }
    event->ignore(); // other keys go on to the parent (Escape closes a dialog, ...)
}

void CHyperLink::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    Notify(NM_SETFOCUS, 0);
}

void CHyperLink::focusOutEvent(QFocusEvent* event) {
    if (m_dwState & HLS_HOVER) {
        CancelPointerTracking();
        m_dwState &= ~(HLS_HOVER | HLS_ARMED | HLS_PRESSED);
    }
    QWidget::focusOutEvent(event); // repaints without the focus rectangle
    Notify(NM_KILLFOCUS, 0);
}

void CHyperLink::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
    QWidget::changeEvent(event);
}

// The class's meta-object code, compiled with this file.
#include "moc_hyperlink.cpp"
