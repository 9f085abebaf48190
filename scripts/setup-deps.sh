#!/usr/bin/env bash
# Installs the Debian packages the editor and its tests need, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config mold
  qt6-base-dev qt6-speech-dev qt6-declarative-dev libxkbcommon-dev libgl-dev
  librtmidi-dev jackd2 libjack-jackd2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 # Liberation Sans: what fontconfig gives for "Arial", the captions' face
  locales # the locale sources for localedef (libc-bin): the tests build a decimal-comma locale of their own
  clang libclang-rt-14-dev
  xvfb xauth openbox libxcb1-dev libxcb-xtest0-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
