// The employment relations and the rows they keep besides their own, the calendars of the
// relation months and the user indicators, through the table operations.

#include "ZamestnanciTestSupport.h"
#include "common/CAoPomeryVyber.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

#include <map>

namespace {

// Runs the relation table operations against a real database and checks both sides of each: the
// columns through SQL counts and the records through the loads. The usual path is to build a
// record with a helper such as pomer() or dovRok(), write it inside zapis, count rows with pocet,
// then load into a TestovaciStroj that collects what the mapper hands over. The fixture supplies
// m_data, m_stroj and the SQL helpers. Rows of a second employee or relation are often added, so
// that a statement with too wide a condition shows up in the counts.
class PomerMapperTest : public DataSetTest
{
};

// Fills nearly every field with a value of its own, so that swapped or forgotten columns make
// IsStejnyZaznam fail after a round trip. A field added to the record should get a distinct value
// here too.
CAoPracPomerS pomer(quint16 cislo)
{
    CAoPracPomerS p(cislo);
    p.priorit = 2;
    p.logicky_neuplny = -1;
    // Both kinds are above 50 on purpose: 53 is stored as 3 and 61 as 11, which the round trip
    // test counts in the table.
    p.druh = 53;
    p.druh07 = 61;
    p.zapoc_mesice = 0x0104;
    p.zapoc_mucast = 0x2;
    p.zapoc_trvale = 0x1002;
    p.flg_dovolena = 0x14;
    p.proc_mm = 5000;
    p.predpom = 7;
    p.nastzac = InitDatum(2005, 1, 1);
    p.praczac = InitDatum(2005, 1, 3);
    p.pracvyp = InitDatum(2009, 2, 1);
    p.nempzac = InitDatum(2005, 1, 3);
    p.zdrpzac = InitDatum(2005, 1, 3);
    p.nastup_kod = 1;
    p.konec_kod = 2;
    p.cizi_pojist_id = 3;
    p.pprac_kod = 4;
    p.tdoba_kod = 5;
    p.kvalif_kod = 6;
    p.prcin_kod = 7;
    p.praxe_roku = 12;
    p.praxe_dnu = 200;
    p.platova_trtyp = 1;
    p.platova_trida = 9;
    p.platovy_stupen = 4;
    p.plzak_kod = 8;
    p.tarzv_kod = 9;
    p.pompopis = QStringLiteral("Hlavní");
    p.ppomer_cislo = QStringLiteral("PP-1");
    p.funkce = QStringLiteral("účetní");
    p.kzam = QStringLiteral("4121");
    p.icse = 41210;
    p.narokdovol = 50;
    p.narokzakld = 40;
    p.narokdodat = 10;
    p.stan_pdoba = 480;
    p.vycerppocmes = 4;
    p.proplpocmes = 5;
    p.vracpocmes = 6;
    p.kracpocmes = 7;
    p.l_vycerppocmes = 8;
    p.l_proplpocmes = 9;
    p.l_vracpocmes = 10;
    p.l_kracpocmes = 11;
    p.vycerpbudouc = 12;
    return p;
}

// The record read back is not the one written: the expected copy must have its two kinds reduced
// before the comparison, 53 to 3 and 61 to 11. The other fields have to come back unchanged.
TEST_F(PomerMapperTest, RelationRoundTripsWithItsKindCodesModulo50)
{
    // With no rows the load reports false and leaves the receiver empty, so the caller can tell an
    // employee without relations by the result alone.
    EXPECT_FALSE(m_data.LoadPomery(kFirma, kPracovnik, m_stroj));
    EXPECT_TRUE(m_stroj.pomery.empty());
    zapis([&] {
        m_data.InsertPomer(kFirma, kPracovnik, pomer(1));
        // The same relation number under another employee: both rows are counted in the table, but
        // the load for kPracovnik must return one.
        m_data.InsertPomer(kFirma, kPracovnik + 1, pomer(1));
    });
    // soc_zdr_dan and pdovzac are not taken from the record; the insert writes the constants 0 and
    // NULL into them.
    EXPECT_EQ(pocet("PPOMER", "druh=3 AND druh07=11 AND soc_zdr_dan=0 AND pdovzac IS NULL"), 2);
    EXPECT_TRUE(m_data.LoadPomery(kFirma, kPracovnik, m_stroj));
    ASSERT_EQ(m_stroj.pomery.size(), 1u);
    CAoPracPomerS ocekavany = pomer(1);
    ocekavany.druh = 3;
    ocekavany.druh07 = 11;
    EXPECT_TRUE(m_stroj.pomery[0].IsStejnyZaznam(ocekavany));
    // The period decides which of the two kinds applies: up to December 2008 it is druh (3), from
    // January 2009 druh07 (11). The two asserts sit on both sides of that boundary.
    EXPECT_EQ(m_stroj.pomery[0].GetDruhKod(CAoObdobi(12, 2008)), 3);
    EXPECT_EQ(m_stroj.pomery[0].GetDruhKod(CAoObdobi(1, 2009)), 11);
}

TEST_F(PomerMapperTest, UpdateWritesTheMovedColumnsWithTheirFixedValues)
{
    // The row is made with plain SQL because InsertPomer writes 0 and NULL into soc_zdr_dan and
    // pdovzac. Only a row that starts with 7 and a date can prove that the update resets them.
    sql(QStringLiteral("INSERT INTO PPOMER (firma_id, pracovnik_id, cislo_pp, soc_zdr_dan, "
                       "pdovzac, zapoc_mesice) VALUES (1, 100, 1, 7, '2009-01-01', 3)"));
    ASSERT_TRUE(m_data.LoadPomery(kFirma, kPracovnik, m_stroj));
    CAoPracPomerS nacteny = m_stroj.pomery.at(0);
    // The value 3 must survive both the load and the later update, which shows that the reset
    // concerns the fixed columns and not their neighbours.
    EXPECT_EQ(nacteny.zapoc_mesice, 3);
    nacteny.priorit = 9;
    zapis([&] { m_data.UpdatePomer(kFirma, kPracovnik, nacteny); });
    EXPECT_EQ(pocet("PPOMER", "soc_zdr_dan=0 AND pdovzac IS NULL AND priorit=9 AND "
                              "zapoc_mesice=3"),
              1);
}

// Deleting a relation cascades to UVAZEK, NEPRIT and MZDA. Two relations get the same set of rows,
// so the test sees both that the rows of number 2 go and that those of number 1 stay.
TEST_F(PomerMapperTest, DeletingARelationTakesItsMonthRowsWithIt)
{
    CAoPomerKalendarS kalendar;
    kalendar.kod = 1;
    // The calendar carries its month as a period, while the table operations take it as a number:
    // March 2009 is 903 there, that is the year less 2000, times 100, plus the month.
    kalendar.obdobi = CAoObdobi(3, 2009);
    CBoNeprS neprit(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2400, 1));
    zapis([&] {
        for (quint16 cislo : {1, 2}) {
            m_data.InsertPomer(kFirma, kPracovnik, pomer(cislo));
            m_data.InsertUvazek(kFirma, kPracovnik, 903, cislo, kalendar);
            m_data.InsertNeprit(kFirma, kPracovnik, 903, cislo, neprit);
            // The wage row goes to month 904 and the others to 903, so the delete has to follow
            // the relation number and not a single month.
            m_data.InsertMzda(kFirma, kPracovnik, 904, cislo, neprit);
        }
    });
    zapis([&] { m_data.DeletePomer(kFirma, kPracovnik, pomer(2)); });
    // Each table must have lost its row for relation 2 and kept the one for relation 1; the trace
    // names the table when a count is wrong.
    for (const char* tabulka : {"PPOMER", "UVAZEK", "NEPRIT", "MZDA"}) {
        SCOPED_TRACE(tabulka);
        EXPECT_EQ(pocet(QLatin1String(tabulka), QStringLiteral("cislo_pp=2")), 0);
        EXPECT_EQ(pocet(QLatin1String(tabulka), QStringLiteral("cislo_pp=1")), 1);
    }
    zapis([&] { m_data.DeletePomerPrac(kFirma, kPracovnik); });
    // The sum can be zero only when all four tables are empty, because counts are not negative.
    EXPECT_EQ(pocet("PPOMER") + pocet("UVAZEK") + pocet("NEPRIT") + pocet("MZDA"), 0);
}

// Relations 2, 3 and 4 share their dates, so their kinds 53, 3 and 1 decide and give 4, 3, 2, the
// reverse of their numbers. Relation 1 started later and has no end, so it comes last although its
// kind is 0. Sorting by druh07 (7, 8, 2) would give 4, 2, 3 instead.
TEST_F(PomerMapperTest, RelationListIsOrderedByDatesKindAndNumber)
{
    sql(QStringLiteral(
        "INSERT INTO PPOMER (firma_id, pracovnik_id, cislo_pp, pompopis, praczac, prackon, druh, "
        "druh07) VALUES (1, 100, 1, 'Hlavní', '2005-01-03', NULL, 0, 1),"
        " (1, 100, 2, 'Dohoda', '2001-01-01', '2003-12-31', 53, 7),"
        " (1, 100, 3, 'Druhá', '2001-01-01', '2003-12-31', 3, 8),"
        " (1, 100, 4, 'Výpomoc', '2001-01-01', '2003-12-31', 1, 2)"));
    CAoPomeryVyber pomery;
    EXPECT_EQ(m_data.LoadPomeryVyber(kFirma, kPracovnik, CAoObdobi(3, 2009), pomery), 4);
    QStringList poradi;
    // The key carries druh as it stands in the table: relation 2 is expected as 2/53, without the
    // reduction by 50 that InsertPomer makes.
    for (const auto& [klic, text] : pomery.GetPomery())
        poradi.append(QStringLiteral("%1/%2").arg(klic.cisloPp).arg(klic.druh));
    EXPECT_EQ(poradi, (QStringList{"4/1", "3/3", "2/53", "1/0"}));
    // The last entry is relation 1. Its text has one line each for the description, the start date
    // padded with blanks, the end date and the kind; the end line stays empty because prackon is
    // NULL. For a month of 2009 the kind is druh07, here 1, worded by FormatDruhCinnostiText.
    EXPECT_EQ(pomery.GetPomery().rbegin()->second,
              QStringLiteral("Hlavní\n 3. 1.2005\n\n") + FormatDruhCinnostiText(1) + u'\n');

    // The same rows read for December 2008 must word the older kind. The first entry, relation 4,
    // has druh 1 and druh07 2, so an ending made from 1 shows that druh was taken.
    CAoPomeryVyber roku2008;
    m_data.LoadPomeryVyber(kFirma, kPracovnik, CAoObdobi(12, 2008), roku2008);
    EXPECT_TRUE(roku2008.GetPomery().begin()->second.endsWith(FormatDruhText(1) + u'\n'));
}

// The lookup gets a personal number, not an employee id, so it has to go through PRAC to reach
// PPOMER. The personal number is unique only within a firm here: 0100 exists in firms 1 and 2.
TEST_F(PomerMapperTest, DescriptionTestJoinsTheEmployeeByPersonalNumber)
{
    sql(QStringLiteral("INSERT INTO PRAC (firma_id, ppracovnik_id, osobni_cislo) VALUES "
                       "(1, 100, '0100'), (1, 200, '0200'), (2, 300, '0100')"));
    sql(QStringLiteral("INSERT INTO PPOMER (firma_id, pracovnik_id, cislo_pp, pompopis) VALUES "
                       "(1, 100, 1, 'Hlavní'), (1, 200, 1, NULL), (2, 300, 1, 'Dohoda')"));
    EXPECT_EQ(m_data.ExistsPomerPopis(kFirma, QStringLiteral("0100"), QStringLiteral("Hlavní")), 1);
    // Dohoda belongs to number 0100 of firm 2, so a join that ignored the firm would return 1
    // here.
    EXPECT_EQ(m_data.ExistsPomerPopis(kFirma, QStringLiteral("0100"), QStringLiteral("Dohoda")), 0);
    // A null text is a search for a missing description: it does not match the filled one of 0100,
    // but it does match the NULL of 0200 in the next assert.
    EXPECT_EQ(m_data.ExistsPomerPopis(kFirma, QStringLiteral("0100"), QString()), 0);
    EXPECT_EQ(m_data.ExistsPomerPopis(kFirma, QStringLiteral("0200"), QString()), 1);
    // A quote in a text stays a value.
    EXPECT_EQ(
        m_data.ExistsPomerPopis(kFirma, QStringLiteral("0' OR '1'='1"), QStringLiteral("Hlavní")),
        0);
}

// ---- the rows a relation keeps ----

// One table of the relation's rows: write one row for relations 1 and 3 of the employee and
// one for another employee, change and remove rows, and read them back.
struct RadkyPomeru
{
    // Serves both as the trace label and as the table name in the final count, so it must be the
    // exact SQL name.
    const char* tabulka;
    // The one operation that takes the employee as a parameter, because a row of another employee
    // has to be planted. The other callbacks are bound to kPracovnik.
    std::function<void(CDaoZulpasDataPrihlaseni&, qint32 pracovnik, const CAoPracPomerS&,
                       int hodnota)>
        vloz;
    std::function<void(CDaoZulpasDataPrihlaseni&, const CAoPracPomerS&, int hodnota)> zmen;
    // Deletes one row by its key. The table entries pass a record built with the value 0, which
    // differs from the stored value, so a delete that compared more than the key would remove
    // nothing.
    std::function<void(CDaoZulpasDataPrihlaseni&, const CAoPracPomerS&)> smaz;
    // Removes the rows of one relation without naming a month, year or item number.
    std::function<void(CDaoZulpasDataPrihlaseni&, const CAoPracPomerS&)> smazPomer;
    std::function<void(CDaoZulpasDataPrihlaseni&)> smazPracovnika;
    // The result tells whether at least one row arrived; the test compares it with what the
    // receiver holds.
    std::function<bool(CDaoZulpasDataPrihlaseni&, TestovaciStroj&)> nacti;
    // The relation numbers and the values the receiver got.
    std::function<std::vector<std::pair<quint16, int>>(const TestovaciStroj&)> nactene;
};

// Reduces received rows to pairs of relation number and one chosen field, in the order they
// arrived, so the expected lists also check the order. Callers must name Radek explicitly: a
// lambda converts to the function pointer only when its type is already fixed, and deduction from
// the lambda would fail.
template <class Radek>
std::vector<std::pair<quint16, int>> hodnoty(const TestovaciStroj::Radky<Radek>& radky,
                                             int (*hodnota)(const Radek&))
{
    std::vector<std::pair<quint16, int>> result;
    for (const auto& [cislo, radek] : radky)
        result.emplace_back(cislo, hodnota(radek));
    return result;
}

// Builds the holiday record of 2009 with letosni as the one variable field. Given the same value
// it builds an equal record, which lets the test rebuild the expected record from the value it
// read. The builders below work the same way.
CAoPomerDovRok dovRok(int hodnota)
{
    CAoPomerDovRok r(2009);
    r.uzavreno = 1;
    r.flg_dovolena = 0x04;
    r.pdovzac = InitDatum(2009, 1, 1);
    r.pdovkon = InitDatum(2009, 12, 31);
    r.dvanact = 12;
    r.letosni = qint16(hodnota);
    // A negative number in the record checks that the column keeps the sign; dov() and mes() do
    // the same with kracvmes and prum_hrezimhod.
    r.l_kraczuctov = -3;
    return r;
}

CAoPomerPraxS praxe(int hodnota)
{
    CAoPomerPraxS p;
    // A non-zero marker is required: with 0 the mapper skips insert, update and delete, and the
    // table test would find no rows.
    p.znacka = 1;
    p.cislo = 1;
    p.zamestnavatel = QStringLiteral("Firma B");
    p.praxe_zac = InitDatum(2000, 1, 1);
    p.praxe_kon = InitDatum(2004, 12, 31);
    p.kraceni_kod = 5633;
    p.delka_dny = quint16(hodnota);
    return p;
}

CAoPomerOzpS ozp(int hodnota)
{
    // The month is given to the constructor here, whereas dov, sum and mes set it as a field. It
    // is part of what identifies the row, so it stays 903 for each value.
    CAoPomerOzpS r(903);
    r.stan_pdoba = 480;
    r.pocetprac_fpd = 100;
    r.neonemztp_ph = hodnota;
    return r;
}

CAoPomerDovS dov(int hodnota)
{
    CAoPomerDovS r;
    r.mesic = 903;
    // The field holds 16 bits, so the test values have to stay within the range of qint16 or the
    // rebuilt record would not match.
    r.letosni = qint16(hodnota);
    r.kracvmes = -2;
    r.plat_praxe = 4000;
    r.plat_pstup = 5;
    return r;
}

CAoPomerSumS sum(int hodnota)
{
    CAoPomerSumS r;
    r.mesic = 903;
    r.rokh_odpracov = qint16(hodnota);
    r.rokd_odprstrav = 20;
    r.mzvd_kratitnh = 0x3;
    r.mzvp_kratitnh = 0x4;
    return r;
}

CAoPomerMesS mes(int hodnota)
{
    CAoPomerMesS r;
    r.mesic = 903;
    r.spoj_sumavzakl = hodnota;
    // Has more than four digits so that both stored parts are used: the mapper splits it into
    // 12345 and 6789, and the round trip joins them again.
    r.rodd_zapocvyd = 123456789;
    r.prum_hrezimhod = -10;
    r.prum_plusq4 = 44;
    return r;
}

// Takes six tables through one scenario: insert, read, update, delete by key, delete by relation,
// delete by employee. A new table of this shape needs only another entry with its seven callbacks.
// No PPOMER row is written, so the operations are tried on the child tables alone.
TEST_F(PomerMapperTest, EveryRowTableOfARelationRoundTripsAndIsDeletedByKey)
{
    const RadkyPomeru tabulky[] = {
        {"PPOMER_DOV_ROK",
         [](auto& d, qint32 p, auto& pp, int h) { d.InsertPomerDovRok(kFirma, p, pp, dovRok(h)); },
         [](auto& d, auto& pp, int h) { d.UpdatePomerDovRok(kFirma, kPracovnik, pp, dovRok(h)); },
         [](auto& d, auto& pp) { d.DeletePomerDovRok(kFirma, kPracovnik, pp, dovRok(0)); },
         [](auto& d, auto& pp) { d.DeletePomerDovRokPomer(kFirma, kPracovnik, pp); },
         [](auto& d) { d.DeletePomerDovRokPrac(kFirma, kPracovnik); },
         [](auto& d, auto& s) { return d.LoadPomerDovRok(kFirma, kPracovnik, s); },
         [](const TestovaciStroj& s) {
             // Each row is compared with a record rebuilt from its own value, which covers the
             // remaining fields. The value itself is checked by the caller against the expected
             // list. EXPECT is used because ASSERT returns without a value and would not compile
             // in a lambda that returns one.
             for (const auto& [cislo, r] : s.dovRoky)
                 EXPECT_TRUE(r.IsEqual(dovRok(r.letosni)));
             return hodnoty<CAoPomerDovRok>(s.dovRoky,
                                            [](const auto& r) { return int(r.letosni); });
         }},
        {"PPOMER_PRAXE",
         [](auto& d, qint32 p, auto& pp, int h) { d.InsertPomerPraxe(kFirma, p, pp, praxe(h)); },
         [](auto& d, auto& pp, int h) { d.UpdatePomerPraxe(kFirma, kPracovnik, pp, praxe(h)); },
         [](auto& d, auto& pp) { d.DeletePomerPraxe(kFirma, kPracovnik, pp, praxe(0)); },
         [](auto& d, auto& pp) { d.DeletePomerPraxePomer(kFirma, kPracovnik, pp); },
         [](auto& d) { d.DeletePomerPraxePrac(kFirma, kPracovnik); },
         [](auto& d, auto& s) { return d.LoadPomerPraxe(kFirma, kPracovnik, s); },
         [](const TestovaciStroj& s) {
             for (const auto& [cislo, r] : s.praxe)
                 EXPECT_TRUE(r.IsEqual(praxe(r.delka_dny)));
             return hodnoty<CAoPomerPraxS>(s.praxe, [](const auto& r) { return int(r.delka_dny); });
         }},
        {"PPOMER_OZP",
         [](auto& d, qint32 p, auto& pp, int h) { d.InsertPomerOzp(kFirma, p, pp, ozp(h)); },
         [](auto& d, auto& pp, int h) { d.UpdatePomerOzp(kFirma, kPracovnik, pp, ozp(h)); },
         [](auto& d, auto& pp) { d.DeletePomerOzp(kFirma, kPracovnik, pp, ozp(0)); },
         [](auto& d, auto& pp) { d.DeletePomerOzpPomer(kFirma, kPracovnik, pp); },
         [](auto& d) { d.DeletePomerOzpPrac(kFirma, kPracovnik); },
         [](auto& d, auto& s) { return d.LoadPomerOzp(kFirma, kPracovnik, s); },
         [](const TestovaciStroj& s) {
             for (const auto& [cislo, r] : s.ozp)
                 EXPECT_TRUE(r.IsEqual(ozp(r.neonemztp_ph)));
             return hodnoty<CAoPomerOzpS>(s.ozp, [](const auto& r) { return int(r.neonemztp_ph); });
         }},
        {"PPOMER_DOV",
         [](auto& d, qint32 p, auto& pp, int h) { d.InsertPomerDov(kFirma, p, pp, dov(h)); },
         [](auto& d, auto& pp, int h) { d.UpdatePomerDov(kFirma, kPracovnik, pp, dov(h)); },
         [](auto& d, auto& pp) { d.DeletePomerDov(kFirma, kPracovnik, pp, dov(0)); },
         [](auto& d, auto& pp) { d.DeletePomerDovPomer(kFirma, kPracovnik, pp); },
         [](auto& d) { d.DeletePomerDovPrac(kFirma, kPracovnik); },
         [](auto& d, auto& s) { return d.LoadPomerDov(kFirma, kPracovnik, s); },
         [](const TestovaciStroj& s) {
             for (const auto& [cislo, r] : s.dov)
                 EXPECT_TRUE(r.IsEqual(dov(r.letosni)));
             return hodnoty<CAoPomerDovS>(s.dov, [](const auto& r) { return int(r.letosni); });
         }},
        {"PPOMER_SUM",
         [](auto& d, qint32 p, auto& pp, int h) { d.InsertPomerSum(kFirma, p, pp, sum(h)); },
         [](auto& d, auto& pp, int h) { d.UpdatePomerSum(kFirma, kPracovnik, pp, sum(h)); },
         [](auto& d, auto& pp) { d.DeletePomerSum(kFirma, kPracovnik, pp, sum(0)); },
         [](auto& d, auto& pp) { d.DeletePomerSumPomer(kFirma, kPracovnik, pp); },
         [](auto& d) { d.DeletePomerSumPrac(kFirma, kPracovnik); },
         [](auto& d, auto& s) { return d.LoadPomerSum(kFirma, kPracovnik, s); },
         [](const TestovaciStroj& s) {
             for (const auto& [cislo, r] : s.sum)
                 EXPECT_TRUE(r.IsEqual(sum(r.rokh_odpracov)));
             return hodnoty<CAoPomerSumS>(s.sum,
                                          [](const auto& r) { return int(r.rokh_odpracov); });
         }},
        {"PPOMER_MES",
         [](auto& d, qint32 p, auto& pp, int h) { d.InsertPomerMes(kFirma, p, pp, mes(h)); },
         [](auto& d, auto& pp, int h) { d.UpdatePomerMes(kFirma, kPracovnik, pp, mes(h)); },
         [](auto& d, auto& pp) { d.DeletePomerMes(kFirma, kPracovnik, pp, mes(0)); },
         [](auto& d, auto& pp) { d.DeletePomerMesPomer(kFirma, kPracovnik, pp); },
         [](auto& d) { d.DeletePomerMesPrac(kFirma, kPracovnik); },
         [](auto& d, auto& s) { return d.LoadPomerMes(kFirma, kPracovnik, s); },
         [](const TestovaciStroj& s) {
             for (const auto& [cislo, r] : s.mes)
                 EXPECT_TRUE(r.IsEqual(mes(r.spoj_sumavzakl)));
             return hodnoty<CAoPomerMesS>(s.mes,
                                          [](const auto& r) { return int(r.spoj_sumavzakl); });
         }},
    };
    using Hodnoty = std::vector<std::pair<quint16, int>>;
    const CAoPracPomerS prvni(1);
    const CAoPracPomerS treti(3);
    for (const RadkyPomeru& t : tabulky) {
        SCOPED_TRACE(t.tabulka);
        // Reads into a new receiver each time, since a load may add to what the receiver already
        // holds, and checks that the returned flag agrees with the rows received.
        const auto nacti = [&] {
            TestovaciStroj stroj;
            const bool nacteno = t.nacti(m_data, stroj);
            const Hodnoty result = t.nactene(stroj);
            EXPECT_EQ(nacteno, !result.empty());
            return result;
        };
        EXPECT_EQ(nacti(), Hodnoty());
        // Relation 1 is written for two employees. The value 99 must not appear in any read below,
        // because those are made for kPracovnik.
        zapis([&] {
            t.vloz(m_data, kPracovnik, prvni, 10);
            t.vloz(m_data, kPracovnik, treti, 30);
            t.vloz(m_data, kPracovnik + 1, prvni, 99);
        });
        EXPECT_EQ(nacti(), (Hodnoty{{1, 10}, {3, 30}}));
        // Only relation 3 changes to 31; the 10 of relation 1 would change too if the update left
        // the relation out of its condition.
        zapis([&] { t.zmen(m_data, treti, 31); });
        EXPECT_EQ(nacti(), (Hodnoty{{1, 10}, {3, 31}}));
        zapis([&] { t.smaz(m_data, prvni); });
        EXPECT_EQ(nacti(), (Hodnoty{{3, 31}}));
        // Relation 1 is written again so that the delete by relation has a row to spare: 11 must
        // stay while 31 goes.
        zapis([&] {
            t.vloz(m_data, kPracovnik, prvni, 11);
            t.smazPomer(m_data, treti);
        });
        EXPECT_EQ(nacti(), (Hodnoty{{1, 11}}));
        zapis([&] { t.smazPracovnika(m_data); });
        EXPECT_EQ(nacti(), Hodnoty());
        EXPECT_EQ(pocet(QLatin1String(t.tabulka)), 1); // the other employee's row
    }
}

// The amount is held in two columns, whole ten-thousands and the rest: 123456789 gives 12345 and
// 6789, and reading computes 12345 * 10000 + 6789.
TEST_F(PomerMapperTest, MaternityEarningsAreSplitIntoWholeAndTenThousandths)
{
    CAoPomerMesS zaporny = mes(1);
    zaporny.mesic = 904;
    // A negative amount does not survive the split: -5 is stored as -1 and 0 and comes back as -1,
    // neither -5 nor -10000.
    zaporny.rodd_zapocvyd = -5;
    zapis([&] {
        m_data.InsertPomerMes(kFirma, kPracovnik, CAoPracPomerS(1), mes(1));
        m_data.InsertPomerMes(kFirma, kPracovnik, CAoPracPomerS(1), zaporny);
    });
    EXPECT_EQ(pocet("PPOMER_MES", "mesic=903 AND rodd_zapocvydl=12345 AND rodd_zapocvydw=6789"), 1);
    EXPECT_EQ(pocet("PPOMER_MES", "mesic=904 AND rodd_zapocvydl=-1 AND rodd_zapocvydw=0"), 1);
    m_data.LoadPomerMes(kFirma, kPracovnik, m_stroj);
    ASSERT_EQ(m_stroj.mes.size(), 2u);
    EXPECT_EQ(m_stroj.mes[0].second.rodd_zapocvyd, 123456789);
    EXPECT_EQ(m_stroj.mes[1].second.rodd_zapocvyd, -1);
}

// The 0x04 set by dovRok() must reach flg_dovolena whole, while the separate column jenodpr is
// written as 0.
TEST_F(PomerMapperTest, HolidayYearStoresTheWorkedOnlySwitchInItsFlags)
{
    zapis([&] { m_data.InsertPomerDovRok(kFirma, kPracovnik, CAoPracPomerS(1), dovRok(1)); });
    EXPECT_EQ(pocet("PPOMER_DOV_ROK", "jenodpr=0 AND flg_dovolena=4"), 1);
}

// The marker guards insert, update and delete alike. The unmarked record has the same item number
// as the stored one, so without the guard the last two calls would hit that row.
TEST_F(PomerMapperTest, PracticeWithoutMarkerIsNeverWritten)
{
    CAoPomerPraxS bezZnacky = praxe(100);
    bezZnacky.znacka = 0;
    zapis([&] { m_data.InsertPomerPraxe(kFirma, kPracovnik, CAoPracPomerS(1), bezZnacky); });
    EXPECT_EQ(pocet("PPOMER_PRAXE"), 0);
    zapis([&] { m_data.InsertPomerPraxe(kFirma, kPracovnik, CAoPracPomerS(1), praxe(100)); });
    // A length other than the stored 100, so that an update that went through would be visible in
    // the final count.
    bezZnacky.delka_dny = 5;
    zapis([&] {
        m_data.UpdatePomerPraxe(kFirma, kPracovnik, CAoPracPomerS(1), bezZnacky);
        m_data.DeletePomerPraxe(kFirma, kPracovnik, CAoPracPomerS(1), bezZnacky);
    });
    EXPECT_EQ(pocet("PPOMER_PRAXE", "delka_dny=100"), 1);
}

// ---- calendars and user indicators ----

TEST_F(PomerMapperTest, CalendarKeepsTheWeekdayBindingAndTheMonthsDays)
{
    const quint16 cyklus[] = {480, 480, 480, 480, 480, 0, 0};
    quint16 dny[31];
    // Fills all 31 places although February 2009 has 28 days. Only then do zeros for days 29 to 31
    // prove that the surplus days are dropped and were not simply empty.
    std::fill(std::begin(dny), std::end(dny), quint16(450));
    CAoPomerKalendarS kalendar(true, 5, cyklus, 240, 2, CAoObdobi(2, 2009), dny, 0, 1);
    zapis([&] { m_data.InsertUvazek(kFirma, kPracovnik, 902, 1, kalendar); });
    // The binding to weekdays shares the column with the cycle length: 5 with the bit 0x40 added
    // gives 0x45.
    EXPECT_EQ(hodnota("SELECT delkatur FROM UVAZEK").toInt(), 0x45);
    EXPECT_EQ(hodnota("SELECT delkames FROM UVAZEK").toInt(), 28);
    const QString minden = hodnota("SELECT minden FROM UVAZEK").toString();
    // The days are stored as text of two characters each, 31 * 2 = 62, whatever the length of the
    // month. Day n begins at (n - 1) * 2, so the last six characters are days 29 to 31 and
    // position 54 is day 28, the last one that must be filled.
    ASSERT_EQ(minden.size(), 62);
    EXPECT_EQ(minden.right(6), QStringLiteral("000000"));
    EXPECT_NE(minden.mid(54, 2), QStringLiteral("00"));

    m_data.LoadUvazek(kFirma, kPracovnik, 902, m_stroj);
    m_data.LoadUvazek(kFirma, kPracovnik, 902, m_stroj);
    ASSERT_EQ(m_stroj.kalendare.size(), 2u); // each load hands the row over again
    const CAoPomerKalendarS& nacteny = m_stroj.kalendare[0].second;
    EXPECT_TRUE(nacteny.vazanyNaDny);
    // The length comes back as plain 5: the load takes the binding bit out of the column and puts
    // it into vazanyNaDny.
    EXPECT_EQ(nacteny.delkatur, 5);
    EXPECT_TRUE(nacteny.IsEqual(kalendar));

    kalendar.minpronepr = 300;
    zapis([&] { m_data.UpdateUvazek(kFirma, kPracovnik, 902, 1, kalendar); });
    EXPECT_EQ(pocet("UVAZEK", "minpronepr=300"), 1);
    // This delete takes a firm and a month but no employee. The only row belongs to 902, so
    // removing 903 must leave it alone.
    zapis([&] { m_data.DeleteUvazekMesic(kFirma, 903); });
    EXPECT_EQ(pocet("UVAZEK"), 1);
    zapis([&] { m_data.DeleteUvazek(kFirma, kPracovnik, 902, 1, kalendar); });
    EXPECT_EQ(pocet("UVAZEK"), 0);
}

// The numbers after the employee are relation, month, indicator and value. The two rows with 99
// differ from the wanted ones in just the relation or just the month, so each part of the
// condition is tested separately.
TEST_F(PomerMapperTest, IndicatorValuesOfARelationMonth)
{
    zapis([&] {
        m_data.InsertUzivDataPomer(kFirma, kPracovnik, 1, 903, 3, 30);
        m_data.InsertUzivDataPomer(kFirma, kPracovnik, 1, 903, 5, 50);
        m_data.InsertUzivDataPomer(kFirma, kPracovnik, 2, 903, 3, 99);
        m_data.InsertUzivDataPomer(kFirma, kPracovnik, 1, 904, 3, 99);
    });
    std::map<quint8, qint32> hodnotyMesice;
    m_data.LoadUzivDataPomer(kFirma, kPracovnik, 1, 903, hodnotyMesice);
    EXPECT_EQ(hodnotyMesice, (std::map<quint8, qint32>{{3, 30}, {5, 50}}));
    zapis([&] {
        m_data.DeleteUzivDataPomer(kFirma, kPracovnik, 1, 903, 3);
        m_data.UpdateUzivDataPomer(kFirma, kPracovnik, 1, 903, 5, 55);
    });
    // Emptied so that indicator 3 from the first load cannot linger and hide whether its row was
    // deleted.
    hodnotyMesice.clear();
    m_data.LoadUzivDataPomer(kFirma, kPracovnik, 1, 903, hodnotyMesice);
    EXPECT_EQ(hodnotyMesice, (std::map<quint8, qint32>{{5, 55}}));
    zapis([&] { m_data.DeleteUzivDataPomerPomer(kFirma, kPracovnik, 2); });
    // Left over are indicator 5 of month 903 and indicator 3 of month 904, both of relation 1; the
    // row of relation 2 is gone.
    EXPECT_EQ(pocet("UZIV_DATA_PPOMER"), 2);
}

// The delete for a whole firm handles its own transaction. Inside a scope already held by the
// caller it must leave the commit to that caller; called alone it must commit before it returns.
TEST_F(PomerMapperTest, FirmIndicatorDeleteCommitsOnlyAsTheOutermostScope)
{
    zapis([&] { m_data.InsertUzivDataPomer(kFirma, kPracovnik, 1, 903, 3, 30); });
    CDaoTransactionScope& scope = m_data.GetTransScope();
    // Takes an outer reference, so the delete is no longer the outermost scope. The transaction is
    // then still open afterwards, and the rollback brings the row back.
    scope.AddTransRef();
    m_data.DeleteUzivDataPomerFirma(kFirma);
    EXPECT_TRUE(scope.IsTransactionOpen());
    scope.RollbackTrans();
    EXPECT_EQ(pocet("UZIV_DATA_PPOMER"), 1);

    m_data.DeleteUzivDataPomerFirma(kFirma);
    EXPECT_FALSE(scope.IsTransactionOpen());
    // Counted over a separate connection, which sees the delete only once it is committed; the
    // test's own connection would see it in either case.
    EXPECT_EQ(SideConnection(m_path).value("SELECT count(*) FROM UZIV_DATA_PPOMER").toInt(), 0);
}

} // namespace
