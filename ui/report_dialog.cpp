#include "ui/report_dialog.h"

#include <algorithm>
#include <string_view>

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/control_id.h"
#include "platform/dialog_builder.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "platform/window_keys.h"
#include "platform/window_placement.h"
#include "report/report_title.h"
#include "report/schedule_csv.h"
#include "res/report_dialog_template.h"
#include "ui/document_export.h"
#include "ui/help_window.h"

namespace {

// Where the report window's geometry is remembered between runs.
const QString kGeometryKey = QStringLiteral("ReportWindow/geometry");

// The most a window's client area may take of the screen's free area: the
// rest is left for its frame and title (not known before it shows).
QSize ClientRoom(const QScreen* screen) {
    const QSize available = screen->availableGeometry().size();
    return QSize(available.width() * 19 / 20, available.height() * 17 / 20);
}

} // namespace

CReportDialog::CReportDialog(QWidget* pParent) : CDialog(pParent) {
    m_layout.m_pOwner = this;

    m_bBuilt = BuildDialogFromTemplate(
        this, ReportDialogTemplate(),
        [this](const ControlTemplate& control, QWidget* parent) -> QWidget* {
            if (control.kind != ControlClass::Custom ||
                control.customClass != kBrowserControlClass) {
                return nullptr;
            }
            m_browser.setParent(parent);
            return &m_browser;
        });

    m_browser.setAccessibleName(tr("Report"));
    connect(&m_browser, &CExplorer1::NavigateComplete2, this, &CReportDialog::OnNavigateComplete2);
    connect(&m_browser, &CExplorer1::DocumentComplete, this, &CReportDialog::OnDocumentComplete);
    const struct {
        int id;
        void (CReportDialog::*handler)();
    } commands[] = {
        {IDOK, &CReportDialog::OnBnClickedClose},
        {IDC_PRINT, &CReportDialog::OnBnClickedPrint},
        {IDC_PRINT_PREVIEW, &CReportDialog::OnBnClickedPrintPreview},
        {IDC_SAVE_AS, &CReportDialog::OnBnClickedSaveAs},
    };
    for (const auto& command : commands) {
        if (auto* button = qobject_cast<QPushButton*>(FindControl(this, command.id))) {
            connect(button, &QPushButton::clicked, this, command.handler);
        }
    }

    const struct {
        QKeySequence::StandardKey command;
        QKeyCombination usual;
        void (CReportDialog::*handler)();
    } shortcuts[] = {
        {QKeySequence::Print, Qt::CTRL | Qt::Key_P, &CReportDialog::OnBnClickedPrint},
        {QKeySequence::Save, Qt::CTRL | Qt::Key_S, &CReportDialog::OnBnClickedSaveAs},
        {QKeySequence::Close, Qt::CTRL | Qt::Key_W, &CReportDialog::OnBnClickedClose},
    };
    for (const auto& shortcut : shortcuts) {
        AddWindowCommand(this, shortcut.command, QKeySequence(shortcut.usual),
                         [this, handler = shortcut.handler] { (this->*handler)(); });
    }
    AddHelpKey(this, QStringLiteral("report"));
    KeepAltKeysFromControls();

    // Tab follows the screen: the report, then the buttons left to right.
    QWidget* previous = &m_browser;
    for (int id : {IDC_PRINT_PREVIEW, IDC_PRINT, IDC_SAVE_AS, IDOK}) {
        if (QWidget* next = FindControl(this, id)) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
}

CReportDialog::~CReportDialog() = default;

bool CReportDialog::PrepareWindow() {
    if (!m_bBuilt) {
        // A window without its controls would show nothing and could not be
        // closed with its button: say so instead of opening it.
        ShowErrorBox(QApplication::activeWindow(), tr("The report window could not be made."));
        return false;
    }
    if (parentWidget() == nullptr) {
        QWidget* owner = QApplication::activeWindow();
        if (owner != nullptr && owner != this) {
            setParent(owner, windowFlags());
        }
    }
    setWindowModality(Qt::ApplicationModal);
    return true;
}

void CReportDialog::OnInitDialog() {
    m_layout.AddStretchY(&m_browser);
    m_layout.AddStretchX(&m_browser);
    m_layout.AddMoveY(IDOK);
    m_layout.AddMoveY(IDC_PRINT);
    m_layout.AddMoveY(IDC_PRINT_PREVIEW);
    m_layout.AddMoveY(IDC_SAVE_AS);
    // Once the anchors are measured: the layout follows the new size.
    SizeToScreen();
    // The size the user left it at, if any, still within the screen.
    if (RestoreWindowGeometry(this, kGeometryKey) && screen() != nullptr) {
        resize(size().boundedTo(ClientRoom(screen())).expandedTo(minimumSize()));
    }

    m_browser.SetDocumentName(DocumentTitle());
    m_browser.Navigate(QStringLiteral("about:blank"));

    if (QWidget* close = FindControl(this, IDOK)) {
        close->setFocus(Qt::OtherFocusReason);
    }
}

void CReportDialog::SizeToScreen() {
    // Smallest: the row of buttons whole, and a few lines of the report above it.
    QRect buttons;
    for (int id : {IDOK, IDC_PRINT, IDC_PRINT_PREVIEW, IDC_SAVE_AS}) {
        if (const QWidget* button = FindControl(this, id)) {
            buttons |= button->geometry();
        }
    }
    const int lines = 4 * m_browser.fontMetrics().lineSpacing();
    QSize smallest(buttons.right() + 1 + buttons.left(), height() - m_browser.height() + lines);

    // Opened tall enough to read a schedule: most of the screen's height, with
    // room left for the window's frame and the desktop's panels.
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    QSize size = this->size();
    if (screen != nullptr) {
        const QSize available = ClientRoom(screen);
        smallest = smallest.boundedTo(available);
        size.setHeight(std::max(size.height(), available.height()));
        size = size.boundedTo(available);
    }
    setMinimumSize(smallest);
    resize(size.expandedTo(smallest));
}

void CReportDialog::OnNavigateComplete2(const void* pDisp, const QString& url) {
    Q_UNUSED(url);
    // A navigation without a frame has nothing to wait for.
    if (m_reportLoad == ReportLoad::AwaitingNavigation && pDisp != nullptr) {
        m_pLoadFrame = pDisp;
        m_reportLoad = ReportLoad::AwaitingDocument;
    }
}

void CReportDialog::OnDocumentComplete(const void* pDisp, const QString& url) {
    Q_UNUSED(url);
    if (m_reportLoad != ReportLoad::AwaitingDocument || pDisp != m_pLoadFrame) {
        return;
    }
    // Set first, so that no later completion (of the report itself, or of a
    // later navigation) hands the report over again.
    m_reportLoad = ReportLoad::HandedOver;
    m_pLoadFrame = nullptr;
    if (m_browser.InitNew()) {
        m_browser.Load(QByteArray(m_strHtml.data(), static_cast<qsizetype>(m_strHtml.size())));
    }
}

QString CReportDialog::DocumentTitle() const {
    if (!m_plan) {
        return windowTitle();
    }
    const std::string_view title = PaymentReportTitle(m_plan->terms.kind);
    return QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size()));
}

void CReportDialog::OnBnClickedClose() {
    accept();
}

void CReportDialog::accept() {
    done(IDOK);
}

void CReportDialog::reject() {
    done(IDCANCEL);
}

void CReportDialog::done(int result) {
    if (isVisible()) {
        StoreWindowGeometry(this, kGeometryKey);
    }
    CDialog::done(result);
}

void CReportDialog::OnBnClickedPrint() {
    m_browser.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER);
}

void CReportDialog::OnBnClickedPrintPreview() {
    m_browser.ExecWB(OLECMDID_PRINTPREVIEW, OLECMDEXECOPT_PROMPTUSER);
}

void CReportDialog::OnBnClickedSaveAs() {
    ExportedDocument document;
    document.html = [this] {
        return QByteArray(m_strHtml.data(), static_cast<qsizetype>(m_strHtml.size()));
    };
    document.title = DocumentTitle();
    if (m_plan) {
        document.scheduleCsv = [this] {
            const std::string csv = ScheduleCsv(*m_plan);
            return QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
        };
    }
    document.pdf = m_pdfSource;
    ExportDocument(this, QString(), document);
}

void CReportDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    m_layout.Resize();
}

// The class's meta-object code, compiled with this file.
#include "moc_report_dialog.cpp"
