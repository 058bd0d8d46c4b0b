#include "ui/planner/planner_window.h"

#include <algorithm>
#include <variant>

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "planner/planner_figures.h"
#include "platform/core_text.h"
#include "platform/input_problem.h"
#include "platform/window_accessible.h"
#include "platform/window_keys.h"
#include "report/plan_comparison.h"
#include "ui/help_window.h"
#include "ui/planner/balance_chart_view.h"
#include "ui/planner/plan_statement_dialog.h"
#include "ui/planner/planner_dates_panel.h"
#include "ui/planner/planner_goal_apply.h"
#include "ui/planner/planner_goal_panel.h"
#include "ui/planner/planner_labels.h"
#include "ui/planner/planner_memory.h"
#include "ui/planner/planner_output.h"
#include "ui/planner/planner_terms_panel.h"
#include "ui/planner/planner_what_if_panel.h"
#include "ui/planner/schedule_table_model.h"
#include "ui/planner/schedule_table_view.h"

namespace {

// Typing waits this long for the next key before the plan is recomputed, so
// that a number typed digit by digit is read once, when it is whole.
constexpr int kTypingPauseMs = 250;

} // namespace

PlannerWindow::PlannerWindow(const LoanTerms& terms, QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Repayment planner"));
    HearWidgetWindowsAsWindows(); // a window named by its title
    if (owner != nullptr) {
        setWindowIcon(owner->windowIcon());
    }

    auto* columns = new QSplitter(Qt::Horizontal, this);
    columns->addWidget(BuildInputs(terms));
    columns->addWidget(BuildResults());
    columns->setStretchFactor(0, 0);
    columns->setStretchFactor(1, 1);
    columns->setChildrenCollapsible(false);
    columns->handle(1)->setAccessibleName(tr("Resize the inputs and the results"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(columns, 1);
    layout->addWidget(BuildButtons());
    SetTabOrder();
    AddShortcuts();

    m_recalculation.setSingleShot(true);
    m_recalculation.setInterval(kTypingPauseMs);
    connect(&m_recalculation, &QTimer::timeout, this, &PlannerWindow::Recalculate);
    connect(m_terms, &PlannerTermsPanel::Edited, &m_recalculation, qOverload<>(&QTimer::start));
    connect(m_dates, &PlannerDatesPanel::Edited, &m_recalculation, qOverload<>(&QTimer::start));
    connect(m_whatIf->WholePennies(), &QCheckBox::toggled, m_dates,
            &PlannerDatesPanel::EnableRounding);
    connect(m_whatIf, &PlannerWhatIfPanel::Edited, &m_recalculation, qOverload<>(&QTimer::start));
    connect(m_goal, &PlannerGoalPanel::Edited, &m_recalculation, qOverload<>(&QTimer::start));
    // The goal's answer is for the inputs it was found for: not applied once they change.
    connect(m_terms, &PlannerTermsPanel::Edited, m_goal, &PlannerGoalPanel::DisableApply);
    connect(m_dates, &PlannerDatesPanel::Edited, m_goal, &PlannerGoalPanel::DisableApply);
    connect(m_whatIf, &PlannerWhatIfPanel::Edited, m_goal, &PlannerGoalPanel::DisableApply);
    connect(m_goal, &PlannerGoalPanel::Edited, m_goal, &PlannerGoalPanel::DisableApply);
    connect(m_goal, &PlannerGoalPanel::ApplyRequested, this, &PlannerWindow::ApplyGoal);
    // Leaving a field that was edited recomputes at once.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::editingFinished, this, &PlannerWindow::RecalculateNowIfWaiting);
    }
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &PlannerWindow::OnComputed);
    m_progressTimer.setInterval(250);
    connect(&m_progressTimer, &QTimer::timeout, this, &PlannerWindow::ShowSolveProgress);

    QSize size(1300, 820);
    if (const QScreen* screen = owner != nullptr ? owner->screen() : this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    }
    resize(size);
    // What the planner held when it last closed, before its first computation.
    RememberPlanner(this, terms);
    UpdateButtons();
    m_terms->FirstField()->setFocus(Qt::OtherFocusReason);
    Recalculate();
}

PlannerWindow::~PlannerWindow() {
    // A computation still running finishes on its own; its result is dropped.
    m_watcher.disconnect(this);
    // A window deleted with its owner, without being closed first, is closed
    // by QWidget's destructor, which moves the focus out of a field (an edit
    // that ends): no signal may reach this window's own code, gone by then.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
    }
}

QWidget* PlannerWindow::BuildInputs(const LoanTerms& terms) {
    auto* inputs = new QWidget;
    auto* column = new QVBoxLayout(inputs);

    auto* loan =
        new QGroupBox(terms.kind == LoanKind::Mortgage ? tr("Mortgage") : tr("Loan"), inputs);
    auto* loanLayout = new QVBoxLayout(loan);
    m_terms = new PlannerTermsPanel(terms, loan);
    loanLayout->addWidget(m_terms);
    m_dates = new PlannerDatesPanel(loan);
    loanLayout->addWidget(m_dates);
    AlignLabelColumns({qobject_cast<QFormLayout*>(m_terms->layout()),
                       qobject_cast<QFormLayout*>(m_dates->layout())});
    column->addWidget(loan);

    auto* whatIf = new QGroupBox(tr("What if"), inputs);
    auto* whatIfLayout = new QVBoxLayout(whatIf);
    m_whatIf = new PlannerWhatIfPanel(whatIf);
    m_whatIf->SetTerms(terms);
    whatIfLayout->addWidget(m_whatIf);
    column->addWidget(whatIf, 1);

    auto* goal = new QGroupBox(tr("Goal"), inputs);
    auto* goalLayout = new QVBoxLayout(goal);
    m_goal = new PlannerGoalPanel(terms.kind, goal);
    goalLayout->addWidget(m_goal);
    column->addWidget(goal);

    auto* scroll = new QScrollArea;
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // its fields take the focus, not the area
    scroll->setMinimumWidth(inputs->sizeHint().width() + 20);
    return scroll;
}

QWidget* PlannerWindow::BuildResults() {
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto* comparison = new QGroupBox(tr("Comparison"));
    m_comparison = new QGridLayout(comparison);
    m_comparison->setHorizontalSpacing(24);
    const QString headers[] = {QString(), CoreText(kThisPlanColumn),
                               CoreText(kWithoutOverpayingColumn)};
    for (int column = 0; column < 3; ++column) {
        auto* header = new QLabel(headers[column], comparison);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        header->setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
        m_comparison->addWidget(header, 0, column);
    }
    m_comparison->setColumnStretch(3, 1);
    // A payment that changes in several stretches makes a long line: on a
    // narrow window the comparison scrolls sideways rather than hold the
    // window wider than the screen.
    m_comparisonScroll = new QScrollArea(top);
    m_comparisonScroll->setWidget(comparison);
    m_comparisonScroll->setWidgetResizable(true);
    m_comparisonScroll->setFrameShape(QFrame::NoFrame);
    m_comparisonScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_comparisonScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_comparisonScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_comparisonScroll->setFocusPolicy(Qt::NoFocus); // nothing in it takes the keyboard
    topLayout->addWidget(m_comparisonScroll);
    FitComparisonHeight();
    // An input that cannot be read or used is named above the notes, and
    // announced to a screen reader.
    m_problem = new ProblemNotice(top);
    m_problem->setObjectName(QStringLiteral("problem"));
    topLayout->addWidget(m_problem);
    m_notes = new QLabel(top);
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notes->hide();
    topLayout->addWidget(m_notes);

    m_chart = new BalanceChartView;
    m_chart->setFocusPolicy(Qt::NoFocus); // nothing in it to operate

    m_model = new ScheduleTableModel(this);
    m_schedule = new ScheduleTableView;
    m_schedule->setObjectName(QStringLiteral("schedule"));
    m_schedule->setAccessibleName(tr("Schedule"));
    m_schedule->setModel(m_model);
    // Fixed row heights and column widths: the view never measures the rows,
    // so a plan of any length opens and scrolls at once.
    m_schedule->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_schedule->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_schedule->verticalHeader()->hide();
    m_schedule->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_schedule->horizontalHeader()->setStretchLastSection(true);
    m_schedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table, as it leaves any other control; the arrow keys
    // move from row to row.
    m_schedule->setTabKeyNavigation(false);
    m_schedule->setWordWrap(false);
    m_model->SetTotalRowBrush(palette().alternateBase());

    auto* rows = new QSplitter(Qt::Vertical);
    rows->addWidget(top);
    rows->addWidget(m_chart);
    rows->addWidget(m_schedule);
    rows->setStretchFactor(0, 0);
    rows->setStretchFactor(1, 1);
    rows->setStretchFactor(2, 1);
    rows->setChildrenCollapsible(false);
    rows->handle(1)->setAccessibleName(tr("Resize the comparison and the chart"));
    rows->handle(2)->setAccessibleName(tr("Resize the chart and the schedule"));
    // The chart and the schedule share what the comparison leaves about equally.
    rows->setSizes({top->sizeHint().height(), 400, 400});
    return rows;
}

QWidget* PlannerWindow::BuildButtons() {
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    m_export = new QPushButton(tr("E&xport..."), buttons);
    m_print = new QPushButton(tr("&Print..."), buttons);
    m_preview = new QPushButton(tr("Print Pre&view..."), buttons);
    m_statement = new QPushButton(tr("S&tatement..."), buttons);
    m_statement->setObjectName(QStringLiteral("statementButton"));
    auto* close = new QPushButton(tr("&Close"), buttons);
    row->addWidget(m_export);
    row->addWidget(m_print);
    row->addWidget(m_preview);
    row->addWidget(m_statement);
    row->addStretch(1);
    row->addWidget(close);
    connect(m_export, &QPushButton::clicked, this, &PlannerWindow::OnExport);
    connect(m_print, &QPushButton::clicked, this, &PlannerWindow::OnPrint);
    connect(m_preview, &QPushButton::clicked, this, &PlannerWindow::OnPrintPreview);
    connect(m_statement, &QPushButton::clicked, this, &PlannerWindow::OnStatement);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    m_close = close;
    return buttons;
}

void PlannerWindow::SetTabOrder() {
    // The order of the screen: the inputs top to bottom (each panel keeps
    // its own order), the schedule, then the buttons left to right.
    const QList<QWidget*> order = {m_goal->ApplyButton(), m_schedule, m_export, m_print, m_preview,
                                   m_statement,           m_close};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void PlannerWindow::AddShortcuts() {
    AddWindowCommand(this, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P),
                     [this] { OnPrint(); });
    AddWindowCommand(this, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S),
                     [this] { OnExport(); });
    AddCloseKeys(this);
    AddHelpKey(this, QStringLiteral("planner"));
    KeepAltKeysFromControls();
}

bool PlannerWindow::IsBusy() const {
    return m_recalculation.isActive() || m_computing;
}

void PlannerWindow::RecalculateNowIfWaiting() {
    if (m_recalculation.isActive()) {
        m_recalculation.stop();
        Recalculate();
    }
}

PlannerFieldProblem PlannerWindow::ReadPlanInputs(PlannerInputs& inputs) {
    const PlannerTermsPanel::Reading terms = m_terms->Read();
    if (!terms.terms) {
        return {terms.failedField,
                terms.failedField->accessibleName() + QStringLiteral(": ") + terms.message};
    }
    inputs.terms = *terms.terms;
    m_whatIf->SetTerms(inputs.terms);
    const PlannerFieldProblem dates = m_dates->Read(inputs.extras);
    // The periods show the days of their payments from the start date read,
    // and none while it cannot be read.
    m_dating = DatingOf(inputs.terms, inputs.extras.startDate);
    m_whatIf->ShowDating(m_dating);
    m_goal->ShowDating(m_dating);
    if (dates.field != nullptr) {
        return dates;
    }
    return m_whatIf->Read(inputs.extras, m_dating);
}

void PlannerWindow::Recalculate() {
    PlannerInputs inputs;
    const PlannerFieldProblem reading = ReadPlanInputs(inputs);
    const QString problem = reading.message;
    m_inputProblem = problem;
    m_problemMark.Mark(reading.field, reading.message);
    ShowNotes();
    if (!problem.isEmpty()) {
        m_goal->ShowAnswer(QString(), false); // no answer for inputs that cannot be read
        return;
    }
    PlannerGoalPanel::Reading goal = m_goal->Read(m_dating);
    inputs.goal = goal.goal;
    m_goalProblem = goal.problem.message;
    m_problemMark.Mark(goal.problem.field, goal.problem.message);
    if (m_computing) {
        m_waitingInputs = std::move(inputs);
        return;
    }
    Start(std::move(inputs));
}

void PlannerWindow::Start(PlannerInputs inputs) {
    m_runningInputs = inputs;
    m_computing = true;
    m_solveProgress = std::make_shared<SolveProgress>();
    m_computingFor.start();
    if (inputs.goal) {
        m_progressTimer.start();
    }
    // The worker shares the progress, which outlives this window's reference.
    m_watcher.setFuture(QtConcurrent::run([inputs = std::move(inputs), progress = m_solveProgress] {
        return std::make_shared<const PlannerResult>(ComputePlannerResult(inputs, progress.get()));
    }));
}

void PlannerWindow::ShowSolveProgress() {
    constexpr qint64 kQuietForMs = 1000; // a quicker solve shows only its answer
    if (m_computing && m_solveProgress != nullptr && m_computingFor.elapsed() >= kQuietForMs) {
        m_goal->ShowSolving(m_solveProgress->percent.load());
    }
}

void PlannerWindow::OnComputed() {
    m_computing = false;
    m_progressTimer.stop();
    std::shared_ptr<const PlannerResult> result = m_watcher.result();
    PlannerInputs inputs = std::move(m_runningInputs);
    if (m_waitingInputs) {
        // Newer inputs came meanwhile: compute them, and show only their result.
        PlannerInputs next = std::move(*m_waitingInputs);
        m_waitingInputs.reset();
        Start(std::move(next));
        return;
    }
    ShowResult(std::move(result), std::move(inputs));
}

void PlannerWindow::ShowResult(std::shared_ptr<const PlannerResult> result, PlannerInputs inputs) {
    if (!result->refusal.empty()) {
        // Inputs the plan cannot be made for: named above the chart, while
        // the figures of the last inputs that could be stay, currency and all.
        m_inputProblem = CoreText(result->refusal);
        ShowNotes();
        ShowGoal(nullptr, inputs);
        emit ResultShown();
        return;
    }
    m_result = std::move(result);
    m_resultInputs = std::move(inputs);
    m_model->SetResult(m_result);
    SizeScheduleColumns();
    m_chart->SetPlans(m_result->Plan(), m_result->Comparison());
    m_chart->Describe(m_result->planned);
    ShowComparison(*m_result);
    ShowNotes();
    UpdateButtons();
    ShowGoal(m_result.get(), m_resultInputs);
    emit ResultShown();
}

void PlannerWindow::ShowGoal(const PlannerResult* result, const PlannerInputs& inputs) {
    if (result == nullptr || !m_inputProblem.isEmpty()) {
        // Refused inputs, or newer ones that cannot be read: no answer stays.
        m_goal->ShowAnswer(QString(), false);
    } else if (!inputs.goal) {
        m_goal->ShowAnswer(m_goalProblem, false);
    } else {
        const bool answered =
            result->solved && std::holds_alternative<SolveAnswer>(*result->solved);
        m_goal->ShowAnswer(CoreText(result->goalText), answered);
    }
}

void PlannerWindow::ApplyGoal() {
    if (m_result == nullptr || !m_result->solved || !m_resultInputs.goal) {
        return;
    }
    if (const auto* answer = std::get_if<SolveAnswer>(&*m_result->solved)) {
        ApplyGoalAnswer(*answer, *m_resultInputs.goal, *m_terms, *m_whatIf);
        // A button pressed, not a key typed: the new plan is computed at once.
        RecalculateNowIfWaiting();
    }
}

void PlannerWindow::SizeScheduleColumns() {
    // Wide enough for the header and for amounts up to millions, measured on
    // a few texts rather than on the rows; the user can widen any column.
    // The header as the style draws it, with its margins; columns that do not
    // fit beside each other scroll sideways.
    const QFontMetrics metrics = m_schedule->fontMetrics();
    const QHeaderView* headerView = m_schedule->horizontalHeader();
    QFont bold = m_schedule->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('0'));
    // The Date column holds the months of each year on its total rows.
    const QString samples[ScheduleTableModel::ColumnCount] = {
        ScheduleTableModel::TotalText(),
        QStringLiteral("9999"),
        QStringLiteral("99.999%"),
        QStringLiteral("9,999,999.99"),
        QStringLiteral("9,999,999.99"),
        QStringLiteral("9,999,999.99"),
        QStringLiteral("9,999,999.99"),
        QStringLiteral("9,999,999.99"),
        QStringLiteral("Year 99 (Sep 2099 to Sep 2099)")};
    for (int section = 0; section < m_model->columnCount(); ++section) {
        const QString& sample = samples[m_model->ColumnAt(section)];
        const int width = std::max(headerView->sectionSizeHint(section),
                                   boldMetrics.horizontalAdvance(sample) + padding);
        m_schedule->setColumnWidth(section, width);
    }
}

void PlannerWindow::ShowComparison(const PlannerResult& result) {
    const std::vector<ComparisonLine> lines = PlanComparisonLines(result.planned);
    auto* box = m_comparison->parentWidget();
    while (m_comparisonCells.size() < lines.size()) {
        std::vector<QLabel*> cells;
        const int row = static_cast<int>(m_comparisonCells.size()) + 1;
        for (int column = 0; column < 3; ++column) {
            auto* cell = new QLabel(box);
            cell->setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
            cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            m_comparison->addWidget(cell, row, column);
            cells.push_back(cell);
        }
        m_comparisonCells.push_back(std::move(cells));
    }
    for (std::size_t i = 0; i < m_comparisonCells.size(); ++i) {
        const bool shown = i < lines.size();
        const QString texts[] = {shown ? CoreText(lines[i].label) : QString(),
                                 shown ? CoreText(lines[i].plan) : QString(),
                                 shown ? CoreText(lines[i].withoutOverpaying) : QString()};
        for (int column = 0; column < 3; ++column) {
            m_comparisonCells[i][column]->setText(texts[column]);
            m_comparisonCells[i][column]->setVisible(shown);
        }
    }
    FitComparisonHeight();
}

void PlannerWindow::FitComparisonHeight() {
    // All the lines show; a sideways scroll bar, when the window is too
    // narrow for them, comes below them.
    QWidget* box = m_comparisonScroll->widget();
    box->adjustSize();
    m_comparisonScroll->setFixedHeight(
        box->sizeHint().height() + m_comparisonScroll->horizontalScrollBar()->sizeHint().height());
}

void PlannerWindow::ShowNotes() {
    QString problem = m_inputProblem;
    if (!problem.isEmpty() && m_result != nullptr) {
        problem +=
            QLatin1Char('\n') + tr("The figures are those of the last inputs that could be read.");
    }
    m_problem->ShowProblem(problem);
    QStringList notes;
    if (m_result != nullptr) {
        for (const std::string& note : ResultNotes(*m_result)) {
            notes.append(CoreText(note));
        }
    }
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
}

void PlannerWindow::UpdateButtons() {
    const bool hasPlan = m_result != nullptr;
    for (QPushButton* button : {m_export, m_print, m_preview, m_statement}) {
        button->setEnabled(hasPlan);
    }
}

std::vector<QStringList> PlannerWindow::ComparisonShown() const {
    std::vector<QStringList> shown;
    for (const std::vector<QLabel*>& cells : m_comparisonCells) {
        if (cells[0]->isHidden()) {
            continue;
        }
        shown.push_back({cells[0]->text(), cells[1]->text(), cells[2]->text()});
    }
    return shown;
}

QString PlannerWindow::NotesShown() const {
    QStringList shown;
    for (const QLabel* label : {static_cast<QLabel*>(m_problem), m_notes}) {
        if (!label->isHidden()) {
            shown.append(label->text());
        }
    }
    return shown.join(QLatin1Char('\n'));
}

void PlannerWindow::OnExport() {
    if (m_result != nullptr) {
        // The window's result may be replaced while the dialog is open; the
        // export keeps the one it was asked for.
        ExportPlan(this, m_result, m_pdfSource);
    }
}

void PlannerWindow::OnPrint() {
    if (m_result != nullptr) {
        PrintPlan(this, *m_result);
    }
}

void PlannerWindow::OnPrintPreview() {
    if (m_result != nullptr) {
        PreviewPlan(this, *m_result);
    }
}

void PlannerWindow::OnStatement() {
    if (m_result != nullptr) {
        PlanStatementDialog dialog(m_result, this);
        dialog.exec();
    }
}

void PlannerWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_model != nullptr) {
        m_model->SetTotalRowBrush(palette().alternateBase());
    }
}

// The class's meta-object code, compiled with this file.
#include "moc_planner_window.cpp"
