#include "informe/PageSource.h"

namespace quarnel::informe {
namespace {

std::vector<std::string> pageArguments(const casefile::Case &theCase, const std::string &pageName) {
    std::vector<std::string> arguments = {"--report", pageName};
    const std::vector<std::string> ofCase = cli::argumentsOfCase(theCase);
    arguments.insert(arguments.end(), ofCase.begin(), ofCase.end());
    return arguments;
}

} // namespace

PageSource::PageSource(const casefile::Case &theCase,
                       const std::optional<casefile::OpenedCase> &opened,
                       const std::string &pageName)
    : arguments_(std::make_unique<const std::vector<std::string>>(pageArguments(theCase, pageName)))
    , views_(arguments_->begin(), arguments_->end()) {
    const auto parsed = cli::parseCommandLine(views_);
    if (const auto *usage = std::get_if<cli::UsageError>(&parsed)) {
        failure_ = QString::fromStdString(usage->shown);
        return;
    }
    auto gathered = report::gatherReportFacts(std::get<cli::CommandLine>(parsed), opened);
    if (const auto *usage = std::get_if<cli::UsageError>(&gathered)) {
        failure_ = QString::fromStdString(usage->shown);
    } else if (const auto *computation = std::get_if<report::ComputationFailure>(&gathered)) {
        failure_ = QString::fromStdString(computation->text);
    } else {
        facts_ = std::get<page::ReportFacts>(std::move(gathered));
    }
}

} // namespace quarnel::informe
