#include "ui/planner/planner_memory.h"

#include <QEvent>
#include <QSettings>

#include "platform/core_text.h"
#include "platform/field_text.h"
#include "platform/remembered_inputs.h"
#include "platform/window_placement.h"
#include "ui/planner/planner_dates_panel.h"
#include "ui/planner/planner_terms_panel.h"
#include "ui/planner/planner_what_if_panel.h"
#include "ui/planner/planner_window.h"

namespace {

const QString kTermsGroup = QStringLiteral("Planner/Terms");
const QString kWhatIfGroup = QStringLiteral("Planner/WhatIf");
const QString kOpenedFromKey = QStringLiteral("Planner/openedFrom");
const QString kGeometryKey = QStringLiteral("Planner/geometry");

// The page's terms as one text, equal for equal terms: what the planner was
// opened from.
QString PageTermsText(const LoanTerms& terms) {
    return QStringList{terms.kind == LoanKind::Mortgage ? QStringLiteral("mortgage")
                                                        : QStringLiteral("loan"),
                       ExactNumberText(terms.amount),
                       ExactNumberText(terms.percentDown),
                       QString::number(terms.years),
                       ExactNumberText(terms.annualRate),
                       QString::fromStdString(PeriodicityName(terms.periodicity)),
                       QString::fromStdString(terms.currency)}
        .join(QLatin1Char(' '));
}

// The borrower's own inputs, whatever page the planner opens from: the start
// date and interest basis, read before the what-if inputs, and those.
std::vector<NamedInput> WhatIfInputs(const PlannerWindow* planner) {
    std::vector<NamedInput> inputs = InputsByObjectName(planner->DatesPanel());
    for (NamedInput& input : InputsByObjectName(planner->WhatIfPanel())) {
        inputs.push_back(std::move(input));
    }
    return inputs;
}

// Lives as long as its planner: restores it when made, stores it when it closes.
class PlannerMemory : public QObject {
public:
    PlannerMemory(PlannerWindow* planner, const LoanTerms& pageTerms)
        : QObject(planner), m_planner(planner), m_openedFrom(PageTermsText(pageTerms)),
          m_terms(kTermsGroup, InputsByObjectName(planner->TermsPanel()),
                  [planner] { return planner->TermsPanel()->Read().failedField; }),
          m_whatIf(kWhatIfGroup, WhatIfInputs(planner), [planner] {
              PlannerInputs inputs;
              return planner->ReadPlanInputs(inputs).field;
          }) {
        planner->installEventFilter(this);
    }

    void Restore() {
        RestoreWindowGeometry(m_planner, kGeometryKey);
        const QSignalBlocker quietTerms(m_planner->TermsPanel());
        const QSignalBlocker quietWhatIf(m_planner->WhatIfPanel());
        const QSignalBlocker quietDates(m_planner->DatesPanel());
        if (QSettings().value(kOpenedFromKey).toString() == m_openedFrom) {
            m_terms.Restore();
        }
        m_whatIf.Restore();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_planner && event->type() == QEvent::Close) {
            Store();
        }
        return false;
    }

private:
    void Store() const {
        StoreWindowGeometry(m_planner, kGeometryKey);
        QSettings().setValue(kOpenedFromKey, m_openedFrom);
        m_terms.Store();
        m_whatIf.Store();
    }

    PlannerWindow* m_planner;
    QString m_openedFrom;
    RememberedInputs m_terms;
    RememberedInputs m_whatIf;
};

} // namespace

void RememberPlanner(PlannerWindow* planner, const LoanTerms& pageTerms) {
    (new PlannerMemory(planner, pageTerms))->Restore();
}

void ForgetPlannerInputs() {
    QSettings settings;
    for (const QString& key : {kTermsGroup, kWhatIfGroup, kOpenedFromKey}) {
        settings.remove(key);
    }
}
