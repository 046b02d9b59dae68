# Shared by the scripts: installing what is missing, configuring and building.
# shellcheck shell=bash

EDGEWISE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs the given Debian packages that are not installed yet.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local runner=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            runner=(sudo -n)
        else
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them with:" >&2
            echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null
    "${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        "${missing[@]}" </dev/null
}

# Packages every build needs; qt6-tools-dev and qt6-l10n-tools compile the translations (lrelease),
# qt6-translations-l10n holds Qt's own texts (its standard dialogs) in the same languages.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev qt6-image-formats-plugins libopencv-imgproc-dev
                libpotrace-dev libjpeg62-turbo-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqt6svg6)
# Packages the tests, benchmarks and fuzzers need.
# nodejs runs the browser tests in chromium and firefox-esr (puppeteer-core, from
# tests/browser/package-lock.json); poppler-utils
# renders the exported PDFs in the printing tests, librsvg2-bin (rsvg-convert) the exported SVGs.
TEST_PACKAGES=(python3 g++-mingw-w64-x86-64 libgif-dev libbenchmark-dev libopencv-imgproc-dev clang libclang-rt-14-dev chromium
               time nodejs poppler-utils librsvg2-bin firefox-esr desktop-file-utils appstream)

# Debian's npm, unless a nodejs that brings its own npm is installed (such a nodejs conflicts with it).
ensure_npm() {
    command -v npm >/dev/null 2>&1 || ensure_packages npm
}

jobs_count() { nproc 2>/dev/null || echo 2; }

# configure_and_build BUILD_DIR [CMAKE ARGS...]
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$EDGEWISE_ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(jobs_count)"
}

# median TABLE COLUMN: the median of one column of a whitespace table below its header line.
median() { # table file, column
    tail -n +2 "$1" | awk -v c="$2" '{print $c}' | sort -n | awk '{v[NR]=$1} END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%g\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
