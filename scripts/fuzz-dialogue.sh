#!/usr/bin/env bash
# Fuzzes the conversation reader for SECONDS (default 60) with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer. Builds into build-fuzz/; exits non-zero on any crash, leak or sanitizer report.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-fuzz
mkdir -p "$out/corpus" "$out/seeds"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root" -DBUDNI_RESOURCES_DIR="\"$root/Resources\"" \
  "$root/tests/fuzz/dialogue_reader_fuzz.cpp" \
  "$root/game/story/dialogue_file.cpp" "$root/game/story/dialogue_check.cpp" \
  "$root/platform/log.cpp" "$root/platform/resources.cpp" \
  $(pkg-config --cflags --libs libxml-2.0) -o "$out/dialogue_reader_fuzz"

# Seeds: the packaged conversations and small documents that reach each rule of the reader.
cp "$root"/Resources/Russian/*.xml "$out/seeds/" 2>/dev/null || true
seed() { printf '%s' "$2" > "$out/seeds/$1.xml"; }
seed minimal '<dialogue><node id="0" npc="Привет"><answer text="Пока" exit="True"/></node></dialogue>'
seed defaults '<dialogue><node><answer/></node></dialogue>'
seed attributes '<dialogue><node id=" -3 " npc="a"><answer text="b" node="+2" exit=" TRUE " set="-1" value="4" greater="2" quest="get_job"/></node></dialogue>'
seed nested '<d><node id="0"><answer text="a"/><node id="1"><answer text="b"/></node><answer><answer text="c"/></answer></node><answer text="stray"/></d>'
seed repeated '<dialogue><node id="3" npc="first"/><node id="3" npc="second"/><node id="0"><answer node="3"/></node></dialogue>'
seed truncated '<dialogue><node id="0"><answer text="a"/></node><node id="1"><answer text="b'
seed escapes '<?xml version="1.0" encoding="UTF-8"?><dialogue><node id="0" npc="&lt;&amp;&quot;&#1046;&#x9;"><!-- c --><![CDATA[x]]><?pi x?></node></dialogue>'
seed encoding '<?xml version="1.0" encoding="ISO-8859-1"?><dialogue><node id="0" npc="caf&#233;"/></dialogue>'
seed doctype '<!DOCTYPE dialogue [<!ENTITY e "x">]><dialogue><node id="0" npc="&e;"/></dialogue>'

cat > "$out/xml.dict" <<'DICT'
"<dialogue>"
"</dialogue>"
"<node"
"</node>"
"<answer"
"</answer>"
"/>"
">"
" id=\""
" npc=\""
" text=\""
" node=\""
" exit=\"True\""
" exit=\" true \""
" set=\""
" value=\""
" greater=\""
" quest=\"get_job\""
" quest=\"TestQuest\""
"\""
"-2147483648"
"2147483647"
"&amp;"
"&lt;"
"&#"
"&#x"
"<![CDATA["
"]]>"
"<!--"
"-->"
"<?xml version=\"1.0\"?>"
" encoding=\"UTF-16\""
"<!DOCTYPE"
"<!ENTITY"
"xmlns:x=\"urn:x\""
DICT

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$out/dialogue_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict="$out/xml.dict" -artifact_prefix="$out/" -print_final_stats=1 "$out/corpus" "$out/seeds"
