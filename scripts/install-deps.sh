#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Idempotent: does nothing when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang ccache
  libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-image-formats-plugins
  libgl-dev libfluidsynth-dev libgmime-3.0-dev libcurl4-openssl-dev qtkeychain-qt6-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3
  libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth openbox xdotool
  dbus at-spi2-core python3-pyatspi
  help2man desktop-file-utils appstream shared-mime-info man-db
  dpkg-dev lintian file
  chromium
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

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
