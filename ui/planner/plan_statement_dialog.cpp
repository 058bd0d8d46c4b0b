#include "ui/planner/plan_statement_dialog.h"

#include <algorithm>
#include <string>
#include <variant>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/window_keys.h"
#include "report/plan_statement.h"
#include "ui/planner/planner_labels.h"
#include "ui/save_dialog.h"

PlanStatementDialog::PlanStatementDialog(std::shared_ptr<const PlannerResult> result,
                                         QWidget* parent)
    : QDialog(parent), m_result(std::move(result)), m_year(new QSpinBox(this)),
      m_text(new QPlainTextEdit(this)), m_copy(new QPushButton(tr("Co&py"), this)),
      m_save(new QPushButton(tr("&Save as Text..."), this)) {
    setWindowTitle(tr("Statement"));
    const StatementYears years = PlanStatementYears(m_result->planned);
    m_year->setObjectName(QStringLiteral("statementYear"));
    m_year->setGroupSeparatorShown(false); // 2026, never 2,026
    m_year->setRange(years.first, std::max(years.first, years.last));
    m_text->setObjectName(QStringLiteral("statement"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setAccessibleName(tr("Statement"));

    auto* form = new LevelFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint); // a year needs no width
    AddLabelledRow(form, years.calendar ? tr("Calendar &year:") : tr("Loan &year:"), m_year);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    buttons->addButton(m_copy, QDialogButtonBox::ActionRole);
    buttons->addButton(m_save, QDialogButtonBox::ActionRole);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_text, 1);
    column->addWidget(buttons);

    // Wide enough for the statement's lines of figures, without wrapping.
    const QFontMetrics metrics(m_text->font());
    resize(metrics.horizontalAdvance(QString(82, QLatin1Char('0'))), metrics.height() * 30);

    connect(m_year, &QSpinBox::valueChanged, this, &PlanStatementDialog::ShowYear);
    connect(m_copy, &QPushButton::clicked, this, &PlanStatementDialog::Copy);
    connect(m_save, &QPushButton::clicked, this, &PlanStatementDialog::SaveAsText);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AddWindowCommand(this, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (m_save->isEnabled()) {
            SaveAsText();
        }
    });
    AddWindowCommand(this, QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W),
                     [this] { reject(); });
    KeepAltKeysFromControls();
    ShowYear();
}

void PlanStatementDialog::ShowYear() {
    const auto statement = PlanStatementText(m_result->planned, m_year->value());
    const bool shown = std::holds_alternative<std::string>(statement);
    m_statement = shown ? std::get<std::string>(statement) : std::string();
    const std::string& text = shown ? m_statement : std::get<StatementYearError>(statement).problem;
    m_text->setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    m_copy->setEnabled(shown);
    m_save->setEnabled(shown);
}

void PlanStatementDialog::Copy() {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(m_statement.data(), static_cast<qsizetype>(m_statement.size())));
}

void PlanStatementDialog::SaveAsText() {
    // A name typed without a suffix is a text file, whichever type is chosen.
    const std::optional<SaveChoice> choice =
        AskWhereToSave(this, tr("Save Statement"),
                       {{tr("Text files (*.txt)"), QStringLiteral("txt")},
                        {tr("All files (*)"), QStringLiteral("txt")}});
    if (choice) {
        SaveBytes(this, choice->path, m_statement);
    }
}

// The class's meta-object code, compiled with this file.
#include "moc_plan_statement_dialog.cpp"
