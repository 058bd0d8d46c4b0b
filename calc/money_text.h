#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/money.h"
#include "calc/money_digits.h"

// Money as text: the one formatter every amount a user reads or a file holds
// is written with. Every form has two decimals, rounded as printf's "%.2f"
// rounds (the exact binary value to the nearest hundredth, ties to even),
// and uses the "C" locale's point whatever the process's locale is. The
// currency's sign comes from calc/currency.h.
enum class MoneyForm {
    // printf's "%.2f": "1234567.89", "-0.00", "inf", "-nan". The byte-fixed
    // loan and mortgage payment reports, and messages quoting an amount.
    Fixed,
    // Fixed without the minus of an amount that rounds to zero ("0.00",
    // never "-0.00"): data files (CSV).
    Data,
    // Thousands separated by commas, the currency's sign after any minus,
    // and a minus only when the rounded amount is not zero: "£1,234,567.89",
    // "-£12.50", "£0.00"; beyond any figure "-£inf", "£nan". Every text for
    // people: summaries, messages, the windows' figures, the HTML reports.
    Grouped,
};

// Room for the Fixed and Data forms of any double (at most 309 integer
// digits), and for the fixed-size moves their fast path makes.
inline constexpr std::size_t kFixedMoneyTextCapacity = money_digits::kCapacity;
// Room for any form of any double: the Grouped form adds a comma for every
// three integer digits.
inline constexpr std::size_t kMoneyTextCapacity = 512;

// The Grouped form without a sign into buffer (kMoneyTextCapacity bytes);
// returns the text's length. FormatMoney below writes it.
std::size_t FormatGroupedMoney(double amount, char* buffer);

// Writes amount in the form, without a currency sign, into buffer, which
// holds kMoneyTextCapacity bytes (kFixedMoneyTextCapacity for Fixed and
// Data); returns the text's length. For rows of large files and the payment
// reports, which are written without a string for each amount: the Fixed
// and Data forms are inline.
inline std::size_t FormatMoney(double amount, MoneyForm form, char* buffer) {
    switch (form) {
    case MoneyForm::Fixed:
        return money_digits::PutFixed(amount, buffer);
    case MoneyForm::Data: {
        const std::size_t size = money_digits::PutFixed(amount, buffer);
        if (size == 5 && std::memcmp(buffer, "-0.00", 5) == 0) {
            std::memmove(buffer, buffer + 1, 4);
            return 4;
        }
        return size;
    }
    case MoneyForm::Grouped:
        break;
    }
    return FormatGroupedMoney(amount, buffer);
}

// amount in the form, with sign (the currency's) after any minus.
std::string FormatMoney(double amount, MoneyForm form, std::string_view sign = {});

// The whole pennies an amount is printed as, in any form: 1234.565 (a hair
// below in binary) is 123456 pennies, as "1234.56" shows. For figures a text
// adds up as the reader sees them. Amounts of 2^53 pennies and more, and
// figures that are not finite, are Money::FromPounds(amount, Nearest).
Money PrintedMoney(double amount);

// The form for people: "£1,234,567.89", "-£12.50".
inline std::string FormatMoney(double pounds, std::string_view sign) {
    return FormatMoney(pounds, MoneyForm::Grouped, sign);
}
inline std::string FormatMoney(Money amount, std::string_view sign) {
    return FormatMoney(amount.Pounds(), MoneyForm::Grouped, sign);
}
