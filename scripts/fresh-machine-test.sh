#!/usr/bin/env bash
# Runs the test command as a new user would on a machine that has never run it:
# a fresh Debian 12 made with debootstrap, a clone of this repository's checked-out
# commit in it and `bash scripts/test.sh` there. Run it whenever what the scripts
# install changes. Needs root; the packages come from the Debian mirror that this
# machine's apt uses. The new system is removed at the end, unless the tests
# failed: then it stays for a look at its build folders.
set -euo pipefail
cd "$(dirname "$0")/.."

# The URI of the first entry in this machine's apt sources that serves SUITE,
# read from the one-line and the deb822 formats alike.
apt_uri_for() {
    local suite=$1 lists=() sources=() f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do [ ! -f "$f" ] || lists+=("$f"); done
    for f in /etc/apt/sources.list.d/*.sources; do [ ! -f "$f" ] || sources+=("$f"); done
    {
        [ ${#lists[@]} -eq 0 ] || awk -v suite="$suite" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) == suite) print $i
            }' "${lists[@]}"
        [ ${#sources[@]} -eq 0 ] || awk -v suite="$suite" '
            function flush() {
                if ((" " types " ") ~ / deb / && index(" " suites " ", " " suite " ") && enabled != "no")
                    print uris
                types = suites = uris = enabled = ""
            }
            FNR == 1 || /^[ \t]*$/ { flush() }
            /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
            /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
            /^URIs:/ { uris = $2 }
            /^Enabled:/ { enabled = $2 }
            END { flush() }' "${sources[@]}"
    } | sed -n 1p
}

[ "$(id -u)" -eq 0 ] || { echo "fresh-machine-test.sh needs root (debootstrap, mount, chroot)" >&2; exit 2; }
mirror=$(apt_uri_for bookworm)
[ -n "$mirror" ] || { echo "no apt source for bookworm on this machine" >&2; exit 2; }
bash scripts/install-deps.sh fresh-machine

commit=$(git rev-parse HEAD)
root=$(mktemp -d /var/tmp/kolbrin-fresh-machine.XXXXXX)
chmod 755 "$root" # its root folder, open to its users as on any system
mounted=()
slirp=""
passed=no
cleanup() {
    set +e
    [ -z "$slirp" ] || kill "$slirp" 2>/dev/null
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" || umount -R -l "${mounted[i]}"
    done
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        echo "mounts under $root remain; it is left as it is" >&2
    elif [ "$passed" = yes ]; then
        rm -rf --one-file-system "$root"
    else
        echo "the new system stays in $root" >&2
    fi
}
trap cleanup EXIT

echo "== debootstrap bookworm from $mirror into $root"
debootstrap bookworm "$root" "$mirror"
# The updates a machine installed from Debian's installer also gets.
for suite in bookworm-updates bookworm-security; do
    uri=$(apt_uri_for "$suite")
    [ -z "$uri" ] || echo "deb $uri $suite main" >>"$root/etc/apt/sources.list"
done

for fs in dev sys; do
    mount --rbind "/$fs" "$root/$fs"
    mount --make-rslave "$root/$fs"
    mounted+=("$root/$fs")
done

# The new system reaches the network as this one does: where this machine's node
# trusts more certificate authorities (NODE_EXTRA_CA_CERTS, as behind a proxy that
# inspects TLS), npm in the new one gets the same file.
node_ca=()
if [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f "$NODE_EXTRA_CA_CERTS" ]; then
    cp "$NODE_EXTRA_CA_CERTS" "$root/etc/host-node-ca.crt"
    node_ca=(NODE_EXTRA_CA_CERTS=/etc/host-node-ca.crt)
fi

echo "== cloning $commit"
git clone -q --no-checkout "$PWD" "$root/root/kolbrin"
git -C "$root/root/kolbrin" checkout -q "$commit"

echo "== bash scripts/test.sh"
start=$SECONDS
# A machine of its own: its own processes, and its own network, in whose namespace
# the sockets of its X servers and buses are named, so that nothing on this machine
# reaches them. slirp4netns connects that network to this machine's. Whatever the
# tests leave running ends with them.
unshare --net --pid --fork --mount-proc="$root/proc" bash -c '
    for _ in $(seq 300); do
        [ -z "$(ip -4 route show default)" ] || break
        sleep 0.1
    done
    [ -n "$(ip -4 route show default)" ] || { echo "the new system has no network" >&2; exit 1; }
    root=$1 term=$2
    shift 2
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="$term" "$@" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd /root/kolbrin && bash scripts/test.sh"' - "$root" "${TERM:-dumb}" "${node_ca[@]}" &
machine=$!
while [ "$(readlink "/proc/$machine/ns/net")" = "$(readlink /proc/self/ns/net)" ]; do sleep 0.1; done
slirp4netns --configure --mtu=65520 --disable-host-loopback "$machine" tap0 >/dev/null &
slirp=$!
wait "$machine"
passed=yes
minutes() { echo "$(($1 / 60)) min $(($1 % 60)) s"; }
echo "== the test command passed on a fresh machine in $(minutes $((SECONDS - start))), $(minutes "$SECONDS") with the set-up"
