#!/usr/bin/env bash
# Makes and saves a new level without touching the mouse.
source "$(dirname "$0")/desktop.sh"

start_editor
keys n
wait_for "New Level"
keys Tab 6 Tab 5 Return
choose_file Open 1TIL0000.BMP
wait_for_editor

# The episode is loaded now, so a file dialog after this Enter could only be a reload's.
keys n
wait_for "New Level"
keys Tab 5 Return
wait_for_editor
keys w
choose_file "Save As" level05.ck1
confirm_save
wait_for_editor
expect "the file" "$(od --address-radix=n --format=u2 --endian=little level05.ck1 | xargs)" \
    "160 0 5 5 2 0 0 0 0 64 65278 8 0 65278 12 60 143 65278 12 60 65278 39 0"

keys alt+f x
expect_exit_code_0
