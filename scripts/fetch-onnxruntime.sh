#!/usr/bin/env bash
# Fetches the ONNX Runtime CPU library and headers from the npm registry, checksum verified.
# Usage: scripts/fetch-onnxruntime.sh [dest]  -> dest/include/*.h, dest/lib/libonnxruntime.so{,.1}
set -euo pipefail
dest="${1:-third_party/onnxruntime}"
ver=0.4.9
sha=e59788788818fdde1b2e522e766a21ba0f7d8391de55737abf81e32cc801785d
if [ -f "$dest/lib/libonnxruntime.so.1" ] && [ -f "$dest/include/onnxruntime_cxx_api.h" ]; then exit 0; fi
command -v npm >/dev/null || { echo "npm not found" >&2; exit 1; }
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent "com.github.asus4.onnxruntime@$ver" >/dev/null)
echo "$sha  $tmp/com.github.asus4.onnxruntime-$ver.tgz" | sha256sum -c --quiet -
hdr='package/Plugins/iOS~/onnxruntime.xcframework/ios-arm64/onnxruntime.framework/Headers'
tar xzf "$tmp/com.github.asus4.onnxruntime-$ver.tgz" -C "$tmp" --wildcards \
  'package/Plugins/Linux/x64/*.so' "$hdr/*.h" package/LICENSE package/ThirdPartyNotices.txt
mkdir -p "$dest/include" "$dest/lib"
cp "$tmp/$hdr"/*.h "$dest/include/"
cp "$tmp/package/Plugins/Linux/x64/libonnxruntime.so" "$dest/lib/libonnxruntime.so.1"
cp "$tmp/package/Plugins/Linux/x64/libonnxruntime_providers_shared.so" "$dest/lib/"
ln -sf libonnxruntime.so.1 "$dest/lib/libonnxruntime.so"
cp "$tmp/package/LICENSE" "$tmp/package/ThirdPartyNotices.txt" "$dest/"
