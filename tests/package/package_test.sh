#!/usr/bin/env bash
# Installs the build into a scratch prefix, builds the Debian package, unpacks
# it, and starts the unpacked program in an empty folder.
set -euo pipefail
build="$1"
probe="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for f in bin/tarnwick share/applications/io.github.tarnwick.Tarnwick.desktop \
         share/metainfo/io.github.tarnwick.Tarnwick.metainfo.xml share/icons/hicolor/scalable/apps/tarnwick.svg \
         share/tarnwick/translations/main_ja.qm share/tarnwick/translations/qt_ja.qm share/tarnwick/style.example.qss \
         share/tarnwick/notices/LICENSE share/tarnwick/notices/THIRD-PARTY-NOTICES.txt share/tarnwick/notices/OFL-1.1.txt \
         share/tarnwick/notices/LGPL-3.0.txt share/tarnwick/notices/BSD-2-Clause-QtKeychain.txt; do
  [ -f "$scratch/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The HTTP module, where the program looks for it: one folder from bin/ to the libraries.
module="$(find "$scratch/prefix" -name tarnwick_http.so)"
[[ "$module" == "$scratch/prefix/lib"*/tarnwick/tarnwick_http.so ]] || { echo "HTTP module not installed: '$module'"; exit 1; }
desktop="$(cat "$scratch/prefix/share/applications/io.github.tarnwick.Tarnwick.desktop")"
[[ "$desktop" == *$'\nExec=tarnwick\n'* ]] || { echo "desktop entry does not start tarnwick"; exit 1; }

# Installed, the program speaks Japanese where the user asks for it, from a folder without
# translations/, and English otherwise. The probe loads the catalogues as the program does.
cp "$probe" "$scratch/prefix/bin/"
mkdir "$scratch/elsewhere"
check_language() {
  local expected="$1"; shift
  local out
  out="$(cd "$scratch/elsewhere" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" \
         QT_QPA_PLATFORM=offscreen "$scratch/prefix/bin/$(basename "$probe")" 2>/dev/null)"
  [[ "$out" == "$expected" ]] || { echo "with $*: got '$out', expected '$expected'"; exit 1; }
}
check_language $'インストール済みパッケージ|利用可能なパッケージ|アーキテクチャ|コマンド出力\nキャンセル' LANGUAGE=ja LANG=C.UTF-8
check_language $'インストール済みパッケージ|利用可能なパッケージ|アーキテクチャ|コマンド出力\nキャンセル' LC_ALL=ja_JP.UTF-8
check_language $'Installed Packages|Available Packages|Architecture|Command Output\nCancel' LANG=en_US.UTF-8
check_language $'Installed Packages|Available Packages|Architecture|Command Output\nCancel' LANGUAGE=en:ja LANG=C.UTF-8

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb="$(ls "$scratch"/package/*.deb)"
info="$(dpkg-deb --info "$deb")" # not piped into grep -q: an early exit would fail the pipe
[[ "$info" == *"Package: tarnwick"* ]] || { echo "not the tarnwick package"; exit 1; }
dpkg-deb -x "$deb" "$scratch/root"
[ -x "$scratch/root/usr/bin/tarnwick" ] || { echo "package has no /usr/bin/tarnwick"; dpkg-deb -c "$deb"; exit 1; }
[ -f "$scratch/root/usr/share/tarnwick/translations/main_ja.qm" ]
[ -f "$scratch/root/usr/share/tarnwick/notices/LICENSE" ] || { echo "package has no license"; exit 1; }
[ -n "$(find "$scratch/root/usr/lib" -path '*/tarnwick/tarnwick_http.so')" ] || { echo "package has no HTTP module"; exit 1; }

# The packaged program starts and keeps running until it is stopped.
mkdir "$scratch/run"
set +e
(cd "$scratch/run" && QT_QPA_PLATFORM=offscreen timeout 5 "$scratch/root/usr/bin/tarnwick")
code=$?
set -e
[ "$code" -eq 124 ] || { echo "the packaged program ended by itself with $code"; exit 1; }
echo "package ok: $(basename "$deb")"
