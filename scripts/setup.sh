#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when
# any is missing. Sourced by run.sh and test.sh.
set -euo pipefail

HALVORA_PACKAGES=(
  cmake g++ make
  qt6-base-dev libgl-dev
  fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  clang-format
  appstream desktop-file-utils groff-base dpkg-dev file
)

halvora_missing_packages() {
  local missing=()
  for p in "${HALVORA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

halvora_setup() {
  local missing
  missing=$(halvora_missing_packages)
  if [ -n "$missing" ]; then
    echo "Installing: $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
  fi
}
