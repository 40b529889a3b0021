#!/usr/bin/env bash
# desktop_files_test.sh SOURCE_DIR VERSION: the desktop entry, AppStream metadata and
# manual pages as the sources have them pass their validators, and the version and date
# of the latest release agree between CMake (VERSION), debian/changelog, the metadata's
# release entry and both manual pages.
set -u
src=$1 version=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

sed 's|@VELLARA_EXEC@|/usr/games/vellara-chess|' "$src/src/app/desktop/vellara-chess.desktop.in" \
  >"$scratch/vellara-chess.desktop"
out=$(desktop-file-validate "$scratch/vellara-chess.desktop" 2>&1) || fail "desktop-file-validate: $out"
[[ -z $out ]] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$src/src/app/desktop/vellara-chess.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
pages=("$src/src/app/desktop/vellara-chess.6" "$src/tools/engine/vellara-engine.6")
for page in "${pages[@]}"; do
  lexgrog "$page" >/dev/null 2>&1 || fail "lexgrog finds no name line in $page"
  out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z $out ]] || fail "man --warnings on $page: $out"
done

changelog_version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$src/debian/changelog" -S Date)" +%F)
[[ $changelog_version == "$version" ]] ||
  fail "debian/changelog is at $changelog_version, the CMake project at $version"
release=$(grep -o '<release [^>]*>' "$src/src/app/desktop/vellara-chess.metainfo.xml" | head -n 1)
[[ $release == "<release version=\"$version\" date=\"$changelog_date\">" ]] ||
  fail "the metadata's latest release is $release, the changelog's $version of $changelog_date"
for page in "${pages[@]}"; do
  grep -q "^\.TH [A-Z-]* 6 $changelog_date \"Vellara Chess $version\"" "$page" ||
    fail "$(basename "$page") is not of version $version, $changelog_date"
done

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
