# Installs missing Debian packages; sourced by the project's scripts.
#
#   source cmake/install-packages.sh
#   install_missing_packages <script name> <package>...
#
# A package of a foreign architecture (wine32:i386) has that architecture
# added first. Runs apt-get through sudo when not root; does nothing when
# everything is installed.

install_missing_packages() {
    local script=$1 missing=() missing_architectures=() package status architecture
    shift
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) || status=
        if [[ $status != "install ok installed" ]]; then
            missing+=("$package")
        fi
        if [[ $package == *:* ]]; then
            architecture=${package#*:}
            if ! dpkg --print-foreign-architectures | grep -qx "$architecture" &&
                [[ " ${missing_architectures[*]} " != *" $architecture "* ]]; then
                missing_architectures+=("$architecture")
            fi
        fi
    done
    if ((${#missing[@]} == 0 && ${#missing_architectures[@]} == 0)); then
        return 0
    fi

    local sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "$script: missing packages (${missing[*]}) and no sudo to install them" >&2
            return 1
        }
        sudo=(sudo)
    fi
    for architecture in "${missing_architectures[@]}"; do
        echo "==> adding the package architecture $architecture"
        "${sudo[@]}" dpkg --add-architecture "$architecture" || return 1
    done
    echo "==> installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q "${missing[@]}"
}
