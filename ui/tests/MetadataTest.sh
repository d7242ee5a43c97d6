#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators without
# an error, a warning or a hint; the metadata with screenshots lists pictures
# that docs/screenshots has, and names the desktop entry it describes.
# Usage: MetadataTest.sh DESKTOP_FILE METAINFO METAINFO_WITH_SCREENSHOTS SCREENSHOTS_DIR
set -uo pipefail
desktop=$1 metainfo=$2 with_screenshots=$3 pictures=$4
passed=0 failed=0

check() {
  if eval "$2"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1"
  fi
}

said=$(desktop-file-validate "$desktop" 2>&1)
check "desktop-file-validate: $said" '[[ $? -eq 0 && -z $said ]]'
for file in "$metainfo" "$with_screenshots"; do
  said=$(appstreamcli validate --no-net --pedantic "$file" 2>&1)
  status=$?
  check "appstreamcli validate $file: $said" '[[ $status -eq 0 ]]'
done

images=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$with_screenshots")
check "no screenshots in $with_screenshots" '[[ -n $images ]]'
for image in $images; do
  check "$image is not in $pictures" '[[ -f $pictures/${image##*/} ]]'
done
check "$metainfo has screenshots, which AppStream takes only as web addresses" \
  '! grep -q "<screenshots>" "$metainfo"'
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
check "the metadata launches '$launchable', not ${desktop##*/}" '[[ $launchable == "${desktop##*/}" ]]'

echo "metadata: $passed passed, $failed failed"
((failed == 0))
