#!/usr/bin/env bash
# Installs the Debian packages the game, its asset generators and its tests need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends \
  build-essential cmake ninja-build pkg-config git clang lld libclang-rt-14-dev \
  libsdl2-dev libsdl2-image-dev libgl-dev libglu1-mesa-dev libglew-dev libegl-dev libgl1-mesa-dri libegl-mesa0 \
  libxml2-dev libpng-dev libjpeg-dev libfreetype-dev libogg-dev libvorbis-dev zlib1g-dev \
  libcairo2-dev fonts-dejavu-core \
  libgtest-dev libgmock-dev googletest libbenchmark-dev \
  xvfb xauth xdotool x11-utils imagemagick mesa-utils vorbis-tools procps
