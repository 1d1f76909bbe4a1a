# shellcheck shell=bash
# A desktop of its own for one journey: Xvfb, openbox, and build/gravelop in a copy of the sample.
# Sourced by each journey, whose first argument is the program.
set -euo pipefail

program=$(realpath "$1")
sample=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../examples/episode1")
work=$(mktemp -d)
readonly main_title="Gravelop  |  The Vostrel's Editor  |  Version 1.3"
readonly strip_height=96 view_height=482

finish() {
    # shellcheck disable=SC2046
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED: $*; in front is \"$(front_title)\"" >&2
    cat "$work/log" >&2
    exit 1
}

# wait_until WHAT COMMAND...
wait_until() {
    local deadline=$((SECONDS + 30))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited in vain until $1"
        sleep 0.02
    done
}

# expect WHAT ACTUAL EXPECTED
expect() {
    [[ $2 == "$3" ]] || fail "$1 is"$'\n'"$2"$'\n'"and should be"$'\n'"$3"$'\n'
}

front_title() { xdotool getwindowfocus getwindowname 2>/dev/null; }

# Holds for a window with this title other than the one last waited for.
new_window_in_front() {
    local focus
    focus=$(xdotool getwindowfocus)
    [[ $focus != "${front:-}" && $focus == "$(xdotool getactivewindow)" ]] &&
        [[ $(xdotool getwindowname "$focus") == "$1" ]] && front=$focus
}

wait_for() { wait_until "\"$1\" came to the front" new_window_in_front "$1"; }
wait_for_editor() { wait_for "$main_title"; }

# start_editor [VARIABLE=VALUE...]
start_editor() {
    export HOME=$work/home XDG_RUNTIME_DIR=$work/home
    unset WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_CURRENT_DESKTOP SESSION_MANAGER
    mkdir -m 700 "$HOME"
    cp -R "$sample" "$work/episode"
    cd "$work/episode" || exit

    Xvfb -displayfd 3 -noreset -screen 0 1400x900x24 3>"$work/display" 2>>"$work/log" &
    wait_until "Xvfb started" test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
    openbox --startup "touch $work/managed" >>"$work/log" 2>&1 &
    wait_until "openbox started" test -e "$work/managed"
    launch_editor "$@"
}

launch_editor() {
    env QT_QPA_PLATFORM=xcb "$@" "$program" >>"$work/log" 2>&1 &
    editor=$! front=
    wait_for_editor
    main=$front
}

editor_has_ended() { ! kill -0 "$editor"; }

expect_exit_code_0() {
    wait_until "the editor ended" editor_has_ended
    wait "$editor" || fail "the editor ended with code $?"
}

keys() { xdotool key "$@"; }

desktops_are() { (($(xdotool get_num_desktops) == $1)); }

# Does what the close box does, and returns when openbox has passed that on. It takes its requests
# in order, so one with a visible effect is sent after it.
request_close() {
    local desktops=$(($(xdotool get_num_desktops) % 2 + 1))
    wmctrl -i -c "$main"
    xdotool set_num_desktops $desktops
    wait_until "openbox caught up" desktops_are $desktops
}

# at_once COMMAND...: the editor finds all of the command's input waiting.
at_once() {
    kill -STOP "$editor"
    "$@"
    kill -CONT "$editor"
}

choose_file() {
    wait_for "$1"
    xdotool type "$2"
    keys Return
}

open_sample() {
    keys o
    choose_file Open level01.ck1
    choose_file Open 1til0000.bmp
    wait_for_editor
}

confirm_save() {
    wait_for Gravelop
    keys Return
}

# point_at ROW COLUMN, at zoom 1 and unscrolled. It aims at the cell's middle, so a menu bar that
# is a few pixels higher or lower does no harm.
point_at() {
    local menu_height=$((600 - view_height - strip_height))
    xdotool mousemove --window "$main" $(($2 * 16 - 8)) $((menu_height + $1 * 16 - 8))
}

# click_cell ROW COLUMN [BUTTON]
click_cell() {
    point_at "$1" "$2"
    xdotool click "${3:-1}"
}

# click_menu X
click_menu() { xdotool mousemove --window "$main" "$1" 10 click 1; }

# Prints "tile|sprite ROW COLUMN WORD" for each cell of a level file, by a decoder of its own.
cells_of() {
    od --address-radix=n --format=u2 --endian=little --output-duplicates --width=2 "$1" | awk '
        NR == 3 { width = $1 }
        NR == 4 { cells = width * $1; plane = int((cells + 7) / 8) * 8 }
        NR <= 10 { next }
        { count = 1 }
        $1 == 65278 { getline; count = $1; getline }
        { while (count-- > 0) words[n++] = $1 }
        END {
            for (i = 0; i < cells; i++) print "tile", int(i / width) + 1, i % width + 1, words[8 + i]
            for (i = 0; i < cells; i++)
                print "sprite", int(i / width) + 1, i % width + 1, words[8 + plane + i]
        }'
}

# The cells in which a level file differs from the sample's first level.
changes_in() {
    diff <(cells_of "$sample/level01.ck1") <(cells_of "$1") | sed --quiet 's/^> //p' || true
}
