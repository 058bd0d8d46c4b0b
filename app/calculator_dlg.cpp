#include "app/calculator_dlg.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "platform/dialog_units.h"
#include "res/page_templates.h"
#include "ui/page_controls.h"

namespace {

constexpr int ID_FILE_EXIT = 32771;

} // namespace

CCalculatorDlg::CCalculatorDlg(QWidget* pParent) : QDialog(pParent) {
    m_hIcon.addFile(QStringLiteral(":/quillfen/icons/quillfen-16.png"), QSize(16, 16));
    m_hIcon.addFile(QStringLiteral(":/quillfen/icons/quillfen-32.png"), QSize(32, 32));
    m_hIcon.addFile(QStringLiteral(":/quillfen/icons/quillfen-48.png"), QSize(48, 48));
    m_hIcon.addFile(QStringLiteral(":/quillfen/icons/quillfen-256.png"), QSize(256, 256));
}

CCalculatorDlg::~CCalculatorDlg() {
    // The pages, members of this window, leave the sheet before the sheet
    // itself goes: the sheet must not report them as changing pages.
    if (m_sheet != nullptr) {
        m_sheet->disconnect(this);
    }
}

int CCalculatorDlg::DoModal() {
    Prepare();
    return exec();
}

void CCalculatorDlg::OpenWithoutWaiting() {
    Prepare();
    show();
}

void CCalculatorDlg::Prepare() {
    if (m_bInitialised) {
        return;
    }
    m_bInitialised = true;
    OnInitDialog();
    // Centred on the screen, as a window without an owner opens.
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool CCalculatorDlg::OnInitDialog() {
    BuildDialogFromTemplate(this, MainDialogTemplate());
    setWindowIcon(m_hIcon);

    // The menu bar takes its height from the client area; the window keeps its size.
    m_pMenuBar = new QMenuBar(this);
    m_pMenuBar->setNativeMenuBar(false);
    QMenu* file = m_pMenuBar->addMenu(QStringLiteral("File"));
    QAction* exit = file->addAction(QStringLiteral("Exit"));
    exit->setData(ID_FILE_EXIT);
    connect(exit, &QAction::triggered, this, &CCalculatorDlg::OnFileExit);

    AddToolsMenu();

    m_sheet = new QTabWidget(this);
    m_sheet->setFocusPolicy(Qt::TabFocus);
    m_pageMortgage.Create(m_sheet);
    m_pageLoan.Create(m_sheet);
    m_sheet->addTab(&m_pageMortgage, m_pageMortgage.Caption());
    m_sheet->addTab(&m_pageLoan, m_pageLoan.Caption());
    m_sheet->setCurrentIndex(0);
    connect(m_sheet, &QTabWidget::currentChanged, this, &CCalculatorDlg::OnPageChanged);
    OnPageChanged();

    SizePages();
    return true;
}

void CCalculatorDlg::SizePages() {
    const int w = width();
    const int menuHeight = m_pMenuBar->sizeHint().height();
    m_pMenuBar->setGeometry(0, 0, w, menuHeight);
    m_sheet->setGeometry(0, menuHeight, w, height() - menuHeight);
    // Both pages take the sheet's client size less 5 by less 30 pixels, and
    // stand directly below the tabs.
    const QSize page(m_sheet->width() - 5, m_sheet->height() - 30);
    m_pageMortgage.setFixedSize(page);
    m_pageLoan.setFixedSize(page);
}

void CCalculatorDlg::OnPageChanged() {
    // Each page is a dialog of its own with its own default button; in one
    // window only the page in front can have it.
    if (QPushButton* calculate = CalculateButton(m_sheet->currentWidget())) {
        calculate->setDefault(true);
    }
}

void CCalculatorDlg::keyPressEvent(QKeyEvent* event) {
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
    auto* tools = new QMenu(QStringLiteral("Tools"), m_pMenuBar);
    QAction* planner = tools->addAction(QStringLiteral("Repayment planner..."));
    planner->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(planner, &QAction::triggered, this, &CCalculatorDlg::OnToolsPlanner);
    // Right after File, whatever menus follow it.
    const QList<QAction*> menus = m_pMenuBar->actions();
    m_pMenuBar->insertMenu(menus.size() > 1 ? menus[1] : nullptr, tools);
}

void CCalculatorDlg::OnToolsPlanner() {
    if (m_pPlanner != nullptr) {
        m_pPlanner->showNormal();
        m_pPlanner->raise();
        m_pPlanner->activateWindow();
        return;
    }
    // Read as "Calculate" reads the page: a bad field gets the page's message.
    const std::optional<LoanTerms> terms = m_sheet->currentWidget() == &m_pageLoan
                                               ? m_pageLoan.ReadTermsForPlan()
                                               : m_pageMortgage.ReadTermsForPlan();
    if (!terms) {
        return;
    }
    m_pPlanner = new PlannerWindow(*terms, this);
    m_pPlanner->show();
}

void CCalculatorDlg::done(int result) {
    if (m_pPlanner != nullptr) {
        m_pPlanner->close();
    }
    QDialog::done(result);
}

void CCalculatorDlg::OnFileExit() {
    // Ends at once: nothing is read from the pages, nothing is asked.
    done(QDialog::Rejected);
}
