#include "ui/planner/planner_text.h"

#include <charconv>

#include "report/report_text.h"

namespace {

// Puts a comma between each group of three digits of the integer part.
std::string GroupDigits(const std::string& plain) {
    std::size_t start = plain.empty() || plain[0] != '-' ? 0 : 1;
    std::size_t end = plain.find('.');
    if (end == std::string::npos) {
        end = plain.size();
    }
    if (end <= start || plain[start] < '0' || plain[start] > '9') {
        return plain; // inf, nan
    }
    std::string out = plain.substr(0, start);
    const std::size_t digits = end - start;
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(plain[start + i]);
    }
    out.append(plain, end, std::string::npos);
    return out;
}

std::string Plural(std::int64_t count, const char* one, const char* many) {
    return GroupedCount(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string CurrencySign(const std::string& currencyName) {
    if (currencyName == "dollar") {
        return "$";
    }
    if (currencyName == "euro") {
        return "\xE2\x82\xAC";
    }
    if (currencyName == "pound") {
        return "\xC2\xA3";
    }
    return currencyName;
}

std::string GroupedAmount(double value) {
    std::string plain = FormatFixed2(value);
    if (plain == "-0.00") {
        plain = "0.00";
    }
    return GroupDigits(plain);
}

std::string MoneyText(double value, const std::string& currencyName) {
    const std::string amount = GroupedAmount(value);
    if (!amount.empty() && amount[0] == '-') {
        return "-" + CurrencySign(currencyName) + amount.substr(1);
    }
    return CurrencySign(currencyName) + amount;
}

std::string RateText(double annualRate) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, annualRate,
                                         std::chars_format::general, 15);
    return (ec == std::errc() ? std::string(buffer, end) : std::string("?")) + "%";
}

std::string GroupedCount(std::int64_t value) {
    return GroupDigits(std::to_string(value));
}

std::string TermText(std::int32_t periodCount, std::int32_t periodsPerYear) {
    // Counted in 64 bits, so that the most negative count has a magnitude.
    const std::int64_t periods = periodCount < 0 ? -std::int64_t{periodCount} : periodCount;
    const std::string sign = periodCount < 0 ? "-" : "";
    if (periodsPerYear <= 0) {
        return sign + Plural(periods, "period", "periods");
    }
    const std::int64_t years = periods / periodsPerYear;
    const std::int64_t rest = periods % periodsPerYear;
    std::string part;
    if (12 % periodsPerYear == 0) {
        part = Plural(rest * (12 / periodsPerYear), "month", "months");
    } else if (52 % periodsPerYear == 0) {
        part = Plural(rest * (52 / periodsPerYear), "week", "weeks");
    } else {
        part = Plural(rest, "period", "periods");
    }
    if (years == 0) {
        return sign + part;
    }
    const std::string yearText = Plural(years, "year", "years");
    return sign + (rest == 0 ? yearText : yearText + " " + part);
}
