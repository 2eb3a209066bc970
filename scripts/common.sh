# Sourced by the scripts in this folder: moves to the top of the source tree, checks the Debian
# packages once per run and sets up the compiler cache. Not a command of its own.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# scripts/test checks the packages once; the scripts it calls then skip the check.
if [ "${KALIMBRA_DEPENDENCIES_CHECKED:-}" != 1 ]; then
  scripts/ensure-dependencies
  export KALIMBRA_DEPENDENCIES_CHECKED=1
fi

# The presets compile through ccache; its objects stay in the user's cache across clones.
# Where that cannot be written, ccache just runs the compiler.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
# Paths inside the tree are hashed relative to it and the working folder is left out, so that a
# clone at another path finds the objects of this one (its debug information then names the
# first clone's files, which the tests never read).
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
mkdir -p "$CCACHE_DIR" 2>/dev/null && [ -w "$CCACHE_DIR" ] || export CCACHE_DISABLE=1

# Configures the build tree of a preset (dev, asan, fuzz, package); further arguments go to
# cmake. A tree configured earlier with another generator cannot switch to Ninja, so its cache
# goes first (ccache still has the objects).
configure() {
  local preset=$1 binary_dir
  case $preset in
    dev) binary_dir=build ;;
    asan) binary_dir=build-sanitized ;;
    fuzz) binary_dir=build-fuzz ;;
    package) binary_dir=build-package ;;
  esac
  if [ -f "$binary_dir/CMakeCache.txt" ] &&
     ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$binary_dir/CMakeCache.txt"; then
    echo "Reconfiguring $binary_dir/ with Ninja" >&2
    rm -rf "$binary_dir/CMakeCache.txt" "$binary_dir/CMakeFiles"
  fi
  cmake --preset "$preset" "${@:2}" >/dev/null
}
