#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run, test and benchmark.
# Both ./run.sh and ./test.sh call this; it does nothing when everything is present.
set -euo pipefail

PACKAGES=(
  # build tools
  build-essential cmake ninja-build pkg-config
  # libraries
  qt6-base-dev libgl-dev libpcre2-dev
  # running and looking at the window without a desktop
  xvfb xauth fonts-noto-cjk
  # sanitizers and fuzzing
  clang libclang-rt-14-dev
  # the reference engine for the dialect fixtures and benchmarks
  nodejs
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
