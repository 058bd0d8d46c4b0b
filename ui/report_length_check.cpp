#include "ui/report_length_check.h"

#include <QString>

#include "calc/finite_figures.h"
#include "platform/field_exchange.h"
#include "platform/message_box.h"
#include "report/report_limits.h"

const char* TooManyPaymentsMessage(bool bNegative) {
    if (bNegative) {
        return "The negative length is too large: there cannot be fewer than -2147483648 "
               "payments. Please enter a length closer to zero.";
    }
    return "The length is too long: there cannot be more than 2147483647 payments. Please enter "
           "fewer years.";
}

bool AcceptReportLength(FieldExchange& dx, int yearsId, std::int32_t years,
                        PayPeriodicity periodicity, bool bShowAmortization) {
    switch (CheckReportFits(years, periodicity, bShowAmortization)) {
    case ReportFit::Fits:
        return true;
    case ReportFit::TooManyPayments:
        dx.Fail(yearsId, QString::fromLatin1(TooManyPaymentsMessage(dx.TypedNegative(yearsId))));
        return false;
    case ReportFit::TooLarge:
        // The report cannot be made: the error box, as for any failure to build it.
        dx.Fail(yearsId, QString::fromStdString(ReportTooLargeMessage(bShowAmortization)),
                MessageIcon::Stop);
        return false;
    case ReportFit::TooShort:
        dx.Fail(yearsId, QString::fromStdString(ReportTooShortMessage()));
        return false;
    }
    return false;
}

bool AcceptFiniteFigures(FieldExchange& dx, const LoanTerms& terms, const FigureFieldIds& ids) {
    int id = ids.amount;
    switch (FindOverflowingInput(terms)) {
    case OverflowingInput::None:
        return true;
    case OverflowingInput::Amount:
        break;
    case OverflowingInput::PercentDown:
        id = ids.percentDown;
        break;
    case OverflowingInput::Rate:
        id = ids.rate;
        break;
    }
    dx.Fail(id, dx.FieldName(id) + QStringLiteral(": ") +
                    QString::fromLatin1(kFiguresOverflowProblem.data(),
                                        static_cast<qsizetype>(kFiguresOverflowProblem.size())));
    return false;
}
