#!/bin/sh
# Plays a wave file a number of times through the desktop's sound server, PulseAudio or PipeWire.
# PM Tackoras runs it for the clock's chimes, and does not look at what it prints or returns.

usage() {
    echo "usage: playchim.cmd STRIKES WAVE-FILE" >&2
    exit 2
}

[ $# -eq 2 ] || usage
case $1 in '' | *[!0-9]*) usage ;; esac

strikes=$1
while [ "$strikes" -gt 0 ]; do
    paplay --client-name='PM Tackoras' --stream-name=Chime -- "$2" || exit
    strikes=$((strikes - 1))
done
