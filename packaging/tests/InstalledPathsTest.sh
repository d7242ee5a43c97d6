#!/usr/bin/env bash
# Installed below another prefix than the build was configured with, as cpack
# installs the package below /usr: the doc-base entry and the manual pages
# name files of that prefix, and those files are there.
# Usage: InstalledPathsTest.sh BUILD_DIR
set -uo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/elsewhere
passed=0 failed=0

check() {
  if eval "$2"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1"
  fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

# The absolute paths a file names, the manual pages' \- read as -.
paths() { sed 's/\\-/-/g' | grep -oE '/[^ "]*/share/[^ "]*' | sort -u; }

docbase=$prefix/share/doc-base/quindo
check "no doc-base entry" '[[ -f $docbase ]]'
named=$(paths <"$docbase")
check "the doc-base entry names no file" '[[ -n $named ]]'
for page in "$prefix"/share/man/man1/quindo.1.gz "$prefix"/share/man/man1/quindo-cli.1.gz; do
  check "no manual page ${page##*/}" '[[ -f $page ]]'
  named+=$'\n'$(zcat "$page" | paths)
done
while read -r path; do
  [[ -n $path ]] || continue
  check "$path is not below the prefix it was installed to" '[[ $path == "$prefix"/* ]]'
  check "$path is not installed" '[[ -e $path ]]'
done <<<"$named"

echo "installed paths: $passed passed, $failed failed"
((failed == 0))
