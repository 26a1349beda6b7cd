// The pay-out and month-closing job on a data set made by the program, with a recording engine.

#include "payroll/jobs/CBoVyplataZpracovani.h"

#include "../PayrollTestSupport.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CiselnikRows.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/base/TarifKody.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "payroll/jobs/CBoZpracovaniChyba.h"
#include "platform/COleDateTimeInline.h"
#include "support/SmallDisk.h"

#include <QStringList>
#include <functional>
#include <map>
#include <set>

namespace {

class VyplataTestProgress : public CDaoProgress
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString& text) override { zpravy.append(text); }
    void SetRange(int, int high) override { rozsah = high; }
    void StepIt() override { ++kroky; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    QStringList zpravy;
    int rozsah = -1;
    int kroky = 0;
};

// Records what the job asks of the engine; employees in `zamceni` cannot be opened for writing,
// `selhat` makes the settlement of that employee (or the period change, with -1) throw.
class VyplataTestStroj : public CBoVyplataStroj
{
public:
    int OpenPracovnik(qint32 pracovnik, bool readOnly) override
    {
        if (!readOnly && zamceni.count(pracovnik))
            return 1; // refused: another user holds the lock
        otevreny = pracovnik;
        volani.append(QStringLiteral("%1%2").arg(readOnly ? "cti " : "otevri ").arg(pracovnik));
        return 0;
    }
    void ClosePracovnik() override { otevreny = 0; }
    QString FormatPracovnik(int) override { return QStringLiteral("prac %1").arg(otevreny); }
    void PrepocetMesicuOkna() override {}
    void PrepocetMesicuOd(const std::optional<CAoObdobi>&) override {}
    void ComputeMzda() override {}
    std::vector<CAoPracPomerS*> GetPomeryMes() override { return {}; }
    void PrepocetDovolene(CAoPracPomerS&, qint16, qint16) override {}

    qint32 GetStavPomeruObdobi(const CAoObdobi&) const override
    {
        return bezPomeru.count(otevreny) ? -2 : 0;
    }
    void PrepareZalohy() override { volani.append(QStringLiteral("zalohy %1").arg(otevreny)); }
    std::vector<CBoPodpurciDoba> GetDnyPodpurciDoby() override
    {
        const auto it = podpurci.find(otevreny);
        return it == podpurci.end() ? std::vector<CBoPodpurciDoba>{} : it->second;
    }
    qint32 GetUradSocialni() override { return 6; }
    qint32 GetZdravPojistovna() override { return 5; }
    CBoVyuctovaniPracovnika VyuctujPracovnika(const CAoObdobi& dalsi) override
    {
        if (selhat == otevreny)
            throw std::runtime_error("engine failure");
        if (konec == otevreny)
            throw CDaoProgramEnd();
        volani.append(QStringLiteral("vyuctuj %1 do %2").arg(otevreny).arg(dalsi.mesic));
        // As the engine's save does, the employee is now computed in the next month.
        if (prenestObdobi)
            CBoCasovyStav::ProgramovyStav()
                ->GetData<CDaoZulpasDataPrihlaseni>()
                ->SetPocitaneObdobiPrac(1, otevreny, dalsi);
        otevreny = 0;
        return sumy;
    }
    void SetObdobi(const CAoObdobi& obdobi) override
    {
        if (selhat == -1)
            throw std::runtime_error("period failure");
        obdobiStroje = obdobi;
    }

    qint32 otevreny = 0;
    std::set<qint32> zamceni;
    std::set<qint32> bezPomeru;
    std::map<qint32, std::vector<CBoPodpurciDoba>> podpurci;
    qint32 selhat = 0;
    qint32 konec = 0;           // a database failure that ends the program
    bool prenestObdobi = false; // a settled employee's computed month moves on
    CBoVyuctovaniPracovnika sumy;
    CAoObdobi obdobiStroje;
    QStringList volani;
};

// Firm 1 in March 2009, user 7: Novotná (100) and Malý (300) in the normal settlement group,
// Král (200) in the first-settlement group; the March tax rows of the tax office 77, the
// insurer 5 and the social security office 6.
class VyplataZpracovaniTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* statement : kFixture)
            sql(QString::fromUtf8(statement));
        otevritFirmu();
        // The engine's sums in whole crowns; the tax rows take them in hundredths.
        m_stroj.sumy.utvar = 5;
        m_stroj.sumy.socialni = -1000;
        m_stroj.sumy.zdravotni = -500;
        // Only the last of the tax office's chain, which the netting leaves as it is.
        m_stroj.sumy.dan = {0, 0, 0, -40};
        m_stroj.sumy.srazkova = -7;
    }

    void otevritFirmu()
    {
        m_stav->SetFirma(1, 7);
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0) >= 0, true);
    }

    QVariant konfig(const char* column)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_KONFIG WHERE firma_id=1")
                         .arg(QLatin1String(column)));
    }
    QVariant dan(const char* column, int mesic, int org)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_MES_DAN WHERE firma_id=1 AND mesic=%2 "
                                    "AND fuorg_id=%3")
                         .arg(QLatin1String(column))
                         .arg(mesic)
                         .arg(org));
    }
    // One settled employee's sums in April's rows, both values of each family: the social
    // security office 6, the health insurer 5 and the tax office 77.
    void ocekavatDubnoveSumy()
    {
        EXPECT_EQ(dan("prepldansr", 904, 6).toInt(), -100000);
        EXPECT_EQ(dan("prepldansrpo1", 904, 6).toInt(), -100000);
        EXPECT_EQ(dan("prepldansr", 904, 5).toInt(), -50000);
        EXPECT_EQ(dan("preplmes", 904, 77).toInt(), -4000);
        EXPECT_EQ(dan("preplmespo1", 904, 77).toInt(), -4000);
        EXPECT_EQ(dan("prepldansr", 904, 77).toInt(), -700);
    }
    QStringList zmeny()
    {
        const QString t = value("SELECT group_concat(text, '|') FROM (SELECT text FROM "
                                "ZSEST_VYUCT_ZMENY WHERE firma_id=1 AND kod_lst=17 ORDER BY "
                                "rowid)")
                              .toString();
        return t.isEmpty() ? QStringList() : t.split(u'|');
    }
    static COleDateTime den(int r, int m, int d)
    {
        COleDateTime x;
        x.SetDate(r, m, d);
        return x;
    }

    static constexpr const char* kFixture[] = {
        "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
        "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
        " VALUES (1, 7, 'novak', 1)",
        "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
        " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
        "INSERT INTO [PRAC] ([firma_id], [ppracovnik_id], [prijmeni], [jmeno], [titul_pred],"
        " [titul_za], [osobni_cislo], [rodne_cislo], [nema_rodcis]) VALUES"
        " (1, 100, 'Novotná', 'Eva', NULL, NULL, '0100', '8551011234', 0),"
        " (1, 200, 'Král', 'Jiří', NULL, NULL, '0200', '7001011234', 0),"
        " (1, 300, 'Malý', 'Petr', NULL, NULL, '0300', '6001011234', 0)",
        "INSERT INTO [PPOMER] ([firma_id], [pracovnik_id], [cislo_pp], [pompopis], [funkce],"
        " [praczac], [prackon], [druh], [druh07]) VALUES"
        " (1, 100, 1, 'Hlavní', NULL, '2005-01-01', NULL, 0, 1),"
        " (1, 200, 1, 'Hlavní', NULL, '2000-01-01', NULL, 0, 1),"
        " (1, 300, 1, 'Hlavní', NULL, '2001-01-01', NULL, 0, 1)",
        "INSERT INTO [DAN] ([firma_id], [pracovnik_id], [mesic], [odkud], [kod], [cislo],"
        " [sazba], [hodnota], [informace]) VALUES"
        " (1, 100, 903, 0, 6100, 1, 5, 5, 0), (1, 200, 903, 0, 6100, 1, 5, 5, 16384),"
        " (1, 300, 903, 0, 6100, 1, 5, 5, 0)",
        "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
        "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
        "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
        "(1, 1, 2008, 1, 2008, 3, 2009, 0, 12, 0, 0, 25, 77, 1, 0, 0, 0)",
        "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
        "proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, NULL, NULL, NULL, 0, 0, 0, 0)",
        "INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id, druh_org, preplslv, prepldan, "
        "preplrok, preplmes, prepldansr, preplslvpo1, prepldanpo1, preplrokpo1, preplmespo1, "
        "prepldansrpo1, vraceno_slv, vraceno_dan, vraceno_rok, vraceno_mes, vraceno_dansr) "
        "VALUES (1, 903, 77, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
        "(1, 903, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
        "(1, 903, 6, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
    };

    VyplataTestStroj m_stroj;
    VyplataTestProgress m_progress;
};

} // namespace

TEST_F(VyplataZpracovaniTest, SettlementClosesTheMonthAndBooksTheSumsOfTheNormalGroup)
{
    m_stroj.zamceni = {300};
    m_stroj.podpurci[300] = {{1, 30100}, {2, 27000}};
    m_stroj.podpurci[100] = {{1, 27000}};
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));

    // Only the normal group, and the locked employee is passed over but still checked.
    EXPECT_EQ(m_stroj.volani,
              (QStringList{"cti 100", "otevri 100", "vyuctuj 100 do 4", "cti 300"}));
    EXPECT_EQ(m_progress.rozsah, 2);
    EXPECT_EQ(m_progress.zpravy, QStringList{"prac 100"});
    const QStringList texty = zmeny();
    ASSERT_FALSE(texty.isEmpty());
    EXPECT_EQ(texty.first(), QStringLiteral("Dny podpůrčí doby z posl.prac.nesch. činí (301), "
                                            "poměr (1), překročena hranice 270 dnů!"));
    EXPECT_EQ(texty.filter(QStringLiteral("podpůrčí")).size(), 1);
    // The report steps left their note for the user.
    EXPECT_EQ(texty.filter(QStringLiteral("nebyly vytvořeny")).size(), 2);

    // The month is closed and the firm is in April, in memory and in STAV_KONFIG.
    EXPECT_EQ(konfig("pocitanymes").toInt(), 4);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
    EXPECT_EQ(konfig("vyuctprac").toInt(), 0);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2009));
    EXPECT_EQ(m_stroj.obdobiStroje, CAoObdobi(4, 2009));
    EXPECT_EQ(value("SELECT vyuct FROM STAV_MES WHERE firma_id=1 AND mesic=903").toString(),
              QStringLiteral("2009-04-12"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES WHERE firma_id=1 AND mesic=904").toInt(), 1);

    ocekavatDubnoveSumy();
}

// December 2011 closed, January 2012 opened: the program's statutory values end with 2011, so
// the job says that January is computed with them and goes on; November says nothing.
TEST_F(VyplataZpracovaniTest, AMonthAfterTheStatutoryTableIsComputedWithAWarning)
{
    const QString zprava = QStringLiteral("Zákonné hodnoty (sazby, hranice a limity) má program "
                                          "jen do roku 2011: měsíc 1/2012 se počítá s hodnotami "
                                          "roku 2011.");
    for (const int mesic : {11, 12}) {
        SCOPED_TRACE(mesic);
        sql(QStringLiteral("UPDATE STAV_KONFIG SET pocitanymes = %1, pocitanyrok = 2011 WHERE "
                           "firma_id = 1")
                .arg(mesic));
        sql(QStringLiteral(
                "INSERT OR IGNORE INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, "
                "uzav_dan, informace, proczivnakl_norm, proczivnakl_sml) VALUES "
                "(1, %1, NULL, NULL, NULL, 0, 0, 0, 0)")
                .arg(1100 + mesic));
        otevritFirmu();
        m_progress.zpravy.clear();
        m_stav->RunVyuctovani(m_stroj, m_progress, den(2011, mesic, 12));
        EXPECT_EQ(m_progress.zpravy.contains(zprava), mesic == 12)
            << m_progress.zpravy.join(u'\n').toStdString();
        EXPECT_EQ(konfig("pocitanymes").toInt(), mesic % 12 + 1);
    }
}

TEST_F(VyplataZpracovaniTest, TheQuotaRowOfTheJobYearIsRecomputedAfterTheWalk)
{
    sql("INSERT INTO STAV_OZP (firma_id, rok, stan_pdoba, meszacat, meskonec, mzda1az3q_pm, "
        "rplatbakc_kc, pocetprac_fpd, odprachod_ph) VALUES (1, 2009, 0, 1, 3, 2289600, 123, 0, 0), "
        "(1, 2009, 800, 1, 3, NULL, NULL, 4, 48000)");
    otevritFirmu();
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
    const qint32 platba =
        value("SELECT rplatbakc_kc FROM STAV_OZP WHERE firma_id=1 AND rok=2009 AND stan_pdoba=0")
            .toInt();
    EXPECT_NE(platba, 123);
    EXPECT_EQ(platba, m_stav->GetStavZps().Find(2009)->rplatbakc_kc);
}

TEST_F(VyplataZpracovaniTest, AnInterruptedWalkLeavesItsEmployeeUndoneAndResumesAfterTheLast)
{
    // Every employee a batch of its own.
    m_settings.davka = 1;
    m_stroj.podpurci[300] = {{1, 30100}};
    m_stroj.konec = 300;
    EXPECT_THROW(m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12)), CDaoProgramEnd);
    // The first employee is committed with the job's mark; nothing of the second stayed.
    EXPECT_EQ(konfig("vyuctkde").toInt(), 24);
    EXPECT_EQ(konfig("vyuctprac").toInt(), 100);
    EXPECT_EQ(konfig("pocitanymes").toInt(), 3);
    EXPECT_TRUE(zmeny().filter(QStringLiteral("podpůrčí")).isEmpty());
    EXPECT_EQ(dan("prepldansr", 904, 6).toInt(), -100000);

    // The next start finishes the job without settling the first employee again.
    m_stroj.konec = 0;
    m_stroj.volani.clear();
    otevritFirmu();
    ASSERT_TRUE(m_stav->GetZpracovani().has_value());
    EXPECT_EQ(m_stav->GetZpracovani()->krok, 24);
    ASSERT_TRUE(m_stav->DokoncitZpracovani(m_stroj, m_progress));
    EXPECT_EQ(m_stroj.volani, (QStringList{"cti 300", "otevri 300", "vyuctuj 300 do 4"}));
    EXPECT_EQ(zmeny().filter(QStringLiteral("podpůrčí")).size(), 1);
    EXPECT_EQ(dan("prepldansr", 904, 6).toInt(), -200000);
    EXPECT_EQ(dan("preplmespo1", 904, 77).toInt(), -8000);
    EXPECT_EQ(konfig("pocitanymes").toInt(), 4);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
    EXPECT_FALSE(m_stav->DokoncitZpracovani(m_stroj, m_progress));
}

TEST_F(VyplataZpracovaniTest, AFailingEmployeeStopsTheJobBeforeTheMonthMovesUntilHeIsSettled)
{
    m_stroj.podpurci[100] = {{1, 30100}};
    m_stroj.selhat = 100;
    m_stroj.prenestObdobi = true;
    QString zprava;
    try {
        m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
        ADD_FAILURE() << "the run reported success";
    } catch (const CBoZpracovaniChyba& e) {
        zprava = QString::fromUtf8(e.what());
    }
    // Malý is settled; Novotná's settlement and her support-period row were rolled back, and
    // the message says who was left and why.
    EXPECT_TRUE(zprava.contains(QStringLiteral("(100) Novotná Eva: engine failure")))
        << zprava.toStdString();
    EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("vyuctuj")), (QStringList{"vyuctuj 300 do 4"}));
    EXPECT_TRUE(zmeny().filter(QStringLiteral("podpůrčí")).isEmpty());
    EXPECT_EQ(dan("prepldansr", 904, 6).toInt(), -100000);
    // The firm stays in March with the walk pending before her.
    EXPECT_EQ(konfig("pocitanymes").toInt(), 3);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 24);
    EXPECT_EQ(konfig("vyuctprac").toInt(), 0);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2009));

    // Repaired, the settlement command finishes the pending job: only Novotná is settled, and
    // nothing of Malý is booked twice.
    m_stroj.selhat = 0;
    m_stroj.volani.clear();
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 13));
    EXPECT_EQ(m_stroj.volani, (QStringList{"cti 100", "otevri 100", "vyuctuj 100 do 4"}));
    EXPECT_EQ(zmeny().filter(QStringLiteral("podpůrčí")).size(), 1);
    EXPECT_EQ(dan("prepldansr", 904, 6).toInt(), -200000);
    EXPECT_EQ(konfig("pocitanymes").toInt(), 4);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
    // The pay date is the one of the run that started the closing.
    EXPECT_EQ(value("SELECT vyuct FROM STAV_MES WHERE firma_id=1 AND mesic=903").toString(),
              QStringLiteral("2009-04-12"));
}

// A monthly bonus of 21 474 837 crowns is 2 147 483 700 hundredths, beyond the 32-bit column
// (2 147 483 647 at most): each employee is refused with the reason, nothing is booked and the
// firm stays in March.
TEST_F(VyplataZpracovaniTest, ASumBeyondTheTaxRowsRangeIsRefusedAndNothingIsBooked)
{
    m_stroj.sumy.dan = {0, 0, 0, 21474837};
    m_stroj.prenestObdobi = true;
    QString zprava;
    try {
        m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
        ADD_FAILURE() << "the run reported success";
    } catch (const CBoZpracovaniChyba& e) {
        zprava = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(zprava.contains(QStringLiteral("(100) Novotná Eva: Částka 21474837 Kč přesahuje "
                                               "rozsah sloupců tabulky STAV_MES_DAN")))
        << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral("(300) Malý Petr"))) << zprava.toStdString();
    EXPECT_EQ(dan("prepldansr", 904, 6).toInt(), 0);
    EXPECT_EQ(dan("preplmes", 904, 77).toInt(), 0);
    EXPECT_EQ(konfig("pocitanymes").toInt(), 3);
}

TEST_F(VyplataZpracovaniTest, AFailingMonthStepLeavesTheFirmInItsMonth)
{
    m_stroj.selhat = -1;
    EXPECT_THROW(m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12)), CBoZpracovaniChyba);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 26);
    EXPECT_EQ(konfig("pocitanymes").toInt(), 3);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2009));

    m_stroj.selhat = 0;
    ASSERT_TRUE(m_stav->DokoncitZpracovani(m_stroj, m_progress));
    EXPECT_EQ(konfig("pocitanymes").toInt(), 4);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2009));
    // Both employees were settled once, in the first run.
    EXPECT_EQ(dan("prepldansr", 904, 6).toInt(), -200000);
}

TEST_F(VyplataZpracovaniTest, AFirstSettlementPaysTheOtherGroupWithoutClosing)
{
    sql("UPDATE STAV_KONFIG SET denvyplpred=5 WHERE firma_id=1");
    otevritFirmu();
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 5));
    EXPECT_EQ(m_stroj.volani, (QStringList{"cti 200", "otevri 200", "vyuctuj 200 do 4"}));
    EXPECT_EQ(konfig("pocitanymes").toInt(), 3);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
    EXPECT_EQ(value("SELECT vyuctpred FROM STAV_MES WHERE firma_id=1 AND mesic=903").toString(),
              QStringLiteral("2009-04-05"));
    EXPECT_TRUE(m_stav->IsVyuctovanoPredem());
    // The job month's plain values take the sums.
    EXPECT_EQ(dan("prepldansr", 903, 6).toInt(), -100000);
    EXPECT_EQ(dan("preplmes", 903, 77).toInt(), -4000);
    EXPECT_EQ(dan("preplmespo1", 903, 77).toInt(), 0);

    // The closing run that follows keeps the first run's messages and settles the rest.
    m_stroj.volani.clear();
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
    EXPECT_EQ(konfig("pocitanymes").toInt(), 4);
    EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("vyuctuj")),
              (QStringList{"vyuctuj 100 do 4", "vyuctuj 300 do 4"}));
}

TEST_F(VyplataZpracovaniTest, TheNextMonthTakesTheRatesOfTheMonthItFollows)
{
    // March: 1 EUR at 26.50 Kč (the rate in millionths) and Germany's coefficient 1.25,
    // entered and stored as the currency form does.
    CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        valuty.AddValuta(1, QStringLiteral("EUR"), QStringLiteral("euro"), true);
        valuty.SetValutaMes(1, 903, 0, 26500000, true);
        valuty.AddZeme(4, QStringLiteral("Německo"), QStringLiteral("Berlín"), 1, true);
        valuty.SetZemeMes(4, 903, 1.25, 0.5, true);
        scope.Commit();
    }
    // The program is started again: the firm is opened with nothing of its currencies read.
    otevritFirmu();
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));

    // In April 100 EUR are 100 x 26.50 = 2 650 Kč, in memory and as read back from the tables.
    EXPECT_EQ(valuty.PrepocetNaKc(1, CAoObdobi(4, 2009), 100), 2650);
    CBoValutyStav nactene(*m_stav);
    nactene.Load();
    EXPECT_EQ(nactene.PrepocetNaKc(1, CAoObdobi(4, 2009), 100), 2650);
    CAoZemePKInfo zeme;
    ASSERT_TRUE(nactene.FindZeme(4, zeme));
    EXPECT_DOUBLE_EQ(zeme.GetKoef(904), 1.25);

    // A first settlement carries March's rate into April; the rate the clerk then enters for
    // April stays when the month is closed.
    sql("UPDATE STAV_KONFIG SET denvyplpred=5 WHERE firma_id=1");
    otevritFirmu();
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 5, 5));
    ASSERT_TRUE(m_stav->IsVyuctovanoPredem());
    EXPECT_EQ(valuty.PrepocetNaKc(1, CAoObdobi(5, 2009), 100), 2650);
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        valuty.SetValutaMes(1, 905, 0, 27000000, true);
        scope.Commit();
    }
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 5, 12));
    EXPECT_EQ(konfig("pocitanymes").toInt(), 5);
    nactene.Load();
    EXPECT_EQ(nactene.PrepocetNaKc(1, CAoObdobi(5, 2009), 100), 2700);
}

TEST_F(VyplataZpracovaniTest, TheNewMonthHasThePayScaleClassesValidAroundIt)
{
    // Class 1 of type 1 valid from May, saved as the tariff form saves it.
    CDaoTarifHodnoty hodnoty;
    hodnoty.stupne[0] = 15000;
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        m_data.SaveTarifTrida(1, 1, 0, 1, QStringLiteral("Tabulka 1"), QStringLiteral("Stupeň"), 1,
                              den(2009, 5, 1), hodnoty,
                              CBoCasovyStav::ProgramovyStav()->GetTarifStav());
        scope.Commit();
    }
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
    // In April the state holds April and the month after it, May, with the class.
    const CBoTTarifStav& tarify = CBoCasovyStav::ProgramovyStav()->GetTarifStav();
    EXPECT_EQ(tarify.GetAktualniObdobi(), CAoObdobi(4, 2009));
    EXPECT_EQ(tarify.GetTarif(CAoObdobi(5, 2009), qint16(MakeTridaId(1, 1)), 0, 1), 15000);
}

TEST_F(VyplataZpracovaniTest, TheRunWorksWithTheReportSelectionsAsStored)
{
    // The selections in memory are read; then the user's selection of the list of changes is
    // stored (another window, another program).
    CBoUzivatel& uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel();
    uzivatel.LoadNastaveni(-1);
    ASSERT_EQ(m_stav->FindUzivNastaveni(17), nullptr);
    sql("INSERT INTO SESTAVY_LST (firma_id, kod_lst, kod_data, typ_lst, subjekt_id, nazev) "
        "VALUES (1, 17, 13, 1, 0, 'Seznam změn')");
    sql("INSERT INTO SESTAVY_ULST (firma_id, uzivatel_id, kod_lst, txt_param) VALUES "
        "(1, 7, 17, '300')");
    sql("INSERT INTO SESTAVY_UDATA (firma_id, uzivatel_id, kod_data) VALUES (1, 7, 13)");
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
    const CAoSestParam* vyber = m_stav->FindUzivNastaveni(17);
    ASSERT_NE(vyber, nullptr);
    EXPECT_TRUE(vyber->txt_param.startsWith(QStringLiteral("300")));
    EXPECT_FALSE(uzivatel.IsZmeneno());
}

TEST_F(VyplataZpracovaniTest, TheIndicatorsCoverTheMonthTheEmployeesWereCarriedInto)
{
    // The user's indicator reports 41 and 42, with values kept from January to March.
    sql("INSERT INTO SESTAVY_LST (firma_id, kod_lst, kod_data, typ_lst, subjekt_id, nazev) "
        "VALUES (1, 41, 41, 1, 0, 'Ukazatele pracovníků'), (1, 42, 42, 1, 0, 'Ukazatele "
        "poměrů')");
    sql("INSERT INTO SESTAVY_ULST (firma_id, uzivatel_id, kod_lst) VALUES (1, 7, 41), "
        "(1, 7, 42)");
    sql("INSERT INTO SESTAVY_UDATA (firma_id, uzivatel_id, kod_data, mesic_od, mesic_do, rok) "
        "VALUES (1, 7, 41, 901, 903, 2009), (1, 7, 42, 901, 903, 2009)");
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
    EXPECT_EQ(value("SELECT group_concat(kod_data || ':' || mesic_od || '-' || mesic_do || '/' || "
                    "rok, ' ') FROM (SELECT * FROM SESTAVY_UDATA WHERE kod_data IN (41, 42) "
                    "ORDER BY kod_data)")
                  .toString(),
              QStringLiteral("41:901-904/0 42:901-904/0"));
}

TEST_F(VyplataZpracovaniTest, AdvancesArePaidOnceAndOnlyForEmployeesWithARelation)
{
    m_stroj.bezPomeru = {200};
    m_stroj.zamceni = {300};
    EXPECT_TRUE(m_stav->RunZalohy(m_stroj, m_progress, den(2009, 3, 25)));
    EXPECT_EQ(m_stroj.volani, (QStringList{"otevri 100", "zalohy 100", "otevri 200"}));
    EXPECT_EQ(value("SELECT vypzal FROM STAV_MES WHERE firma_id=1 AND mesic=903").toString(),
              QStringLiteral("2009-03-25"));
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
    EXPECT_EQ(zmeny().filter(QStringLiteral("zálohové")).size(), 1);

    m_stroj.volani.clear();
    EXPECT_FALSE(m_stav->RunZalohy(m_stroj, m_progress, den(2009, 3, 26)));
    EXPECT_TRUE(m_stroj.volani.isEmpty());
}

TEST_F(VyplataZpracovaniTest, DecemberCarriesTheYearRowsAndOpensTheYear)
{
    sql("UPDATE STAV_KONFIG SET pocitanymes=12, pocitanyrok=2009, uzavrenrok=1 WHERE firma_id=1");
    sql("UPDATE DAN SET mesic=912");
    sql("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
        "proczivnakl_norm, proczivnakl_sml) VALUES (1, 912, NULL, NULL, NULL, 0, 0, 0, 0)");
    sql("INSERT INTO STAV_STAT (firma_id, rok, stat_kzam5, stat_okres, stat_prfor, stat_nuts) "
        "VALUES (1, 2009, 6, 3100, 112, 'CZ010')");
    otevritFirmu();
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2010, 1, 12));
    EXPECT_EQ(konfig("pocitanyrok").toInt(), 2010);
    EXPECT_EQ(konfig("pocitanymes").toInt(), 1);
    EXPECT_EQ(konfig("uzavrenrok").toInt(), 0);
    EXPECT_EQ(value("SELECT stat_okres FROM STAV_STAT WHERE firma_id=1 AND rok=2010").toInt(),
              3100);
}

TEST_F(VyplataZpracovaniTest, NovemberTakesTheHolidaysIntoTheNextYear)
{
    sql("UPDATE STAV_KONFIG SET pocitanymes=11 WHERE firma_id=1");
    sql("UPDATE DAN SET mesic=911");
    sql("INSERT INTO SVATEK (firma_id, datum, velikonoce) VALUES (1, '2009-01-01', 0), "
        "(1, '2009-04-13', 1), (1, '2009-12-25', 0)");
    otevritFirmu();
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 12, 12));
    EXPECT_EQ(value("SELECT group_concat(datum || ':' || velikonoce, ' ') FROM (SELECT * FROM "
                    "SVATEK WHERE firma_id=1 AND datum >= '2010-01-01' ORDER BY datum)")
                  .toString(),
              QStringLiteral("2010-01-01:0 2010-04-05:1 2010-12-25:0"));
    EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->GetKonfig().IsSvatek(den(2010, 4, 5)));
    // No new year's rows are carried in November.
    EXPECT_EQ(konfig("pocitanyrok").toInt(), 2009);
}

TEST_F(VyplataZpracovaniTest, SupportPeriodRowsFollowTheLimit)
{
    struct Pripad
    {
        qint32 hranice;
        qint32 dny;
        QString text; // empty: no row
    };
    const Pripad pripady[] = {
        {300, 290, QString()},
        {300, 301,
         QStringLiteral("Dny podpůrčí doby z posl.prac.nesch. činí (301), poměr (2), překročena "
                        "hranice 270 dnů!")},
        {200, 250,
         QStringLiteral("Dny podpůrčí doby z poslední pracovní neschopnosti činí (250), poměr "
                        "(2)!")},
    };
    for (const Pripad& p : pripady) {
        sql("DELETE FROM ZSEST_VYUCT_ZMENY");
        m_stroj.podpurci[200] = {{2, p.dny * 100 + 99}};
        // A first-settlement job restored at the start of its walk, with the limit of the
        // user's settings.
        CBoVyplataZpracovani job(*m_stav, m_stroj, 124, 0, 0);
        job.SetHranicePodpurciDoby(p.hranice);
        job.Run(m_progress, COleDateTime());
        const QStringList texty = zmeny().filter(QStringLiteral("podpůrčí"));
        EXPECT_EQ(texty, p.text.isEmpty() ? QStringList() : QStringList{p.text}) << p.dny;
    }
}

TEST_F(VyplataZpracovaniTest, AFailingClosingStepLeavesNothingOfIt)
{
    sql("UPDATE STAV_KONFIG SET pocitanymes=12, pocitanyrok=2009, uzavrenrok=1 WHERE firma_id=1");
    sql("UPDATE DAN SET mesic=912");
    sql("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
        "proczivnakl_norm, proczivnakl_sml) VALUES (1, 912, NULL, NULL, NULL, 0, 0, 0, 0)");
    sql("INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id, druh_org, preplslv, prepldan, "
        "preplrok, preplmes, prepldansr, preplslvpo1, prepldanpo1, preplrokpo1, preplmespo1, "
        "prepldansrpo1, vraceno_slv, vraceno_dan, vraceno_rok, vraceno_mes, vraceno_dansr) "
        "VALUES (1, 912, 77, 1, 0, 0, 0, -5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    sql("INSERT INTO STAV_STAT (firma_id, rok, stat_kzam5, stat_okres, stat_prfor, stat_nuts) "
        "VALUES (1, 2009, 6, 3100, 112, 'CZ010')");
    // The new year's statistics row cannot be written: the month's closing fails late in its
    // step, after the month rows were written.
    sql("CREATE TRIGGER stat_stop BEFORE INSERT ON STAV_STAT BEGIN SELECT RAISE(ABORT, "
        "'disk full'); END");
    otevritFirmu();
    // A failed write is fatal: the program ends and its transaction is rolled back.
    EXPECT_THROW(m_stav->RunVyuctovani(m_stroj, m_progress, den(2010, 1, 12)), CDaoProgramEnd);
    EXPECT_FALSE(m_handler.errors.isEmpty());
    m_handler.errors.clear();

    EXPECT_TRUE(value("SELECT vyuct FROM STAV_MES WHERE firma_id=1 AND mesic=912").isNull());
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES WHERE firma_id=1 AND mesic=1001").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES_DAN WHERE firma_id=1 AND mesic=1001").toInt(),
              0);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
    EXPECT_EQ(konfig("uzavrenrok").toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_STAT WHERE firma_id=1 AND rok=2010").toInt(), 0);
    EXPECT_TRUE(m_stroj.volani.isEmpty());

    // The next start finds the firm in December with no job pending, and the closing, run
    // again once the cause is gone, goes through.
    sql("DROP TRIGGER stat_stop");
    otevritFirmu();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(12, 2009));
    EXPECT_FALSE(m_stav->GetZpracovani().has_value());
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2010, 1, 12));
    EXPECT_EQ(konfig("pocitanyrok").toInt(), 2010);
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_STAT WHERE firma_id=1 AND rok=2010").toInt(), 1);
}

TEST_F(VyplataZpracovaniTest, AMonthAfterThePeriodCodesLastYearIsNotOpened)
{
    // Closing December 2099 would key January 2100 as 1, which reads back as January 2000.
    sql("UPDATE STAV_KONFIG SET pocitanymes=12, pocitanyrok=2099 WHERE firma_id=1");
    otevritFirmu();
    try {
        m_stav->RunVyuctovani(m_stroj, m_progress, den(2100, 1, 12));
        ADD_FAILURE() << "the month was closed";
    } catch (const CBoZpracovaniChyba& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("Měsíc 1/2100 nelze zpracovat: program vede mzdy jen za měsíce let "
                           "2000 až 2099.")))
            << e.what();
    }
    EXPECT_EQ(konfig("pocitanyrok").toInt(), 2099);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM STAV_MES WHERE firma_id=1 AND mesic IN (1, 9912)").toInt(), 0);
}

TEST_F(VyplataZpracovaniTest, AMonthWithoutEmployeesIsStillClosed)
{
    sql("DELETE FROM DAN");
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
    EXPECT_TRUE(m_stroj.volani.isEmpty());
    EXPECT_EQ(m_progress.rozsah, 0);
    EXPECT_EQ(konfig("pocitanymes").toInt(), 4);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
}

namespace {

// The clerk presses Cancel once the job has stored the step `krok`: the first look at the
// button after that finds it pressed.
class VyplataZruseniKroku : public CBoPrubehSeZrusenim
{
public:
    explicit VyplataZruseniKroku(std::function<int()> ulozenyKrok)
        : m_ulozenyKrok(std::move(ulozenyKrok))
    {
    }
    void Create(int, const QString&) override {}
    void SetMessage(const QString&) override {}
    void SetRange(int, int) override {}
    void StepIt() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    bool CheckCancel() override
    {
        if (krok == 0 || m_ulozenyKrok() != krok)
            return false;
        krok = 0;
        return true;
    }

    int krok = 0;

private:
    std::function<int()> m_ulozenyKrok;
};

} // namespace

// Cancel between the steps of the month's closing stops the job where a killed run would: the
// step reached is stored, the clerk is told what is left, and each run again goes on from
// there. Stopped before every step that does something, the closing ends as the unbroken run
// of SettlementClosesTheMonthAndBooksTheSumsOfTheNormalGroup does: the one employee settled
// once, his sums booked once, the report steps' notes once each.
TEST_F(VyplataZpracovaniTest, ACancelBetweenTheClosingsStepsResumesThereAndEndsAsAnUnbrokenRun)
{
    m_stroj.zamceni = {300};
    m_stroj.podpurci[300] = {{1, 30100}, {2, 27000}};
    m_stroj.podpurci[100] = {{1, 27000}};
    VyplataZruseniKroku progress([this] { return konfig("vyuctkde").toInt(); });
    const QString zacatek = QStringLiteral("Výplata vyúčtování za 3/2009 byla přerušena: ");
    const QString konec =
        QStringLiteral(". Dokončená část zůstává uložena, zpracování bude pokračovat od tohoto "
                       "místa, až spustíte výplatu vyúčtování znovu nebo při příštím otevření "
                       "firmy.");
    const struct
    {
        int krok;
        const char* zbyva;
        int mesic; // the firm's month once stopped
    } zastaveni[] = {
        {21, "pracovníci ještě nebyli zpracováni", 3},
        {24, "pracovníci ještě nebyli zpracováni", 3},
        {26, "firma ještě nepřešla do dalšího měsíce", 3},
        {27, "sestavy (uzávěrkové) ještě nebyly vytvořeny", 4},
        {28, "sestavy (měsíční) ještě nebyly vytvořeny", 4},
    };
    for (const auto& z : zastaveni) {
        SCOPED_TRACE(z.krok);
        progress.krok = z.krok;
        try {
            m_stav->RunVyuctovani(m_stroj, progress, den(2009, 4, 12));
            ADD_FAILURE() << "not stopped";
        } catch (const CBoZpracovaniChyba& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), zacatek + QString::fromUtf8(z.zbyva) + konec);
        }
        EXPECT_EQ(progress.krok, 0);
        EXPECT_EQ(konfig("vyuctkde").toInt(), z.krok);
        EXPECT_EQ(konfig("pocitanymes").toInt(), z.mesic);
        ASSERT_TRUE(m_stav->GetZpracovani().has_value());
        EXPECT_EQ(m_stav->GetZpracovani()->krok, z.krok);
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(z.mesic, 2009));
    }
    // The last step of March has no annual reports: nothing stops before it.
    progress.krok = 29;
    m_stav->RunVyuctovani(m_stroj, progress, den(2009, 4, 12));
    EXPECT_EQ(progress.krok, 29);
    EXPECT_FALSE(m_stav->GetZpracovani().has_value());

    EXPECT_EQ(m_stroj.volani,
              (QStringList{"cti 100", "otevri 100", "vyuctuj 100 do 4", "cti 300"}));
    const QStringList texty = zmeny();
    EXPECT_EQ(texty.filter(QStringLiteral("podpůrčí")).size(), 1);
    EXPECT_EQ(texty.filter(QStringLiteral("nebyly vytvořeny")).size(), 2);
    EXPECT_EQ(konfig("pocitanymes").toInt(), 4);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES WHERE firma_id=1 AND mesic=904").toInt(), 1);
    ocekavatDubnoveSumy();
}

namespace {

// The same firm on a data set whose disk can be filled up.
class VyplataPlnyDiskTest : public VyplataZpracovaniTest
{
protected:
    void SetUp() override
    {
        m_disk = std::make_unique<SmallDisk>(m_folder.path(), 32768);
        if (!m_disk->IsValid())
            GTEST_SKIP() << "no memory file system can be mounted here";
        VyplataZpracovaniTest::SetUp();
    }

    std::unique_ptr<SmallDisk> m_disk;
};

} // namespace

// A settlement on a full disk: SQLite takes back what the run wrote, the run stops saying that
// the disk is full and where (it ended the program at the rollback SQLite had made already),
// the firm stays in March with nothing booked, and once there is room the settlement runs whole.
TEST_F(VyplataPlnyDiskTest, ASettlementOnAFullDiskNamesTheDiskAndLeavesTheFirmAsItWas)
{
    ASSERT_TRUE(m_disk->LeaveFree(0));
    QString zprava;
    try {
        m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
        ADD_FAILURE() << "the run reported success";
    } catch (const std::exception& e) {
        zprava = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(zprava.contains(platform::DiskFullText(m_folder.path()))) << zprava.toStdString();
    EXPECT_EQ(m_handler.programEnds, 0);
    m_handler.errors.clear();
    EXPECT_EQ(konfig("pocitanymes").toInt(), 3);
    EXPECT_EQ(konfig("vyuctkde").toInt(), 0);
    EXPECT_FALSE(dan("prepldansr", 904, 6).isValid());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2009));

    ASSERT_TRUE(m_disk->LeaveFree(8 << 20));
    m_stav->RunVyuctovani(m_stroj, m_progress, den(2009, 4, 12));
    EXPECT_EQ(konfig("pocitanymes").toInt(), 4);
    // Novotná and Malý settled, each with the engine's sums (social -1 000, health -500, tax
    // advance -40, withholding tax -7 crowns): twice each in hundredths.
    EXPECT_EQ(dan("prepldansr", 904, 6).toInt(), -200000);
    EXPECT_EQ(dan("prepldansr", 904, 5).toInt(), -100000);
    EXPECT_EQ(dan("preplmes", 904, 77).toInt(), -8000);
    EXPECT_EQ(dan("prepldansr", 904, 77).toInt(), -1400);
}
