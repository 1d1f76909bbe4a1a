#!/usr/bin/env bash
# Closes the window with unsaved work, and answers Cancel, then Yes.
source "$(dirname "$0")/desktop.sh"

start_editor
open_sample
click_cell 1 1

keys alt+F4
wait_for Gravelop
keys Escape
wait_for_editor
cmp level01.ck1 "$sample/level01.ck1"
click_cell 1 2

keys alt+F4
wait_for Gravelop
keys y
confirm_save
expect_exit_code_0
expect "the change" "$(changes_in level01.ck1)" "\
tile 1 1 143
tile 1 2 143"
