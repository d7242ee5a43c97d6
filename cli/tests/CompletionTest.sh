#!/usr/bin/env bash
# The bash completion of quindo-cli, sourced and called as bash calls it: the
# commands, each command's options exactly as its --help lists them, the
# formats of --format (also after "="), the presets of --preset as presets
# lists them, the pay table files of --paytable.
# Usage: CompletionTest.sh COMPLETION_FILE QUINDO_CLI
set -uo pipefail
completion=$1 cli=$(realpath "$2")
# shellcheck source=/dev/null
source "$completion" || { echo "FAIL: $completion does not load"; exit 1; }

passed=0 failed=0

# The candidates, sorted and on one line, for a command line whose last word
# is being completed.
candidates() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _quindo_cli quindo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ' -
}

expect() {
  local want=$1
  shift
  local got
  got=$(candidates "$@")
  if [[ $got == "$want" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: completing '$*' gave '$got', not '$want'"
  fi
}

# The long options of a command's --help, sorted.
options_of() {
  "$cli" "$1" --help | sed -n 's/^  \(-h, \|    \)\(--[a-z-]*\).*/\2/p' | LC_ALL=C sort |
    paste -sd ' ' -
}

commands=$("$cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\)  .*/\1/p')
odds=$(options_of odds)
play=$(options_of play)
[[ $odds == *--pool* && $play == *--games* ]] || { echo "FAIL: no options in --help"; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/tables" "$folder/more tables"
touch "$folder/casino.pay" "$folder/notes.txt" "$folder/tables/keno.pay"
cd "$folder" || exit 1

expect "$(printf '%s\n' --help --version $commands | LC_ALL=C sort | paste -sd ' ' -)" quindo-cli ''
expect 'play presets' quindo-cli p
for command in $commands; do
  expect "$(options_of "$command")" quindo-cli "$command" --
done
expect "$odds" quindo-cli odds ''
expect "$play" quindo-cli play --no-fill ''
expect '--games --games-per-set --groups' quindo-cli play --g
expect 'edge even' quindo-cli odds --region e
expect 'csv json text' quindo-cli odds --format ''
expect 'json text' quindo-cli play --format ''
expect 'csv json text' quindo-cli compare --format ''
expect 'csv json text' quindo-cli odds --format =
expect 'json' quindo-cli odds --format = j
expect 'casino.pay more tables tables' quindo-cli odds --paytable ''
expect 'tables/keno.pay' quindo-cli play --paytable tables/
expect '' quindo-cli play --games ''
expect "$("$cli" presets | sed 1d | cut -d' ' -f1 | LC_ALL=C sort | paste -sd ' ' -)" quindo-cli odds --preset ''
expect '' quindo-cli play --pick=3 --threads ''
expect '' quindo-cli --help ''

echo "completion: $passed passed, $failed failed"
((failed == 0))
