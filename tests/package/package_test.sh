#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a fresh root with dpkg -x and
# checks the installed tree: the files of every XDG place, the validators,
# the computed dependencies, vokra-make and vokra-cli run from the root on a
# small set, and (when the build has the desktop program) vokra started from
# the root under Xvfb until its window shows.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR       exit 77: skipped
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
. "$source_dir/tests/e2e/xsession.sh"
work=$(mktemp -d)
trap 'x_cleanup; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/vokra_*.deb)
echo "package $(basename "$deb") $(stat -c %s "$deb") bytes"
dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr

# The description as apt shows it: the summary, then the text lines, each
# with the one leading blank of a continuation line and nothing of a CMake list.
description=$(dpkg-deb -f "$deb" Description)
echo "Description: $description"
[[ "$(head -1 <<<"$description")" == "bilingual English-Czech desktop dictionary" ]] || fail "the summary line"
[[ "$description" == *$'\n'" with translations, word types, labels and pronunciations, in both"$'\n'* ]] ||
  fail "the description's lines"
! grep -q '^ *;' <<<"$description" || fail "a description line begins with ';'"
dpkg-deb -I "$deb" control | grep -q '^Description: ' || fail "no Description field"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libstdc++6 libespeak-ng1 libhunspell dict-freedict-eng-ces hunspell-cs mythes-cs; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed"
done

for file in bin/vokra-cli bin/vokra-make share/vokra/lang/CZ.txt share/vokra/lang/EN.txt \
            share/vokra/make/irregular-forms.txt share/vokra/vokra.CFG share/vokra/libcdv32.so share/vokra/libcagent.so \
            share/vokra/libstxzip32.so share/applications/vokra.desktop \
            share/icons/hicolor/scalable/apps/vokra.svg share/metainfo/io.github.vokra.Vokra.metainfo.xml \
            share/man/man1/vokra.1 share/man/man1/vokra-cli.1 share/man/man1/vokra-make.1; do
  [[ -e "$root/$file" ]] || fail "missing /usr/$file"
done
[[ -z "$(find "$work/root" -type l -lname '/*')" ]] || fail "the package holds links into the build machine"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/vokra.desktop" || fail "desktop-file-validate"
  echo "desktop-file-validate: ok"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/share/metainfo/io.github.vokra.Vokra.metainfo.xml" ||
    fail "appstreamcli validate"
fi

# The installed programs find their program folder in the unpacked root.
folders=$("$root/bin/vokra-cli" folders)
[[ "$folders" == *"program"$'\t'"$root/share/vokra"* ]] || fail "vokra-cli folders: $folders"

# A small set made by the installed maker, looked up by the installed CLI;
# the maker puts its folder on the program's search list.
export XDG_CONFIG_HOME=$work/config
printf 'cat\tkočka\tN\ndog\tpes\tN\ndogma\tdogma\tN\ndoor\tdveře\tN\n' >"$work/pairs.txt"
mkdir -p "$work/config/Verbatix"
"$root/bin/vokra-make" --pairs "$work/pairs.txt" --out "$work/config/Verbatix" >/dev/null 2>&1 ||
  fail "vokra-make --pairs"
lookup=$("$root/bin/vokra-cli" lookup "$work/config/Verbatix/ENCZ.DBF" --rows 3 dog)
echo "$lookup"
[[ "$lookup" == found$'\t'1* && "$lookup" == *$'\t'dog$'\t'pes$'\t'* ]] || fail "vokra-cli lookup"
datafile=$("$root/bin/vokra-cli" set datafile EN) || fail "the program does not find the set"
[[ "$datafile" == "$work/config/Verbatix/ENCZ.DBF" ]] || fail "the program finds $datafile"

if [[ -x "$root/bin/vokra" ]]; then
  x_start || { echo "SKIP: Xvfb is missing (the rest passed)"; exit 77; }
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  "$root/bin/vokra" -wdog >"$work/vokra.log" 2>&1 &
  vokra=$!
  CLEANUP_PIDS+=($vokra)
  win=$(x_wait_window "$vokra") || { cat "$work/vokra.log"; fail "no window of the installed vokra"; }
  echo "window $win: $(xdotool getwindowname "$win")"
  if [[ -n "${VOKRA_SCREENSHOT:-}" ]] && command -v xwd >/dev/null; then
    sleep 1
    xwd -root -silent | /usr/bin/convert xwd:- "png:$VOKRA_SCREENSHOT" && echo "screenshot $VOKRA_SCREENSHOT"
  fi
fi
echo "package: ok"
