#!/usr/bin/env bash
# Asks the main window to close at the worst moments. No work is lost, and the editor ends once.
source "$(dirname "$0")/desktop.sh"

start_editor
open_sample
click_cell 1 1
keys n
wait_for "New Level"
keys Return
wait_for_editor
click_cell 1 1

# While File > Exit waits for an answer, and then for a name.
keys alt+f x
wait_for Gravelop
request_close
keys y
wait_for "Save As"
request_close
keys Escape
wait_for_editor

# Right behind the No to a Close: the box is gone, but the level is not yet.
keys q
wait_for Gravelop
keys Tab
at_once eval "keys space; request_close"

# Whenever it is asked, the next question is about the other level.
question_after_close_request() { request_close && new_window_in_front Gravelop; }
wait_until "the question came" question_after_close_request
keys y
confirm_save
expect_exit_code_0
expect "the change" "$(changes_in level01.ck1)" "tile 1 1 143"

for input in "keys n" "click_menu 20"; do
    launch_editor
    at_once eval "request_close; $input"
    expect_exit_code_0
done
