# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: installs what the build needs from Debian's packages
# when it is missing, and configures and builds the tree.

CORVANA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CORVANA_BUILD=${CORVANA_BUILD_DIR:-$CORVANA_ROOT/build}

CORVANA_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcsv-dev libdxflib-dev python3-ezdxf
    nlohmann-json3-dev libxlsxwriter-dev python3-openpyxl xdg-utils shared-mime-info
    fonts-noto-cjk fonts-symbola xvfb xauth ghostscript poppler-utils librsvg2-bin
    desktop-file-utils ccache locales librecad
    python3-pyatspi at-spi2-core dbus-daemon
)

corvana_install_packages() {
    local missing=()
    local pkg
    for pkg in "${CORVANA_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "正在安装缺少的软件包: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# A locale that writes a decimal comma, for the tests that hold every number Corvana reads and
# writes to a point whatever the user's locale (a fresh Debian has only C and POSIX).
corvana_comma_locale() {
    locale -a 2> /dev/null | grep -qix 'de_DE.utf8' && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

# The compiler's cache. CI builds every fresh clone four ways (sanitizers, tests, Windows,
# fuzzing); the objects of unchanged sources are kept between clones of one machine beside Qt for
# MinGW, with paths taken relative to the clone so that another clone's folder still hits.
# CORVANA_CCACHE_DIR chooses the folder; CORVANA_CCACHE=0 builds without it.
CORVANA_COMPILER_CACHE=()
corvana_use_compiler_cache() {
    [ "${CORVANA_CCACHE:-1}" != 0 ] && command -v ccache > /dev/null || return 0
    local cache=${CORVANA_CCACHE_DIR:-/var/cache/corvana/ccache}
    if ! mkdir -p "$cache" 2> /dev/null || [ ! -w "$cache" ]; then
        local sudo=()
        [ "$(id -u)" -ne 0 ] && sudo=(sudo)
        "${sudo[@]}" mkdir -p "$cache"
        "${sudo[@]}" chown "$(id -u):$(id -g)" "$cache"
    fi
    export CCACHE_DIR=$cache CCACHE_BASEDIR=$CORVANA_ROOT CCACHE_NOHASHDIR=1
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}
    CORVANA_COMPILER_CACHE=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}

# corvana_build [extra cmake arguments...]
corvana_build() {
    corvana_use_compiler_cache
    cmake -S "$CORVANA_ROOT" -B "$CORVANA_BUILD" -G Ninja "${CORVANA_COMPILER_CACHE[@]}" "$@"
    cmake --build "$CORVANA_BUILD" -j"$(nproc)"
}

# corvana_debian_source DEV_PACKAGE SOURCE_PACKAGE FILE...
# The source of a library the build links from Debian's -dev package, for a build that has no
# package to link (the Windows cross-build: Debian ships these libraries for Linux only): fetched
# once per machine from Debian's own source package of the version the Linux build links, with
# Debian's patches applied, into a cache outside the clone (CORVANA_SOURCE_CACHE, default
# /var/cache/corvana). Prints the folder, which holds every FILE named (relative paths).
corvana_debian_source() {
    local dev=$1 source_package=$2
    shift 2
    CORVANA_PACKAGES=(dpkg-dev "$dev")
    corvana_install_packages >&2

    local version cache folder
    # The source's version: a binary rebuilt in the archive (3.26.4-1+b1) comes from 3.26.4-1.
    version=$(dpkg-query -W -f='${source:Version}' "$dev")
    cache=${CORVANA_SOURCE_CACHE:-/var/cache/corvana}
    folder="$cache/$source_package-$version"
    if [ -f "$folder/.complete" ]; then
        echo "$folder"
        return 0
    fi

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" mkdir -p "$cache"
    "${sudo[@]}" chown "$(id -u):$(id -g)" "$cache"
    local work="$cache/work-$source_package-$version"
    rm -rf "$work" "$folder"
    mkdir -p "$work"

    # The sources of the archive the machine already uses: its deb entries as deb-src.
    if ! apt-get source --print-uris -qq "$source_package=$version" >/dev/null 2>&1; then
        local sources=/etc/apt/sources.list.d/corvana-deb-src.sources
        sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee "$sources" >/dev/null
        "${sudo[@]}" apt-get update -qq >&2
    fi
    (cd "$work" && apt-get source -qq "$source_package=$version" >&2)
    local source_dir file
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$source_package-*" | head -1)
    for file in "$@"; do
        [ -f "$source_dir/$file" ] || { echo "$source_package's source holds no $file" >&2; return 1; }
    done
    mv "$source_dir" "$folder"
    touch "$folder/.complete"
    rm -rf "$work"
    echo "$folder"
}
