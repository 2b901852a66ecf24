#pragma once

#include <span>

namespace quarnel::messages {

// The bytes of quarnel-calc.mo for Spanish, compiled into the program where
// the system has no gettext (generated at build time from po/es.po).
std::span<const unsigned char> spanishCatalogue();

} // namespace quarnel::messages
