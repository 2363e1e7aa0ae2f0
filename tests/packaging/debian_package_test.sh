#!/usr/bin/env bash
# Makes the Debian package from the build with CPack (no second build), checks its control
# fields and file list, unpacks it into a scratch root and runs the unpacked programs there;
# lintian, when installed, must find no error in it. Skipped (77) without Debian's tools.
# Usage: debian_package_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build_dir="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"
for tool in dpkg-deb dpkg-shlibdeps cpack; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup.sh installs Debian's package tools)"
    exit 77
  fi
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
source "$source_dir/tests/packaging/installed_tree.sh"

umask 022
if ! (cd "$scratch" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/dist" >"$scratch/cpack.log" 2>&1); then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack failed" >&2
  exit 1
fi
version="$(cat "$build_dir/generated/version.txt")"
arch="$(dpkg --print-architecture)"
deb="$scratch/dist/maquetra_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); made: $(ls "$scratch/dist")" >&2
  exit 1
fi
# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = maquetra ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), the build says $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = graphics ] && [ "$(field Priority)" = optional ] || fail "Section or Priority is not graphics, optional"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer '$(field Maintainer)' is no name and address"
[[ "$(field Description)" == "marketing graphics designer for small businesses, offline"$'\n'* ]] ||
  fail "the description lacks its summary or its long text"
depends="$(field Depends)"
# Found by the shared-library scan: the toolkit, FFmpeg (video library), qpdf, littleCMS and
# libjpeg (PDF finishing and CMYK).
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 'libavcodec[0-9]+' 'libavformat[0-9]+' 'libqpdf[0-9]+' \
  'liblcms2-[0-9]+' 'libjpeg62-turbo' libc6; do
  grep -qE "(^|, )$library( \\(|,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
while read -r font; do
  grep -qE "(^|, )$font(,|$)" <<<"$depends" || fail "Depends lacks the font package $font"
done < <(grep -E '^[a-z0-9]' "$source_dir/packaging/font-packages.txt")
# The libraries shipped in the program's own folder are no dependency of anything outside it.
grep -qiE 'onnxruntime|maquetra' <<<"$depends" && fail "Depends names a library of the package itself: $depends"
grep -q libgs-common <<<"$(field Recommends)" || fail "Recommends lacks libgs-common (the CMYK output profile)"

# File list: everything under /usr, owned by root, nothing writable but by its owner, nothing
# of the build tree.
listing="$(dpkg-deb --contents "$deb")"
not_root="$(awk '$2 != "root/root" { print $6 }' <<<"$listing")"
[ -z "$not_root" ] || fail "files not owned by root: $not_root"
writable="$(awk '$1 ~ /^l/ { next } $1 ~ /^.....w|^........w/ { print $6 }' <<<"$listing")"
[ -z "$writable" ] || fail "group- or world-writable files: $writable"
outside="$(awk '{ print $6 }' <<<"$listing" | grep -v -E '^\./(usr/.*)?$')"
[ -z "$outside" ] || fail "files outside /usr: $outside"
grep -qE 'CMakeFiles|\.a$|/include/|\.o$|_autogen' <<<"$listing" && fail "build files in the package"
grep -qF "$build_dir" <<<"$listing" && fail "paths of the build tree in the package"
for path in usr/bin/maquetra usr/lib/maquetra/maquetra usr/share/applications/maquetra.desktop \
    usr/share/doc/maquetra/copyright usr/share/man/man1/maquetra.1.gz; do
  grep -qE " \\./$path( |$)" <<<"$listing" || fail "the package lacks /$path"
done
grep -qE '^-rwxr-xr-x .* \./usr/lib/maquetra/maquetra$' <<<"$listing" || fail "the program is not executable"

# The unpacked tree, run in place.
dpkg-deb -x "$deb" "$scratch/root" || fail "the package does not unpack"
check_installed_tree "$scratch/root/usr" /usr "$build_dir" "$source_dir" "$scratch"

if command -v lintian >/dev/null; then
  # Errors fail the test; warnings are shown.
  lintian --fail-on error "$deb" || fail "lintian found errors in the package"
else
  echo "lintian is not installed: the package's policy check was skipped"
fi
[ "$failures" -eq 0 ] && echo "Debian package $(basename "$deb"): every check passed"
exit "$((failures > 0))"
