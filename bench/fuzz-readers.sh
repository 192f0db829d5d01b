#!/usr/bin/env bash
# The readers' fuzzing run, for minutes (FUZZ_SECONDS, default 300); the build folder given
# by run-all is not used: the fuzz target has its own, built by clang.
exec "$(dirname "$0")/../tools/fuzz-readers" "${FUZZ_SECONDS:-300}"
