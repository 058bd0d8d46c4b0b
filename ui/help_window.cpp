#include "ui/help_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/window_keys.h"

namespace {

QPointer<HelpWindow>& OpenWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

QUrl GuidePage() {
    return QUrl(QStringLiteral("qrc:/quillfen/help/quillfen-help.html"));
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), m_browser(new QTextBrowser(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Quillfen Help"));
    setAccessibleName(windowTitle());
    m_browser->setAccessibleName(tr("User guide"));
    // Links within the guide move in it; links out of it go to the browser.
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(GuidePage());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);

    AddCloseKeys(this);

    // A page of text: readable lines, most of the screen's height.
    const QFontMetrics metrics(font());
    QSize size(metrics.averageCharWidth() * 90, metrics.height() * 40);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    }
    resize(size);
}

HelpWindow* HelpWindow::Show(const QString& section) {
    // A modal window (the report window) blocks every window but its own:
    // the guide opened from it belongs to it, and goes when it goes.
    QWidget* owner = QApplication::activeModalWidget();
    QPointer<HelpWindow>& window = OpenWindow();
    if (window != nullptr && window->parentWidget() != owner) {
        window->setParent(owner, Qt::Window);
    }
    if (window == nullptr) {
        window = new HelpWindow(owner);
    }
    if (section.isEmpty()) {
        window->m_browser->setSource(GuidePage());
    } else {
        window->m_browser->scrollToAnchor(section);
    }
    window->showNormal();
    window->raise();
    window->activateWindow();
    window->m_browser->setFocus(Qt::OtherFocusReason);
    return window;
}

HelpWindow* HelpWindow::Open() {
    return OpenWindow();
}

void AddHelpKey(QWidget* window, const QString& section) {
    AddWindowCommand(window, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1),
                     [section] { HelpWindow::Show(section); });
}

// The class's meta-object code, compiled with this file.
#include "moc_help_window.cpp"
