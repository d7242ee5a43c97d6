#!/usr/bin/env bash
# quindo-cli reads a pay table from the standard input ("--paytable -"), a
# pipe, <(...) and a FIFO as from the file itself, "--" ends the options, and
# a word out of place is named as such.
# Usage: InputsTest.sh QUINDO_CLI EXAMPLES_FOLDER
set -uo pipefail
cli=$1 table=$2/keno-10-spot.pay
passed=0 failed=0

check() {
  local what=$1 want=$2 got=$3
  if [[ $got == "$want" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL: %s\n--- want\n%s\n--- got\n%s\n' "$what" "$want" "$got"
  fi
}

want=$("$cli" odds --paytable "$table" 2>&1)
check "the file itself pays" 1 "$(grep -c 'Return to player' <<<"$want")"
check "--paytable - from a redirection" "$want" "$("$cli" odds --paytable - <"$table" 2>&1)"
check "--paytable - from a pipe" "$want" "$(cat "$table" | "$cli" odds --paytable - 2>&1)"
check "--paytable=- from a pipe" "$want" "$(cat "$table" | "$cli" odds --paytable=- 2>&1)"
check "<(...)" "$want" "$("$cli" odds --paytable <(cat "$table") 2>&1)"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkfifo "$folder/fifo.pay"
(sleep 0.2; cat "$table" >"$folder/fifo.pay") &
check "a FIFO written after the start" "$want" "$("$cli" odds --paytable "$folder/fifo.pay" 2>&1)"
wait

check "-- ends the options" "$want" "$("$cli" odds --paytable "$table" -- 2>&1)"
"$cli" odds -- 10 >/dev/null 2>"$folder/err"
check "a word after --: status" 2 "$?"
check "a word after --" "quindo-cli: unexpected argument '10'" "$(head -1 "$folder/err")"
"$cli" odds 10 >/dev/null 2>"$folder/err"
check "a stray word" "quindo-cli: unexpected argument '10'" "$(head -1 "$folder/err")"
"$cli" odds --paytable - </dev/null >/dev/null 2>"$folder/err"
check "a device as the standard input: status" 1 "$?"
check "a device as the standard input" 'quindo-cli: Cannot open file "-": not a file or a pipe' "$(cat "$folder/err")"

echo "$passed passed, $failed failed"
((failed == 0))
