#!/bin/sh
# scripts/with-package-lock against the real apt-get, with a lock held by another process. apt-get
# is pointed at a scratch package state (lists, downloads, dpkg's folder, no sources), so the
# machine's own locks are never touched and nothing is fetched or installed.
#
#     sh package_lock_test.sh <source folder>
set -eu

wrapper=$1/scripts/with-package-lock
scratch=$(mktemp -d)
holder=""
cleanup() {
    if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir -p "$scratch/lists/partial" "$scratch/cache/archives/partial" "$scratch/dpkg/updates" \
    "$scratch/sources.list.d"
: >"$scratch/dpkg/status"
: >"$scratch/sources.list"
set -- -o Dir::State::Lists="$scratch/lists" -o Dir::Cache="$scratch/cache" \
    -o Dir::State::status="$scratch/dpkg/status" -o Dir::Etc::sourcelist="$scratch/sources.list" \
    -o Dir::Etc::sourceparts="$scratch/sources.list.d" -q

# Holds an fcntl lock on the file, as apt and dpkg take theirs, for the seconds given; returns once
# the lock is held (within 10 s), with the holder's id in $holder.
hold() {
    : >"$scratch/held"
    /usr/bin/python3 -c 'import fcntl, sys, time
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
open(sys.argv[2], "w").write("held")
time.sleep(float(sys.argv[3]))' "$1" "$scratch/held" "$2" &
    holder=$!
    tries=0
    until [ -s "$scratch/held" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || { echo "the lock holder did not start" >&2; exit 1; }
        sleep 0.1
    done
}

release() {
    kill "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
    holder=""
}

# name | the lock file | how long it is held (s) | APT_LOCK_WAIT | the apt-get command | expected
while IFS='|' read -r name lock held limit command expected; do
    hold "$scratch/$lock" "$held"
    status=0
    # shellcheck disable=SC2086 # the command's words
    APT_LOCK_WAIT=$limit APT_LOCK_POLL=1 "$wrapper" apt-get "$@" $command \
        >"$scratch/out" 2>&1 || status=$?
    still_held=no
    if kill -0 "$holder" 2>/dev/null; then still_held=yes; fi
    release
    case "$expected" in
        waits)
            [ "$status" -eq 0 ] || fail "$name: ended with $status"
            [ "$still_held" = no ] || fail "$name: succeeded while the lock was held"
            # Said by the wrapper, or by apt-get while it waits for dpkg's lock itself.
            grep -qi "waiting" "$scratch/out" || fail "$name: did not say it waits"
            ;;
        times-out)
            [ "$status" -eq 1 ] || fail "$name: ended with $status"
            grep -q "still holds the package lock after $limit s" "$scratch/out" ||
                fail "$name: no message on the timeout"
            grep -q "$scratch/$lock" "$scratch/out" || fail "$name: the lock is not named"
            ;;
    esac
    echo "--- $name ($expected):"
    cat "$scratch/out"
done <<EOF
the package lists' lock, released|lists/lock|3|60|update|waits
the package lists' lock, kept|lists/lock|60|2|update|times-out
dpkg's lock, released|dpkg/lock-frontend|3|60|install -y|waits
dpkg's lock, kept|dpkg/lock-frontend|60|2|install -y|times-out
the downloads' lock, released|cache/archives/lock|3|60|install -y --download-only|waits
EOF

# Any other failure is apt-get's own and comes at once, without a wait.
status=0
APT_LOCK_WAIT=60 "$wrapper" apt-get "$@" install -y no-such-package-here >"$scratch/out" 2>&1 ||
    status=$?
[ "$status" -eq 100 ] || fail "a missing package: ended with $status"
grep -q "Unable to locate package" "$scratch/out" || fail "a missing package: apt-get's error is lost"
if grep -q "waiting" "$scratch/out"; then fail "a missing package: waited for a lock"; fi

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
