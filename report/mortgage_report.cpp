#include <string>

#include "calc/payment_result.h"
#include "report/payment_calculators.h"
#include "report/report_templates.h"
#include "report/report_text.h"
#include "report/report_writer.h"

namespace {

// Twelve month rows and the year's totals: the mortgage report spaces its
// column headers by this constant whatever the periodicity.
constexpr std::uint32_t kMonthsPlusTotals = 13;

} // namespace

std::string CMortgagePaymentCalculator::BuildReport(std::string strCurrency,
                                                    bool bShowAmortization) {
    static const CompiledTemplate summary(
        kMortgageSummary, {"$down", "$financed", "$monthly", "$length", "$interest", "$curr"});
    static const CompiledTemplate periodRow(kMortgagePeriodRow,
                                            {"$month", "$int", "$princ", "$remained", "$curr"});
    static const CompiledTemplate yearTotals(
        kMortgageYearTotals, {"$numyear", "$annint", "$annprinc", "$anntotal", "$curr"});
    static const CompiledTemplate grandTotals(kMortgageGrandTotals,
                                              {"$int", "$princ", "$total", "$curr"});
    static const CompiledTemplate grandTotalsWithTitle(
        JoinText(kMortgageGrandTotals, kAmortizationTitle), {"$int", "$princ", "$total", "$curr"});

    const CSharedRef result = Calculate();
    const auto& mortgage = static_cast<const CMortgageResult&>(*result);

    std::string document;
    document.append(kDocumentOpening);
    const SlotValue summaryValues[] = {
        SlotValue::OfMoney(mortgage.m_dDownPayment), SlotValue::OfMoney(mortgage.m_dAmountFinanced),
        SlotValue::OfMoney(mortgage.m_dPayment),     SlotValue::OfInt(m_nYears),
        SlotValue::OfMoney(m_dAnnualRate),           SlotValue::OfText(strCurrency)};
    summary.AppendTo(document, summaryValues);
    document.append(kTableOpening);

    const AmortizationSchedule rows =
        BuildSchedule(RatePerPeriod(), mortgage.m_dPayment, mortgage.m_dAmountFinanced);
    const ScheduleTemplates templates{
        kMortgageColumnHeader, periodRow,        yearTotals, grandTotals,
        grandTotalsWithTitle,  kMonthsPlusTotals};
    AppendScheduleRows(document, rows, bShowAmortization, templates, strCurrency);
    document.append(kDocumentClosing);
    return document;
}
