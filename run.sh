#!/usr/bin/env bash
# Sets up, builds the program (Release) and its record files, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
halvora_setup

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release \
  -DHALVORA_TESTS=OFF -DHALVORA_BENCH=OFF -DHALVORA_SANITIZE=OFF \
  ${HALVORA_NUCDATA:+-DHALVORA_NUCDATA="$HALVORA_NUCDATA"}
cmake --build "$BUILD_DIR" -j2
exec "$BUILD_DIR/bin/halvora" "$@"
