#include "ui/deals/deal_comparison_window.h"

#include <algorithm>

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "calc/financing.h"
#include "platform/core_text.h"
#include "platform/input_problem.h"
#include "platform/message_box.h"
#include "platform/window_accessible.h"
#include "platform/window_keys.h"
#include "ui/deals/current_deal_panel.h"
#include "ui/deals/deal_cost_chart_view.h"
#include "ui/deals/deal_loan_panel.h"
#include "ui/deals/deal_output.h"
#include "ui/deals/deal_overpayments_panel.h"
#include "ui/deals/deal_results_model.h"
#include "ui/deals/deal_table_model.h"
#include "ui/deals/deal_window_memory.h"
#include "ui/deals/wrapped_text_area.h"
#include "ui/help_window.h"
#include "ui/planner/planner_labels.h"

namespace {

// Typing waits this long for the next key before the deals are compared
// again, so that a number typed digit by digit is read once, when it is whole.
constexpr int kTypingPauseMs = 250;

QGroupBox* Group(const QString& title, QWidget* content) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(content);
    return group;
}

// The height of a table that shows rows rows, with room for a sideways scroll
// bar when its columns are wider than the window.
int TableHeight(const QTableView* view, int rows) {
    return 2 * view->frameWidth() + view->horizontalHeader()->sizeHint().height() +
           rows * view->verticalHeader()->defaultSectionSize() +
           view->horizontalScrollBar()->sizeHint().height();
}

void SetRowHeights(QTableView* view) {
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 5);
}

// The loan a page gives the window: what it finances, over its years.
DealComparisonInputs PageLoan(const LoanTerms& terms) {
    DealComparisonInputs loan;
    loan.amount = FinancingOf(terms).amountFinanced;
    loan.years = terms.years;
    loan.currency = terms.currency;
    return loan;
}

} // namespace

DealComparisonWindow::DealComparisonWindow(const LoanTerms& pageTerms, QWidget* owner)
    : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Compare deals"));
    HearWidgetWindowsAsWindows(); // a window named by its title
    if (owner != nullptr) {
        setWindowIcon(owner->windowIcon());
    }

    auto* columns = new QSplitter(Qt::Horizontal, this);
    columns->addWidget(BuildInputs());
    // The deals and the comparison take the room their rows need, down to a
    // few rows each on a short screen (they scroll then); the chart the rest.
    auto* right = new QWidget;
    auto* rows = new QVBoxLayout(right);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(BuildDeals());
    rows->addWidget(BuildResults());
    rows->addWidget(BuildChart(), 1);
    columns->addWidget(right);
    columns->setStretchFactor(0, 0);
    columns->setStretchFactor(1, 1);
    columns->setChildrenCollapsible(false);
    columns->handle(1)->setAccessibleName(tr("Resize the inputs and the results"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(columns, 1);
    layout->addWidget(BuildButtons());
    AddShortcuts();
    SetTabOrder();
    ApplyPalette();

    m_loan->Show(PageLoan(pageTerms), false);
    QSize size(1360, 1000);
    if (const QScreen* screen = owner != nullptr ? owner->screen() : this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    }
    resize(size);
    // What the window held when it last closed, before its first computation
    // and before edits are watched: restoring is no edit.
    RememberDealWindow(this, pageTerms);
    ConnectEdits();
    SetScenarioFormat(JsonScenarioFormat());
    UpdateButtons();
    UpdateDealButtons();
    FitTables();
    m_loan->Amount()->setFocus(Qt::OtherFocusReason);
    Recalculate();
}

DealComparisonWindow::~DealComparisonWindow() {
    // A computation still running finishes on its own; its result is dropped.
    m_watcher.disconnect(this);
    // A window deleted with its owner, without being closed first, is closed
    // by QWidget's destructor, which moves the focus out of a field (an edit
    // that ends) and sends events: none may reach this window's own code,
    // which is gone by then. Nothing is remembered from such a window.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
        removeEventFilter(child);
    }
}

QWidget* DealComparisonWindow::BuildInputs() {
    auto* inputs = new QWidget;
    auto* column = new QVBoxLayout(inputs);
    m_loan = new DealLoanPanel;
    m_overpayments = new DealOverpaymentsPanel;
    m_current = new CurrentDealPanel;
    column->addWidget(Group(tr("Loan"), m_loan));
    column->addWidget(Group(tr("Overpayments on every deal"), m_overpayments));
    column->addWidget(Group(tr("Current deal"), m_current));
    column->addStretch(1);
    // One label column for the three forms, so that their fields line up.
    AlignLabelColumns({m_loan->findChild<QFormLayout*>(), m_overpayments->findChild<QFormLayout*>(),
                       m_current->findChild<QFormLayout*>()});

    auto* scroll = new QScrollArea;
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // its fields take the focus, not the area
    scroll->setMinimumWidth(inputs->sizeHint().width() + 20);
    return scroll;
}

QWidget* DealComparisonWindow::BuildDeals() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("&Deals:"), pane);
    m_deals = new DealTableModel(this);
    m_dealsView = new QTableView(pane);
    m_dealsView->setObjectName(QStringLiteral("deals"));
    m_dealsView->setModel(m_deals);
    NameByLabel(title, m_dealsView);
    // Tab leaves the table, as it leaves any other field; the arrow keys move
    // from cell to cell, and typing or F2 edits one.
    m_dealsView->setTabKeyNavigation(false);
    m_dealsView->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_dealsView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_dealsView->setWordWrap(false);
    SetRowHeights(m_dealsView);
    m_dealsView->horizontalHeader()->setDefaultSectionSize(
        m_dealsView->fontMetrics().horizontalAdvance(QStringLiteral("5,4,3,2,1 and more")));
    m_dealsView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_dealsView->setCurrentIndex(m_deals->index(0, 0));

    auto* buttons = new QHBoxLayout;
    m_addDeal = new QPushButton(tr("&Add deal"), pane);
    m_removeDeal = new QPushButton(tr("Re&move deal"), pane);
    m_duplicateDeal = new QPushButton(tr("Duplicat&e deal"), pane);
    m_addDeal->setObjectName(QStringLiteral("addDeal"));
    m_removeDeal->setObjectName(QStringLiteral("removeDeal"));
    m_duplicateDeal->setObjectName(QStringLiteral("duplicateDeal"));
    for (QPushButton* button : {m_addDeal, m_removeDeal, m_duplicateDeal}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    connect(m_addDeal, &QPushButton::clicked, this, &DealComparisonWindow::AddDeal);
    connect(m_removeDeal, &QPushButton::clicked, this, &DealComparisonWindow::RemoveDeal);
    connect(m_duplicateDeal, &QPushButton::clicked, this, &DealComparisonWindow::DuplicateDeal);

    layout->addWidget(title);
    layout->addWidget(m_dealsView);
    layout->addLayout(buttons);
    return pane;
}

QWidget* DealComparisonWindow::BuildResults() {
    m_results = new DealResultsModel(this);
    m_resultsView = new QTableView;
    m_resultsView->setObjectName(QStringLiteral("results"));
    m_resultsView->setAccessibleName(tr("Comparison"));
    m_resultsView->setModel(m_results);
    m_resultsView->setTabKeyNavigation(false);
    m_resultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultsView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_resultsView->setWordWrap(false);
    SetRowHeights(m_resultsView);
    m_resultsView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return m_resultsView;
}

QWidget* DealComparisonWindow::BuildChart() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    // What cannot be read or compared, above the figures it leaves as they were.
    // A screen reader is told, too.
    m_problem = new ProblemNotice(pane);
    m_problem->setObjectName(QStringLiteral("problem"));

    // The notes wrap at the pane's width; where the window is too short for
    // all their lines, they scroll rather than lose the last ones.
    m_notesArea = new WrappedTextArea(pane);
    m_notesArea->setFocusPolicy(Qt::NoFocus); // nothing in it takes the keyboard
    m_notes = m_notesArea->Label();
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_chart = new DealCostChartView(pane);
    m_chart->setObjectName(QStringLiteral("costChart"));
    m_chart->setFocusPolicy(Qt::NoFocus); // nothing in it to operate

    layout->addWidget(m_problem);
    layout->addWidget(m_notesArea);
    layout->addWidget(m_chart, 1);
    return pane;
}

QWidget* DealComparisonWindow::BuildButtons() {
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [buttons, row](const QString& text, const char* name) {
        auto* made = new QPushButton(text, buttons);
        made->setObjectName(QString::fromLatin1(name));
        row->addWidget(made);
        return made;
    };
    m_open = button(tr("&Open..."), "open");
    m_save = button(tr("&Save..."), "save");
    m_export = button(tr("E&xport..."), "export");
    m_print = button(tr("&Print..."), "print");
    m_preview = button(tr("Print Pre&view..."), "printPreview");
    row->addStretch(1);
    m_close = button(tr("&Close"), "close");
    connect(m_open, &QPushButton::clicked, this, &DealComparisonWindow::OnOpen);
    connect(m_save, &QPushButton::clicked, this, &DealComparisonWindow::OnSave);
    connect(m_export, &QPushButton::clicked, this, &DealComparisonWindow::OnExport);
    connect(m_print, &QPushButton::clicked, this, &DealComparisonWindow::OnPrint);
    connect(m_preview, &QPushButton::clicked, this, &DealComparisonWindow::OnPrintPreview);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    return buttons;
}

void DealComparisonWindow::AddShortcuts() {
    AddWindowCommand(this, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P),
                     [this] { OnPrint(); });
    // Ctrl+S keeps the inputs where scenario files exist, else the comparison.
    AddWindowCommand(this, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (m_scenarioFormat.IsAvailable()) {
            OnSave();
        } else {
            OnExport();
        }
    });
    AddWindowCommand(this, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O),
                     [this] { OnOpen(); });
    // Esc closes the window, as it closes a dialog; a cell being edited or an
    // open list takes its Esc first.
    AddCloseKeys(this);
    AddHelpKey(this, QStringLiteral("deals"));
    KeepAltKeysFromControls();
}

void DealComparisonWindow::SetTabOrder() {
    // The order of the screen: the inputs top to bottom, the deals and their
    // buttons, the comparison, then the window's buttons.
    const QList<QWidget*> order = {m_dealsView,   m_addDeal, m_removeDeal, m_duplicateDeal,
                                   m_resultsView, m_open,    m_save,       m_export,
                                   m_print,       m_preview, m_close};
    QWidget* previous = m_current->findChild<QWidget*>(QStringLiteral("afterFixBestNewDeal"));
    for (QWidget* next : order) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

void DealComparisonWindow::ConnectEdits() {
    m_recalculation.setSingleShot(true);
    m_recalculation.setInterval(kTypingPauseMs);
    connect(&m_recalculation, &QTimer::timeout, this, &DealComparisonWindow::Recalculate);
    connect(m_loan, &DealLoanPanel::Edited, &m_recalculation, qOverload<>(&QTimer::start));
    connect(m_overpayments, &DealOverpaymentsPanel::Edited, &m_recalculation,
            qOverload<>(&QTimer::start));
    connect(m_current, &CurrentDealPanel::Edited, &m_recalculation, qOverload<>(&QTimer::start));
    // Leaving a field that was edited compares at once.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::editingFinished, this,
                &DealComparisonWindow::RecalculateNowIfWaiting);
    }
    for (QSpinBox* box : findChildren<QSpinBox*>()) {
        connect(box, &QSpinBox::editingFinished, this,
                &DealComparisonWindow::RecalculateNowIfWaiting);
    }
    // A deal's cell is committed when it is left: the deals are compared at once.
    connect(m_deals, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // A cell marked, or renamed for a screen reader, changes no deal.
                if (roles.isEmpty() || roles.contains(Qt::EditRole) ||
                    roles.contains(Qt::CheckStateRole)) {
                    RecalculateNow();
                }
            });
    connect(m_deals, &QAbstractItemModel::columnsInserted, this,
            &DealComparisonWindow::RecalculateNow);
    connect(m_deals, &QAbstractItemModel::columnsRemoved, this,
            &DealComparisonWindow::RecalculateNow);
    connect(m_deals, &QAbstractItemModel::modelReset, this, &DealComparisonWindow::RecalculateNow);
    for (auto signal :
         {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved}) {
        connect(m_deals, signal, this, &DealComparisonWindow::UpdateDealButtons);
    }
    connect(m_deals, &QAbstractItemModel::modelReset, this,
            &DealComparisonWindow::UpdateDealButtons);

    connect(&m_watcher, &QFutureWatcherBase::finished, this, &DealComparisonWindow::OnComputed);
}

bool DealComparisonWindow::IsBusy() const {
    return m_recalculation.isActive() || m_computing;
}

QString DealComparisonWindow::InputProblem() const {
    return m_readingProblem.isEmpty() ? m_refusal : m_readingProblem;
}

DealComparisonWindow::Reading DealComparisonWindow::ReadInputs() const {
    // In the order of the screen: the loan, the overpayments, the current
    // deal, then the deals.
    DealComparisonInputs inputs;
    if (const ReadProblem problem = m_loan->Read(inputs)) {
        return {std::nullopt, problem.message, {}, problem.field};
    }
    if (const ReadProblem problem = m_overpayments->Read(inputs.overpayments)) {
        return {std::nullopt, problem.message, {}, problem.field};
    }
    if (const ReadProblem problem = m_current->Read(inputs)) {
        return {std::nullopt, problem.message, {}, problem.field};
    }
    DealTableModel::Reading deals = m_deals->Read();
    if (deals.problemDeal >= 0) {
        return {std::nullopt, deals.problem, {deals.problemDeal, deals.problemField}};
    }
    inputs.deals = std::move(deals.deals);
    return {std::move(inputs), QString(), {}};
}

void DealComparisonWindow::ShowInputs(const DealComparisonInputs& inputs) {
    {
        // One comparison for all of it: the one the new deals start, below.
        const QSignalBlocker quietLoan(m_loan);
        const QSignalBlocker quietOverpayments(m_overpayments);
        const QSignalBlocker quietCurrent(m_current);
        m_loan->Show(inputs);
        m_overpayments->Show(inputs.overpayments);
        m_current->Show(inputs);
    }
    m_deals->SetDeals(inputs.deals);
}

void DealComparisonWindow::RecalculateNow() {
    m_recalculation.stop();
    Recalculate();
}

void DealComparisonWindow::RecalculateNowIfWaiting() {
    if (m_recalculation.isActive()) {
        RecalculateNow();
    }
}

void DealComparisonWindow::Recalculate() {
    Reading reading = ReadInputs();
    m_readingProblem = reading.problem;
    m_readingCell = reading.problemCell;
    m_readingField = reading.problemField;
    if (!reading.inputs) {
        // Inputs gathered earlier are no longer what the window shows.
        m_waitingInputs.reset();
        ShowProblem();
        return;
    }
    ShowProblem();
    if (m_computing) {
        m_waitingInputs = std::move(reading.inputs);
        return;
    }
    Start(std::move(*reading.inputs));
}

void DealComparisonWindow::Start(DealComparisonInputs inputs) {
    m_computing = true;
    m_watcher.setFuture(QtConcurrent::run([inputs = std::move(inputs)] {
        return std::make_shared<const DealWindowResult>(ComputeDealWindowResult(inputs));
    }));
}

void DealComparisonWindow::OnComputed() {
    m_computing = false;
    std::shared_ptr<const DealWindowResult> result = m_watcher.result();
    if (m_waitingInputs) {
        // Newer inputs came meanwhile: compare them, and show only their result.
        DealComparisonInputs next = std::move(*m_waitingInputs);
        m_waitingInputs.reset();
        Start(std::move(next));
        return;
    }
    ShowResult(std::move(result));
}

void DealComparisonWindow::ShowResult(std::shared_ptr<const DealWindowResult> result) {
    if (result->refusal) {
        // Inputs no comparison can be made for: named, while the figures of
        // the last inputs that could be compared stay.
        m_refusal = CoreText(result->refusal->problem);
        const std::optional<DealTableModel::Field> field =
            DealTableModel::FieldOf(result->refusal->input);
        m_refusalCell =
            field ? DealCell{static_cast<int>(result->refusal->deal), *field} : DealCell{};
        ShowProblem();
        emit ResultShown();
        return;
    }
    m_refusal.clear();
    m_refusalCell = {};
    m_result = std::move(result);
    m_results->SetResult(m_result);
    m_resultsView->resizeColumnsToContents();
    FitTables();
    m_chart->SetResult(*m_result);
    QStringList notes;
    for (const std::string& note : m_result->notes) {
        notes.append(CoreText(note));
    }
    m_notesArea->SetText(notes.join(QLatin1Char('\n')));
    ShowProblem();
    UpdateButtons();
    emit ResultShown();
}

void DealComparisonWindow::ShowProblem() {
    const QString problem = InputProblem();
    QString text = problem;
    if (!problem.isEmpty() && m_result != nullptr) {
        text += QLatin1Char('\n') +
                tr("The figures are those of the last inputs that could be compared.");
    }
    m_problem->ShowProblem(text);
    // So is the field at fault, when the problem is one of the fields'.
    m_problemMark.Mark(m_readingProblem.isEmpty() ? nullptr : m_readingField.data(),
                       m_readingProblem);
    // The deal's cell at fault, if one is, is marked too.
    const DealCell cell = m_readingProblem.isEmpty() ? m_refusalCell : m_readingCell;
    m_deals->MarkProblem(problem.isEmpty() ? -1 : cell.column,
                         static_cast<DealTableModel::Field>(cell.field), problem);
}

QString DealComparisonWindow::NotesShown() const {
    return m_notes->text();
}

QString DealComparisonWindow::ProblemShown() const {
    return m_problem->isHidden() ? QString() : m_problem->text();
}

void DealComparisonWindow::FitTables() {
    // A table asks for the room of its rows and no more: the rest is the
    // chart's. On a short screen it shows a few rows at least, and scrolls:
    // a window taller than the screen would hide its own buttons. It is at
    // least as wide as its row headings beside its widest column, so that
    // each column can be scrolled into sight whole; columns that do not fit
    // side by side scroll sideways.
    for (QTableView* view : {m_dealsView, m_resultsView}) {
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        const int rows = view->model()->rowCount();
        view->setMinimumHeight(TableHeight(view, std::min(rows, 4)));
        view->setMaximumHeight(TableHeight(view, rows));
        int widest = 0;
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            widest = std::max(widest, view->columnWidth(column));
        }
        view->setMinimumWidth(2 * view->frameWidth() + view->verticalHeader()->sizeHint().width() +
                              widest + view->verticalScrollBar()->sizeHint().width());
        view->updateGeometry();
    }
}

void DealComparisonWindow::UpdateButtons() {
    const bool hasResult = m_result != nullptr;
    for (QPushButton* button : {m_export, m_print, m_preview}) {
        button->setEnabled(hasResult);
    }
}

void DealComparisonWindow::UpdateDealButtons() {
    const int count = m_deals->columnCount();
    m_addDeal->setEnabled(count < static_cast<int>(kMaxDeals));
    m_duplicateDeal->setEnabled(count < static_cast<int>(kMaxDeals));
    m_removeDeal->setEnabled(count > 1);
}

int DealComparisonWindow::CurrentDealColumn() const {
    const QModelIndex current = m_dealsView->currentIndex();
    return current.isValid() ? current.column() : m_deals->columnCount() - 1;
}

void DealComparisonWindow::AddDeal() {
    const int column = m_deals->AddDeal(CurrentDealColumn());
    if (column >= 0) {
        // Its name is current: typing replaces it.
        m_dealsView->setCurrentIndex(m_deals->index(DealTableModel::Name, column));
        m_dealsView->setFocus(Qt::OtherFocusReason);
    }
}

void DealComparisonWindow::DuplicateDeal() {
    const QModelIndex current = m_dealsView->currentIndex();
    const int column = m_deals->DuplicateDeal(CurrentDealColumn());
    if (column >= 0) {
        m_dealsView->setCurrentIndex(
            m_deals->index(current.isValid() ? current.row() : DealTableModel::Name, column));
        m_dealsView->setFocus(Qt::OtherFocusReason);
    }
}

void DealComparisonWindow::RemoveDeal() {
    const QModelIndex current = m_dealsView->currentIndex();
    const int column = CurrentDealColumn();
    if (m_deals->RemoveDeal(column)) {
        const int next = std::min(column, m_deals->columnCount() - 1);
        m_dealsView->setCurrentIndex(
            m_deals->index(current.isValid() ? current.row() : DealTableModel::Name, next));
    }
}

void DealComparisonWindow::SetScenarioFormat(DealScenarioFormat format) {
    m_scenarioFormat = std::move(format);
    const bool available = m_scenarioFormat.IsAvailable();
    m_open->setVisible(available);
    m_save->setVisible(available);
}

void DealComparisonWindow::OnOpen() {
    if (!m_scenarioFormat.IsAvailable()) {
        return;
    }
    if (const std::optional<DealComparisonInputs> inputs = OpenScenario(this, m_scenarioFormat)) {
        ShowInputs(*inputs);
    }
}

void DealComparisonWindow::OnSave() {
    if (!m_scenarioFormat.IsAvailable()) {
        return;
    }
    // What the window shows is saved, or nothing: a field that cannot be
    // read is named, as it is above the figures.
    const Reading reading = ReadInputs();
    if (!reading.inputs) {
        ShowMessageBox(this, reading.problem, MessageIcon::Exclamation);
        return;
    }
    SaveScenario(this, m_scenarioFormat, *reading.inputs);
}

void DealComparisonWindow::OnExport() {
    if (m_result != nullptr) {
        // The window's result may be replaced while the dialog is open; the
        // export keeps the one it was asked for.
        ExportDeals(this, m_result, m_pdfSource);
    }
}

void DealComparisonWindow::OnPrint() {
    if (m_result != nullptr) {
        PrintDeals(this, *m_result);
    }
}

void DealComparisonWindow::OnPrintPreview() {
    if (m_result != nullptr) {
        PreviewDeals(this, *m_result);
    }
}

void DealComparisonWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_results != nullptr) {
        ApplyPalette();
    }
}

void DealComparisonWindow::ApplyPalette() {
    // The cheapest column stands out in the selection's colour, faintly
    // enough for its text to stay legible in light and dark palettes.
    QColor cheapest = palette().color(QPalette::Highlight);
    cheapest.setAlphaF(0.22f);
    m_results->SetCheapestBrush(cheapest);
    // A cell at fault is tinted red, over a light or a dark base alike.
    QColor fault(Qt::red);
    fault.setAlphaF(0.3f);
    m_deals->SetProblemBrush(fault);
}

// The class's meta-object code, compiled with this file.
#include "moc_deal_comparison_window.cpp"
