#!/usr/bin/env bash
# Runs one end-to-end test script against the real desktop program: its own
# Xvfb, a D-Bus session with the accessibility bus, a fresh XDG_CONFIG_HOME
# and XDG_RUNTIME_DIR, then /usr/bin/python3 SCRIPT (which drives vokra
# through vokra_driver.py). Exit 77 (skipped) when something it needs is
# missing: Xvfb, dbus-run-session, the AT-SPI bus, pyatspi, xdotool or vokra.
# Usage: run_e2e.sh SCRIPT.py VOKRA VOKRA_MAKE
set -euo pipefail
script=$(realpath "$1")
export VOKRA_BIN=${2:-} VOKRA_MAKE=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
[[ -n "$VOKRA_BIN" && -x "$VOKRA_BIN" ]] || skip "vokra is not built"
[[ -n "$VOKRA_MAKE" && -x "$VOKRA_MAKE" ]] || skip "vokra-make is not built"
for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x "$launcher" ]] || skip "at-spi-bus-launcher is missing (at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi, Xlib' 2>/dev/null || skip "python3-pyatspi or python3-xlib is missing"

. "$here/xsession.sh"
work=$(mktemp -d)
trap 'x_cleanup; rm -rf "$work"' EXIT
x_start || skip "Xvfb does not start"
export VOKRA_E2E_WORK=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 QT_IM_MODULE=none
export PYTHONPATH=$here${PYTHONPATH:+:$PYTHONPATH} PYTHONDONTWRITEBYTECODE=1
dbus-run-session -- sh -c "$launcher --launch-immediately & sleep 1; exec /usr/bin/python3 '$script'"
