#pragma once

#include <string>

namespace quarnel::host {

// What the program can learn about the machine it runs on; each system's way
// of asking lives in HostSystem.cpp.

// "Linux 6.1.0-13-amd64 x86_64 (Debian GNU/Linux 12 (bookworm))",
// "Windows 10.0.19045 (Windows 10 Pro 22H2)".
std::string operatingSystemName();

// The processor's model name, as the system reports it.
std::string processorName();

} // namespace quarnel::host
