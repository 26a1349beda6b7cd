// The recalculation of all employees after a database upgrade on a data set made by the
// program, with a recording engine.

#include "payroll/jobs/CBoPrepocetZpracovani.h"

#include "../PayrollTestSupport.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/jobs/CBoZpracovaniChyba.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <set>

namespace {

class PrepocetTestProgress : public CBoPrubehSeZrusenim
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString&) override {}
    void SetRange(int, int high) override { rozsah = high; }
    void StepIt() override { ++kroky; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    bool CheckCancel() override { return kroky == zrusitPo; }

    int rozsah = -1;
    int kroky = 0;
    int zrusitPo = -1;
};

class PrepocetTestStroj : public CBoKonverzeStroj
{
public:
    int OpenPracovnik(qint32 pracovnik, bool) override
    {
        if (zamceni.count(pracovnik))
            return 1; // refused: another user holds the lock
        otevreny = pracovnik;
        volani.append(QStringLiteral("otevri %1").arg(pracovnik));
        return 0;
    }
    void ClosePracovnik() override
    {
        volani.append(QStringLiteral("uloz %1").arg(otevreny));
        otevreny = 0;
    }
    QString FormatPracovnik(int) override { return QString(); }
    void PrepocetMesicuOkna() override {}
    void PrepocetMesicuOd(const std::optional<CAoObdobi>&) override {}
    void ComputeMzda() override { volani.append(QStringLiteral("spocti")); }
    std::vector<CAoPracPomerS*> GetPomeryMes() override { return {}; }
    void PrepocetDovolene(CAoPracPomerS&, qint16, qint16) override {}

    void KonvPrac(Oprava oprava) override
    {
        volani.append(QStringLiteral("oprava %1").arg(int(oprava)));
    }
    void KonvPrac502Obdobi(const CAoObdobi& od) override
    {
        volani.append(QStringLiteral("obdobi502 %1/%2").arg(od.mesic).arg(od.rok));
    }
    CDaoTarifniPlaty GetTarifniPlaty() override
    {
        // The recalculation raises the tariff salary of component 1100 by one crown and gives
        // the employee a tariff salary of component 1120 that he did not have before.
        const bool po = cteniTarifu++ % 2 != 0;
        CDaoTarifniPlaty platy{{{1100, 0, 1}, {1, po ? 1500100 : 1500000}},
                               {{1110, 0, 1}, {1, 2000}}};
        if (po)
            platy[{1120, 0, 1}] = {1, 300000};
        return platy;
    }
    void PricistZps(CAoStavZpsSum& rok, const CAoObdobi& od) override
    {
        volani.append(QStringLiteral("zps %1/%2").arg(od.mesic).arg(od.rok));
        // The employee's figures reach an item of the quota year; the job recomputes the year.
        CAoStavZpsSPD::Hodiny hodiny;
        hodiny.odprachod_ph = 16000;
        rok.AccumulateItem(true, 800, 1, 12, 1, hodiny);
    }
    void PripravitMesiceOd(const CAoObdobi& od) override
    {
        volani.append(QStringLiteral("priprav %1/%2").arg(od.mesic).arg(od.rok));
    }

    qint32 otevreny = 0;
    int cteniTarifu = 0;
    std::set<qint32> zamceni;
    QStringList volani;
};

using O = CBoKonverzeStroj::Oprava;
QString oprava(O o)
{
    return QStringLiteral("oprava %1").arg(int(o));
}

// Firm 1 in March 2009, user 7, employees 100, 200 and 300 in the month.
class PrepocetZpracovaniTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* statement : kFixture)
            sql(QString::fromUtf8(statement));
        otevritFirmu();
    }
    void otevritFirmu()
    {
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    }
    QVariant konfig(const char* column)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_KONFIG WHERE firma_id=1")
                         .arg(QLatin1String(column)));
    }
    QStringList zmeny()
    {
        const QString t = value("SELECT group_concat(text, '|') FROM (SELECT text FROM "
                                "ZSEST_VYUCT_ZMENY WHERE firma_id=1 AND kod_lst=37 ORDER BY "
                                "rowid)")
                              .toString();
        return t.isEmpty() ? QStringList() : t.split(u'|');
    }
    QString trace() const { return m_folder.file(QStringLiteral("konvp1000.txt")); }

    static constexpr const char* kFixture[] = {
        "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
        "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
        " VALUES (1, 7, 'novak', 1)",
        "INSERT INTO [PRAC] ([firma_id], [ppracovnik_id], [prijmeni], [jmeno], [titul_pred],"
        " [titul_za], [osobni_cislo], [rodne_cislo], [nema_rodcis]) VALUES"
        " (1, 100, 'Novotná', 'Eva', NULL, NULL, '0100', '8551011234', 0),"
        " (1, 200, 'Král', 'Jiří', NULL, NULL, '0200', '7001011234', 0),"
        " (1, 300, 'Malý', 'Petr', NULL, NULL, '0300', '6001011234', 0)",
        "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
        " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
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
        "pocitanymes, pocitanyrok, uzavrenrok, vyuctkde, konvpkde, konvpprac) VALUES "
        "(1, 1, 2006, 1, 2006, 3, 2009, 0, 0, 0, 0)",
        "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
        "proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, NULL, NULL, NULL, 0, 0, 0, 0)",
    };

    PrepocetTestStroj m_stroj;
    PrepocetTestProgress m_progress;
};

} // namespace

TEST_F(PrepocetZpracovaniTest, Version905RunsTheLaterFixesInOrderAndLogsTariffChanges)
{
    m_stav->GetSlozkyStav().SetText(1100, QString(), QStringLiteral("Tarifní mzda"),
                                    QStringLiteral("Tarif"), QChar());
    EXPECT_EQ(m_stav->PrepocetPracovniku(m_stroj, m_progress, 41, 905, 1000), 0);
    const QStringList jeden{"otevri 100",     oprava(O::K906A), oprava(O::K908A),
                            oprava(O::K906B), oprava(O::K908B), oprava(O::K910),
                            oprava(O::K1000), "spocti",         "uloz 100"};
    ASSERT_EQ(m_stroj.volani.size(), 3 * jeden.size());
    EXPECT_EQ(m_stroj.volani.mid(0, jeden.size()), jeden);
    EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("zps")).size(), 0);
    EXPECT_TRUE(QFile::exists(trace()));
    EXPECT_EQ(konfig("konvpkde").toInt(), 0);
    EXPECT_EQ(konfig("konvpprac").toInt(), 0);
    // One changed tariff salary per employee, named by the component's abbreviation; the
    // unchanged component and the one that only the recalculation gave him write no row. The
    // amounts are money texts without zero hundredths ("15 000", six characters), right-aligned
    // in ten places.
    const QStringList texty = zmeny();
    ASSERT_EQ(texty.size(), 3);
    EXPECT_EQ(texty.first(), QStringLiteral("Změna Tarifního platu z     15 000 Kč na novou výši "
                                            "    15 001 Kč (Tarif)"));
    EXPECT_FALSE(m_stav->GetKonverze().has_value());
}

TEST_F(PrepocetZpracovaniTest, TheRecalculationReturnsTheClerkFromASelectedPastPeriod)
{
    ASSERT_TRUE(m_stav->SetObdobi(CAoObdobi(2, 2009)));
    EXPECT_EQ(m_stav->PrepocetPracovniku(m_stroj, m_progress, 41, 905, 1000), 0);
    EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("uloz")),
              (QStringList{"uloz 100", "uloz 200", "uloz 300"}));
    EXPECT_EQ(m_stav->GetMinuleObdobi(), CAoObdobi());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(3, 2009));
    EXPECT_EQ(m_stav->GetAktualni(), CAoObdobi(3, 2009));
}

TEST_F(PrepocetZpracovaniTest, OldVersionsPrepareMonthsAndFillTheQuotaYear)
{
    struct Pripad
    {
        qint32 stara;
        bool pripravit; // the months are prepared from January 2007 instead of computed
        qint32 oprav;   // fixes per employee
    };
    const Pripad pripady[] = {{701, true, 18}, {702, false, 18}, {1000, false, 0}};
    for (const Pripad& p : pripady) {
        m_stroj.volani.clear();
        sql("DELETE FROM STAV_OZP");
        otevritFirmu();
        EXPECT_EQ(m_stav->PrepocetPracovniku(m_stroj, m_progress, 41, p.stara, 1000), 0);
        EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("priprav 1/2007")).size(),
                  p.pripravit ? 3 : 0)
            << p.stara;
        EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("spocti")).size(), p.pripravit ? 0 : 3)
            << p.stara;
        EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("oprava")).size(), 3 * p.oprav) << p.stara;
        // The window of March 2009 starts in April 2008: the quota year is 2008, filled only
        // for databases older than 800.
        const bool zps = p.stara < 800;
        EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("zps 1/2008")).size(), zps ? 3 : 0)
            << p.stara;
        // The year row and the item the walk filled; the year's totals are recomputed from
        // the item and saved at the end.
        EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_OZP WHERE firma_id=1 AND rok=2008").toInt(),
                  zps ? 2 : 0)
            << p.stara;
        if (zps) {
            EXPECT_EQ(value("SELECT odprachod_ph FROM STAV_OZP WHERE firma_id=1 AND rok=2008 "
                            "AND stan_pdoba=0")
                          .toInt(),
                      3 * 16000);
        }
    }
    EXPECT_EQ(konfig("konvpkde").toInt(), 0);
}

TEST_F(PrepocetZpracovaniTest, CancelKeepsTheDoneEmployeesAndTheNextRunGoesOn)
{
    m_stroj.zamceni = {200};
    m_progress.zrusitPo = 1;
    EXPECT_EQ(m_stav->PrepocetPracovniku(m_stroj, m_progress, 41, 1000, 1000), 1);
    EXPECT_EQ(m_stroj.volani, (QStringList{"otevri 100", "spocti", "uloz 100"}));
    EXPECT_EQ(konfig("konvpkde").toInt(), 42);
    EXPECT_EQ(konfig("konvpprac").toInt(), 100);
    EXPECT_EQ(zmeny().size(), 1);

    // Restored at 42 after the next open: the locked employee is passed over without its
    // place being recorded, the rest is done once, and no tariff change is logged.
    m_stroj.volani.clear();
    m_progress.zrusitPo = -1;
    otevritFirmu();
    ASSERT_TRUE(m_stav->GetKonverze().has_value());
    EXPECT_EQ(m_stav->PokracovatPrepocet(m_stroj, m_progress, 1000, 1000), 0);
    EXPECT_EQ(m_stroj.volani, (QStringList{"otevri 300", "spocti", "uloz 300"}));
    EXPECT_EQ(zmeny().size(), 1);
    EXPECT_EQ(konfig("konvpkde").toInt(), 0);
}

TEST_F(PrepocetZpracovaniTest, ADamagedStepCodeTouchesNothing)
{
    sql("UPDATE STAV_KONFIG SET konvpkde=7, konvpprac=100 WHERE firma_id=1");
    otevritFirmu();
    EXPECT_THROW(m_stav->PokracovatPrepocet(m_stroj, m_progress, 900, 1000), CBoZpracovaniChyba);
    EXPECT_TRUE(m_stroj.volani.isEmpty());
    EXPECT_EQ(konfig("konvpkde").toInt(), 7);
}

TEST_F(PrepocetZpracovaniTest, QuotaYearFollowsTheVersionAndTheWindow)
{
    sql("UPDATE STAV_KONFIG SET pocitanymes=3, pocitanyrok=2006 WHERE firma_id=1");
    otevritFirmu();
    CBoPrepocetZpracovani job(*m_stav, m_stroj, 1, 0);
    job.Run(m_progress, 900, 900);
    EXPECT_EQ(job.GetRokZps(), 2006);
    CBoPrepocetZpracovani job2(*m_stav, m_stroj, 1, 0);
    job2.Run(m_progress, 900, 1000);
    EXPECT_EQ(job2.GetRokZps(), 2007);
}

TEST_F(PrepocetZpracovaniTest, AFirmWithoutEmployeesEndsWithTheListClosed)
{
    sql("DELETE FROM DAN");
    EXPECT_EQ(m_stav->PrepocetPracovniku(m_stroj, m_progress, 41, 1000, 1000), 0);
    EXPECT_TRUE(m_stroj.volani.isEmpty());
    EXPECT_EQ(m_progress.rozsah, 0);
    EXPECT_EQ(konfig("konvpkde").toInt(), 0);
    EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
}

// A recalculation from an older version cancelled after the first employee and resumed at the
// next login with that version (which the login keeps for it): the employees not reached get
// that version's fixes too, the first one is not done again, and below 8.00 the quota year
// keeps the first employee's figures, so that the year holds all three.
TEST_F(PrepocetZpracovaniTest, AResumedRecalculationAppliesTheOlderVersionsFixesToTheRest)
{
    struct Pripad
    {
        qint32 stara;
        qint32 oprav; // fixes per employee, from the table of fixes by version
    };
    // 905: 906A, 908A, 906B, 908B, 910, 1000. 702: 800A, 806A, 900A, 902A, 904A, 906A, 908A,
    // 800B, 802, 800C, 806B, 900B, 902B, 904B, 906B, 908B, 910, 1000.
    for (const Pripad& p : {Pripad{905, 6}, Pripad{702, 18}}) {
        SCOPED_TRACE(p.stara);
        sql("DELETE FROM STAV_OZP");
        sql("UPDATE STAV_KONFIG SET konvpkde=0, konvpprac=0 WHERE firma_id=1");
        QFile::remove(trace());
        otevritFirmu();
        m_stroj.volani.clear();
        m_progress.kroky = 0;
        m_progress.zrusitPo = 1;
        EXPECT_EQ(m_stav->PrepocetPracovniku(m_stroj, m_progress, 41, p.stara, 1000), 1);
        EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("uloz")), QStringList{"uloz 100"});
        const qint64 delka = QFileInfo(trace()).size();

        m_stroj.volani.clear();
        m_progress.kroky = 0;
        m_progress.zrusitPo = -1;
        otevritFirmu();
        ASSERT_TRUE(m_stav->GetKonverze().has_value());
        EXPECT_EQ(m_stav->PokracovatPrepocet(m_stroj, m_progress, p.stara, 1000), 0);
        EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("otevri")),
                  (QStringList{"otevri 200", "otevri 300"}));
        EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("oprava")).size(), 2 * p.oprav);
        EXPECT_TRUE(m_stroj.volani.contains(oprava(O::K906A)));
        EXPECT_EQ(m_stroj.volani.contains(oprava(O::K800A)), p.stara < 800);
        // The trace of the first run is kept and the resumed one appended to it.
        EXPECT_GE(QFileInfo(trace()).size(), delka);
        if (p.stara < 800) {
            EXPECT_EQ(m_stroj.volani.filter(QStringLiteral("zps 1/2008")).size(), 2);
            EXPECT_EQ(value("SELECT odprachod_ph FROM STAV_OZP WHERE firma_id=1 AND rok=2008 "
                            "AND stan_pdoba=0")
                          .toInt(),
                      3 * 16000);
        }
        EXPECT_EQ(konfig("konvpkde").toInt(), 0);
    }
}
