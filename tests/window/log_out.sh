#!/usr/bin/env bash
# Logs out with unsaved work, and answers Cancel, then Yes. The second argument is session_manager.
source "$(dirname "$0")/desktop.sh"

# log_out ANSWER-KEY
log_out() {
    echo >&"$requests"
    wait_for Gravelop
    keys "$1"
}

expect_log_out() {
    read -r -t 30 -u "$answers" outcome || fail "the log-out got no answer"
    expect "the log-out" "$outcome" "$1"
}

coproc ASAN_OPTIONS=detect_leaks=0 "$2"
exec {answers}<&"${COPROC[0]}" {requests}>&"${COPROC[1]}"
read -r -u "$answers" address
start_editor SESSION_MANAGER="$address"
open_sample
click_cell 1 1

log_out Escape
expect_log_out stopped
wait_for_editor

log_out y
confirm_save
expect_log_out allowed
expect_exit_code_0
expect "the change" "$(changes_in level01.ck1)" "tile 1 1 143"
