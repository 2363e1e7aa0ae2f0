#!/usr/bin/env bash
# Refreshes the editor's icons in src/ui/icons from the pinned @tabler/icons package of
# the npm registry (MIT licence, kept beside them), checksum verified. The SVGs are
# committed, so a build needs no network; run this to add or refresh icons.
# Usage: scripts/fetch-icons.sh [name...]   (no names: refresh the icons already there)
set -euo pipefail
cd "$(dirname "$0")/.."
dest=src/ui/icons
ver=3.31.0
sha=ff1057024d11d9eb36e2292433aa4c1488a7c29f2378dd42d8a0be2623cc3819
# The icons' strokes take the theme's text colour instead of the renderer's black.
stroke='#334155'
names=("$@")
if [ "${#names[@]}" -eq 0 ]; then
  for f in "$dest"/*.svg; do names+=("$(basename "$f" .svg)"); done
fi
for n in "${names[@]}"; do
  [[ "$n" =~ ^[a-z0-9-]+$ ]] || { echo "fetch-icons: bad icon name: $n" >&2; exit 1; }
done
command -v npm >/dev/null || { echo "npm not found" >&2; exit 1; }
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent "@tabler/icons@$ver" >/dev/null)
echo "$sha  $tmp/tabler-icons-$ver.tgz" | sha256sum -c --quiet -
tar xzf "$tmp/tabler-icons-$ver.tgz" -C "$tmp" package/LICENSE package/icons/outline
mkdir -p "$dest"
cp "$tmp/package/LICENSE" "$dest/LICENSE"
for n in "${names[@]}"; do
  sed "s/currentColor/$stroke/" "$tmp/package/icons/outline/$n.svg" > "$dest/$n.svg"
done
