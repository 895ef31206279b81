# shellcheck shell=bash
# What ./play and ./check share. They set `root` to the top of the project first.

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(getconf _NPROCESSORS_ONLN)}

say() {
    printf '==> %s\n' "$*" >&2
}

fail() {
    say "$@"
    exit 1
}

is_debian_12() {
    grep -qx 'ID=debian' /etc/os-release 2>/dev/null && grep -qx 'VERSION_ID="12"' /etc/os-release
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "There is no sudo here. Install those packages as root, then run this again."
    fi
}

# install_packages LIST...: installs what is missing of the packages that the files name.
install_packages() {
    local wanted package missing=()
    wanted=$(sed 's/#.*//' "$@" | xargs)
    if ! is_debian_12; then
        say "This is not Debian 12, so nothing is installed. The build needs what these Debian packages hold:"
        fold --spaces <<<"$wanted" >&2
        return
    fi

    for package in $wanted; do
        is_installed "$package" || missing+=("$package")
    done
    if ((${#missing[@]} > 0)); then
        say "Installing ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        say "Configuring build/$preset"
        (cd "$root" && cmake --preset "$preset")
    fi
    say "Building build/$preset"
    cmake --build "$root/build/$preset" --parallel "$jobs" --target "${@:-all}"
}
