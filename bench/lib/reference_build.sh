# Sourced by the side-by-side benches: a reference commit checked out in a git worktree
# under /tmp (kept for the next run), and release builds of chosen targets in a tree, with
# this tree's render cache. Expects `root` (this tree's top folder) to be set.

# reference_tree PREFIX REF: prints the worktree of REF (/tmp/PREFIX-SHORTHASH), adding it
# when it is not there yet; fails when REF names no commit or the worktree cannot be made.
reference_tree() {
  local hash tree
  hash=$(git -C "$root" rev-parse --short "$2") || return 1
  tree=/tmp/$1-$hash
  if [[ ! -d $tree ]]; then
    git -C "$root" worktree add --detach "$tree" "$hash" >/dev/null 2>&1 || return 1
  fi
  echo "$tree"
}

# build_release TREE TARGETS [CMAKE_OPTION...]: configures TREE/build/release and builds the
# space-separated TARGETS there, quietly and at a slightly lower priority.
build_release() {
  local tree=$1 targets=$2
  shift 2
  # shellcheck disable=SC2086  # TARGETS is a list
  nice -n 5 cmake -S "$tree" -B "$tree/build/release" -DCMAKE_BUILD_TYPE=Release \
    "-DVELLARA_CONTENT_CACHE=$root/build/content-cache" "$@" >/dev/null &&
    nice -n 5 cmake --build "$tree/build/release" --target $targets --parallel "$(nproc)" >/dev/null
}
