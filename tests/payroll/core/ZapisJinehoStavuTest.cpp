#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/TestProgress.h"
#include "payroll/core/CAoStavDefault.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavRozp.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavRozp.h"
#include "payroll/core/CBoStavZps.h"
#include "platform/COleDateTimeInline.h"

#include <vector>

namespace {

// A second data set with a period state of its own beside the program's (which the fixture
// makes over its data set): firm 1 of each is opened by the period state's own open.
class JinyCasovyStavTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        CreateDataSetDatabase(m_jinaCesta);
        ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(m_jinaData, m_jineNastaveni, m_jinaCesta));
        m_jiny = std::make_unique<CBoCasovyStav>(&DataCelek(m_jinaData));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), m_stav.get());
    }

    void TearDown() override
    {
        m_jiny.reset();
        PeriodStateTest::TearDown();
    }

    static void otevrit(CBoCasovyStav& stav)
    {
        ASSERT_EQ(stav.OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    }

    // Commits what the writes of the period state began.
    static void potvrdit(CBoCasovyStav& stav)
    {
        stav.AddTransRef();
        stav.CommitTrans();
    }

    // Through the period state's own holders: the defaults, the quota year and a budget row of
    // the year, each written at once.
    static void zapsat(CBoCasovyStav& stav, quint16 rok, qint32 prescas, qint32 prumernaMzda)
    {
        const CBoFormKontext kontext(stav);
        kontext.GetStavDefault().SetLimity(true, rok, prescas, 416, 100, 200);
        kontext.GetStavZps().ZajistitRok(true, rok, prumernaMzda);
        CAoStavRozp::Hodnoty rozpocet;
        rozpocet.rok = rok;
        rozpocet.datum = InitDatum(rok, 1, 1);
        rozpocet.rozp_data[3] = prescas;
        kontext.GetStavRozp().SetRozp(true, 0, rozpocet);
        potvrdit(stav);
    }

    // The firm's holidays of the year in a data set as "MM-DD:mark" in date order.
    QString svatky(const QString& cesta, int rok)
    {
        return radky(cesta, QStringLiteral("SELECT group_concat(d, ',') FROM (SELECT "
                                           "substr(datum, 6, 5) || ':' || velikonoce AS d FROM "
                                           "SVATEK WHERE firma_id = 1 AND substr(datum, 1, 4) = "
                                           "'%1' ORDER BY datum)")
                                .arg(rok));
    }

    QString radky(const QString& cesta, const QString& dotaz)
    {
        return SideConnection(cesta).value(dotaz).toString();
    }

    // The years (and budget amounts) of the three tables of firm 1 in a data set.
    QString ulozene(const QString& cesta)
    {
        return radky(cesta, "SELECT group_concat(rok || ':' || limit_presc1) FROM "
                            "(SELECT * FROM STAV_DEFAULT WHERE firma_id = 1 ORDER BY rok)") +
               u'|' +
               radky(cesta, "SELECT group_concat(rok || ':' || mzda1az3q_pm) FROM (SELECT * FROM "
                            "STAV_OZP WHERE firma_id = 1 AND stan_pdoba = 0 ORDER BY rok)") +
               u'|' +
               radky(cesta, "SELECT group_concat(rok || ':' || rozp_data4) FROM (SELECT * FROM "
                            "STRED_ROZPOCET WHERE firma_id = 1 ORDER BY rok)");
    }

    // The same of what a period state holds in memory.
    static QString vPameti(CBoCasovyStav& stav)
    {
        const CBoFormKontext kontext(stav);
        QStringList vychozi, ozp, rozpocet;
        for (const CAoStavDefault& r : kontext.GetStavDefault().GetList())
            vychozi << QStringLiteral("%1:%2").arg(r.key).arg(r.hodnoty.limit_presc1);
        for (const CAoStavZpsSum& r : kontext.GetStavZps().GetList())
            ozp << QStringLiteral("%1:%2").arg(r.key).arg(r.mzda1az3q_pm);
        for (const CAoStavRozp& r : kontext.GetStavRozp().GetList())
            rozpocet << QStringLiteral("%1:%2").arg(r.rok).arg(r.rozp_data[3]);
        return vychozi.join(u',') + u'|' + ozp.join(u',') + u'|' + rozpocet.join(u',');
    }

    // Firm 1 of both data sets in March 2009 with user 7, no employee and department 5 of the
    // first-settlement group, opened by each period state.
    void brezen2009() { mesicFirem(3, 2009, 1); }

    // The same in another month, department 5 of the settlement group given.
    void mesicFirem(int mesic, int rok, int skupina)
    {
        for (const QString& cesta : {m_path, m_jinaCesta}) {
            for (const char* prikaz : {
                     "INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')",
                     "INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, sestavy_id) "
                     "VALUES (1, 7, 'novak', 1)",
                 })
                SideConnection(cesta).exec(QString::fromUtf8(prikaz));
            SideConnection(cesta).exec(
                QStringLiteral("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev, uzivatel_id, "
                               "personal_id, prohlizet_id, omezproh_id, referzp_id, vyuctgr) "
                               "VALUES (1, 5, 'Dílna', 7, 0, 0, 0, 0, %1)")
                    .arg(skupina));
            SideConnection(cesta).exec(
                QStringLiteral("INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, "
                               "mesdatazac, rokdatazac, pocitanymes, pocitanyrok, uzavrenrok, "
                               "denvyplaty, denvyplpred, vpocmesv, denzaloh, fin_urad, "
                               "kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES (1, 1, 2008, "
                               "1, 2008, %1, %2, 0, 12, 0, 0, 25, 77, 1, 0, 0, 0)")
                    .arg(mesic)
                    .arg(rok));
            SideConnection(cesta).exec(
                QStringLiteral("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, "
                               "uzav_dan, informace, proczivnakl_norm, proczivnakl_sml) VALUES "
                               "(1, %1, NULL, NULL, NULL, 0, 0, 0, 0)")
                    .arg(GetObdobiKod(CAoObdobi(quint8(mesic), quint16(rok)))));
        }
        for (CBoCasovyStav* stav : {m_stav.get(), m_jiny.get()}) {
            stav->SetFirma(1, 7);
            ASSERT_GE(stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
            // As the login reads them.
            stav->GetData<CDaoZulpasDataFirma>()->LoadUtvarCache(1);
        }
    }

    QString m_jinaCesta = m_folder.file(QStringLiteral("jiny.db"));
    TestSettings m_jineNastaveni;
    CDaoZulpasDataVlastnik m_jinyCelek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& m_jinaData = *DataCast<CDaoZulpasDataPrihlaseni>(m_jinyCelek.get());
    std::unique_ptr<CBoCasovyStav> m_jiny;
};

} // namespace

// The program's firm has its rows of 2010; the other period state opens its own firm, writes
// rows of 2011 and opens the firm again: it reads and writes its own data set's rows only, and
// the program's state keeps its rows in memory and in its data set.
TEST_F(JinyCasovyStavTest, AFirmOpenedInASecondPeriodStateReadsAndWritesItsOwnRows)
{
    otevrit(*m_stav);
    zapsat(*m_stav, 2010, 150, 2000000);
    const QString programu = "2010:150|2010:2000000|2010:150";
    ASSERT_EQ(ulozene(m_path), programu);

    otevrit(*m_jiny);
    EXPECT_EQ(vPameti(*m_jiny), "||"); // nothing of the program's firm
    zapsat(*m_jiny, 2011, 90, 2400000);
    EXPECT_EQ(ulozene(m_jinaCesta), "2011:90|2011:2400000|2011:90");

    otevrit(*m_jiny);
    EXPECT_EQ(vPameti(*m_jiny), "2011:90|2011:2400000|2011:90");

    EXPECT_EQ(ulozene(m_path), programu);
    EXPECT_EQ(vPameti(*m_stav), programu);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav(), m_stav.get());
}

// A period state without a program's one beside it opens its firm as well.
TEST_F(JinyCasovyStavTest, ASecondPeriodStateOpensItsFirmWithoutTheProgramsState)
{
    m_stav.reset();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), nullptr);
    otevrit(*m_jiny);
    zapsat(*m_jiny, 2011, 90, 2400000);
    otevrit(*m_jiny);
    EXPECT_EQ(vPameti(*m_jiny), "2011:90|2011:2400000|2011:90");
    EXPECT_EQ(ulozene(m_jinaCesta), "2011:90|2011:2400000|2011:90");
}

// The engine a second period state made for itself computes, and its months are computed, with
// that state's firm, data set and catalogue; the program's engine stays with the program's.
TEST_F(JinyCasovyStavTest, TheSecondStatesEngineComputesWithItsOwnFirm)
{
    otevrit(*m_stav);
    otevrit(*m_jiny);
    CBoMzdyStroj& stroj = m_jiny->GetMzdyStrojRef();
    const CBoMesicKontext* kontext = stroj.FindKontext();
    ASSERT_NE(kontext, nullptr);
    EXPECT_EQ(&kontext->GetCasovyStav(), m_jiny.get());
    EXPECT_EQ(kontext->GetData(), m_jiny->GetDataRef());
    EXPECT_EQ(&kontext->GetSlozkyStav(), &m_jiny->GetSlozkyStavRef());
    const CBoPracMes* mesic = stroj.GetPracMes();
    ASSERT_NE(mesic, nullptr);
    EXPECT_EQ(mesic->FindStroj(), &stroj);
    ASSERT_NE(mesic->FindKontext(), nullptr);
    EXPECT_EQ(mesic->FindKontext()->GetData(), m_jiny->GetDataRef());

    const CBoMesicKontext* programu = m_stav->GetMzdyStrojRef().FindKontext();
    ASSERT_NE(programu, nullptr);
    EXPECT_EQ(&programu->GetCasovyStav(), m_stav.get());
    EXPECT_EQ(programu->GetData(), m_stav->GetDataRef());
}

// The second firm's statutory holidays of 2011 are written to its own data set, and its quota
// year's working-time fund leaves out its own holidays, while the program's firm has none.
TEST_F(JinyCasovyStavTest, TheSecondFirmsHolidaysAreWrittenAndCountedAsItsOwn)
{
    otevrit(*m_stav);
    otevrit(*m_jiny);
    ASSERT_TRUE(m_jiny->GetKonfigZmeny().GenerujSvatkyRoku(2011, true));
    potvrdit(*m_jiny);
    // Easter Sunday 2011 fell on 24 April; Good Friday was no holiday yet.
    EXPECT_EQ(svatky(m_jinaCesta, 2011), "01-01:0,04-25:1,05-01:0,05-08:0,07-05:0,07-06:0,"
                                         "09-28:0,10-28:0,11-17:0,12-24:0,12-25:0,12-26:0");
    EXPECT_EQ(svatky(m_path, 2011), "");

    // May to July 2011 have 22 + 22 + 21 weekdays; 1 and 8 May fall on Sundays, 5 and 6 July
    // on a Tuesday and a Wednesday: 63 working days of 8 hours.
    const CBoFormKontext kontext(*m_jiny);
    CAoStavZpsSum* rok = kontext.GetStavZps().ResetRok(true, 2011, false);
    ASSERT_NE(rok, nullptr);
    ASSERT_NE(rok->AccumulateItem(true, 800, 5, 7, 1, {}), nullptr);
    rok->Recompute(true);
    potvrdit(*m_jiny);
    EXPECT_EQ(rok->items.Find(800)->fpracdhod_fpd, 63 * 800);
    EXPECT_EQ(radky(m_jinaCesta, "SELECT fpracdhod_fpd FROM STAV_OZP WHERE firma_id = 1 AND "
                                 "rok = 2011 AND stan_pdoba = 800"),
              QString::number(63 * 800));
}

// Firm 1 of both data sets in March 2009 with no employee: the second period state closes March.
// Its data set gets March's settlement date and April's row, its firm moves to April; the program's
// firm stays in March with its rows as they were.
TEST_F(JinyCasovyStavTest, AMonthClosedInASecondPeriodStateWritesItsOwnMonthRows)
{
    ASSERT_NO_FATAL_FAILURE(brezen2009());
    const auto mesice = [this](const QString& cesta) -> QString {
        return radky(cesta, "SELECT group_concat(mesic || ':' || ifnull(vyuct, '-')) FROM "
                            "(SELECT * FROM STAV_MES WHERE firma_id = 1 ORDER BY mesic)") +
               u'|' + radky(cesta, "SELECT pocitanymes FROM STAV_KONFIG WHERE firma_id = 1");
    };
    ASSERT_EQ(mesice(m_path), "903:-|3");

    TestProgress prubeh;
    m_jiny->RunVyuctovani(m_jiny->GetMzdyStrojRef(), prubeh, COleDateTime(2009, 4, 12, 0, 0, 0));

    EXPECT_EQ(mesice(m_jinaCesta), "903:2009-04-12,904:-|4");
    EXPECT_EQ(m_jiny->GetAktualni(), CAoObdobi(4, 2009));
    EXPECT_EQ(mesice(m_path), "903:-|3");
    EXPECT_EQ(m_stav->GetAktualni(), CAoObdobi(3, 2009));
    EXPECT_EQ(m_stav->GetStavMes().GetDatumVyuctRef(CAoObdobi(3, 2009)).GetStatus(),
              COleDateTime::null);
}

// Between the two closings the clerk enters a new employee of a first-settlement department in
// the second period state's engine: that state's firm moves on to April while he is open, and
// back to March when he is let go; the program's firm stays in March throughout.
TEST_F(JinyCasovyStavTest, TheMonthMovedAheadInASecondPeriodStateComesBack)
{
    ASSERT_NO_FATAL_FAILURE(brezen2009());
    m_jiny->SetMeziUzaverkami(true);
    CBoMzdyStroj& stroj = m_jiny->GetMzdyStrojRef();
    stroj.NovyPracovnikUrednika();
    ASSERT_EQ(stroj.InsertPracovnik(false, CAoPracovnik(), 0, GetObdobiKod(CAoObdobi(3, 2009)), 5,
                                    0, 0, 0, 0),
              0);
    EXPECT_EQ(m_jiny->GetAktualni(), CAoObdobi(4, 2009));
    EXPECT_TRUE(m_jiny->IsDalsiMesic());
    EXPECT_EQ(m_stav->GetAktualni(), CAoObdobi(3, 2009));

    stroj.ResetPracovnik();
    EXPECT_EQ(m_jiny->GetAktualni(), CAoObdobi(3, 2009));
    EXPECT_FALSE(m_jiny->IsDalsiMesic());
    EXPECT_EQ(m_stav->GetAktualni(), CAoObdobi(3, 2009));
}

// Firm 1 of both data sets in July 2011: the second firm has its statutory holidays of 2011,
// among them Tuesday 5 and Wednesday 6 July, the program's firm has none. The clerk of the
// second firm enters an employee with a relation of eight hours a day and the second period
// state closes July: the relation's July row of the disabled-persons statistics counts the
// working days of its own firm's calendar, 19 (21 weekdays less the two holidays), not the
// program's firm's 21.
TEST_F(JinyCasovyStavTest, AMonthClosedInASecondPeriodStateCountsTheWorkingDaysOfItsOwnCalendar)
{
    ASSERT_NO_FATAL_FAILURE(mesicFirem(7, 2011, 0));
    ASSERT_TRUE(m_jiny->GetKonfigZmeny().GenerujSvatkyRoku(2011, true));
    potvrdit(*m_jiny);
    ASSERT_EQ(svatky(m_path, 2011), "");

    CBoMzdyStroj& stroj = m_jiny->GetMzdyStrojRef();
    stroj.NovyPracovnikUrednika();
    CAoPracovnik pracovnik;
    pracovnik.prijmeni = QStringLiteral("Dvořáková");
    pracovnik.nema_rodcis = 1;
    ASSERT_EQ(
        stroj.InsertPracovnik(false, pracovnik, 0, GetObdobiKod(CAoObdobi(7, 2011)), 5, 0, 0, 0, 0),
        0);
    CAoPracPomerS pomer;
    pomer.praczac = InitDatum(2005, 1, 1);
    pomer.pompopis = QStringLiteral("Hlavní");
    quint16 cislo = 0;
    ASSERT_EQ(stroj.AddPomer(cislo, pomer, CBoMzdyStroj::PomerDovolena{}, false), 0);
    CBoPomerMes* mes = stroj.GetPracMes()->FindPomer(cislo);
    ASSERT_NE(mes, nullptr);
    // Eight hours a day of a five-day week, full time.
    CBoMzdaS uvazek;
    uvazek.kod = 6000;
    uvazek.cislo = 1;
    uvazek.hodnota = 480;
    uvazek.sazba = 480;
    uvazek.informace = 0x0200;
    mes->AddPolozka(uvazek);
    const qint32 id = UlozitOtevritSpocitat(stroj);
    stroj.ClosePracovnik();

    TestProgress prubeh;
    m_jiny->RunVyuctovani(stroj, prubeh, COleDateTime(2011, 8, 12, 0, 0, 0));
    ASSERT_EQ(m_jiny->GetAktualni(), CAoObdobi(8, 2011));
    EXPECT_EQ(radky(m_jinaCesta, QStringLiteral("SELECT fpracdhod_fpd || '/' || stan_pdoba FROM "
                                                "PPOMER_OZP WHERE firma_id = 1 AND "
                                                "pracovnik_id = %1 AND mesic = 1107")
                                     .arg(id)),
              QStringLiteral("%1/480").arg(19 * 480));
    EXPECT_EQ(m_stav->GetAktualni(), CAoObdobi(7, 2011));
}
