#include "ui/report_dialog.h"

#include <cstdint>

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>

#include "platform/control_id.h"
#include "platform/message_box.h"
#include "platform/safe_file_write.h"
#include "platform/standard_ids.h"
#include "res/report_dialog_template.h"

namespace {

// The save dialog's file types, "All files" first and selected. "*" rather
// than "*.*", which here would hide every file without an extension.
const QStringList& ReportFileFilters() {
    static const QStringList filters{QStringLiteral("All files (*)"),
                                     QStringLiteral("HTML files (*.htm)")};
    return filters;
}

} // namespace

CReportDialog::CReportDialog(QWidget* pParent) : QDialog(pParent) {
    m_layout.m_pOwner = this;

    const bool built = BuildDialogFromTemplate(
        this, ReportDialogTemplate(), [this](const ControlTemplate& control, QWidget* parent) -> QWidget* {
            if (control.kind != ControlClass::Custom || control.customClass != kBrowserControlClass) {
                return nullptr;
            }
            m_browser.setParent(parent);
            return &m_browser;
        });
    Q_ASSERT(built);
    Q_UNUSED(built);

    m_browser.setAccessibleName(QStringLiteral("Report"));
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
}

CReportDialog::~CReportDialog() = default;

const void* CReportDialog::LoadedMarker() {
    return reinterpret_cast<const void*>(~std::uintptr_t{0});
}

void CReportDialog::PrepareWindow() {
    if (parentWidget() == nullptr) {
        QWidget* owner = QApplication::activeWindow();
        if (owner != nullptr && owner != this) {
            setParent(owner, windowFlags());
        }
    }
    setWindowModality(Qt::ApplicationModal);
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
}

void CReportDialog::OnInitDialog() {
    m_layout.AddStretchY(&m_browser);
    m_layout.AddStretchX(&m_browser);
    m_layout.AddMoveY(IDOK);
    m_layout.AddMoveY(IDC_PRINT);
    m_layout.AddMoveY(IDC_PRINT_PREVIEW);
    m_layout.AddMoveY(IDC_SAVE_AS);

    m_browser.Navigate(QStringLiteral("about:blank"));

    if (QWidget* close = FindControl(this, IDOK)) {
        close->setFocus(Qt::OtherFocusReason);
    }
}

int CReportDialog::DoModal() {
    PrepareWindow();
    return exec();
}

void CReportDialog::OpenWithoutWaiting() {
    PrepareWindow();
    show();
}

void CReportDialog::OnNavigateComplete2(const void* pDisp, const QString& url) {
    Q_UNUSED(url);
    if (m_pLoadFrame == nullptr) {
        m_pLoadFrame = pDisp;
    }
}

void CReportDialog::OnDocumentComplete(const void* pDisp, const QString& url) {
    Q_UNUSED(url);
    if (m_pLoadFrame == nullptr || pDisp != m_pLoadFrame) {
        return;
    }
    // Set first, so that no later completion (of the report itself, or of a
    // later navigation) hands the report over again.
    m_pLoadFrame = LoadedMarker();
    if (m_browser.InitNew()) {
        m_browser.Load(QByteArray(m_strHtml.data(), static_cast<qsizetype>(m_strHtml.size())));
    }
}

void CReportDialog::OnBnClickedClose() { accept(); }

void CReportDialog::accept() { done(IDOK); }

void CReportDialog::reject() { done(IDCANCEL); }

void CReportDialog::OnBnClickedPrint() {
    m_browser.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER);
}

void CReportDialog::OnBnClickedPrintPreview() {
    m_browser.ExecWB(OLECMDID_PRINTPREVIEW, OLECMDEXECOPT_PROMPTUSER);
}

void CReportDialog::OnBnClickedSaveAs() {
    // A new dialog every time: it always opens with an empty file name.
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(ReportFileFilters());
    dialog.selectNameFilter(ReportFileFilters().front());
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().front();
    const QByteArray bytes(m_strHtml.data(), static_cast<qsizetype>(m_strHtml.size()));
    const FileErrorCause cause = WriteFileSafely(path, bytes);
    if (cause != FileErrorCause::None) {
        ShowErrorBox(this, FileErrorText(cause, path));
    }
}

void CReportDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    m_layout.Resize();
}
