# Sourced by the tests that start the real program: an X server of their own
# (Xvfb on a display it picks itself) and clean-up of everything started.
#   x_start            starts Xvfb, exports DISPLAY (and the xcb platform, so a
#                      QT_QPA_PLATFORM=offscreen of the test run is not inherited);
#                      returns 1 when it cannot
#   x_wait_window PID  waits up to 60 s for a visible window of PID (only a hang
#                      takes that long), prints its id
#   x_cleanup          ends what x_start and the caller registered in CLEANUP_PIDS
CLEANUP_PIDS=()

x_start() {
  command -v Xvfb >/dev/null || return 1
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
  CLEANUP_PIDS+=($!)
  local i
  for i in $(seq 100); do
    [[ -s "$fdfile" ]] && break
    sleep 0.05
  done
  [[ -s "$fdfile" ]] || { rm -f "$fdfile"; return 1; }
  export DISPLAY=":$(tr -d '\n' <"$fdfile")" QT_QPA_PLATFORM=xcb
  rm -f "$fdfile"
}

x_wait_window() {
  local pid=$1 i win
  for i in $(seq 600); do
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [[ -n "$win" ]] && { echo "$win"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

x_cleanup() {
  local pid
  for pid in "${CLEANUP_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${CLEANUP_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  CLEANUP_PIDS=()
}
