#!/usr/bin/env bash
# Rounds of every benchmark: the programs of tests/bench and the hand-run benchmark tests (the
# disabled tests whose fixture or name holds "Bench"), in a Release tree, N rounds with the order
# of the benchmarks rotated each round; prints a Markdown table of each ratio's median and range.
# A developer's tool, not run by CI.
#
#   tests/bench/kola.sh [options] BUILD [BUILD_BEFORE]
#
# BUILD is configured (Release) and built from this checkout unless it already holds a
# configured tree, which keeps its own source folder. BUILD_BEFORE, a second tree configured
# from another checkout (e.g. an older commit in a worktree of its own), is run alternately with
# BUILD in each round (the two swap their order each round) and the table shows before -> after.
# A ratio against SQLite's own interface that the older benchmark does not print is taken from
# the time of its run over the baseline's time of BUILD in the same round (the rows are the same).
# A job printed against a floor of its own (tests/bench/BenchPodlaha.h) has its ratio in the
# column "against its floor".
#
# Options:
#   -n N           rounds (5)
#   -j N           build jobs (4)
#   --jen REGEX    only the benchmarks whose name matches (an extended regular expression)
#   --bez-stavby   build nothing, run what is there
#   --instrukce    no rounds: each benchmark with a measured call of its own once under
#                  valgrind --tool=callgrind (the programs at ZULPAS_KOLA_POCET employees, 500
#                  by default; the tests at ZULPAS_BENCH_PRACOVNIKU, 1000, where they read it,
#                  else at their own size: slow); prints the instruction ratio of the measured
#                  call to each baseline
#   --vystup DIR   keep the outputs there (BUILD/kola-<time> otherwise)
# The environment is passed on (ZULPAS_BENCH_PRACOVNIKU, ZULPAS_BENCH_DAVKA, ...).
set -euo pipefail

kol=5
jobs=4
jen=''
stavet=1
instrukce=0
vystup=''
stromy=()
while (($#)); do
  case $1 in
    -n) kol=$2; shift 2 ;;
    -j) jobs=$2; shift 2 ;;
    --jen) jen=$2; shift 2 ;;
    --bez-stavby) stavet=0; shift ;;
    --instrukce) instrukce=1; shift ;;
    --vystup) vystup=$2; shift 2 ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 64 ;;
    *) stromy+=("$(realpath -m "$1")"); shift ;;
  esac
done
if ((${#stromy[@]} < 1 || ${#stromy[@]} > 2)); then
  echo "usage: $0 [options] BUILD [BUILD_BEFORE]" >&2
  exit 64
fi
tady=$(cd "$(dirname "$0")/../.." && pwd)
export QT_QPA_PLATFORM=offscreen
# The benchmarks write where the program's users keep their data, on a disk: the test programs
# put their folders on a memory file system unless a temporary folder is named.
export TMPDIR=${TMPDIR:-/tmp}

# The source folder of a build folder: its own where it is configured, this checkout otherwise.
zdroj_stromu() {
  local cache=$1/CMakeCache.txt
  if [[ -f $cache ]]; then
    sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache"
  else
    echo "$tady"
  fi
}

# The test programs that hold hand-run benchmarks: tests_<folder> for each folder of tests/ with
# a disabled benchmark test.
testove_programy() {
  (cd "$1/tests" && grep -rlE 'TEST(_F)?\([A-Za-z0-9_]*Bench[A-Za-z0-9_]*, DISABLED_|, DISABLED_[A-Za-z0-9_]*Bench' \
    --include='*.cpp' . | cut -d/ -f2 | grep -v '^bench$' | sort -u | sed 's/^/tests_/')
}

programy_bench() {
  (cd "$1/tests/bench" && ls -- *Bench.cpp 2>/dev/null | sed 's/\.cpp$//')
}

for strom in "${stromy[@]}"; do
  src=$(zdroj_stromu "$strom")
  if ((stavet)); then
    cmake -S "$src" -B "$strom" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    # shellcheck disable=SC2046
    ninja -C "$strom" -j "$jobs" $(programy_bench "$src") $(testove_programy "$src") >&2
  fi
done

vystup=${vystup:-${stromy[0]}/kola-$(date -u +%Y%m%dT%H%M%S)}
mkdir -p "$vystup"

# The benchmarks of a tree, one a line: "name<TAB>program<TAB>gtest filter" (the filter empty for
# a program of tests/bench that is no test program).
seznam() {
  local strom=$1 src program
  src=$(zdroj_stromu "$strom")
  for nazev in $(programy_bench "$src"); do
    program=$(find "$strom" -name "$nazev" -type f -perm -u+x -print -quit)
    [[ -n $program ]] || continue
    # A program that takes its numbers of employees as arguments has no filter; the others
    # (Google Test's, Google Benchmark's) run whole.
    if grep -q 'bench::spustit(' "$src/tests/bench/$nazev.cpp"; then
      printf '%s\t%s\t\n' "$nazev" "$program"
    else
      printf '%s\t%s\t%s\n' "$nazev" "$program" '*'
    fi
  done
  for cil in $(testove_programy "$src"); do
    program=$(find "$strom" -name "$cil" -type f -perm -u+x -print -quit)
    [[ -n $program ]] || continue
    "$program" --gtest_list_tests --gtest_also_run_disabled_tests 2>/dev/null | awk -v p="$program" '
      /^[^ ]/ { sada = $1; sub(/\.$/, "", sada); next }
      /^  / { test = $1
              if (test ~ /^DISABLED_/ && (sada ~ /Bench/ || test ~ /Bench/)) {
                nazev = sada "." test; sub(/DISABLED_/, "", nazev)
                printf "%s\t%s\t%s.%s\n", nazev, p, sada, test } }'
  done
}

declare -A program_stromu filtr_stromu
nazvy=()
for i in "${!stromy[@]}"; do
  while IFS=$'\t' read -r nazev program filtr; do
    [[ -z $jen || $nazev =~ $jen ]] || continue
    program_stromu[$i/$nazev]=$program
    filtr_stromu[$i/$nazev]=$filtr
    [[ " ${nazvy[*]} " == *" $nazev "* ]] || nazvy+=("$nazev")
  done < <(seznam "${stromy[$i]}")
done
if ((${#nazvy[@]} == 0)); then
  echo "no benchmark found" >&2
  exit 1
fi

# Reads the outputs and prints the table; with "toggles NAME" only the functions callgrind
# collects in for the benchmark.
rozbor=$(cat <<'PYTHON'
import glob, os, re, statistics, sys

if sys.argv[1] != "toggles":
    vystup, instrukce, stromu, nazvy = sys.argv[1], sys.argv[2] == "1", int(sys.argv[3]), sys.argv[4:]
CISLO = r"(\d+(?:\.\d+)?)"

def pomery(text, nazev):
    """The cases of one output: {label: {measure: value}}. Measures: ms (the run), rows,
    bytes, qt / qtcpu (the ratios against Qt's driver), sq / sqcpu (against SQLite's own
    interface), sqms (the baseline's time), raw (against the system's raw write), rawms."""
    pripady, aktualni, pocet = {}, None, None
    radky = re.sub(r"\x1b\[[0-9;]*m", "", text).splitlines()
    def pripad(stitek):
        return pripady.setdefault(stitek, {})
    for radek in radky:
        if m := re.match(r"employees (\d+)", radek):
            pocet = m.group(1)
            aktualni = f"{pocet} employees"
            continue
        if m := re.match(r"\s*(.+?) against SQLite's own interface \((\d+) rows\): " + CISLO +
                         r" ms,? \(?CPU " + CISLO + r" ms\)?(?:, ratio " + CISLO + ")?", radek):
            p = pripad(aktualni or m.group(1))
            p.update(rows=int(m.group(2)), sqms=float(m.group(3)), sqcpums=float(m.group(4)))
            if m.group(5):
                p["sq"] = float(m.group(5))
            continue
        # The programs of tests/bench: the run's time, the Qt rows, both ratios.
        if aktualni and (m := re.match(r"  ([^:]+): (\d+) ms, CPU (\d+) ms$", radek)):
            p = pripad(aktualni)
            if m.group(1).startswith("raw prepared inserts"):
                p["rows"] = int(re.search(r"of the (\d+)", m.group(1)).group(1))
                p["qtms"] = float(m.group(2))
            elif "ms" not in p:
                p["ms"], p["cpu"] = float(m.group(2)), float(m.group(3))
            continue
        if aktualni and (m := re.match(r"  ratio(?: of the run)?: wall " + CISLO + ", CPU " + CISLO, radek)):
            pripad(aktualni).update(qt=float(m.group(1)), qtcpu=float(m.group(2)))
            continue
        if m := re.match(r"\s*(.+?) ratio: against Qt's driver wall " + CISLO + ", CPU " + CISLO +
                         "; against SQLite's interface wall " + CISLO + ", CPU " + CISLO, radek):
            p = pripad(aktualni or m.group(1))
            p.update(qt=float(m.group(2)), qtcpu=float(m.group(3)), sq=float(m.group(4)),
                     sqcpu=float(m.group(5)))
            continue
        # A job against its floor (BenchPodlaha.h): both times and both ratios.
        if m := re.match(r"\s*(.+?) against (.+?) \((\d+) (bytes|rows)\): " + CISLO + r" ms \(CPU " +
                         CISLO + r" ms\) against " + CISLO + r" ms \(CPU " + CISLO +
                         r" ms\), ratio wall " + CISLO + ", CPU " + CISLO, radek):
            stitek = f"{m.group(1)}, {aktualni}" if aktualni else m.group(1)
            pripad(stitek).update({m.group(4): int(m.group(3))}, ms=float(m.group(5)),
                                  cpu=float(m.group(6)), floorms=float(m.group(7)),
                                  floor=float(m.group(9)), floorcpu=float(m.group(10)))
            continue
        if m := re.match(r"\s*(.+?) against writing its (\d+) bytes raw: " + CISLO + r" ms \(CPU " +
                         CISLO + r" ms\), ratio " + CISLO, radek):
            pripad(m.group(1)).update(bytes=int(m.group(2)), rawms=float(m.group(3)),
                                      raw=float(m.group(5)))
            continue
        # Google benchmark's console lines (the mappers' save).
        if m := re.match(r"(BM_\w+)(?:/\S*)?\s+" + CISLO + r" ms\s+" + CISLO + " ms", radek):
            pripad("save of 1000 employees' month rows")[m.group(1)] = float(m.group(2))
            continue
        if m := re.match(r"mappers / raw prepared inserts: " + CISLO, radek):
            pripad("save of 1000 employees' month rows")["qt"] = float(m.group(1))
        elif m := re.match(r"mappers / inserts through SQLite's own interface: " + CISLO, radek):
            pripad("save of 1000 employees' month rows")["sq"] = float(m.group(1))
        # The selection list: times only, there is no baseline to compare with.
        elif m := re.match(r"  (second open \(warm\)|Ctrl\+End)[^:]*: (\d+) ms", radek):
            pripad(m.group(1))["ms"] = float(m.group(2))
    # The exchange: the export against the bytes, the imports against the rows.
    for vzor, stitek, klic in [
            (r"export (\d+) ms against (\d+) ms raw, ratio " + CISLO, "export of the file", "raw"),
            (r"import (\d+) ms against (\d+) ms raw, ratio " + CISLO, "import into the same firm", "qt"),
            (r"import into an empty new firm: (\d+) ms, rows (\d+)", "import into a new firm", None)]:
        for radek in radky:
            if m := re.match(vzor, radek):
                p = pripad(stitek)
                p["ms"] = float(m.group(1))
                if klic:
                    p[klic] = float(m.group(3))
                    p[klic + "ms"] = float(m.group(2))
                else:
                    p["rows"] = int(m.group(2))
    for radek in radky:
        if m := re.match(r"import against inserting the rows through SQLite's own interface: (\d+) ms, ratio " + CISLO, radek):
            pripad("import into the same firm").update(sqms=float(m.group(1)), sq=float(m.group(2)))
        elif m := re.match(r"  against inserting its rows raw through Qt's driver: (\d+) ms, ratio " + CISLO, radek):
            pripad("import into a new firm").update(qtms=float(m.group(1)), qt=float(m.group(2)))
        elif m := re.match(r"  against inserting its rows through SQLite's own interface: (\d+) ms, ratio " + CISLO, radek):
            pripad("import into a new firm").update(sqms=float(m.group(1)), sq=float(m.group(2)))
        elif m := re.match(r"employees \d+, file (\d+) bytes, rows (\d+)", radek):
            pripad("export of the file")["bytes"] = int(m.group(1))
            pripad("import into the same firm")["rows"] = int(m.group(2))
        elif m := re.match(r"pay-slip (?:XML|text), .* (\d+) bytes: \w+ " + CISLO + " s, raw " + CISLO +
                           " s, ratio " + CISLO, radek):
            stitek = "pay-slip XML export" if "XML" in radek else "pay-slip text export"
            pripad(stitek).update(ms=float(m.group(2)) * 1000, qt=float(m.group(4)),
                                  qtms=float(m.group(3)) * 1000, bytes=int(m.group(1)))
    # A hand-run test: the run's own line names the case the SQLite line names (or, in an older
    # build that prints no SQLite line, the labels of the newer one), with its time and the
    # ratio against the rows inserted through Qt's driver (a PDF writer for the list).
    stitky = set(pripady) | set(vzory_stitku.get(nazev, ()))
    for stitek in stitky:
        hledany = {"2009 list to PDF": "2009 list of"}.get(stitek, stitek)
        for radek in radky:
            if hledany in radek and "against SQLite's own interface" not in radek and \
                    "against writing its" not in radek and "ratio" in radek:
                zbytek = radek[radek.index(hledany) + len(hledany):]
                p = pripad(stitek)
                if "ms" not in p and (m := re.search(r"(?<![\d.])(\d+) ms", zbytek)):
                    p["ms"] = float(m.group(1))
                if "qt" not in p and (m := re.search(r"ratio " + CISLO, zbytek)):
                    p["qt"] = float(m.group(1))
                break
    if "exit status" in text or "[  FAILED  ]" in text:
        for p in pripady.values():
            p["failed"] = 1
    return {k: v for k, v in pripady.items() if v}

def soubory(nazev, strom):
    vysledek = {}
    for cesta in glob.glob(os.path.join(vystup, f"{glob.escape(nazev)}.{strom}.*.txt")):
        kolo = cesta.rsplit(".", 2)[-2]
        if kolo.isdigit():
            vysledek[int(kolo)] = open(cesta, errors="replace").read()
    return vysledek

def bunka(hodnoty, des=2):
    hodnoty = [h for h in hodnoty if h is not None]
    if not hodnoty:
        return "-"
    med = statistics.median(hodnoty)
    if len(hodnoty) == 1:
        return f"{med:.{des}f}"
    return f"{med:.{des}f} [{min(hodnoty):.{des}f}–{max(hodnoty):.{des}f}]"

def instrukce_funkce(cesta):
    """The inclusive instruction counts of the functions of a callgrind_annotate listing of
    callees (--tree=calling), and of each function's direct callees by name."""
    funkce, volane, aktualni = {}, {}, None
    vzor = re.compile(r"\s*([\d,]+) \([^)]*\)\s+([*>])?\s*(?:\?\?\?|[^:]*):(.*?)(?: \(\d[\d,]*x\))?(?: \[|$)")
    try:
        for radek in open(cesta, errors="replace"):
            m = vzor.match(radek)
            if not m:
                continue
            ir, druh, jmeno = int(m.group(1).replace(",", "")), m.group(2), m.group(3).strip()
            if druh == ">" and aktualni:
                volane.setdefault(aktualni, {})[jmeno] = volane.get(aktualni, {}).get(jmeno, 0) + ir
            elif druh != ">":
                aktualni = jmeno
                funkce.setdefault(jmeno, ir)
    except OSError:
        pass
    return funkce, volane

# The SQLite baseline times its inserts and the commit, not the schema and the rows it copies
# first: its instructions are those of the inserting calls it makes itself (without the commit,
# whose work inside SQLite has no name of its own), so that its ratio is rather too high.
SQLITE_VLOZENI = r"^(sqlite3_(step|bind_\w+|reset)|bench::SqlitePrikaz::krok\(\) const)$"

# The measured calls of each benchmark and its baselines for the instruction ratio: patterns
# of the measured functions' names (their inclusive counts added up: calls that do not nest), of
# the Qt-driver baseline's and of the SQLite baseline's (None where the baseline is no function
# of its own). A benchmark that times several calls of one function, or its baseline inside its
# own body, has no row here (several calls of one function are added up by callgrind's inclusive
# count). A benchmark may have several rows, each measured call of its own printed on its line.
# A store's function is named without its class, which has moved.
MERENE = [
    (r"^VyuctovaniBench$", [r"CBoCasovyStav::RunVyuctovani\("], r"bench::vlozitPrimo\(",
     r"bench::sqliteVlozit\("),
    (r"^(SestavyBench|PrijmySSPBench)$",
     [r"CZulpasZdrojeSestav::RunForVyber\(", r"CZulpasZdrojeSestav::ReleaseZdroje\("],
     r"bench::vlozitPrimo\(", r"bench::sqliteVlozit\("),
    (r"^DpzvStoreTest\.", [r"::InsertDpzvD2\("], None, r"bench::sqliteVlozit\("),
    (r"^CDBSestavyPrijemSSPTest\.", [r"::SavePrijemSSP\("], None,
     r"bench::sqliteVlozit\("),
    (r"^CBoUcetniDavkaTest\.", [r"CBoUcetniDavka::Dokoncit\("], None, r"bench::sqliteVlozit\("),
    (r"^PrehledyBenchmarkTest\.OverviewStores", [r"::WriteSocial\(",
     r"::WriteZdrav\("], None, r"bench::sqliteVlozit\("),
    (r"^Konverze(Na800|Cela)Test\.", [r"CKonverzeAccessDB::Convert\("], None,
     r"bench::sqliteVlozit\("),
    # The pay-slip exports: the twelve months' calls added up. Their baseline, the raw write of
    # the same bytes, is the system's work, not instructions of its own. The XML benchmark's own
    # read of the lines after each export lies outside the collected call and is not counted;
    # callgrind still counts its calls (at no cost) in the profile's call counts.
    (r"^VypListekXMLBenchmarkTest\.", [r"CBoExportVypListekXML::ExportXml\("], None, None),
    (r"^VLExportTxtBenchmarkTest\.", [r"CBoVLExportTxt::ExportTxt\("], None, None),
    # The exchange: its export of the file, and its two imports (into the same firm and into a
    # new one) against the two runs of the SQLite baseline, one for each import.
    # The jobs against a floor of their own (BenchPodlaha.h): the floor's function stands in the
    # column of the Qt-driver baseline.
    (r"^ArchivBench$", [r"CDaoZulpasDataPrihlaseni::ArchiveZip\("], r"::zabalit\(", None),
    (r"^ArchivBench$", [r"CDaoZulpasDataPrihlaseni::RestoreZip\("], r"::rozbalit\(", None),
    (r"^VymenaBenchmarkTest\.", [r"CZulpas40Doc::ExportPracovniku\("], None, None),
    (r"^VymenaBenchmarkTest\.", [r"CZulpas40Doc::ImportDatFile\("], None,
     r"bench::sqliteVlozit\("),
]

if sys.argv[1] == "toggles":
    # Callgrind's patterns of the same functions: the qualified name and any arguments.
    for vzor_nazvu, program, qt, sq in MERENE:
        if re.search(vzor_nazvu, sys.argv[2]):
            for vzor in program + [v for v in (qt, sq) if v]:
                # A name without its class is any class's (the class has changed over time).
                glob = vzor.replace("\\(", "(*").replace("\\", "")
                print("*" + glob if glob.startswith("::") else glob)
    sys.exit(0)

if instrukce:
    print("Instructions of the measured call and their ratio to each baseline's (SQLite's: its "
          "inserting calls, without the commit).")
    print("| benchmark | tree | measured call | instructions | against Qt's driver (or its floor) | against SQLite's interface |")
    print("|---|---|---|---|---|---|")
    zaklad_sqlite = {}
    for nazev in nazvy:
        for strom in range(stromu):
            funkce, volane = instrukce_funkce(os.path.join(vystup, f"{nazev}.{strom}.callgrind.txt"))
            if not funkce:
                continue
            def najit(vzor):
                if not vzor:
                    return None, None
                kandidati = [(ir, j) for j, ir in funkce.items() if re.search(vzor, j)]
                return max(kandidati) if kandidati else (None, None)
            radku_benchmarku = 0
            for vzor_nazvu, program, qt, sq in MERENE:
                if re.search(vzor_nazvu, nazev):
                    radku_benchmarku += 1
                    nalezene = [najit(v) for v in program]
                    ir = sum(n[0] for n in nalezene if n[0]) or None
                    jmeno = " + ".join(n[1].split("(")[0] for n in nalezene if n[1])
                    qir, _ = najit(qt)
                    _, sjmeno = najit(sq)
                    sir = sum(ir_v for j, ir_v in volane.get(sjmeno, {}).items()
                              if re.match(SQLITE_VLOZENI, j)) if sjmeno else None
                    # An older tree without the SQLite baseline: the newer one's, the same rows.
                    odvozeno = ""
                    if sir:
                        zaklad_sqlite[nazev] = sir
                    elif strom and zaklad_sqlite.get(nazev):
                        sir, odvozeno = zaklad_sqlite[nazev], " (the newer tree's baseline)"
                    pomer = lambda z: f"{ir / z:.2f}" if ir and z else "-"
                    print(f"| {nazev} | {'before' if strom else 'after'} | {jmeno or '-'} | "
                          f"{ir or '-'} | {pomer(qir)} | {pomer(sir)}{odvozeno if ir else ''} |")
            if not radku_benchmarku:
                print(f"| {nazev} | {'before' if strom else 'after'} | no single measured call | "
                      "- | - | - |")
    sys.exit(0)

# The labels the newest tree printed, so that an older tree's lines are found by them.
vzory_stitku = {}
for nazev in nazvy:
    for text in soubory(nazev, 0).values():
        vzory_stitku.setdefault(nazev, set()).update(pomery(text, nazev).keys())

radky_tabulky = []
for nazev in nazvy:
    behy = [{kolo: pomery(text, nazev) for kolo, text in soubory(nazev, strom).items()}
            for strom in range(stromu)]
    stitky = []
    for beh in behy:
        for pripady in beh.values():
            stitky += [s for s in pripady if s not in stitky]
    for stitek in stitky:
        sloupce = {}
        for strom, beh in enumerate(behy):
            for kolo, pripady in sorted(beh.items()):
                p = dict(pripady.get(stitek, {}))
                if not p:
                    continue
                # The older tree's ratio against SQLite's interface from the newer one's baseline
                # of the same round.
                novy = behy[0].get(kolo, {}).get(stitek, {})
                if strom and "sq" not in p and p.get("ms") and novy.get("sqms"):
                    p["sq"], p["sq_odvozeno"] = p["ms"] / novy["sqms"], 1
                if strom and "sqcpu" not in p and p.get("cpu") and novy.get("sqcpums"):
                    p["sqcpu"] = p["cpu"] / novy["sqcpums"]
                if strom and "floor" not in p and p.get("ms") and novy.get("floorms"):
                    p["floor"], p["sq_odvozeno"] = p["ms"] / novy["floorms"], 1
                if strom and "raw" not in p and p.get("ms") and novy.get("rawms"):
                    p["raw"], p["sq_odvozeno"] = p["ms"] / novy["rawms"], 1
                if "BM_UlozeniMappery" in p:
                    p["ms"] = p["BM_UlozeniMappery"]
                    if "sq" not in p and novy.get("BM_UlozeniSqlite"):
                        p["sq"], p["sq_odvozeno"] = p["ms"] / novy["BM_UlozeniSqlite"], 1
                for k, v in p.items():
                    sloupce.setdefault((strom, k), []).append(v)
        def sl(k, des=2):
            casti = [bunka(sloupce.get((s, k), []), des) for s in reversed(range(stromu))]
            return " → ".join(casti)
        # The rows or bytes are the same in every round and tree: one figure, else each tree's.
        velikost = "-"
        for klic, jednotka in (("rows", ""), ("bytes", " B")):
            hodnoty = {v for s in range(stromu) for v in sloupce.get((s, klic), [])}
            if len(hodnoty) == 1:
                velikost = f"{hodnoty.pop()}{jednotka}"
                break
            if hodnoty:
                velikost = sl(klic, 0) + jednotka
                break
        qt = sl("qt") if any(sloupce.get((s, "qt")) for s in range(stromu)) else "-"
        if any(sloupce.get((s, "qtcpu")) for s in range(stromu)):
            qt += "; CPU " + sl("qtcpu")
        sq = sl("sq") if any(sloupce.get((s, "sq")) for s in range(stromu)) else "-"
        if any(sloupce.get((s, "sqcpu")) for s in range(stromu)):
            sq += "; CPU " + sl("sqcpu")
        raw = sl("raw") if any(sloupce.get((s, "raw")) for s in range(stromu)) else "-"
        podlaha = sl("floor") if any(sloupce.get((s, "floor")) for s in range(stromu)) else "-"
        if any(sloupce.get((s, "floorcpu")) for s in range(stromu)):
            podlaha += "; CPU " + sl("floorcpu")
        pozn = []
        if any(sloupce.get((s, "sq_odvozeno")) for s in range(1, stromu)):
            pozn.append("before: over the newer tree's baseline")
        if any(sloupce.get((s, "failed")) for s in range(stromu)):
            pozn.append("a run failed")
        radky_tabulky.append(f"| {nazev.split('.')[0]}: {stitek} | {velikost} | {sl('ms', 0)} | {qt} | {sq} | {raw} | {podlaha} | "
                             f"{'; '.join(pozn) or '-'} |")

hlava = "before → after, " if stromu == 2 else ""
print(f"Median [range] of the rounds ({hlava}wall, CPU where printed); rows or bytes of the baseline.")
print("| benchmark | rows or bytes | ms | against Qt's driver | against SQLite's interface | against the raw write | against its floor | notes |")
print("|---|---|---|---|---|---|---|---|")
print("\n".join(radky_tabulky))
zatez = os.path.join(vystup, "zatez.txt")
if os.path.exists(zatez):
    print()
    print("Load (1, 5, 15 min) at the start of each round: " +
          "; ".join(r.strip() for r in open(zatez)))
PYTHON
)

# Runs benchmark `nazev` of tree `i` into the file, prefixed by a valgrind command where given.
spustit() {
  local i=$1 nazev=$2 soubor=$3
  shift 3
  local program=${program_stromu[$i/$nazev]:-} filtr=${filtr_stromu[$i/$nazev]:-}
  [[ -n $program ]] || return 0
  local argumenty=()
  if [[ -n $filtr && $filtr != '*' ]]; then
    argumenty=(--gtest_also_run_disabled_tests "--gtest_filter=$filtr")
  fi
  (cd "$(dirname "$program")" && timeout 3600 "$@" "$program" "${argumenty[@]}" "${ZULPAS_KOLA_ARGUMENTY[@]}") \
    >"$soubor" 2>&1 || echo "exit status $?" >>"$soubor"
}

if ((instrukce)); then
  # Smaller sizes: callgrind runs some fifty times slower. ZULPAS_KOLA_POCET is the number of
  # employees given to the programs of tests/bench that take one.
  export ZULPAS_BENCH_PRACOVNIKU=${ZULPAS_BENCH_PRACOVNIKU:-1000}
  for nazev in "${nazvy[@]}"; do
    # Collected only inside the measured calls and the baselines; a benchmark without a
    # measured call of its own is not run.
    prepinace=()
    while read -r funkce; do
      prepinace+=("--toggle-collect=$funkce")
    done < <(python3 -c "$rozbor" toggles "$nazev")
    ((${#prepinace[@]})) || continue
    for i in "${!stromy[@]}"; do
      [[ -n ${program_stromu[$i/$nazev]:-} ]] || continue
      cg="$vystup/$nazev.$i.callgrind"
      ZULPAS_KOLA_ARGUMENTY=()
      [[ -z ${filtr_stromu[$i/$nazev]} ]] && ZULPAS_KOLA_ARGUMENTY=("${ZULPAS_KOLA_POCET:-500}")
      echo "callgrind: $nazev (${stromy[$i]})" >&2
      spustit "$i" "$nazev" "$vystup/$nazev.$i.txt" valgrind --tool=callgrind \
        --callgrind-out-file="$cg" --dump-instr=no "${prepinace[@]}"
      callgrind_annotate --tree=calling --inclusive=yes --threshold=100 --auto=no "$cg" \
        >"$cg.txt" 2>/dev/null || true
    done
  done
else
  : >"$vystup/zatez.txt"
  for ((kolo = 1; kolo <= kol; kolo++)); do
    echo "round $kolo: load $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$vystup/zatez.txt" >&2
    posun=$(((kolo - 1) % ${#nazvy[@]}))
    poradi=("${nazvy[@]:posun}" "${nazvy[@]:0:posun}")
    stromy_kola=("${!stromy[@]}")
    ((kolo % 2 == 0 && ${#stromy[@]} == 2)) && stromy_kola=(1 0)
    for nazev in "${poradi[@]}"; do
      for i in "${stromy_kola[@]}"; do
        echo "  $nazev (${stromy[$i]})" >&2
        ZULPAS_KOLA_ARGUMENTY=()
        spustit "$i" "$nazev" "$vystup/$nazev.$i.$kolo.txt"
        echo "$kolo $nazev $i $(cut -d' ' -f1-3 /proc/loadavg)" >>"$vystup/zatez-behu.txt"
      done
    done
  done
fi

python3 -c "$rozbor" "$vystup" "$instrukce" "${#stromy[@]}" "${nazvy[@]}"
