#pragma once

#include <string_view>

// The fixed pieces the two HTML reports are made of. Placeholders begin with
// "$" and are filled by the report code; the texts are pure ASCII with
// line-feed line ends.

// The fixed texts keep their lines as the reports have them.
// clang-format off
inline constexpr std::string_view kDocumentOpening = // 7 bytes
    "<html>\n";

inline constexpr std::string_view kLoanSummary = // 947 bytes
    "\t<style type=\"text/css\">\n"
    "<!--\n"
    "\ttd {\n"
    "\t\tfont-size : 12px; \n"
    "\t\tfont-family : arial, verdana, helvetica, lucidia, sans-serif; \n"
    "\t\tcolor : #000000; \n"
    "\t}\n"
    "-->\n"
    "</style>\n"
    "<table cellpadding=\"2\" cellspacing=\"0\" border=\"0\" width=\"100%\">\n"
    "\t\t<tr valign=\"top\">\n"
    "\t<td align=\"center\" colspan=\"2\" bgcolor=\"#000000\"><font color=\"#ffffff\"><b>Loan Payment Report</b></font></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">Loan amount:</td>\n"
    "\t<td><b>$curr$loan</b></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">Length:</td>\n"
    "\t<td><b>$length years</b></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">Annual interest:</td>\n"
    "\t<td><b>$interest %</b></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">Pay Periodicity:</td>\n"
    "\t<td><b>$period</b></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#FF9966\">\n"
    "\t<td align=\"right\">$period Payment:</td>\n"
    "\t<td><b>$curr$monthly</b><br>(excluding tax and insurance)</td>\n"
    "</tr>\n"
    "</table>\n";

inline constexpr std::string_view kTableOpening = // 82 bytes
    "<table cellpadding=\"5\" cellspacing=\"0\" bgcolor=\"#eeeeee\" border=\"1\" width=\"100%\">\n";

inline constexpr std::string_view kLoanColumnHeader = // 222 bytes
    "<tr valign=\"top\" bgcolor=\"#FFCC99\">\n"
    "\t<td align=\"right\"><b>Period</b></td>\n"
    "\t<td align=\"right\"><b>Interest Paid</b></td>\n"
    "\t<td align=\"right\"><b>Principal Paid</b></td>\n"
    "\t<td align=\"right\"><b>Balance Outstanding</b></td>\n"
    "</tr>\n";

inline constexpr std::string_view kLoanPeriodRow = // 183 bytes
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">$period</td>\n"
    "\t<td align=\"right\">$curr$int</td>\n"
    "\t<td align=\"right\">$curr$princ</td>\n"
    "\t<td align=\"right\">$curr$remained</td>\n"
    "</tr>\n";

inline constexpr std::string_view kLoanYearTotals = // 334 bytes
    "<tr valign=\"top\" bgcolor=\"#FFCC00\">\n"
    "\t<td colspan=\"4\"><b>Totals for year $numyear</td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#FFCC00\">\n"
    "\t<td>&nbsp;</td>\n"
    "\t<td colspan=\"3\">\n"
    "\t\tOutgoings: $curr$anntotal paid out in year $numyear<br>\n"
    "\t\t$curr$annint paid in <b> interest </b> <br>\n"
    "\t\t$curr$annprinc paid towards <b> principal </b> <br>\n"
    "\t</td>\n"
    "</tr>\n";

inline constexpr std::string_view kLoanGrandTotals = // 290 bytes
    "<tr valign=\"top\" bgcolor=\"#FFCC00\">\n"
    "\t<td colspan=\"4\"><b>Totals </td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#FFCC00\">\n"
    "\t<td>&nbsp;</td>\n"
    "\t<td colspan=\"3\">\n"
    "\t\tOutgoings: $curr$total paid out<br>\n"
    "\t\t$curr$int paid in <b> interest </b> <br>\n"
    "\t\t$curr$princ paid towards <b> principal </b><br>\n"
    "\t</td>\n"
    "</tr>\n";

inline constexpr std::string_view kAmortizationTitle = // 80 bytes
    "<tr valign=\"top\" bgcolor=\"#FFCC99\">\n"
    "\t<td colspan=\"4\"><b>Amortization</td>\n"
    "</tr>\n";

inline constexpr std::string_view kDocumentClosing = // 8 bytes
    "</html>\n";

inline constexpr std::string_view kMortgageSummary = // 959 bytes
    "\t<style type=\"text/css\">\n"
    "<!--\n"
    "\ttd {\n"
    "\t\tfont-size : 12px; \n"
    "\t\tfont-family : arial, verdana, helvetica, lucidia, sans-serif; \n"
    "\t\tcolor : #000000; \n"
    "\t}\n"
    "-->\n"
    "</style>\n"
    "<table cellpadding=\"2\" cellspacing=\"0\" border=\"0\" width=\"100%\">\n"
    "\t\t<tr valign=\"top\">\n"
    "\t<td align=\"center\" colspan=\"2\" bgcolor=\"#000000\"><font color=\"#ffffff\"><b>Mortgage Payment Report</b></font></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">Down Payment:</td>\n"
    "\t<td><b>$curr$down</b></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">Amount Financed:</td>\n"
    "\t<td><b>$curr$financed</b></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">Length:</td>\n"
    "\t<td><b>$length years</b></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">Annual interest:</td>\n"
    "\t<td><b>$interest %</b></td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#FF9966\">\n"
    "\t<td align=\"right\">Monthly Payment:</td>\n"
    "\t<td><b>$curr$monthly</b><br>(excluding tax and insurance)</td>\n"
    "</tr>\n"
    "</table>\n";

inline constexpr std::string_view kMortgageColumnHeader = // 221 bytes
    "<tr valign=\"top\" bgcolor=\"#FFCC99\">\n"
    "\t<td align=\"right\"><b>Month</b></td>\n"
    "\t<td align=\"right\"><b>Interest Paid</b></td>\n"
    "\t<td align=\"right\"><b>Principal Paid</b></td>\n"
    "\t<td align=\"right\"><b>Balance Outstanding</b></td>\n"
    "</tr>\n";

inline constexpr std::string_view kMortgagePeriodRow = // 182 bytes
    "<tr valign=\"top\" bgcolor=\"#eeeeee\">\n"
    "\t<td align=\"right\">$month</td>\n"
    "\t<td align=\"right\">$curr$int</td>\n"
    "\t<td align=\"right\">$curr$princ</td>\n"
    "\t<td align=\"right\">$curr$remained</td>\n"
    "</tr>\n";

inline constexpr std::string_view kMortgageYearTotals = // 333 bytes
    "<tr valign=\"top\" bgcolor=\"#FFCC00\">\n"
    "\t<td colspan=\"4\"><b>Totals for year $numyear</td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#FFCC00\">\n"
    "\t<td>&nbsp;</td>\n"
    "\t<td colspan=\"3\">\n"
    "\t\tOutgoings: $curr$anntotal paid out in year $numyear<br>\n"
    "\t\t$curr$annint paid in <b> interest </b> <br>\n"
    "\t\t$curr$annprinc paid towards <b> principal </b><br>\n"
    "\t</td>\n"
    "</tr>\n";

inline constexpr std::string_view kMortgageGrandTotals = // 292 bytes
    "<tr valign=\"top\" bgcolor=\"#FFCC00\">\n"
    "\t<td colspan=\"4\"><b>Totals </td>\n"
    "</tr>\n"
    "<tr valign=\"top\" bgcolor=\"#FFCC00\">\n"
    "\t<td>&nbsp;</td>\n"
    "\t<td colspan=\"3\">\n"
    "\t\tOutgoings: $curr$total paid out <br>\n"
    "\t\t$curr$int paid in <b> interest </b> <br>\n"
    "\t\t$curr$princ paid towards <b> principal </b> <br>\n"
    "\t</td>\n"
    "</tr>\n";
// clang-format on
