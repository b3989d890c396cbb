#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them.
#
#   scripts/fuzz.sh [TARGET|all] [SECONDS]     default: all targets, 60 seconds each
#
# Each run starts from seeds made here and now: slices of the record files
# (HALVORA_RECORD_DIR, else the first build tree that has them, else made by
# the data builder) and of the source data in HALVORA_NUCDATA, plus any
# hand-made seeds in fuzz/seeds/TARGET. The corpus a run grows is kept in
# build-fuzz/corpus; an input that breaks a target is written to
# build-fuzz/findings and the script exits 1. FUZZ_BUILD_DIR names another
# build directory; FUZZ_JOBS runs that many targets at once.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
TARGET=${1:-all}
SECONDS_EACH=${2:-60}
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
NUCDATA=${HALVORA_NUCDATA:-$ROOT/../shared/nucdata}
TARGETS=(fuzz_record_files fuzz_companion_files fuzz_emission_reader fuzz_endf_reader fuzz_nubase_reader
  fuzz_ame_reader fuzz_settings_file fuzz_number_parser fuzz_date_fields fuzz_nuclide_name fuzz_record_set_stamp)

if [ "$TARGET" != all ] && [[ ! " ${TARGETS[*]} " =~ " $TARGET " ]]; then
  echo "Unknown target '$TARGET'; one of: all ${TARGETS[*]}" >&2
  exit 2
fi
[ "$TARGET" = all ] && RUN=("${TARGETS[@]}") || RUN=("$TARGET")

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DHALVORA_FUZZ=ON \
  -DHALVORA_TESTS=OFF -DHALVORA_BENCH=OFF -DHALVORA_BUILD_DATA=OFF -DHALVORA_NUCDATA="$NUCDATA" >/dev/null
cmake --build "$BUILD" -j2 --target halvora_fuzz

# ---- seeds ----
SEEDS=$BUILD/seeds
rm -rf "$SEEDS"
mkdir -p "$SEEDS"
records=${HALVORA_RECORD_DIR:-}
if [ -z "$records" ]; then
  for dir in build/bin build-rel/bin "$BUILD/records"; do
    [ -f "$dir/Nuclide.rec" ] && records=$dir && break
  done
fi
if [ -z "$records" ]; then
  cmake --build "$BUILD" -j2 --target mkdata
  records=$BUILD/records
  mkdir -p "$records"
  "$BUILD/bin/mkdata" --quiet --source "$NUCDATA" --out "$records"
fi
"$BUILD/bin/fuzz_make_seeds" "$records" "$SEEDS"
# fuzz_nuclide_name looks names up in these records.
HALVORA_RECORD_DIR=$(cd "$records" && pwd)
export HALVORA_RECORD_DIR

endf=$NUCDATA/endf-b-viii.1-decay
mkdir -p "$SEEDS/endf" "$SEEDS/nubase" "$SEEDS/ame"
for f in dec-001_H_003 dec-027_Co_060 dec-055_Cs_137 dec-056_Ba_137m1 dec-092_U_238; do
  [ -f "$endf/$f.endf" ] && cp "$endf/$f.endf" "$SEEDS/endf/"
done
nubase=$NUCDATA/nubase2020/nubase_4.mas20.txt
if [ -f "$nubase" ]; then
  grep -m 3 '^#' "$nubase" >"$SEEDS/nubase/header"
  grep -E '^(001 0010|003 0020|060 0270|099 043[01]|137 055[0]|137 056[01]|238 0920|242 095[012])' "$nubase" \
    >"$SEEDS/nubase/rows" || true
fi
ame=$NUCDATA/ame2020/rct2.mas20.txt
if [ -f "$ame" ]; then
  head -n 45 "$ame" >"$SEEDS/ame/head"
  grep -E '^.{1}(238|137| 60)' "$ame" >"$SEEDS/ame/rows" || true
fi
# The stamp of the record set the seeds were cut from.
if [ -f "$records/RecordSet.stamp" ]; then
  mkdir -p "$SEEDS/fuzz_record_set_stamp"
  cp "$records/RecordSet.stamp" "$SEEDS/fuzz_record_set_stamp/built.stamp"
fi
[ -d "$ROOT/fuzz/seeds" ] && for t in "$ROOT"/fuzz/seeds/*/; do cp -r "$t" "$SEEDS/"; done

seeds_of() {
  case $1 in
    fuzz_record_files | fuzz_companion_files) echo "$SEEDS/record_set" ;;
    fuzz_emission_reader) echo "$SEEDS/emission" ;;
    fuzz_endf_reader) echo "$SEEDS/endf" ;;
    fuzz_nubase_reader) echo "$SEEDS/nubase" ;;
    fuzz_ame_reader) echo "$SEEDS/ame" ;;
    # fuzz_settings_file, fuzz_number_parser, fuzz_date_fields, fuzz_nuclide_name: fuzz/seeds/TARGET
    *) echo "$SEEDS/$1" ;;
  esac
}

# ---- runs ----
mkdir -p "$BUILD/findings" "$BUILD/logs"
run_one() {
  local t=$1 log=$BUILD/logs/$1.log
  mkdir -p "$BUILD/corpus/$t"
  local status=0
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen "$BUILD/bin/$t" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$BUILD/findings/$t-" \
    "$BUILD/corpus/$t" "$(seeds_of "$t")" >"$log" 2>&1 || status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  if [ $status -eq 0 ]; then
    echo "$t: ${SECONDS_EACH} s, $runs runs, no finding"
  else
    echo "$t: FAILED after $runs runs (exit $status); log $log, input in $BUILD/findings/"
    grep -E 'invariant broken|ERROR: |runtime error|SUMMARY' "$log" | head -n 5 | sed 's/^/    /'
  fi
  return $status
}

failed=0
jobs=${FUZZ_JOBS:-1}
if [ "$jobs" -le 1 ]; then
  for t in "${RUN[@]}"; do run_one "$t" || failed=1; done
else
  pids=()
  for t in "${RUN[@]}"; do
    run_one "$t" &
    pids+=($!)
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  done
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
fi
[ $failed -eq 0 ] && echo "fuzz: ${#RUN[@]} targets, no finding" || echo "fuzz: a target found a fault"
exit $failed
