#!/usr/bin/env bash
# Installs the build into a scratch prefix, builds the Debian package, unpacks
# it, and starts the unpacked program in an empty folder.
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for f in bin/tarnwick share/applications/tarnwick.desktop share/icons/hicolor/scalable/apps/tarnwick.svg \
         share/tarnwick/translations/main_ja.qm share/tarnwick/translations/qt_ja.qm share/tarnwick/style.example.qss; do
  [ -f "$scratch/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -q '^Exec=tarnwick$' "$scratch/prefix/share/applications/tarnwick.desktop"

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb="$(ls "$scratch"/package/*.deb)"
info="$(dpkg-deb --info "$deb")" # not piped into grep -q: an early exit would fail the pipe
[[ "$info" == *"Package: tarnwick"* ]] || { echo "not the tarnwick package"; exit 1; }
dpkg-deb -x "$deb" "$scratch/root"
[ -x "$scratch/root/usr/bin/tarnwick" ] || { echo "package has no /usr/bin/tarnwick"; dpkg-deb -c "$deb"; exit 1; }
[ -f "$scratch/root/usr/share/tarnwick/translations/main_ja.qm" ]

# The packaged program starts and keeps running until it is stopped.
mkdir "$scratch/run"
set +e
(cd "$scratch/run" && QT_QPA_PLATFORM=offscreen timeout 5 "$scratch/root/usr/bin/tarnwick")
code=$?
set -e
[ "$code" -eq 124 ] || { echo "the packaged program ended by itself with $code"; exit 1; }
echo "package ok: $(basename "$deb")"
