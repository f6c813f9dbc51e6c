# Sourced by the web scripts: what Debian's emscripten needs to run.
# Its JavaScript optimiser imports acorn; Debian installs node modules outside node's own path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# emscripten writes the system libraries it builds into its cache; Debian's is root's, so each
# user starts from a copy of it.
web_deps_root="${ZORBLET_WEB_DEPS:-$HOME/.cache/zorblet/web-deps}"
if [ -z "${EM_CACHE:-}" ]; then
  export EM_CACHE="$web_deps_root/em-cache"
  if [ ! -d "$EM_CACHE" ] && [ -d /usr/share/emscripten/cache ]; then
    mkdir -p "$(dirname "$EM_CACHE")"
    cp -r /usr/share/emscripten/cache "$EM_CACHE"
    rm -f "$EM_CACHE/cache.lock"
  fi
fi
command -v emcc >/dev/null || { echo "web: emcc is missing (scripts/setup.sh installs emscripten)" >&2; exit 1; }
