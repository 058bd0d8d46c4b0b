<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>ApplicationInfo</name>
    <message>
        <source>Works out the repayments of a loan or a home mortgage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proprietary, all rights reserved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceChartView</name>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance of this plan and of the same loan without overpaying, over time. This plan&apos;s reaches zero after %1; without overpaying, after %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBanner</name>
    <message>
        <source>Pellmark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalculatorDlg</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillfen &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quillfen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repayment &amp;planner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;deals...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>No application could open the address %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReportDialog</name>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report window could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrentDealPanel</name>
    <message>
        <source>I &amp;have a current deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its rate, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months left of its fix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its reversion rate, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge for leaving now, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staying, after the fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Its reversion rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best &amp;new deal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DealComparisonWindow</name>
    <message>
        <source>Compare deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the inputs and the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overpayments on every deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicat&amp;e deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figures are those of the last inputs that could be compared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DealCostChartView</name>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True cost so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True cost over time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DealLoanPanel</name>
    <message>
        <source>longest initial period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount to &amp;borrow or remortgage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term, &amp;years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare over, months:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reversion rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a shorter fix, remortgage at, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remortgage fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the rate to remortgage at, or clear the fee.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DealOutput</name>
    <message>
        <source>Deals compared, CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DealOverpaymentsPanel</name>
    <message>
        <source>Lump sum %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorten &amp;the term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lower the payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole pennies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of the term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;gular overpayment a month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overpayments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lump sums:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add l&amp;ump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove lump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DealResultsModel</name>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DealTableModel</name>
    <message>
        <source>2-year fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-year fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial rate, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial period, months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversion rate, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee added to the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cashback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early repayment charges, % by year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overpayment allowance, % a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>initial period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>initial rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reversion rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>product fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cashback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>early repayment charge in year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overpayment allowance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentExport</name>
    <message>
        <source>Amortization schedule, CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the PDF...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1 was left unchanged: its folder does not allow a new file to be written safely next to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quillfen Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageJob</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageListView</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanStatementDialog</name>
    <message>
        <source>Co&amp;py</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar &amp;year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan &amp;year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerDatesPanel</name>
    <message>
        <source>none, or YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day the money is lent: each payment then has its date, and periods may be typed as dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per payment period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily, actual/365</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily, 366 in leap years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per payment period: the annual rate over the payments of a year.
Daily: the rate over 365 for each day since the last payment (needs a start date).
Daily, 366 in leap years: the same, each day of a leap year over 366.
Annual rest: each year&apos;s interest on the balance at its start, in equal parts;
what is repaid during a year lowers the interest from the next year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the nearest penny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down to the penny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to the penny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With whole pennies, how each interest charge is rounded to the penny: to the nearest (a half penny up), down or up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerFieldReading</name>
    <message>
        <source>Please enter a date as YYYY-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a period, or a date as YYYY-MM-DD or YYYY-MM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a date needs a start date, the day the money is lent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>period %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerGoalPanel</name>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overpayment to be repaid by period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lump sum to be repaid by period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term at a payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price at a payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount at a payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate for a payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overpayment to save interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the answer into the plan&apos;s inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaid &amp;by period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest to save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solving... %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerOutput</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerTermsPanel</name>
    <message>
        <source>Sa&amp;le Price of Home:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ercentage Down, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of mortgage, &amp;years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interest rate, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loan amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of loan, &amp;years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual &amp;interest rate, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay p&amp;eriodicity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerWhatIfPanel</name>
    <message>
        <source>%1, row %2, %3: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shorten the term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the pay&amp;ment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole pennies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the first payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar years run 1 January to 31 December and need a start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular &amp;overpayment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;ump sums:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd lump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove lump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate chan&amp;ges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual rate, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add rate c&amp;hange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove rate cha&amp;nge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest-only part:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overpayments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overpayment allowance, % a year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowance for the first years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count years:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerWindow</name>
    <message>
        <source>Repayment planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the inputs and the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the comparison and the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the chart and the schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figures are those of the last inputs that could be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <source>Laying out the pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenarioFiles</name>
    <message>
        <source>Scenarios (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no comparison of deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to be a scenario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened as a scenario: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save scenario</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleTableModel</name>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overpayment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
