// Scenario files: what is written reads back to the same inputs, bit for bit;
// what a person may leave out takes its documented default; and a file with
// anything wrong is refused as a whole, at the line and column of the fault.

#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "plan/scenario_file.h"

namespace {

// Equal to the bit: -0.0 is not 0.0.
void ExpectSameNumber(double expected, double actual, const char* what) {
    EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << what;
    EXPECT_EQ(expected, actual) << what;
}

void ExpectSameOverpayments(const PlanExtras& expected, const PlanExtras& actual) {
    ExpectSameNumber(expected.overpayment, actual.overpayment, "overpayment");
    EXPECT_EQ(expected.overpaymentFrom, actual.overpaymentFrom);
    EXPECT_EQ(expected.overpaymentTo, actual.overpaymentTo);
    ASSERT_EQ(expected.lumpSums.size(), actual.lumpSums.size());
    for (std::size_t i = 0; i < expected.lumpSums.size(); ++i) {
        EXPECT_EQ(expected.lumpSums[i].period, actual.lumpSums[i].period);
        ExpectSameNumber(expected.lumpSums[i].amount, actual.lumpSums[i].amount, "lump sum");
    }
    EXPECT_EQ(expected.mode, actual.mode);
    EXPECT_EQ(expected.wholePennies, actual.wholePennies);
}

void ExpectSameComparison(const DealComparisonInputs& expected,
                          const DealComparisonInputs& actual) {
    ExpectSameNumber(expected.amount, actual.amount, "amount");
    EXPECT_EQ(expected.years, actual.years);
    EXPECT_EQ(expected.currency, actual.currency);
    EXPECT_EQ(expected.horizonMonths, actual.horizonMonths);
    ASSERT_EQ(expected.deals.size(), actual.deals.size());
    for (std::size_t i = 0; i < expected.deals.size(); ++i) {
        const Deal& want = expected.deals[i];
        const Deal& got = actual.deals[i];
        EXPECT_EQ(want.name, got.name);
        ExpectSameNumber(want.initialRate, got.initialRate, "initial rate");
        EXPECT_EQ(want.initialMonths, got.initialMonths);
        ExpectSameNumber(want.reversionRate, got.reversionRate, "reversion rate");
        ExpectSameNumber(want.productFee, got.productFee, "product fee");
        EXPECT_EQ(want.feeAdded, got.feeAdded);
        ExpectSameNumber(want.otherFees, got.otherFees, "other fees");
        ExpectSameNumber(want.cashback, got.cashback, "cashback");
        EXPECT_EQ(want.earlyRepaymentCharges, got.earlyRepaymentCharges);
        EXPECT_EQ(want.overpaymentAllowance, got.overpaymentAllowance);
    }
    ASSERT_EQ(expected.current.has_value(), actual.current.has_value());
    if (expected.current) {
        ExpectSameNumber(expected.current->rate, actual.current->rate, "current rate");
        EXPECT_EQ(expected.current->monthsLeft, actual.current->monthsLeft);
        ExpectSameNumber(expected.current->reversionRate, actual.current->reversionRate,
                         "current reversion");
        ExpectSameNumber(expected.current->exitCharge, actual.current->exitCharge, "exit charge");
    }
    EXPECT_EQ(expected.afterFix, actual.afterFix);
    ASSERT_EQ(expected.next.has_value(), actual.next.has_value());
    if (expected.next) {
        ExpectSameNumber(expected.next->rate, actual.next->rate, "next deal's rate");
        ExpectSameNumber(expected.next->fee, actual.next->fee, "next deal's fee");
    }
    ExpectSameOverpayments(expected.overpayments, actual.overpayments);
}

Scenario Read(std::string_view text) {
    auto read = ReadScenario(text);
    if (const auto* error = std::get_if<ScenarioError>(&read)) {
        ADD_FAILURE() << ScenarioErrorText(*error);
        return {};
    }
    return std::get<Scenario>(read);
}

// A comparison and a plan that use every field, with numbers whose shortest
// decimal form is long (0.1 + 0.2, 1/3) or that are easily mangled (-0.0, 1e-9).
Scenario FullScenario() {
    DealComparisonInputs in;
    in.amount = 250000.0 + 1.0 / 3.0;
    in.years = 35;
    in.currency = "euro";
    in.horizonMonths = 60;
    Deal fix;
    fix.name = "2-year fix, \"Première\" £";
    fix.initialRate = 4.19;
    fix.initialMonths = 24;
    fix.reversionRate = 0.1 + 0.2 + 7.69;
    fix.productFee = 999.0;
    fix.feeAdded = true;
    fix.otherFees = 1e-9;
    fix.cashback = 500.0;
    fix.earlyRepaymentCharges = {5.0, 4.0, 3.0, 2.0, 1.5};
    fix.overpaymentAllowance = 10.0;
    Deal tracker;
    tracker.name = "Tracker";
    tracker.reversionRate = -0.0;
    in.deals = {fix, tracker};
    in.current = CurrentDeal{1.89, 3, 7.49, 1.0 / 7.0};
    in.afterFix = AfterCurrentFix::BestNewDeal;
    in.next = NextDeal{4.0 + 1.0 / 3.0, 999.0};
    in.overpayments.overpayment = 200.5;
    in.overpayments.overpaymentFrom = 13;
    in.overpayments.overpaymentTo = 120;
    in.overpayments.lumpSums = {{24, 5000.0}, {12, 0.1 * 3.0}};
    in.overpayments.mode = OverpaymentMode::LowerPayment;
    in.overpayments.wholePennies = true;

    PlanScenario plan;
    plan.terms = DefaultMortgageTerms();
    plan.terms.amount = 180000.25;
    plan.terms.percentDown = 12.5;
    plan.terms.annualRate = 4.0 / 3.0;
    plan.terms.periodicity = Quarterly;
    plan.terms.currency = "pound";
    plan.extras.overpayment = 50.0;
    plan.extras.overpaymentTo = 40;
    plan.extras.lumpSums = {{8, 2500.0}};
    plan.extras.rateChanges = {{9, 6.25}, {17, 0.3}};
    plan.extras.interestOnly = 30000.0;
    plan.extras.allowancePercent = 10.0;
    plan.extras.allowanceYears = 2;
    plan.extras.regularPayment = 1500.0 + 1.0 / 3.0;
    plan.extras.startDate = CalendarDate{2024, 2, 29};
    plan.extras.interestBasis = InterestBasis::Daily;
    plan.extras.allowanceYear = AllowanceYear::Calendar;
    return {in, plan};
}

TEST(ScenarioFile, WhatIsWrittenReadsBackTheSame) {
    const Scenario written = FullScenario();
    const Scenario read = Read(WriteScenario(written));
    ASSERT_TRUE(read.comparison && read.plan);
    ExpectSameComparison(*written.comparison, *read.comparison);

    const LoanTerms& terms = read.plan->terms;
    EXPECT_EQ(terms.kind, LoanKind::Mortgage);
    ExpectSameNumber(180000.25, terms.amount, "amount");
    ExpectSameNumber(12.5, terms.percentDown, "down");
    EXPECT_EQ(terms.years, written.plan->terms.years);
    ExpectSameNumber(4.0 / 3.0, terms.annualRate, "rate");
    EXPECT_EQ(terms.periodicity, Quarterly);
    EXPECT_EQ(terms.currency, "pound");
    const PlanExtras& extras = read.plan->extras;
    ExpectSameOverpayments(written.plan->extras, extras);
    ASSERT_EQ(extras.rateChanges.size(), 2u);
    EXPECT_EQ(extras.rateChanges[1].period, 17);
    ExpectSameNumber(0.3, extras.rateChanges[1].annualRate, "rate change");
    ExpectSameNumber(30000.0, extras.interestOnly, "interest only");
    EXPECT_EQ(extras.allowancePercent, 10.0);
    EXPECT_EQ(extras.allowanceYears, 2);
    ASSERT_TRUE(extras.regularPayment);
    ExpectSameNumber(1500.0 + 1.0 / 3.0, *extras.regularPayment, "regular payment");
    EXPECT_EQ(extras.startDate, (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(extras.interestBasis, InterestBasis::Daily);
    EXPECT_EQ(extras.allowanceYear, AllowanceYear::Calendar);
}

// Only what a scenario holds is written: no comparison, no plan, no optional
// value that is absent.
TEST(ScenarioFile, AbsentPartsStayAbsent) {
    const Scenario empty = Read(WriteScenario({}));
    EXPECT_FALSE(empty.comparison);
    EXPECT_FALSE(empty.plan);

    Scenario only;
    only.comparison = FullScenario().comparison;
    only.comparison->horizonMonths.reset();
    only.comparison->current.reset();
    only.comparison->deals[0].overpaymentAllowance.reset();
    only.comparison->overpayments.overpaymentTo.reset();
    const std::string text = WriteScenario(only);
    EXPECT_EQ(text.find("\"plan\""), std::string::npos) << text;
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    const Scenario read = Read(text);
    EXPECT_FALSE(read.plan);
    ExpectSameComparison(*only.comparison, *read.comparison);
    // A plan paying the level payment has no regular payment to write.
    Scenario level;
    level.plan = FullScenario().plan;
    level.plan->extras.regularPayment.reset();
    const std::string planText = WriteScenario(level);
    EXPECT_EQ(planText.find("regularPayment"), std::string::npos) << planText;
    EXPECT_FALSE(Read(planText).plan->extras.regularPayment);

    // A plan without dates, charged by the period and counting loan years,
    // is written as before they existed; each is written alone when it is
    // not the default.
    // A key as it stands in the file ("interest" is also the start of "interestOnly").
    const auto written = [](const char* key) { return "\"" + std::string(key) + "\":"; };
    const struct {
        const char* key;
        const char* written; // the text of the key's line, from the key
        void (*set)(PlanExtras&);
    } alone[] = {
        {"startDate", "\"startDate\": \"2031-12-01\"",
         [](PlanExtras& extras) {
             extras.startDate = CalendarDate{2031, 12, 1};
         }},
        {"interest", "\"interest\": \"daily\"",
         [](PlanExtras& extras) { extras.interestBasis = InterestBasis::Daily; }},
        {"interest", "\"interest\": \"daily-actual\"",
         [](PlanExtras& extras) { extras.interestBasis = InterestBasis::DailyActual; }},
        {"interest", "\"interest\": \"annual-rest\"",
         [](PlanExtras& extras) { extras.interestBasis = InterestBasis::AnnualRest; }},
        {"rounding", "\"rounding\": \"down\"",
         [](PlanExtras& extras) { extras.rounding = Rounding::Down; }},
        {"rounding", "\"rounding\": \"up\"",
         [](PlanExtras& extras) { extras.rounding = Rounding::Up; }},
        {"allowanceYear", "\"allowanceYear\": \"calendar\"",
         [](PlanExtras& extras) { extras.allowanceYear = AllowanceYear::Calendar; }},
    };
    level.plan->extras.startDate.reset();
    level.plan->extras.interestBasis = InterestBasis::PerPeriod;
    level.plan->extras.allowanceYear = AllowanceYear::Loan;
    const std::string undated = WriteScenario(level);
    for (const auto& key : alone) {
        EXPECT_EQ(undated.find(written(key.key)), std::string::npos) << undated;
    }
    const PlanExtras plain = Read(undated).plan->extras;
    EXPECT_FALSE(plain.startDate);
    EXPECT_EQ(plain.interestBasis, InterestBasis::PerPeriod);
    EXPECT_EQ(plain.allowanceYear, AllowanceYear::Loan);
    EXPECT_EQ(plain.rounding, Rounding::Nearest);
    for (const auto& key : alone) {
        SCOPED_TRACE(key.key);
        Scenario one = level;
        key.set(one.plan->extras);
        const std::string text = WriteScenario(one);
        EXPECT_NE(text.find(key.written), std::string::npos) << text;
        for (const auto& other : alone) {
            EXPECT_EQ(text.find(written(other.key)) == std::string::npos,
                      std::string_view(other.key) != key.key)
                << other.key;
        }
        const PlanExtras read = Read(text).plan->extras;
        EXPECT_EQ(read.startDate, one.plan->extras.startDate);
        EXPECT_EQ(read.interestBasis, one.plan->extras.interestBasis);
        EXPECT_EQ(read.allowanceYear, one.plan->extras.allowanceYear);
        EXPECT_EQ(read.rounding, one.plan->extras.rounding);
    }
}

// The smallest comparison a person would type, with keys this version does
// not know here and there: they are passed over, and the rest takes the
// documented defaults.
TEST(ScenarioFile, LeftOutFieldsTakeTheirDefaults) {
    const Scenario read = Read(R"({
  "format": "quillfen-scenario", "version": 1, "savedBy": "Quillfen 9",
  "comparison": {
    "amount": 250000, "years": 25, "notes": ["a", {"b": null}],
    "deals": [
      {"name": "Tracker", "reversionRate": 5.1, "lender": "Bank"},
      {"name": "5-year fix", "initialRate": 4.5, "initialMonths": 60.0, "reversionRate": 7.5,
       "horizonMonths": null}
    ],
    "horizonMonths": null,
    "overpayments": {"lumpSums": [{"period": 12, "amount": 1000}]}
  },
  "plan": {"terms": {"amount": 100000, "years": 20, "rate": 5}}
})");
    ASSERT_TRUE(read.comparison && read.plan);
    const DealComparisonInputs& in = *read.comparison;
    EXPECT_EQ(in.currency, "pound");
    EXPECT_FALSE(in.horizonMonths);
    ASSERT_EQ(in.deals.size(), 2u);
    EXPECT_EQ(in.deals[0].initialMonths, 0);
    EXPECT_EQ(in.deals[0].initialRate, 0.0);
    EXPECT_EQ(in.deals[0].productFee, 0.0);
    EXPECT_FALSE(in.deals[0].feeAdded);
    EXPECT_TRUE(in.deals[0].earlyRepaymentCharges.empty());
    EXPECT_FALSE(in.deals[0].overpaymentAllowance);
    EXPECT_EQ(in.deals[1].initialMonths, 60);
    EXPECT_FALSE(in.current);
    EXPECT_EQ(in.afterFix, AfterCurrentFix::Reversion);
    EXPECT_FALSE(in.next); // a file of before the next deal
    EXPECT_EQ(in.overpayments.overpayment, 0.0);
    EXPECT_EQ(in.overpayments.overpaymentFrom, 1);
    EXPECT_FALSE(in.overpayments.overpaymentTo);
    ASSERT_EQ(in.overpayments.lumpSums.size(), 1u);
    EXPECT_EQ(in.overpayments.mode, OverpaymentMode::ShortenTerm);
    EXPECT_FALSE(in.overpayments.wholePennies);

    const LoanTerms& terms = read.plan->terms;
    EXPECT_EQ(terms.kind, LoanKind::Loan);
    EXPECT_EQ(terms.percentDown, 0.0);
    EXPECT_EQ(terms.periodicity, Monthly);
    EXPECT_EQ(terms.currency, "dollar");
    EXPECT_FALSE(read.plan->extras.allowancePercent);
    EXPECT_FALSE(read.plan->extras.regularPayment);
    EXPECT_FALSE(read.plan->extras.startDate);
    EXPECT_EQ(read.plan->extras.interestBasis, InterestBasis::PerPeriod);
    EXPECT_EQ(read.plan->extras.allowanceYear, AllowanceYear::Loan);
}

// The value a field's name ("comparison.deals[0].productFee") stands for in
// a document, or nothing when there is none.
const nlohmann::json* Resolve(const nlohmann::json& document, const std::string& name) {
    const nlohmann::json* at = &document;
    std::size_t i = 0;
    while (i < name.size()) {
        if (name[i] == '[') {
            const std::size_t close = name.find(']', i);
            const std::size_t index = std::stoul(name.substr(i + 1, close - i - 1));
            if (!at->is_array() || index >= at->size()) {
                return nullptr;
            }
            at = &(*at)[index];
            i = close + 1;
        } else {
            i += name[i] == '.' ? 1 : 0;
            const std::size_t end = name.find_first_of(".[", i);
            const std::string key = name.substr(i, end - i);
            if (!at->is_object() || !at->contains(key)) {
                return nullptr;
            }
            at = &(*at)[key];
            i = end == std::string::npos ? name.size() : end;
        }
    }
    return at;
}

// A refusal of the figures names the field of the file that holds the input:
// every name is a field a written file has.
TEST(ScenarioFile, RefusedInputsNameFieldsTheFileHas) {
    const nlohmann::json document = nlohmann::json::parse(WriteScenario(FullScenario()));
    for (int input = 0; input <= static_cast<int>(DealInput::NextFee); ++input) {
        const std::string name =
            ScenarioFieldOf(DealInputError{static_cast<DealInput>(input), 0, "", ""});
        EXPECT_NE(Resolve(document, name), nullptr) << name;
    }
    for (int input = 0; input <= static_cast<int>(PlanInput::AllowanceYear); ++input) {
        for (const ScenarioSection section : {ScenarioSection::Comparison, ScenarioSection::Plan}) {
            const std::string name =
                ScenarioFieldOf(PlanInputError{static_cast<PlanInput>(input), 0, ""}, section);
            EXPECT_NE(Resolve(document, name), nullptr) << name;
            EXPECT_TRUE(
                name.starts_with(section == ScenarioSection::Plan ? "plan." : "comparison."))
                << name;
        }
    }
    EXPECT_EQ(ScenarioFieldOf(DealInputError{DealInput::Cashback, 1, "", ""}),
              "comparison.deals[1].cashback");
    EXPECT_EQ(
        ScenarioFieldOf(PlanInputError{PlanInput::LumpSum, 0, ""}, ScenarioSection::Comparison),
        "comparison.overpayments.lumpSums[0]");
    EXPECT_EQ(ScenarioFieldOf(PlanInputError{PlanInput::Payment, 0, ""}, ScenarioSection::Plan),
              "plan.extras.regularPayment");
    EXPECT_EQ(
        ScenarioFieldOf(PlanInputError{PlanInput::InterestBasis, 0, ""}, ScenarioSection::Plan),
        "plan.extras.interest");
}

struct BadFile {
    const char* what;
    std::string text;
    std::int32_t line;
    std::int32_t column;
    const char* reason;
};

// A comparison file whose lines 5 to 7 are given; the rest is a valid file.
std::string ComparisonWith(const std::string& lines5to7) {
    return "{\n"
           "  \"format\": \"quillfen-scenario\",\n"
           "  \"version\": 1,\n"
           "  \"comparison\": {\n" +
           lines5to7 +
           "\n"
           "  }\n"
           "}\n";
}

const std::string kAmountLine = "    \"amount\": 250000,\n";
const std::string kDealsLine =
    R"(    "deals": [{"name": "Fix", "initialRate": 4, "initialMonths": 24, "reversionRate": 7}])";

// The comparison with line 6 (the years, and what follows them) given.
std::string WithLine6(const std::string& line) {
    return ComparisonWith(kAmountLine + line + "\n" + kDealsLine);
}

// The comparison with line 7 (the deals) given.
std::string WithLine7(const std::string& line) {
    return ComparisonWith(kAmountLine + "    \"years\": 25,\n" + line);
}

std::string WithLine5(const std::string& line) {
    return ComparisonWith(line + "\n    \"years\": 25,\n" + kDealsLine);
}

std::string Header(const std::string& rest) {
    return R"({"format": "quillfen-scenario", )" + rest;
}

TEST(ScenarioFile, BadFilesAreRefusedAtTheFault) {
    const BadFile cases[] = {
        {"a comma left out", ComparisonWith(kAmountLine + "    \"years\": 25\n" + kDealsLine), 7,
         11,
         "not valid JSON: syntax error while parsing object - unexpected string literal; "
         "expected '}'"},
        {"nothing", "", 1, 1,
         "not valid JSON: syntax error while parsing value - unexpected end of input; expected "
         "'[', '{', or a literal"},
        {"a comment", Header("// saved\n\"version\": 1}"), 1, 33,
         "not valid JSON: syntax error while parsing object key - invalid literal; expected "
         "string literal"},
        {"text after the object", Header("\"version\": 1}\n}"), 2, 1,
         "not valid JSON: syntax error while parsing value - unexpected '}'; expected end of "
         "input"},
        {"a NUL byte after the object", Header("\"version\": 1}\n") + std::string(1, '\0'), 2, 1,
         "not valid JSON: syntax error while parsing value - unexpected NUL byte; expected end "
         "of input"},
        {"a number too large", WithLine5("    \"amount\": 1e400,"), 5, 15,
         "the number 1e400 is too large"},
        {"a key twice", Header("\n \"version\": 1, \"version\": 2}"), 2, 16,
         "the key \"version\" is given twice in one object"},
        {"bytes that are not UTF-8",
         WithLine7("    \"deals\": [{\"name\": \"Fix\xE9\", \"reversionRate\": 7}]"), 7, 29,
         "not valid JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 "
         "byte"},
        {"an array for a file", "[1, 2]", 1, 1,
         "a scenario file holds a JSON object, not an array"},
        {"no format", "{\n  \"version\": 1\n}", 1, 1,
         "\"format\" is missing: this is not a Quillfen scenario file"},
        {"another program's file", R"({"format": "budget", "version": 1})", 1, 12,
         "format: is not \"quillfen-scenario\": this is not a Quillfen scenario file"},
        {"no version", R"({"format": "quillfen-scenario"})", 1, 1, "\"version\" is missing"},
        {"a newer version", Header("\n  \"version\": 99}"), 2, 14,
         "version: 99 is newer than this program reads (1): a newer Quillfen wrote it"},
        {"version 0", Header("\"version\": 0}"), 1, 44, "version: must be 1 or more"},
        {"a version in words", Header("\"version\": \"1\"}"), 1, 44,
         "version: must be a number, not a string"},
        {"a string for a number", WithLine5("    \"amount\": \"250,000\","), 5, 15,
         "comparison.amount: must be a number, not a string"},
        {"null for a number", WithLine5("    \"amount\": null,"), 5, 15,
         "comparison.amount: must be a number, not null"},
        {"part of a year", WithLine6("    \"years\": 25.5,"), 6, 14,
         "comparison.years: must be a whole number"},
        {"years beyond 32 bits", WithLine6("    \"years\": 4294967296,"), 6, 14,
         "comparison.years: is out of range"},
        {"no years", ComparisonWith(kAmountLine + kDealsLine), 4, 17,
         "comparison: \"years\" is missing"},
        {"a deal's initial rate left out",
         WithLine7(R"(    "deals": [{"name": "Fix", "initialMonths": 24, "reversionRate": 7}])"), 7,
         15, "comparison.deals[0]: \"initialRate\" is missing"},
        {"a deal's reversion rate left out",
         WithLine7(R"(    "deals": [{"name": "Tracker"}, {"name": "Fix"}])"), 7, 15,
         "comparison.deals[0]: \"reversionRate\" is missing"},
        {"a fee in words",
         WithLine7(R"(    "deals": [{"name": "£ fix", "reversionRate": 7, "productFee": "£999"}])"),
         7, 67, "comparison.deals[0].productFee: must be a number, not a string"},
        {"a yes for true",
         WithLine7(R"(    "deals": [{"name": "Fix", "reversionRate": 7, "feeAdded": "yes"}])"), 7,
         63, "comparison.deals[0].feeAdded: must be true or false, not a string"},
        {"a charge in words",
         WithLine7(R"(    "deals": [{"name": "Fix", "reversionRate": 7, )"
                   R"("earlyRepaymentCharges": [5, "4%"]}])"),
         7, 80, "comparison.deals[0].earlyRepaymentCharges[1]: must be a number, not a string"},
        {"deals as an object", WithLine7("    \"deals\": {}"), 7, 14,
         "comparison.deals: must be an array, not an object"},
        {"a deal as a number", WithLine7("    \"deals\": [\n 3]"), 8, 2,
         "comparison.deals[0]: must be an object, not a number"},
        {"a currency not in the list", WithLine6(R"(    "years": 25, "currency": "yen",)"), 6, 30,
         "comparison.currency: must be one of \"dollar\", \"euro\", \"pound\", not \"yen\""},
        {"a mode not in the list",
         WithLine6(R"(    "years": 25, "overpayments": {"mode": "faster"},)"), 6, 43,
         "comparison.overpayments.mode: must be one of \"shorten\", \"lower\", not \"faster\""},
        {"a lump sum without its amount",
         WithLine6(R"(    "years": 25, "overpayments": {"lumpSums": [{"period": 12}]},)"), 6, 48,
         "comparison.overpayments.lumpSums[0]: \"amount\" is missing"},
        {"what follows a fix, not in the list",
         WithLine6(R"(    "years": 25, "afterFix": "stay",)"), 6, 30,
         "comparison.afterFix: must be one of \"reversion\", \"best\", not \"stay\""},
        {"a current deal without its months",
         WithLine6(R"(    "years": 25, "current": {"rate": 2, "reversionRate": 7},)"), 6, 29,
         "comparison.current: \"monthsLeft\" is missing"},
        {"a plan paid daily",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1, )"
                R"("periodicity": "Daily"}}})"),
         1, 117,
         "plan.terms.periodicity: must be one of \"Weekly\", \"Bi-weekly\", \"Monthly\", "
         "\"Bi-monthly\", \"Quarterly\", \"Semi-annually\", \"Annual\", not \"Daily\""},
        {"a rate change without its rate",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1},)"
                "\n"
                R"( "extras": {"rateChanges": [{"period": 3}]}}})"),
         2, 29, "plan.extras.rateChanges[0]: \"rate\" is missing"},
        {"a regular payment in words",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1},)"
                "\n"
                R"( "extras": {"regularPayment": "1,300"}}})"),
         2, 31, "plan.extras.regularPayment: must be a number, not a string"},
        {"a start date the calendar lacks",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1},)"
                "\n"
                R"( "extras": {"startDate": "2025-02-29"}}})"),
         2, 26, "plan.extras.startDate: must be a date as \"YYYY-MM-DD\", not \"2025-02-29\""},
        {"a start date without its day",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1},)"
                "\n"
                R"( "extras": {"startDate": "2025-03"}}})"),
         2, 26, "plan.extras.startDate: must be a date as \"YYYY-MM-DD\", not \"2025-03\""},
        {"a start date written as a number",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1},)"
                "\n"
                R"( "extras": {"startDate": 20250315}}})"),
         2, 26, "plan.extras.startDate: must be a string, not a number"},
        {"a start date the British way",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1},)"
                "\n"
                R"( "extras": {"startDate": "15/03/2025"}}})"),
         2, 26, "plan.extras.startDate: must be a date as \"YYYY-MM-DD\", not \"15/03/2025\""},
        {"an interest basis not in the list",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1},)"
                "\n"
                R"( "extras": {"mode": "lower", "interest": "Daily"}}})"),
         2, 42,
         "plan.extras.interest: must be one of \"monthly\", \"daily\", \"daily-actual\", "
         "\"annual-rest\", not \"Daily\""},
        {"a rounding not in the list",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1},)"
                "\n"
                R"( "extras": {"rounding": "half-even"}}})"),
         2, 25,
         "plan.extras.rounding: must be one of \"nearest\", \"down\", \"up\", not \"half-even\""},
        {"allowance years not in the list",
         Header(R"("version": 1, "plan": {"terms": {"amount": 1, "years": 1, "rate": 1},)"
                "\n"
                R"( "extras": {"allowanceYear": "tax"}}})"),
         2, 30, "plan.extras.allowanceYear: must be one of \"loan\", \"calendar\", not \"tax\""},
        {"nesting without end",
         Header("\"version\": 1, \"x\": " + std::string(100, '[') + std::string(100, ']') + "}"), 1,
         115, "objects and arrays are nested more than 64 deep"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = ReadScenario(c.text);
        ASSERT_TRUE(std::holds_alternative<ScenarioError>(read));
        const ScenarioError& error = std::get<ScenarioError>(read);
        EXPECT_EQ(error.reason, c.reason);
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
    }
}

} // namespace
