#!/usr/bin/env bash
# Fuzzes the libFuzzer targets of tests/fuzz for SECONDS each (default 60), side by side, under
# AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow included):
#   dialogue_reader  the conversation reader, whose output must read back unchanged
#   script_reader    the driver's script reader, whose lines must split back into their words
#   stored_values    rows of a save as they stand, then a minute of play through every scene
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]. Builds into build-fuzz/ with clang; the corpus grows in
# build-fuzz/corpus/TARGET across runs. Exits non-zero on any crash, leak, hang or sanitizer report,
# leaving the input that found it in build-fuzz/ and the fuzzer's output in build-fuzz/TARGET.log.
set -euo pipefail
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(dialogue_reader script_reader stored_values)
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-fuzz

cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBUDNI_FUZZ=ON -DBUDNI_TESTS=OFF -DBUDNI_BENCH=OFF >/dev/null
cmake --build "$out" -j"$(nproc)" --target "${targets[@]}" >/dev/null

seed() {  # seed TARGET NAME TEXT
  mkdir -p "$out/seeds/$1"
  printf '%s' "$3" > "$out/seeds/$1/$2"
}

# The conversations: the packaged ones and small documents that reach each rule of the reader.
mkdir -p "$out/seeds/dialogue_reader"
cp "$root"/Resources/Russian/*.xml "$out/seeds/dialogue_reader/" 2>/dev/null || true
seed dialogue_reader minimal '<dialogue><node id="0" npc="Привет"><answer text="Пока" exit="True"/></node></dialogue>'
seed dialogue_reader defaults '<dialogue><node><answer/></node></dialogue>'
seed dialogue_reader attributes '<dialogue><node id=" -3 " npc="a"><answer text="b" node="+2" exit=" TRUE " set="-1" value="4" greater="2" quest="get_job"/></node></dialogue>'
seed dialogue_reader nested '<d><node id="0"><answer text="a"/><node id="1"><answer text="b"/></node><answer><answer text="c"/></answer></node><answer text="stray"/></d>'
seed dialogue_reader repeated '<dialogue><node id="3" npc="first"/><node id="3" npc="second"/><node id="0"><answer node="3"/></node></dialogue>'
seed dialogue_reader truncated '<dialogue><node id="0"><answer text="a"/></node><node id="1"><answer text="b'
seed dialogue_reader escapes '<?xml version="1.0" encoding="UTF-8"?><dialogue><node id="0" npc="&lt;&amp;&quot;&#1046;&#x9;"><!-- c --><![CDATA[x]]><?pi x?></node></dialogue>'
seed dialogue_reader encoding '<?xml version="1.0" encoding="ISO-8859-1"?><dialogue><node id="0" npc="caf&#233;"/></dialogue>'
seed dialogue_reader doctype '<!DOCTYPE dialogue [<!ENTITY e "x">]><dialogue><node id="0" npc="&e;"/></dialogue>'
cat > "$out/dialogue_reader.dict" <<'DICT'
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

# Scripts: every script the tests play, and the words of the language.
mkdir -p "$out/seeds/script_reader"
cp "$root"/driver_scripts/*.txt "$root"/docs/screenshots.txt "$out/seeds/script_reader/"
seed script_reader quoting $'tap "Спать до утра" # comment\nset msg text "a\\"b\\\\c\\nd"\n\r\n  \t expect x "unclosed'
cat > "$out/script_reader.dict" <<'DICT'
"\""
"\\n"
"\\t"
"\\\""
"\\\\"
"#"
" "
"\x09"
"\x0d\x0a"
"tap "
"set "
"expect "
"scene "
"wait "
"frames "
DICT

# Saves: the rows of a game played through every scene, and rows that are no value of their key.
mkdir -p "$out/seeds/stored_values"
seed stored_values odd $'mon\tint\t99999999999\nmsToWait\tfloat\tnan\nqua_number\tint\t-2147483648\nlif\tint\t-9\nPuzzle\ttext\t1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1\nbuy_moment\ttext\t99999999999999999999999\nisDelivery\tint\t1\nPlacement\tint\t1\nscene_number\ttext\tНигде\n_isNull_\tint\t1\nday\tfloat\t3\nx\t7\ty\n'
if [[ -x $root/build/budni ]]; then
  printf 'start\ntap "Новая игра"\ntap ShowZero\nscene Simulation\nwait 5\nscene City\ntap Работать\nscene Street\nscene Shop\nscene ShopJob\nwait 2\ndump\n' |
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$root/build/budni" --headless --seed 1 --script - \
      > "$out/seeds/stored_values/played" 2>/dev/null || true
fi
{
  printf '"\\x09int\\x09"\n"\\x09float\\x09"\n"\\x09text\\x09"\n"nan"\n"inf"\n"-2147483648"\n"2147483647"\n"99999999999"\n"null"\n"|"\n'
  cut -f1 "$out/seeds/stored_values/"* 2>/dev/null | sort -u | grep -v '^$' | sed 's/\\/\\\\/g; s/"/\\"/g; s/.*/"&"/'
} > "$out/stored_values.dict"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target"
  "$out/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -dict="$out/$target.dict" \
    -artifact_prefix="$out/$target-" -print_final_stats=1 "$out/corpus/$target" "$out/seeds/$target" \
    > "$out/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzzing ${targets[$i]}: ${seconds} s, $(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/${targets[$i]}.log" | grep -o '[0-9]*$') inputs, no fault"
  else
    tail -40 "$out/${targets[$i]}.log"
    echo "fuzzing ${targets[$i]} found a fault (build-fuzz/${targets[$i]}.log)"
    status=1
  fi
done
exit $status
