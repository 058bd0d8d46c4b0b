#include "plan/scenario_file.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "calc/pay_periodicity.h"
#include "plan/calendar_date.h"
#include "plan/interest_names.h"
#include "plan/located_json.h"

namespace {

using Json = nlohmann::ordered_json;

// The keys of the format, shared by the reader, the writer and the names of
// fields in refusals.
namespace key {
constexpr const char* kFormat = "format";
constexpr const char* kVersion = "version";
constexpr const char* kComparison = "comparison";
constexpr const char* kPlan = "plan";
// A comparison.
constexpr const char* kAmount = "amount";
constexpr const char* kYears = "years";
constexpr const char* kCurrency = "currency";
constexpr const char* kHorizonMonths = "horizonMonths";
constexpr const char* kDeals = "deals";
constexpr const char* kCurrent = "current";
constexpr const char* kAfterFix = "afterFix";
constexpr const char* kThen = "then";
constexpr const char* kOverpayments = "overpayments";
// A deal.
constexpr const char* kName = "name";
constexpr const char* kInitialRate = "initialRate";
constexpr const char* kInitialMonths = "initialMonths";
constexpr const char* kReversionRate = "reversionRate";
constexpr const char* kProductFee = "productFee";
constexpr const char* kFeeAdded = "feeAdded";
constexpr const char* kOtherFees = "otherFees";
constexpr const char* kCashback = "cashback";
constexpr const char* kEarlyRepaymentCharges = "earlyRepaymentCharges";
constexpr const char* kOverpaymentAllowance = "overpaymentAllowance";
// The current deal.
constexpr const char* kRate = "rate";
constexpr const char* kMonthsLeft = "monthsLeft";
constexpr const char* kExitCharge = "exitCharge";
// The next deal, after a shorter initial period.
constexpr const char* kFee = "fee";
// Overpayments, in a comparison and in a plan's extras.
constexpr const char* kRegular = "regular";
constexpr const char* kFrom = "from";
constexpr const char* kTo = "to";
constexpr const char* kLumpSums = "lumpSums";
constexpr const char* kPeriod = "period";
constexpr const char* kMode = "mode";
constexpr const char* kWholePennies = "wholePennies";
// A plan.
constexpr const char* kTerms = "terms";
constexpr const char* kExtras = "extras";
constexpr const char* kKind = "kind";
constexpr const char* kPercentDown = "percentDown";
constexpr const char* kPeriodicity = "periodicity";
constexpr const char* kRateChanges = "rateChanges";
constexpr const char* kInterestOnly = "interestOnly";
constexpr const char* kAllowancePercent = "allowancePercent";
constexpr const char* kAllowanceYears = "allowanceYears";
constexpr const char* kRegularPayment = "regularPayment";
constexpr const char* kStartDate = "startDate";
constexpr const char* kInterest = "interest";
constexpr const char* kAllowanceYear = "allowanceYear";
constexpr const char* kRounding = "rounding";
} // namespace key

// Names of fields as a refusal shows them: "comparison.deals[1].productFee".
std::string MemberName(const std::string& parent, std::string_view member) {
    return parent.empty() ? std::string(member) : parent + "." + std::string(member);
}

std::string ElementName(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

const std::string kComparisonName = key::kComparison;
const std::string kDealsName = MemberName(kComparisonName, key::kDeals);
const std::string kCurrentName = MemberName(kComparisonName, key::kCurrent);
const std::string kThenName = MemberName(kComparisonName, key::kThen);
const std::string kComparisonOverpaymentsName = MemberName(kComparisonName, key::kOverpayments);
const std::string kPlanTermsName = MemberName(key::kPlan, key::kTerms);
const std::string kPlanExtrasName = MemberName(key::kPlan, key::kExtras);

// The names the lists of a scenario take, beside the values they stand for.
template <typename T> using Choice = NamedChoice<T>;

constexpr Choice<OverpaymentMode> kModes[] = {{"shorten", OverpaymentMode::ShortenTerm},
                                              {"lower", OverpaymentMode::LowerPayment}};
constexpr Choice<AfterCurrentFix> kAfterFixes[] = {{"reversion", AfterCurrentFix::Reversion},
                                                   {"best", AfterCurrentFix::BestNewDeal}};
constexpr Choice<LoanKind> kKinds[] = {{"loan", LoanKind::Loan}, {"mortgage", LoanKind::Mortgage}};
// The first of each list is the default, left out when written.
// The ways of charging and rounding interest are named as on the command line.
constexpr const auto& kInterestBases = kInterestBasisNames;
constexpr const auto& kRoundings = kRoundingNames;
constexpr Choice<AllowanceYear> kAllowanceYears[] = {{"loan", AllowanceYear::Loan},
                                                     {"calendar", AllowanceYear::Calendar}};

template <typename T, std::size_t N> std::string NameOf(const Choice<T> (&choices)[N], T value) {
    for (const Choice<T>& choice : choices) {
        if (choice.value == value) {
            return std::string(choice.name);
        }
    }
    return std::string(choices[0].name);
}

// --- Reading ---

// Thrown by the reader's checks and caught in ReadScenario: the first thing
// wrong ends the reading, and nothing read so far is kept.
struct Refusal {
    ScenarioError error;
};

// A value of the document, with its place for positions and for refusals.
struct Node {
    const Json* value;
    std::string pointer;
    std::string name;
};

// What a value is, for "must be a number, not a string".
std::string Found(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a string";
    default:
        return "a number";
    }
}

class ScenarioReader {
public:
    explicit ScenarioReader(const LocatedJson& document) : m_document(document) {}

    Node Root() const { return {&m_document.root, "", ""}; }

    [[noreturn]] void Refuse(const Node& node, const std::string& problem) const {
        const TextPosition at = m_document.At(node.pointer);
        throw Refusal{
            {at.line, at.column, node.name.empty() ? problem : node.name + ": " + problem}};
    }

    // A member of an object; nothing when it is absent or null.
    std::optional<Node> Member(const Node& object, const char* name) const {
        const Json& value = Object(object);
        const auto found = value.find(name);
        if (found == value.end() || found->is_null()) {
            return std::nullopt;
        }
        return Node{&*found, JsonPointerMember(object.pointer, name),
                    MemberName(object.name, name)};
    }

    // A member that must be given; null is refused as a value of the wrong type.
    Node Required(const Node& object, const char* name) const {
        const Json& value = Object(object);
        const auto found = value.find(name);
        if (found == value.end()) {
            Refuse(object, "\"" + std::string(name) + "\" is missing");
        }
        return Node{&*found, JsonPointerMember(object.pointer, name),
                    MemberName(object.name, name)};
    }

    const Json& Object(const Node& node) const {
        if (!node.value->is_object()) {
            Refuse(node, "must be an object, not " + Found(*node.value));
        }
        return *node.value;
    }

    std::vector<Node> Elements(const Node& node) const {
        if (!node.value->is_array()) {
            Refuse(node, "must be an array, not " + Found(*node.value));
        }
        std::vector<Node> elements;
        for (std::size_t i = 0; i < node.value->size(); ++i) {
            elements.push_back({&(*node.value)[i], JsonPointerElement(node.pointer, i),
                                ElementName(node.name, i)});
        }
        return elements;
    }

    double Number(const Node& node) const {
        if (!node.value->is_number()) {
            Refuse(node, "must be a number, not " + Found(*node.value));
        }
        return node.value->get<double>();
    }

    // A whole number that fits in 32 bits ("24" or "24.0").
    std::int32_t Count(const Node& node) const {
        constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
        constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
        const Json& value = *node.value;
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > std::uint64_t{kHighest}) {
                Refuse(node, "is out of range");
            }
            return static_cast<std::int32_t>(value.get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            const std::int64_t whole = value.get<std::int64_t>();
            if (whole < kLowest || whole > kHighest) {
                Refuse(node, "is out of range");
            }
            return static_cast<std::int32_t>(whole);
        }
        const double number = Number(node);
        if (std::trunc(number) != number) {
            Refuse(node, "must be a whole number");
        }
        if (number < kLowest || number > kHighest) {
            Refuse(node, "is out of range");
        }
        return static_cast<std::int32_t>(number);
    }

    bool Flag(const Node& node) const {
        if (!node.value->is_boolean()) {
            Refuse(node, "must be true or false, not " + Found(*node.value));
        }
        return node.value->get<bool>();
    }

    std::string Text(const Node& node) const {
        if (!node.value->is_string()) {
            Refuse(node, "must be a string, not " + Found(*node.value));
        }
        return node.value->get<std::string>();
    }

    // One of the names of a list.
    template <typename T, std::size_t N>
    T Chosen(const Node& node, const Choice<T> (&choices)[N]) const {
        const std::string text = Text(node);
        std::string names;
        for (const Choice<T>& choice : choices) {
            if (text == choice.name) {
                return choice.value;
            }
            names += (names.empty() ? "\"" : ", \"") + std::string(choice.name) + "\"";
        }
        Refuse(node, "must be one of " + names + ", not \"" + text + "\"");
    }

    std::string Currency(const Node& node) const {
        const std::string text = Text(node);
        if (!IsCurrencyName(text)) {
            Refuse(node, "must be one of \"dollar\", \"euro\", \"pound\", not \"" + text + "\"");
        }
        return text;
    }

    // A day as "YYYY-MM-DD"; whether the plan can start on it is the plan's own check.
    CalendarDate Date(const Node& node) const {
        const std::string text = Text(node);
        const std::optional<DateText> date = ParseDateText(text);
        if (!date || date->wholeMonth) {
            Refuse(node, "must be a date as \"YYYY-MM-DD\", not \"" + text + "\"");
        }
        return date->date;
    }

    PayPeriodicity Periodicity(const Node& node) const {
        const std::string text = Text(node);
        if (!IsPeriodicityName(text)) {
            Refuse(node, "must be one of \"Weekly\", \"Bi-weekly\", \"Monthly\", \"Bi-monthly\", "
                         "\"Quarterly\", \"Semi-annually\", \"Annual\", not \"" +
                             text + "\"");
        }
        return PeriodicityFromName(text);
    }

    // Reads a member into target when it is given; leaves target alone when not.
    template <typename Read, typename T>
    void Optional(const Node& object, const char* name, Read read, T& target) const {
        if (std::optional<Node> member = Member(object, name)) {
            target = (this->*read)(*member);
        }
    }

private:
    const LocatedJson& m_document;
};

void ReadHeader(const ScenarioReader& reader, const Node& root) {
    if (!root.value->is_object()) {
        reader.Refuse(root, "a scenario file holds a JSON object, not " + Found(*root.value));
    }
    const std::optional<Node> format = reader.Member(root, key::kFormat);
    if (!format) {
        reader.Refuse(root, "\"format\" is missing: this is not a Quillfen scenario file");
    }
    if (!format->value->is_string() || reader.Text(*format) != kScenarioFormat) {
        reader.Refuse(*format, "is not \"" + std::string(kScenarioFormat) +
                                   "\": this is not a Quillfen scenario file");
    }
    const Node versionNode = reader.Required(root, key::kVersion);
    const std::int32_t version = reader.Count(versionNode);
    if (version < 1) {
        reader.Refuse(versionNode, "must be 1 or more");
    }
    if (version > kScenarioVersion) {
        reader.Refuse(versionNode, std::to_string(version) + " is newer than this program reads (" +
                                       std::to_string(kScenarioVersion) +
                                       "): a newer Quillfen wrote it");
    }
}

// The overpayments a comparison and a plan share.
void ReadOverpayments(const ScenarioReader& reader, const Node& object, PlanExtras& extras) {
    reader.Object(object);
    reader.Optional(object, key::kRegular, &ScenarioReader::Number, extras.overpayment);
    reader.Optional(object, key::kFrom, &ScenarioReader::Count, extras.overpaymentFrom);
    if (std::optional<Node> to = reader.Member(object, key::kTo)) {
        extras.overpaymentTo = reader.Count(*to);
    }
    if (std::optional<Node> lumps = reader.Member(object, key::kLumpSums)) {
        for (const Node& lump : reader.Elements(*lumps)) {
            extras.lumpSums.push_back({reader.Count(reader.Required(lump, key::kPeriod)),
                                       reader.Number(reader.Required(lump, key::kAmount))});
        }
    }
    if (std::optional<Node> mode = reader.Member(object, key::kMode)) {
        extras.mode = reader.Chosen(*mode, kModes);
    }
    reader.Optional(object, key::kWholePennies, &ScenarioReader::Flag, extras.wholePennies);
}

Deal ReadDeal(const ScenarioReader& reader, const Node& object) {
    Deal deal;
    deal.name = reader.Text(reader.Required(object, key::kName));
    reader.Optional(object, key::kInitialMonths, &ScenarioReader::Count, deal.initialMonths);
    // A variable deal (no initial period) has no initial rate to give.
    if (deal.initialMonths != 0) {
        deal.initialRate = reader.Number(reader.Required(object, key::kInitialRate));
    } else {
        reader.Optional(object, key::kInitialRate, &ScenarioReader::Number, deal.initialRate);
    }
    deal.reversionRate = reader.Number(reader.Required(object, key::kReversionRate));
    reader.Optional(object, key::kProductFee, &ScenarioReader::Number, deal.productFee);
    reader.Optional(object, key::kFeeAdded, &ScenarioReader::Flag, deal.feeAdded);
    reader.Optional(object, key::kOtherFees, &ScenarioReader::Number, deal.otherFees);
    reader.Optional(object, key::kCashback, &ScenarioReader::Number, deal.cashback);
    if (std::optional<Node> charges = reader.Member(object, key::kEarlyRepaymentCharges)) {
        for (const Node& charge : reader.Elements(*charges)) {
            deal.earlyRepaymentCharges.push_back(reader.Number(charge));
        }
    }
    if (std::optional<Node> allowance = reader.Member(object, key::kOverpaymentAllowance)) {
        deal.overpaymentAllowance = reader.Number(*allowance);
    }
    return deal;
}

DealComparisonInputs ReadComparison(const ScenarioReader& reader, const Node& object) {
    reader.Object(object);
    DealComparisonInputs in;
    in.amount = reader.Number(reader.Required(object, key::kAmount));
    in.years = reader.Count(reader.Required(object, key::kYears));
    reader.Optional(object, key::kCurrency, &ScenarioReader::Currency, in.currency);
    if (std::optional<Node> horizon = reader.Member(object, key::kHorizonMonths)) {
        in.horizonMonths = reader.Count(*horizon);
    }
    for (const Node& deal : reader.Elements(reader.Required(object, key::kDeals))) {
        in.deals.push_back(ReadDeal(reader, deal));
    }
    if (std::optional<Node> current = reader.Member(object, key::kCurrent)) {
        CurrentDeal deal;
        deal.rate = reader.Number(reader.Required(*current, key::kRate));
        deal.monthsLeft = reader.Count(reader.Required(*current, key::kMonthsLeft));
        deal.reversionRate = reader.Number(reader.Required(*current, key::kReversionRate));
        reader.Optional(*current, key::kExitCharge, &ScenarioReader::Number, deal.exitCharge);
        in.current = deal;
    }
    if (std::optional<Node> afterFix = reader.Member(object, key::kAfterFix)) {
        in.afterFix = reader.Chosen(*afterFix, kAfterFixes);
    }
    if (std::optional<Node> then = reader.Member(object, key::kThen)) {
        NextDeal next;
        next.rate = reader.Number(reader.Required(*then, key::kRate));
        reader.Optional(*then, key::kFee, &ScenarioReader::Number, next.fee);
        in.next = next;
    }
    if (std::optional<Node> overpayments = reader.Member(object, key::kOverpayments)) {
        ReadOverpayments(reader, *overpayments, in.overpayments);
    }
    return in;
}

PlanScenario ReadPlan(const ScenarioReader& reader, const Node& object) {
    reader.Object(object);
    PlanScenario plan;
    const Node terms = reader.Required(object, key::kTerms);
    reader.Object(terms);
    LoanTerms& loan = plan.terms;
    if (std::optional<Node> kind = reader.Member(terms, key::kKind)) {
        loan.kind = reader.Chosen(*kind, kKinds);
    }
    loan.amount = reader.Number(reader.Required(terms, key::kAmount));
    reader.Optional(terms, key::kPercentDown, &ScenarioReader::Number, loan.percentDown);
    loan.years = reader.Count(reader.Required(terms, key::kYears));
    loan.annualRate = reader.Number(reader.Required(terms, key::kRate));
    reader.Optional(terms, key::kPeriodicity, &ScenarioReader::Periodicity, loan.periodicity);
    reader.Optional(terms, key::kCurrency, &ScenarioReader::Currency, loan.currency);

    if (std::optional<Node> extras = reader.Member(object, key::kExtras)) {
        PlanExtras& what = plan.extras;
        ReadOverpayments(reader, *extras, what);
        if (std::optional<Node> changes = reader.Member(*extras, key::kRateChanges)) {
            for (const Node& change : reader.Elements(*changes)) {
                what.rateChanges.push_back({reader.Count(reader.Required(change, key::kPeriod)),
                                            reader.Number(reader.Required(change, key::kRate))});
            }
        }
        reader.Optional(*extras, key::kInterestOnly, &ScenarioReader::Number, what.interestOnly);
        if (std::optional<Node> allowance = reader.Member(*extras, key::kAllowancePercent)) {
            what.allowancePercent = reader.Number(*allowance);
        }
        if (std::optional<Node> years = reader.Member(*extras, key::kAllowanceYears)) {
            what.allowanceYears = reader.Count(*years);
        }
        if (std::optional<Node> payment = reader.Member(*extras, key::kRegularPayment)) {
            what.regularPayment = reader.Number(*payment);
        }
        if (std::optional<Node> start = reader.Member(*extras, key::kStartDate)) {
            what.startDate = reader.Date(*start);
        }
        if (std::optional<Node> basis = reader.Member(*extras, key::kInterest)) {
            what.interestBasis = reader.Chosen(*basis, kInterestBases);
        }
        if (std::optional<Node> rounding = reader.Member(*extras, key::kRounding)) {
            what.rounding = reader.Chosen(*rounding, kRoundings);
        }
        if (std::optional<Node> years = reader.Member(*extras, key::kAllowanceYear)) {
            what.allowanceYear = reader.Chosen(*years, kAllowanceYears);
        }
    }
    return plan;
}

// --- Writing ---

Json OverpaymentsJson(const PlanExtras& extras) {
    Json out = Json::object();
    out[key::kRegular] = extras.overpayment;
    out[key::kFrom] = extras.overpaymentFrom;
    if (extras.overpaymentTo) {
        out[key::kTo] = *extras.overpaymentTo;
    }
    Json lumps = Json::array();
    for (const LumpSum& lump : extras.lumpSums) {
        lumps.push_back({{key::kPeriod, lump.period}, {key::kAmount, lump.amount}});
    }
    out[key::kLumpSums] = std::move(lumps);
    out[key::kMode] = NameOf(kModes, extras.mode);
    out[key::kWholePennies] = extras.wholePennies;
    return out;
}

Json DealJson(const Deal& deal) {
    Json out = Json::object();
    out[key::kName] = deal.name;
    out[key::kInitialRate] = deal.initialRate;
    out[key::kInitialMonths] = deal.initialMonths;
    out[key::kReversionRate] = deal.reversionRate;
    out[key::kProductFee] = deal.productFee;
    out[key::kFeeAdded] = deal.feeAdded;
    out[key::kOtherFees] = deal.otherFees;
    out[key::kCashback] = deal.cashback;
    out[key::kEarlyRepaymentCharges] = deal.earlyRepaymentCharges;
    if (deal.overpaymentAllowance) {
        out[key::kOverpaymentAllowance] = *deal.overpaymentAllowance;
    }
    return out;
}

Json ComparisonJson(const DealComparisonInputs& in) {
    Json out = Json::object();
    out[key::kAmount] = in.amount;
    out[key::kYears] = in.years;
    out[key::kCurrency] = in.currency;
    if (in.horizonMonths) {
        out[key::kHorizonMonths] = *in.horizonMonths;
    }
    Json deals = Json::array();
    for (const Deal& deal : in.deals) {
        deals.push_back(DealJson(deal));
    }
    out[key::kDeals] = std::move(deals);
    if (in.current) {
        out[key::kCurrent] = {{key::kRate, in.current->rate},
                              {key::kMonthsLeft, in.current->monthsLeft},
                              {key::kReversionRate, in.current->reversionRate},
                              {key::kExitCharge, in.current->exitCharge}};
    }
    out[key::kAfterFix] = NameOf(kAfterFixes, in.afterFix);
    if (in.next) {
        out[key::kThen] = {{key::kRate, in.next->rate}, {key::kFee, in.next->fee}};
    }
    out[key::kOverpayments] = OverpaymentsJson(in.overpayments);
    return out;
}

Json PlanJson(const PlanScenario& plan) {
    const LoanTerms& loan = plan.terms;
    Json terms = Json::object();
    terms[key::kKind] = NameOf(kKinds, loan.kind);
    terms[key::kAmount] = loan.amount;
    terms[key::kPercentDown] = loan.percentDown;
    terms[key::kYears] = loan.years;
    terms[key::kRate] = loan.annualRate;
    terms[key::kPeriodicity] = PeriodicityName(loan.periodicity);
    terms[key::kCurrency] = loan.currency;

    const PlanExtras& what = plan.extras;
    Json extras = OverpaymentsJson(what);
    Json changes = Json::array();
    for (const RateChange& change : what.rateChanges) {
        changes.push_back({{key::kPeriod, change.period}, {key::kRate, change.annualRate}});
    }
    extras[key::kRateChanges] = std::move(changes);
    extras[key::kInterestOnly] = what.interestOnly;
    if (what.allowancePercent) {
        extras[key::kAllowancePercent] = *what.allowancePercent;
    }
    if (what.allowanceYears) {
        extras[key::kAllowanceYears] = *what.allowanceYears;
    }
    if (what.regularPayment) {
        extras[key::kRegularPayment] = *what.regularPayment;
    }
    // Dates and how interest and allowance years are counted: only when not the default,
    // so that a plan without them reads as it always did.
    if (what.startDate) {
        extras[key::kStartDate] = IsoDate(*what.startDate);
    }
    if (what.interestBasis != kInterestBases[0].value) {
        extras[key::kInterest] = NameOf(kInterestBases, what.interestBasis);
    }
    if (what.rounding != kRoundings[0].value) {
        extras[key::kRounding] = NameOf(kRoundings, what.rounding);
    }
    if (what.allowanceYear != kAllowanceYears[0].value) {
        extras[key::kAllowanceYear] = NameOf(kAllowanceYears, what.allowanceYear);
    }
    return {{key::kTerms, std::move(terms)}, {key::kExtras, std::move(extras)}};
}

} // namespace

std::string ScenarioErrorText(const ScenarioError& error) {
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) +
           ": " + error.reason;
}

std::variant<Scenario, ScenarioError> ReadScenario(std::string_view text) {
    auto document = ReadLocatedJson(text);
    if (const auto* error = std::get_if<JsonTextError>(&document)) {
        return ScenarioError{error->at.line, error->at.column, error->reason};
    }
    const ScenarioReader reader(std::get<LocatedJson>(document));
    try {
        const Node root = reader.Root();
        ReadHeader(reader, root);
        Scenario scenario;
        if (std::optional<Node> comparison = reader.Member(root, key::kComparison)) {
            scenario.comparison = ReadComparison(reader, *comparison);
        }
        if (std::optional<Node> plan = reader.Member(root, key::kPlan)) {
            scenario.plan = ReadPlan(reader, *plan);
        }
        return scenario;
    } catch (const Refusal& refusal) {
        return refusal.error;
    }
}

std::string WriteScenario(const Scenario& scenario) {
    Json out = Json::object();
    out[key::kFormat] = kScenarioFormat;
    out[key::kVersion] = kScenarioVersion;
    if (scenario.comparison) {
        out[key::kComparison] = ComparisonJson(*scenario.comparison);
    }
    if (scenario.plan) {
        out[key::kPlan] = PlanJson(*scenario.plan);
    }
    return out.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string ScenarioFieldOf(const DealInputError& error) {
    const std::string deal = ElementName(kDealsName, error.deal);
    switch (error.input) {
    case DealInput::Amount:
        return MemberName(kComparisonName, key::kAmount);
    case DealInput::Years:
        return MemberName(kComparisonName, key::kYears);
    case DealInput::Horizon:
        return MemberName(kComparisonName, key::kHorizonMonths);
    case DealInput::Deals:
        return kDealsName;
    case DealInput::Name:
        return MemberName(deal, key::kName);
    case DealInput::InitialRate:
        return MemberName(deal, key::kInitialRate);
    case DealInput::InitialMonths:
        return MemberName(deal, key::kInitialMonths);
    case DealInput::ReversionRate:
        return MemberName(deal, key::kReversionRate);
    case DealInput::ProductFee:
        return MemberName(deal, key::kProductFee);
    case DealInput::OtherFees:
        return MemberName(deal, key::kOtherFees);
    case DealInput::Cashback:
        return MemberName(deal, key::kCashback);
    case DealInput::EarlyRepaymentCharge:
        return MemberName(deal, key::kEarlyRepaymentCharges);
    case DealInput::OverpaymentAllowance:
        return MemberName(deal, key::kOverpaymentAllowance);
    case DealInput::Overpayments:
        return kComparisonOverpaymentsName;
    case DealInput::CurrentRate:
        return MemberName(kCurrentName, key::kRate);
    case DealInput::CurrentMonthsLeft:
        return MemberName(kCurrentName, key::kMonthsLeft);
    case DealInput::CurrentReversionRate:
        return MemberName(kCurrentName, key::kReversionRate);
    case DealInput::ExitCharge:
        return MemberName(kCurrentName, key::kExitCharge);
    case DealInput::NextRate:
        return MemberName(kThenName, key::kRate);
    case DealInput::NextFee:
        return MemberName(kThenName, key::kFee);
    }
    return kComparisonName;
}

std::string ScenarioFieldOf(const PlanInputError& error, ScenarioSection section) {
    const bool plan = section == ScenarioSection::Plan;
    const std::string& terms = plan ? kPlanTermsName : kComparisonName;
    const std::string& extras = plan ? kPlanExtrasName : kComparisonOverpaymentsName;
    switch (error.input) {
    case PlanInput::Amount:
        return MemberName(terms, key::kAmount);
    case PlanInput::Years:
        return MemberName(terms, key::kYears);
    case PlanInput::Overpayment:
        return MemberName(extras, key::kRegular);
    case PlanInput::OverpaymentFrom:
        return MemberName(extras, key::kFrom);
    case PlanInput::OverpaymentTo:
        return MemberName(extras, key::kTo);
    case PlanInput::LumpSum:
        return ElementName(MemberName(extras, key::kLumpSums), error.index);
    default:
        break;
    }
    if (!plan) {
        return kComparisonOverpaymentsName;
    }
    switch (error.input) {
    case PlanInput::PercentDown:
        return MemberName(terms, key::kPercentDown);
    case PlanInput::Periodicity:
        return MemberName(terms, key::kPeriodicity);
    case PlanInput::Rate:
        return MemberName(terms, key::kRate);
    case PlanInput::RateChange:
        return ElementName(MemberName(extras, key::kRateChanges), error.index);
    case PlanInput::InterestOnly:
        return MemberName(extras, key::kInterestOnly);
    case PlanInput::Allowance:
        return MemberName(extras, key::kAllowancePercent);
    case PlanInput::AllowanceYears:
        return MemberName(extras, key::kAllowanceYears);
    case PlanInput::Payment:
        return MemberName(extras, key::kRegularPayment);
    case PlanInput::StartDate:
        return MemberName(extras, key::kStartDate);
    case PlanInput::InterestBasis:
        return MemberName(extras, key::kInterest);
    case PlanInput::AllowanceYear:
        return MemberName(extras, key::kAllowanceYear);
    default:
        return key::kPlan;
    }
}
