#!/usr/bin/env bash
# Sets up and builds Brassola if needed, then runs the whole test suite.
# Under CI (CI=true) warnings are errors, and the suite runs a second time
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

run_suite() {
    local build_dir=$1
    shift
    "$top/tools/setup.sh" "$build_dir" "$@"
    ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
}

if [[ ${CI:-} == true ]]; then
    run_suite "$top/build-ci" -DBRASSOLA_WERROR=ON
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$top/tests/support/lsan-suppressions.txt
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    run_suite "$top/build-sanitize" -DBRASSOLA_WERROR=ON -DBRASSOLA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else
    run_suite "$top/build"
fi
