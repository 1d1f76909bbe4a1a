#!/usr/bin/env bash
# F1 opens the manual in the desktop's viewer, also when the editor is started through a link.
source "$(dirname "$0")/desktop.sh"

ln -s "$program" "$work/link"
program=$work/link
start_editor
keys F1
wait_until "the viewer showed the manual" xdotool search --onlyvisible --name 'xCHM.*Gravelop'
