#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libfathom-dev
          nlohmann-json3-dev qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-speech-dev qt6-svg-dev libssl-dev
          libarchive-dev fonts-dejavu-core fonts-noto-color-emoji qt6-l10n-tools xvfb xauth
          stockfish tzdata)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
