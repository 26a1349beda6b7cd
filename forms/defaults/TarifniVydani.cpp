/*
 * Assembles the tariff editions from three sources: amounts in the code, rows of the resource file
 * laid over them, and editions computed from earlier ones. sestavit first merges the file rows
 * that NacistStatutarniTarify parsed, then walks the editions in order and derives the dependent
 * ones with NasobitTarif. GetTarifniVydani runs this once and hands out the same table afterwards.
 * An edition is identified by its position in the list, which other code relies on as well.
 */
#include "forms/defaults/TarifniVydani.h"

#include <QFile>
#include <QStringList>

namespace {

// The base of a derived edition: the index of an earlier edition and the factor (ten-
// thousandths; 10000 copies the amounts).
struct Odvozeni
{
    // A zero-based index, while the edition numbers in the remarks below start at 1: {4, 10700}
    // refers to edition 5. A negative value marks an edition with amounts of its own.
    int zaklad = -1;
    qint32 faktor = 10000;
};

// Either odvozeni names a base and castky stays empty, or castky holds the edition's own classes.
struct Definice
{
    quint16 rok, mesic, den;
    quint8 typ, zvyseni, pocetTrid;
    quint16 posledniRokZacatku;
    Odvozeni odvozeni;
    std::map<quint8, TarifniCastky> castky;
};

// The built-in rows give the first and the last class of each tabled edition; the statutory
// tables in the resource file give whole editions where they could be sourced. Classes that
// neither holds are left to be entered (or imported) by the firm.
std::vector<TarifniVydani> sestavit()
{
    // Positions are references: the base indices, the edition numbers in the resource file and
    // kVydani102Z2007 in InitTarifniTridy.cpp all count on them. Inserting or moving an entry
    // shifts them all, while appending at the end does not. A base must stand before the editions
    // derived from it.
    const std::vector<Definice> definice = {
        // 1: 1.1.2000
        {2000,
         1,
         1,
         0,
         0,
         12,
         2000,
         {},
         {{1, {3250, 3390, 3550, 3700, 3850, 4000, 4170, 4330, 4490, 4660, 4820, 4980}},
          {12,
           {10000, 10520, 11030, 11560, 12070, 12590, 13120, 13640, 14170, 14710, 15230, 15760}}}},
        // 2: 1.1.2001, edition 1 x 1.06
        {2001, 1, 1, 0, 0, 12, 2002, {0, 10600}, {}},
        // 3: 1.3.2002
        {2002,
         3,
         1,
         0,
         0,
         12,
         2002,
         {},
         {{1, {3940, 4100, 4260, 4420, 4600, 4780, 4970, 5160, 5370, 5580, 5800, 6030}},
          {12,
           {12140, 12620, 13120, 13630, 14170, 14730, 15310, 15910, 16540, 17190, 17870, 18570}}}},
        // 4: 1.1.2003
        {2003,
         1,
         1,
         0,
         0,
         12,
         2003,
         {},
         {{1, {4240, 4410, 4580, 4760, 4950, 5140, 5350, 5560, 5780, 6000, 6240, 6490}},
          {12,
           {13120, 13630, 14170, 14730, 15310, 15910, 16540, 17190, 17870, 18570, 19310, 20070}}}},
        // 5: 1.1.2004
        {2004,
         1,
         1,
         0,
         0,
         16,
         2004,
         {},
         {{1, {4550, 4730, 4920, 5110, 5310, 5520, 5740, 5960, 6200, 6440, 6700, 6960}},
          {16,
           {15470, 16080, 16710, 17370, 18060, 18770, 19510, 20280, 21080, 21910, 22770, 23670}}}},
        // 6: 1.1.2005, edition 5 x 1.07
        {2005, 1, 1, 0, 0, 16, 2005, {4, 10700}, {}},
        // 7: 1.1.2006, edition 6 x 1.05
        {2006, 1, 1, 0, 0, 16, 2006, {5, 10500}, {}},
        // 8: 1.1.2007, type 1
        {2007,
         1,
         1,
         1,
         0,
         16,
         0,
         {},
         {{1, {5460, 5670, 5890, 6120, 6350, 6590, 6840, 7100, 7370, 7650, 7940, 8240}},
          {16,
           {18540, 19240, 19970, 20720, 21500, 22310, 23150, 24020, 24930, 25870, 26850, 27860}}}},
        // 9: 1.1.2007, type 1, increase 102 (valid to 31.3.2009)
        {2007,
         1,
         1,
         1,
         102,
         16,
         0,
         {},
         {{1, {6320, 6560, 6810, 7070, 7340, 7620, 7910, 8210, 8520, 8840, 9180, 9530}},
          {16,
           {21440, 22250, 23090, 23960, 24860, 25800, 26770, 27780, 28830, 29920, 31050, 32220}}}},
        // 10: 1.1.2007, type 1, increase 103
        {2007,
         1,
         1,
         1,
         103,
         16,
         0,
         {},
         {{1, {7160, 7430, 7710, 8000, 8310, 8630, 8960, 9300, 9650, 10020, 10400, 10800}},
          {16,
           {24290, 25210, 26160, 27150, 28170, 29230, 30330, 31470, 32660, 33890, 35170, 36500}}}},
        // 11: 1.4.2009, type 1, as edition 9
        {2009, 4, 1, 1, 0, 16, 0, {8, 10000}, {}},
        // 12: 1.1.2007, type 2, as edition 10
        {2007, 1, 1, 2, 0, 16, 0, {9, 10000}, {}},
        // 13: 1.1.2007, type 4
        {2007,
         1,
         1,
         4,
         0,
         6,
         0,
         {},
         {{1, {9340, 9710, 10100, 10490, 10910, 11340, 11780, 12250, 12730, 13230, 13750, 14300}},
          {6,
           {14990, 15570, 16200, 16810, 17480, 18560, 18890, 19630, 20390, 21210, 22020, 22900}}}},
        // 14: 1.6.2009, type 1, edition 11 x 1.035
        {2009, 6, 1, 1, 0, 16, 0, {10, 10350}, {}},
        // 15: 1.6.2009, type 1, increase 103, edition 10 x 1.035
        {2009, 6, 1, 1, 103, 16, 0, {9, 10350}, {}},
        // 16: 1.6.2009, type 2, as edition 15
        {2009, 6, 1, 2, 0, 16, 0, {14, 10000}, {}},
        // 17: 1.6.2009, type 4, edition 13 x 1.035
        {2009, 6, 1, 4, 0, 6, 0, {12, 10350}, {}},
        // 18: 1.7.2009, type 1, increase 104, edition 15 x 1.035
        {2009, 7, 1, 1, 104, 16, 0, {14, 10350}, {}},
        // 19: 1.7.2009, type 2, increase 102, as edition 18
        {2009, 7, 1, 2, 102, 16, 0, {17, 10000}, {}},
    };
    std::vector<Definice> doplnene = definice;
    // This runs before any derivation, so classes added from the file also reach the editions
    // computed from that one. If the file cannot be opened, the loop has nothing to do and the
    // amounts in the code stand alone.
    for (const StatutarniTarif& t : NacistStatutarniTarify(kSouborTarifu)) {
        if (t.vydani < 1 || std::size_t(t.vydani) > doplnene.size())
            continue;
        // The file counts editions from 1, hence the lower bound above and the subtraction here.
        Definice& d = doplnene[std::size_t(t.vydani - 1)];
        // A row whose date or class does not fit its edition is not the edition's.
        if (d.odvozeni.zaklad >= 0 || t.rok != d.rok || t.mesic != d.mesic || t.den != d.den ||
            t.trida < 1 || t.trida > d.pocetTrid)
            continue;
        // Assignment replaces a built-in row of the same class, and of two file rows for the same
        // edition and class the later one wins.
        d.castky[t.trida] = t.castky;
    }
    std::vector<TarifniVydani> vydani;
    for (const Definice& d : doplnene) {
        TarifniVydani v{
            d.rok, d.mesic, d.den, d.typ, d.zvyseni, d.pocetTrid, d.posledniRokZacatku, d.castky};
        if (d.odvozeni.zaklad >= 0) {
            // The base is read from the finished list, so derivations can chain, each rounding in
            // turn: step 1 of class 1 goes from 4550 in edition 5 to 4870 in edition 6 (x 1.07)
            // and 5120 in edition 7 (x 1.05). A base that is not finished yet makes at() throw
            // std::out_of_range.
            for (const auto& [trida, zaklad] : vydani.at(std::size_t(d.odvozeni.zaklad)).castky) {
                TarifniCastky c{};
                for (std::size_t i = 0; i < c.size(); ++i)
                    c[i] = NasobitTarif(zaklad[i], d.odvozeni.faktor);
                v.castky.emplace(trida, c);
            }
        }
        vydani.push_back(std::move(v));
    }
    return vydani;
}

} // namespace

std::vector<StatutarniTarif> NacistStatutarniTarify(const QString& cesta)
{
    std::vector<StatutarniTarif> radky;
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        return radky;
    const QStringList text = QString::fromUtf8(soubor.readAll()).split(u'\n');
    for (const QString& radek : text) {
        if (radek.startsWith(u'#') || radek.trimmed().isEmpty())
            continue;
        // Trimming also removes a carriage return or tabs at the end, so a row whose last amounts
        // are blank has fewer than the 15 fields required below and is skipped.
        const QStringList pole = radek.trimmed().split(u'\t');
        if (pole.size() != 3 + int(std::tuple_size_v<TarifniCastky>))
            continue;
        const QStringList datum = pole[1].split(u'-');
        bool ok = datum.size() == 3;
        StatutarniTarif t{};
        // Any text that is not a number, or is negative, clears ok for the whole row; later good
        // fields cannot set it again.
        const auto cislo = [&ok](const QString& s) {
            bool dobre = false;
            const int n = s.toInt(&dobre);
            ok = ok && dobre && n >= 0;
            return n;
        };
        t.vydani = cislo(pole[0]);
        // The date parts are indexed only when there are exactly three of them; otherwise datum[1]
        // or datum[2] might not exist.
        if (ok) {
            t.rok = quint16(cislo(datum[0]));
            t.mesic = quint16(cislo(datum[1]));
            t.den = quint16(cislo(datum[2]));
        }
        t.trida = quint8(cislo(pole[2]));
        for (std::size_t i = 0; i < t.castky.size(); ++i)
            t.castky[i] = cislo(pole[int(i) + 3]);
        if (ok)
            radky.push_back(t);
    }
    return radky;
}

// For amounts that are not negative, adding 99999 before the integer division rounds up: 3250 x
// 10600 = 34450000 gives 345 and so 3450. With factor 10000 a multiple of 10 comes back unchanged,
// but 5463 would become 5470. The product needs 64 bits, since at that factor 32 bits overflow
// from 214749 crowns.
qint32 NasobitTarif(qint32 castka, qint32 faktor)
{
    // Exactly: ceil(castka x faktor / 100000) x 10.
    const qint64 soucin = qint64(castka) * faktor;
    return qint32((soucin + 99999) / 100000 * 10);
}

// The static is built on the first call, so the resource file is read once; the returned reference
// stays valid until the program's static objects are destroyed.
const std::vector<TarifniVydani>& GetTarifniVydani()
{
    static const std::vector<TarifniVydani> vydani = sestavit();
    return vydani;
}
