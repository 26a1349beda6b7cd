// The accounting batch of a run written to ZSEST_DAVKA_UCETNI of a real data set: the rows of
// itemised accounts appended as they are made, the postings summed by key, numbered and
// appended by the finishing step.
//
// The month worked here (March 2009): Novák 30 000.00 and Svoboda 20 000.50 of wages (debit
// 521/100 "Mzdové náklady", credit 331/100 "Zaměstnanci"), together 50 000.50; the employer's
// social insurance 26 % of each, rounded up to whole crowns: 7 800.00 and 5 200.13 -> 5 201.00,
// together 13 001.00 (debit 524/100, credit 336/100).

#include "reports/CBoUcetniDavka.h"

#include "../payroll/PayrollTestSupport.h"
#include "RadkyDavkyUcetni.h"
#include "bench/BenchSqlite.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDavkaUcetni.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr qint32 kMedium = 7;

CAoUcet ucetDavky(const char* synt, const char* anal, const char* nazev)
{
    CAoUcet u;
    u.ucet_synt = QString::fromUtf8(synt);
    u.ucet_anal = QString::fromUtf8(anal);
    u.text0 = QString::fromUtf8(nazev);
    return u;
}

std::vector<CAoUcet> osnovaDavky()
{
    return {ucetDavky("521", "100", "Mzdové náklady"), ucetDavky("524", "100", "Pojistné"),
            ucetDavky("331", "100", "Zaměstnanci"), ucetDavky("336", "100", "O'Neil a spol."),
            ucetDavky("521+UTV", "100", "Mzdy útvaru")};
}

// A posting key: side, kind, the debit and credit accounts (synthetic, analytic), the job
// order, the settlement date.
QStringList klicDavky(const char* strana, int druh, const char* mdSynt, const char* dalSynt,
                      const char* zakazka = "", const char* banka = "")
{
    QStringList k;
    k << QString() << QString::number(druh)
      << CBoUcetniDavka::FormatKlicDatum(InitDatum(2009, 4, 10))
      << CBoUcetniDavka::FormatKlicDatum(InitDatum(2009, 4, 15)) << QString::fromLatin1(strana)
      << QString() << QString::fromLatin1(mdSynt) << QString() << QStringLiteral("100") << QString()
      << QString() << QString::fromLatin1(dalSynt) << QString() << QStringLiteral("100")
      << QString();
    for (int i = 15; i < 27; ++i)
        k << QString();
    k << QString::fromLatin1(zakazka) << QString::fromLatin1(banka);
    return k;
}

struct RadekDavky
{
    QString doklad;
    qint32 cislo;
    QString klic;
    QString md;
    QString dal;
    qint32 castka;
    QString znam;
    QString text;
};

class CBoUcetniDavkaTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
        m_medium.umedium_id = kMedium;
        m_medium.ucto_klicmd = QStringLiteral("MD");
        m_medium.ucto_klicdal = QStringLiteral("DAL");
        m_medium.znam_plus = QStringLiteral("+");
        m_medium.znam_minus = QStringLiteral("-");
        m_medium.domaci_mena = QStringLiteral("CZKK");
        m_medium.doklad_druh = QStringLiteral("MZDY");
        m_medium.doklad_txt1 = QStringLiteral("U");
        m_medium.doklad_cis1 = 3;
    }

    CBoUcetniDavka davka(quint16 format, bool zaporneObracene = false, quint8 bezny = 0,
                         bool zachovat = false)
    {
        m_medium.SetInfo(3, format, zaporneObracene, false, zachovat, bezny, 0, 0);
        // As the postings source opens the medium's batch for its run.
        CDBSestavyDavkaUcetni(m_sestavy).OpenDavkaUcetni(m_medium.umedium_id);
        return CBoUcetniDavka(&m_sestavy, m_medium, CAoObdobi(3, 2009), osnovaDavky(),
                              osnovaDavky());
    }

    // The wages and premiums of the month, each posted per employee as the fill posts them.
    static void mesic(CBoUcetniDavka& d, const char* stranaMd, const char* stranaDal)
    {
        d.AddUctovani(klicDavky(stranaMd, 101, "521", "331"), 3000000, 0);
        d.AddUctovani(klicDavky(stranaMd, 101, "521", "331"), 2000050, 0);
        d.AddUctovani(klicDavky(stranaDal, 102, "521", "331"), 3000000, 0);
        d.AddUctovani(klicDavky(stranaDal, 102, "521", "331"), 2000050, 0);
        d.AddUctovani(klicDavky(stranaMd, 111, "524", "336"), 780000, 0);
        d.AddUctovani(klicDavky(stranaMd, 111, "524", "336"), 520100, 0);
        d.AddUctovani(klicDavky(stranaDal, 112, "524", "336"), 1300100, 0);
    }

    std::vector<RadekDavky> radky(qint32 medium = kMedium)
    {
        std::vector<RadekDavky> r;
        // Rows of another firm would be missing from the list.
        for (const CAoUcetniDavkaRadek& d :
             RadkyDavkyUcetni(m_data.GetDatabase(),
                              QStringLiteral("firma_id=1 AND umedium_id=%1").arg(medium))) {
            const CAoUcetniZapis& z = d.zapis;
            EXPECT_EQ(d.ucetni_mes, 3);
            EXPECT_EQ(d.ucetni_rok, 2009);
            EXPECT_EQ(d.mena_kod, QStringLiteral("CZK"));
            EXPECT_EQ(d.doklad_druh, QStringLiteral("MZDY"));
            EXPECT_EQ(FormatDatumISO(z.doklad_den), QStringLiteral("2009-04-10"));
            EXPECT_EQ(FormatDatumISO(z.splatnost), QStringLiteral("2009-04-15"));
            r.push_back({z.doklad_text, z.doklad_cislo, z.uctovani_klic,
                         z.mducet_synt + u'/' + z.mducet_anal,
                         z.dalucet_synt + u'/' + z.dalucet_anal, z.castka_mddal, d.znam_mddal,
                         z.radek_text});
        }
        return r;
    }

    // The debit and the credit side of the batch, in hundredths.
    static std::pair<qint64, qint64> strany(const std::vector<RadekDavky>& r)
    {
        std::pair<qint64, qint64> s{0, 0};
        for (const RadekDavky& x : r)
            (x.klic == QStringLiteral("MD") ? s.first : s.second) += x.castka;
        return s;
    }

    CDBSestavy m_sestavy;
    CAoUcetniMedium m_medium;
};

} // namespace

TEST_F(CBoUcetniDavkaTest, PostingsByMovementAreSummedByKeyAndNumberedInKeyOrder)
{
    CBoUcetniDavka d = davka(1);
    mesic(d, "M", "D");
    // Keys differing only in case are one posting; a posting that sums to 0 writes no row and
    // takes no number.
    d.AddUctovani(klicDavky("M", 131, "521", "331", "zak1"), 10000, 0);
    d.AddUctovani(klicDavky("M", 131, "521", "331", "ZAK1"), 5000, 0);
    d.AddUctovani(klicDavky("M", 121, "521", "331"), 7000, 0);
    d.AddUctovani(klicDavky("M", 121, "521", "331"), -7000, 0);
    EXPECT_EQ(d.GetUctovani().size(), 6u);
    d.Dokoncit();

    // Kinds in key order 101, 102, 111, 112, (121 sums to 0), 131. By movement the side's
    // account names the line.
    const std::vector<RadekDavky> r = radky();
    ASSERT_EQ(r.size(), 5u);
    const RadekDavky cekane[] = {
        {"U0001", 1, "MD", "521/100", "331/100", 5000050, "+", "Mzdové náklady"},
        {"U0002", 2, "DAL", "521/100", "331/100", 5000050, "+", "Zaměstnanci"},
        {"U0003", 3, "MD", "524/100", "336/100", 1300100, "+", "Pojistné"},
        {"U0004", 4, "DAL", "524/100", "336/100", 1300100, "+", "O'Neil a spol."},
        {"U0005", 5, "MD", "521/100", "331/100", 15000, "+", "Mzdové náklady"},
    };
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].doklad, cekane[i].doklad);
        EXPECT_EQ(r[i].cislo, cekane[i].cislo);
        EXPECT_EQ(r[i].klic, cekane[i].klic);
        EXPECT_EQ(r[i].md, cekane[i].md);
        EXPECT_EQ(r[i].dal, cekane[i].dal);
        EXPECT_EQ(r[i].castka, cekane[i].castka);
        EXPECT_EQ(r[i].text, cekane[i].text);
    }
    // Wages and premiums balance: 50 000.50 + 13 001.00 on each side (the job-order
    // correction of 150.00 is one-sided by its kind).
    const auto [md, dal] = strany({r.begin(), r.begin() + 4});
    EXPECT_EQ(md, 6300150);
    EXPECT_EQ(dal, 6300150);
}

TEST_F(CBoUcetniDavkaTest, DoubleEntryWritesADebitAndACreditRowPerPosting)
{
    m_medium.doklad_txt1 = QStringLiteral("P");
    m_medium.doklad_cis1 = 5; // the side's own counter
    CBoUcetniDavka d = davka(3);
    d.AddUctovani(klicDavky("M", 101, "521", "331"), 3000000, 0);
    d.AddUctovani(klicDavky("M", 101, "521", "331"), 2000050, 0);
    d.AddUctovani(klicDavky("M", 111, "524", "336"), 1300100, 0);
    d.Dokoncit();

    // Each posting is a debit row on its debit account and a credit row on its credit
    // account; debit and credit rows count apart, the document numbers run on.
    const std::vector<RadekDavky> r = radky();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].doklad, QStringLiteral("P0001"));
    EXPECT_EQ(r[0].md, QStringLiteral("521/100"));
    EXPECT_EQ(r[0].dal, QStringLiteral("521/100"));
    EXPECT_EQ(r[0].text, QStringLiteral("Mzdové náklady"));
    EXPECT_EQ(r[1].doklad, QStringLiteral("P0001"));
    EXPECT_EQ(r[1].cislo, 2);
    EXPECT_EQ(r[1].klic, QStringLiteral("DAL"));
    EXPECT_EQ(r[1].md, QStringLiteral("331/100"));
    EXPECT_EQ(r[1].text, QStringLiteral("Zaměstnanci"));
    EXPECT_EQ(r[2].doklad, QStringLiteral("P0002"));
    EXPECT_EQ(r[3].doklad, QStringLiteral("P0002"));
    EXPECT_EQ(r[3].cislo, 4);
    for (size_t i = 0; i < r.size(); i += 2)
        EXPECT_EQ(r[i].castka, r[i + 1].castka) << i;
    const auto [md, dal] = strany(r);
    EXPECT_EQ(md, 6300150);
    EXPECT_EQ(dal, 6300150);
}

TEST_F(CBoUcetniDavkaTest, NegativeAmountsFollowTheMediumsSettings)
{
    struct Pripad
    {
        const char* nazev;
        quint16 format;
        bool obracene;
        quint8 bezny;
        bool zachovat;
        size_t pocet;
        qint32 castka;
        const char* klic;
        const char* md;
        const char* znam;
    };
    // A storno of -80.00 from 521 to 331 on the debit side.
    const Pripad pripady[] = {
        {"as it stands", 1, false, 0, false, 1, -8000, "MD", "521/100", "-"},
        {"reversed by movement", 1, true, 0, false, 1, 8000, "DAL", "521/100", "+"},
        {"reversed keeping its sign", 1, true, 0, true, 1, 8000, "DAL", "521/100", "-"},
        // By turnover the accounts change places and the row has no turnover key.
        {"reversed by turnover", 2, true, 0, false, 1, 8000, "", "331/100", "+"},
        // Double entry reversed: the debit account's row on the credit key, the credit
        // account's row on the debit key.
        {"reversed double entry", 3, true, 0, false, 2, 8000, "DAL", "521/100", "+"},
        {"bank mode", 1, false, 3, false, 0, 0, "", "", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CBoUcetniDavka d = davka(p.format, p.obracene, p.bezny, p.zachovat);
        d.AddUctovani(klicDavky("M", 101, "521", "331"), -8000, 0);
        d.Dokoncit();
        const std::vector<RadekDavky> r = radky();
        ASSERT_EQ(r.size(), p.pocet);
        if (p.pocet == 0)
            continue;
        EXPECT_EQ(r[0].castka, p.castka);
        EXPECT_EQ(r[0].klic, QString::fromLatin1(p.klic));
        EXPECT_EQ(r[0].md, QString::fromLatin1(p.md));
        EXPECT_EQ(r[0].znam, QString::fromLatin1(p.znam));
        if (p.pocet == 2) {
            EXPECT_EQ(r[1].castka, p.castka);
            EXPECT_EQ(r[1].klic, QStringLiteral("MD"));
            EXPECT_EQ(r[1].md, QStringLiteral("331/100"));
        }
    }
}

TEST_F(CBoUcetniDavkaTest, ARefusedRowIsShownAndTheOthersAreWritten)
{
    // Another medium's batch of the same firm and user is not touched by this medium's runs.
    CAoUcetniMedium jine = m_medium;
    jine.umedium_id = kMedium + 1;
    CBoUcetniDavka ciziDavka(&m_sestavy, jine, CAoObdobi(3, 2009), osnovaDavky(), osnovaDavky());
    ciziDavka.AddUctovani(klicDavky("M", 101, "521", "331"), 100, 0);
    ciziDavka.Dokoncit();
    CBoUcetniDavka prvni = davka(1);
    mesic(prvni, "M", "D");
    prvni.Dokoncit();
    ASSERT_EQ(radky().size(), 4u);

    // The database refuses the premium's credit row of 13 001.00: it is shown, and the run's
    // other rows (the wages' debit and credit, the premium's debit) are written.
    sql(QStringLiteral("CREATE TRIGGER davka_odmitnout BEFORE INSERT ON ZSEST_DAVKA_UCETNI WHEN "
                       "NEW.castka_mddal = 1300100 AND NEW.uctovani_klic = 'DAL' BEGIN "
                       "SELECT RAISE(ABORT, 'refused'); END"));
    CBoUcetniDavka dalsi = davka(1);
    mesic(dalsi, "M", "D");
    EXPECT_NO_THROW(dalsi.Dokoncit());
    EXPECT_EQ(m_handler.errors.size(), 1u);
    m_handler.errors.clear();
    const std::vector<RadekDavky> r = radky();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].castka, 5000050);
    EXPECT_EQ(r[1].castka, 5000050);
    EXPECT_EQ(r[2].klic, QStringLiteral("MD"));
    EXPECT_EQ(r[2].castka, 1300100);
    EXPECT_EQ(radky(kMedium + 1).size(), 1u);
}

// A run stopped before its finishing step keeps the itemised rows made during it: the
// postings summed for the end are not written.
TEST_F(CBoUcetniDavkaTest, AStoppedRunKeepsTheRowsMadeBeforeIt)
{
    CBoUcetniDavka zrusena = davka(3);
    const QStringList texty = {QStringLiteral("0042"), {}, {}, {}, QStringLiteral("Novák Jan")};
    zrusena.WriteZapis(&texty, klicDavky("M", 101, "521", "331"), 1250000, true, false, true, false,
                       QStringLiteral("Mzda"));
    zrusena.AddUctovani(klicDavky("M", 111, "524", "336"), 1300100, 0);
    // Double entry: the debit row on 521/100 and the credit row on 331/100, 12 500.00 each.
    const std::vector<RadekDavky> r = radky();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].md, QStringLiteral("521/100"));
    EXPECT_EQ(r[1].md, QStringLiteral("331/100"));
    EXPECT_EQ(r[0].castka, 1250000);
    EXPECT_EQ(r[1].castka, 1250000);
}

TEST_F(CBoUcetniDavkaTest, ItemisedRowsComeFirstAndAnAccountOutsideTheChartLeavesAGap)
{
    m_medium.ucto_klicmd = QStringLiteral("MD-MZDY"); // cut to "MD..." in its column
    CBoUcetniDavka d = davka(3);
    const QStringList texty = {
        QStringLiteral("0042"), QStringLiteral("E17"), {}, {}, QStringLiteral("Novák Jan")};
    // An itemised account's posting during the run: the debit account with the personal
    // number (it stays in the credit row, which does not set it again), a mask expanded to 07
    // and a bank text of two lines.
    QStringList polozkovy = klicDavky("M", 101, "521+UTV", "331", "", "KB\t0100");
    polozkovy[CBoUcetniDavka::kMd + 2] = QStringLiteral("07");
    d.WriteZapis(&texty, polozkovy, 1250000, true, false, true, false, QStringLiteral("Mzda"));
    ASSERT_EQ(RadkyDavkyUcetni(m_data.GetDatabase()).size(), 2u);
    // A posting to an account the chart does not hold on either side takes two numbers.
    d.AddUctovani(klicDavky("M", 101, "999", "998"), 100, 0);
    d.AddUctovani(klicDavky("M", 111, "524", "336"), 1300100, 0);
    d.Dokoncit();

    const std::vector<CAoUcetniDavkaRadek> davka = RadkyDavkyUcetni(m_data.GetDatabase());
    ASSERT_EQ(davka.size(), 4u);
    const CAoUcetniZapis& prvni = davka[0].zapis;
    EXPECT_EQ(prvni.doklad_cislo, 1);
    EXPECT_EQ(prvni.mducet_synt, QStringLiteral("52107"));
    EXPECT_EQ(prvni.dalucet_synt, QStringLiteral("52107"));
    EXPECT_EQ(prvni.castka_mddal, 1250000);
    EXPECT_EQ(prvni.osobni_cislo, QStringLiteral("0042"));
    EXPECT_EQ(prvni.evid_cislo, QStringLiteral("E17"));
    EXPECT_EQ(prvni.uplne_jmeno, QStringLiteral("Novák Jan"));
    EXPECT_EQ(prvni.radek_text, QStringLiteral("Mzda"));
    EXPECT_EQ(prvni.banka_text, QStringLiteral("KB\n0100"));
    const CAoUcetniZapis& druhy = davka[1].zapis;
    EXPECT_EQ(druhy.doklad_cislo, 2);
    EXPECT_EQ(druhy.mducet_synt, QStringLiteral("331"));
    EXPECT_EQ(druhy.uctovani_klic, QStringLiteral("DAL"));
    EXPECT_EQ(druhy.castka_mddal, 1250000);
    EXPECT_EQ(druhy.osobni_cislo, QStringLiteral("0042"));
    // A line text without a tab serves the credit row as well.
    EXPECT_EQ(druhy.radek_text, QStringLiteral("Mzda"));
    // Numbers 3 and 4 went to the posting outside the chart; the premium's two rows follow.
    const CAoUcetniZapis& paty = davka[2].zapis;
    EXPECT_EQ(paty.doklad_cislo, 5);
    EXPECT_EQ(paty.doklad_text, QStringLiteral("U0005"));
    EXPECT_EQ(paty.uctovani_klic, QStringLiteral("MD..."));
    EXPECT_EQ(paty.radek_text, QStringLiteral("Pojistné"));
    EXPECT_TRUE(paty.osobni_cislo.isEmpty()); // firm-level: no employee
    const CAoUcetniZapis& sesty = davka[3].zapis;
    EXPECT_EQ(sesty.doklad_cislo, 6);
    EXPECT_EQ(sesty.radek_text, QStringLiteral("O'Neil a spol."));
    EXPECT_EQ(sesty.castka_mddal, 1300100);
}

TEST_F(CBoUcetniDavkaTest, TheLineTextNamesTheAccountsOfTheKey)
{
    // By turnover both names with a tab after each; a credit account outside the chart
    // leaves its name empty. By movement the side's account.
    const CBoUcetniDavka obrat = davka(2);
    EXPECT_EQ(obrat.GetRadekText(klicDavky("M", 101, "521", "331")),
              QStringLiteral("Mzdové náklady\tZaměstnanci\t"));
    EXPECT_EQ(obrat.GetRadekText(klicDavky("M", 101, "521", "999")),
              QStringLiteral("Mzdové náklady\t\t"));
    const CBoUcetniDavka pohyb = davka(1);
    EXPECT_EQ(pohyb.GetRadekText(klicDavky("D", 102, "521", "331")), QStringLiteral("Zaměstnanci"));
    EXPECT_EQ(SplitRadekTab(QStringLiteral(" A \t B \tC")),
              std::make_pair(QStringLiteral("A"), QStringLiteral("B")));
    EXPECT_EQ(SplitRadekTab(QStringLiteral("A")), std::make_pair(QStringLiteral("A"), QString()));
    EXPECT_EQ(CBoUcetniDavka::ParseKlicDatum(QStringLiteral("2009-02-30")).GetStatus(),
              InitDatumNull().GetStatus());
}

// 10 000 employees over 12 months, each month's wage an itemised row with the employee's
// texts, appended as it is made: the batch's rows against raw prepared inserts of the same rows.
TEST_F(CBoUcetniDavkaTest, DISABLED_BenchmarkAgainstRawInserts)
{
    constexpr int kRadku = 120000;
    CBoUcetniDavka d = davka(2);
    QElapsedTimer hodiny;
    hodiny.start();
    // The run commits its rows by blocks of employees; here all in one.
    CDaoTransScopeGuard blok(m_data.GetTransScope());
    for (int i = 0; i < kRadku; ++i) {
        const QStringList texty{QString::number(i / 12),
                                QString::number(i),
                                QString(),
                                QString(),
                                QStringLiteral("Pracovník %1").arg(i / 12),
                                QString()};
        d.WriteZapis(&texty, klicDavky("M", 101, "521", "331"), 100000 + i, true, true, true, true,
                     QStringLiteral("Mzdové náklady\tZaměstnanci\t"));
    }
    d.Dokoncit();
    blok.Commit();
    const qint64 davky = hodiny.restart();
    // The same rows through SQLite's own interface into a fresh data set, before the raw
    // inserts below add theirs.
    const char* const tabulkySqlite[] = {"ZSEST_DAVKA_UCETNI"};
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("sqlite.db")), tabulkySqlite);
    hodiny.restart();
    {
        QSqlDatabase db = m_data.GetDatabase().connection();
        db.transaction();
        QSqlQuery q(db);
        const QStringList sloupce{
            "firma_id",      "uzivatel_id",   "umedium_id",     "ucetni_mes",     "ucetni_rok",
            "gener_mes",     "gener_rok",     "doklad_text",    "doklad_cislo",   "doklad_druh",
            "doklad_den",    "splatnost",     "uctovani_klic",  "mducet_skup",    "mducet_synt",
            "mducet_anal",   "dalucet_skup",  "dalucet_synt",   "dalucet_anal",   "castka_mddal",
            "znam_mddal",    "mena_kod",      "rozp_kapitola",  "rozp_polozka",   "rozp_paragraf",
            "rozp_podpoloz", "rozp_zazpoloz", "rozp_ucelzdroj", "rozp_kompetent", "zdroj",
            "stredisko",     "cinnost",       "zakazka",        "divize",         "prac_usek",
            "radek_text",    "rozp_akce",     "evid_cislo",     "osobni_cislo",   "uplne_jmeno",
            "banka_text",    "uhrada_typ",    "ukontace_typ"};
        QStringList otazniky;
        for (int j = 0; j < sloupce.size(); ++j)
            otazniky << QStringLiteral("?");
        q.prepare(QStringLiteral("INSERT INTO ZSEST_DAVKA_UCETNI (%1) VALUES (%2)")
                      .arg(sloupce.join(u','), otazniky.join(u',')));
        for (int i = 0; i < kRadku; ++i) {
            for (int j = 0; j < sloupce.size(); ++j)
                q.bindValue(j, QString());
            q.bindValue(0, 1);
            q.bindValue(1, 99);
            q.bindValue(2, kMedium + 1);
            q.bindValue(3, 3);
            q.bindValue(4, 2009);
            q.bindValue(7, QStringLiteral("U%1").arg(i + 1, 4, 10, QLatin1Char('0')));
            q.bindValue(8, i + 1);
            q.bindValue(10, QStringLiteral("2009-04-10"));
            q.bindValue(11, QStringLiteral("2009-04-15"));
            q.bindValue(14, QStringLiteral("521"));
            q.bindValue(17, QStringLiteral("331"));
            q.bindValue(19, 100000 + i);
            q.bindValue(35, QStringLiteral("Mzdové náklady"));
            q.bindValue(39, QStringLiteral("Pracovník %1").arg(i / 12));
            ASSERT_TRUE(q.exec());
        }
        db.commit();
    }
    const qint64 surove = hodiny.elapsed();
    std::printf("accounting batch %lld ms, raw inserts %lld ms, ratio %.2f\n",
                static_cast<long long>(davky), static_cast<long long>(surove),
                surove > 0 ? double(davky) / double(surove) : 0.0);
    bench::vypsatPomerSqlite("accounting batch", double(davky), sqlite);
    EXPECT_EQ(radky().size(), std::size_t(kRadku));
}
