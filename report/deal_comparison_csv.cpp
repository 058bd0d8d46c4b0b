#include "report/deal_comparison_csv.h"

#include <cmath>

#include "report/report_text.h"

namespace {

// A text field, in quotes (its quotes doubled) when it holds what would end it.
void AppendTextField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

// ",%.2f", without the sign of an amount that rounds to zero.
void AppendAmount(std::string& out, double amount) {
    char buffer[kFixedMoneyTextCapacity];
    out.push_back(',');
    out.append(buffer, FormatMoney(amount, MoneyForm::Data, buffer));
}

} // namespace

std::string DealComparisonCsv(const DealComparison& comparison) {
    std::size_t rows = 0;
    for (const DealOutcome& outcome : comparison.outcomes) {
        rows += outcome.months.size();
    }
    std::string out;
    // About 90 bytes a row for ordinary figures; the string grows for longer ones.
    out.reserve(kDealComparisonCsvHeader.size() + rows * 96);
    out.append(kDealComparisonCsvHeader);
    for (const DealOutcome& outcome : comparison.outcomes) {
        std::string name;
        AppendTextField(name, outcome.name);
        double shownRate = std::nan("");
        std::string rateText;
        for (const DealMonth& month : outcome.months) {
            // Rates change rarely, so the text is kept until the rate does.
            if (!(month.annualRate == shownRate) ||
                std::signbit(month.annualRate) != std::signbit(shownRate)) {
                shownRate = month.annualRate;
                rateText = FormatRate(month.annualRate);
            }
            out.append(name);
            out.push_back(',');
            AppendInt(out, month.month);
            out.push_back(',');
            out.append(rateText);
            AppendAmount(out, month.payment);
            AppendAmount(out, month.interest);
            AppendAmount(out, month.principal);
            AppendAmount(out, month.fees);
            AppendAmount(out, month.balance);
            AppendAmount(out, month.cumulativeTrueCost);
            out.append("\r\n");
        }
    }
    return out;
}
