#!/usr/bin/env bash
# Configures and builds one build tree.
# Usage: scripts/build.sh BUILD_DIR [extra cmake args...] [--target NAME...]
# With no --target everything is built (the editor, the tests, the benchmarks and the fuzzers);
# with targets only they and what they need.
set -euo pipefail
dir=$1; shift
cmake_args=()
targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --target)
      # every name up to the next option is a target: --target a b, or --target a --target b
      shift
      while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do targets+=("$1"); shift; done ;;
    *) cmake_args+=("$1"); shift ;;
  esac
done
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# Hash paths relative to the project, so a fresh clone elsewhere reuses the cache; the test programs'
# precompiled header needs the sloppiness below to be cached at all. The launcher carries the same
# settings, so a build started with plain `cmake --build` or `ninja` caches alike.
export CCACHE_BASEDIR=$(pwd)
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
launcher="env;CCACHE_DIR=$CCACHE_DIR;CCACHE_BASEDIR=$CCACHE_BASEDIR;CCACHE_NOHASHDIR=1;CCACHE_SLOPPINESS=$CCACHE_SLOPPINESS;ccache"
jobs=${JOBS:-$(nproc)}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher" ${cmake_args[@]+"${cmake_args[@]}"}
else
  cmake "$dir" ${cmake_args[@]+"${cmake_args[@]}"} >/dev/null
fi
# One --target followed by every name: cmake takes only the last of repeated --target flags.
cmake --build "$dir" -j "$jobs" ${targets[@]+--target "${targets[@]}"}
