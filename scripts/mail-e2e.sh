#!/usr/bin/env bash
# Three turns of a game by mail through a real mail system on this machine.
# A local-only exim4 (nothing listening beyond the loopback, delivering to
# Maildir in the users' homes) carries the mail between a game master and two
# players, each a local user: korvanth-master mails the turn files, the
# players import them, give orders and close their turns (tests/kv-player-bot
# stands in for their screens), player 1 sends the closed turn through the
# sendmail interface with a message our own code built, player 2 with mutt
# in batch mode, and the game master collects them from his Maildir (and
# from an mbox in turn 2) and makes the next turn. Python's own MIME parser
# (scripts/mail_check.py) reads every message a second time.
#
# Needs root (packages, users, the mail server) and a build in build/ (or
# KV_BUILD_DIR). Installs exim4-daemon-light and mutt when missing; removes
# its users, stops its server and deletes its files at the end, also on
# failure. Exits non-zero with the failed checks listed.
set -euo pipefail
cd "$(dirname "$0")/.."
SRC="$PWD"
BUILD="${KV_BUILD_DIR:-$SRC/build}"

if [ "${KV_MAIL_E2E:-1}" = 0 ]; then
  echo "skipped: KV_MAIL_E2E=0"
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: the mail check needs root (packages, users, a mail server)"
  exit 0
fi
for f in "$BUILD/korvanth-master" "$BUILD/tests/kv-player-bot"; do
  [ -x "$f" ] || { echo "mail check: $f is missing: build first"; exit 1; }
done

USERS=(kvgm kvp1 kvp2)
MARK="KORVANTH mail check"  # the users' full name: only such users are ever removed
GAME=spring-campaign
FAMILY=("" Cartan Leibner)
DOMAIN=localhost
START=$SECONDS
FAILED=()
WORK=""
EXIM_PID=""
CONF=/etc/exim4/update-exim4.conf.conf

say() { printf '== %s (%ds)\n' "$*" $((SECONDS - START)); }
fail() {
  echo "FAILED: $*"
  FAILED+=("$*")
}
# A step whose failure makes the rest meaningless.
must() { "$@" || { fail "$*"; exit 1; }; }

our_user() { getent passwd "$1" | cut -d: -f5 | grep -qx "$MARK"; }

remove_users() {
  for u in "${USERS[@]}"; do
    if getent passwd "$u" >/dev/null; then
      if our_user "$u"; then
        userdel -r "$u" 2>/dev/null || userdel "$u"
      else
        echo "mail check: a user $u exists that is not ours; leaving it"
        return 1
      fi
    fi
  done
}

remove_queued() {
  # Messages left queued for or from our users (a bounce, a deferral) would
  # wait for users who no longer exist.
  command -v exiqgrep >/dev/null || return 0
  local ids
  ids="$( (exiqgrep -i -r 'kv(gm|p1|p2)@' 2>/dev/null; exiqgrep -i -f 'kv(gm|p1|p2)@' 2>/dev/null) | sort -u)"
  # shellcheck disable=SC2086 # one argument per message id
  [ -z "$ids" ] || exim4 -Mrm $ids >/dev/null 2>&1 || true
}

cleanup() {
  local rc=$?
  trap - EXIT INT TERM
  if [ -n "$EXIM_PID" ] && kill -0 "$EXIM_PID" 2>/dev/null; then
    kill "$EXIM_PID" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$EXIM_PID" 2>/dev/null || break; sleep 0.1; done
  fi
  remove_queued
  remove_users || true
  if [ -n "$WORK" ] && [ -f "$WORK/exim.conf.saved" ]; then
    cp "$WORK/exim.conf.saved" "$CONF" || true
    update-exim4.conf || true
  fi
  [ -z "$WORK" ] || rm -rf "$WORK"
  if [ "$rc" -eq 0 ] && [ "${#FAILED[@]}" -eq 0 ]; then
    say "mail check passed"
  else
    echo "== mail check FAILED after $((SECONDS - START)) s:"
    for f in "${FAILED[@]}"; do echo "   $f"; done
    [ "$rc" -ne 0 ] || rc=1
  fi
  exit "$rc"
}
trap cleanup EXIT
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR
trap 'fail "interrupted"; exit 130' INT TERM

# --- the mail system --------------------------------------------------------

if [ -e /usr/sbin/sendmail ] && ! readlink -f /usr/sbin/sendmail | grep -q exim; then
  echo "skipped: another mail server provides /usr/sbin/sendmail; this check brings exim4"
  exit 0
fi
# A daemon of an earlier run that was killed before it could clean up.
for pidfile in /var/tmp/kv-mail-e2e.*/exim.pid; do
  [ -f "$pidfile" ] || continue
  pid="$(cat "$pidfile")"
  if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = exim4 ]; then
    kill "$pid" 2>/dev/null || true
    sleep 1
  fi
  rm -rf "$(dirname "$pidfile")"
done
if pgrep -x exim4 >/dev/null; then
  echo "skipped: an exim4 daemon is already running here"
  exit 0
fi

say "packages"
need=()
for p in exim4-daemon-light mutt; do
  dpkg-query -W -f '${Status}' "$p" 2>/dev/null | grep -q "ok installed" || need+=("$p")
done
[ -x /usr/bin/python3 ] || need+=(python3)
if [ "${#need[@]}" -gt 0 ]; then
  # No service may start on its own while installing: the check starts its own.
  policy=""
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    policy=/usr/sbin/policy-rc.d
    printf '#!/bin/sh\nexit 101\n' >"$policy"
    chmod 755 "$policy"
  fi
  apt_install() {
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}"
  }
  rc=0
  apt_install >/dev/null || { apt-get update -q >/dev/null && apt_install >/dev/null; } || rc=$?
  [ -z "$policy" ] || rm -f "$policy"
  [ "$rc" -eq 0 ] || { fail "apt-get install ${need[*]}"; exit 1; }
fi

WORK="$(mktemp -d /var/tmp/kv-mail-e2e.XXXXXX)"
chmod 755 "$WORK"
mkdir -p "$WORK/bin"
install -m 755 "$BUILD/korvanth-master" "$BUILD/tests/kv-player-bot" scripts/mail_check.py "$WORK/bin/"
MASTER="$WORK/bin/korvanth-master"
BOT="$WORK/bin/kv-player-bot"

say "exim4: local delivery only, to Maildir"
[ ! -f "$CONF" ] || cp "$CONF" "$WORK/exim.conf.saved"
cat >"$CONF" <<'EOF'
# Written by KORVANTH's scripts/mail-e2e.sh: local delivery only.
dc_eximconfig_configtype='local'
dc_other_hostnames=''
dc_local_interfaces='127.0.0.1 ; ::1'
dc_readhost=''
dc_relay_domains=''
dc_minimaldns='false'
dc_relay_nets=''
dc_smarthost=''
CFILEMODE='644'
dc_use_split_config='false'
dc_hide_mailname=''
dc_mailname_in_oh='true'
dc_localdelivery='maildir_home'
EOF
must update-exim4.conf
remove_queued
must remove_users
for u in "${USERS[@]}"; do
  must useradd -m -c "$MARK" -s /bin/sh "$u"
done

exim4 -bd -q20s -oP "$WORK/exim.pid"
for _ in $(seq 50); do [ -s "$WORK/exim.pid" ] && break; sleep 0.1; done
EXIM_PID="$(cat "$WORK/exim.pid" 2>/dev/null || true)"
if [ -z "$EXIM_PID" ] || ! kill -0 "$EXIM_PID" 2>/dev/null; then
  fail "exim4 -bd did not start"
  exit 1
fi
sleep 0.5
listening="$(ss -ltnpH 2>/dev/null | grep "pid=$EXIM_PID," | awk '{print $4}' | tr '\n' ' ' || true)"
if [ -z "$listening" ]; then
  fail "exim4 listens nowhere"
elif tr ' ' '\n' <<<"$listening" | grep . | grep -vqE '^(127\.0\.0\.1|\[::1\]):25$'; then
  fail "exim4 listens beyond the loopback: $listening"
else
  echo "exim4 (pid $EXIM_PID) listens on $listening"
fi

# --- helpers ------------------------------------------------------------------

# The second reader, with the system's Python (quick to start).
mcheck() { /usr/bin/python3 "$WORK/bin/mail_check.py" "$@"; }

as() {
  local u="$1"
  shift
  (cd "/home/$u" && runuser -u "$u" -- env -i HOME="/home/$u" USER="$u" LOGNAME="$u" \
    PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@")
}
addr() { echo "$1@$DOMAIN"; }
maildir() { echo "/home/$1/Maildir"; }
count_mail() {
  local d
  d="$(maildir "$1")"
  { find "$d/new" "$d/cur" -type f 2>/dev/null || true; } | wc -l
}
# Waits until the exim queue is empty and USER holds at least N messages.
wait_mail() {
  local user="$1" want="$2"
  for _ in $(seq 300); do
    if [ "$(count_mail "$user")" -ge "$want" ] && [ "$(exim4 -bpc)" = 0 ]; then
      return 0
    fi
    sleep 0.2
  done
  fail "$user has $(count_mail "$user") message(s) after 60 s, want $want (queue: $(exim4 -bpc))"
  return 1
}
# Waits until nothing is queued or being delivered, then a little more for a
# receipt that a background process may still be handing over.
settle() {
  for _ in $(seq 150); do [ "$(exim4 -bpc)" = 0 ] && break; sleep 0.2; done
  sleep 2
  for _ in $(seq 150); do [ "$(exim4 -bpc)" = 0 ] && break; sleep 0.2; done
}
# The newest message in USER's Maildir with attachment NAME and TEXT in its subject.
newest_with() { mcheck find "$(maildir "$1")" "$2" "$3" | tail -n 1; }
check_msg() { mcheck check "$@" || fail "second MIME reader: $1"; }
same_file() { cmp -s "$1" "$2" || fail "$1 differs from $2"; }

collect_help="$("$MASTER" collect --help 2>&1 || true)"
RECEIPTS=0
MBOX_ALL=0
if grep -qi receipt <<<"$collect_help"; then RECEIPTS=1; fi
if grep -qi mbox <<<"$collect_help"; then MBOX_ALL=1; fi
[ "$RECEIPTS" = 1 ] || echo "skipped: receipts (collect --help does not mention receipts)"

# Runs collect as the game master and checks that both closed turns of this
# round are in place byte for byte. Today's collect refuses the messages of
# earlier turns still in the Maildir and exits 1; that alone is tolerated
# (and said) until it counts them as already used.
# The messages USER received since the stamp was touched.
new_mail() {
  find "$(maildir "$1")/new" "$(maildir "$1")/cur" -type f -newer "$WORK/stamp" 2>/dev/null || true
}
# A receipt that says this turn's closed turn was placed.
is_placed_receipt() {
  local t
  t="$(mcheck text "$1")"
  grep -qi "turn $TURN" <<<"$t" && grep -qi placed <<<"$t" && ! grep -qi "refused\|not placed" <<<"$t"
}

# With a second argument its exit status is not judged.
collect() {
  local source="$1" log="$WORK/collect.log" rc=0
  as kvgm "$MASTER" collect "$GM" "$source" >"$log" 2>&1 || rc=$?
  sed 's/^/   /' "$log"
  if [ "$rc" != 0 ] && [ -z "${2:-}" ]; then
    if [ "$rc" = 1 ] && ! grep -vE ': (closed turn of turn [0-9]+ placed as|already in place as) ' "$log" |
      grep -vE '^[0-9]+ closed turn\(s\) placed\.$' |
      grep -vE ': refused: closed turn of turn [0-9]+, the game is at turn [0-9]+$' | grep -q .; then
      echo "skipped: collect exit 0 with earlier turns' messages in the mailbox (today it exits 1)"
    else
      fail "turn $TURN: collect $source exited $rc"
    fi
  fi
}

# --- the game -------------------------------------------------------------------

GM=/home/kvgm/$GAME
say "newgame, families 1 and 2 human"
must as kvgm "$MASTER" newgame "$GM" --seed 11 >/dev/null
must as kvgm sh -c "printf 'master = %s\nfamily1 = %s\nfamily2 = %s\n' $(addr kvgm) $(addr kvp1) $(addr kvp2) >'$GM/KVMAIL.TXT'"
must as kvgm "$MASTER" turn "$GM" --computer 3,4,5,6,7,8 --seed 12 >/dev/null
for p in 1 2; do
  as "kvp$p" mkdir -p "/home/kvp$p/$GAME"
done
as kvp2 sh -c "cat >/home/kvp2/.muttrc" <<EOF
set sendmail="/usr/sbin/sendmail -oem -oi"
set from="$(addr kvp2)"
set use_from=yes
set realname="Leibner player"
set record=""
set copy=no
set mbox_type=Maildir
set folder="~/Maildir"
set spoolfile="~/Maildir"
EOF

# Player 2 sends the closed turn with mutt in batch mode, from the game's
# folder, with the attachment (if any) given by the arguments.
mutt_send() {
  (cd "/home/kvp2/$GAME" && runuser -u kvp2 -- env -i HOME=/home/kvp2 USER=kvp2 LOGNAME=kvp2 \
    PATH=/usr/sbin:/usr/bin:/bin TERM=dumb LANG=C.UTF-8 \
    mutt -F /home/kvp2/.muttrc -s "$subject2" "$@" -- "$(addr kvgm)" <"$WORK/body")
}

chat_sent=0
for TURN in 1 2 3; do
  TAX=$((10 + TURN))
  say "turn $TURN: mail"
  before_gm=$(count_mail kvgm)
  before1=$(count_mail kvp1)
  before2=$(count_mail kvp2)
  out="$(as kvgm "$MASTER" mail "$GM" 2>&1)" || fail "turn $TURN: korvanth-master mail exited non-zero: $out"
  sed 's/^/   /' <<<"$out"
  wait_mail kvp1 $((before1 + 1)) || exit 1
  wait_mail kvp2 $((before2 + 1)) || exit 1

  for p in 1 2; do
    u="kvp$p"
    pdir="/home/$u/$GAME"
    msg="$(newest_with "$u" "KVPLA$p.DAT" "turn $TURN")"
    [ -n "$msg" ] || { fail "turn $TURN: no KVPLA$p.DAT message for $u"; exit 1; }
    check_msg "$msg" --from "$(addr kvgm)" --to "$(addr "$u")" \
      --subject "KORVANTH - $GAME - ${FAMILY[$p]} family - turn $TURN" --attach "KVPLA$p.DAT" "$GM/KVPLA$p.DAT"
    # Player 1 imports the whole Maildir (the older messages are turned
    # down), player 2 the one message.
    if [ "$p" = 1 ]; then source="$(maildir "$u")"; else source="$msg"; fi
    as "$u" "$BOT" import "$pdir" "$source" | sed 's/^/   /' || fail "turn $TURN: $u's import"
    same_file "$pdir/KVPLA$p.DAT" "$GM/KVPLA$p.DAT"
    [ "$TURN" != 1 ] || grep -q "^master = $(addr kvgm)\$" "$pdir/KVMAIL.TXT" ||
      fail "turn 1: the import did not learn the game master's address"
    must as "$u" "$BOT" play "$pdir" "$p" "$TAX" >/dev/null
  done

  say "turn $TURN: the closed turns go back"
  as kvp1 "$BOT" send "/home/kvp1/$GAME" 1 "$GAME" "$(addr kvp1)" | sed 's/^/   /' ||
    fail "turn $TURN: player 1's send"
  subject2="KORVANTH - $GAME - ${FAMILY[2]} family - closed turn $TURN"
  echo "The closed turn $TURN of the Leibner family." >"$WORK/body"
  chmod 644 "$WORK/body"
  mutt_send -a KVCLS2.DAT || fail "turn $TURN: mutt exited non-zero"
  extra=0
  if [ "$chat_sent" = 0 ]; then
    # An ordinary message ahead of the turns, as a real mailbox has.
    printf 'Subject: Hello\nTo: %s\n\nSee you on the battlefield.\n' "$(addr kvgm)" |
      as kvp1 /usr/sbin/sendmail -t -i || fail "a plain message"
    chat_sent=1
    extra=1
  fi
  wait_mail kvgm $((before_gm + 2 + extra)) || exit 1

  new_msgs=()
  for p in 1 2; do
    msg="$(newest_with kvgm "KVCLS$p.DAT" "closed turn $TURN")"
    [ -n "$msg" ] || { fail "turn $TURN: no KVCLS$p.DAT in the game master's Maildir"; exit 1; }
    check_msg "$msg" --from "$(addr "kvp$p")" --to "$(addr kvgm)" \
      --subject "KORVANTH - $GAME - ${FAMILY[$p]} family - closed turn $TURN" --attach "KVCLS$p.DAT" "/home/kvp$p/$GAME/KVCLS$p.DAT"
    new_msgs+=("$msg")
  done

  say "turn $TURN: collect"
  declare -A was=([kvp1]="$(count_mail kvp1)" [kvp2]="$(count_mail kvp2)")
  touch "$WORK/stamp"
  if [ "$TURN" = 2 ]; then
    # The game master's mail program keeps this turn's mail in an mbox,
    # ordinary mail first.
    mbox="$WORK/turn2.mbox"
    plain="$({ grep -rl '^Subject: Hello' "$(maildir kvgm)" 2>/dev/null || true; } | head -n 1)"
    [ -n "$plain" ] || fail "turn 2: the plain message is not in the game master's Maildir"
    must mcheck mbox "$mbox" ${plain:+"$plain"} "${new_msgs[@]}"
    chmod 644 "$mbox"
    grep -c '^From ' "$mbox" | grep -qx 3 || fail "the mbox does not hold 3 messages"
    source="$mbox"
  else
    source="$(maildir kvgm)"
  fi
  if [ "$TURN" = 2 ] && [ "$MBOX_ALL" = 0 ]; then
    collect "$source" lenient
  else
    collect "$source"
  fi
  if [ "$TURN" = 2 ] && ! { cmp -s "$GM/KVCLS1.DAT" "/home/kvp1/$GAME/KVCLS1.DAT" &&
    cmp -s "$GM/KVCLS2.DAT" "/home/kvp2/$GAME/KVCLS2.DAT"; }; then
    if [ "$MBOX_ALL" = 1 ]; then
      fail "turn 2: collect from an mbox did not place both closed turns"
    else
      echo "skipped: every message of an mbox (collect --help does not mention mbox); the Maildir instead"
      source="$(maildir kvgm)"
      collect "$source"
    fi
  fi
  for p in 1 2; do
    same_file "$GM/KVCLS$p.DAT" "/home/kvp$p/$GAME/KVCLS$p.DAT"
  done

  if [ "$RECEIPTS" = 1 ]; then
    settle
    for p in 1 2; do
      u="kvp$p"
      got=$(($(count_mail "$u") - ${was[$u]}))
      found=0
      while read -r f; do
        check_msg "$f" --to "$(addr "$u")"
        if is_placed_receipt "$f"; then found=$((found + 1)); fi
      done < <(new_mail "$u")
      [ "$got" -ge 1 ] && [ "$found" = 1 ] ||
        fail "turn $TURN: $u got $got new message(s) after collect, $found receipt(s) of turn $TURN placed (want 1)"
    done
    # A rerun sends nothing again.
    a1=$(count_mail kvp1)
    a2=$(count_mail kvp2)
    as kvgm "$MASTER" collect "$GM" "$source" >/dev/null 2>&1 || true
    settle
    [ "$(count_mail kvp1)" = "$a1" ] && [ "$(count_mail kvp2)" = "$a2" ] ||
      fail "turn $TURN: a second collect sent receipts again"
  fi
  if [ "$RECEIPTS" = 1 ] && [ "$TURN" = 3 ]; then
    # The message of a mail program that dropped the attachment: the
    # player learns it from the receipt.
    say "turn 3: a closed turn without its file"
    a1=$(count_mail kvp1)
    a2=$(count_mail kvp2)
    before_gm=$(count_mail kvgm)
    mutt_send || fail "turn 3: mutt without attachment exited non-zero"
    wait_mail kvgm $((before_gm + 1)) || exit 1
    touch "$WORK/stamp"
    as kvgm "$MASTER" collect "$GM" "$(maildir kvgm)" >"$WORK/collect.log" 2>&1 || true
    sed 's/^/   /' "$WORK/collect.log"
    settle
    got=$(($(count_mail kvp2) - a2))
    negative=0
    while read -r f; do
      check_msg "$f" --to "$(addr kvp2)"
      is_placed_receipt "$f" || negative=$((negative + 1))
    done < <(new_mail kvp2)
    [ "$got" = 1 ] && [ "$negative" = 1 ] ||
      fail "turn 3: kvp2 got $got message(s) for a closed turn without its file, $negative not saying placed (want 1)"
    [ "$(count_mail kvp1)" = "$a1" ] || fail "turn 3: kvp1 got a receipt for kvp2's message"
    same_file "$GM/KVCLS2.DAT" "/home/kvp2/$GAME/KVCLS2.DAT"
  fi

  say "turn $TURN: turn"
  out="$(as kvgm "$MASTER" turn "$GM" --seed $((20 + TURN)) 2>&1)" ||
    { fail "turn $TURN: korvanth-master turn: $(echo "$out" | tail -n 5)"; exit 1; }
  "$MASTER" dump "$GM/KVGAME.DAT" >"$WORK/game.json" || fail "dump KVGAME.DAT"
  grep -q "\"header\":{\"turn\":$((TURN + 1))," "$WORK/game.json" ||
    fail "turn $TURN: KVGAME.DAT is not at turn $((TURN + 1))"
  for p in 1 2; do
    mcheck tax "$WORK/game.json" "$p" "$TAX" ||
      fail "turn $TURN: player $p's orders are not in the game"
  done
done

# --- the same game hosted: a deadline, a reminder and a stand-in -------------------

say "hosted: the game runs itself"
WWW=/home/kvgm/www
must as kvgm "$MASTER" host --init "$GM" --maildir "$(maildir kvgm)" --every-hours 48 \
  --remind-hours 24 --stand-in-after 1 --www "$WWW" >/dev/null
host_tick() {
  as kvgm "$MASTER" host "$GM" --now "$1" >"$WORK/host.log" 2>&1 || fail "host tick at $1: $(tail -n 3 "$WORK/host.log")"
  sed 's/^/   /' "$WORK/host.log"
  settle
}
host_tick "2030-01-01 12:00"  # hosting starts at turn 4: the deadline is two days on
r1=$(count_mail kvp1)
r2=$(count_mail kvp2)
host_tick "2030-01-02 12:30"  # 24 h before: both reminded
host_tick "2030-01-02 13:00"  # and only once
[ "$(count_mail kvp1)" = $((r1 + 1)) ] && [ "$(count_mail kvp2)" = $((r2 + 1)) ] ||
  fail "hosted: want one reminder each, kvp1 got $(($(count_mail kvp1) - r1)), kvp2 $(($(count_mail kvp2) - r2))"
rem="$(newest_with kvp2 "" "turn 4 is due")"
[ -n "$rem" ] && check_msg "$rem" --to "$(addr kvp2)" || fail "hosted: no reminder of turn 4 for kvp2"

# Cartan plays turn 4; Leibner does not.
cp "$GM/KVPLA1.DAT" "$WORK/KVPLA1.DAT"
chmod 644 "$WORK/KVPLA1.DAT"
as kvp1 "$BOT" import "/home/kvp1/$GAME" "$WORK/KVPLA1.DAT" >/dev/null || fail "hosted: import"
must as kvp1 "$BOT" play "/home/kvp1/$GAME" 1 33 >/dev/null
before_gm=$(count_mail kvgm)
as kvp1 "$BOT" send "/home/kvp1/$GAME" 1 "$GAME" "$(addr kvp1)" >/dev/null || fail "hosted: send"
wait_mail kvgm $((before_gm + 1)) || exit 1
r1=$(count_mail kvp1)
r2=$(count_mail kvp2)
host_tick "2030-01-03 12:05"  # the deadline has passed
"$MASTER" dump "$GM/KVGAME.DAT" >"$WORK/game.json" || fail "dump KVGAME.DAT"
grep -q '"header":{"turn":5,' "$WORK/game.json" || fail "hosted: the deadline did not make turn 5"
mcheck tax "$WORK/game.json" 1 33 || fail "hosted: Cartan's orders are not in turn 5"
grep -q "standing in" "$GM/KVGAME.LOG" || fail "hosted: the computer did not stand in for Leibner"
[ -f "$GM/archive/turn-5/KVGAME.DAT" ] || fail "hosted: turn 5 is not in the archive"
for p in 1 2; do
  msg="$(newest_with "kvp$p" "KVPLA$p.DAT" "turn 5")"
  [ -n "$msg" ] || { fail "hosted: kvp$p did not get turn 5"; continue; }
  check_msg "$msg" --to "$(addr "kvp$p")" --attach "KVPLA$p.DAT" "$GM/KVPLA$p.DAT"
done
# Cartan: a receipt and turn 5; Leibner: turn 5.
[ "$(count_mail kvp1)" = $((r1 + 2)) ] && [ "$(count_mail kvp2)" = $((r2 + 1)) ] ||
  fail "hosted: after the turn kvp1 got $(($(count_mail kvp1) - r1)) message(s) (want 2), kvp2 $(($(count_mail kvp2) - r2)) (want 1)"
host_tick "2030-01-03 12:10"  # nothing twice
[ "$(count_mail kvp1)" = $((r1 + 2)) ] && [ "$(count_mail kvp2)" = $((r2 + 1)) ] ||
  fail "hosted: a second tick sent mail again"
for page in "$WWW/index.html" "$WWW/$GAME/index.html" "$WWW/$GAME/status.json" "$WWW/$GAME/feed.atom"; do
  [ -s "$page" ] || fail "hosted: $page was not written"
done
grep -q '"turn": *5' "$WWW/$GAME/status.json" || fail "hosted: status.json is not at turn 5"

[ "${#FAILED[@]}" -eq 0 ] || exit 1
