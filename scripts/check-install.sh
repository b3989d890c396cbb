#!/usr/bin/env bash
# Installs a built tree into a temporary DESTDIR, runs the installed program
# from outside the build tree (as an installed program: no records beside the
# executable, settings in the user's configuration directory), validates the
# desktop entry, the AppStream metainfo and the manual page, and builds the
# Debian package and checks its contents and dependencies.
# Usage: scripts/check-install.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(cd "${1:-build}" && pwd)
APP_ID=org.example.Halvora

for tool in desktop-file-validate appstreamcli groff dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "check-install: $tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

# 1. Install into DESTDIR with the prefix a package uses.
DESTDIR="$work/root" cmake --install "$BUILD_DIR" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
prefix="$work/root/usr"
for f in bin/halvora share/halvora/Table.rec share/halvora/Nuclide.rec share/halvora/Daughter.rec \
  share/halvora/Alphas.rec share/halvora/Betas.rec share/halvora/Gammas.rec share/halvora/Xrays.rec \
  share/halvora/NuclideValues.rec share/halvora/DaughterUncertainties.rec share/halvora/AlphasUncertainties.rec \
  share/halvora/BetasUncertainties.rec share/halvora/GammasUncertainties.rec share/halvora/XraysUncertainties.rec \
  share/halvora/RecordSet.stamp \
  share/halvora/halvora.html "share/applications/$APP_ID.desktop" "share/metainfo/$APP_ID.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$APP_ID.svg" share/man/man1/halvora.1; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x$size/apps/$APP_ID.png"
  [ -f "$icon" ] || fail "not installed: icon $size"
  # PNG header: width and height at bytes 16..23, big-endian.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x$size" ] || fail "icon ${size}x$size is $dims"
done

# 2. Run the installed program from elsewhere, with a home of its own, so
#    that nothing of the build tree or of the user's settings is used.
run_dir="$work/elsewhere"
mkdir -p "$run_dir" "$work/home"
installed() {
  (cd "$run_dir" && env -u HALVORA_DATA_DIR HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/halvora" "$@")
}
out=$(installed --dump nuclide Co-60) || fail "--dump nuclide Co-60 failed"
grep -q '^Co-60$' <<<"$out" || fail "--dump nuclide Co-60 printed no Co-60 page: $out"
grep -q $'^Half-Life     :\t5.2714 y' <<<"$out" || fail "Co-60's half-life is not 5.2714 y (NUBASE2020): $out"
# The evaluated uncertainties come with the installed set.
out=$(installed --dump nuclide Co-60 --uncertainties 2>&1) || fail "--dump nuclide Co-60 --uncertainties failed"
grep -q $'^Half-Life     :\t5.2714(6) y' <<<"$out" || fail "the installed program shows no uncertainties: $out"
installed --quit-after-startup 2>"$work/startup.log" ||
  { cat "$work/startup.log" >&2; fail "--quit-after-startup failed"; }
ini="$work/home/.config/Halvora/Halvora.Ini"
[ -f "$ini" ] || fail "the settings were not written to $ini"
grep -q '^Sort=1' "$ini" || fail "the settings file lacks its keys: $(cat "$ini")"
[ ! -e "$prefix/bin/Halvora.Ini" ] || fail "the installed program wrote its settings beside the executable"

# 3. Validators.
desktop-file-validate "$prefix/share/applications/$APP_ID.desktop" | grep -v ': hint: ' >&2 && fail "desktop-file-validate"
desktop-file-validate "$prefix/share/applications/$APP_ID.desktop" >/dev/null || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$APP_ID.metainfo.xml" || fail "appstreamcli validate"
# The tree as a whole: the metainfo's launchable names the installed desktop entry.
appstreamcli validate-tree --no-net "$work/root" || fail "appstreamcli validate-tree"
warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$prefix/share/man/man1/halvora.1" 2>&1)
[ -z "$warnings" ] || fail "the manual page has faults: $warnings"
# Every mode the program lists under --help has its word in the manual page.
manual=$(LC_ALL=C.UTF-8 groff -man -Tascii -P-cbou "$prefix/share/man/man1/halvora.1" 2>/dev/null)
modes=$(installed --help | sed -n 's/^  halvora --\(dump\|render\|export-progeny\) *\([^ ]*\).*/\1 \2/p')
[ -n "$modes" ] || fail "halvora --help lists no modes"
while read -r option word; do
  [[ $word =~ [A-Z] ]] && word=""  # a placeholder such as FILE, not a mode's name
  grep -qe "--$option" <<<"$manual" && grep -qwe "$word" <<<"$manual" ||
    fail "the manual page does not describe --$option $word"
done <<<"$modes"

# 4. The Debian package: files under /usr and the dependencies a fresh machine needs.
(cd "$BUILD_DIR" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$work"/deb/halvora_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "cpack made no halvora_*.deb"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/halvora ./usr/share/halvora/Nuclide.rec ./usr/share/halvora/halvora.html \
  "./usr/share/applications/$APP_ID.desktop" "./usr/share/metainfo/$APP_ID.metainfo.xml" \
  "./usr/share/icons/hicolor/48x48/apps/$APP_ID.png" ./usr/share/man/man1/halvora.1; do
  grep -qF " $f" <<<"$contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-liberation2; do
  grep -qE "(^|, )$p([ ,]|t64|$)" <<<"$depends" || fail "the package does not depend on $p: $depends"
done
echo "check-install: installed tree, installed program, validators and $(basename "$deb") are sound"
