#!/usr/bin/env bash
# Builds the scene-file reader's fuzzer (preset fuzz: clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs it for the given
# number of seconds (default 600): one fuzzing process at a time, restarted
# after each finding so that one run collects them all.
#
# The seeds in fuzz/corpus (checked in) are read; what the fuzzer adds goes to
# build/fuzz/corpus, kept between runs. Findings are written to
# build/fuzz/findings/.
#
#   fuzz/run-fuzzer.sh [seconds]
#   fuzz/run-fuzzer.sh --replay file...   runs the target once on each file
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 --target scene_reader_fuzz

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fuzzer=build/fuzz/bin/scene_reader_fuzz
# A hang is an input that takes more than 10 s; unbounded allocation is one
# that needs more than 2 GB (one allocation or all together).
limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048)

if [[ ${1:-} == --replay ]]; then
    shift
    exec "$fuzzer" "${limits[@]}" "$@"
fi

seconds=${1:-600}
mkdir -p build/fuzz/corpus build/fuzz/findings
exec "$fuzzer" "${limits[@]}" \
    -max_total_time="$seconds" \
    -max_len=65536 \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -dict=fuzz/scene.dict \
    -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/ \
    build/fuzz/corpus fuzz/corpus
