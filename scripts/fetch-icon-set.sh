#!/usr/bin/env bash
# Installs the whole icon set of the pinned @tabler/icons package of the npm registry (MIT
# licence), checksum verified, for the editor's Elements panel: outline/ and filled/ SVG
# files, the licence and index.tsv (one line an icon: name, category, tags, styles, from
# the package's icons.json). A set already installed from this version is kept.
# Usage: scripts/fetch-icon-set.sh [DEST]   (default third_party/icons)
set -euo pipefail
cd "$(dirname "$0")/.."
dest="${1:-third_party/icons}"
ver=3.31.0
sha=ff1057024d11d9eb36e2292433aa4c1488a7c29f2378dd42d8a0be2623cc3819
if [ -f "$dest/VERSION" ] && [ "$(cat "$dest/VERSION")" = "$ver" ] && [ -s "$dest/index.tsv" ]; then
  exit 0
fi
command -v npm >/dev/null || { echo "npm not found" >&2; exit 1; }
command -v node >/dev/null || { echo "node not found" >&2; exit 1; }
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent "@tabler/icons@$ver" >/dev/null)
echo "$sha  $tmp/tabler-icons-$ver.tgz" | sha256sum -c --quiet -
tar xzf "$tmp/tabler-icons-$ver.tgz" -C "$tmp" package/LICENSE package/icons.json package/icons/outline package/icons/filled
# Names become file names: only lower-case words joined by dashes pass.
node -e '
  const icons = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  const clean = (s) => String(s).replace(/[\t\n\r]/g, " ").trim();
  const lines = [];
  for (const name of Object.keys(icons).sort()) {
    if (!/^[a-z0-9]+(-[a-z0-9]+)*$/.test(name)) continue;
    const icon = icons[name];
    const tags = (icon.tags || []).map(clean).filter((t) => t && !t.includes(","));
    const styles = Object.keys(icon.styles || {}).filter((s) => s === "outline" || s === "filled");
    lines.push([name, clean(icon.category || ""), tags.join(","), styles.join(" ")].join("\t"));
  }
  process.stdout.write(lines.join("\n") + "\n");
' "$tmp/package/icons.json" > "$tmp/index.tsv"
stage="$dest.new.$$"
rm -rf "$stage"
mkdir -p "$stage"
cp -r "$tmp/package/icons/outline" "$tmp/package/icons/filled" "$stage/"
cp "$tmp/package/LICENSE" "$stage/LICENSE"
cp "$tmp/index.tsv" "$stage/index.tsv"
echo "$ver" > "$stage/VERSION"
rm -rf "$dest"
mv "$stage" "$dest"
echo "fetch-icon-set: $(wc -l < "$dest/index.tsv") icons in $dest"
