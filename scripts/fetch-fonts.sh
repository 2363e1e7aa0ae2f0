#!/usr/bin/env bash
# Fetches the open-licensed font families Debian does not package from the npm registry's
# self-hosting font packages, checksum verified, with each family's licence beside its files.
# Usage: scripts/fetch-fonts.sh [dest]  -> dest/<family>/*.woff and dest/<family>/LICENSE
# Only the Latin subset at regular and bold weight (upright and italic where the family has
# them) is kept: the program loads each file as one face of its family.
set -euo pipefail
dest="${1:-third_party/fonts}"
# package  version  sha256 of the package file
fonts=(
  "montserrat 5.2.8 b8f8781362106bb654591befbf7640a7d98f4b41fc667c30be2a0fc4f84b8bb5"
  "poppins 5.2.7 c42cee2ff8be629db39a9251c74b21562516465c800a224abb5773edf02feb1f"
  "playfair-display 5.2.8 b9b01c9e2cc278d6879e9ec8d97a2406b7fbab143b20e700ed55b93bf5a5d15c"
  "oswald 5.2.8 cec44921159a02a280e9e7da391d5103b32a7e664958ccfa0148b58f75fd7f94"
)
missing=()
for entry in "${fonts[@]}"; do
  read -r name _ _ <<<"$entry"
  ls "$dest/$name"/*.woff >/dev/null 2>&1 && [ -f "$dest/$name/LICENSE" ] || missing+=("$entry")
done
[ "${#missing[@]}" -eq 0 ] && exit 0
command -v npm >/dev/null || { echo "npm not found" >&2; exit 1; }
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
for entry in "${missing[@]}"; do
  read -r name ver sha <<<"$entry"
  (cd "$tmp" && npm pack --silent "@fontsource/$name@$ver" >/dev/null)
  archive="$tmp/fontsource-$name-$ver.tgz"
  echo "$sha  $archive" | sha256sum -c --quiet -
  rm -rf "$tmp/package"
  tar xzf "$archive" -C "$tmp" --wildcards "package/files/$name-latin-[47]00-*.woff" package/LICENSE
  mkdir -p "$dest/$name"
  cp "$tmp"/package/files/*.woff "$tmp/package/LICENSE" "$dest/$name/"
done
