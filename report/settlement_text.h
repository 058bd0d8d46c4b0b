#pragma once

#include <string>
#include <string_view>

#include "plan/credit_agreement.h"
#include "plan/early_settlement.h"

// A settlement statement as text, UTF-8, "\n" line ends. Its first line is
// the answer:
//   Settlement figure: £4,067.62 on 2011-03-29 (rebate £776.90)
// or, for a part repayment,
//   Partial repayment: £1,000.00 on 2011-03-29 (rebate £85.12)
// then the agreement (APR, total amount payable, total charge for credit),
// the dates and the deferment, each instalment the rebate counts with its
// worth, the most a lender may charge in compensation and, for hire
// purchase, the half-way point. currency is a name of the currency list
// ("pound") or a symbol.
std::string SettlementText(const CreditAgreement& agreement, const EarlySettlement& settlement,
                           std::string_view currency);

// The first line alone, without its line end.
std::string SettlementHeadline(const EarlySettlement& settlement, std::string_view currency);

// An APR as the agreement states it, one decimal, and as solved:
// "14.0% (13.99944% before rounding)".
std::string AprWithWorking(double percent);
