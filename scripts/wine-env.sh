# The environment of every wine run of the build's scripts and tests (sourced):
#  - WINEDEBUG quiet unless set;
#  - no .NET and no HTML engine (a fresh prefix would offer to download them);
#  - wine's menu builder off: it would write desktop entries, menus and icons
#    for every shortcut an installer under test makes, and for the prefix's own
#    programs, into the host's home (~/.local/share/applications/wine,
#    ~/.config/menus). Kept off even when the caller sets overrides of its own.
# Sets $wine and $wineserver, the programs of Debian's wine64.
export WINEDEBUG=${WINEDEBUG:--all}
WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
case ";$WINEDLLOVERRIDES;" in
*";winemenubuilder.exe=d;"*) ;;
*) WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d" ;;
esac
export WINEDLLOVERRIDES
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
