#!/usr/bin/env bash
# The version the build writes (cmake/WriteVersion.cmake) for each kind of source tree: a
# tarball without history, a checkout before any release tag, on its tag, past it, with
# changed files, and a tarball unpacked inside someone else's checkout. A second run that
# finds the same version leaves the files alone (nothing is rebuilt for it).
# Usage: version_test.sh SOURCE_DIR
set -uo pipefail
source_dir="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@example.org GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@example.org

# version_of TREE: the version written for TREE, from a fresh output folder.
version_of() {
  rm -rf "$scratch/out"
  cmake -DSOURCE_DIR="$1" -DBASE_VERSION=1.2.3 -DOUTPUT_DIR="$scratch/out" \
        -P "$source_dir/cmake/WriteVersion.cmake" || return 1
  cat "$scratch/out/version.txt"
}

# expect TREE PATTERN WHAT: the version of TREE matches the extended regex PATTERN.
expect() {
  local got
  got="$(version_of "$1")"
  if [[ "$got" =~ ^$2$ ]] && grep -qxF "#define MAQUETRA_VERSION \"$got\"" "$scratch/out/maquetra_version.h"; then
    echo "ok: $3: $got"
  else
    echo "FAIL: $3: got '$got', wanted $2" >&2
    failures=$((failures + 1))
  fi
}

tree="$scratch/tree"
mkdir -p "$tree"
echo one >"$tree/file.txt"
expect "$tree" '1\.2\.3' "a tree without history"

git -C "$tree" init -q && git -C "$tree" add file.txt && git -C "$tree" commit -qm one
hash="$(git -C "$tree" rev-parse --short=7 HEAD)"
expect "$tree" "1\\.2\\.3\\+git1\\.g$hash" "a checkout before any release tag counts every commit"

git -C "$tree" tag v1.2.3
expect "$tree" '1\.2\.3' "a clean checkout on its release tag"

echo untracked >"$tree/build-output.txt"
expect "$tree" '1\.2\.3' "files git does not track leave the tree clean"

echo two >"$tree/file.txt"
expect "$tree" "1\\.2\\.3\\+git0\\.g$hash\\.dirty" "changed files on the tag"

git -C "$tree" commit -qam two
hash="$(git -C "$tree" rev-parse --short=7 HEAD)"
expect "$tree" "1\\.2\\.3\\+git1\\.g$hash" "one commit past the tag"

mkdir -p "$tree/vendor/maquetra-1.2.3"
expect "$tree/vendor/maquetra-1.2.3" '1\.2\.3' "a tarball unpacked inside another checkout"

# The same version again: neither file is rewritten.
version_of "$tree" >/dev/null
touch -d '2001-01-01' "$scratch/out/maquetra_version.h" "$scratch/out/version.txt"
cmake -DSOURCE_DIR="$tree" -DBASE_VERSION=1.2.3 -DOUTPUT_DIR="$scratch/out" -P "$source_dir/cmake/WriteVersion.cmake"
if [ -n "$(find "$scratch/out" -type f -newermt '2001-01-02')" ]; then
  echo "FAIL: an unchanged version rewrote its files" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "every version case passed"
exit "$((failures > 0))"
