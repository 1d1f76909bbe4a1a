#!/usr/bin/env bash
# Opens the sample, paints, uses tools and saves.
source "$(dirname "$0")/desktop.sh"

start_editor
open_sample

click_cell 1 1 3 # picks the frame, tile 60
click_cell 4 4
keys r
click_cell 5 4
click_cell 6 5
keys k
click_cell 4 9
click_cell 6 8

keys t
click_cell 13 1 # the letter A, tile 156
keys t l
click_cell 5 7
keys h i Escape

# The level goes on beyond the window's right edge, but a drag must not.
point_at 3 50
xdotool mousedown 1
point_at 3 55
xdotool mouseup 1

# Each letter of this name would run a command, if it reached the editor.
keys a
choose_file "Save As" "tq un.ck1"
confirm_save
wait_for_editor
expect "the change" "$(changes_in "tq un.ck1")" "\
tile 3 50 156
tile 4 4 60
tile 5 4 60
tile 5 5 60
tile 5 7 163
tile 5 8 164
tile 6 4 60
tile 6 5 60
sprite 4 9 767"
cmp level01.ck1 "$sample/level01.ck1"

keys alt+F4
expect_exit_code_0
expect "what the editor left in the home folder" "$(find "$HOME" -name '*.conf')" ""
