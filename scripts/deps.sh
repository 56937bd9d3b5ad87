#!/usr/bin/env bash
# Installs the Debian packages the build needs, skipping apt when all are present.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config ccache libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev librecast-dev libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0
  libstb-dev libfreetype-dev fonts-dejavu-core nlohmann-json3-dev libsqlite3-dev libfmt-dev libspdlog-dev libcli11-dev
  libglm-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libassimp-dev xvfb xauth
  clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
