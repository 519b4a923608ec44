#!/usr/bin/env bash
# The mail form and the demo as real windows on a window manager (openbox) under Xvfb:
# screenshots of the whole X screen in out/x11/, logs in out/.
set -euo pipefail
cd "$(dirname "$0")/.."
run=${1:-./build/release/apps/quorin-run/quorin-run}
mkdir -p out/x11
session() {  # screen size, then the quorin-run command line, on a fresh X server with openbox
  local size=$1
  shift
  xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 50); do  # until the window manager has taken the screen
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
    status=0
    "$@" || status=$?
    kill "$wm" 2>/dev/null || true
    exit "$status"
  ' session "$@"
}
session 1024x700 "$run" --display x11 apps/quorin-run/examples/mail.frm \
  --script apps/quorin-run/examples/mail-x11.txt > out/mail-x11.log
if [ -f apps/demo/demo.frm ]; then
  # After the demo's own script: its buttons page, then its progress page on the wall clock.
  steps='wait 1500
shot out/x11/demo-1-buttons.png
move 222 137
click left
wait 1500
shot out/x11/demo-2-progress.png
unload Form1'
  { cat apps/demo/demo.txt; printf '%s\n' "$steps"; } |
    session 1280x1024 "$run" --display x11 apps/demo/demo.frm apps/demo/child.frm - \
      > out/demo-x11.log
fi
echo "wrote out/x11/*.png (the mail form and the demo as X windows under openbox)"
