#!/usr/bin/env bash
# Runs one fuzz target of the "fuzz" preset from its seeds (the example
# library and the test fixtures of its format), for RUNS inputs:
#   fuzz/run.sh fuzz_drawing 1000000
# Findings land in build/fuzz/findings/TARGET; the run fails on any.
# FUZZ_SEED fixes the random seed (0 picks one).
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1
runs=${2:-5000}
bin=build/fuzz/bin/$target
corpus=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$corpus" "$findings"
seed() { find "$@" -type f -size -64k -print0 | xargs -0 -r cp -n -t "$corpus"; }
case $target in
    fuzz_drawing) seed examples/library/Drawings -name '*.drw' ;;
    fuzz_resources) seed resources tests -name '*.rc' ;;
    fuzz_registry) seed fuzz/seeds -name 'registry*.txt' ;;
    fuzz_spreadfile) seed examples -name '*.vls' ;;
    fuzz_bitmap) seed examples resources tests -name '*.bmp'; seed resources tests -name '*.ico' ;;
    fuzz_formula) seed fuzz/seeds -name 'formula*.txt' ;;
    fuzz_paste) seed fuzz/seeds -name 'paste*.txt' ;;
    fuzz_texts) seed examples/library/Languages -name '*.txt' ;;
    fuzz_proplist | fuzz_layout) seed examples tests -name '*.vld' ;;
    fuzz_proftable) seed examples tests -name '*.pr' ;;
    fuzz_mapping) seed examples tests -name '*.map' ;;
    fuzz_sizes) seed examples/library/Connection\ Standards/Data -name '*.txt' ;;
    fuzz_datafile) seed examples/library/Connection\ Standards/Data -name '*.dat' ;;
    fuzz_standard) seed examples -name '*.vls' ;;
    fuzz_design) seed examples/library/Dialog\ Templates tests/designer -name '*.txt' ;;
    *) echo "unknown target $target" >&2; exit 2 ;;
esac
"$bin" -runs="$runs" -seed="${FUZZ_SEED:-0}" -max_len=16384 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
    -print_final_stats=1 "$corpus"
