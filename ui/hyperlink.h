#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "platform/label_name.h"
#include "platform/notification.h"
#include "platform/shell_open.h"

// State flags of a link (CHyperLink::State()).
inline constexpr std::uint32_t HLS_VISITED = 1u << 2;    // opened once; stays set
inline constexpr std::uint32_t HLS_RDRAG = 1u << 24;     // the armed press was a right press
inline constexpr std::uint32_t HLS_SWALLOWUP = 1u << 25; // the next middle/right release is eaten
inline constexpr std::uint32_t HLS_URLSET = 1u << 28;    // SetURL was called; stays set
inline constexpr std::uint32_t HLS_HOVER = 1u << 29; // the pointer is being tracked over the link
inline constexpr std::uint32_t HLS_ARMED = 1u << 30; // a press landed on the text: a drag may start
inline constexpr std::uint32_t HLS_PRESSED = 1u << 31; // a press landed in the control

// Notification codes of a link, besides the common NM_ codes. (Written
// without ": int", which lupdate's reader does not follow: it would lose the
// class below and the context of its texts.)
enum HyperLinkNotifyCode {
    HLN_MDBLCLK = -81,    // middle double-click
    HLN_MCLICK = -82,     // middle button released (not after a double-click)
    HLN_ENDRDRAG = -83,   // a right-button drag ended; value = drop effect
    HLN_BEGINRDRAG = -84, // a right-button drag is about to start; answer 0 to cancel
    HLN_ENDDRAG = -85,    // a left-button drag ended; value = drop effect
    HLN_BEGINDRAG = -86,  // a left-button drag is about to start; answer 0 to cancel
    HLN_MOUSELEAVE = -87, // the pointer left the link
    HLN_MOUSEHOVER = -88, // the pointer rested over the link
    HLN_MOUSEENTER = -89, // the pointer entered the link
    HLN_NAVIGATE = -90,   // the link is about to be opened; answer 0 to cancel
};

// The record a link sends its parent. The parent may change value to answer.
struct HLNOTIFY {
    NotifyHeader hdr;
    std::int32_t value = 0;     // in: 0, 1 for the cancellable codes, or the drop effect
    std::uint32_t keyFlags = 0; // KeyFlag bits at the time of sending
    QPoint pt;                  // the pointer's screen position for the event being handled
};
static_assert(std::is_standard_layout_v<HLNOTIFY>, "HLNOTIFY must start with its header");

// The link record behind header, or null when header was not sent by a link.
HLNOTIFY* AsLinkNotification(NotifyHeader& header);

// The text rectangle of a link: the text's extent placed at the edge offset,
// widened by half an edge on every side.
QRect LinkTextRect(QSize textExtent, int edgeX, int edgeY);

// A web link drawn as coloured, underlined text. It stands where a page's push
// button stands, opens its address in the default browser on a click, Enter
// or the Alt+letter its text marks with '&', lets the address be dragged out,
// and tells its parent about every step with HLNOTIFY records.
class CHyperLink : public QWidget {
    Q_OBJECT

public:
    explicit CHyperLink(QWidget* parent = nullptr);
    ~CHyperLink() override;

    // Both store the 8-bit text (null counts as empty) and redraw once the
    // control is on screen. Neither changes the tooltip fixed at binding.
    // The link text may mark its mnemonic as a button's does ("Cl&ick").
    void SetURL(const char* url);
    void SetLinkText(const char* text);

    // Takes the place of button: its parent, geometry, control id, enabled and
    // shown state, explicitly set font and place in the tab order. The button
    // is hidden, loses its id and is deleted later. Then sets the link up.
    // Returns false and does nothing when button is null or has no parent.
    bool BindTo(QWidget* button);

    std::uint32_t State() const { return m_dwState; }
    // The link text as set, its mnemonic marked with '&'.
    QString LinkText() const { return QString::fromLocal8Bit(m_strText); }
    // Room to draw the text whole with its focus frame around it.
    QSize minimumSizeHint() const override;
    // The text rectangle of the last paint; empty before the first.
    QRect TextRect() const { return m_rcText; }

protected:
    // Sets up the tooltip (the address, or the text without one) and the cursor.
    void InitLink();
    // Sends code and value to the parent and returns the value it left; 0
    // without a parent.
    int Notify(int code, int value);
    // Opens the address, unless the parent cancels; the link is visited from
    // then on. When nothing could open it, an error box says so.
    void FollowLink();
    std::uint32_t GetKeyFlags() const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class AccessibleHyperLink; // reads the text and address, opens the link

    void OnButtonDown(QPoint point, bool rightButton);
    void OnLButtonUp(QPoint point);
    void OnRButtonUp();
    void OnMButtonUp();
    void OnMouseHover();
    void OnMouseLeave();
    void StartPointerTracking(QPoint point);
    void CancelPointerTracking();
    void RestartHoverIfMoved(QPoint point);
    void DragIfMovedFarEnough(QPoint point, Qt::MouseButtons buttons);
    QByteArray AddressOrText() const;
    // The link text as shown, without its mnemonic marker.
    MnemonicText Shown() const;
    void EnsureFonts();

    // The colours the link is drawn in, from the palette it has now: blue,
    // purple once visited, blue under the pointer, on the window's
    // background; on a dark background the palette's link colours instead.
    struct LinkColours {
        QColor background;
        QColor link;
        QColor visited;
        QColor hover;
        QColor disabled;
    };
    LinkColours Colours() const;

    OpenRequest m_sei; // the launch request, rebuilt at each activation once an address is set
    QByteArray m_strURL;
    QByteArray m_strText;
    QPoint m_ptDragStart;
    std::uint32_t m_dwState = 0;
    int m_mnemonicId = 0; // the text's Alt+letter, grabbed as a shortcut of the window
    QRect m_rcText;
    std::optional<QFont> m_fontNormal;
    std::optional<QFont> m_fontUnderline;

    // Pointer tracking: a one-shot hover timer that restarts while the
    // pointer wanders, and whether a leave is still to be reported.
    QTimer m_hoverTimer;
    QPoint m_ptHoverAnchor;
    bool m_bTrackingLeave = false;
    QPoint m_ptPointer;                   // last pointer position seen, client coordinates
    std::optional<QPoint> m_ptMessagePos; // screen position of the pointer event being handled
};
