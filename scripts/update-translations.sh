#!/usr/bin/env bash
# Brings the translation sources up to date with the code: every text in
# tr() or QT_TRANSLATE_NOOP under an area's folders lands in that area's
# translations/<area>_<language>.ts, new ones marked unfinished for the
# translator. Usage: scripts/update-translations.sh [area...] (default all).
# Locations are left out so that moving code does not churn the files.
# The headers are found through src, as the compiler finds them, so that a
# screen's texts get its class's full name (kv::ui::...) as their context.
# KV_TS_DIR writes elsewhere and KV_KEEP_OBSOLETE=1 keeps texts the code no
# longer has (the completeness check uses both).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
LANGUAGES=(de fr es)
TS_DIR=${KV_TS_DIR:-translations}
DROP_OBSOLETE=-no-obsolete
[ "${KV_KEEP_OBSOLETE:-0}" = 1 ] && DROP_OBSOLETE=

folders_of() {
    case "$1" in
        common) echo src/ui/common src/app ;;
        setup | player | turns | battles) echo "src/ui/$1" ;;
        *) echo "unknown area: $1" >&2; return 1 ;;
    esac
}

areas=("$@")
[ ${#areas[@]} -gt 0 ] || areas=(common setup player turns battles)
for area in "${areas[@]}"; do
    read -r -a folders <<<"$(folders_of "$area")"
    for lang in "${LANGUAGES[@]}"; do
        "$LUPDATE" -silent -locations none $DROP_OBSOLETE -source-language en \
            -target-language "$lang" -I src "${folders[@]}" -ts "$TS_DIR/${area}_${lang}.ts"
    done
done
