# Shared lines of the command-line test scripts, sourced: a scratch folder removed on exit,
# fail to count a failed check, and finish to end with the verdict.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {  # WHAT: "WHAT: all passed", and the exit status
  ((failures == 0)) && echo "$1: all passed"
  exit $((failures > 0))
}
