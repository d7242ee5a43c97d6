#!/usr/bin/env bash
# The manual page of quindo-cli: it formats without a warning from groff,
# it describes every command and every option that --help lists, and it
# names every example pay table.
# Usage: ManualPageTest.sh PAGE QUINDO_CLI EXAMPLES_DIR
set -uo pipefail
page=$1 cli=$2 examples=$3
passed=0 failed=0

check() {
  if eval "$2"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1"
  fi
}

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null)
check "groff warns: $warnings" '[[ -z $warnings ]]'

# The page as man shows it, hyphens and all.
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null)
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\)  .*/\1/p')
check "no commands in --help" '[[ -n $commands ]]'
for command in $commands; do
  check "the command $command is not described" \
    'grep -qE "^ {7}$command( |$)" <<<"$text"'
  for option in $("$cli" "$command" --help | sed -n 's/^  \(-h, \|    \)\(--[a-z=A-Z-]*\).*/\2/p'); do
    name=${option%%=*}
    check "the option $name of $command is not described" \
      'grep -qE "^ {7}(-h, )?$name(=| |,|$)" <<<"$text"'
  done
done

for example in "$examples"/*.pay; do
  name=$(basename "$example")
  check "the example $name is not named" 'grep -qF "$name" <<<"$text"'
done

echo "manual page: $passed passed, $failed failed"
((failed == 0))
