// What Windows shows about Quarnel, in one place: the version information of
// the programs (version-info.rcinc) and of the installer, the installer's
// entry in the list of installed programs and its Start-menu shortcut
// (windows/installer.nsi reads these lines with !searchparse). One #define a
// line, a plain UTF-8 string without escapes.
#pragma once

#define QUARNEL_PRODUCT_NAME "Quarnel"
#define QUARNEL_PUBLISHER "Quarnel developers"
#define QUARNEL_COPYRIGHT "© 2026 Quarnel developers. Todos los derechos reservados."
#define QUARNEL_DESCRIPTION "Quarnel: velocidad de impacto en accidentes de tráfico"
// The project has no website and no support service: said as it is, where
// Windows shows how to get help.
#define QUARNEL_SUPPORT "Quarnel developers. Sin sitio web ni servicio de asistencia: consulte a quien le entregó el programa."
