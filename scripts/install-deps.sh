#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run need.
# Idempotent: asks dpkg first and calls apt-get only for what is missing.
set -euo pipefail

PACKAGES=(
  # build tools
  cmake ninja-build g++ pkg-config ccache make git
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the path finder benchmark measures against Boost Graph's astar_search
  libboost-graph-dev
  # the packet decode benchmark measures against FlatBuffers' verify-and-read
  libflatbuffers-dev
  # compression, crypto, http
  zlib1g-dev libminizip-dev libssl-dev libcurl4-openssl-dev
  # the stored password goes to the desktop's Secret Service when one answers
  libsecret-1-dev
  # images
  libwebp-dev libpng-dev libjpeg-dev
  # xml, ini, hash tables
  libtinyxml-dev libtinyxml2-dev libsimpleini-dev uthash-dev
  # voice
  libopencore-amrnb-dev
  # text
  libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2 fonts-wqy-microhei
  # Thai: the text layer takes characters its font lacks from any installed one
  fonts-tlwg-loma-ttf
  # sound
  libopenal-dev libmpg123-dev libsndfile1-dev
  # window, input, GL (Mesa software rendering)
  libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri xvfb
  # stand-in servers and tools; cjpeg writes the sample tree's JPEG pictures
  python3 libjpeg-turbo-progs
  # the https test makes a self-signed certificate with the openssl command
  openssl
  # free game art (zlib-style licence) the sample world's units and effects
  # are converted from at build time
  freedink-data
  # fuzz targets (libFuzzer and its sanitizer runtimes come with clang)
  clang libclang-rt-dev
  # the CI tree links its sanitizer executables with lld, several times faster
  lld
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
