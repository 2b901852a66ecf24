# Where the cross build finds Qt and GoogleTest for MinGW-w64, as built by
# scripts/build-qt-mingw.sh, and the host's moc, uic and rcc of the same Qt
# version that serve as its tools.
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING))
  return()
endif()

set(QUARNEL_WINDOWS_DEPS "/var/cache/quarnel" CACHE PATH
    "Folder holding qt-<version>-mingw64 and googletest-mingw64")
# The one rule for the Qt folder (its version is the host tools' version) is
# scripts/windows-qt-prefix.sh, which the tests' wine runner uses as well.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QUARNEL_WIN_CACHE=${QUARNEL_WINDOWS_DEPS}
          bash ${PROJECT_SOURCE_DIR}/scripts/windows-qt-prefix.sh
  OUTPUT_VARIABLE quarnel_windows_qt OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
list(APPEND CMAKE_PREFIX_PATH ${quarnel_windows_qt} "${QUARNEL_WINDOWS_DEPS}/googletest-mingw64")

set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools the cross build uses")
set(quarnel_host_cmake /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/cmake)
if(NOT EXISTS ${quarnel_host_cmake}/Qt6HostInfo)
  set(quarnel_host_cmake /usr/lib/x86_64-linux-gnu/cmake)
endif()
foreach(package Qt6HostInfo Qt6CoreTools Qt6GuiTools Qt6WidgetsTools)
  set(${package}_DIR ${quarnel_host_cmake}/${package} CACHE PATH "")
endforeach()

# The host rcc compresses with zstd, which this Qt cannot read back.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)
