# Debian packages the project builds, runs and tests with. Sourced by scripts/run and scripts/test;
# the build reads the run-time list too: it is the Debian package's Depends.
MG_BUILD_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgif-dev
  qtkeychain-qt6-dev libargon2-dev libasio-dev
  gnome-cards-data espeak-ng
)
# What the installed program and server need to run.
MG_RUNTIME_PACKAGES=(
  libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6multimedia6 libqt6network6 libqt6dbus6
  libqt6sql6 libqt6sql6-sqlite qt6-qpa-plugins qt6-image-formats-plugins
  libqt6keychain1 libargon2-1 libfontconfig1
  fonts-liberation fonts-dejavu-core fonts-noto-color-emoji fonts-noto-core fonts-noto-cjk
)
# The tests': a private X server and its input, pictures, the validators of the desktop entry and
# of the AppStream file, Debian's checker of the package, and the English spelling checker.
MG_TEST_PACKAGES=(
  xvfb xdotool imagemagick
  desktop-file-utils appstream lintian
  hunspell hunspell-en-us
)
MG_PACKAGES=("${MG_BUILD_PACKAGES[@]}" "${MG_RUNTIME_PACKAGES[@]}" "${MG_TEST_PACKAGES[@]}")

mg_install_deps() {
  local missing=()
  for p in "${MG_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  mg_apt "$sudo" update -qq
  mg_apt "$sudo" install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get, waiting while another apt (a background upgrade at boot, a second build's set-up) holds
# its lock: dpkg's lock has a timeout of its own, the package lists' lock none.
mg_apt() {
  local sudo=$1 err
  shift
  for _ in $(seq 60); do
    if err=$({ $sudo apt-get -o DPkg::Lock::Timeout=600 "$@" 2>&1 1>&3; } 3>&1); then
      [ -n "$err" ] && echo "$err" >&2
      return 0
    fi
    if ! grep -q "Could not get lock" <<<"$err"; then
      echo "$err" >&2
      return 1
    fi
    echo "Another apt holds its lock; waiting." >&2
    sleep 10
  done
  echo "$err" >&2
  return 1
}

mg_jobs() { nproc 2>/dev/null || echo 2; }
