#!/bin/sh
# The replay driver built for Node is the desktop's program: on every script,
# read from a file and from standard input, from every kind of file, on its options,
# on scripts it cannot read, outputs it cannot write and input too big for its
# memory, both end with the same status and print byte for byte the same
# standard output and error. The Node drivers are run through their launchers.
#   replay_matches.sh DESKTOP_REPLAY NODE_REPLAY NODE_REPLAY_32MB SCRIPT...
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
      replay=${4:-$web}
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

# Every kind of file a script is read from: FIFOs (with a writer, a slow one,
# one that closes at once), pipes and sockets, by name and as standard input,
# a character device, names that are not UTF-8, standard descriptors open for
# reading and writing. Each row waits for its writer, so that none outlives it.
mkfifo "$tmp/fifo"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$tmp/socket"
cat > "$tmp/on_socket.py" <<'END'
# on_socket.py SCRIPT COMMAND...: runs COMMAND with a socket for its standard
# input, SCRIPT's bytes sent through it, and ends with its status.
import os, socket, sys
ours, theirs = socket.socketpair()
if os.fork() == 0:
    os.dup2(theirs.fileno(), 0)
    os.execvp(sys.argv[2], sys.argv[2:])
theirs.close()
with open(sys.argv[1], "rb") as script:
    ours.sendall(script.read())
ours.shutdown(socket.SHUT_WR)
sys.exit(os.waitstatus_to_exitcode(os.wait()[1]))
END
latin1=$(printf 'script \351t\351.txt')
cp "$tmp/short.txt" "$tmp/$latin1"
cp "$tmp/short.txt" "$tmp/script été.txt"
while IFS='|' read -r what how; do
  compare "$what" "$how"
done <<'END'
a FIFO with a writer|cat "$tmp/short.txt" > "$tmp/fifo" & $replay "$tmp/fifo"; wait
a FIFO with a slow writer|{ printf "key 32\n"; sleep 0.2; printf "rand 0.5 0.5 0.5 0.5 0.5 0.5\n"; sleep 0.2; printf "tick 3\n"; } > "$tmp/fifo" & $replay "$tmp/fifo"; wait
a FIFO whose writer closes at once|: > "$tmp/fifo" & $replay "$tmp/fifo"; wait
a FIFO with a bad line|printf "key 32\nfly\n" > "$tmp/fifo" & $replay "$tmp/fifo"; wait
a pipe by name|cat "$tmp/short.txt" | $replay /dev/stdin
a pipe as standard input|cat "$tmp/short.txt" | $replay -
a socket as standard input|python3 "$tmp/on_socket.py" "$tmp/short.txt" $replay -
a socket by name|$replay "$tmp/socket"
a character device|$replay /dev/null
a character device as standard input|$replay < /dev/null
a name in Latin-1|$replay "$tmp/$latin1"
a missing name in Latin-1|$replay "$tmp/$latin1.missing"
a name in UTF-8|$replay "$tmp/script été.txt"
standard input read-write|$replay <> /dev/null
standard input read-write, from a file|$replay - <> "$tmp/short.txt"
standard output read-write|$replay "$tmp/short.txt" 1<> /dev/null
standard output read-write to a file|rm -f "$tmp/rw.out"; $replay "$tmp/short.txt" 1<> "$tmp/rw.out"; s=$?; cat "$tmp/rw.out"; exit $s
--help into a closed standard output|$replay --help >&-
--version into a closed standard output|$replay --version >&-
--help into a full disk|$replay --help > /dev/full
--help into a read-write standard output|$replay --help 1<> /dev/null
END

# A file size limit is a full disk: the output up to the limit, one line and
# status 1, where the system would otherwise end the program.
compare "a file size limit" '(ulimit -f 4; exec $replay "$tmp/long.txt")'

# A line bigger than the memory either driver may have: 100 MB, against the
# desktop's address space held to 64 MB and Node's heap built for 32 MB.
compare "out of memory" \
  '{ printf "key 32\n"; head -c 100000000 /dev/zero | tr "\0" x; } 2> /dev/null | $replay -' \
  "prlimit --as=67108864 $desktop" "$web32mb"

exit $failed
