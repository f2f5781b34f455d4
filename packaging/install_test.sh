#!/usr/bin/env bash
# install_test.sh prefix|deb BUILD_DIR SOURCE_DIR: installs the built game, by `cmake --install` to
# an unusual prefix or as the Debian package into a scratch root, and runs it from there only.
set -uo pipefail
mode=$1
build=$2
source=$3
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
# The picture checks import the content tools' PNG reader from the source tree.
export PYTHONPATH=$source

fail() {
  echo "FAIL ($mode): $*" >&2
  [ -f "$work/user/LOG.TXT" ] && { echo "--- LOG.TXT" >&2; tail -40 "$work/user/LOG.TXT" >&2; }
  exit 1
}

case $mode in
prefix)
  # Any prefix works: the program finds its data from its own place.
  prefix=$work/opt/games/zembrala
  cmake --install "$build" --prefix "$prefix" >"$work/install.out" 2>&1 || fail "cmake --install failed: $(cat "$work/install.out")"
  root=$work/opt
  ;;
deb)
  # The release package is xz-compressed; gzip makes the same package in about half the time.
  cpack --config "$build/CPackConfig.cmake" -B "$work/package" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
    >"$work/cpack.out" 2>&1 \
    || fail "cpack failed: $(cat "$work/cpack.out")"
  deb=$(ls "$work"/package/zembrala_*.deb 2>/dev/null | head -1)
  [ -n "$deb" ] || fail "no package was made: $(cat "$work/cpack.out")"
  dpkg-deb --field "$deb" Package Version Architecture Section Depends
  echo "--- files"
  contents=$(dpkg-deb --contents "$deb")
  awk '{print $6}' <<<"$contents" | grep -v '/$' | grep -v '^./usr/share/zembrala/data/' | sort
  echo "($(grep -c '^-.*\./usr/share/zembrala/data/' <<<"$contents") files under ./usr/share/zembrala/data/)"
  # Everything lies below /usr.
  outside=$(awk '{print $6}' <<<"$contents" | grep -vE '^\./(usr(/.*)?)?$' || true)
  [ -z "$outside" ] || fail "files outside /usr: $outside"
  # Owned by root, the program executable by all, nothing writable by others.
  grep -qE '^-rwxr-xr-x root/root .* \./usr/bin/zembrala$' <<<"$contents" \
    || fail "the program is not an executable owned by root: $(grep bin/zembrala <<<"$contents")"
  writable=$(awk '$1 ~ /^.......w/ || $2 != "root/root"' <<<"$contents" | head -3)
  [ -z "$writable" ] || fail "entries writable by others or not owned by root: $writable"
  # The runtime libraries are declared, and this machine, which runs the game, has them all.
  depends=$(dpkg-deb --field "$deb" Depends)
  for library in libsdl2 libopenmpt libsndfile1 libexpat1 libtinyxml2 libpng16 libjpeg libfreetype libfontconfig libc6; do
    grep -q "\b$library" <<<"$depends" || fail "Depends does not name $library: $depends"
  done
  IFS=',' read -ra clauses <<<"$depends"
  for clause in "${clauses[@]}"; do
    satisfied=0
    IFS='|' read -ra choices <<<"$clause"
    for choice in "${choices[@]}"; do
      name=$(awk '{print $1}' <<<"$choice")
      relation=$(sed -nE 's/.*\(([<>=]+) *([^)]*)\).*/\1 \2/p' <<<"$choice")
      installed=$(dpkg-query -W -f='${Status} ${Version}' "$name" 2>/dev/null) || continue
      [[ $installed == "install ok installed "* ]] || continue
      version=${installed##* }
      if [ -n "$relation" ]; then
        set -- $relation
        case $1 in '>=') op=ge ;; '<=') op=le ;; '>>') op=gt ;; '<<') op=lt ;; '=') op=eq ;; *) op=ge ;; esac
        dpkg --compare-versions "$version" "$op" "$2" || continue
      fi
      satisfied=1
    done
    [ $satisfied -eq 1 ] || fail "the dependency '$clause' is not met on this machine"
  done
  root=$work/root
  dpkg-deb --extract "$deb" "$root" || fail "the package does not unpack"
  prefix=$root/usr
  ;;
*)
  echo "usage: install_test.sh prefix|deb BUILD_DIR SOURCE_DIR" >&2
  exit 2
  ;;
esac

exe=$prefix/bin/zembrala
[ -x "$exe" ] || fail "no executable at $exe"
[ -d "$prefix/share/zembrala/data" ] || fail "no data at $prefix/share/zembrala/data"
# The data folder holds the game's data and nothing else, since the program indexes all of it.
[ "$(ls "$prefix/share/zembrala")" = data ] || fail "share/zembrala holds more than data: $(ls "$prefix/share/zembrala")"

# The desktop files are where desktops look, and valid.
desktop=$prefix/share/applications/zembrala.desktop
metainfo=$prefix/share/metainfo/io.github.plovex.Zembrala.metainfo.xml
desktop-file-validate "$desktop" || fail "the installed desktop entry is not valid"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.out" 2>&1 || fail "$(cat "$work/appstream.out")"
if [ "$mode" = deb ]; then
  # The metadata together with what it points to: the desktop entry it launches.
  appstreamcli validate-tree --no-net "$root" >"$work/appstream.out" 2>&1 || fail "$(cat "$work/appstream.out")"
fi
[ -s "$prefix/share/icons/hicolor/scalable/apps/zembrala.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/zembrala.png
  python3 - "$icon" "$size" <<'PY' || fail "icon $icon is not a ${size}x${size} RGBA PNG"
import sys
from tools.common import pngio
width, height, depth, colour, _ = pngio.read_header(sys.argv[1])
sys.exit(0 if (width, height, depth, colour) == (int(sys.argv[2]),) * 2 + (8, 6) else 1)
PY
done
# Every screenshot the listing names was taken, at the size it states.
for shot in $(grep -oE 'screenshots/[a-z-]+\.png' "$metainfo" | sed 's|screenshots/||'); do
  python3 "$source/tests/integration/check_screenshot.py" "$prefix/share/doc/zembrala/screenshots/$shot" \
    || fail "the screenshot $shot is missing or not a full picture"
done
man -l "$prefix/share/man/man6/zembrala.6.gz" >/dev/null 2>&1 || fail "the manual page does not format"

# The installation is read-only to the game: a fingerprint of the whole tree before and after.
fingerprint() { find "$root" -printf '%P %s %T@ %m\n' | sort; }
# (Root ignores the modes; the fingerprint is what tells.)
chmod -R a-w "$root"
before=$(fingerprint)

cd "$work" || fail "no scratch folder"
version=$("$exe" --version) || fail "--version failed"
[ "$version" = "Zembrala $(sed -nE 's/^project\(Zembrala VERSION ([0-9.]+).*/\1/p' "$source/CMakeLists.txt")" ] \
  || fail "--version printed '$version'"

# A whole level, autoplayed, from the installed files. Relative paths are read from where the
# program was started: the player's files and the screenshot land there.
timeout 300 "$exe" --headless --user-dir user --level ny_neon_avenue_1 --autoplay \
  --screenshot shot.png >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 0 ] || fail "the level gave status $status: $(cat "$work/err")"
grep -q '^result: won ' "$work/out" || fail "the autoplayer did not win: $(cat "$work/out")"
python3 "$source/tests/integration/check_screenshot.py" "$work/shot.png" || fail "no screenshot in the starting folder"
[ -f "$work/user/Normal.uhst" ] && ls "$work"/user/USR*.TMP/LevelProgress.uad >/dev/null 2>&1 \
  || fail "the won level was not recorded in the starting folder's user directory: $(ls -R "$work/user")"

after=$(fingerprint)
[ "$before" = "$after" ] || fail "the run changed the installation: $(diff <(echo "$before") <(echo "$after") | head)"
echo "installed ($mode) and played from $prefix"
