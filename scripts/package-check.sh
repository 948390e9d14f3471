#!/usr/bin/env bash
# Builds the Debian package, checks what it holds, validates its desktop entry and AppStream
# metainfo, installs it into a fresh directory tree and starts both programs from there.
#
#   scripts/package-check.sh        leaves the package in build-package/
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh package

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARSEL_BUILD_TESTS=OFF \
  -DTARSEL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-package -j "$(nproc)"
rm -f build-package/tarsel-regex_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/tarsel-regex_*.deb)
echo "package: $deb"

fail() { echo "package check failed: $*" >&2; exit 1; }

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/tarsel-regex ./usr/bin/tarsel-probe \
            ./usr/share/applications/tarsel-regex.desktop \
            ./usr/share/icons/hicolor/scalable/apps/tarsel-regex.svg \
            ./usr/share/metainfo/io.github.tarsel.regex.metainfo.xml \
            ./usr/share/man/man1/tarsel-regex.1.gz ./usr/share/man/man1/tarsel-probe.1.gz; do
  grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done

depends=$(dpkg-deb --field "$deb" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libpcre2-16-0; do
  grep -q "$library" <<<"$depends" || fail "Depends does not name $library"
done
# Every dependency can be met from the archive this machine uses.
apt-get install --simulate --no-install-recommends "./$deb" >/dev/null || fail "apt cannot install the package"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/tarsel-regex.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.tarsel.regex.metainfo.xml" \
  || fail "appstreamcli validate"
for page in tarsel-regex tarsel-probe; do
  # man reports what it cannot format on standard error.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done

# Started from the unpacked tree, without a display: the programs must not need anything from
# the build tree.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tarsel-regex" --version)
echo "started: $version"
grep -q "^tarsel-regex " <<<"$version" || fail "tarsel-regex --version printed '$version'"
# The English window from the unpacked tree: the translation is inside the program. The window
# closes on SIGTERM as a session's end closes it.
english=$(QT_QPA_PLATFORM=offscreen timeout -s TERM 5 "$root/usr/bin/tarsel-regex" --lang en \
  --settings "$root/settings.ini" 2>&1 >/dev/null || true)
grep -q "could not be loaded" <<<"$english" && fail "the English translation did not load: $english"
[ -f "$root/settings.ini" ] || fail "tarsel-regex --lang en did not start and close normally"
echo "started in English"
answer=$(echo '{"pattern":"a(b)","text":"xab","global":true}' | "$root/usr/bin/tarsel-probe")
echo "probe: $answer"
grep -q '"ab"' <<<"$answer" || fail "tarsel-probe did not answer"
echo "package check passed"
