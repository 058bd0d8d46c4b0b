#include <string>

#include "calc/payment_result.h"
#include "report/payment_calculators.h"
#include "report/report_templates.h"
#include "report/report_text.h"
#include "report/report_writer.h"

std::string CLoanCalculator::BuildReport(std::string strCurrency, bool bShowAmortization) {
    static const CompiledTemplate summary(
        kLoanSummary, {"$length", "$interest", "$loan", "$monthly", "$curr", "$period"});
    static const CompiledTemplate periodRow(kLoanPeriodRow,
                                            {"$period", "$int", "$princ", "$remained", "$curr"});
    static const CompiledTemplate yearTotals(
        kLoanYearTotals, {"$numyear", "$annint", "$annprinc", "$anntotal", "$curr"});
    static const CompiledTemplate grandTotals(kLoanGrandTotals,
                                              {"$int", "$princ", "$total", "$curr"});
    static const CompiledTemplate grandTotalsWithTitle(
        JoinText(kLoanGrandTotals, kAmortizationTitle), {"$int", "$princ", "$total", "$curr"});

    const CSharedRef result = Calculate();
    const std::string periodName = PeriodicityName(m_periodicity);
    // The document's last pass turns every "$period" left in it into the
    // periodicity's name, including any inside the inserted currency texts.
    // No occurrence can straddle a currency text and the text around it, so
    // doing that once on the currency text gives the same bytes.
    const std::string currency = ReplaceAll(strCurrency, "$period", periodName);

    std::string document;
    document.append(kDocumentOpening);
    const SlotValue summaryValues[] = {
        SlotValue::OfInt(m_nYears),    SlotValue::OfMoney(m_dAnnualRate),
        SlotValue::OfMoney(m_dAmount), SlotValue::OfMoney(result->m_dPayment),
        SlotValue::OfText(currency),   SlotValue::OfText(periodName)};
    summary.AppendTo(document, summaryValues);
    document.append(kTableOpening);

    const AmortizationSchedule rows =
        BuildSchedule(RatePerPeriod(), result->m_dPayment, result->m_dAmountFinanced);
    const ScheduleTemplates templates{
        kLoanColumnHeader,    periodRow,
        yearTotals,           grandTotals,
        grandTotalsWithTitle, static_cast<std::uint32_t>(PeriodsPerYear()) + 1u};
    AppendScheduleRows(document, rows, bShowAmortization, templates, currency);
    document.append(kDocumentClosing);
    return document;
}
