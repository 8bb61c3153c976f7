# Shared by the scripts: install what is missing, configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${CARDROOM_JOBS:-$(nproc)}"

# The Debian packages that scripts/packages.txt lists and that are not installed.
missing_packages() {
    local want have
    want=$(grep -v '^#' "$ROOT/scripts/packages.txt" | grep -v '^$')
    have=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' $want 2>/dev/null | awk '$2=="installed"{print $1}')
    comm -23 <(echo "$want" | sort -u) <(echo "$have" | sort -u)
}

ensure_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "cardroom builds on Debian 12. Elsewhere install the equivalents of:" >&2
        grep -v '^#' "$ROOT/scripts/packages.txt" | grep -v '^$' | tr '\n' ' ' >&2
        echo >&2
        return 0
    fi
    local missing
    missing=$(missing_packages || true)
    [ -z "$missing" ] && return 0
    echo "Installing: $(echo $missing)"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [targets...]
build_preset() {
    local preset="$1"; shift
    if [ ! -f "$ROOT/build/$preset/build.ninja" ]; then
        cmake --preset "$preset" -S "$ROOT" >/dev/null
    fi
    cmake --build "$ROOT/build/$preset" -j "$JOBS" "$@"
}
