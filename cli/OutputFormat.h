#pragma once

namespace quarnel::cli {

// What quarnel-calc writes on standard output: lines for people and scripts
// (tab-separated, the window's digits with their units), CSV with plain
// numbers and the units in the header, or JSON with fixed keys.
enum class OutputFormat { text, csv, json };

} // namespace quarnel::cli
