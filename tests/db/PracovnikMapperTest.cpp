// The employee's side tables and the income, family and declaration tables through the table
// operations.

#include "ZamestnanciTestSupport.h"
#include "common/CAoDataCache.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPerson.h"
#include "common/CItemList.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"

#include <QHash>

namespace {

class PracovnikMapperTest : public DataSetTest
{
};

// Each table's record written, read back and compared; a second employee's row must stay out.
struct ZpatecniCesta
{
    const char* nazev;
    // The employee is a parameter because each table is written twice, once for the employee read
    // back and once for a neighbour.
    std::function<void(CDaoZulpasDataPrihlaseni&, qint32 pracovnik)> vloz;
    std::function<void(CDaoZulpasDataPrihlaseni&, TestovaciStroj&)> nacti;
    // Returns void, so the lambdas may use ASSERT. A failed ASSERT leaves just the lambda, and the
    // loop goes on with the next table.
    std::function<void(const TestovaciStroj&)> over;
};

// Number, kind and organisation vary; the rest is fixed. The organisation 0 means none and is
// stored as NULL. The 203 is the insurer's own country code, which the insurer list falls back to
// when there is no organisation.
CAoPojistitelS pojistitel(quint16 cislo, qint16 druh, qint32 org)
{
    return CAoPojistitelS(cislo, 203, 0, org, QStringLiteral("P-%1").arg(cislo), druh, 3, 0, 1, 2,
                          3, 0, 0, InitDatum(2009, 1, 1), InitDatumNull());
}

CAoHlaseniZPS hlaseni(quint8 cislo)
{
    CAoHlaseniZPS h;
    // Must agree with the month that the tests pass separately to the insert, update and delete,
    // which is 903 in each call.
    h.mesic = 903;
    h.cislo = cislo;
    h.datum = InitDatum(2009, 3, 5);
    // Appears in SQL conditions in decimal: 0x106 is 262.
    h.kod = 0x106;
    h.cislo_pojist = QStringLiteral("8551011234");
    h.zdravpoj_id = 111;
    h.informace = 2;
    h.mesic_zad = 904;
    // Set here so that the update test can clear it on one notice and find exactly that row by
    // zruseno=0.
    h.zruseno = 1;
    return h;
}

// Leaves the birth date and the employer's identification unset; the NULL test relies on porod and
// ickod_zam having no value here.
CAoPracNepritS nepritomnost(quint16 cislo)
{
    CAoPracNepritS n;
    n.cislo = cislo;
    n.cislo_ser = 3;
    n.kod = 2400;
    n.mesic = 903;
    n.cislo_pp = 1;
    n.hodnota = 12345;
    n.informace = 4;
    n.inforauto = 2;
    n.zacat = InitDatum(2009, 3, 2);
    n.konec = InitDatum(2009, 3, 9);
    // Matches the dates above with both ends counted: 2 to 9 March is 8 days.
    n.pocet_dny = 8;
    n.nazev_zam = QStringLiteral("Firma A");
    n.cisdoklad = QStringLiteral("4711");
    return n;
}

// Year and payer number together tell records of one employee apart; a later test stores payers 1
// and 5 for the same 2009.
CAoDanRok danRok(quint16 rok, quint8 platce)
{
    CAoDanRok r;
    r.rok = rok;
    r.cislo_platce = platce;
    r.platce = QStringLiteral("Firma A");
    r.dic_platce = QStringLiteral("CZ12345678");
    r.obdobi = 0xFFFFFF;
    r.zal_prijem = 2500000;
    r.zaloha = 375000;
    r.zkousky = 99;
    r.osobaozp = 1;
    r.zal_zuctovat = true;
    // Written like the other months, so 1002 is February 2010, the year after the one the record
    // is for.
    r.mesic_zuctovani = 1002;
    r.den_zuctovani = 15;
    r.hypoteka = 5000;
    r.pocucasthyp = 2;
    return r;
}

CAoRodinaS clen(quint16 cislo)
{
    CAoRodinaS c;
    c.cislo_prisl = cislo;
    c.rodcislo_ico = QStringLiteral("0551011234");
    c.datum_narozeni = InitDatum(2005, 1, 1);
    c.pohlavi = 2;
    c.prijmeni_nazev = QStringLiteral("Novotná");
    c.jmeno = QStringLiteral("Anna");
    // The relation to the employee, by which DeleteRodinaBezProhlaseni selects members; a test
    // sets 11 instead to get a member outside the selection.
    c.pomer = 1;
    // One period in the record but two columns in the table, sniz_danmes=9 and sniz_danrok=2009.
    c.sniz_dan = CAoObdobi(9, 2009);
    return c;
}

TEST_F(PracovnikMapperTest, EveryTableRoundTripsThroughItsMapper)
{
    // This record and the next have no builder. The lambdas below capture them by reference, so
    // both must live as long as the table of cases, and they must not be changed between writing
    // and comparing.
    CAoPrijmyMesS prijemMes;
    prijemMes.mesic = 903;
    prijemMes.cislo_platce = 1;
    prijemMes.zal_prijem = 25000;
    prijemMes.kzivppr = 7;
    CAoPrijmySSPS prijemSSP;
    prijemSSP.mesic = 1003;
    prijemSSP.vzspoj = 1;
    prijemSSP.nahrzp = 4;
    // One entry per table, with the write, the read and the comparison. A new table needs its own
    // entry, and its check should assert the number of rows first, since that is what catches a
    // row of the neighbour.
    const ZpatecniCesta cesty[] = {
        {"POJISTITEL",
         [](CDaoZulpasDataPrihlaseni& d, qint32 p) {
             // Two insurers, one with an organisation and one without, so that both the filled and
             // the NULL form of the column are read back. The check also expects them in the order
             // of their numbers.
             d.InsertPojistitel(kFirma, p, pojistitel(1, 10, 40));
             d.InsertPojistitel(kFirma, p, pojistitel(2, 2, 0));
         },
         [](CDaoZulpasDataPrihlaseni& d, TestovaciStroj& s) {
             d.LoadPojistitel(kFirma, kPracovnik, s);
         },
         [](const TestovaciStroj& s) {
             ASSERT_EQ(s.pojistitele.size(), 2u);
             EXPECT_TRUE(s.pojistitele[0].IsEqual(pojistitel(1, 10, 40)));
             EXPECT_TRUE(s.pojistitele[1].IsEqual(pojistitel(2, 2, 0)));
         }},
        {"HLASENI_ZP",
         [](CDaoZulpasDataPrihlaseni& d, qint32 p) {
             d.InsertHlaseniZP(kFirma, p, 903, hlaseni(1));
         },
         [](CDaoZulpasDataPrihlaseni& d, TestovaciStroj& s) {
             d.LoadHlaseniZP(kFirma, kPracovnik, s);
         },
         [](const TestovaciStroj& s) {
             ASSERT_EQ(s.hlaseni.size(), 1u);
             EXPECT_TRUE(s.hlaseni[0].IsEqual(hlaseni(1)));
         }},
        {"PRAC_NEPRIT",
         [](CDaoZulpasDataPrihlaseni& d, qint32 p) {
             d.InsertPracNeprit(kFirma, p, nepritomnost(1));
         },
         [](CDaoZulpasDataPrihlaseni& d, TestovaciStroj& s) {
             d.LoadPracNeprit(kFirma, kPracovnik, s);
         },
         [](const TestovaciStroj& s) {
             ASSERT_EQ(s.pracNeprit.size(), 1u);
             EXPECT_TRUE(s.pracNeprit[0].IsEqual(nepritomnost(1)));
         }},
        {"PRIJMY",
         [](CDaoZulpasDataPrihlaseni& d, qint32 p) { d.InsertPrijmy(kFirma, p, danRok(2009, 1)); },
         [](CDaoZulpasDataPrihlaseni& d, TestovaciStroj& s) {
             d.LoadPrijmy(kFirma, kPracovnik, s);
         },
         [](const TestovaciStroj& s) {
             ASSERT_EQ(s.danRoky.size(), 1u);
             EXPECT_TRUE(s.danRoky[0].IsEqual(danRok(2009, 1)));
         }},
        {"PRIJMY_MES",
         [&](CDaoZulpasDataPrihlaseni& d, qint32 p) { d.InsertPrijmyMes(kFirma, p, prijemMes); },
         [](CDaoZulpasDataPrihlaseni& d, TestovaciStroj& s) {
             d.LoadPrijmyMes(kFirma, kPracovnik, s);
         },
         [&](const TestovaciStroj& s) {
             ASSERT_EQ(s.prijmyMes.size(), 1u);
             EXPECT_TRUE(s.prijmyMes[0].IsEqual(prijemMes));
         }},
        {"PRIJMY_SSP",
         [&](CDaoZulpasDataPrihlaseni& d, qint32 p) { d.InsertPrijmySSP(kFirma, p, prijemSSP); },
         [](CDaoZulpasDataPrihlaseni& d, TestovaciStroj& s) {
             d.LoadPrijmySSP(kFirma, kPracovnik, s);
         },
         [&](const TestovaciStroj& s) {
             ASSERT_EQ(s.prijmySSP.size(), 1u);
             EXPECT_TRUE(s.prijmySSP[0].IsEqual(prijemSSP));
         }},
        {"RODINA",
         [](CDaoZulpasDataPrihlaseni& d, qint32 p) { d.InsertRodina(kFirma, p, clen(1)); },
         [](CDaoZulpasDataPrihlaseni& d, TestovaciStroj& s) {
             d.LoadRodina(kFirma, kPracovnik, s);
         },
         [](const TestovaciStroj& s) {
             ASSERT_EQ(s.rodina.size(), 1u);
             EXPECT_TRUE(s.rodina[0].IsEqual(clen(1)));
         }},
    };
    for (const ZpatecniCesta& cesta : cesty) {
        SCOPED_TRACE(cesta.nazev);
        // The same rows are written under two employees. A load that ignored the employee would
        // return twice as many rows and fail the size check.
        zapis([&] {
            cesta.vloz(m_data, kPracovnik);
            cesta.vloz(m_data, kPracovnik + 1);
        });
        // A receiver per table, so rows from the previous case cannot affect the size checks.
        TestovaciStroj stroj;
        cesta.nacti(m_data, stroj);
        cesta.over(stroj);
    }
}

// A zero id, an empty text or a null date in the record has to become NULL in the column, not 0 or
// an empty text. Conditions with IS NULL would otherwise miss such rows.
TEST_F(PracovnikMapperTest, EmptyIdsTextsAndDatesAreStoredAsNull)
{
    zapis([&] {
        m_data.InsertPojistitel(kFirma, kPracovnik, pojistitel(1, 2, 0));
        m_data.InsertPracNeprit(kFirma, kPracovnik, nepritomnost(1));
    });
    EXPECT_EQ(pocet("POJISTITEL", "adresa_id IS NULL AND org_id IS NULL AND nepritkod IS NULL "
                                  "AND plati_do IS NULL"),
              1);
    EXPECT_EQ(pocet("PRAC_NEPRIT", "porod IS NULL AND ickod_zam IS NULL"), 1);
}

// Three tables are taken through the same steps with rows 1 and 2. Changes and deletes are aimed
// at number 2, so number 1 shows whether a statement reached too far.
TEST_F(PracovnikMapperTest, SideRowsAreUpdatedAndDeletedByTheirNumber)
{
    zapis([&] {
        for (quint16 cislo : {1, 2}) {
            m_data.InsertPojistitel(kFirma, kPracovnik, pojistitel(cislo, 10, 0));
            m_data.InsertHlaseniZP(kFirma, kPracovnik, 903, hlaseni(quint8(cislo)));
            m_data.InsertPracNeprit(kFirma, kPracovnik, nepritomnost(cislo));
        }
    });
    CAoPojistitelS p = pojistitel(2, 10, 0);
    p.cislo_poj = QStringLiteral("NOVE");
    CAoHlaseniZPS h = hlaseni(2);
    h.zruseno = 0;
    CAoPracNepritS n = nepritomnost(2);
    n.pocet_dny = 1;
    zapis([&] {
        m_data.UpdatePojistitel(kFirma, kPracovnik, p);
        m_data.UpdateHlaseniZP(kFirma, kPracovnik, 903, h);
        m_data.UpdatePracNeprit(kFirma, kPracovnik, n);
    });
    EXPECT_EQ(pocet("POJISTITEL", "cislo=2 AND cislo_poj='NOVE'"), 1);
    // Both notices were written with zruseno 1, so a count of one means that the update touched a
    // single row.
    EXPECT_EQ(pocet("HLASENI_ZP", "zruseno=0"), 1);
    EXPECT_EQ(pocet("PRAC_NEPRIT", "pocet_dny=1"), 1);
    zapis([&] {
        m_data.DeletePojistitel(kFirma, kPracovnik, p);
        m_data.DeleteHlaseniZP(kFirma, kPracovnik, 903, h);
        m_data.DeletePracNeprit(kFirma, kPracovnik, n);
    });
    // One row is left in each table, number 1. The deletes by employee below then bring the sum to
    // 0.
    EXPECT_EQ(pocet("POJISTITEL") + pocet("HLASENI_ZP") + pocet("PRAC_NEPRIT"), 3);
    zapis([&] {
        m_data.DeletePojistitelPrac(kFirma, kPracovnik);
        m_data.DeleteHlaseniZPPrac(kFirma, kPracovnik);
        m_data.DeletePracNepritPrac(kFirma, kPracovnik);
    });
    EXPECT_EQ(pocet("POJISTITEL") + pocet("HLASENI_ZP") + pocet("PRAC_NEPRIT"), 0);
}

// A second notice with a number already taken is dropped without an error message and without
// ending the program. The write goes on: notice 2, sent after it in the same zapis, must still be
// stored.
TEST_F(PracovnikMapperTest, ARefusedNoticeIsLeftOutSilently)
{
    zapis([&] { m_data.InsertHlaseniZP(kFirma, kPracovnik, 903, hlaseni(1)); });
    CAoHlaseniZPS znovu = hlaseni(1);
    // A different code, so the final check can tell which of the two notices number 1 is: 262 is
    // the 0x106 of the first, which must not be overwritten.
    znovu.kod = 0x206;
    zapis([&] {
        m_data.InsertHlaseniZP(kFirma, kPracovnik, 903, znovu);
        m_data.InsertHlaseniZP(kFirma, kPracovnik, 903, hlaseni(2));
    });
    EXPECT_TRUE(m_handler.errors.isEmpty());
    EXPECT_EQ(m_handler.programEnds, 0);
    EXPECT_EQ(pocet("HLASENI_ZP"), 2);
    EXPECT_EQ(pocet("HLASENI_ZP", "cislo=1 AND kod=262"), 1);
}

// A number one character wider than its column (255) is refused by the width rule, never cut:
// the notice is left out silently as a refused one, the next one is stored whole.
TEST_F(PracovnikMapperTest, ANoticeWhoseNumberIsWiderThanItsColumnIsLeftOut)
{
    CAoHlaseniZPS siroke = hlaseni(1);
    siroke.cislo_pojist = QString(256, u'9');
    CAoHlaseniZPS plne = hlaseni(2);
    // The letter takes two bytes in UTF-8, so 255 of them fit only if the limit counts characters.
    // A limit in bytes would refuse this notice as well.
    plne.cislo_pojist = QString(255, u'ř');
    zapis([&] {
        m_data.InsertHlaseniZP(kFirma, kPracovnik, 903, siroke);
        m_data.InsertHlaseniZP(kFirma, kPracovnik, 903, plne);
    });
    EXPECT_TRUE(m_handler.errors.isEmpty());
    EXPECT_EQ(m_handler.programEnds, 0);
    EXPECT_EQ(pocet("HLASENI_ZP"), 1);
    EXPECT_EQ(pocet("HLASENI_ZP", "cislo=2 AND length(cislo_pojist)=255"), 1);
}

// An employee has at most one personal row, and ulozeno in the record tells whether it exists.
// Load and insert set it, which is why the insert takes a record it can change.
TEST_F(PracovnikMapperTest, PersonalDataRowIsInsertedOnceAndThenUpdated)
{
    CAoPerson osoba;
    osoba.osd_jkov = QStringLiteral("K");
    // Returns 0 for a missing row and leaves the record alone: the text K set before the call is
    // still there and ulozeno stays false.
    EXPECT_EQ(m_data.LoadOsdata(kFirma, kPracovnik, osoba), 0);
    EXPECT_FALSE(osoba.ulozeno);
    EXPECT_EQ(osoba.osd_jkov, QStringLiteral("K"));
    zapis([&] { m_data.DeleteOsdata(kFirma, kPracovnik); }); // nothing to delete
    osoba.osd_telefon1 = QStringLiteral("777 123 456");
    osoba.prech_adr_eldp = true;
    osoba.prech_adr = 42;
    zapis([&] { m_data.InsertOsdata(kFirma, kPracovnik, osoba); });
    // Set by the insert itself, without reading the row again; from here on the record has to be
    // saved with an update.
    EXPECT_TRUE(osoba.ulozeno);
    osoba.pracemail = QStringLiteral("eva@firma.cz");
    zapis([&] { m_data.UpdateOsdata(kFirma, kPracovnik, osoba); });
    CAoPerson nactena;
    EXPECT_EQ(m_data.LoadOsdata(kFirma, kPracovnik, nactena), 1);
    EXPECT_TRUE(nactena.ulozeno);
    EXPECT_TRUE(nactena.IsEqual(osoba));
    EXPECT_EQ(nactena.prech_adr, 42);
    zapis([&] { m_data.DeleteOsdata(kFirma, kPracovnik); });
    EXPECT_EQ(pocet("OSDATA"), 0);
}

// Year and quarter are columns computed from the month, not fields the caller fills in: 1003 gives
// 2010 and month 3, hence quarter 1; 1011 gives month 11, hence quarter 4.
TEST_F(PracovnikMapperTest, SocialSupportIncomeDerivesYearAndQuarterFromItsMonth)
{
    CAoPrijmySSPS prijem;
    prijem.mesic = 1003;
    prijem.prijem = 100;
    zapis([&] { m_data.InsertPrijmySSP(kFirma, kPracovnik, prijem); });
    EXPECT_EQ(pocet("PRIJMY_SSP", "rok=2010 AND ctvrtleti=1"), 1);
    // Spoils the derived columns behind the mapper's back. They can be right again after the
    // update only if the update computes them too.
    sql(QStringLiteral("UPDATE PRIJMY_SSP SET rok=0, ctvrtleti=0"));
    prijem.prijem = 200;
    zapis([&] { m_data.UpdatePrijmySSP(kFirma, kPracovnik, prijem); });
    EXPECT_EQ(pocet("PRIJMY_SSP", "rok=2010 AND ctvrtleti=1 AND prijem=200"), 1);
    CAoPrijmySSPS jiny = prijem;
    jiny.mesic = 1011;
    zapis([&] { m_data.InsertPrijmySSP(kFirma, kPracovnik, jiny); });
    EXPECT_EQ(pocet("PRIJMY_SSP", "ctvrtleti=4"), 1);
    // With a record the delete removes that one month; without it, as in the next delete, it
    // removes all months of the employee.
    zapis([&] { m_data.DeletePrijmySSP(kFirma, kPracovnik, &jiny); });
    EXPECT_EQ(pocet("PRIJMY_SSP"), 1);
    zapis([&] { m_data.DeletePrijmySSP(kFirma, kPracovnik); });
    EXPECT_EQ(pocet("PRIJMY_SSP"), 0);
}

// Declaration items belong to a yearly record through year and payer number. Payers 1 and 5 both
// have items for 2009, so a delete that looked at the year alone would take too much.
TEST_F(PracovnikMapperTest, YearlyRecordOwnsItsDeclarationItems)
{
    CAoProhlaseniPolozka bezClena;
    bezClena.kod = 1;
    bezClena.cislo = 1;
    bezClena.obdobi = 0xFFF;
    CAoProhlaseniPolozka dite;
    dite.kod = 2;
    dite.cislo = 1;
    // Names family member 3, while the other item leaves the member unset to show how a missing
    // one is stored.
    dite.cislo_prisl = 3;
    zapis([&] {
        m_data.InsertPrijmy(kFirma, kPracovnik, danRok(2009, 1));
        m_data.InsertPrijmy(kFirma, kPracovnik, danRok(2009, 5));
        m_data.InsertProhlaseni(kFirma, kPracovnik, 2009, 1, bezClena);
        m_data.InsertProhlaseni(kFirma, kPracovnik, 2009, 1, dite);
        m_data.InsertProhlaseni(kFirma, kPracovnik, 2009, 5, dite);
    });
    EXPECT_EQ(pocet("PROHLASENI", "kod=1 AND cislo_prisl IS NULL"), 1);
    // Insert and update store a missing member differently: the insert writes NULL, the update
    // writes 0. SQL that looks for items without a member has to accept both.
    zapis([&] { m_data.UpdateProhlaseni(kFirma, kPracovnik, 2009, 1, bezClena); });
    EXPECT_EQ(pocet("PROHLASENI", "kod=1 AND cislo_prisl=0"), 1);

    m_data.LoadPrijmy(kFirma, kPracovnik, m_stroj);
    m_data.LoadProhlaseni(kFirma, kPracovnik, m_stroj);
    EXPECT_EQ(m_stroj.danRoky.size(), 2u);
    ASSERT_EQ(m_stroj.prohlaseni.size(), 3u);
    for (const TestovaciStroj::Prohlaseni& p : m_stroj.prohlaseni) {
        EXPECT_EQ(p.rok, 2009);
        if (p.polozka.kod == 1) {
            EXPECT_EQ(p.platce, 1);
            // Read after the update has put 0 into the column, and still equal to the record whose
            // member was never set.
            EXPECT_EQ(p.polozka, bezClena);
        }
    }

    // Equal to the stored record except for one field, so the same object can serve the update
    // and, by its year and payer, the delete that follows.
    CAoDanRok zmena = danRok(2009, 1);
    zmena.zkousky = 1;
    zapis([&] { m_data.UpdatePrijmy(kFirma, kPracovnik, zmena); });
    EXPECT_EQ(pocet("PRIJMY", "zkousky=1"), 1);
    // The items go with their record, also those the engine no longer holds.
    zapis([&] { m_data.DeletePrijmy(kFirma, kPracovnik, zmena); });
    EXPECT_EQ(pocet("PRIJMY"), 1);
    // Of three items the two of payer 1 went with their record; the one left belongs to payer 5.
    EXPECT_EQ(pocet("PROHLASENI"), 1);
    EXPECT_EQ(pocet("PROHLASENI", "cislo_platce=5"), 1);
    // The delete for the whole employee takes the items along as well, without a separate call for
    // PROHLASENI.
    zapis([&] { m_data.DeletePrijmyPrac(kFirma, kPracovnik); });
    EXPECT_EQ(pocet("PRIJMY") + pocet("PROHLASENI"), 0);
}

// A family member is protected while a row in DAN refers to it. The delete then leaves the member
// in place without an error, so a caller who needs to know has to ask CountDanRodina first.
TEST_F(PracovnikMapperTest, FamilyMemberNamedByAReliefItemStays)
{
    zapis([&] {
        m_data.InsertRodina(kFirma, kPracovnik, clen(1));
        m_data.InsertRodina(kFirma, kPracovnik, clen(2));
    });
    EXPECT_EQ(pocet("RODINA", "sniz_danmes=9 AND sniz_danrok=2009 AND sniz_urok=0"), 2);
    // A child relief of the employee's months names member 2.
    sql(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo, "
                       "cislo_stred) VALUES (1, 100, 903, 0, 3065, 1, 2)"));
    EXPECT_EQ(m_data.CountDanRodina(kFirma, kPracovnik, clen(2)), 1);
    EXPECT_EQ(m_data.CountDanRodina(kFirma, kPracovnik, clen(1)), 0);
    zapis([&] {
        m_data.DeleteRodina(kFirma, kPracovnik, clen(1));
        m_data.DeleteRodina(kFirma, kPracovnik, clen(2));
    });
    // Checks which member is left, not just how many: a plain count of 1 would also pass if the
    // wrong one had been deleted.
    EXPECT_EQ(hodnota("SELECT group_concat(cislo_prisl) FROM RODINA").toString(),
              QStringLiteral("2"));

    CAoRodinaS zmena = clen(2);
    zmena.sniz_dan = CAoObdobi(1, 2010);
    zmena.jmeno = QStringLiteral("Jana");
    zmena.sniz_urok = 4500; // read with the row, so it must be written with it
    zapis([&] { m_data.UpdateRodina(kFirma, kPracovnik, zmena); });
    m_data.LoadRodina(kFirma, kPracovnik, m_stroj);
    ASSERT_EQ(m_stroj.rodina.size(), 1u);
    EXPECT_TRUE(m_stroj.rodina[0].IsEqual(zmena));
}

// Takes a firm and a relation kind but no employee. Of the three members, 1 goes; 2 has the same
// kind but is named by an item, and 3 is of kind 11, outside the selection.
TEST_F(PracovnikMapperTest, MembersWithoutDeclarationItemAreRemovedByRelation)
{
    CAoRodinaS manzel = clen(3);
    manzel.pomer = 11;
    zapis([&] {
        m_data.InsertRodina(kFirma, kPracovnik, clen(1));
        m_data.InsertRodina(kFirma, kPracovnik, clen(2));
        m_data.InsertRodina(kFirma, kPracovnik, manzel);
        CAoProhlaseniPolozka dite;
        dite.kod = 2;
        dite.cislo = 1;
        dite.cislo_prisl = 2;
        m_data.InsertProhlaseni(kFirma, kPracovnik, 2009, 1, dite);
    });
    zapis([&] { m_data.DeleteRodinaBezProhlaseni(kFirma, 1); });
    // The inner query sorts the rows before they are joined, so that the expected text does not
    // depend on the order in which the table is read.
    EXPECT_EQ(hodnota("SELECT group_concat(cislo_prisl) FROM (SELECT cislo_prisl FROM RODINA "
                      "ORDER BY cislo_prisl)")
                  .toString(),
              QStringLiteral("2,3"));
}

// Code-list items and organisations as the document's caches would serve them.
class Cache : public CAoDataCache
{
public:
    // An unknown id gives an empty text. This method and the next return the same text, so the
    // tests do not depend on which of them the code under test calls.
    QString GetUzivCiselnikText(qint32 id) const override { return polozky.value(id); }
    QString GetUzivCiselnikCast(qint32 id, int) const override { return polozky.value(id); }
    QString GetUzivCiselnikZkratka(qint32) const override { return {}; }
    // Returns a pointer into the hash, or nullptr for an unknown id. The pointer holds only until
    // organizace changes, so the hash must be filled before the cache is handed over.
    const CAoOrganAdresa* GetOrganAdresa(qint32 id) const override
    {
        const auto it = organizace.find(id);
        return it == organizace.end() ? nullptr : &it.value();
    }
    QHash<qint32, QString> polozky;
    QHash<qint32, CAoOrganAdresa> organizace;
};

// Runs without the fixture and its database, because the list is built from the records and the
// cache passed in. Three insurers cover the cases: with an organisation, of a kind that is left
// out, and without an organisation.
TEST(CiziPojistitelComboTest, ListsForeignInsurersWithTheirCountry)
{
    Cache cache;
    cache.polozky = {{203, QStringLiteral("Česko")}, {210, QStringLiteral("Německo")}};
    CAoOrganAdresa aok;
    aok.organizace.nazev = QStringLiteral("AOK Bayern");
    // Differs from the 203 that pojistitel() sets, so the text shows which country was used: an
    // organisation's address goes before the insurer's own code.
    aok.adresa.stat_kod = 210;
    cache.organizace.insert(40, aok);
    // Owns the data object. The reference taken from it below is valid only while celek lives.
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    CItemList combo;
    // The result counts insurers, not entries: with an empty list it is 0, although the entry for
    // no choice, with code 0, is still added.
    EXPECT_EQ(data.FillComboCizPojistitel(&combo, {}, cache), 0);
    ASSERT_EQ(combo.Count(), 1);
    EXPECT_EQ(combo.Text(0), QStringLiteral("<nezadáno>"));
    EXPECT_EQ(combo.Code(0), 0u);

    // Removes the entry left by the first filling, so that the count of 3 below belongs to the
    // second one alone.
    combo.ResetContent();
    // Insurer 2 is of kind 2 and is left out although it has an organisation. Insurers 1 and 3 are
    // of kind 10 and are listed, which gives the result 2 and, with the leading entry, a count of
    // 3.
    const QList<CAoPojistitelS> pojistitele = {pojistitel(1, 10, 40), pojistitel(2, 2, 40),
                                               pojistitel(3, 10, 0)};
    EXPECT_EQ(data.FillComboCizPojistitel(&combo, pojistitele, cache), 2);
    ASSERT_EQ(combo.Count(), 3);
    EXPECT_EQ(combo.Text(1), QStringLiteral("[Německo] AOK Bayern"));
    EXPECT_EQ(combo.Code(1), 1u);
    // Without an organisation the name stays empty but the country is still shown, from the
    // insurer's own 203; the blank after the bracket remains.
    EXPECT_EQ(combo.Text(2), QStringLiteral("[Česko] "));
    // The code is the insurer's number, not its place in the list: the entry at position 2 carries
    // 3, because insurer 2 was skipped.
    EXPECT_EQ(combo.Code(2), 3u);
}

} // namespace
