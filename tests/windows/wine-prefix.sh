# Sourced by the Windows checks: a Wine prefix of their own with a wineserver kept running for it,
# so that each Windows process starts in a fraction of a second instead of about three. Wine's
# own fonts are copied in: Debian's Wine does not find them from a new prefix.
#   start_wine_prefix FOLDER    (sets WINEPREFIX; a new prefix when the folder has none)
#   stop_wine_prefix            (ends that prefix's wineserver and every process in it)
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

start_wine_prefix() {
    export WINEPREFIX="$1"
    mkdir -p "$WINEPREFIX"
    # The server first, so that every Wine process shares it. It stays in the foreground, so it
    # runs in the background here, its output going nowhere.
    wineserver -p >/dev/null 2>&1 &
    wine_server_pid=$!
    sleep 1
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        timeout 300 wine wineboot -i >/dev/null 2>&1
    fi
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

stop_wine_prefix() {
    wineserver -k 2>/dev/null || true
    # -k ends it; this shell started it, so it waits for its own child.
    if [ -n "${wine_server_pid:-}" ]; then
        wait "$wine_server_pid" 2>/dev/null || true
    fi
}
