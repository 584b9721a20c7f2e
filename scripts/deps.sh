# Debian packages the project builds, runs and tests with. Sourced by scripts/run and scripts/test.
MG_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-qpa-plugins libqt6svg6 libgl-dev
  libqt6sql6-sqlite
  libgtest-dev libgmock-dev libbenchmark-dev
  libgif-dev
  qtkeychain-qt6-dev libargon2-dev libasio-dev
  gnome-cards-data espeak-ng fonts-liberation fonts-noto-color-emoji fonts-dejavu-core
  xvfb xdotool imagemagick
)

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
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

mg_jobs() { nproc 2>/dev/null || echo 2; }
