#!/usr/bin/env bash
# scripts/build over a stand-in cmake that records its calls: a first build configures, a
# rebuild without arguments only builds, and arguments given over an existing build folder
# configure again with them, and other arguments or VESSORA_BUILD_TARGETS name the only targets
# built.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
cat >"$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_CALLS"
if [[ $1 == -S ]]; then touch "$4/build.ninja"; fi
STUB
chmod +x "$work/bin/cmake"
export PATH="$work/bin:$PATH" CMAKE_CALLS="$work/calls" VESSORA_BUILD_DIR="$work/build"
mkdir -p "$work/build"

fail() { echo "FAIL: $*"; echo "calls:"; cat "$CMAKE_CALLS"; exit 1; }
run() { : >"$CMAKE_CALLS"; bash "$root/scripts/build" "$@"; }

run -DVESSORA_X=1
grep -q -- "-S . -B $work/build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESSORA_X=1" "$CMAKE_CALLS" || fail "first configure"
grep -q -- "--build $work/build" "$CMAKE_CALLS" || fail "first build"

run
[[ $(grep -c -- "-S " "$CMAKE_CALLS" || true) == 0 ]] || fail "a rebuild without arguments configured"
grep -q -- "--build $work/build" "$CMAKE_CALLS" || fail "rebuild"

run -DVESSORA_X=2 -DCMAKE_BUILD_TYPE=Debug
grep -q -- "-S . -B $work/build -DVESSORA_X=2 -DCMAKE_BUILD_TYPE=Debug" "$CMAKE_CALLS" || fail "arguments over an existing folder"
[[ $(sed -n 2p "$CMAKE_CALLS") == "--build $work/build --parallel"* ]] || fail "build after the new configure"
VESSORA_BUILD_TARGETS="a_tests b_tests" run
[[ $(cat "$CMAKE_CALLS") == "--build $work/build --parallel "*" --target a_tests --target b_tests" ]] || fail "only the named targets"
run vessora vessora-screens
[[ $(grep -c -- "-S " "$CMAKE_CALLS" || true) == 0 ]] || fail "naming targets configured"
grep -q -- "--build $work/build --parallel [0-9]* --target vessora --target vessora-screens\$" "$CMAKE_CALLS" \
  || fail "targets"

run -DVESSORA_X=3 vessora
grep -q -- "-S . -B $work/build -DVESSORA_X=3\$" "$CMAKE_CALLS" || fail "an option beside a target"
grep -q -- "--target vessora\$" "$CMAKE_CALLS" || fail "a target beside an option"
echo "scripts/build: ok"
