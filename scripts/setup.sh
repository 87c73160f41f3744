#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

# qt6-declarative-dev: the speech headers include the QML integration header, which Debian's
# qt6-speech-dev does not pull in. The speech-dispatcher plug-in with its daemon and the
# espeak-ng voices (German, English, French, Dutch) read the trainer's moves out.
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libfathom-dev
          nlohmann-json3-dev qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-speech-dev
          qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher
          speech-dispatcher-espeak-ng qt6-svg-dev libssl-dev
          libarchive-dev fonts-dejavu-core fonts-noto-color-emoji qt6-l10n-tools
          qt6-translations-l10n xvfb xauth
          stockfish tzdata locales)

"$(dirname "$0")/install-missing.sh" "${packages[@]}"

# A test of number output switches to German, whose decimal separator is a comma; Debian makes
# only the locales named in /etc/locale.gen.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
        echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen
fi
