# Usage: unshare -rm sh without-own-path.sh FOLDER COMMAND [ARG...]
# Runs the command in FOLDER as in a chroot or a container where
# /proc/self/exe cannot be read, with the rest of /proc/self still there (the
# sanitizers read its maps and tasks). In a mount namespace of its own, /proc
# becomes an empty tmpfs holding only this process's entries, linked to the
# real ones moved aside, without exe; exec keeps the process, and so its id.
# Exits with 77 when the system does not allow that set-up.
folder=$1
shift
real=$folder/.proc
mkdir "$real" || exit 77
mount --rbind /proc "$real" || exit 77
mount -t tmpfs none /proc || exit 77
mkdir "/proc/$$" || exit 77
for entry in "$real/$$"/*; do
    name=${entry##*/}
    [ "$name" = exe ] || ln -s "$entry" "/proc/$$/$name" || exit 77
done
ln -s "$$" /proc/self || exit 77
cd "$folder" || exit 77
exec "$@"
