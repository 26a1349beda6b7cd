#include "reports/stores/CDBSestavyNemDavky.h"

#include "../payroll/PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestNemDavky.h"
#include "reports/stores/CDBSestavy.h"
#include "support/RozvrzeniFormulare.h"

#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace {

COleDateTime denDavky(int d, int m, int r = 2008)
{
    return COleDateTime(r, m, d, 0, 0, 0);
}

// Firm 1 in 2008 with department 5 "Výroba" and three employees stored through the engine,
// the store opened for report user 7.
class NemDavkyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* prikaz :
             {"INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
              "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [uzivfunkce])"
              " VALUES (1, 7, 'novak', 4)",
              "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], "
              "[personal_id], [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, "
              "'Výroba', 7, 0, 0, 0, 0)",
              "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, "
              "rokdatazac, pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, "
              "vpocmesv, denzaloh, fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) "
              "VALUES (1, 3, 2008, 3, 2008, 3, 2008, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
              "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, "
              "informace, proczivnakl_norm, proczivnakl_sml) VALUES (1, 803, NULL, NULL, "
              "NULL, 0, 0, 0, 0)"})
            sql(QString::fromUtf8(prikaz));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma A"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        for (const char* prijmeni : {"Hora", "Chalupa", "Čermák", "Cihla"})
            ASSERT_NO_FATAL_FAILURE(zamestnanec(QString::fromUtf8(prijmeni)));
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_davky.emplace(m_sestavy);
        m_davky->OpenNemDavky();
    }

    void TearDown() override
    {
        if (m_davky)
            m_davky->CloseNemDavky();
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    void zamestnanec(const QString& prijmeni)
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        stroj.NovyPracovnik();
        stroj.m_pracovnik.prijmeni = prijmeni;
        stroj.m_pracovnik.jmeno = QStringLiteral("Jan");
        stroj.m_pracovnik.rodne_cislo = QStringLiteral("8001011234");
        stroj.m_pracovnik.nema_rodcis = 0;
        stroj.m_pracovnik.osobni_cislo = QString::number(m_ids.size() + 1);
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        stroj.m_pomery = {pomer};
        stroj.CreatePomerMesice(stroj.m_mesic);
        CBoMzdaS zarazeni;
        zarazeni.kod = 6100;
        zarazeni.cislo = 1;
        zarazeni.hodnota = 5;
        stroj.m_mesic.InsertPolozka(zarazeni);
        stroj.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj.SavePracovnik());
        m_ids.push_back(stroj.GetPracovnikId());
        stroj.ResetPracovnik();
    }

    // Writes an item of employee `index` for the office with the order.
    void zapsat(int index, qint32 sprava, const CAoNemDavkaRadek& r, quint8 tridit = 1)
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(stroj.OpenPracovnik(m_ids[index]), 0);
        m_davky->AddNemDavka(stroj, r, sprava, 1, tridit);
        stroj.ClosePracovnik();
    }

    // A sickness-benefit row of 2009 of the employee open in the engine: certificate
    // `doklad`, one day of 10 Kč on `den` March, for office 300 in the order.
    void zapsat09(int den, qint32 doklad, quint16 vazba, quint8 tridit = 1)
    {
        CAoNemDavkaRadek09 r;
        r.doklad = doklad;
        r.nepr_od = r.nepr_do = denDavky(den, 3, 2009);
        r.dny = 1;
        r.castka = 10;
        r.kod = 2400;
        r.vazba = vazba;
        m_davky->AddNemDavka09(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), r, 300, 1,
                               tridit);
    }

    static CAoNemDavkaRadek davka(qint32 doklad, const COleDateTime& od, const COleDateTime& po,
                                  qint16 dny, qint32 castka, qint32 vazba = 1)
    {
        CAoNemDavkaRadek r;
        r.doklad = doklad;
        r.nepr_od = od;
        r.nepr_do = po;
        r.dny = dny;
        r.castka = castka;
        r.zap_vyd = 512;
        r.zap_des = 3400;
        r.kod = 2400;
        r.vazba = vazba;
        return r;
    }

    CDBSestavy m_sestavy;
    std::optional<CDBSestavyNemDavky> m_davky;
    std::vector<qint32> m_ids;
};

TEST_F(NemDavkyTest, SortKeysByOrder)
{
    CAoNemDavkaRadek r = davka(-5, denDavky(5, 3), denDavky(20, 3), 16, 0, 7);
    const QString zbytek = QStringLiteral("Novák Jan\n12\n1\n2008. 3. 5\n2400\n2008. 3.20\n7\n");
    // A negative certificate is 0; orders 0 and 9 act as 1.
    for (quint8 tridit : {0, 1, 9})
        EXPECT_EQ(CDBSestavyNemDavky::KlicNemDavky(tridit, -5, QStringLiteral("Výroba"),
                                                   QStringLiteral("Novák Jan"), 12, 1, r),
                  QStringLiteral("0000000000\nVýroba\n") + zbytek);
    EXPECT_EQ(CDBSestavyNemDavky::KlicNemDavky(2, 42, QStringLiteral("Výroba"),
                                               QStringLiteral("Novák Jan"), 12, 1, r),
              QStringLiteral("\nVýroba\n") + zbytek);
    EXPECT_EQ(CDBSestavyNemDavky::KlicNemDavky(3, 42, QStringLiteral("Výroba"),
                                               QStringLiteral("Novák Jan"), 12, 1, r),
              QStringLiteral("\n\n") + zbytek);

    CAoNemDavkaRadek09 d;
    d.doklad = 1234;
    d.varsymb = QStringLiteral("55");
    d.osobni_cislo = QStringLiteral("007");
    d.nepr_od = denDavky(5, 3, 2009);
    d.nepr_do = InitDatumNull();
    d.kod = 2400;
    d.odkud = 0;
    d.vazba = 3;
    d.text = QStringLiteral("NEM");
    const QString konec = QStringLiteral("2\n2009. 3. 5\n2400\n\n0\n3\nNEM\n");
    EXPECT_EQ(CDBSestavyNemDavky::KlicNemDavky09(1, QString(), QStringLiteral("Novák Jan"), 2, d),
              QStringLiteral("\n0000000000001234\n007\nNovák Jan\n") + konec);
    EXPECT_EQ(CDBSestavyNemDavky::KlicNemDavky09(4, QString(), QStringLiteral("Novák Jan"), 2, d),
              QStringLiteral("55\n0000000000001234\n007\nNovák Jan\n") + konec);
    EXPECT_EQ(CDBSestavyNemDavky::KlicNemDavky09(6, QString(), QStringLiteral("Novák Jan"), 2, d),
              QStringLiteral("55\n\n\nNovák Jan\t007\n") + konec);
    EXPECT_EQ(CDBSestavyNemDavky::KlicNemDavky09(7, QStringLiteral("Dílna"),
                                                 QStringLiteral("Novák Jan"), 2, d),
              QStringLiteral("\nDílna\n007\nNovák Jan\n") + konec);
    d.doklad = -5;
    EXPECT_EQ(CDBSestavyNemDavky::KlicNemDavky09(0, QString(), QStringLiteral("Novák Jan"), 2, d),
              QStringLiteral("\n\n007\nNovák Jan\n") + konec);
}

TEST_F(NemDavkyTest, RowsOfAnOfficeFormBenefitPeriods)
{
    // Hora: one sickness in two items of certificate 100 (linked), then certificate 101.
    CAoNemDavkaRadek prvni = davka(100, denDavky(3, 3), denDavky(16, 3), 14, 0);
    prvni.dny2 = 22;
    zapsat(0, 300, prvni);
    CAoNemDavkaRadek druha = davka(100, denDavky(17, 3), denDavky(31, 3), 15, 9000);
    druha.zap_vyd = 999;
    zapsat(0, 300, druha);
    zapsat(0, 300, davka(101, denDavky(1, 4), denDavky(10, 4), 10, 6000));
    // Another office, of a smaller id.
    zapsat(1, 200, davka(7, denDavky(1, 3), denDavky(2, 3), 2, 100));

    std::vector<qint32> spravy;
    m_davky->LoadNemDavkySpravy(spravy);
    EXPECT_EQ(spravy, (std::vector<qint32>{200, 300}));

    std::vector<CAoNemDavkaRadek> radky;
    std::vector<CAoNemDavkaSkupina> skupiny;
    m_davky->LoadNemDavky(300, radky, skupiny);
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[0].dny, 14);
    EXPECT_EQ(radky[0].dny2, 22);
    EXPECT_EQ(radky[0].rodne_cislo, QStringLiteral("800101/1234"));
    EXPECT_EQ(radky[0].vazba, 1);
    ASSERT_EQ(skupiny.size(), 2u);
    // 3 to 31 March: 14 + 15 days, 0 + 9 000, the first item's daily base.
    EXPECT_EQ(skupiny[0].prvni, 0);
    EXPECT_EQ(skupiny[0].pocet, 2);
    EXPECT_EQ(skupiny[0].od, denDavky(3, 3));
    EXPECT_EQ(skupiny[0].po, denDavky(31, 3));
    EXPECT_EQ(skupiny[0].dny, 29);
    EXPECT_EQ(skupiny[0].castka, 9000);
    EXPECT_EQ(skupiny[0].zap_vyd, 512);
    EXPECT_EQ(skupiny[0].zap_des, 3400);
    EXPECT_EQ(skupiny[1].prvni, 2);
    EXPECT_EQ(skupiny[1].pocet, 1);
    EXPECT_EQ(skupiny[1].castka, 6000);
    // Days 31 and 22 come back as stored, packed into one column.
    EXPECT_EQ(value(QStringLiteral("SELECT dny FROM ZSEST_NEM_DAVKY WHERE doklad=100 AND "
                                   "castka=0"))
                  .toInt(),
              14 + 22 * 256);
}

TEST_F(NemDavkyTest, NamesFollowCzechOrder)
{
    for (int i = 0; i < 4; ++i)
        zapsat(i, 300, davka(1, denDavky(3, 3), denDavky(4, 3), 2, 100), 3);
    std::vector<CAoNemDavkaRadek> radky;
    std::vector<CAoNemDavkaSkupina> skupiny;
    m_davky->LoadNemDavky(300, radky, skupiny);
    QStringList jmena;
    for (const CAoNemDavkaRadek& r : radky)
        jmena << r.klic.section(u'\n', 2, 2);
    // C, Č, H, then Ch, which Czech sorts after H.
    EXPECT_EQ(jmena, (QStringList{QStringLiteral("Cihla Jan"), QStringLiteral("Čermák Jan"),
                                  QStringLiteral("Hora Jan"), QStringLiteral("Chalupa Jan")}));
    EXPECT_EQ(skupiny.size(), 4u);
}

TEST_F(NemDavkyTest, ARefusedRowIsShownAndLostAndOpeningClearsTheLastRun)
{
    zapsat(0, 300, davka(1, denDavky(3, 3), denDavky(4, 3), 2, 100));
    sql(QStringLiteral("CREATE TRIGGER davky_odmitnout BEFORE INSERT ON ZSEST_NEM_DAVKY WHEN "
                       "NEW.doklad = 666 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(m_ids[1]), 0);
    m_handler.errors.clear();
    EXPECT_NO_THROW(
        m_davky->AddNemDavka(stroj, davka(666, denDavky(3, 3), denDavky(4, 3), 2, 100), 300, 1, 1));
    stroj.ClosePracovnik();
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_NEM_DAVKY")).toInt(), 1);
    m_davky->OpenNemDavky();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_NEM_DAVKY")).toInt(), 0);
}

// The list from 2009 lays its lines 3 to 31 out under the column header. Of one employee: a
// period of 29 rows starting on line 3 (0 + 29 + 5 - 32 = 2 counts from the empty page, so it
// starts there) breaks inside: rows 1 to 28 on lines 4 to 31, row 29 on a new page with the
// totals. A period of 2 rows leaves line 6; one of 22 rows after it would end 1 line past the
// page (6 + 22 + 5 - 32 = 1) and starts on page 2, whose line 27 then leaves too little room
// for the grand total (27 + 7 > 31): page 3. One of 24 rows (3 past) stays on page 1, on lines
// 7 to 30, its employee's total on line 31 and the grand total on page 2.
TEST_F(NemDavkyTest, TheListFrom2009BreaksItsPagesAtLine31)
{
    struct Pripad
    {
        int prvni;       // rows of the first period (1 to n March), 0 for none
        int druha;       // rows of the second period (from 10 March)
        int stran;       // pages of the list
        int stranaDruhe; // page with the second period's first day
    };
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    for (const Pripad& p : {Pripad{0, 29, 2, 1}, Pripad{2, 22, 3, 2}, Pripad{2, 24, 2, 1}}) {
        SCOPED_TRACE(p.druha);
        m_davky->OpenNemDavky09();
        ASSERT_EQ(stroj.OpenPracovnik(m_ids[0]), 0);
        const auto radek = [&](int den, quint16 vazba) { zapsat09(den, 100, vazba); };
        for (int i = 0; i < p.prvni; ++i)
            radek(1 + i, 1);
        for (int i = 0; i < p.druha; ++i)
            radek(10 + i % 20, 2);
        stroj.ClosePracovnik();
        m_davky->CloseNemDavky09();

        CAoSestParam param;
        param.tridit = 1;
        CBoSestNemDavky09 seznam(91, &m_sestavy, param);
        ASSERT_EQ(seznam.PreparePages(1), p.stran);
        const auto naStrane = [&](int strana, const QString& text) {
            for (const CAoSestPrvek& e :
                 seznam.Definice().GetStrana(std::size_t(strana - 1)).Prvky())
                if (e.X() == 850 && e.Text() == text)
                    return true;
            return false;
        };
        EXPECT_TRUE(naStrane(p.stranaDruhe, QStringLiteral("10.03.")));
        // Every page begins with the column header.
        for (int n = 1; n <= p.stran; ++n)
            EXPECT_TRUE(naStrane(n, QStringLiteral("Od"))) << n;
    }
}

} // namespace

namespace {

using rozvrzeni_formulare::Text;

// The page k of a list as the print device draws it; the differences from the table moved to
// the drawing area's corner that the page's header sets.
QStringList rozdilyStrany(CBoSestava& seznam, int k, std::vector<Text> tabulka)
{
    CAoTiskInfo info;
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            seznam.SetPrint(&device);
            info.m_nCurPage = k;
            seznam.DrawPage(info);
            seznam.SetPrint(nullptr);
        });
    rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
    return rozvrzeni_formulare::Rozdily(texty, tabulka);
}

// A list's column header `zahlavi` and below it Hora's sickness of 1 and 2 March in two rows
// of certificate 100, 10 Kč each, on a list whose "Do" column stands at `doX`: the group's header
// line on line 3 (the certificate, the name, the dates and the sum in bold 9 points), the rows in 9
// points with the personal and birth numbers in 8 on the first one; on line 6 the employee's and
// the grand total in bold 9 points, two lines below them the signatures' captions at 450 and, on
// the fourth line, the fields' captions at `datum`, `jmeno` and `podpis`.
std::vector<Text> sHorou(std::vector<Text> zahlavi, int doX, int datum, int jmeno, int podpis)
{
    using namespace rozvrzeni_formulare::zkratky;
    zahlavi.insert(zahlavi.end(), {
                                      {"100", 0, -150, L, 9, true},
                                      {"Hora Jan", 450, -150, L, 9, true},
                                      {"01.03.", 850, -150, L, 9, true},
                                      {"02.03.", doX, -150, L, 9, true},
                                      {"20", 2700, -150, R, 9, true},
                                      {"1", 250, -200, L, 8, false},
                                      {"800101/1234", 450, -200, L, 8, false},
                                  });
    // The rows of 1 and 2 March on lines 4 and 5.
    for (const auto& [den, y] : {std::pair{"01.03.", -200}, std::pair{"02.03.", -250}}) {
        zahlavi.push_back({den, 850, y, L, 9, false});
        zahlavi.push_back({den, doX, y, L, 9, false});
        zahlavi.push_back({"10", 2700, y, R, 9, false});
    }
    zahlavi.insert(zahlavi.end(), {
                                      {"Celkem Kč", 0, -300, L, 9, true},
                                      {"20", 2700, -300, R, 9, true},
                                      {"Celkem za pracovníky", 0, -350, L, 9, true},
                                      {"20", 2700, -350, R, 9, true},
                                      {"Za organizaci: ", 450, -500, L, 9, true},
                                      {"Likvidoval     : ", 450, -600, L, 9, true},
                                      {"Datum", datum, -650, L, 9, true},
                                      {"Příjmení a Jméno", jmeno, -650, L, 9, true},
                                      {"Podpis ", podpis, -650, L, 9, true},
                                  });
    return zahlavi;
}

} // namespace

// Hora's sickness of 1 and 2 March 2009 on the list from 2009: the column header in bold 9
// points on lines 1 and 2, the group, its rows, the section's totals and signatures.
TEST_F(NemDavkyTest, TheListFrom2009AgainstItsLayout)
{
    using namespace rozvrzeni_formulare::zkratky;
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    m_davky->OpenNemDavky09();
    ASSERT_EQ(stroj.OpenPracovnik(m_ids[0]), 0);
    zapsat09(1, 100, 1);
    zapsat09(2, 100, 1);
    stroj.ClosePracovnik();
    m_davky->CloseNemDavky09();
    CAoSestParam param;
    param.tridit = 1;
    CBoSestNemDavky09 seznam(91, &m_sestavy, param);
    ASSERT_EQ(seznam.PreparePages(1), 1);
    const std::vector<Text> zahlavi = {
        {"Doklad", 0, -50, L, 9, true},
        {"Útvar", 250, -50, L, 9, true},
        {"Jméno", 450, -50, L, 9, true},
        {"Od", 850, -50, L, 9, true},
        {"Do", 970, -50, L, 9, true},
        {"Dny", 1120, -50, L, 9, true},
        {"Propl.", 1410, -50, L, 9, true},
        {"Hodiny", 1700, -50, L, 9, true},
        {"Výdělek (NVZ)", 1900, -50, L, 9, true},
        {"Sazba", 2350, -50, L, 9, true},
        {"Částka", 2700, -50, R, 9, true},
        {"os. číslo", 250, -100, L, 9, true},
        {"Rodné číslo", 450, -100, L, 9, true},
        {"RVZ (Kč)", 1900, -100, L, 9, true},
        {"VZ    (Kč)", 2150, -100, L, 9, true},
    };
    const QStringList r = rozdilyStrany(seznam, 1, sHorou(zahlavi, 970, 850, 1120, 1900));
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}

// The same sickness of 2008 in the older list: its header's columns, the dates at 850 and
// 1000, and the signatures' fields at 850, 1200 and 1800.
TEST_F(NemDavkyTest, TheOlderListAgainstItsLayout)
{
    using namespace rozvrzeni_formulare::zkratky;
    zapsat(0, 300, davka(100, denDavky(1, 3), denDavky(1, 3), 1, 10));
    zapsat(0, 300, davka(100, denDavky(2, 3), denDavky(2, 3), 1, 10));
    CAoSestParam param;
    param.tridit = 1;
    CBoSestNemDavky seznam(13, &m_sestavy, param);
    ASSERT_EQ(seznam.PreparePages(1), 1);
    const std::vector<Text> zahlavi = {
        {"Doklad", 0, -50, L, 9, true},        {"Útvar", 250, -50, L, 9, true},
        {"Jméno", 450, -50, L, 9, true},       {"Od", 850, -50, L, 9, true},
        {"Do", 1000, -50, L, 9, true},         {"Dny", 1200, -50, L, 9, true},
        {"Propl.", 1600, -50, L, 9, true},     {"Započ. výdělek", 1800, -50, L, 9, true},
        {"Sazba", 2350, -50, L, 9, true},      {"Částka", 2700, -50, R, 9, true},
        {"os. číslo", 250, -100, L, 9, true},  {"Rodné číslo", 450, -100, L, 9, true},
        {"RDVZ (Kč)", 1800, -100, L, 9, true}, {"DVZ    (Kč)", 2150, -100, L, 9, true},
    };
    const QStringList r = rozdilyStrany(seznam, 1, sHorou(zahlavi, 1000, 850, 1200, 1800));
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}

// Hora's two sicknesses of March 2009 on the list from 2009 sorted by personal number, which
// repeats the name in plain type and continues a certificate's rows with "dtto": the second
// group's header names him in 8 points, the second row of its certificate carries the
// continuation text in 8 points at 450, and a row of another certificate its number in bold 9
// points at 0 before the continuation text.
TEST_F(NemDavkyTest, TheListFrom2009RepeatsTheNameInPlainType)
{
    using namespace rozvrzeni_formulare::zkratky;
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    m_davky->OpenNemDavky09();
    ASSERT_EQ(stroj.OpenPracovnik(m_ids[0]), 0);
    // Sickness 1 on 1 March (certificate 100); sickness 2 from 10 to 12 March, certificate 101
    // and then 102.
    zapsat09(1, 100, 1, 2);
    zapsat09(10, 101, 2, 2);
    zapsat09(11, 101, 2, 2);
    zapsat09(12, 102, 2, 2);
    stroj.ClosePracovnik();
    m_davky->CloseNemDavky09();
    CAoSestParam param;
    param.tridit = 2;
    param.lst_param = QStringLiteral("1\n0");
    param.txt_param = QStringLiteral("dtto");
    CBoSestNemDavky09 seznam(91, &m_sestavy, param);
    ASSERT_EQ(seznam.PreparePages(1), 1);
    // Lines: 3 the first group's header, 4 its row, 5 the second group's header, 6 to 8 its
    // rows, 9 the employee's total of 40.
    const QStringList r = rozdilyStrany(seznam, 1,
                                        {
                                            {"Hora Jan", 450, -150, L, 9, true},
                                            {"101", 0, -250, L, 9, true},
                                            {"Hora Jan", 450, -250, L, 8, false},
                                            {"10.03.", 850, -250, L, 9, true},
                                            {"12.03.", 970, -250, L, 9, true},
                                            {"30", 2700, -250, R, 9, true},
                                            {"1", 250, -300, L, 8, false},
                                            {"dtto", 450, -350, L, 8, false},
                                            {"11.03.", 850, -350, L, 9, false},
                                            {"102", 0, -400, L, 9, true},
                                            {"dtto", 450, -400, L, 8, false},
                                            {"12.03.", 850, -400, L, 9, false},
                                            {"Celkem Kč", 0, -450, L, 9, true},
                                            {"40", 2700, -450, R, 9, true},
                                        });
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}
