#!/usr/bin/env bash
# The two packages' install components, each installed alone: cli holds the
# command line (no Qt among its libraries), its manual page and completion
# and the examples; window holds the window with its desktop files and the
# pay table files' type; each has the copyright and changelog in its own
# documents folder, and neither holds a file of the other.
# Usage: ComponentsTest.sh BUILD_DIR
set -uo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
passed=0 failed=0

check() {
  if eval "$2"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1"
  fi
}

for component in cli window; do
  cmake --install "$build" --component "$component" --prefix "$root/$component" >/dev/null ||
    { echo "FAIL: cmake --install --component $component"; exit 1; }
done
cli=$root/cli window=$root/window

for file in bin/quindo-cli share/man/man1/quindo-cli.1.gz share/bash-completion/completions/quindo-cli \
  share/quindo/examples/keno-10-spot.pay share/doc/quindo-cli/cli.md; do
  check "cli has no $file" '[[ -f $cli/$file ]]'
done
for file in bin/quindo share/man/man1/quindo.1.gz share/applications/quindo.desktop \
  share/mime/packages/quindo.xml share/doc/quindo/index.html share/doc-base/quindo; do
  check "window has no $file" '[[ -f $window/$file ]]'
done
for pair in "cli quindo-cli" "window quindo"; do
  read -r component package <<<"$pair"
  for file in copyright changelog.gz; do
    check "$component has no share/doc/$package/$file" '[[ -f $root/$component/share/doc/$package/$file ]]'
  done
done
libraries=$(ldd "$cli/bin/quindo-cli" 2>&1)
check "quindo-cli links Qt: $libraries" '! grep -qi qt <<<"$libraries"'
shared=$(comm -12 <(cd "$cli" && find . -type f | sort) <(cd "$window" && find . -type f | sort))
check "both components hold $shared" '[[ -z $shared ]]'

echo "components: $passed passed, $failed failed"
((failed == 0))
