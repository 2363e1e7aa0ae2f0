# Checks of an installed Maquetra, shared by the installation and package tests (sourced).
#
#   check_installed_tree TREE PREFIX BUILD_DIR SOURCE_DIR SCRATCH
#
# TREE holds the installation made for PREFIX (the same folder for `cmake --install
# --prefix`, ROOT/usr for a package unpacked into ROOT). The installation must carry the
# layout and files the desktop and a user expect, start through its bin/ links, report the
# build's version, pass its self-test exactly as the build-tree run does while keeping user
# data under the home folder and writing nothing into itself, render a template and open the
# libraries it loads on first use (PDF finishing, video, ONNX Runtime with the model) from
# its own folder. Every failure is printed by `fail` and counted in `failures`.

failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The width and height of a PNG file, "W H", from its header.
png_size() {
  python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$1"
}

# The option words (--name) of a help text or a manual page, sorted, each once.
option_words() { grep -oE -- '--[a-z][a-z0-9-]*' | sort -u; }

# The subsection of a manual page on one command (.SS "COMMAND ..." up to the next heading).
page_section() { awk -v head=".SS \"$1 " '/^\.S[SH] / { on = index($0, head) == 1 } on'; }

# A manual page as plain words: roff's escaped minus signs become plain ones.
manual_text() { zcat "$1" | sed 's/\\-/-/g'; }

check_layout() {
  local tree="$1" prefix="$2" source_dir="$3" app="$1/lib/maquetra" path size
  for path in lib/maquetra/maquetra lib/maquetra/maquetra-cli lib/maquetra/templates \
      lib/maquetra/lib/libmaquetra_cli.so lib/maquetra/lib/libmaquetra_video.so \
      lib/maquetra/lib/libmaquetra_pdf_finishing.so share/applications/maquetra.desktop \
      share/icons/hicolor/scalable/apps/maquetra.svg share/mime/packages/maquetra.xml \
      share/man/man1/maquetra.1.gz share/man/man1/maquetra-cli.1.gz \
      share/doc/maquetra/copyright share/doc/maquetra/changelog.gz; do
    [ -e "$tree/$path" ] || fail "missing from the installation: $path"
  done
  for path in maquetra maquetra-cli; do
    [ "$(readlink "$tree/bin/$path")" = "../lib/maquetra/$path" ] || fail "bin/$path is no relative link to the program"
  done
  for size in 16 22 24 32 48 64 128 256 512; do
    path="$tree/share/icons/hicolor/${size}x${size}/apps/maquetra.png"
    [ -f "$path" ] && [ "$(png_size "$path")" = "$size $size" ] || fail "no ${size}x${size} application icon"
  done
  [ "$(ls "$source_dir/templates")" = "$(ls "$app/templates")" ] || fail "the installed templates differ from the library"
  if [ -d "$source_dir/third_party/fonts" ]; then
    [ "$(cd "$source_dir/third_party/fonts" && find . -type f | sort)" = "$(cd "$app/fonts" && find . -type f | sort)" ] ||
      fail "the installed fonts differ from the bundled ones"
  fi
  if [ -f "$source_dir/third_party/icons/index.tsv" ]; then
    [ "$(cd "$source_dir/third_party/icons" && find . -type f | sort)" = "$(cd "$app/third_party/icons" && find . -type f | sort)" ] ||
      fail "the installed icon set differs from the fetched one"
  fi
  if [ -f "$source_dir/third_party/bg_remove/model.onnx" ]; then
    for path in model.onnx model.json LICENSE.md NOTICE.txt; do
      [ -f "$app/third_party/bg_remove/$path" ] || fail "the background-removal model's $path is not installed"
    done
  fi

  local entry="$tree/share/applications/maquetra.desktop"
  grep -qxF "Exec=\"$prefix/bin/maquetra\" %F" "$entry" ||
    fail "the desktop entry does not start $prefix/bin/maquetra with the chosen files: $(grep '^Exec' "$entry")"
  grep -qx 'MimeType=.*application/vnd\.ms-publisher;.*inode/x-maquetra-project;' "$entry" ||
    fail "the desktop entry does not offer Publisher files and project folders"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
  fi

  # Every licence file shipped is covered by a paragraph of the copyright file.
  local copyright="$tree/share/doc/maquetra/copyright" licence folder
  while IFS= read -r licence; do
    folder="usr/${licence#"$tree/"}"
    folder="${folder%/*}"
    case "$folder" in
      usr/share/doc/maquetra/onnxruntime) folder="usr/lib/maquetra/lib/libonnxruntime" ;;
    esac
    grep -q "^Files: .*$folder" "$copyright" || fail "the copyright file does not list ${licence#"$tree/"}"
  done < <(find "$tree" -type f \( -name 'LICENSE*' -o -name 'COPYING*' \))
}

check_manual_pages() {
  local tree="$1" command
  diff <("$tree/bin/maquetra" --help | option_words) \
       <(manual_text "$tree/share/man/man1/maquetra.1.gz" | option_words) >/dev/null ||
    fail "maquetra(1) and 'maquetra --help' name different options"
  local cli_page cli_help
  cli_page="$(manual_text "$tree/share/man/man1/maquetra-cli.1.gz")"
  cli_help="$("$tree/bin/maquetra-cli" --help)"
  for command in $(sed -n 's/^  maquetra-cli \([a-z-]*\) .*/\1/p' <<<"$cli_help"); do
    grep -q "^\.SS \"$command " <<<"$cli_page" || fail "maquetra-cli(1) does not describe $command"
    while read -r option; do
      fail "maquetra-cli(1) does not describe $command $option"
    done < <(comm -23 <("$tree/bin/maquetra-cli" "$command" --help | option_words) \
                      <(page_section "$command" <<<"$cli_page" | option_words))
  done
  while read -r option; do
    fail "maquetra-cli(1) does not describe $option"
  done < <(comm -23 <(option_words <<<"$cli_help") <(option_words <<<"$cli_page"))
}

check_runs() {
  local tree="$1" build_dir="$2" scratch="$3" version
  version="$(cat "$build_dir/generated/version.txt")"
  [ "$("$tree/bin/maquetra" --version)" = "Maquetra $version" ] || fail "maquetra --version is not $version"
  [ "$("$tree/bin/maquetra-cli" --version)" = "maquetra-cli (Maquetra) $version" ] ||
    fail "maquetra-cli --version is not $version"

  # A user's session: no Windows-style folders set, user data under the home folder.
  local home="$scratch/home" before after installed_line build_line installed_status build_status
  mkdir -p "$home"
  run_as_user() { env -u LOCALAPPDATA -u APPDATA -u XDG_DATA_HOME HOME="$home" "$@"; }
  before="$(find "$tree" -printf '%p %s %T@\n' | sort)"
  installed_line="$(cd "$scratch" && run_as_user "$tree/bin/maquetra" --self-test)"
  installed_status=$?
  build_line="$("$build_dir/src/app/maquetra" --self-test)"
  build_status=$?
  [[ "$installed_line" == "SELF_TEST "* ]] || fail "the installed program printed no self-test line ($installed_status)"
  [ "$installed_line" = "$build_line" ] && [ "$installed_status" = "$build_status" ] ||
    fail "installed run ($installed_status): $installed_line; build-tree run ($build_status): $build_line"
  for folder in data projects models cache; do
    [ -d "$home/.local/share/Maquetra/$folder" ] || fail "user folder $folder is not under ~/.local/share/Maquetra"
  done

  # A template of the installed library, rendered by the installed tool: a PNG of the
  # template's size, a print PDF (PDF finishing) and a GIF (video).
  local template out="$scratch/out" expected
  template="$(ls -d "$tree/lib/maquetra/templates"/*/ | head -n 1)"
  expected="$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); c=d["pages"][d.get("active_page_index",0)]["canvas"]; print(c["width"], c["height"])' "$template/project.json")"
  local run
  for run in "render $template --out $out/page.png" \
             "render $template --out $out/print.pdf --format print-pdf" \
             "slideshow $out/page.png --out $out/show.gif --seconds 0.2 --no-motion"; do
    # shellcheck disable=SC2086 # the words of each run
    (cd "$scratch" && run_as_user "$tree/bin/maquetra-cli" $run >/dev/null) || fail "the installed maquetra-cli failed: $run"
  done
  [ -f "$out/page.png" ] && [ "$(png_size "$out/page.png")" = "$expected" ] ||
    fail "the template's render is not of its size $expected"
  [ -s "$out/print.pdf" ] && [ -s "$out/show.gif" ] || fail "the installed maquetra-cli wrote no print PDF or GIF"
  if [ -f "$tree/lib/maquetra/lib/libonnxruntime.so.1" ] && [ -f "$tree/lib/maquetra/third_party/bg_remove/model.onnx" ]; then
    (cd "$scratch" && run_as_user "$tree/bin/maquetra-cli" remove-background "$out/page.png" "$out/cut.png" >/dev/null) &&
      [ "$(png_size "$out/cut.png")" = "$expected" ] || fail "the installed model did not remove a background"
  fi

  after="$(find "$tree" -printf '%p %s %T@\n' | sort)"
  [ "$before" = "$after" ] || fail "running the installation wrote into it: $(diff <(echo "$before") <(echo "$after") | head -n 5)"
}

check_installed_tree() {
  local tree="$1" prefix="$2" build_dir="$3" source_dir="$4" scratch="$5"
  check_layout "$tree" "$prefix" "$source_dir"
  check_manual_pages "$tree"
  check_runs "$tree" "$build_dir" "$scratch"
}
