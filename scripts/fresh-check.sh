#!/usr/bin/env bash
# The README's two commands on a pristine Debian 12: a debootstrap minbase root (plus git, make
# and ca-certificates) gets a clone of the commit under test (HEAD, or the ref FRESH_REF), then runs
# `make test` and `make run` without a display, which must write the demo's screenshots.
# Prints one line per command with its time; exits 1 when any of them fails.
#
# The base root is cached in FRESH_CACHE (default /var/cache/zorblet-fresh) and rebuilt when
# it is missing, when its recipe or the package sources changed, or when it is older than
# FRESH_MAX_AGE_DAYS (default 7). Every run starts from an untouched copy of it (an overlay
# whose upper layer is thrown away), so nothing a previous run installed can hide a missing
# install step. Mounts live in a private mount namespace and go away with it, even when the
# script is killed. Logs go to FRESH_LOGS (default build-fresh/ in the work tree).
#   FRESH_JOBS=N  build and test jobs inside the root (default: nproc)
#   FRESH_KEEP=1  keep the run's upper layer for a look afterwards
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=FRESH_CACHE,FRESH_MAX_AGE_DAYS,FRESH_REF,FRESH_JOBS,FRESH_KEEP,FRESH_LOGS \
        bash "$0" "$@"
fi
if [[ -z ${ZORBLET_FRESH_NAMESPACE:-} ]]; then
    export ZORBLET_FRESH_NAMESPACE=1
    exec unshare --mount --propagation private bash "$0" "$@"
fi

cache=${FRESH_CACHE:-/var/cache/zorblet-fresh}
max_age_days=${FRESH_MAX_AGE_DAYS:-7}
ref=${FRESH_REF:-HEAD}
jobs=${FRESH_JOBS:-$(nproc)}
suite=bookworm
include=git,make,ca-certificates
logs=$(realpath -m "${FRESH_LOGS:-build-fresh}")
commit=$(git rev-parse --verify "$ref^{commit}")
mkdir -p "$cache" "$logs"

# The binary package sources this machine uses, e.g. "http://deb.debian.org/debian/ bookworm
# main": the root gets the same mirror, suites and components.
mapfile -t sources < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Created-By: Packages' | awk '$2 ~ /^'"$suite"'/' | sort -u)
mirror=""
for line in "${sources[@]}"; do
    read -r uri release _ <<< "$line"
    if [[ $release == "$suite" ]]; then mirror=$uri; fi
done
mirror=${mirror:-http://deb.debian.org/debian/}

total_start=$SECONDS
failed=0
# step NAME COMMAND...: runs the command with its output in build-fresh/NAME.log and prints
# one line with its time; on failure the log's end follows.
step() {
    local name=$1 start=$SECONDS status=0
    shift
    "$@" > "$logs/$name.log" 2>&1 || status=$?
    local result=ok
    if (( status != 0 )); then result="FAILED (exit $status, see $logs/$name.log)"; fi
    printf 'fresh-check: %-22s %5ss  %s\n' "$name" $((SECONDS - start)) "$result"
    if (( status != 0 )); then
        tail -n 40 "$logs/$name.log" | cut -c1-300 | sed 's/^/    /'
        failed=1
    fi
    return $status
}

# --- the cached base root ---
base=$cache/base
key="debootstrap --variant=minbase --include=$include $suite $mirror; ${sources[*]}"
build_base() {
    rm -rf "$base.new"
    debootstrap --variant=minbase --include="$include" "$suite" "$base.new" "$mirror"
    : > "$base.new/etc/apt/sources.list"
    for line in "${sources[@]}"; do
        echo "deb $line" >> "$base.new/etc/apt/sources.list"
    done
    rm -f "$base.new/var/cache/apt/archives/"*.deb
    rm -rf "$base"
    mv "$base.new" "$base"
    printf '%s\n' "$key" > "$cache/base.key"
}
exec 9> "$cache/lock"
flock 9
if [[ ! -d $base || ! -f $cache/base.key || $(cat "$cache/base.key") != "$key" ||
      -n $(find "$cache/base.key" -mtime "+$max_age_days") ]]; then
    step debootstrap build_base || exit 1
else
    printf 'fresh-check: %-22s %5ss  %s\n' debootstrap 0 "cached ($base)"
fi
flock -u 9

# --- this run's root: the base under a throw-away upper layer ---
# Upper layers of runs that were killed before they could clean up.
for old in "$cache"/run.*; do
    pid=${old##*.}
    if [[ $pid =~ ^[0-9]+$ ]] && ! kill -0 "$pid" 2> /dev/null; then
        rm -rf --one-file-system "$old"
    fi
done
run=$cache/run.$$
rm -rf "$run"
root=$run/root
# The root holds the machine's own /dev: the upper layer is removed only once nothing is
# mounted there any more, and never across into another file system.
cleanup() {
    umount -R "$root" 2> /dev/null || umount -R --lazy "$root" 2> /dev/null || true
    if [[ -n ${FRESH_KEEP:-} ]]; then
        echo "fresh-check: kept $run"
    elif findmnt -rn -o TARGET | grep -q "^$root"; then
        echo "fresh-check: $root is still mounted; $run left in place" >&2
    else
        rm -rf --one-file-system "$run"
    fi
}
trap cleanup EXIT
mkdir -p "$run/upper" "$run/work" "$root"
mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root"
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# As a new user would: a root shell with no display, nothing of this machine's environment.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd /root && $1"
}
git bundle create "$root/root/zorblet.bundle" "$ref" > "$logs/bundle.log" 2>&1
demo_written() {
    in_root "cd zorblet && make run JOBS=$jobs" || return
    local shots
    shots=$(find "$root/root/zorblet/build/demo" -name 'frame_*.png' -size +0 | wc -l)
    echo "screenshots written: $shots"
    (( shots > 0 ))
}
step "git clone" in_root "git clone -q zorblet.bundle zorblet && git -C zorblet checkout -q $commit" &&
    step "make test" in_root "cd zorblet && make test JOBS=$jobs" &&
    step "make run" demo_written || true
printf 'fresh-check: %-22s %5ss  %s\n' "total (${commit:0:12})" $((SECONDS - total_start)) \
    "$([[ $failed == 0 ]] && echo ok || echo FAILED)"
exit $failed
