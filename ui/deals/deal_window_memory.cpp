/*
 * Keeps the deal window's state in QSettings: its geometry, the inputs of three panels through
 * RememberedInputs groups, the deal table as a flat list of cell texts, and a text of the loan of
 * the page it was opened from. A DealWindowMemory is parented to the window and filters its
 * events, so it restores once when made and stores on each Close event. The loan panel comes back
 * only when the stored opening loan equals the current page's. Stored deals come back only as
 * whole deals that all read.
 */
#include "ui/deals/deal_window_memory.h"

#include <charconv>

#include <QEvent>
#include <QSettings>
#include <QStringList>

#include "calc/financing.h"
#include "platform/remembered_inputs.h"
#include "platform/window_placement.h"
#include "ui/deals/current_deal_panel.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/deals/deal_loan_panel.h"
#include "ui/deals/deal_overpayments_panel.h"
#include "ui/deals/deal_table_model.h"

namespace {

const QString kLoanGroup = QStringLiteral("Deals/Loan");
const QString kOverpaymentsGroup = QStringLiteral("Deals/Overpayments");
const QString kCurrentGroup = QStringLiteral("Deals/Current");
const QString kDealsKey = QStringLiteral("Deals/deals");
const QString kOpenedFromKey = QStringLiteral("Deals/openedFrom");
const QString kGeometryKey = QStringLiteral("Deals/geometry");

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

// The shortest text that reads back as the same double.
QString Exact(double value) {
    // to_chars with no format writes the shortest text that reads back exactly, which fits in 32
    // characters.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

// The loan a page gives the window, as one text, equal for equal loans.
QString PageLoanText(const LoanTerms& terms) {
    // The amount financed, years and currency, joined by spaces, such as "200000 25 GBP"; equal
    // loans give equal text, so one string compare decides.
    return QStringList{Exact(FinancingOf(terms).amountFinanced), QString::number(terms.years),
                       QString::fromStdString(terms.currency)}
        .join(QLatin1Char(' '));
}

// The deals as stored: each deal's fields in the order of the rows, "fee
// added" as "true" or "false".
QStringList DealCells(const DealTableModel& model) {
    // Two deals give 2 × FieldCount cells, deal after deal, each in row order.
    QStringList cells;
    for (const DealTableModel::TypedDeal& deal : model.TypedDeals()) {
        for (int field = 0; field < DealTableModel::FieldCount; ++field) {
            cells.append(field == DealTableModel::FeeAdded
                             ? (deal.feeAdded ? kTrue : kFalse)
                             : deal.texts[static_cast<std::size_t>(field)]);
        }
    }
    return cells;
}

// The deals stored cells hold, when they are whole deals of the right kind.
std::optional<std::vector<DealTableModel::TypedDeal>> TypedDeals(const QVariant& stored) {
    // Any stored type other than a string list or a string is refused.
    if (stored.typeId() != QMetaType::QStringList && stored.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    const QStringList cells = stored.toStringList();
    const qsizetype fields = DealTableModel::FieldCount;
    const qsizetype count = cells.size() / fields;
    // Example: with 10 fields, 20 cells are two deals; 25 cells, no cells or more than kMaxDeals
    // deals are refused.
    if (cells.size() % fields != 0 || count < 1 || count > static_cast<qsizetype>(kMaxDeals)) {
        return std::nullopt;
    }
    std::vector<DealTableModel::TypedDeal> deals;
    for (qsizetype i = 0; i < count; ++i) {
        DealTableModel::TypedDeal deal;
        for (qsizetype field = 0; field < fields; ++field) {
            const QString& cell = cells[i * fields + field];
            if (field == DealTableModel::FeeAdded) {
                // A fee cell other than exactly "true" or "false" drops the whole table.
                if (cell != kTrue && cell != kFalse) {
                    return std::nullopt;
                }
                deal.feeAdded = cell == kTrue;
            } else {
                deal.texts[static_cast<std::size_t>(field)] = cell;
            }
        }
        deals.push_back(std::move(deal));
    }
    return deals;
}

// Lives as long as its window: restores it when made, stores it when it closes.
class DealWindowMemory : public QObject {
public:
    DealWindowMemory(DealComparisonWindow* window, const LoanTerms& pageTerms)
        : QObject(window), m_window(window), m_openedFrom(PageLoanText(pageTerms)),
          m_loan(kLoanGroup, InputsByObjectName(window->LoanPanel()),
                 [window] {
                     // Reads the panel into a scratch inputs object only to learn which field, if
                     // any, cannot be read.
                     DealComparisonInputs inputs;
                     return window->LoanPanel()->Read(inputs).field;
                 }),
          m_overpayments(kOverpaymentsGroup, InputsByObjectName(window->OverpaymentsPanel()),
                         [window] {
                             PlanExtras extras;
                             return window->OverpaymentsPanel()->Read(extras).field;
                         }),
          m_current(kCurrentGroup, InputsByObjectName(window->CurrentPanel()),
                    [window] { return window->CurrentPanel()->FirstUnreadableField(); }) {
        // The filter sees the window's Close event before the window handles it.
        window->installEventFilter(this);
    }

    void Restore() {
        RestoreWindowGeometry(m_window, kGeometryKey);
        QSettings settings;
        // Only the loan depends on the page; the other groups and the deals come back whatever the
        // page.
        if (settings.value(kOpenedFromKey).toString() == m_openedFrom) {
            m_loan.Restore();
        }
        m_overpayments.Restore();
        m_current.Restore();
        RestoreDeals(settings.value(kDealsKey));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Close) {
            Store();
        }
        // Returning false lets the close go on as usual.
        return false;
    }

private:
    void RestoreDeals(const QVariant& stored) {
        DealTableModel* model = m_window->DealsModel();
        std::optional<std::vector<DealTableModel::TypedDeal>> deals = TypedDeals(stored);
        if (!deals) {
            return;
        }
        // The shown deals are kept so that stored deals which fail Read are replaced by them
        // again.
        std::vector<DealTableModel::TypedDeal> shown = model->TypedDeals();
        model->SetTypedDeals(std::move(*deals));
        if (model->Read().problemDeal >= 0) {
            model->SetTypedDeals(std::move(shown));
        }
    }

    void Store() const {
        StoreWindowGeometry(m_window, kGeometryKey);
        QSettings settings;
        // The loan of this opening is stored, so the next opening compares against it.
        settings.setValue(kOpenedFromKey, m_openedFrom);
        settings.setValue(kDealsKey, DealCells(*m_window->DealsModel()));
        m_loan.Store();
        m_overpayments.Store();
        m_current.Store();
    }

    DealComparisonWindow* m_window;
    QString m_openedFrom;
    RememberedInputs m_loan;
    RememberedInputs m_overpayments;
    RememberedInputs m_current;
};

} // namespace

// The memory object is parented to the window and is deleted with it.
void RememberDealWindow(DealComparisonWindow* window, const LoanTerms& pageTerms) {
    (new DealWindowMemory(window, pageTerms))->Restore();
}

void ForgetDealWindowInputs() {
    QSettings settings;
    // The geometry key is not in this list, so it stays.
    for (const QString& key :
         {kLoanGroup, kOverpaymentsGroup, kCurrentGroup, kDealsKey, kOpenedFromKey}) {
        settings.remove(key);
    }
}
