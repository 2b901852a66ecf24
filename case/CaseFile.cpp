#include "case/CaseFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace quarnel::casefile {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view formatName = "quarnel-case";

Json optionalText(const std::optional<std::string> &text) {
    return text ? Json(*text) : Json(nullptr);
}

// Line and column (from 1) of a byte offset.
CaseFileProblem damagedAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    CaseFileProblem problem;
    const std::string_view before = text.substr(0, offset);
    problem.line = std::size_t(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    problem.column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return problem;
}

CaseFileProblem problemOf(CaseFileProblem::Kind kind, std::string key) {
    CaseFileProblem problem;
    problem.kind = kind;
    problem.key = std::move(key);
    return problem;
}

// Reads one object's members by name; remembers the first problem.
class ObjectReader {
public:
    ObjectReader(const Json &object, std::string prefix, std::optional<CaseFileProblem> &problem)
        : object_(object)
        , prefix_(std::move(prefix))
        , problem_(problem) {}

    // Refuses every member that is not among the names.
    void onlyThese(std::span<const std::string_view> names) {
        for (const auto &[name, value] : object_.items()) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                fail(CaseFileProblem::Kind::unknownKey, name);
        }
    }

    const Json *member(std::string_view name, bool required) {
        const auto found = object_.find(name);
        if (found == object_.end()) {
            if (required)
                fail(CaseFileProblem::Kind::missingKey, name);
            return nullptr;
        }
        return &*found;
    }

    void text(std::string_view name, std::string &into) {
        if (const Json *value = member(name, true)) {
            if (value->is_string())
                into = value->get<std::string>();
            else
                fail(CaseFileProblem::Kind::wrongType, name);
        }
    }

    void optionalText(std::string_view name, std::optional<std::string> &into) {
        if (const Json *value = member(name, false)) {
            if (value->is_string())
                into = value->get<std::string>();
            else if (!value->is_null())
                fail(CaseFileProblem::Kind::wrongType, name);
        }
    }

    void flag(std::string_view name, bool &into) {
        if (const Json *value = member(name, false)) {
            if (value->is_boolean())
                into = value->get<bool>();
            else
                fail(CaseFileProblem::Kind::wrongType, name);
        }
    }

    // An object member (required), or nothing after a problem.
    const Json *object(std::string_view name, bool required) {
        const Json *value = member(name, required);
        if (value && !value->is_object() && !(value->is_null() && !required)) {
            fail(CaseFileProblem::Kind::wrongType, name);
            return nullptr;
        }
        return value && value->is_object() ? value : nullptr;
    }

    std::string key(std::string_view name) const { return prefix_ + std::string(name); }

private:
    void fail(CaseFileProblem::Kind kind, std::string_view name) {
        if (!problem_)
            problem_ = problemOf(kind, key(name));
    }

    const Json &object_;
    std::string prefix_;
    std::optional<CaseFileProblem> &problem_;
};

void readUncertainty(const Json &object, Case &theCase, std::optional<CaseFileProblem> &problem) {
    ObjectReader reader(object, "uncertainty.", problem);
    constexpr std::string_view keys[] = {"trials", "seed", "coverage", "limit",
                                         "commonWeightError"};
    reader.onlyThese(keys);
    reader.optionalText("trials", theCase.trials);
    reader.optionalText("seed", theCase.seed);
    reader.optionalText("coverage", theCase.coverage);
    reader.optionalText("limit", theCase.limit);
    reader.optionalText("commonWeightError", theCase.commonWeightError);
}

} // namespace

std::string caseFileText(const Case &theCase, std::string_view program) {
    Json inputs = Json::object();
    for (std::size_t i = 0; i < inputKeys.size(); ++i)
        inputs[std::string(inputKeys[i])] = theCase.inputs[i];
    Json texts = Json::object();
    for (std::size_t i = 0; i < caseTextKeys.size(); ++i)
        texts[std::string(caseTextKeys[i])] = optionalText(theCase.texts[i]);
    Json file = Json::object();
    file["format"] = formatName;
    file["formatVersion"] = caseFileFormatVersion;
    file["program"] = program;
    file["decimalMark"] = theCase.decimalMark;
    file["separator"] = optionalText(theCase.separator);
    file["inputs"] = std::move(inputs);
    file["range"] = theCase.range;
    if (theCase.uncertainty) {
        file["uncertainty"] = Json{{"trials", optionalText(theCase.trials)},
                                   {"seed", optionalText(theCase.seed)},
                                   {"coverage", optionalText(theCase.coverage)},
                                   {"limit", optionalText(theCase.limit)},
                                   {"commonWeightError", optionalText(theCase.commonWeightError)}};
    } else {
        file["uncertainty"] = nullptr;
    }
    file["case"] = std::move(texts);
    // Every character as it is (UTF-8), so that the file reads as typed; a
    // text that is not UTF-8 is written with U+FFFD rather than failing.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::variant<Case, CaseFileProblem> readCaseFile(std::string_view text) {
    Json file;
    try {
        file = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error &error) {
        // The byte the parser stopped at, counted from 1.
        return damagedAt(text, error.byte == 0 ? 0 : error.byte - 1);
    }
    if (!file.is_object() || !file.contains("format") || file["format"] != formatName)
        return problemOf(CaseFileProblem::Kind::notACaseFile, "format");
    const auto version = file.find("formatVersion");
    if (version == file.end() || !version->is_number_integer() || *version < 1)
        return problemOf(CaseFileProblem::Kind::wrongType, "formatVersion");
    if (*version > caseFileFormatVersion) {
        CaseFileProblem newer = problemOf(CaseFileProblem::Kind::newerFormat, "formatVersion");
        newer.version = version->get<int>();
        return newer;
    }

    Case theCase;
    std::optional<CaseFileProblem> problem;
    ObjectReader top(file, "", problem);
    constexpr std::string_view keys[] = {"format",      "formatVersion", "program",
                                         "decimalMark", "separator",     "inputs",
                                         "range",       "uncertainty",   "case"};
    top.onlyThese(keys);
    std::string program;
    top.text("program", program);
    top.text("decimalMark", theCase.decimalMark);
    top.optionalText("separator", theCase.separator);
    if (const Json *inputs = top.object("inputs", true)) {
        ObjectReader reader(*inputs, "inputs.", problem);
        reader.onlyThese(inputKeys);
        for (std::size_t i = 0; i < inputKeys.size(); ++i)
            reader.text(inputKeys[i], theCase.inputs[i]);
    }
    top.flag("range", theCase.range);
    if (const Json *uncertainty = top.object("uncertainty", false)) {
        theCase.uncertainty = true;
        readUncertainty(*uncertainty, theCase, problem);
    }
    if (const Json *texts = top.object("case", false)) {
        ObjectReader reader(*texts, "case.", problem);
        reader.onlyThese(caseTextKeys);
        for (std::size_t i = 0; i < caseTextKeys.size(); ++i)
            reader.optionalText(caseTextKeys[i], theCase.texts[i]);
    }
    if (problem)
        return *problem;
    return theCase;
}

} // namespace quarnel::casefile
