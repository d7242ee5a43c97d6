#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators without
# an error, a warning or a hint; the metadata with screenshots lists pictures
# that docs/screenshots has, and names the desktop entry it describes. Both
# speak Brazilian Portuguese too. The MIME type of the pay table files, taken
# into a database of its own by update-mime-database, is what the desktop
# finds for a .pay file, and the desktop entry opens it.
# Usage: MetadataTest.sh DESKTOP_FILE METAINFO METAINFO_WITH_SCREENSHOTS SCREENSHOTS_DIR MIME_XML
set -uo pipefail
desktop=$1 metainfo=$2 with_screenshots=$3 pictures=$4 mime=$5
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

entry() { sed -n "s/^$1=//p" "$desktop"; }
check "the desktop entry does not pass the file: '$(entry Exec)'" '[[ $(entry Exec) == "quindo %f" ]]'
type=$(sed -n 's|.*<mime-type type="\([^"]*\)".*|\1|p' "$mime")
check "the MIME type is '$type'" '[[ $type == application/x-quindo-paytable ]]'
check "the desktop entry does not open $type: '$(entry MimeType)'" '[[ ";$(entry MimeType)" == *";$type;"* ]]'
for key in 'Name\[pt_BR\]' 'GenericName\[pt_BR\]' 'Comment\[pt_BR\]'; do
  check "the desktop entry has no $key" '[[ -n $(entry "$key") ]]'
done
for element in name summary; do
  check "the metadata has no $element in pt_BR" 'grep -q "<$element xml:lang=\"pt_BR\">" "$metainfo"'
done
check "the metadata does not provide $type" 'grep -q "<mediatype>$type</mediatype>" "$metainfo"'

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/mime/packages"
cp "$mime" "$data/mime/packages/quindo.xml"
said=$(XDG_DATA_HOME=$data update-mime-database "$data/mime" 2>&1)
check "update-mime-database: $said" '[[ $? -eq 0 && -z $said ]]'
printf '10 5 2\n' >"$data/table.pay"
found=$(XDG_DATA_HOME=$data gio info -a standard::content-type "$data/table.pay" 2>&1 | sed -n 's/.*standard::content-type: //p')
check "a .pay file is '$found' to the desktop" '[[ $found == "$type" ]]'

echo "metadata: $passed passed, $failed failed"
((failed == 0))
