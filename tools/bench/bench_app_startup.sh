#!/usr/bin/env bash
# Start-up benchmark of the desktop program under Xvfb, with QStarDict and
# GoldenDict as peers when they are installed (by hand: apt-get install
# qstardict goldendict stardict-tools). See bench_app_startup.py.
# Usage: tools/bench/bench_app_startup.sh [--runs N] [--word WORD] [--data DIR]
#        (DIR: the folder vokra-make built, default ~/.config/Verbatix)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VOKRA_BUILD:-$root/build}
data=${XDG_CONFIG_HOME:-$HOME/.config}/Verbatix
for tool in Xvfb; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (xvfb)" >&2; exit 2; }
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "python3-xlib is missing" >&2; exit 2; }
[[ -x "$build/tools/app/vokra" ]] || { echo "build vokra first (cmake --build --preset default)" >&2; exit 2; }
exec /usr/bin/python3 "$root/tools/bench/bench_app_startup.py" --vokra "$build/tools/app/vokra" \
  --cli "$build/tools/cli/vokra-cli" --data "$data" "$@"
