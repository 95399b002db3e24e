#!/bin/sh
# The replay driver built for Node is the desktop's program: on every script,
# read from a file and from standard input, on its options, on scripts it cannot read,
# outputs it cannot write and input too big for its memory, both end with the
# same status and print byte for byte the same standard output and error.
#   replay_matches.sh DESKTOP_REPLAY NODE_REPLAY_JS NODE_REPLAY_32MB_JS SCRIPT...
set -u
desktop=$1
web=$2
web32mb=$3
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# compare WHAT HOW [DESKTOP NODE_JS]: runs the shell words HOW once with
# $replay standing for the desktop driver and once for the Node one.
compare() {
  for side in desktop node; do
    if [ "$side" = desktop ]; then
      replay=${3:-$desktop}
    else
      replay="node ${4:-$web}"
    fi
    (eval "$2") > "$tmp/$side.out" 2> "$tmp/$side.err"
    echo "status $?" >> "$tmp/$side.err"
  done
  for stream in out err; do
    if ! cmp -s "$tmp/desktop.$stream" "$tmp/node.$stream"; then
      echo "$1: the two drivers' std$stream differ:"
      diff "$tmp/desktop.$stream" "$tmp/node.$stream" | cut -c1-200 | head -5
      failed=1
    fi
  done
}

for script; do
  name=$(basename "$script")
  compare "$name" '$replay "$script"'
  compare "$name from standard input" '$replay - < "$script"'
done

# The command line: the same help, version and refusal.
compare "--help" '$replay --help'
compare "--version" '$replay --version'
compare "an unknown option" '$replay --bogus'

# Malformed scripts, each stopped at its first bad line.
malformed() {
  printf "$2" > "$tmp/$1.txt"
  compare "$1" "\$replay \"$tmp/$1.txt\""
}
malformed unknown_command 'key 32\nfly 3\n'
malformed bad_key 'key x\n'
malformed key_out_of_range 'key 65536\n'
malformed too_many_arguments 'key 1 2 3\n'
malformed negative_tick 'tick -1\n'
malformed missing_value 'rand\n'
malformed random_value_one 'rand 0.5 1\n'
malformed random_nan 'rand nan\n'
malformed random_infinity 'rand inf 1e400\n'
malformed random_hexadecimal 'rand 0x0.8\n'
malformed random_plus 'rand +0.5\n'
malformed random_below_zero 'rand 0.5 -1e-400\n'
malformed random_queue_empty 'key 32\ntick\n'
malformed long_word "key $(printf '%0100000d' 7)\n"
malformed nul_byte 'key 32\000\n'
malformed carriage_returns 'key 32\r\nrand 0.5 0.5 0.5 0.5 0.5 0.5\r\ntick\r\n'
malformed no_final_newline 'key 32\ntick 0'
malformed empty ''
malformed binary '\377\376\001xyz\n'

# Huge: three million random values on one line and a 4 MB comment.
awk 'BEGIN {
  printf "key 32\nrand"
  for (i = 0; i < 3000000; i++) printf " 0.%06d", (i * 7919) % 1000000
  printf "\n#"
  for (i = 0; i < 65536; i++) printf "%064d", 0
  printf "\ntick 40\n"
}' > "$tmp/huge.txt"
compare huge '$replay "$tmp/huge.txt"'

# Scripts that cannot be read.
compare "the root folder" '$replay /'
compare "a folder" '$replay "$tmp"'
compare "a missing file" '$replay "$tmp/missing.txt"'
compare "closed standard input" '$replay - <&-'
compare "closed standard input, no argument" '$replay <&-'

# Outputs that cannot be written. A reader that goes away meets a driver
# still writing: a million firings on the title screen, some 700 MB.
printf 'key 32\nrand 0.5 0.5 0.5 0.5 0.5 0.5\ntick\n' > "$tmp/short.txt"
printf 'tick 1000000\n' > "$tmp/long.txt"
compare "closed standard output" '$replay "$tmp/short.txt" >&-'
compare "a full disk" '$replay "$tmp/short.txt" > /dev/full'
compare "a reader that goes away" \
  '{ $replay "$tmp/long.txt"; echo "driver status $?" >&2; } | head -c 1'

# A line bigger than the memory either driver may have: 100 MB, against the
# desktop's address space held to 64 MB and Node's heap built for 32 MB.
compare "out of memory" \
  '{ printf "key 32\n"; head -c 100000000 /dev/zero | tr "\0" x; } 2> /dev/null | $replay -' \
  "prlimit --as=67108864 $desktop" "$web32mb"

exit $failed
