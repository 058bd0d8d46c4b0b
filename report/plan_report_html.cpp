#include "report/plan_report_html.h"

#include <vector>

#include "plan/payment_dates.h"
#include "report/html_document.h"
#include "report/plan_comparison.h"
#include "report/plan_description.h"
#include "report/plan_text.h"

namespace {

void Summary(std::string& out, const RepaymentPlan& result, const std::string& symbol) {
    const std::vector<ComparisonLine> lines = PlanComparisonLines(result);
    out += "<h2>Summary</h2>\n";
    out += kHtmlTable;
    out += "<thead><tr><th></th><th>" + std::string(kThisPlanColumn) + "</th><th>" +
           std::string(kWithoutOverpayingColumn) + "</th></tr></thead>\n";
    std::string saved;
    for (const ComparisonLine& line : lines) {
        if (line.withoutOverpaying.empty()) {
            saved += (saved.empty() ? "" : " ") + line.label + ": " + line.plan + ".";
        } else {
            HtmlRow(out, {line.label, line.plan, line.withoutOverpaying});
        }
    }
    out += "</table>\n";
    HtmlParagraph(out, saved);

    const std::vector<PaymentStep>& steps = result.figures.payments;
    if (steps.size() > 1) {
        out += "<h2>Payments</h2>\n";
        out += kHtmlTable;
        out += "<thead><tr><th>From period</th><th>Annual rate</th><th>Payment</th></tr></thead>\n";
        for (const PaymentStep& step : steps) {
            HtmlRow(out,
                    {FormatCount(step.period), FormatPercent(step.annualRate),
                     FormatMoney(step.payment, symbol)},
                    {}, FirstCell::Figure);
        }
        out += "</table>\n";
    }

    if (result.extras.allowancePercent) {
        if (result.allowanceExcesses.empty()) {
            HtmlParagraph(out, AllowanceSummaryText(result));
        } else {
            HtmlParagraph(out, AllowanceSummaryText(result), "warning");
            out += kHtmlTable;
            out += "<thead><tr><th>Year</th><th>Balance at the start</th><th>Allowance</th>"
                   "<th>Overpaid</th></tr></thead>\n";
            for (const AllowanceExcess& excess : result.allowanceExcesses) {
                HtmlRow(out,
                        {excess.calendarYear != 0 ? std::to_string(excess.calendarYear)
                                                  : FormatCount(excess.year),
                         FormatMoney(excess.startBalance, symbol),
                         FormatMoney(excess.allowance, symbol),
                         FormatMoney(excess.overpaid, symbol)},
                        {}, FirstCell::Figure);
            }
            out += "</table>\n";
        }
    }
    if (result.balanceGrows) {
        HtmlParagraph(out,
                      "Warning: " + std::string(kBalanceGrowsWarning) + " (from period " +
                          FormatCount(result.firstGrowingPeriod) + ").",
                      "warning");
    }
    const std::vector<std::string> notes = PlanNotes(result);
    if (!notes.empty()) {
        out += "<h2>Notes</h2>\n";
        for (const std::string& note : notes) {
            HtmlParagraph(out, note);
        }
    }
}

struct Sums {
    double payment = 0.0;
    double interest = 0.0;
    double principal = 0.0;
    double overpayment = 0.0;

    void Add(const PlanRow& row) {
        payment = payment + row.payment;
        interest = interest + row.interest;
        principal = principal + row.principal;
        overpayment = overpayment + row.overpayment;
    }
};

void TotalRow(std::string& out, const std::string& label, const Sums& sums, double balance,
              const std::string& symbol, std::string_view rowClass, bool dated) {
    std::vector<std::string> cells = {label,
                                      "",
                                      FormatMoney(sums.payment, symbol),
                                      FormatMoney(sums.interest, symbol),
                                      FormatMoney(sums.principal, symbol),
                                      FormatMoney(sums.overpayment, symbol),
                                      FormatMoney(balance, symbol)};
    if (dated) {
        cells.insert(cells.begin() + 1, "");
    }
    HtmlRow(out, cells, rowClass);
}

void Schedule(std::string& out, const LoanPlan& plan, const std::string& symbol) {
    out += "<h2>Schedule</h2>\n";
    out += kHtmlTable;
    std::optional<PaymentCalendar> calendar;
    if (plan.startDate) {
        calendar.emplace(*plan.startDate, plan.terms.periodicity);
    }
    out += calendar ? "<thead><tr><th>Period</th><th>Date</th>" : "<thead><tr><th>Period</th>";
    out += "<th>Annual rate</th><th>Payment</th><th>Interest</th>"
           "<th>Principal</th><th>Overpayment</th><th>Balance</th></tr></thead>\n";
    const std::int32_t perYear = plan.PeriodsPerYear();
    std::int32_t yearStart = 1;
    Sums year;
    Sums all;
    double shownRate = 0.0;
    std::string rateText;
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const PlanRow& row = plan.rows[i];
        if (i == 0 || row.annualRate != shownRate) { // rates change rarely
            shownRate = row.annualRate;
            rateText = FormatPercent(row.annualRate);
        }
        std::vector<std::string> cells = {FormatCount(row.period),
                                          rateText,
                                          FormatMoney(row.payment, symbol),
                                          FormatMoney(row.interest, symbol),
                                          FormatMoney(row.principal, symbol),
                                          FormatMoney(row.overpayment, symbol),
                                          FormatMoney(row.balance, symbol)};
        if (calendar) {
            cells.insert(cells.begin() + 1, ShortDate(calendar->DateOf(row.period)));
        }
        HtmlRow(out, cells, {}, FirstCell::Figure);
        year.Add(row);
        all.Add(row);
        const bool yearEnds = perYear > 0 && row.period % perYear == 0;
        if (yearEnds || i + 1 == plan.rows.size()) {
            const std::int32_t yearNumber = perYear > 0 ? (row.period - 1) / perYear + 1 : 1;
            // A loan year, with dates from its first payment to its last.
            const std::string label = calendar
                                          ? YearTotalLabel(yearNumber, calendar->DateOf(yearStart),
                                                           calendar->DateOf(row.period))
                                          : YearTotalLabel(yearNumber);
            TotalRow(out, label, year, row.balance, symbol, "year", calendar.has_value());
            year = Sums();
            yearStart = row.period + 1;
        }
    }
    TotalRow(out, "Total", all, plan.rows.empty() ? 0.0 : plan.rows.back().balance, symbol, "total",
             calendar.has_value());
    out += "</table>\n";
}

} // namespace

std::string PlanReportHtml(const RepaymentPlan& result) {
    const std::string symbol = PlanCurrencySymbol(result.plan.terms.currency);
    std::string out;
    out.reserve(4096 + result.plan.rows.size() * 420);
    out += HtmlReportHead(kPlanReportTitle);
    out += "<h1>" + std::string(kPlanReportTitle) + "</h1>\n";
    HtmlParagraph(out, PlanLoanDescription(result) + ".");
    const std::vector<std::string> extras = PlanExtrasDescription(result);
    if (!extras.empty()) {
        out += "<ul>\n";
        for (const std::string& extra : extras) {
            out += "<li>" + HtmlEscape(extra) + "</li>\n";
        }
        out += "</ul>\n";
    }
    Summary(out, result, symbol);
    Schedule(out, result.plan, symbol);
    out += kHtmlReportEnd;
    return out;
}
