#!/usr/bin/env bash
# Runs the program on a virtual X display with a window manager, as a user
# sees it, so that it can be driven with xdotool and photographed with
# ImageMagick. Needs the Debian packages xvfb, openbox, xdotool, imagemagick.
#
#   scripts/desktop.sh start [N] [program arguments]   display :N (default 99)
#   scripts/desktop.sh shot FILE.png                    screenshot of the whole screen
#   scripts/desktop.sh stop                             ends what start began, by process id
#
# start prints the line to export (DISPLAY=:N); the process ids are kept in
# ${HALVORA_DESKTOP_DIR:-/tmp/halvora-desktop-$USER}. The program is
# ${HALVORA_BIN:-build/bin/halvora}, started from the repository root.
set -euo pipefail
cd "$(dirname "$0")/.."

STATE=${HALVORA_DESKTOP_DIR:-/tmp/halvora-desktop-${USER:-$(id -u)}}
BIN=${HALVORA_BIN:-build/bin/halvora}

stop_pid() {  # stops one process that this script started
  local file=$1
  [ -f "$file" ] || return 0
  local pid
  pid=$(cat "$file")
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$file"
}

case "${1:-}" in
  start)
    shift
    display=${1:-99}
    [ $# -gt 0 ] && shift
    mkdir -p "$STATE"
    if [ -f "$STATE/xvfb.pid" ] && kill -0 "$(cat "$STATE/xvfb.pid")" 2>/dev/null; then
      echo "already running; run: $0 stop" >&2
      exit 1
    fi
    echo "$display" >"$STATE/display"
    Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >"$STATE/xvfb.log" 2>&1 &
    echo $! >"$STATE/xvfb.pid"
    for _ in $(seq 50); do
      DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1 && break
      sleep 0.1
    done
    DISPLAY=":$display" openbox >"$STATE/openbox.log" 2>&1 &
    echo $! >"$STATE/openbox.pid"
    sleep 1
    DISPLAY=":$display" "$BIN" "$@" >"$STATE/halvora.log" 2>&1 &
    echo $! >"$STATE/halvora.pid"
    echo "export DISPLAY=:$display   # program pid $(cat "$STATE/halvora.pid"), output in $STATE/halvora.log"
    ;;
  shot)
    [ $# -ge 2 ] || { echo "usage: $0 shot FILE.png" >&2; exit 2; }
    DISPLAY=":$(cat "$STATE/display")" import -window root "$2"
    ;;
  stop)
    stop_pid "$STATE/halvora.pid"
    stop_pid "$STATE/openbox.pid"
    stop_pid "$STATE/xvfb.pid"
    ;;
  *)
    echo "usage: $0 start [N] [program arguments] | shot FILE.png | stop" >&2
    exit 2
    ;;
esac
