// The recomputation of all employees with the monthly tax rows carried again from the first
// month of the year up to the current one, through the document of a program run.

#include "LoginFormTestSupport.h"
#include "ProgramFixture.h"
#include "ZaznamPrubehu.h"
#include "app/CAoZulRegData.h"
#include "app/CBoZulSprava.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/CZulpasStringCipher.h"
#include "app/DataSetFolder.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/DaoTestSupport.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "support/ObsahDatabaze.h"
#include "support/StornoPrubehu.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class PrepocetDaniTest : public ProgramTest
{
protected:
    // Starts the program as its command line asks and lets the event loop run the login.
    bool spustit(const QStringList& argumenty)
    {
        CZulpasCommandLineInfo radek;
        radek.ParseArguments(argumenty);
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        m_clerk = std::make_unique<LoginFormClerk>(QStringLiteral("tajne"));
        if (!m_instance->Init(radek, m_folder.path()))
            return false;
        m_instance->GetMainWindow()->SetQuestionHook([this](const QString& otazka) {
            m_otazky.append(otazka);
            return m_odpoved;
        });
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return true;
    }

    // Firm in March 2009 with data kept from January 2008; January 2009 was settled in advance,
    // February not; January holds the tax row of office 77. The program is then started.
    void danovyStav()
    {
        m_firma = zalozitFirmu(QStringLiteral("tajne"));
        ASSERT_NE(m_firma, 0);
        {
            SideConnection db(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
            db.exec(QStringLiteral("UPDATE STAV_KONFIG SET mesdatazac=1, rokdatazac=2008, "
                                   "meszacatek=1, rokzacatek=2008 WHERE firma_id=%1")
                        .arg(m_firma));
            db.exec(QStringLiteral("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, "
                                   "vyuct, uzav_dan, informace, proczivnakl_norm, "
                                   "proczivnakl_sml) VALUES "
                                   "(%1, 901, NULL, '2009-02-05', '2009-02-12', 0, 0, 0, 0), "
                                   "(%1, 902, NULL, NULL, '2009-03-12', 0, 0, 0, 0), "
                                   "(%1, 903, NULL, NULL, NULL, 0, 0, 0, 0)")
                        .arg(m_firma));
            db.exec(QStringLiteral(
                        "INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id, druh_org, preplslv, "
                        "prepldan, preplrok, preplmes, prepldansr, preplslvpo1, prepldanpo1, "
                        "preplrokpo1, preplmespo1, prepldansrpo1, vraceno_slv, vraceno_dan, "
                        "vraceno_rok, vraceno_mes, vraceno_dansr) VALUES "
                        "(%1, 901, 77, 4, -100, -20, -30, -40, -5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)")
                        .arg(m_firma));
        }
        ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                             QStringLiteral("/data"), QStringLiteral("DATA_START")}));
        ASSERT_EQ(m_instance->GetDocument()->GetCasovyStav().GetAktualni(), CAoObdobi(3, 2009));
    }

    // The stored tax row of office 77 in the month: slv/dan/rok/mes/dansr; empty without one.
    QString radek(quint16 mesic)
    {
        return SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
            .value(QStringLiteral("SELECT preplslv || '/' || prepldan || '/' || preplrok || '/' "
                                  "|| preplmes || '/' || prepldansr FROM STAV_MES_DAN WHERE "
                                  "firma_id=%1 AND mesic=%2 AND fuorg_id=77")
                       .arg(m_firma)
                       .arg(mesic))
            .toString();
    }

    // An employee (from January 2008) whose stored January and February 2009 hold only the
    // wage, in a firm processing March 2009; the program is then started.
    void pracovniceSeMzdou()
    {
        const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
        ASSERT_NE(firma, 0);
        SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
            .exec(QStringLiteral(
                      "UPDATE STAV_KONFIG SET mesdatazac=1, rokdatazac=2008, meszacatek=1, "
                      "rokzacatek=2008 WHERE firma_id=%1")
                      .arg(firma));
        // The employee belongs to the firm's department in every month.
        const int utvar = 5;
        SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
            .exec(
                QStringLiteral("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev, uzivatel_id, "
                               "personal_id, prohlizet_id, omezproh_id, referzp_id) SELECT %1, %2, "
                               "'Výroba', MIN(uuzivatel_id), 0, 0, 0, 0 FROM UZIVATEL WHERE "
                               "firma_id=%1")
                    .arg(firma)
                    .arg(utvar));
        ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                             QStringLiteral("/data"), QStringLiteral("DATA_START")}));
        CZulpas40Doc* doc = m_instance->GetDocument();
        CBoMzdyStroj& stroj = doc->GetCasovyStav().GetMzdyStrojRef();
        stroj.NovyPracovnik();
        stroj.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        stroj.m_pracovnik.jmeno = QStringLiteral("Jana");
        stroj.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2008, 1, 1);
        pomer.pompopis = QStringLiteral("Hlavní");
        stroj.m_pomery = {pomer};
        stroj.CreatePomerMesice(stroj.m_mesic);
        CBoMzdaS zarazeni;
        zarazeni.kod = 6100;
        zarazeni.cislo = 1;
        zarazeni.sazba = zarazeni.hodnota = utvar;
        stroj.m_mesic.InsertPolozka(zarazeni);
        stroj.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj.SavePracovnik());
        m_pracovnik = stroj.GetPracovnikId();
        const qint32 id = m_pracovnik;
        stroj.ClosePracovnik();
        SideConnection db(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
        for (int mesic : {901, 902}) {
            db.exec(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, "
                                   "cislo, sazba, hodnota, informace) VALUES (%1, %2, %3, 0, 6100, "
                                   "1, %4, %4, 0)")
                        .arg(firma)
                        .arg(id)
                        .arg(mesic)
                        .arg(utvar));
            db.exec(
                QStringLiteral("INSERT INTO MZDA (firma_id, pracovnik_id, mesic, cislo_pp, odkud, "
                               "kod, cislo, hodnota) VALUES (%1, %2, %3, 1, 0, 1000, 1, 2000000)")
                    .arg(firma)
                    .arg(id)
                    .arg(mesic));
        }
    }

    qint32 m_firma = 0;
    qint32 m_pracovnik = 0;
};

} // namespace

TEST_F(PrepocetDaniTest, TheTaxRowsAreCarriedFromJanuaryAndEveryMonthIsWalked)
{
    ASSERT_NO_FATAL_FAILURE(danovyStav());
    CZulpas40Doc* doc = m_instance->GetDocument();
    QStringList prubeh;
    doc->SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });

    ASSERT_TRUE(doc->ComputePracovniciDane());

    // January closed in advance: its families cumulative; carried cumulatively into February
    // and from there into March.
    EXPECT_EQ(radek(901), QStringLiteral("-100/-120/-150/-190/-5"));
    EXPECT_EQ(radek(902), QStringLiteral("-100/-220/-370/-560/-5"));
    EXPECT_EQ(radek(903), QStringLiteral("-100/-320/-690/-1250/-5"));
    // The rows in memory are the stored ones.
    const CBoStavMes& mesice = CBoCasovyStav::ProgramovyStav()->GetStavMes();
    ASSERT_NE(mesice.GetDatumVyuctPred(CAoObdobi(1, 2009)), nullptr);

    // January, February and March were walked (no employees here), and the current period is
    // in use again.
    ASSERT_FALSE(prubeh.isEmpty());
    EXPECT_EQ(prubeh.first(), QStringLiteral("create 6560 Pekárna"));
    EXPECT_EQ(prubeh.count(QStringLiteral("range 0 0")), 3) << prubeh.join(u'|').toStdString();
    EXPECT_EQ(doc->GetCasovyStav().GetMinuleObdobi().rok, 0);
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

// An employee whose stored January and February hold only the wage: computing them again
// gives them their taxes and insurance, which the current month takes over as corrections
// of those months.
TEST_F(PrepocetDaniTest, ThePastMonthsOfAnEmployeeAreComputedAgain)
{
    ASSERT_NO_FATAL_FAILURE(pracovniceSeMzdou());
    CZulpas40Doc* doc = m_instance->GetDocument();
    CBoMzdyStroj& stroj = doc->GetCasovyStav().GetMzdyStrojRef();
    const qint32 id = m_pracovnik;
    SideConnection db(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
    QStringList prubeh;
    doc->SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });

    ASSERT_TRUE(doc->ComputePracovniciDane());

    EXPECT_EQ(prubeh.count(QStringLiteral("range 0 1")), 3) << prubeh.join(u'|').toStdString();
    EXPECT_EQ(db.value(QStringLiteral("SELECT group_concat(odkud) FROM (SELECT DISTINCT odkud "
                                      "FROM DAN WHERE pracovnik_id=%1 AND mesic=903 AND odkud "
                                      "<> 0 ORDER BY odkud)")
                           .arg(id))
                  .toString(),
              QStringLiteral("1,2"));
    EXPECT_FALSE(stroj.IsOtevren());
    EXPECT_EQ(doc->GetCasovyStav().GetMinuleObdobi().rok, 0);
}

// A write refused in the middle of the replay ends the program: nothing of the replay is kept
// and no employee is computed.
TEST_F(PrepocetDaniTest, ARefusedWriteKeepsNothingOfTheReplay)
{
    ASSERT_NO_FATAL_FAILURE(danovyStav());
    CZulpas40Doc* doc = m_instance->GetDocument();
    SideConnection db(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
    db.exec(QStringLiteral("CREATE TRIGGER zamek BEFORE INSERT ON STAV_MES_DAN WHEN NEW.mesic = "
                           "903 BEGIN SELECT RAISE(ABORT, 'zamceno'); END"));
    QStringList prubeh;
    doc->SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });

    EXPECT_THROW(doc->ComputePracovniciDane(), CDaoProgramEnd);
    EXPECT_EQ(m_handler.programEnds, 1);
    ASSERT_EQ(m_handler.errors.size(), 1);
    EXPECT_TRUE(m_handler.errors.front().errorText.contains(QStringLiteral("zamceno")));
    m_handler.errors.clear();
    EXPECT_EQ(radek(901), QStringLiteral("-100/-20/-30/-40/-5"));
    EXPECT_EQ(radek(902), QString());
    // The window of the run was open for the replay, but no employee was computed.
    EXPECT_FALSE(prubeh.join(u'|').contains(QStringLiteral("range")))
        << prubeh.join(u'|').toStdString();
    EXPECT_EQ(m_instance->GetDocument()->GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(),
              0);
}

// The replay and the months computed on it are one transaction: the clerk's "Storno", pressed
// once January's employee is computed, leaves every row as it was, the rows in memory as the
// database holds them and the current period in use.
TEST_F(PrepocetDaniTest, StornoAfterTheFirstMonthLeavesEveryRowAsBefore)
{
    ASSERT_NO_FATAL_FAILURE(pracovniceSeMzdou());
    CZulpas40Doc* doc = m_instance->GetDocument();
    const QString databaze = DataSetFolder::databasePath(QStringLiteral("DATA_START"));
    const QStringList pred = obsahDatabaze(databaze);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavMes().Find(902), nullptr);
    {
        StornoPrubehu storno(1);
        EXPECT_FALSE(doc->ComputePracovniciDane());
        EXPECT_TRUE(storno.stisknuto);
    }
    EXPECT_EQ(rozdilObsahu(pred, obsahDatabaze(databaze)), QStringList());
    // The month rows the replay made in memory are gone with the rollback.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavMes().Find(902), nullptr);
    EXPECT_EQ(doc->GetCasovyStav().GetMinuleObdobi().rok, 0);
    EXPECT_EQ(doc->GetCasovyStav().GetObdobi(), CAoObdobi(3, 2009));
    EXPECT_FALSE(doc->GetCasovyStav().GetMzdyStrojRef().IsOtevren());
    EXPECT_EQ(doc->GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(), 0);
}
