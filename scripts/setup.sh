#!/usr/bin/env bash
# Installs everything Maquetra needs to build, run and test on Debian 12.
# Idempotent and non-interactive; uses sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

packages=(
  # build
  g++ cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libqt6svgwidgets6 qt6-image-formats-plugins
  libgl-dev libopengl-dev libxkbcommon-dev
  # the interface's translations: Qt's lupdate and lrelease, their CMake package, and the
  # toolkit's own translations (standard buttons, file dialogs)
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libavfilter-dev libx264-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libicu-dev zlib1g-dev libqpdf-dev
  # bulk creation: the spreadsheet import library (.xlsx tables)
  liborcus-dev
  # print PDFs in CMYK: the colour engine, CMYK JPEG coding, and the output profile
  # (libgs-common's default_cmyk.icc)
  liblcms2-dev libjpeg-dev libgs-common
  # fonts: the font library's families and the text defaults come from packaging/font-packages.txt
  fontconfig
  # the desktop's folder opener
  xdg-utils
  # the Debian package: CPack's library dependency scan (dpkg-shlibdeps, file) and its check
  dpkg-dev file lintian desktop-file-utils
  # output checks, screenshots and clicking through windows, model fixtures
  poppler-utils ffmpeg xvfb xauth x11-apps imagemagick xdotool python3-onnx
  # a small window manager: windows are also tested under one, as a desktop runs them
  openbox
  # bulk creation spread over processes or machines (the README's example, and its test)
  parallel
  # certificates for the registry download (npm comes with the machine's Node.js)
  ca-certificates
)

# The font packages are listed once, for this step and for the Debian package's dependencies.
while read -r font_package; do
  case "$font_package" in ''|'#'*) ;; *) packages+=("$font_package") ;; esac
done < packaging/font-packages.txt

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -o DPkg::Lock::Timeout=300 -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "${missing[@]}" >/dev/null
fi

# npm normally comes with the machine's Node.js; Debian's own package is the fallback.
if ! command -v npm >/dev/null; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 npm >/dev/null || echo "setup: npm is not available" >&2
fi

# ONNX Runtime is optional: the build reports ONNX features as unavailable without it.
if ! bash scripts/fetch-onnxruntime.sh third_party/onnxruntime; then
  echo "setup: ONNX Runtime could not be fetched; model upscaling and background removal will report themselves unavailable" >&2
fi
# Families Debian lacks come from the npm registry; without them those designs fall back.
bash scripts/fetch-fonts.sh third_party/fonts || echo "setup: the bundled fonts could not be fetched; text set in Montserrat, Poppins, Playfair Display or Oswald falls back to an installed family" >&2
bash scripts/fetch-bg-model.sh third_party/bg_remove || echo "setup: the background-removal model could not be fetched; Remove Background will report itself not installed" >&2
# The whole icon set for the Elements panel; without it the panel offers shapes and decorations only.
bash scripts/fetch-icon-set.sh third_party/icons || echo "setup: the icon set could not be fetched; the Elements panel will offer shapes and decorations only" >&2
echo "setup: done"
