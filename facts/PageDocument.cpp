/*
 * Turns a page's facts into a JSON text and reads such a text back, so that they can be handed
 * over as one string. The writers are small functions, one for each group of facts, and most have
 * a reader that asks for the same keys. Name tables shared by both directions tie texts to enum
 * values by position. On reading, Value checks the kind of a value and Members the set of keys;
 * either throws a Problem naming the place, which readPageDocument turns into a refusal. A key
 * added to a writer must therefore be added to its reader as well.
 */
#include "facts/PageDocument.h"

#include "analysis/range/InputNames.h"
#include "analysis/uncertainty/Distribution.h"
#include "calc/Utf8.h"
#include "case/Case.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace quarnel::facts {
namespace {

using Json = nlohmann::ordered_json;

// The reader compares this before it looks at anything else, to tell a page document from other
// JSON.
constexpr std::string_view formatName = "quarnel-page";

// ---- writing

// A double as a JSON number, which nlohmann writes in the shortest form that
// reads back to the same bits; the values JSON has no number for as texts.
Json number(double value) {
    // nlohmann would write NaN and the infinities as null, which the reader takes for an absent
    // value or refuses. Value::real turns the three texts back into numbers.
    if (std::isfinite(value))
        return value;
    return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
}

// null stands for an absent value, so the key itself is still there, as the reader demands.
Json optionalNumber(const std::optional<double> &value) {
    return value ? number(*value) : Json(nullptr);
}

// Json::array states the kind outright; nlohmann otherwise guesses from a braced list whether an
// array or an object is meant.
Json texts(const std::array<std::string, 4> &values) {
    return Json::array({values[0], values[1], values[2], values[3]});
}

// A braced list whose entries are pairs beginning with a text becomes an object. The texts are
// stored beside the numbers so that the page can show them without formatting the speeds again.
Json speed(const SpeedResult &result) {
    return {{"metersPerSecond", number(result.metersPerSecond)},
            {"kilometersPerHour", number(result.kilometersPerHour)},
            {"metersPerSecondText", result.metersPerSecondText},
            {"kilometersPerHourText", result.kilometersPerHourText}};
}

// Without a check the whole value is null; an object with empty members would be refused on
// reading.
Json check(const std::optional<analysis::PostImpactCheck> &check) {
    if (!check)
        return nullptr;
    return {{"slide", speed(check->slide)}, {"speedBelow", check->speedBelow}};
}

// Starting from Json::array makes an empty list come out as []; a default Json would be null,
// which Value::items rejects.
Json shares(const std::vector<analysis::InputShare> &shares) {
    Json list = Json::array();
    for (const analysis::InputShare &share : shares)
        list.push_back({{"input", share.name}, {"percent", share.percent}});
    return list;
}

// An array of the low end, then the high end. Both pass through number, so an open end survives:
// [20.5, "inf"].
Json interval(double low, double high) {
    return Json::array({number(low), number(high)});
}

// The writer indexes this table with the enum value and the reader casts the found index back, so
// the names must stay in the order of Distribution::Kind.
constexpr const auto &kindNames = analysis::distributionKindNames;
// In the order of LimitVerdict, as stoppingNames is in the order of Stopping. A new enumerator
// needs its name at the same position, or the lookup would run past the end.
constexpr std::string_view verdictNames[] = {"exceeded", "notExceeded", "inconclusive"};
constexpr std::string_view stoppingNames[] = {"fixed", "adaptive", "adaptiveAtCap"};

// Carries both the numbers and the texts made from them, so that the page states the figures just
// as they were worded.
Json limit(const std::optional<analysis::LimitCheck> &limit) {
    if (!limit)
        return nullptr;
    return {{"limit", number(limit->limit)},
            {"limitText", limit->limitText},
            {"above", limit->above},
            {"probability", number(limit->probability)},
            {"probabilityText", limit->probabilityText},
            {"uncertainty", number(limit->uncertainty)},
            {"uncertaintyText", limit->uncertaintyText},
            {"verdict", verdictNames[std::size_t(limit->verdict)]},
            {"undecided", limit->undecided},
            {"trialsNeeded", limit->trialsNeeded}};
}

// The name, kind and unit of a row are written as texts, and readGum accepts only those in its own
// tables: a new kind of row has to be added there too. Missing degrees of freedom become null.
Json gum(const analysis::GumBudget &gum) {
    Json rows = Json::array();
    for (const analysis::BudgetRow &row : gum.rows)
        rows.push_back({{"name", row.name},
                        {"kind", row.kind},
                        {"unit", row.unit},
                        {"standardUncertainty", number(row.standardUncertainty)},
                        {"sensitivity", number(row.sensitivity)},
                        {"contribution", number(row.contribution)},
                        {"degreesOfFreedom", optionalNumber(row.degreesOfFreedom)},
                        {"percent", row.percent}});
    return {{"rows", std::move(rows)},
            {"estimate", number(gum.estimate)},
            {"combined", number(gum.combined)},
            {"effectiveDegreesOfFreedom", optionalNumber(gum.effectiveDegreesOfFreedom)},
            {"coverageFactor", number(gum.coverageFactor)},
            {"interval", interval(gum.interval.low, gum.interval.high)}};
}

// The inner lists are built first, since a braced list cannot loop, and then moved into the object
// to spare a copy of them.
Json uncertainty(const std::optional<UncertaintyFacts> &facts) {
    if (!facts)
        return nullptr;
    const UncertaintyFacts &u = *facts;
    Json inputs = Json::array();
    for (const UncertainInput &input : u.inputs)
        inputs.push_back({{"kind", kindNames[std::size_t(input.kind)]},
                          {"words", input.words},
                          {"covered", interval(input.covered.low, input.covered.high)},
                          {"skids", input.skids}});
    Json cuts = Json::array();
    for (const analysis::CutMass &cut : u.cutMasses)
        cuts.push_back({{"input", cut.name}, {"mass", number(cut.mass)}});
    Json heavy = Json::array();
    for (const std::string_view name : u.heavyTailed)
        heavy.push_back(name);
    Json counts = Json::array();
    for (const std::uint64_t count : u.histogram.counts)
        counts.push_back(count);
    // The order here is the order in the text, because ordered_json keeps insertion order; the
    // reader does not depend on it. The one-sided bounds share the form of an interval, atLeast
    // first and atMost second.
    return {{"inputs", std::move(inputs)},
            {"coverageText", u.coverageText},
            {"seed", u.seed},
            {"estimate", speed(u.estimate)},
            {"mean", number(u.mean)},
            {"stdev", number(u.stdev)},
            {"symmetric", interval(u.symmetric.low, u.symmetric.high)},
            {"shortest", interval(u.shortest.low, u.shortest.high)},
            {"oneSided", interval(u.oneSided.atLeast, u.oneSided.atMost)},
            {"shares", shares(u.shares)},
            {"limit", limit(u.limit)},
            {"trials", u.trials},
            {"redraws", u.redraws},
            {"stopping", stoppingNames[std::size_t(u.stopping)]},
            {"tolerance", number(u.tolerance)},
            {"reached", number(u.reached)},
            {"cutMasses", std::move(cuts)},
            {"heavyTailed", std::move(heavy)},
            {"divisorReachesZero", u.divisorReachesZero},
            {"gum", gum(u.gum)},
            {"gumCheck",
             {{"lowDifference", number(u.gumCheck.lowDifference)},
              {"highDifference", number(u.gumCheck.highDifference)},
              {"tolerance", number(u.gumCheck.tolerance)},
              {"valid", u.gumCheck.valid}}},
            {"histogram",
             {{"low", number(u.histogram.low)},
              {"high", number(u.histogram.high)},
              {"counts", std::move(counts)}}}};
}

// Absent parts are written as null and not left out, since readReport requires every key.
// caseTexts becomes an object keyed by caseTextKeys, which must be parallel to facts.caseTexts.
Json report(const ReportFacts &facts) {
    Json caseTexts = Json::object();
    for (std::size_t k = 0; k < casefile::caseTextKeys.size(); ++k)
        caseTexts[std::string(casefile::caseTextKeys[k])] = facts.caseTexts[k];
    // A page without intervals keeps this null; readReport then leaves facts.range empty.
    Json range = nullptr;
    if (facts.range)
        range = {{"lowest", speed(facts.range->speeds.lowest)},
                 {"highest", speed(facts.range->speeds.highest)},
                 {"shares", shares(facts.range->speeds.shares)},
                 {"lowestCorner", texts(facts.range->lowestCorner)},
                 {"highestCorner", texts(facts.range->highestCorner)},
                 {"lowestCheck", check(facts.range->checks.lowest)},
                 {"highestCheck", check(facts.range->checks.highest)}};
    Json caseFile = nullptr;
    if (facts.caseFile)
        caseFile = {{"file", facts.caseFile->file}, {"sha256", facts.caseFile->sha256}};
    const auto &flags = facts.implausible;
    // The decimal mark is stored as its UTF-8 character and not as a name; the reader passes it
    // through DecimalSeparator::fromCharacter.
    return {{"typed", texts(facts.typed)},
            {"values", texts(facts.values)},
            {"result", speed(facts.result)},
            {"implausible", Json::array({flags[0], flags[1], flags[2], flags[3]})},
            {"postImpact", check(facts.postImpact)},
            {"range", std::move(range)},
            {"uncertainty", uncertainty(facts.uncertainty)},
            {"decimalMark", std::string(facts.separator.utf8())},
            {"caseTexts", std::move(caseTexts)},
            {"commandLine", facts.commandLine},
            {"commandShell", facts.commandShell == CommandShell::cmd ? "cmd" : "posix"},
            {"caseFile", std::move(caseFile)}};
}

// A file name as given, which on POSIX systems is bytes: as a text when it
// is UTF-8, else as {"bytes": "<hexadecimal>"}, so that the page is written
// under exactly the name given.
Json fileName(std::string_view name) {
    // Steps from character to character and stops at the first byte that does not start a valid
    // one. An empty name passes as UTF-8 and is written as an empty text.
    bool utf8 = true;
    for (std::size_t at = 0; utf8 && at < name.size();) {
        const auto character = firstUtf8Character(name.substr(at));
        utf8 = character.has_value();
        at += character ? character->size : 0;
    }
    if (utf8)
        return std::string(name);
    constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : name) {
        // Without the cast a byte above 0x7F could be negative and index outside digits. The byte
        // 0xE9 gives "e" from its upper four bits and "9" from the lower four.
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 15]);
    }
    return {{"bytes", hex}};
}

// ---- reading: a value of the wrong kind, a key missing or unknown, throws
// a Problem, which readPageDocument turns into its refusal.

struct Problem {
    // Decides the wording of the refusal; key is the full path of the value concerned. For missing
    // and unknown it names the key itself, for wrongType the value found there.
    enum class Kind { missing, unknown, wrongType } kind;
    std::string key;
};

// One JSON value with its place in the document ("report.range.lowest").
class Value {
public:
    // Keeps a reference to json and not a copy, so the parsed document must outlive the Value. The
    // path is copied, as it is put together anew for each member.
    Value(const Json &json, std::string key)
        : json_(json)
        , key_(std::move(key)) {}

    // Declared noreturn so that a function such as real may end in this call without a return
    // statement.
    [[noreturn]] void wrong() const { throw Problem{Problem::Kind::wrongType, key_}; }

    const Json &json() const { return json_; }
    bool isNull() const { return json_.is_null(); }

    std::string text() const {
        if (!json_.is_string())
            wrong();
        return json_.get<std::string>();
    }

    bool flag() const {
        if (!json_.is_boolean())
            wrong();
        return json_.get<bool>();
    }

    // Takes whole numbers as well, so 30 and 30.0 read alike. Any other value must be one of the
    // three texts that number writes; something that is neither number nor text becomes the empty
    // name, matches none of them and is refused.
    double real() const {
        if (json_.is_number())
            return json_.get<double>();
        const std::string named = json_.is_string() ? json_.get<std::string>() : "";
        if (named == "nan")
            return std::numeric_limits<double>::quiet_NaN();
        if (named == "inf" || named == "-inf")
            return named == "inf" ? std::numeric_limits<double>::infinity()
                                  : -std::numeric_limits<double>::infinity();
        wrong();
    }

    // Only null means absent; the text "nan" is a value that is present.
    std::optional<double> optionalReal() const {
        return isNull() ? std::nullopt : std::optional<double>(real());
    }

    // The library keeps signed and unsigned integers apart, so a non-negative one is accepted in
    // either form. -1 is refused, and so is 2.0, which counts as a floating-point number.
    std::uint64_t count() const {
        if (!json_.is_number_unsigned() &&
            !(json_.is_number_integer() && json_.get<std::int64_t>() >= 0))
            wrong();
        return json_.get<std::uint64_t>();
    }

    // The range is checked before the conversion to int, so a huge count cannot wrap into a valid
    // percentage.
    int percent() const {
        const std::uint64_t value = count();
        if (value > 100)
            wrong();
        return int(value);
    }

    // One of the names, as the constant that the program holds for it.
    template<typename Names> std::size_t oneOf(const Names &names) const {
        // Gives the position in names, which callers either cast to an enum or use to fetch the
        // program's own constant. An unknown name is refused in the same way as a value of the
        // wrong kind.
        const std::string given = text();
        const auto found = std::find(std::begin(names), std::end(names), given);
        if (found == std::end(names))
            wrong();
        return std::size_t(found - std::begin(names));
    }

    // The elements of an array of the given size (any size: 0).
    std::vector<Value> items(std::size_t size = 0) const {
        // As 0 stands for any size, this cannot be used to demand an empty array. An element's
        // place is written with its index, for example "report.uncertainty.gum.rows[2]".
        if (!json_.is_array() || (size != 0 && json_.size() != size))
            wrong();
        std::vector<Value> values;
        for (std::size_t i = 0; i < json_.size(); ++i)
            values.emplace_back(json_[i], key_ + "[" + std::to_string(i) + "]");
        return values;
    }

    // The document itself has an empty key, so its members are called "report" and not ".report".
    std::string place(std::string_view name) const {
        return key_.empty() ? std::string(name) : key_ + "." + std::string(name);
    }

private:
    // This reference is why no Value may be kept beyond readPageDocument, where the document is a
    // local variable.
    const Json &json_;
    std::string key_;
};

// The members of an object, which must be exactly these.
class Members {
public:
    // Checks the kind first, then looks for unknown keys, then for missing ones. A misspelt key is
    // therefore reported as unknown under the spelling found, before the right one is found
    // missing.
    Members(Value object, std::initializer_list<std::string_view> names)
        : object_(std::move(object)) {
        const Json &json = object_.json();
        if (!json.is_object())
            object_.wrong();
        for (const auto &[name, value] : json.items())
            if (std::find(names.begin(), names.end(), name) == names.end())
                throw Problem{Problem::Kind::unknown, object_.place(name)};
        for (const std::string_view name : names)
            if (!json.contains(name))
                throw Problem{Problem::Kind::missing, object_.place(name)};
    }
    // The constructor has made sure that the listed names are there. Asking for a name outside the
    // list makes at throw the library's exception, which ends in the general refusal and not in
    // one naming the key.
    Value operator[](std::string_view name) const {
        return {object_.json().at(std::string(name)), object_.place(name)};
    }

private:
    Value object_;
};

// items(4) refuses any other length, which makes the four fixed indices valid.
std::array<std::string, 4> readTexts(const Value &value) {
    const auto items = value.items(4);
    return {items[0].text(), items[1].text(), items[2].text(), items[3].text()};
}

// The braces fill SpeedResult by position, so their order must follow its fields. The texts are
// taken as they stand and are not compared with the numbers.
SpeedResult readSpeed(const Value &value) {
    const Members m(value, {"metersPerSecond", "kilometersPerHour", "metersPerSecondText",
                            "kilometersPerHourText"});
    return {m["metersPerSecond"].real(), m["kilometersPerHour"].real(),
            m["metersPerSecondText"].text(), m["kilometersPerHourText"].text()};
}

// Reverses check: null becomes an empty optional, anything else must be a complete object.
std::optional<analysis::PostImpactCheck> readCheck(const Value &value) {
    if (value.isNull())
        return std::nullopt;
    const Members m(value, {"slide", "speedBelow"});
    return analysis::PostImpactCheck{readSpeed(m["slide"]), m["speedBelow"].flag()};
}

using analysis::inputNames;
// Reading gives a row these views of literals, which outlive the document; text() returns a string
// that is gone at the end of the statement. Their order carries no meaning, as the writer stores
// the row's name itself.
constexpr std::string_view budgetNames[] = {"distance", "friction", "weight1", "weight2",
                                            "common-weight"};
constexpr std::string_view unitNames[] = {"m", "", "kg"};

// The name is looked up in inputNames and the table's own entry stored, so a share cannot carry a
// name the program does not know.
std::vector<analysis::InputShare> readShares(const Value &value) {
    std::vector<analysis::InputShare> shares;
    for (const Value &item : value.items()) {
        const Members m(item, {"input", "percent"});
        shares.push_back({inputNames[m["input"].oneOf(inputNames)], m["percent"].percent()});
    }
    return shares;
}

// Exactly two elements, low then high; real also lets in the texts for the infinities.
analysis::CoverageInterval readInterval(const Value &value) {
    const auto ends = value.items(2);
    return {ends[0].real(), ends[1].real()};
}

std::optional<analysis::LimitCheck> readLimit(const Value &value) {
    if (value.isNull())
        return std::nullopt;
    const Members m(value,
                    {"limit", "limitText", "above", "probability", "probabilityText", "uncertainty",
                     "uncertaintyText", "verdict", "undecided", "trialsNeeded"});
    analysis::LimitCheck limit;
    limit.limit = m["limit"].real();
    limit.limitText = m["limitText"].text();
    limit.above = m["above"].count();
    limit.probability = m["probability"].real();
    limit.probabilityText = m["probabilityText"].text();
    limit.uncertainty = m["uncertainty"].real();
    limit.uncertaintyText = m["uncertaintyText"].text();
    // The cast is valid because oneOf returns an index within verdictNames, whose order is that of
    // the enum.
    limit.verdict = analysis::LimitVerdict(m["verdict"].oneOf(verdictNames));
    limit.undecided = m["undecided"].flag();
    // A text although its name suggests a count, so it must be read with text and not with count.
    limit.trialsNeeded = m["trialsNeeded"].text();
    return limit;
}

analysis::GumBudget readGum(const Value &value) {
    const Members m(value, {"rows", "estimate", "combined", "effectiveDegreesOfFreedom",
                            "coverageFactor", "interval"});
    analysis::GumBudget gum;
    for (const Value &item : m["rows"].items()) {
        const Members row(item, {"name", "kind", "unit", "standardUncertainty", "sensitivity",
                                 "contribution", "degreesOfFreedom", "percent"});
        // Filled by position: the order must match the fields of BudgetRow. Braced initialisers
        // are evaluated from left to right, so of several wrong values the first is the one
        // reported.
        analysis::BudgetRow read{budgetNames[row["name"].oneOf(budgetNames)],
                                 kindNames[row["kind"].oneOf(kindNames)],
                                 unitNames[row["unit"].oneOf(unitNames)],
                                 row["standardUncertainty"].real(),
                                 row["sensitivity"].real(),
                                 row["contribution"].real(),
                                 row["degreesOfFreedom"].optionalReal(),
                                 row["percent"].percent()};
        gum.rows.push_back(read);
    }
    gum.estimate = m["estimate"].real();
    gum.combined = m["combined"].real();
    gum.effectiveDegreesOfFreedom = m["effectiveDegreesOfFreedom"].optionalReal();
    gum.coverageFactor = m["coverageFactor"].real();
    gum.interval = readInterval(m["interval"]);
    return gum;
}

std::optional<UncertaintyFacts> readUncertainty(const Value &value) {
    if (value.isNull())
        return std::nullopt;
    // The same keys as in uncertainty above; one missing from either list makes documents written
    // here unreadable here.
    const Members m(value,
                    {"inputs",   "coverageText", "seed",        "estimate",           "mean",
                     "stdev",    "symmetric",    "shortest",    "oneSided",           "shares",
                     "limit",    "trials",       "redraws",     "stopping",           "tolerance",
                     "reached",  "cutMasses",    "heavyTailed", "divisorReachesZero", "gum",
                     "gumCheck", "histogram"});
    UncertaintyFacts u;
    // The size is fixed at four, which keeps the index within u.inputs in the loop.
    const auto inputs = m["inputs"].items(4);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Members input(inputs[i], {"kind", "words", "covered", "skids"});
        // The covered values have a type of their own, so they are read as an interval and then
        // copied end by end; the one-sided bounds further down are treated likewise.
        const analysis::CoverageInterval covered = readInterval(input["covered"]);
        u.inputs[i] = {analysis::Distribution::Kind(input["kind"].oneOf(kindNames)),
                       input["words"].text(),
                       {covered.low, covered.high},
                       input["skids"].text()};
    }
    u.coverageText = m["coverageText"].text();
    u.seed = m["seed"].count();
    u.estimate = readSpeed(m["estimate"]);
    u.mean = m["mean"].real();
    u.stdev = m["stdev"].real();
    u.symmetric = readInterval(m["symmetric"]);
    u.shortest = readInterval(m["shortest"]);
    // low holds atLeast and high holds atMost, the order in which the writer put them.
    const analysis::CoverageInterval oneSided = readInterval(m["oneSided"]);
    u.oneSided = {oneSided.low, oneSided.high};
    u.shares = readShares(m["shares"]);
    u.limit = readLimit(m["limit"]);
    u.trials = m["trials"].count();
    u.redraws = m["redraws"].count();
    u.stopping = analysis::Stopping(m["stopping"].oneOf(stoppingNames));
    u.tolerance = m["tolerance"].real();
    u.reached = m["reached"].real();
    for (const Value &item : m["cutMasses"].items()) {
        const Members cut(item, {"input", "mass"});
        u.cutMasses.push_back({inputNames[cut["input"].oneOf(inputNames)], cut["mass"].real()});
    }
    for (const Value &item : m["heavyTailed"].items())
        u.heavyTailed.push_back(inputNames[item.oneOf(inputNames)]);
    u.divisorReachesZero = m["divisorReachesZero"].flag();
    u.gum = readGum(m["gum"]);
    const Members check(m["gumCheck"], {"lowDifference", "highDifference", "tolerance", "valid"});
    u.gumCheck = {check["lowDifference"].real(), check["highDifference"].real(),
                  check["tolerance"].real(), check["valid"].flag()};
    const Members histogram(m["histogram"], {"low", "high", "counts"});
    u.histogram.low = histogram["low"].real();
    u.histogram.high = histogram["high"].real();
    // The number of bins must be the one pageHistogram uses, so a histogram with more or fewer
    // bars is refused. The counts are not added up or compared with trials.
    for (const Value &item : histogram["counts"].items(histogramBins))
        u.histogram.counts.push_back(item.count());
    return u;
}

// Fills the facts from the stored values and computes nothing, so the page states just what was
// handed over.
ReportFacts readReport(const Value &value) {
    const Members m(value, {"typed", "values", "result", "implausible", "postImpact", "range",
                            "uncertainty", "decimalMark", "caseTexts", "commandLine",
                            "commandShell", "caseFile"});
    ReportFacts facts;
    facts.typed = readTexts(m["typed"]);
    facts.values = readTexts(m["values"]);
    facts.result = readSpeed(m["result"]);
    const auto flags = m["implausible"].items(4);
    for (std::size_t i = 0; i < flags.size(); ++i)
        facts.implausible[i] = flags[i].flag();
    facts.postImpact = readCheck(m["postImpact"]);
    // The Value is made in the condition so that null can be tested before Members, which would
    // refuse it as not being an object.
    if (const Value range = m["range"]; !range.isNull()) {
        const Members r(range, {"lowest", "highest", "shares", "lowestCorner", "highestCorner",
                                "lowestCheck", "highestCheck"});
        // The nested braces follow the fields of RangeFacts: the speeds with their shares, the two
        // corners, then the two checks.
        facts.range =
            RangeFacts{{readSpeed(r["lowest"]), readSpeed(r["highest"]), readShares(r["shares"])},
                       readTexts(r["lowestCorner"]),
                       readTexts(r["highestCorner"]),
                       {readCheck(r["lowestCheck"]), readCheck(r["highestCheck"])}};
    }
    facts.uncertainty = readUncertainty(m["uncertainty"]);
    // A text that fromCharacter does not accept is reported like a value of the wrong kind. As
    // wrong does not return, mark is dereferenced only when it holds a value.
    const auto mark = DecimalSeparator::fromCharacter(m["decimalMark"].text());
    if (!mark)
        m["decimalMark"].wrong();
    facts.separator = *mark;
    // Members takes an initializer_list, which cannot be made from an array, so the keys are
    // listed singly. The assertion on their number stops the build when a key is added, as a
    // reminder to extend the list.
    const Members caseTexts(m["caseTexts"], {casefile::caseTextKeys[0], casefile::caseTextKeys[1],
                                             casefile::caseTextKeys[2], casefile::caseTextKeys[3],
                                             casefile::caseTextKeys[4], casefile::caseTextKeys[5],
                                             casefile::caseTextKeys[6]});
    static_assert(casefile::caseTextKeys.size() == 7);
    for (std::size_t k = 0; k < casefile::caseTextKeys.size(); ++k)
        facts.caseTexts[k] = caseTexts[casefile::caseTextKeys[k]].text();
    facts.commandLine = m["commandLine"].text();
    // The position matters only for the comparison with 1, which stands for "cmd".
    constexpr std::string_view shells[] = {"posix", "cmd"};
    facts.commandShell =
        m["commandShell"].oneOf(shells) == 1 ? CommandShell::cmd : CommandShell::posix;
    if (const Value caseFile = m["caseFile"]; !caseFile.isNull()) {
        const Members c(caseFile, {"file", "sha256"});
        facts.caseFile = CaseFileFacts{c["file"].text(), c["sha256"].text()};
    }
    return facts;
}

// In the order of PageDocument::Kind, which both directions rely on.
constexpr std::string_view pageNames[] = {"report", "validation"};

// Reverses fileName: a plain text is the name itself, an object must hold its bytes in
// hexadecimal.
std::string readFileName(const Value &value) {
    if (!value.json().is_object())
        return value.text();
    const Members m(value, {"bytes"});
    const std::string hex = m["bytes"].text();
    // Takes lower-case digits only, as the writer produces them; "E9" is refused.
    const auto digit = [&](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        m["bytes"].wrong();
    };
    // Tested before the loop, which reads two digits at a time and would otherwise use one past
    // the last. "61ff" gives 6 × 16 + 1 = 97 and 15 × 16 + 15 = 255.
    if (hex.size() % 2 != 0)
        m["bytes"].wrong();
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(char(digit(hex[i]) * 16 + digit(hex[i + 1])));
    return bytes;
}

} // namespace

std::string pageDocumentText(const PageDocument &document) {
    const bool validation = document.kind == PageDocument::Kind::validation;
    // Both "report" and "validation" are written, the one that does not apply as null, because the
    // reader requires the two keys and checks that the other is empty.
    Json json = {{"format", formatName},
                 {"formatVersion", pageDocumentVersion},
                 {"page", pageNames[std::size_t(document.kind)]},
                 {"file", fileName(document.file)},
                 {"report", validation ? Json(nullptr) : report(document.report)},
                 {"validation", validation ? Json(document.validationStatement) : Json(nullptr)}};
    // A text that is not UTF-8 (a file name of another code page) is written
    // with U+FFFD rather than failing; the page shows it so.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Goes from the outside in: syntax, format name, version, then the contents. What goes wrong in
// the document comes back as a refusal; a Problem does not leave this function.
std::variant<PageDocument, Refusal> readPageDocument(std::string_view text) {
    // Declared outside the try blocks because the Values made further down refer to it.
    Json json;
    try {
        // parse_error derives from the library's general exception, so its handler must stay first
        // to keep the position of the damage in the message.
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error &error) {
        return refusal("the page's facts handed over are damaged at byte %1",
                       {std::to_string(error.byte)});
    } catch (const Json::exception &) {
        // A number beyond any double's range (found by fuzzing).
        return refusal("the page's facts handed over are not a Quarnel page document");
    }
    // The order of the tests matters: json["format"] on this non-const object would add the key if
    // it were missing.
    if (!json.is_object() || !json.contains("format") || json["format"] != formatName)
        return refusal("the page's facts handed over are not a Quarnel page document");
    const auto version = json.find("formatVersion");
    // The version is settled before the keys, so a document of another version gets this message
    // and not a complaint about some unknown key. The integer test is needed because the library
    // treats 2.0 and 2 as equal.
    if (version == json.end() || !version->is_number_integer() || *version != pageDocumentVersion)
        return refusal("the page's facts handed over are of version %1; this program reads "
                       "version %2",
                       {version == json.end() ? std::string("(none)") : version->dump(),
                        std::to_string(pageDocumentVersion)});
    try {
        const Value top(json, "");
        const Members m(top, {"format", "formatVersion", "page", "file", "report", "validation"});
        PageDocument document;
        document.kind = PageDocument::Kind(m["page"].oneOf(pageNames));
        document.file = readFileName(m["file"]);
        // An empty name has the right kind but gives no file to write, so it is refused under the
        // same message.
        if (document.file.empty())
            m["file"].wrong();
        // The page's kind decides which part is read; the other must be null, so a document cannot
        // hold both.
        if (document.kind == PageDocument::Kind::report) {
            document.report = readReport(m["report"]);
            if (!m["validation"].isNull())
                m["validation"].wrong();
        } else {
            document.validationStatement = m["validation"].text();
            if (!m["report"].isNull())
                m["report"].wrong();
        }
        return document;
    } catch (const Problem &problem) {
        // wrongType leaves the switch for the return below it, so the handler ends in a return for
        // every kind.
        switch (problem.kind) {
        case Problem::Kind::missing:
            return refusal("the page's facts handed over lack the key \"%1\"", {problem.key});
        case Problem::Kind::unknown:
            return refusal("the page's facts handed over hold the key \"%1\", which this "
                           "version does not know",
                           {problem.key});
        case Problem::Kind::wrongType:
            break;
        }
        return refusal("in the page's facts handed over the key \"%1\" holds a value of the "
                       "wrong kind",
                       {problem.key});
    } catch (const Json::exception &) {
        // Catches what the library itself throws while the members are read, such as for a key
        // that at does not find.
        return refusal("the page's facts handed over are not a Quarnel page document");
    }
}

} // namespace quarnel::facts
