#!/bin/sh
# Every message that the listed rooms pass through the catalogue has its entry
# in the translators' file, and every listed room holds at least one such
# message: a room whose messages moved away fails here, so that the list
# follows them.
#   check_catalogue.sh XGETTEXT MSGCMP SOURCE_ROOT PO_FILE WORK_FOLDER ROOM...
set -eu
xgettext=$1 msgcmp=$2 root=$3 po=$4 work=$5
shift 5
[ $# -gt 0 ] || { echo "no room listed" >&2; exit 2; }
mkdir -p "$work"
# Both named from here, before the rooms are looked at from the source root.
po=$(cd "$(dirname "$po")" && pwd)/$(basename "$po")
work=$(cd "$work" && pwd)
# The ways a message is marked for the catalogue: by the functions that
# translate or refuse, and by catalogued() where it is chosen before use.
keywords="-k -ktranslated -kmessage:1 -kusageError:1 -krefusal:1 -knotice:1 -kcatalogued"

sources_of() {
    find "$1" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.cpp.in' \) | LC_ALL=C sort
}

cd "$root"
all="$work/all-rooms.sources"
: >"$all"
status=0
for room in "$@"; do
    if [ ! -d "$room" ]; then
        echo "$room: no such room" >&2
        status=1
        continue
    fi
    sources_of "$room" >"$work/$room.sources"
    cat "$work/$room.sources" >>"$all"
    # shellcheck disable=SC2086 # the keywords are separate words
    rm -f "$work/$room.pot"
    "$xgettext" --from-code=UTF-8 -C $keywords -f "$work/$room.sources" -o "$work/$room.pot"
    # No file when the room has no message; else one entry more, the header.
    count=0
    if [ -f "$work/$room.pot" ]; then
        count=$(($(grep -c '^msgid ' "$work/$room.pot") - 1))
    fi
    if [ "$count" -le 0 ]; then
        echo "$room: no message for the catalogue (did its messages move to another room?)" >&2
        status=1
    else
        echo "$room: $count messages"
    fi
done
[ "$status" -eq 0 ] || exit "$status"
# shellcheck disable=SC2086
"$xgettext" --from-code=UTF-8 -C $keywords -f "$all" -o "$work/all-rooms.pot"
"$msgcmp" "$po" "$work/all-rooms.pot"
echo "every message of $* is in $po"
