#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelmarki authors
# SPDX-License-Identifier: MIT
#
# What a test leaves behind: nothing, however it ends. A throw-away test
# starts its display, registers a clean-up, then sets an EXIT trap of its
# own that exits, as a test should not, and passes, fails or is ended by a
# signal. Its clean-ups, the trap's among them, run the last registered first
# while its display still runs; then the display ends and its folder goes.
# Killed outright it runs nothing, and its display still ends with it.
source "$(dirname "$0")/lib.sh"

cat >"$WORK/throw-away.sh" <<'TEST'
source "$LIB"
start_display
on_exit 'kill -0 "$XVFB_PID" && echo registered >>"$SEEN.ran"'
trap 'kill -0 "$XVFB_PID" && echo trapped >>"$SEEN.ran"; exit' EXIT
echo "$XVFB_PID $WORK" >"$SEEN"
case $HOW in
passes) exit 0 ;;
fails) fail "on purpose" ;;
*) # waits to be ended, on a pipe that nothing writes to
    mkfifo "$WORK/never"
    read -r <>"$WORK/never" ;;
esac
TEST

# What a throw-away test left that is not yet known to be gone: ended when
# a check fails.
test_pid= xvfb= folder=
end_left() {
    [[ -z $test_pid ]] || kill "$test_pid" 2>/dev/null
    [[ -z $xvfb || $(cat "/proc/$xvfb/comm" 2>/dev/null) != Xvfb ]] || kill "$xvfb"
    [[ -z $folder ]] || rm -rf "$folder"
}
on_exit end_left

# Each case: how the test ends, its status, the clean-ups that ran in order.
cases=(
    "passes 0 trapped registered"
    "fails 1 trapped registered"
    "TERM 143 trapped registered"
    "KILL 137"
)
for case in "${cases[@]}"; do
    read -r how status ran <<<"$case"
    seen=$WORK/$how
    HOW=$how SEEN=$seen LIB=$(dirname "$0")/lib.sh bash "$WORK/throw-away.sh" "$GAME" >"$seen.log" 2>&1 &
    test_pid=$!
    eventually test -s "$seen" || fail "$how: the test started no display: $(cat "$seen.log")"
    read -r xvfb folder <"$seen"
    [[ $how == passes || $how == fails ]] || kill "-$how" "$test_pid"
    eventually ended "$test_pid" || fail "$how: the test did not end: $(cat "$seen.log")"
    result=0
    wait "$test_pid" 2>/dev/null || result=$? # 2>: no word of the kill
    test_pid=
    ((result == status)) || fail "$how: status $result, not $status: $(cat "$seen.log")"
    [[ $(echo $(cat "$seen.ran" 2>/dev/null)) == "$ran" ]] ||
        fail "$how: ran '$(echo $(cat "$seen.ran" 2>/dev/null))' with the display up, not '$ran': $(cat "$seen.log")"
    eventually ended "$xvfb" || fail "$how: its Xvfb, pid $xvfb, still runs"
    xvfb=
    # Killed outright, it cannot remove its folder.
    [[ $how == KILL || ! -e $folder ]] || fail "$how: its folder $folder is left"
    rm -rf "$folder"
    folder=
done
echo "e2e clean-up: passed"
