#include "reference_report.h"

#include <cmath>
#include <cstdio>

#include "calc/payment_result.h"
#include "report/payment_calculators.h"
#include "report/report_templates.h"

namespace {

// Independent of the library's own ReplaceAll on purpose.
std::string Replace(const std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    std::string::size_type start = 0;
    std::string::size_type at;
    while ((at = text.find(from, start)) != std::string::npos) {
        out += text.substr(start, at - start);
        out += to;
        start = at + from.size();
    }
    return out + text.substr(start);
}

std::string Printf(const char* format, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string D(int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

std::string F(double value) {
    return Printf("%.2f", value);
}

struct Pieces {
    std::string header, period, periodPlaceholder, year, grand;
    unsigned modulus;
};

void WalkRows(std::string& doc, const AmortizationSchedule& rows, bool show, const Pieces& p) {
    std::string grand = p.grand;
    if (show) {
        grand += std::string(kAmortizationTitle);
    }
    int period = 0;
    int year = 0;
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (show && i % p.modulus == 1 && i != n - 1) {
            doc += p.header;
        }
        std::string row;
        const ScheduleRow& r = rows[i];
        if (r.kind == Period && show) {
            ++period;
            row = p.period;
            row = Replace(row, p.periodPlaceholder, D(period));
            row = Replace(row, "$int", F(r.interest));
            row = Replace(row, "$princ", F(r.principal));
            row = Replace(row, "$remained", F(std::fabs(r.balance)));
        } else if (r.kind == YearTotal && show) {
            ++year;
            row = p.year;
            row = Replace(row, "$numyear", D(year));
            row = Replace(row, "$annint", F(r.interest));
            row = Replace(row, "$annprinc", F(r.principal));
            row = Replace(row, "$anntotal", F(r.interest + r.principal));
            period = 0;
        } else if (r.kind == GrandTotal) {
            row = grand;
            row = Replace(row, "$int", F(r.interest));
            row = Replace(row, "$princ", F(r.principal));
            row = Replace(row, "$total", F(r.interest + r.principal));
        }
        if (show || i == 0) {
            doc += row;
        }
    }
}

} // namespace

std::string ReferenceLoanReport(CLoanCalculator& c, const std::string& currency,
                                bool showAmortization) {
    const CSharedRef result = c.Calculate();
    std::string doc = std::string(kDocumentOpening) + std::string(kLoanSummary);
    doc = Replace(doc, "$length", D(c.m_nYears));
    doc = Replace(doc, "$interest", F(c.m_dAnnualRate));
    doc = Replace(doc, "$loan", F(c.m_dAmount));
    doc = Replace(doc, "$monthly", F(result->m_dPayment));
    doc += std::string(kTableOpening);
    const double rate = c.m_dAnnualRate * 0.01 / static_cast<double>(c.PeriodsPerYear());
    const AmortizationSchedule rows =
        c.BuildSchedule(rate, result->m_dPayment, result->m_dAmountFinanced);
    WalkRows(doc, rows, showAmortization,
             {std::string(kLoanColumnHeader), std::string(kLoanPeriodRow), "$period",
              std::string(kLoanYearTotals), std::string(kLoanGrandTotals),
              static_cast<unsigned>(c.PeriodsPerYear()) + 1u});
    doc += std::string(kDocumentClosing);
    doc = Replace(doc, "$curr", currency);
    doc = Replace(doc, "$period", PeriodicityName(c.m_periodicity));
    return doc;
}

std::string ReferenceMortgageReport(CMortgagePaymentCalculator& c, const std::string& currency,
                                    bool showAmortization) {
    const CSharedRef result = c.Calculate();
    const auto& m = static_cast<const CMortgageResult&>(*result);
    std::string doc = std::string(kDocumentOpening) + std::string(kMortgageSummary);
    doc = Replace(doc, "$down", F(m.m_dDownPayment));
    doc = Replace(doc, "$financed", F(m.m_dAmountFinanced));
    doc = Replace(doc, "$monthly", F(m.m_dPayment));
    doc = Replace(doc, "$length", D(c.m_nYears));
    doc = Replace(doc, "$interest", F(c.m_dAnnualRate));
    doc += std::string(kTableOpening);
    const double rate = c.m_dAnnualRate * 0.01 / static_cast<double>(c.PeriodsPerYear());
    const AmortizationSchedule rows = c.BuildSchedule(rate, m.m_dPayment, m.m_dAmountFinanced);
    WalkRows(doc, rows, showAmortization,
             {std::string(kMortgageColumnHeader), std::string(kMortgagePeriodRow), "$month",
              std::string(kMortgageYearTotals), std::string(kMortgageGrandTotals), 13u});
    doc += std::string(kDocumentClosing);
    doc = Replace(doc, "$curr", currency);
    return doc;
}
