#!/usr/bin/env bash
# Set-up, build and run of the edition.
#   ./build.sh run    install what is missing, build, and start the launcher from the staged tree
#   ./build.sh test   install what is missing, build, and run every test, then again under
#                     AddressSanitizer and UndefinedBehaviorSanitizer
#   ./build.sh fuzz [seconds]   build the fuzz targets with clang and libFuzzer (build-fuzz/)
#                     and run each for that many seconds (30 by default) over a copy
#                     of its seed corpus
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build gcc g++ gfortran locales python3 libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libxml2-dev zlib1g-dev libjpeg62-turbo-dev)
fuzz_packages=(clang-19 libclang-rt-19-dev)  # only for ./build.sh fuzz

install_missing() {  # install_missing [package...] (default: the packages above)
    local missing=()
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${packages[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {  # build <dir> [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir"
}

case "${1:-}" in
run)
    install_missing
    build build
    shift
    exec build/stage/launcher "$@"
    ;;
test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    build build-sanitize -DQN_SANITIZE=ON -DQN_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
    ;;
fuzz)
    seconds=${2:-30}
    [[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz: seconds must be a whole number" >&2; exit 2; }
    install_missing "${packages[@]}" "${fuzz_packages[@]}"
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQN_FUZZ=ON \
        -DQN_BENCHMARKS=OFF -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 >/dev/null
    cmake --build build-fuzz --target qn_fuzz_targets
    status=0
    while IFS=$'\t' read -r name binary corpus; do
        [ -n "$name" ] || continue
        work=build-fuzz/fuzz-runs/$name
        rm -rf "$work"
        mkdir -p "$work/corpus" "$work/crashes"
        cp -r "$corpus"/. "$work/corpus/"
        echo "== fuzz_$name: ${seconds} s"
        if ! ASAN_OPTIONS=detect_leaks=1 "$binary" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$work/crashes/" "$work/corpus" >"$work/log" 2>&1; then
            echo "fuzz_$name failed; see $work/log and $work/crashes/" >&2
            tail -n 30 "$work/log" >&2
            status=1
        else
            grep -E '^stat::number_of_executed_units|^#[0-9]+ +DONE' "$work/log" || true
        fi
    done <build-fuzz/fuzz_targets.txt
    exit $status
    ;;
*)
    echo "usage: $0 run [launcher arguments] | test | fuzz [seconds]" >&2
    exit 2
    ;;
esac
