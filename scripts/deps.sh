#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need,
# when they are missing. Uses sudo when not run as root.
#   scripts/deps.sh           build, tests, window
#   scripts/deps.sh --bench   also what bench/run.sh needs
#   scripts/deps.sh --package also what scripts/package and scripts/check-package
#                             need: dpkg-shlibdeps, lintian and the validators
set -euo pipefail

packages=(
  cmake ninja-build g++ clang pkg-config
  libpng-dev zlib1g-dev libdeflate-dev
  libgtest-dev
  qt6-base-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  fonts-ipafont-gothic
  xvfb xauth
)
for option in "$@"; do
  case "$option" in
    --bench) packages+=(hyperfine jq time optipng bc libxcb1-dev) ;;
    --package) packages+=(dpkg-dev lintian desktop-file-utils appstream file shared-mime-info xdg-utils libfile-mimeinfo-perl python3) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
