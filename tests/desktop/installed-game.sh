# Sourced by the whole-game tests, whose argument is a build folder. Installs the game, gives it a home folder and a
# screen of its own, and holds the means to play it from outside.
set -euo pipefail

readonly width=1152 height=648 patience=60
scratch=$(mktemp -d)
log=$scratch/log
touch "$log"

clean_up() {
    local status=$?
    ((status == 0)) || cat "$log" >&2
    [[ -z ${game:-} ]] || kill -KILL "$game" 2>/dev/null || true # a game that hangs heeds nothing less
    for pid in ${game:-} ${manager:-} ${server:-}; do
        kill "$pid" 2>/dev/null && wait "$pid" || true
    done
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + patience))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}

cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
program=$scratch/prefix/bin/velmira
cd "$scratch"

mkdir bin "home é"
cat >bin/xdg-open <<EOF
#!/bin/sh
awk '/^SigIgn/ { print \$2 }' /proc/self/status >"$scratch/browser-ignores"
echo "\$1" >>"$scratch/opened"
EOF
chmod +x bin/xdg-open
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_CONFIG_HOME XDG_DATA_HOME
export HOME="$scratch/home é" PATH=$scratch/bin:$PATH SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/heard
# SDL would start a session bus if it were given none.
export DBUS_SESSION_BUS_ADDRESS=disabled:

Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -fbdir "$scratch" -nocursor -noreset 3>display 2>/dev/null &
server=$!
await "the X server" test -s display
export DISPLAY=":$(<display)"

tap() { xdotool mousemove "$1" "$2" click 1; }
logged() { grep -qsF "$1" "$log"; }
exited() { ! kill -0 "$game" 2>/dev/null; }

# look [X Y]: a digest of the screen, or of a strip of 80 pixels through a point. The server's file ends with them.
look() {
    local from=0 count=$((width * height)) header=$(($(stat -c %s Xvfb_screen0) - width * height * 4))
    (($# == 0)) || from=$(($2 * width + $1 - 40)) count=80
    dd if=Xvfb_screen0 iflag=skip_bytes,count_bytes skip=$((header + from * 4)) count=$((count * 4)) bs=1M \
        status=none | cksum
}
looks_like() { [[ $(look "${@:2}") == "$1" ]]; }
looks_unlike() { ! looks_like "$@"; }
holds_still() { looks_like "$(look && sleep 0.1)"; }

# change WHAT X Y COMMAND...: runs the command, and waits for it to change the screen at the point.
change() {
    local before
    before=$(look "$2" "$3")
    "${@:4}"
    await "$1" looks_unlike "$before" "$2" "$3"
    await "$1 to come to rest" holds_still
}

launch() {
    "$program" 2>"$log" &
    game=$!
}

expect_clean_exit() {
    await "the game to end" exited
    wait "$game" || fail "exit status $?"
    unset game
}
