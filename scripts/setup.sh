#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when
# any is missing. Sourced by run.sh and test.sh; with HALVORA_WITH_FUZZ set,
# also those of the fuzz targets.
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

# The fuzz targets (scripts/fuzz.sh): clang, and the compiler runtimes that
# hold libFuzzer and the sanitizers for it (libclang-rt-dev).
HALVORA_FUZZ_PACKAGES=(clang libclang-rt-dev)

halvora_missing_packages() {
  local missing=()
  for p in "${HALVORA_PACKAGES[@]}" ${HALVORA_WITH_FUZZ:+"${HALVORA_FUZZ_PACKAGES[@]}"}; do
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
