# Sourced by the package tests after x-session.sh: the one kolbrin_*.deb for this
# machine's architecture in the folder $1, as $deb.
debs=("$1"/kolbrin_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single kolbrin_*.deb for this architecture in $1"
deb=${debs[0]}
