#include "cli/SpeedOutput.h"

#include "analysis/range/InputNames.h"
#include "cli/Csv.h"
#include "cli/JsonWriter.h"

#include <vector>

namespace quarnel::cli {

std::string_view digitsOf(std::string_view textWithUnit) {
    return textWithUnit.substr(0, textWithUnit.find(' '));
}

void writeSpeed(std::ostream &out, const TypedInputs &inputs, const SpeedResult &result,
                OutputFormat format, DecimalSeparator mark, char delimiter) {
    const std::string_view ms = digitsOf(result.metersPerSecondText);
    const std::string_view kmh = digitsOf(result.kilometersPerHourText);
    switch (format) {
    case OutputFormat::text:
        out << result.metersPerSecondText << '\t' << result.kilometersPerHourText << '\n';
        return;
    case OutputFormat::csv: {
        std::vector<std::string> header(analysis::inputNames.begin(), analysis::inputNames.end());
        header.insert(header.end(), {"ms", "kmh"});
        std::vector<std::string> row(inputs.begin(), inputs.end());
        row.insert(row.end(), {std::string(ms), std::string(kmh)});
        writeCsvRecord(out, header, delimiter);
        writeCsvRecord(out, row, delimiter);
        return;
    }
    case OutputFormat::json: {
        JsonWriter json(out);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            json.text(analysis::inputNames[i], inputs[i]);
        json.number("ms", ms, mark);
        json.number("kmh", kmh, mark);
        return;
    }
    }
}

} // namespace quarnel::cli
