#!/usr/bin/env bash
# Sets up, builds (with AddressSanitizer and UndefinedBehaviorSanitizer),
# builds the record files and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
halvora_setup
./scripts/check-format.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHALVORA_TESTS=ON -DHALVORA_BENCH=ON -DHALVORA_SANITIZE=${HALVORA_SANITIZE:-ON} -DHALVORA_WERROR=ON \
  ${HALVORA_NUCDATA:+-DHALVORA_NUCDATA="$HALVORA_NUCDATA"}
cmake --build "$BUILD_DIR" -j2
./scripts/check-install.sh "$BUILD_DIR"
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
