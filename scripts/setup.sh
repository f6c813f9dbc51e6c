#!/usr/bin/env bash
# Installs every Debian package that the build, the game, the tools and the tests need.
# Safe to run again: it only installs what is missing, and runs apt-get update once.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  # libraries the game links
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpugixml-dev libbox2d-dev libssl-dev
  # OpenGL ES 2 back end and its test on Mesa's software driver (EGL pbuffer)
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  # asset generator
  libcairo2-dev libfreetype-dev libstb-dev libpng-dev fonts-dejavu-core fonts-noto-cjk
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev openjdk-17-jdk-headless python3
  xvfb xauth xdotool x11-apps imagemagick sox openbox
  # optional: mp3 music for Android packaging
  lame
  # the web build (make web, make test-web): the compiler, the module its optimiser imports,
  # apt-get source for the libraries, and the browser that the page tests drive
  emscripten node-acorn dpkg-dev chromium
  # CI: the pristine-machine check (scripts/fresh-check.sh)
  debootstrap
)

# make web builds its libraries from Debian's source packages, which need a deb-src entry.
deb_src=/etc/apt/sources.list.d/zorblet-deb-src.sources
need_src=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_src=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ] && [ "$need_src" -eq 0 ]; then
  echo "setup: every package is installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

if [ "$need_src" -eq 1 ]; then
  echo "setup: adding the Debian source packages ($deb_src)"
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${sudo[@]}" tee "$deb_src" >/dev/null
fi
export DEBIAN_FRONTEND=noninteractive
# Another install (unattended upgrades, a second checkout's setup) may hold the package
# manager's locks: wait for them rather than fail. DPkg::Lock::Timeout covers dpkg's lock only;
# the package lists' and the archives' locks are waited for by trying again.
lock_timeout=${SETUP_LOCK_TIMEOUT:-900}
apt_waiting() {
  local deadline=$((SECONDS + lock_timeout)) log
  log=$(mktemp)
  while true; do
    if LC_ALL=C "${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$lock_timeout" "$@" 2>"$log"; then
      cat "$log" >&2
      rm -f "$log"
      return 0
    fi
    if ! grep -q 'Could not get lock' "$log" || ((SECONDS >= deadline)); then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    echo "setup: another package install holds the lock; waiting"
    sleep 5
  done
}
apt_waiting update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  apt_waiting install -y -qq --no-install-recommends "${missing[@]}"
fi
