# Sourced by the benchmark scripts that play on private Xvfb screens. Sets
# $home (a scratch folder, removed at exit) and $rows (a file in it for the
# rows the runs print), and gives start_screen and $median_awk.

home=$(mktemp -d)
rows="$home/rows"
: >"$rows"
trap 'rm -rf "$home"' EXIT

# start_screen <width>x<height>: starts an Xvfb screen of that size and sets
# $server (its process id) and $display; the caller kills $server when done.
start_screen() {
    local size=$1
    # The server picks a free display and tells its number when it is ready.
    : >"$home/display"
    Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp -noreset >"$home/display" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
    [ -s "$home/display" ] || { echo "Xvfb did not start for $size" >&2; exit 1; }
    display=":$(head -n1 "$home/display")"
}

# An awk function: the median of column c over the runs of a case, its
# values kept as value[key, c, run] and its run count as count[key].
median_awk='
    function median(key, c,   n, i, j, t, v) {
        n = count[key]; for (i = 1; i <= n; ++i) v[i] = value[key, c, i]
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }'

# on_every_screen <function>: calls the function $runs times on each screen in
# turn, a window on 1920 x 1080, then full screen on 1920 x 1080 and on
# 3840 x 2160, with $size, $mode, $display and $server set.
on_every_screen() {
    local screen size mode server display
    for screen in 1920x1080:windowed 1920x1080:fullscreen 3840x2160:fullscreen; do
        size=${screen%%:*}
        mode=${screen#*:}
        start_screen "$size"
        for _ in $(seq "$runs"); do "$1"; done
        kill "$server"; wait "$server" 2>/dev/null || true
    done
}
