#!/usr/bin/env bash
# Uses menus in the ways that could leave them or the keys dead, or let a click through to the level.
source "$(dirname "$0")/desktop.sh"

menus_shown() { (($(xdotool search --onlyvisible --pid "$editor" | wc --lines) == 1 + $1)); }
menu_opens() { wait_until "the menu opened" menus_shown 1; }
menu_closes() { wait_until "the menu closed" menus_shown 0; }

# Each of the ways below ends here. V would open the View menu if the menu bar had the keys.
expect_live_keys() {
    keys v
    wait_for "Gravelop  |  Level Statistics"
    keys v
    wait_for_editor
}

# Qt overlooks a short absence.
leave_and_come_back() {
    xdotool windowminimize "$main"
    sleep 1
    xdotool windowactivate "$main"
    front=
    wait_for_editor
}

start_editor
for empty_menu in 60 115; do
    click_menu $empty_menu
    menu_opens
    click_cell 20 40
    menu_closes
done
open_sample
keys s
menu_opens
keys Escape
menu_closes

click_menu 20
menu_opens
keys Escape
leave_and_come_back
expect_live_keys

keys alt
leave_and_come_back
expect_live_keys

keys alt alt+v
menu_opens
keys o
menu_closes
keys equal
expect_live_keys

# A double click on Tools > Flood Fill only arms it, also if the hand slips.
click_cell 1 1 3
keys alt+t
menu_opens
xdotool mousemove --window "$main" 300 190 click 1 sleep 0.05 \
    mousedown 1 mousemove_relative 2 2 mouseup 1
menu_closes
keys f

# Alt+F, S saves, and leaves no tool armed.
click_cell 4 4
keys alt+f s
confirm_save
wait_for_editor
click_cell 4 6

keys a
choose_file "Save As" ..
xdotool type 'a "b".ck1'
keys Return
confirm_save
wait_for_editor
expect "the change" "$(changes_in '../a "b".ck1')" "\
tile 4 4 60
tile 4 6 60"
