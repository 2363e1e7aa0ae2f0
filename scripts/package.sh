#!/usr/bin/env bash
# Builds Maquetra for release in ./build-release and writes its Debian package with CPack:
# dist/maquetra_<version>_<arch>.deb. Install it with `sudo apt install ./dist/maquetra_...deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Files and folders of the package are readable by everyone whatever the caller's umask.
umask 022
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release
version="$(cat build-release/generated/version.txt)"
package="dist/maquetra_${version}_$(dpkg --print-architecture).deb"
rm -rf dist/_CPack_Packages "$package"
cpack -G DEB --config build-release/CPackConfig.cmake -B "$PWD/dist" >/dev/null
rm -rf dist/_CPack_Packages
[ -f "$package" ] || { echo "package: CPack wrote no $package" >&2; exit 1; }
echo "package: $package"
