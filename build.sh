#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Quillfen and runs it, its tests or its benchmarks.
#   ./build.sh run       build and start the application (without a display: write the
#                        default mortgage report into build/ and say where it is)
#   ./build.sh test      build and run every test
#   ./build.sh sanitize  build with AddressSanitizer + UndefinedBehaviorSanitizer and run every test
#   ./build.sh bench     build optimised and run the benchmarks
# Missing Debian packages are installed with apt-get (as root, or through sudo).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-svg-dev libgl-dev locales appstream desktop-file-utils adwaita-qt6
          poppler-utils
          # Rebuilds of unchanged sources come from its cache.
          ccache
          # The tests check that every source is laid out as .clang-format says.
          clang-format
          # The repayment planner's chart: Qt Charts, whose CMake package needs Qt OpenGL's.
          qt6-charts-dev libqt6opengl6-dev
          # Scenario files (JSON) are read and written with nlohmann's header-only library.
          nlohmann-json3-dev
          # Translations: lupdate makes the template, lrelease compiles them (Qt6LinguistTools).
          qt6-l10n-tools qt6-tools-dev)

install_missing() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir"
}

case "${1:-}" in
run)
    install_missing "${PACKAGES[@]}"
    build build
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        exec build/app/Quillfen
    fi
    # No desktop to show the window on: show what it would, as files.
    echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): writing the default mortgage report instead of opening the window."
    html=build/quillfen-mortgage-report.htm
    build/cli/quillfen-report mortgage --amortization --output "$html"
    echo "  HTML report: $PWD/$html"
    pdf=build/quillfen-mortgage-report.pdf
    build/cli/quillfen-report mortgage --amortization --format pdf --output "$pdf"
    echo "  PDF report:  $PWD/$pdf"
    echo "To open the window, run ./build.sh run (or $PWD/build/app/Quillfen) in a desktop session."
    exit 0
    ;;
test)
    install_missing "${PACKAGES[@]}"
    # The benchmarks are built only when asked: QUILLFEN_BUILD_BENCHMARKS=ON ./build.sh test
    # CI sets QUILLFEN_WARNINGS_AS_ERRORS=ON: the build fails on any warning.
    build build -DQUILLFEN_BUILD_BENCHMARKS="${QUILLFEN_BUILD_BENCHMARKS:-OFF}" \
        -DQUILLFEN_WARNINGS_AS_ERRORS="${QUILLFEN_WARNINGS_AS_ERRORS:-OFF}"
    ctest --test-dir build --output-on-failure --timeout 600 -j "$(nproc)"
    ;;
sanitize)
    install_missing "${PACKAGES[@]}"
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLFEN_SANITIZE=ON \
        -DQUILLFEN_BUILD_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-sanitize --output-on-failure --timeout 600 -j "$(nproc)"
    ;;
bench)
    install_missing "${PACKAGES[@]}"
    build build-release -DCMAKE_BUILD_TYPE=Release -DQUILLFEN_BUILD_TESTS=OFF
    build-release/bench/quillfen-bench "${@:2}"
    ;;
*)
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
