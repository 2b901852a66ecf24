#include "cli/RangeOutput.h"

#include "analysis/range/InputNames.h"
#include "cli/Csv.h"
#include "cli/JsonWriter.h"

#include <string>
#include <vector>

namespace quarnel::cli {

void writeSpeedRange(std::ostream &out, const analysis::SpeedRange &range) {
    out << "lowest\t" << range.lowest.metersPerSecondText << '\t'
        << range.lowest.kilometersPerHourText << '\n';
    out << "highest\t" << range.highest.metersPerSecondText << '\t'
        << range.highest.kilometersPerHourText << '\n';
    for (const analysis::InputShare &share : range.shares) {
        out << "share\t" << share.name << '\t' << share.percent << "%\n";
    }
}

namespace {

void writeCsv(std::ostream &out, const TypedInputs &inputs, const analysis::SpeedRange &range,
              char delimiter) {
    std::vector<std::string> header(analysis::inputNames.begin(), analysis::inputNames.end());
    header.insert(header.end(), {"ms_low", "kmh_low", "ms_high", "kmh_high"});
    std::vector<std::string> row(inputs.begin(), inputs.end());
    row.emplace_back(digitsOf(range.lowest.metersPerSecondText));
    row.emplace_back(digitsOf(range.lowest.kilometersPerHourText));
    row.emplace_back(digitsOf(range.highest.metersPerSecondText));
    row.emplace_back(digitsOf(range.highest.kilometersPerHourText));
    for (const std::string_view name : analysis::inputNames) {
        header.push_back("share_" + std::string(name) + "_percent");
        std::string percent;
        for (const analysis::InputShare &share : range.shares) {
            if (share.name == name)
                percent = std::to_string(share.percent);
        }
        row.push_back(percent);
    }
    writeCsvRecord(out, header, delimiter);
    writeCsvRecord(out, row, delimiter);
}

void writeSpeeds(JsonWriter &json, std::string_view key, const SpeedResult &speed,
                 DecimalSeparator mark) {
    json.beginObject(key);
    json.number("ms", digitsOf(speed.metersPerSecondText), mark);
    json.number("kmh", digitsOf(speed.kilometersPerHourText), mark);
    json.end();
}

} // namespace

void writeSpeedRange(std::ostream &out, const TypedInputs &inputs,
                     const analysis::SpeedRange &range, OutputFormat format, DecimalSeparator mark,
                     char delimiter) {
    switch (format) {
    case OutputFormat::text:
        writeSpeedRange(out, range);
        return;
    case OutputFormat::csv:
        writeCsv(out, inputs, range, delimiter);
        return;
    case OutputFormat::json: {
        JsonWriter json(out);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            json.text(analysis::inputNames[i], inputs[i]);
        writeSpeeds(json, "lowest", range.lowest, mark);
        writeSpeeds(json, "highest", range.highest, mark);
        json.beginObject("shares_percent");
        for (const analysis::InputShare &share : range.shares)
            json.whole(share.name, share.percent);
        json.end();
        return;
    }
    }
}

} // namespace quarnel::cli
