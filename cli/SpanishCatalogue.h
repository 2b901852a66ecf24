#pragma once

#include <span>

namespace quarnel::cli {

// The bytes of quarnel-calc.mo for Spanish, compiled into the program where
// the system has no gettext (generated at build time from po/es.po).
std::span<const unsigned char> spanishCatalogue();

} // namespace quarnel::cli
