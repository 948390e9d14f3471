#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run, test and benchmark.
# Both ./run.sh and ./test.sh call this; it does nothing when everything is present.
#
#   scripts/deps.sh           what building, running and the test suite need
#   scripts/deps.sh browser   that, and a real browser for scripts/check-tutorial-picture.sh
#   scripts/deps.sh package   that, and the validators and tools of scripts/package-check.sh
set -euo pipefail

PACKAGES=(
  # build tools
  build-essential cmake ninja-build pkg-config
  # the source layout check that ./test.sh runs first
  clang-format
  # libraries
  qt6-base-dev libgl-dev libpcre2-dev
  # lupdate and lrelease for the English translation, and their CMake functions
  qt6-tools-dev qt6-l10n-tools
  # running and looking at the window without a desktop
  xvfb xauth fonts-noto-cjk
  # sanitizers and fuzzing
  clang libclang-rt-14-dev
  # the reference engine for the dialect fixtures and benchmarks
  nodejs
  # reading exported tables back with the csv and json modules in the tests
  python3
)

# Chromium with its libraries takes about 300 MB more than everything above together, and only
# the check of the tutorial in a real browser needs it, so it is installed on request.
BROWSER_PACKAGES=(chromium)
# Building and checking the Debian package: CPack reads the programs' libraries with file and
# dpkg-shlibdeps, the validators read the desktop entry and the metainfo, man formats the pages.
PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream man-db)

case "${1:-}" in
  "") ;;
  browser) PACKAGES+=("${BROWSER_PACKAGES[@]}") ;;
  package) PACKAGES+=("${PACKAGE_PACKAGES[@]}") ;;
  *) echo "usage: $0 [browser|package]" >&2; exit 2 ;;
esac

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
