#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Quarrystep needs.
# Safe to run again: it only installs what is missing.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config git ninja-build ccache mold
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libepoxy-dev libglm-dev libsimpleini-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libjpeg-dev libpng-dev
  libfontconfig-dev fonts-dejavu-core
  libgtk-3-dev libx11-dev
  fluidsynth timgm6mb-soundfont
  flite1-dev libmp3lame-dev sox libsox-fmt-mp3 pocketsphinx pocketsphinx-en-us
  libgl1-mesa-dri
  xvfb openbox xdotool x11-utils imagemagick xclip
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian dpkg-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
