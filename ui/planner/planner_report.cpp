#include "ui/planner/planner_report.h"

#include <cctype>
#include <vector>

#include "calc/pay_periodicity.h"
#include "ui/planner/planner_figures.h"
#include "ui/planner/planner_text.h"

namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
}

void AppendCell(std::string& out, const char* tag, const std::string& text, const char* cls = nullptr) {
    out += '<';
    out += tag;
    if (cls != nullptr) {
        out += " class=\"";
        out += cls;
        out += '"';
    }
    out += '>';
    AppendEscaped(out, text);
    out += "</";
    out += tag;
    out += '>';
}

std::string LoanLine(const LoanPlan& plan) {
    const LoanTerms& terms = plan.terms;
    std::string periodicity = PeriodicityName(terms.periodicity);
    for (char& c : periodicity) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string line = MoneyText(plan.amountFinanced, terms.currency) + " over " +
                       TermText(PeriodCount(terms.years, plan.PeriodsPerYear()), plan.PeriodsPerYear()) +
                       " at " + RateText(terms.annualRate) + ", paid " + periodicity;
    if (terms.kind == LoanKind::Mortgage) {
        line += "; price " + MoneyText(terms.amount, terms.currency) + ", " +
                MoneyText(plan.downPayment, terms.currency) + " down";
    }
    return line;
}

void AppendSchedule(std::string& out, const LoanPlan& plan) {
    out += "<h2>Schedule</h2>\n<table class=\"schedule\">\n<thead><tr>";
    for (const char* head : {"Period", "Year", "Rate", "Payment", "Interest", "Principal",
                             "Overpayment", "Balance"}) {
        AppendCell(out, "th", head);
    }
    out += "</tr></thead>\n<tbody>\n";
    const std::vector<PlanYearTotal> totals = YearTotals(plan);
    const std::int32_t periodsPerYear = plan.PeriodsPerYear();
    std::size_t nextTotal = 0;
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const PlanRow& row = plan.rows[i];
        out += "<tr>";
        AppendCell(out, "td", std::to_string(row.period));
        AppendCell(out, "td", std::to_string(YearOfPeriod(row.period, periodsPerYear)));
        AppendCell(out, "td", RateText(row.annualRate));
        for (double amount : {row.payment, row.interest, row.principal, row.overpayment, row.balance}) {
            AppendCell(out, "td", GroupedAmount(amount), "num");
        }
        out += "</tr>\n";
        const bool yearEnds = i + 1 == plan.rows.size() ||
                              YearOfPeriod(plan.rows[i + 1].period, periodsPerYear) !=
                                  YearOfPeriod(row.period, periodsPerYear);
        if (yearEnds && nextTotal < totals.size()) {
            const PlanYearTotal& total = totals[nextTotal++];
            out += "<tr class=\"total\">";
            AppendCell(out, "td", "Year " + std::to_string(total.year));
            out += "<td></td><td></td>";
            for (double amount : {total.payment, total.interest, total.principal, total.overpayment,
                                  total.closingBalance}) {
                AppendCell(out, "td", GroupedAmount(amount), "num");
            }
            out += "</tr>\n";
        }
    }
    out += "</tbody>\n</table>\n";
}

} // namespace

std::string PlannerReportHtml(const PlannerResult& result) {
    std::string out;
    out.reserve(4096 + result.plan.rows.size() * 200);
    out += "<!DOCTYPE html>\n<html lang=\"en-GB\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Repayment plan</title>\n<style>\n"
           "body { font-family: sans-serif; font-size: 10pt; }\n"
           "table { border-collapse: collapse; }\n"
           "th, td { padding: 2px 8px; text-align: left; }\n"
           "td.num { text-align: right; }\n"
           "table.schedule th { border-bottom: 1px solid #000; }\n"
           "tr.total td { font-weight: bold; border-top: 1px solid #888; border-bottom: 1px solid #888; }\n"
           "</style>\n</head>\n<body>\n<h1>Repayment plan</h1>\n";
    if (!result.refusal.empty()) {
        AppendCell(out, "p", result.refusal);
        out += "</body>\n</html>\n";
        return out;
    }
    AppendCell(out, "p", LoanLine(result.plan));
    out += "<table class=\"comparison\">\n<thead><tr><th></th><th>Plan</th><th>As agreed</th></tr></thead>\n<tbody>\n";
    for (const ComparisonLine& line : ComparisonLines(result)) {
        out += "<tr>";
        AppendCell(out, "th", line.label);
        AppendCell(out, "td", line.plan, "num");
        AppendCell(out, "td", line.agreed, "num");
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    for (const std::string& note : ResultNotes(result)) {
        AppendCell(out, "p", note);
    }
    AppendSchedule(out, result.plan);
    out += "</body>\n</html>\n";
    return out;
}
