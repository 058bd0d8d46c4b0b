#include "app/calculator_dlg.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "app/application_info.h"
#include "platform/application_name.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_units.h"
#include "platform/window_keys.h"
#include "platform/window_placement.h"
#include "res/page_templates.h"
#include "ui/deals/deal_window_memory.h"
#include "ui/help_window.h"
#include "ui/link_address.h"
#include "ui/planner/planner_memory.h"

namespace {

const QString kPositionKey = QStringLiteral("MainWindow/position");

// A screen reader hears the main window as the application's window (a
// frame), not as the dialog its class is made from.
QAccessibleInterface* MainWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("CCalculatorDlg") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

CCalculatorDlg::CCalculatorDlg(QWidget* pParent) : CDialog(pParent) {
    m_hIcon.addFile(QStringLiteral(":/quillfen/icons/quillfen-16.png"), QSize(16, 16));
    m_hIcon.addFile(QStringLiteral(":/quillfen/icons/quillfen-32.png"), QSize(32, 32));
    m_hIcon.addFile(QStringLiteral(":/quillfen/icons/quillfen-48.png"), QSize(48, 48));
    m_hIcon.addFile(QStringLiteral(":/quillfen/icons/quillfen-256.png"), QSize(256, 256));
    static const bool heard = [] {
        QAccessible::installFactory(&MainWindowAccessible);
        return true;
    }();
    Q_UNUSED(heard);
}

CCalculatorDlg::~CCalculatorDlg() {
    // The pages, members of this window, leave the sheet before the sheet
    // itself goes: the sheet must not report them as changing pages.
    if (m_sheet != nullptr) {
        m_sheet->disconnect(this);
    }
}

void CCalculatorDlg::CentreOnScreen() {
    // Centred on the screen, as a window without an owner opens.
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void CCalculatorDlg::OnInitDialog() {
    BuildDialogFromTemplate(this, MainDialogTemplate());
    // The application's main window, not a dialog: the desktop lists it in
    // its task bar and attaches it to no other window.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    setWindowIcon(m_hIcon);
    KeepAltKeysFromControls();

    // The menu bar takes its height from the client area; the window keeps its size.
    m_pMenuBar = new QMenuBar(this);
    m_pMenuBar->setNativeMenuBar(false);
    QMenu* file = m_pMenuBar->addMenu(tr("&File"));
    QAction* reset = file->addAction(tr("&Reset to defaults"));
    connect(reset, &QAction::triggered, this, &CCalculatorDlg::OnFileResetToDefaults);
    file->addSeparator();
    QAction* exit = file->addAction(tr("E&xit"));
    // Ctrl+Q quits from every window of the application (a report window
    // open blocks it, as it blocks the menus).
    exit->setShortcuts(CommandKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    exit->setShortcutContext(Qt::ApplicationShortcut);
    connect(exit, &QAction::triggered, this, &CCalculatorDlg::OnFileExit);
    AddToolsMenu();
    QMenu* help = m_pMenuBar->addMenu(tr("&Help"));
    // F1 opens the guide at the part about the page in front.
    QAction* guide = help->addAction(tr("Quillfen &Help"));
    guide->setShortcuts(CommandKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    connect(guide, &QAction::triggered, this, [this] {
        HelpWindow::Show(m_sheet->currentWidget() == &m_pageLoan ? QStringLiteral("loan")
                                                                 : QStringLiteral("mortgage"));
    });
    QAction* about = help->addAction(tr("&About Quillfen..."));
    connect(about, &QAction::triggered, this, &CCalculatorDlg::OnAppAbout);

    m_sheet = new QTabWidget(this);
    m_sheet->setFocusPolicy(Qt::TabFocus);
    m_pageMortgage.Create(m_sheet);
    m_pageLoan.Create(m_sheet);
    m_sheet->addTab(&m_pageMortgage, m_pageMortgage.Caption());
    m_sheet->addTab(&m_pageLoan, m_pageLoan.Caption());
    m_sheet->setCurrentIndex(0);
    connect(m_sheet, &QTabWidget::currentChanged, this, &CCalculatorDlg::OnPageChanged);
    OnPageChanged();
    // Typing starts in the first field of the page in front.
    if (QWidget* first = m_pageMortgage.FirstInput()) {
        first->setFocus(Qt::OtherFocusReason);
    }

    // The pages show their defaults now; what they held when the program
    // last closed replaces them, and a page read for a report or a plan is
    // remembered at once, so that a crash loses little.
    m_mortgageMemory.emplace(m_pageMortgage, QStringLiteral("Mortgage"));
    m_loanMemory.emplace(m_pageLoan, QStringLiteral("Loan"));
    m_mortgageMemory->Restore();
    m_loanMemory->Restore();
    connect(&m_pageMortgage, &CPaymentPage::FieldsRead, this,
            [this] { m_mortgageMemory->Store(); });
    connect(&m_pageLoan, &CPaymentPage::FieldsRead, this, [this] { m_loanMemory->Store(); });

    // Where the style made the pages larger than their templates, the window
    // grows by as much, keeping the template's margins around them.
    // Both pages spread over the size of the larger.
    const QSize shared = m_pageMortgage.NeededSize().expandedTo(m_pageLoan.NeededSize());
    m_pageMortgage.FillSize(shared);
    m_pageLoan.FillSize(shared);
    const QSize growth = m_pageMortgage.GrowthForStyle().expandedTo(m_pageLoan.GrowthForStyle());
    setFixedSize(size() + growth);
    SizePages();
    CentreOnScreen();
}

void CCalculatorDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FitWindowToPages();
    // Once the window has its final size: the place is checked with it.
    if (!m_bPlaced) {
        m_bPlaced = true;
        RestoreWindowPosition(this, kPositionKey);
    }
}

void CCalculatorDlg::FitWindowToPages() {
    // The sheet lays out its tabs and frame only once shown. Then the window
    // takes the size at which the sheet's page area is what the pages'
    // controls and their margins need: no less, and no empty strip beside.
    const QWidget* area = m_pageMortgage.parentWidget();
    if (area == nullptr) {
        return;
    }
    const QSize needed = m_pageMortgage.NeededSize().expandedTo(m_pageLoan.NeededSize());
    const QSize change = needed - area->size();
    if (change.isNull()) {
        return;
    }
    setFixedSize(size() + change);
    SizePages();
    CentreOnScreen();
}

void CCalculatorDlg::SizePages() {
    const int w = width();
    const int menuHeight = m_pMenuBar->sizeHint().height();
    m_pMenuBar->setGeometry(0, 0, w, menuHeight);
    // The pages fill the sheet's page area.
    m_sheet->setGeometry(0, menuHeight, w, height() - menuHeight);
}

void CCalculatorDlg::OnPageChanged() {
    // Each page is a dialog of its own with its own default button; in one
    // window only the page in front can have it.
    if (QPushButton* calculate = CalculateButton(m_sheet->currentWidget())) {
        calculate->setDefault(true);
    }
    // A page brought to the front while the focus was in the other (a click
    // on its tab, its Alt+letter) takes the focus in its first field, as the
    // window opens: the sheet would give it to the page's first control, the
    // link, where Enter opens a browser rather than calculating.
    const auto* page = static_cast<const CPropertyPage*>(m_sheet->currentWidget());
    if (page != nullptr && page->isAncestorOf(QApplication::focusWidget())) {
        if (QWidget* first = page->FirstInput()) {
            first->setFocus(Qt::OtherFocusReason);
        }
    }
}

void CCalculatorDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc would drop everything typed: the window closes only on request.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QPushButton* calculate = CalculateButton(m_sheet->currentWidget());
        if (calculate != nullptr && calculate->isEnabled()) {
            calculate->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void CCalculatorDlg::AddToolsMenu() {
    QMenu* tools = m_pMenuBar->addMenu(tr("&Tools"));
    QAction* planner = tools->addAction(tr("Repayment &planner..."));
    planner->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(planner, &QAction::triggered, this, &CCalculatorDlg::OnToolsPlanner);
    QAction* deals = tools->addAction(tr("Compare &deals..."));
    deals->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(deals, &QAction::triggered, this, &CCalculatorDlg::OnToolsCompareDeals);
}

namespace {

// A tool window that is open comes to the front; true when there was one.
bool BringToFront(QWidget* window) {
    if (window == nullptr) {
        return false;
    }
    window->showNormal();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace

std::optional<LoanTerms> CCalculatorDlg::ReadFrontPageTerms() {
    // Read as "Calculate" reads the page: a bad field gets the page's message.
    return m_sheet->currentWidget() == &m_pageLoan ? m_pageLoan.ReadTermsForPlan()
                                                   : m_pageMortgage.ReadTermsForPlan();
}

void CCalculatorDlg::OnToolsPlanner() {
    if (BringToFront(m_pPlanner)) {
        return;
    }
    if (const std::optional<LoanTerms> terms = ReadFrontPageTerms()) {
        m_pPlanner = new PlannerWindow(*terms, this);
        m_pPlanner->show();
    }
}

void CCalculatorDlg::OnToolsCompareDeals() {
    if (BringToFront(m_pDeals)) {
        return;
    }
    if (const std::optional<LoanTerms> terms = ReadFrontPageTerms()) {
        m_pDeals = new DealComparisonWindow(*terms, this);
        m_pDeals->show();
    }
}

void CCalculatorDlg::done(int result) {
    if (m_pPlanner != nullptr) {
        m_pPlanner->close();
    }
    if (m_pDeals != nullptr) {
        m_pDeals->close();
    }
    if (m_mortgageMemory && m_loanMemory) {
        m_mortgageMemory->Store();
        m_loanMemory->Store();
    }
    if (isVisible()) {
        StoreWindowPosition(this, kPositionKey);
    }
    QDialog::done(result);
}

void CCalculatorDlg::OnFileResetToDefaults() {
    // The planner and the deal comparison were filled from the pages' old
    // values: they close (keeping their geometry), and then their inputs are
    // forgotten with the pages'.
    if (m_pPlanner != nullptr) {
        m_pPlanner->close();
    }
    if (m_pDeals != nullptr) {
        m_pDeals->close();
    }
    ForgetPlannerInputs();
    ForgetDealWindowInputs();
    m_mortgageMemory->Reset();
    m_loanMemory->Reset();
}

void CCalculatorDlg::OnFileExit() {
    // Ends at once: nothing is read from the pages, nothing is asked.
    done(QDialog::Rejected);
}

void CCalculatorDlg::OnAppAbout() {
    const QString site = QString::fromStdString(LinkAddress("")).toHtmlEscaped();
    const QString licence = tr("Licence: %1.").arg(ApplicationLicence());
    const QString text =
        QStringLiteral("<h3>%1 %2</h3><p>%3</p><p><a href=\"%4\">%4</a></p><p>%5</p>")
            .arg(ApplicationName(), ApplicationVersion(), ApplicationDescription().toHtmlEscaped(),
                 site, licence.toHtmlEscaped());
    QMessageBox::about(this, tr("About %1").arg(ApplicationName()), text);
}

// The class's meta-object code, compiled with this file.
#include "moc_calculator_dlg.cpp"
