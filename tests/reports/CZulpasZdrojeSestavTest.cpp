// The report-run manager on a data set made by the program: stub sources record the calls the
// run makes, a recording engine stands for the payroll engine.

#include "reports/CZulpasZdrojeSestav.h"

#include "../payroll/PayrollTestSupport.h"
#include "common/UserPrompt.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "platform/StringTable.h"
#include "reports/CBoSestavyVyplatyZdroje.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

// What the stub sources saw, shared by all of them.
struct BehZaznam
{
    QStringList volani;
    // Periods that a source of a data code takes in place of those of its period kind.
    std::map<quint16, std::pair<CAoObdobi, CAoObdobi>> obdobi;
    quint16 vyhodit = 0;              // ProcessMonth of this data code throws
    CAoObdobi vyhoditV;               // ... in this month only (any month while empty)
    std::set<quint16> zrusene;        // sources the user cancelled in their own dialog
    std::set<quint16> jenPosledni;    // sources that read the last month of their period alone
    QList<qint32> radky;              // rows a query source received
    std::function<void()> priZacatku; // called when a source begins an employee
    bool mesicStroje = false;         // ProcessMonth records the month the engine computes
    bool obdobiUrednika = false;      // ProcessMonth records the clerk's period
};

QString behMesic(const CAoObdobi& obdobi)
{
    return QStringLiteral("%1/%2").arg(obdobi.mesic).arg(obdobi.rok);
}

class StubZdroj : public CBoZdroj, public CBoZdrojDotaz
{
public:
    StubZdroj(const CBoZdrojeTovarna::Vstup& vstup, BehZaznam& zaznam)
        : CBoZdroj(vstup.sestavy, vstup.param), m_zaznam(zaznam)
    {
        const auto it = zaznam.obdobi.find(GetKodData());
        if (it != zaznam.obdobi.end()) {
            m_param.obdobi_od = it->second.first;
            m_param.obdobi_do = it->second.second;
        }
        if (zaznam.zrusene.count(GetKodData()))
            SetZruseno();
    }
    ~StubZdroj() override
    {
        zapis(QStringLiteral("~%1 zruseno=%2").arg(GetKodData()).arg(m_sestavy->m_zruseno));
    }
    void BeginPracovnik(qint32) override
    {
        zapis(QStringLiteral("B%1").arg(GetKodData()));
        if (m_zaznam.priZacatku)
            m_zaznam.priZacatku();
    }
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override
    {
        const bool vysledek = CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2);
        zapis(QStringLiteral("P%1 %2").arg(GetKodData()).arg(vUziti()) +
              (m_zaznam.mesicStroje
                   ? QStringLiteral(" stroj ") + behMesic(GetStrojBehu()->GetKontext().GetObdobi())
                   : QString()) +
              (m_zaznam.obdobiUrednika
                   ? QStringLiteral(" urednik ") +
                         behMesic(CBoCasovyStav::ProgramovyStav()->GetObdobiVUziti())
                   : QString()));
        if (m_zaznam.vyhodit == GetKodData() &&
            (m_zaznam.vyhoditV.rok == 0 || m_zaznam.vyhoditV.IsEqual(kontext.GetObdobi())))
            throw std::runtime_error("source failure");
        return vysledek;
    }
    void Finish() override
    {
        CBoZdroj::Finish();
        zapis(QStringLiteral("F%1 %2").arg(GetKodData()).arg(vUziti()));
    }
    void FlushData() override { zapis(QStringLiteral("X%1").arg(GetKodData())); }
    bool IsJenPosledniMesic() const override { return m_zaznam.jenPosledni.count(GetKodData()); }
    void BeginDotaz(CDaoODBCRecordset&, bool) override { m_zaznam.radky.clear(); }
    void ProcessRadek(CDaoODBCRecordset& radky) override
    {
        qint32 id = 0;
        radky.GetFieldLong(QStringLiteral("ppracovnik_id"), id);
        m_zaznam.radky.append(id);
    }

private:
    // The month the run handed the source.
    QString vUziti() const { return behMesic(GetKontext().GetObdobi()); }
    void zapis(const QString& text) { m_zaznam.volani.append(text); }
    BehZaznam& m_zaznam;
};

// Gives the values the user typed for ":1" to ":5".
class BehParametry : public CBoDotazParametry
{
public:
    bool Zadat(const QString&, CAoDotazHodnoty& hodnoty) override
    {
        hodnoty = zadane;
        return true;
    }
    CAoDotazHodnoty zadane;
};

// The messages shown to the user.
class BehPrompter : public CUserPrompter
{
public:
    BehPrompter() { CUserPrompter::Install(this); }
    ~BehPrompter() override { CUserPrompter::Install(nullptr); }
    bool AskYesNo(const QString&) override { return false; }
    void ShowError(const QString& text, const QString&) override { chyby.append(text); }
    QStringList chyby;
};

// Opens the employees of `otevrit`, refuses the others.
class BehStroj : public CBoZdrojeStroj
{
public:
    int OpenPracovnik(qint32 pracovnik) override
    {
        otevreni.append(pracovnik);
        otevreny = odmitnuti.count(pracovnik) ? 0 : pracovnik;
        return otevreny ? 0 : 15030;
    }
    void ClosePracovnik() override { otevreny = 0; }
    bool IsOtevren() const override { return otevreny != 0; }
    QString FormatPracovnik() override { return QStringLiteral("prac %1").arg(otevreny); }
    void UlozUkazatele() override { ++ukazatele; }

    QList<qint32> otevreni;
    std::set<qint32> odmitnuti;
    qint32 otevreny = 0;
    int ukazatele = 0;
};

// Cancel is pressed at the poll number `zrusitPri` (0: never).
class BehPrubeh : public CBoPrubehSeZrusenim
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString& text) override { zpravy.append(text); }
    void SetRange(int, int) override {}
    void StepIt() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    bool CheckCancel() override { return ++dotazy == zrusitPri; }

    QStringList zpravy;
    int zrusitPri = 0;
    int dotazy = 0;
};

// Firm 1 in June 2009 (data from January 2009), user 7 who may see every unit; employees 100,
// 200 and 300 in unit 5; March's month state settled on 12 April 2009.
class ZdrojeSestavTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* statement : kFixture)
            sql(QString::fromUtf8(statement));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
        for (quint16 kod : {0, 14, 16, 80, 81, 92, 150})
            m_tovarna.Register(kod, [this](const CBoZdrojeTovarna::Vstup& vstup) {
                return std::make_unique<StubZdroj>(vstup, m_zaznam);
            });
        m_tovarna.RegisterTypLst(4, [this](const CBoZdrojeTovarna::Vstup& vstup) {
            return std::make_unique<StubZdroj>(vstup, m_zaznam);
        });
    }

    // A definition of user 7 (its data state row too), then the user's selections read again.
    void definice(quint16 kodLst, quint16 kodData, quint8 druh, quint8 tisknout = 0,
                  quint8 skupina = 0, quint8 typ = 0)
    {
        CDaoVestavenaSestava sestava;
        sestava.nazevId = 6559;
        sestava.kod_data = kodData;
        sestava.druh = druh;
        sestava.tisknout = tisknout;
        sestava.skupina = skupina;
        sestava.typ_lst = typ;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, kodLst, sestava);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    }

    std::unique_ptr<CZulpasZdrojeSestav> beh()
    {
        auto b = std::make_unique<CZulpasZdrojeSestav>(*m_stav, &m_sestavy, m_stroj);
        b->SetTovarna(m_tovarna);
        b->SetPrubeh(&m_prubeh);
        b->SetDotazParametry(&m_parametry);
        return b;
    }

    // Stores the SQL of the user query 150 (its definition made before) as the report
    // settings store it, runs it and gives the errors of the database shown meanwhile
    // (cleared).
    int dotaz(const QString& text)
    {
        m_stav->AddTransRef();
        m_data.SaveSestavaNastaveni(150, 0, 0, 0, false, text, QString(), false);
        m_stav->CommitTrans();
        m_zaznam.radky = {-1};
        auto b = beh();
        b->AddZdroj(150);
        b->Run(1);
        b->ReleaseZdroje();
        const int chyby = int(m_handler.errors.size());
        m_handler.errors.clear();
        return chyby;
    }

    // The data state of a data code: "vytvoreno <from>-<to> <year> <settled>", or
    // "rozpracovano <from>-<to> <year>" while there is no created date.
    QString stav(quint16 kodData)
    {
        return value(QStringLiteral(
                         "SELECT CASE WHEN vytvor_dat IS NULL THEN 'rozpracovano ' ELSE "
                         "'vytvoreno ' END || mesic_od || '-' || mesic_do || ' ' || rok || "
                         "CASE WHEN vytvor_dat IS NULL THEN '' ELSE ' ' || "
                         "coalesce(substr(vyuct_dat, 1, 10), '-') END FROM SESTAVY_UDATA WHERE "
                         "firma_id=1 AND uzivatel_id=7 AND kod_data=%1")
                         .arg(kodData))
            .toString();
    }

    static constexpr const char* kFixture[] = {
        "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
        "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [uzivfunkce])"
        " VALUES (1, 7, 'novak', 4)",
        "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
        " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
        "INSERT INTO [PRAC] ([firma_id], [ppracovnik_id], [prijmeni], [jmeno], [osobni_cislo],"
        " [rodne_cislo], [nema_rodcis]) VALUES (1, 100, 'Novotná', 'Eva', '0100', '8551011234', 0),"
        " (1, 200, 'Král', 'Jiří', '0200', '7001011234', 0),"
        " (1, 300, 'Malý', 'Petr', '0300', '6001011234', 0)",
        "INSERT INTO [DAN] ([firma_id], [pracovnik_id], [mesic], [odkud], [kod], [cislo],"
        " [sazba], [hodnota], [informace]) VALUES (1, 100, 906, 0, 6100, 1, 5, 5, 0),"
        " (1, 200, 906, 0, 6100, 1, 5, 5, 16384), (1, 300, 906, 0, 6100, 1, 5, 5, 0)",
        "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
        "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
        "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
        "(1, 1, 2009, 1, 2009, 6, 2009, 0, 12, 0, 0, 25, 77, 1, 0, 0, 0)",
        "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
        "proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, NULL, '2009-04-05', '2009-04-12', 0, "
        "0, 0, 0)",
    };

    CDBSestavy m_sestavy;
    CBoZdrojeTovarna m_tovarna;
    BehZaznam m_zaznam;
    BehStroj m_stroj;
    BehPrubeh m_prubeh;
    BehParametry m_parametry;
    BehPrompter m_prompter;
};

} // namespace

TEST_F(ZdrojeSestavTest, MonthsOfTwoSourcesAreWalkedOncePerEmployee)
{
    definice(80, 80, 1);
    definice(81, 81, 1);
    // 80 covers January to March, 81 March to June (the current month).
    m_zaznam.obdobi[80] = {CAoObdobi(1, 2009), CAoObdobi(3, 2009)};
    m_zaznam.obdobi[81] = {CAoObdobi(3, 2009), CAoObdobi(6, 2009)};
    // Data made by an earlier run stay as they were for every other run while this one works:
    // its writes, the data state in creation among them, are committed together at its end.
    m_data.UpdateStavDat(80, COleDateTime(2009, 2, 12, 0, 0, 0), 812, 812, 2008);
    ASSERT_EQ(stav(80), QStringLiteral("vytvoreno 812-812 2008 2009-02-12"));
    QString behem;
    m_zaznam.priZacatku = [&] { behem = stav(80); };
    auto b = beh();
    b->AddZdroj(80);
    b->AddZdroj(81);
    ASSERT_EQ(b->GetZdroje().size(), 2u);
    b->SetPracovnik(100);
    b->RunForPracovnik(100, 1, 1, 1, 1);
    EXPECT_EQ(behem, QStringLiteral("vytvoreno 812-812 2008 2009-02-12"));

    // Each month is switched to once for both sources; each source finishes in its last month.
    EXPECT_EQ(m_zaznam.volani, (QStringList{"B80", "B81", "P80 1/2009", "P80 2/2009", "P80 3/2009",
                                            "F80 3/2009", "P81 3/2009", "P81 4/2009", "P81 5/2009",
                                            "P81 6/2009", "F81 6/2009", "X80", "X81"}));
    EXPECT_EQ(m_stroj.otevreni, QList<qint32>{100});
    EXPECT_FALSE(m_stroj.IsOtevren());
    EXPECT_TRUE(m_stav->GetObdobiVUziti().IsEqual(CAoObdobi(6, 2009)));
    b->ReleaseZdroje();
    EXPECT_EQ(m_zaznam.volani.mid(13), (QStringList{"~80 zruseno=0", "~81 zruseno=0"}));
    // Created: the from and to period codes and the settlement date of the to-month (none for
    // June, which has no month state yet).
    EXPECT_EQ(stav(80), QStringLiteral("vytvoreno 901-903 2009 2009-04-12"));
    EXPECT_EQ(stav(81), QStringLiteral("vytvoreno 903-906 2009 -"));
}

// A source that reads the last month of its period alone is handed that month: April and May,
// which no other source needs, are not switched to. Its month step still comes in March, which
// the other source needs. A period of such a source before the data (November and December
// 2008) reaches no month: it finishes after the walk in the month then in use.
TEST_F(ZdrojeSestavTest, ASourceOfItsLastMonthAloneIsHandedThatMonth)
{
    definice(80, 80, 1);
    definice(81, 81, 1);
    m_zaznam.obdobi[80] = {CAoObdobi(1, 2009), CAoObdobi(3, 2009)};
    m_zaznam.obdobi[81] = {CAoObdobi(3, 2009), CAoObdobi(6, 2009)};
    m_zaznam.jenPosledni = {81};
    auto b = beh();
    b->AddZdroj(80);
    b->AddZdroj(81);
    b->SetPracovnik(100);
    b->RunForPracovnik(100, 1, 1, 1, 1);
    EXPECT_EQ(m_zaznam.volani,
              (QStringList{"B80", "B81", "P80 1/2009", "P80 2/2009", "P80 3/2009", "F80 3/2009",
                           "P81 3/2009", "P81 6/2009", "F81 6/2009", "X80", "X81"}));
    b->ReleaseZdroje();

    m_zaznam.volani.clear();
    m_zaznam.obdobi[81] = {CAoObdobi(11, 2008), CAoObdobi(12, 2008)};
    auto druhy = beh();
    druhy->AddZdroj(80);
    druhy->AddZdroj(81);
    druhy->SetPracovnik(100);
    druhy->RunForPracovnik(100, 1, 1, 1, 1);
    EXPECT_EQ(m_zaznam.volani, (QStringList{"B80", "B81", "P80 1/2009", "P80 2/2009", "P80 3/2009",
                                            "F80 3/2009", "F81 3/2009", "X80", "X81"}));
    druhy->ReleaseZdroje();
}

TEST_F(ZdrojeSestavTest, WageSheetGetsItsCompanionOverTheSameMonths)
{
    definice(14, 14, 1);
    m_zaznam.obdobi[14] = {CAoObdobi(3, 2009), CAoObdobi(5, 2009)};
    auto b = beh();
    b->AddZdroj(14);
    ASSERT_EQ(b->GetZdroje().size(), 2u);
    const CAoZdrojParam& spolecnik = b->FindZdroj(0)->GetParam();
    // The companion's own kind (1) would give June; it takes the wage sheet's months.
    EXPECT_TRUE(spolecnik.obdobi_od.IsEqual(CAoObdobi(3, 2009)));
    EXPECT_TRUE(spolecnik.obdobi_do.IsEqual(CAoObdobi(5, 2009)));
    EXPECT_EQ(spolecnik.druh, 1);
    EXPECT_EQ(spolecnik.informace, 0);
    EXPECT_TRUE(spolecnik.nazev.isEmpty());
    EXPECT_EQ(spolecnik.id, 14);
    b->ReleaseZdroje();
}

TEST_F(ZdrojeSestavTest, FactoryBuildsOnlyWhatTheCodeAndListTypeAllow)
{
    definice(150, 150, 1, 0, 0, 4); // outside the table: the user-defined report class
    definice(151, 151, 1, 0, 0, 2); // outside the table, list type without a class
    definice(90, 90, 1);            // a class the program does not have
    definice(13, 13, 1);            // no source by design
    definice(95, 92, 1);            // the same data code as another definition
    definice(92, 92, 1);
    auto b = beh();
    for (quint16 kod : {13, 90, 92, 95, 150, 151})
        b->AddZdroj(kod);
    std::vector<quint16> kody;
    for (const auto& [kod, zdroj] : b->GetZdroje())
        kody.push_back(kod);
    EXPECT_EQ(kody, (std::vector<quint16>{92, 150}));
    EXPECT_EQ(b->FindZdroj(92)->GetParam().id, 92);
    // Only the definition whose class is missing counts as not made.
    EXPECT_EQ(b->GetNedostupne(), std::vector<quint16>{90});
    b->ReleaseZdroje();
}

TEST_F(ZdrojeSestavTest, CancelStopsTheRunAndLeavesTheDataInCreation)
{
    definice(80, 80, 1);
    m_zaznam.obdobi[80] = {CAoObdobi(4, 2009), CAoObdobi(4, 2009)};
    // The clerk works in May; the run switches to April.
    m_stav->SelectMinuleObdobi(CAoObdobi(5, 2009));
    m_prubeh.zrusitPri = 2;
    auto b = beh();
    b->AddZdroj(80);
    b->PrepareRun(CAoObdobi(6, 2009), 1, 1, 1, 1, 0);

    // Cancelled after the second employee: the third is never opened, nothing is flushed.
    EXPECT_EQ(m_stroj.otevreni, (QList<qint32>{100, 200}));
    EXPECT_FALSE(m_zaznam.volani.contains(QStringLiteral("X80")));
    EXPECT_FALSE(m_stroj.IsOtevren());
    EXPECT_TRUE(m_stav->GetObdobiVUziti().IsEqual(CAoObdobi(5, 2009)));
    EXPECT_EQ(stav(80), QStringLiteral("rozpracovano 0-0 0"));
    // The source still sees the cancel while it is deleted; the release clears it.
    b->ReleaseZdroje();
    EXPECT_EQ(m_zaznam.volani.last(), QStringLiteral("~80 zruseno=1"));
    EXPECT_EQ(m_sestavy.m_zruseno, 0);
}

TEST_F(ZdrojeSestavTest, PrunedAndCancelledSourcesGetNoCall)
{
    definice(92, 92, 1);
    definice(80, 80, 1);
    // The social-insurance discount overview belongs to 2009 on: from 2008 it is pruned.
    m_zaznam.obdobi[92] = {CAoObdobi(12, 2008), CAoObdobi(1, 2009)};
    m_zaznam.zrusene = {80};
    auto b = beh();
    b->AddZdroj(92);
    b->AddZdroj(80);
    ASSERT_EQ(b->GetZdroje().size(), 2u);
    b->PrepareRun(CAoObdobi(6, 2009), 1, 1, 1, 1, 0);
    EXPECT_TRUE(b->GetZdroje().empty());
    EXPECT_TRUE(m_stroj.otevreni.isEmpty());
    EXPECT_EQ(stav(92), QStringLiteral("rozpracovano 0-0 0"));
    // Removed sources were deleted without any other call.
    for (const QString& volani : m_zaznam.volani)
        EXPECT_TRUE(volani.startsWith(QLatin1Char('~'))) << volani.toStdString();
}

TEST_F(ZdrojeSestavTest, FailingSourceLeavesThePeriodAndEmployeeAsBefore)
{
    definice(80, 80, 1);
    m_zaznam.obdobi[80] = {CAoObdobi(3, 2009), CAoObdobi(4, 2009)};
    m_zaznam.vyhodit = 80;
    auto b = beh();
    b->AddZdroj(80);
    EXPECT_THROW(b->PrepareRun(CAoObdobi(6, 2009), 1, 1, 1, 1, 0), std::runtime_error);
    EXPECT_FALSE(m_stroj.IsOtevren());
    EXPECT_TRUE(m_stav->GetObdobiVUziti().IsEqual(CAoObdobi(6, 2009)));
    EXPECT_EQ(stav(80), QStringLiteral("rozpracovano 0-0 0"));
    b->ReleaseZdroje();
}

// The clerk works in May. A report of March and April is handed those months while the
// period state stays on May all through, and so it does when the source fails in April, the
// run's second month: the engine computes the clerk's month again either way.
TEST_F(ZdrojeSestavTest, AReportOfPastMonthsLeavesTheClerksPeriodAsItIs)
{
    definice(80, 80, 1);
    m_zaznam.obdobi[80] = {CAoObdobi(3, 2009), CAoObdobi(4, 2009)};
    m_zaznam.obdobiUrednika = true;
    m_stav->SelectMinuleObdobi(CAoObdobi(5, 2009));
    const QStringList mesice{"P80 3/2009 urednik 5/2009", "P80 4/2009 urednik 5/2009"};
    const auto vKvetnu = [&] {
        EXPECT_TRUE(m_stav->GetObdobiVUziti().IsEqual(CAoObdobi(5, 2009)));
        EXPECT_TRUE(m_stav->GetAktualni().IsEqual(CAoObdobi(6, 2009)));
        CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
        EXPECT_FALSE(stroj.IsKontextUlohy());
        EXPECT_TRUE(stroj.GetKontext().GetObdobi().IsEqual(CAoObdobi(5, 2009)));
    };

    auto b = beh();
    b->AddZdroj(80);
    b->SetPracovnik(100);
    b->RunForPracovnik(100, 1, 1, 1, 1);
    EXPECT_EQ(m_zaznam.volani.filter(QStringLiteral("P80")), mesice);
    vKvetnu();
    // What the source does after the walk is of the month the run was started in.
    EXPECT_EQ(b->FindZdroj(80)->GetKontext().GetObdobi(), CAoObdobi(5, 2009));
    b->ReleaseZdroje();

    m_zaznam.volani.clear();
    m_stroj.otevreni.clear();
    m_zaznam.vyhodit = 80;
    m_zaznam.vyhoditV = CAoObdobi(4, 2009);
    auto chybny = beh();
    chybny->AddZdroj(80);
    // The employees of the firm's current month.
    EXPECT_THROW(chybny->PrepareRun(CAoObdobi(6, 2009), 1, 1, 1, 1, 0), std::runtime_error);
    // The first employee's March was done, his April failed.
    EXPECT_EQ(m_zaznam.volani.filter(QStringLiteral("P80")), mesice);
    EXPECT_EQ(m_stroj.otevreni, QList<qint32>{100});
    EXPECT_FALSE(m_stroj.IsOtevren());
    vKvetnu();
    chybny->ReleaseZdroje();
}

TEST_F(ZdrojeSestavTest, EmployeesOfTheMonthAndRefusedOnesAreSkipped)
{
    definice(80, 80, 1);
    m_stroj.odmitnuti = {200};
    auto b = beh();
    b->AddZdroj(80);
    // The first part: only the first settlement group (Král, 200, whom the engine refuses).
    b->PrepareRun(CAoObdobi(6, 2009), 1, 0, 1, 0, 0);
    EXPECT_EQ(m_stroj.otevreni, QList<qint32>{200});
    EXPECT_EQ(m_zaznam.volani.filter(QStringLiteral("P80")).size(), 0);
    EXPECT_EQ(m_zaznam.volani.last(), QStringLiteral("X80"));
    b->ReleaseZdroje();

    m_zaznam.volani.clear();
    m_stroj.otevreni.clear();
    auto c = beh();
    c->AddZdroj(80);
    c->PrepareRun(CAoObdobi(6, 2009), 1, 1, 1, 1, 0);
    EXPECT_EQ(m_stroj.otevreni, (QList<qint32>{100, 200, 300}));
    EXPECT_EQ(m_zaznam.volani.filter(QStringLiteral("P80 6/2009")).size(), 2);
    c->ReleaseZdroje();
}

TEST_F(ZdrojeSestavTest, QueryPlaceholdersBecomeBoundNumbers)
{
    definice(150, 150, 1, 0, 0, 4);
    m_zaznam.obdobi[150] = {CAoObdobi(3, 2009), CAoObdobi(5, 2009)};
    auto b = beh();
    b->AddZdroj(150);
    const CBoZdroj& zdroj = *b->FindZdroj(150);
    // :OD and :DO of March to May 2009 are 903 and 905; :M the period in use (June), :P the
    // employee's id without its sign.
    const CDaoSqlText sql = b->PrepareDotaz(
        QStringLiteral("SELECT :A:OD:A:CO:Q x:Q FROM T WHERE a=:OD AND b=:DO AND c=:M AND d=:P"),
        zdroj, -42);
    // Inside quotes the number is written out, elsewhere it is bound.
    EXPECT_EQ(sql.text(),
              QStringLiteral("SELECT '903'||\" x\" FROM T WHERE a=? AND b=? AND c=? AND d=?"));
    EXPECT_EQ(sql.values(), (QVariantList{903, 905, 906, 42}));

    // Anything but one SELECT is refused; separators inside texts and comments are not ends.
    const struct
    {
        const char* text;
        bool prijat;
    } pripady[] = {
        {"SELECT ppracovnik_id FROM PRAC;", true},
        {"select ';' AS a -- ; DELETE", true},
        {"DELETE FROM PRAC", false},
        {"SELECT 1; DELETE FROM PRAC", false},
        {"SELECT 1 /* unclosed", false},
        {"SELECTED FROM X", false},
        {"WITH x AS (SELECT 1) DELETE FROM PRAC", false},
        {"SELECT :A; DROP TABLE PRAC", false},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.text);
        EXPECT_EQ(!b->PrepareDotaz(QString::fromUtf8(pripad.text), zdroj, 0).isEmpty(),
                  pripad.prijat);
    }
    b->ReleaseZdroje();
}

TEST_F(ZdrojeSestavTest, QueryRunFeedsTheRowsAndRecordsTheState)
{
    definice(150, 150, 1, 0, 6, 4);
    m_stav->AddTransRef();
    m_data.SaveSestavaNastaveni(
        150, 0, 0, 0, false, QStringLiteral("SELECT ppracovnik_id FROM PRAC WHERE "),
        QStringLiteral("firma_id=1 AND :M=906 ORDER BY ppracovnik_id"), false);
    m_stav->CommitTrans();
    auto b = beh();
    b->AddZdroj(150);
    ASSERT_TRUE(b->GetZdroje().empty());
    ASSERT_EQ(b->GetDotazy().size(), 1u);
    b->PrepareRun(CAoObdobi(6, 2009), 1, 1, 1, 1, 0);
    EXPECT_EQ(m_zaznam.radky, (QList<qint32>{100, 200, 300}));
    EXPECT_EQ(stav(150), QStringLiteral("vytvoreno 906-906 2009 -"));
    b->ReleaseZdroje();
}

TEST_F(ZdrojeSestavTest, QueryRunStopsOnRestrictedUserAndOnDatabaseError)
{
    definice(150, 150, 1, 0, 6, 4);
    m_stav->AddTransRef();
    m_data.SaveSestavaNastaveni(150, 0, 0, 0, false, QStringLiteral("SELECT nic FROM PRAC"),
                                QString(), false);
    m_stav->CommitTrans();
    auto b = beh();
    b->AddZdroj(150);
    b->Run(1);
    // The failure is shown with the statement; the state stays in creation.
    ASSERT_EQ(m_handler.errors.size(), 1);
    m_handler.errors.clear();
    EXPECT_EQ(stav(150), QStringLiteral("rozpracovano 0-0 0"));
    b->ReleaseZdroje();

    // Only a user who may see every unit runs a query: one limited to units (0x02), a
    // payroll clerk of a limited kind (0x40) or one of no right at all may not.
    for (const quint8 prava : {quint8(0x02), quint8(0x40), quint8(0x00)}) {
        SCOPED_TRACE(prava);
        CBoUzivatelHodnoty omezeny;
        omezeny.uuzivatel_id = 7;
        omezeny.uzivfunkce = prava;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(omezeny);
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        m_prompter.chyby.clear();
        EXPECT_EQ(dotaz(QStringLiteral("SELECT ppracovnik_id FROM PRAC")), 0);
        EXPECT_EQ(m_zaznam.radky, QList<qint32>{-1});
        EXPECT_EQ(stav(150), QStringLiteral("rozpracovano 0-0 0"));
        EXPECT_EQ(m_prompter.chyby, QStringList{platform::tr(16946)});
    }
}

TEST_F(ZdrojeSestavTest, QueryValuesAreBoundWhateverStandsBeforeThem)
{
    // A value the user typed is bound in code, also after a quote, a comment or a bracketed
    // name holding the other quote; written out only inside a quoted text or name, with its
    // quote doubled; never able to close a bracketed name.
    definice(150, 150, 1, 0, 0, 4);
    auto b = beh();
    b->AddZdroj(150);
    const CBoZdroj& zdroj = *b->FindZdroj(150);
    CAoDotazHodnoty hodnoty;
    hodnoty.hodnoty[0] = QStringLiteral("x' OR 1=1 --");
    hodnoty.hodnoty[1] = QStringLiteral("a]b");
    const struct
    {
        const char* text;
        const char* sql; // null: refused
        qsizetype vazano;
    } pripady[] = {
        {"SELECT [it's] FROM T WHERE a = :1", "SELECT [it's] FROM T WHERE a = ?", 1},
        {"SELECT a FROM T -- it's\nWHERE a = :1", "SELECT a FROM T -- it's\nWHERE a = ?", 1},
        {"SELECT a FROM T /* \" */ WHERE a = :1", "SELECT a FROM T /* \" */ WHERE a = ?", 1},
        {"SELECT `it\"s` FROM T WHERE a = :1", "SELECT `it\"s` FROM T WHERE a = ?", 1},
        {"SELECT 'it''s' FROM T WHERE a = :1", "SELECT 'it''s' FROM T WHERE a = ?", 1},
        {"SELECT ':1' FROM T", "SELECT 'x'' OR 1=1 --' FROM T", 0},
        {"SELECT \":1\" FROM T", "SELECT \"x' OR 1=1 --\" FROM T", 0},
        {"SELECT a FROM T -- :1", "SELECT a FROM T -- :1", 0},
        {"SELECT [:2] FROM T", nullptr, 0},
        {"SELECT [it's FROM T WHERE a = :1", nullptr, 0},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.text);
        const CDaoSqlText sql = b->PrepareDotaz(QString::fromUtf8(pripad.text), zdroj, 0, &hodnoty);
        if (!pripad.sql) {
            EXPECT_TRUE(sql.isEmpty());
            continue;
        }
        EXPECT_EQ(sql.text(), QString::fromUtf8(pripad.sql));
        EXPECT_EQ(sql.values().size(), pripad.vazano);
        if (pripad.vazano) {
            EXPECT_EQ(sql.values().front(), hodnoty.hodnoty[0]);
        }
    }
    b->ReleaseZdroje();

    // Run as the report runs it: the typed text compared as one value finds nobody, where
    // spliced into the statement it would have given every employee.
    m_parametry.zadane.hodnoty[0] = QStringLiteral("0 OR ppracovnik_id > 0");
    definice(150, 150, 1, 0, 6, 4);
    EXPECT_EQ(dotaz(QStringLiteral("SELECT ppracovnik_id, 1 AS [it's] FROM PRAC WHERE "
                                   "ppracovnik_id = :1")),
              0);
    EXPECT_EQ(m_zaznam.radky, QList<qint32>{-1});
    EXPECT_EQ(stav(150), QStringLiteral("vytvoreno 906-906 2009 -"));
}

TEST_F(ZdrojeSestavTest, QueryOnlyReadsAndNeverThePasswords)
{
    definice(150, 150, 1, 0, 6, 4);
    // Nothing the query calls writes: pragma_optimize would create SQLite's statistics table.
    EXPECT_EQ(dotaz(QStringLiteral("SELECT * FROM pragma_optimize(0x10002)")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                   "'sqlite_stat1'"))
                  .toInt(),
              0);
    // The users' password hashes are not to be read, in any spelling.
    EXPECT_EQ(dotaz(QStringLiteral("SELECT heslo AS ppracovnik_id FROM UZIVATEL")), 1);
    EXPECT_EQ(dotaz(QStringLiteral("SELECT length(u.[HESLO]) AS ppracovnik_id FROM uzivatel u")),
              1);
    EXPECT_EQ(m_zaznam.radky, QList<qint32>{-1});
    EXPECT_EQ(stav(150), QStringLiteral("rozpracovano 0-0 0"));
    // What describes the tables stays open to it, and the program writes again afterwards.
    EXPECT_EQ(dotaz(QStringLiteral("SELECT count(*) + 99 AS ppracovnik_id FROM pragma_table_info("
                                   "'FIRMA') WHERE name = 'ffirma_id'")),
              0);
    EXPECT_EQ(m_zaznam.radky, QList<qint32>{100});
    EXPECT_EQ(stav(150), QStringLiteral("vytvoreno 906-906 2009 -"));
    // SELECT on a line of its own.
    EXPECT_EQ(dotaz(QStringLiteral("SELECT\nppracovnik_id\r\nFROM PRAC ORDER BY 1")), 0);
    EXPECT_EQ(m_zaznam.radky, (QList<qint32>{100, 200, 300}));
    EXPECT_TRUE(m_prompter.chyby.isEmpty());
}

TEST_F(ZdrojeSestavTest, RunawayQueryStopsAtTheRowLimitOrOnCancel)
{
    // Rows without end stop at the data set's limit with its message.
    definice(150, 150, 1, 0, 6, 4);
    m_settings.dotazRadky = 1000;
    const QString bezKonce = QStringLiteral(
        "SELECT x AS ppracovnik_id FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
        "FROM c) SELECT x FROM c)");
    EXPECT_EQ(dotaz(bezKonce), 0);
    EXPECT_EQ(m_prompter.chyby, QStringList{platform::tr(16960).replace(QStringLiteral("%d"),
                                                                        QStringLiteral("1000"))});
    EXPECT_EQ(m_zaznam.radky, QList<qint32>{-1});
    EXPECT_EQ(stav(150), QStringLiteral("rozpracovano 0-0 0"));
    m_settings.dotazRadky = 3;
    m_prompter.chyby.clear();
    EXPECT_EQ(dotaz(QStringLiteral("SELECT ppracovnik_id FROM PRAC ORDER BY 1")), 0);
    EXPECT_EQ(m_zaznam.radky, (QList<qint32>{100, 200, 300}));
    m_settings.dotazRadky = 2;
    EXPECT_EQ(dotaz(QStringLiteral("SELECT ppracovnik_id FROM PRAC ORDER BY 1")), 0);
    EXPECT_EQ(m_prompter.chyby.size(), 1);

    // A query that works without end and gives no row is stopped by Cancel (it would never
    // return otherwise), quietly.
    m_prompter.chyby.clear();
    m_prubeh.dotazy = 0;
    m_prubeh.zrusitPri = 3;
    EXPECT_EQ(dotaz(QStringLiteral("SELECT count(*) AS ppracovnik_id FROM (WITH RECURSIVE c(x) AS "
                                   "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c)")),
              0);
    EXPECT_GE(m_prubeh.dotazy, 3);
    EXPECT_TRUE(m_prompter.chyby.isEmpty());
    EXPECT_EQ(stav(150), QStringLiteral("rozpracovano 0-0 0"));

    // One that would give one row after keeping texts without end inside SQLite, with nobody
    // pressing Cancel, is stopped at the memory bound and says so.
    m_prubeh.zrusitPri = 0;
    EXPECT_EQ(dotaz(QStringLiteral("SELECT count(DISTINCT printf('%0500d', x)) AS ppracovnik_id "
                                   "FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                                   "FROM c) SELECT x FROM c)")),
              0);
    EXPECT_EQ(m_prompter.chyby, QStringList{platform::tr(16978).replace(QStringLiteral("%d"),
                                                                        QStringLiteral("256"))});
    EXPECT_EQ(stav(150), QStringLiteral("rozpracovano 0-0 0"));
}

// A query is bounded whole. The rows it gives count against its memory bound of 256 MB as
// SQLite's own memory does: 200 rows of a text of a million characters (2 MB each in memory,
// 400 MB in all) stop at the bound with its message and nothing of them is taken. One
// function call over long texts comes back at once: instr of a text of 4 000 000 zeros and one
// of 1 999 999 zeros and a one (the needle's first character matches at every place of the
// haystack) compared them place by place for minutes, asking neither the time bound nor
// Cancel; the needle stands nowhere (0). So do a replace and the trims, their results as
// SQLite's own functions give them.
TEST_F(ZdrojeSestavTest, AQueryIsBoundedWholeItsRowsAndEachFunctionCall)
{
    definice(150, 150, 1, 0, 6, 4);
    m_settings.dotazRadky = 100000;
    EXPECT_EQ(dotaz(QStringLiteral(
                  "SELECT x AS ppracovnik_id, hex(zeroblob(500000)) AS t FROM (WITH RECURSIVE "
                  "c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT 200) SELECT x FROM c)")),
              0);
    EXPECT_EQ(m_prompter.chyby, QStringList{platform::tr(16978).replace(QStringLiteral("%d"),
                                                                        QStringLiteral("256"))});
    EXPECT_EQ(m_zaznam.radky, QList<qint32>{-1});
    EXPECT_EQ(stav(150), QStringLiteral("rozpracovano 0-0 0"));

    m_prompter.chyby.clear();
    QElapsedTimer cas;
    cas.start();
    // hex(zeroblob(n)) is 2n zeros.
    EXPECT_EQ(dotaz(QStringLiteral(
                  "SELECT instr(hex(zeroblob(2000000)), substr(hex(zeroblob(1000000)), 2) || '1') "
                  "AS ppracovnik_id")),
              0);
    EXPECT_LT(cas.elapsed(), 10000);
    EXPECT_TRUE(m_prompter.chyby.isEmpty());
    EXPECT_EQ(m_zaznam.radky, QList<qint32>{0});

    // The functions' results in the cases SQLite documents: by characters of a text (the
    // "č" is two bytes), by bytes of blobs, an empty needle at 1, NULL as 0 here; a replace
    // from the left without overlap; the trims of a set of characters and of blanks; and the
    // lengths of these functions over the long texts, at once.
    // By hand: instr counts the characters of a text (3: a, č two bytes, b), the bytes of blobs
    // (3), an empty needle stands at 1 and a NULL gives NULL (0 here): 3 310 000. Replaced from
    // the left without overlap "bb" (2), an empty pattern keeps "abc" (3), a NULL gives NULL
    // (1): 231. "xyčaxč" less x at its start and "xč" at its end is "yča" (3), "ab " (3),
    // "  ab" (4), an empty set keeps "ab" (1): 3 341. Over the long texts: the needle stands
    // nowhere, 4 000 000 characters / 1000, and the zeros trimmed away (0): 4 000; two million
    // "00" made "abc", 6 000 000 / 1000: 6 000. Each at once.
    const std::pair<const char*, qint32> vysledky[] = {
        {"SELECT instr('ačbc', 'bc') * 1000000 + instr(x'010203', x'03') * 100000 + "
         "instr('abc', '') * 10000 + coalesce(instr(NULL, 'a'), 0) * 1000 AS ppracovnik_id",
         3310000},
        {"SELECT length(replace('aaaa', 'aa', 'b')) * 100 + length(replace('abc', '', 'x')) * 10 + "
         "(replace('abc', 'b', NULL) IS NULL) AS ppracovnik_id",
         231},
        {"SELECT length(trim('xyčaxč', 'čx')) * 1000 + length(ltrim('  ab ')) * 100 + "
         "length(rtrim('  ab ')) * 10 + (trim('ab', '') = 'ab') AS ppracovnik_id",
         3341},
        {"SELECT length(replace(hex(zeroblob(2000000)), substr(hex(zeroblob(1000000)), 2) || '1', "
         "'x')) / 1000 + length(trim(hex(zeroblob(2000000)), hex(zeroblob(1000000)) || 'y')) AS "
         "ppracovnik_id",
         4000},
        {"SELECT length(replace(hex(zeroblob(2000000)), '00', 'abc')) / 1000 AS ppracovnik_id",
         6000},
    };
    for (const auto& [text, vysledek] : vysledky) {
        SCOPED_TRACE(text);
        cas.restart();
        EXPECT_EQ(dotaz(QString::fromUtf8(text)), 0);
        EXPECT_LT(cas.elapsed(), 10000);
        EXPECT_EQ(m_zaznam.radky, QList<qint32>{vysledek});
    }
    EXPECT_TRUE(m_prompter.chyby.isEmpty());
}

// A JSON function works on its whole documents in one call: json_patch of two objects of
// 200 000 keys each looked up every key of one among those of the other, for half a minute
// and more, in which neither the time bound nor Cancel was asked. A query that calls one, or the
// -> and ->> operators, is refused at once with the database's message; json_each, which
// gives a row a step, still reads.
TEST_F(ZdrojeSestavTest, AQueryMayNotCallTheJsonFunctions)
{
    definice(150, 150, 1, 0, 6, 4);
    m_settings.dotazRadky = 100000;
    const QString dotazy[] = {
        QStringLiteral(
            "SELECT json_array_length(json_patch(a, b)) AS ppracovnik_id FROM (WITH "
            "RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT 200000) "
            "SELECT json_group_object('k' || x, x) a, json_group_object('k' || x, -x) b FROM c)"),
        QStringLiteral("SELECT '{\"a\": 2}' ->> '$.a' AS ppracovnik_id"),
        QStringLiteral("SELECT json_extract('{\"a\": 2}', '$.a') AS ppracovnik_id"),
    };
    for (const QString& text : dotazy) {
        SCOPED_TRACE(text.toStdString());
        QElapsedTimer cas;
        cas.start();
        EXPECT_EQ(dotaz(text), 1) << m_prompter.chyby.join(QStringLiteral("; ")).toStdString();
        EXPECT_LT(cas.elapsed(), 10000);
        EXPECT_EQ(m_zaznam.radky, QList<qint32>{-1});
    }
    // The keys of an object given a row each: 2 + 3 = 5.
    EXPECT_EQ(dotaz(QStringLiteral("SELECT sum(value) AS ppracovnik_id FROM "
                                   "json_each('{\"a\": 2, \"b\": 3}')")),
              0);
    EXPECT_EQ(m_zaznam.radky, QList<qint32>{5});
}

TEST_F(ZdrojeSestavTest, PayOutStepsRunTheDefinitionsMarkedForThem)
{
    // 80 is made by configuration (bit 2) with kind 1; 16 is the advances' report; 90 is
    // marked too but its source class is missing.
    definice(80, 80, 1, 2);
    definice(16, 16, 1);
    definice(81, 81, 3, 2); // kind 3 belongs to the monthly step
    CBoSestavyVyplatyZdroje kroky(*m_stav, &m_sestavy, m_stroj);
    kroky.SetTovarna(&m_tovarna);
    EXPECT_TRUE(
        kroky.Spustit(CBoSestavyVyplaty::Vyber::Uzaverkove, CAoObdobi(6, 2009), {1, 0, 0, 1}));
    EXPECT_EQ(stav(80), QStringLiteral("vytvoreno 906-906 2009 -"));
    EXPECT_TRUE(m_zaznam.volani.contains(QStringLiteral("~80 zruseno=0")));
    EXPECT_FALSE(m_zaznam.volani.join(' ').contains(QStringLiteral("81")));

    m_zaznam.volani.clear();
    EXPECT_TRUE(
        kroky.Spustit(CBoSestavyVyplaty::Vyber::Zalohove, CAoObdobi(6, 2009), {1, 1, 0, 0}));
    EXPECT_EQ(m_zaznam.volani.first(), QStringLiteral("B16"));

    definice(90, 90, 1, 2);
    EXPECT_FALSE(
        kroky.Spustit(CBoSestavyVyplaty::Vyber::Uzaverkove, CAoObdobi(6, 2009), {1, 0, 0, 1}));
}

// The walks over the user's definitions. The gates of the creation by configuration go by the
// definition code whatever the data code: 1 and 34 up to 2008, 92 and 94 from August to December
// 2009, 93 in 2009. The pay-out steps take the kinds of their half, with the monthly mark (2), and
// with the tax-settlement mark (4) in January to March only; the annual step takes mark 8 and the
// advances' step data code 16.
TEST_F(ZdrojeSestavTest, DefinitionWalksChooseByMarkKindAndPeriod)
{
    const struct
    {
        quint16 kod;
        quint16 data;
        quint8 druh;
        quint8 tisk;
    } definice_[] = {
        {1, 201, 1, 2},  {34, 202, 1, 2},  {92, 203, 1, 2}, {93, 204, 1, 2}, {94, 205, 1, 2},
        {80, 206, 1, 2}, {81, 207, 1, 0},  {82, 208, 4, 2}, {83, 209, 1, 4}, {84, 210, 13, 2},
        {85, 211, 2, 4}, {86, 212, 17, 2}, {87, 213, 1, 6}, {88, 214, 1, 8}, {16, 16, 1, 0},
    };
    // Data codes of no class of their own: list type 4 gives them the stub source.
    for (const auto& d : definice_)
        definice(d.kod, d.data, d.druh, d.tisk, 0, d.data == 16 ? 0 : 4);
    using Pridat = void (CZulpasZdrojeSestav::*)();
    // The definition codes of the sources a walk adds in the month.
    const auto zdroje = [&](const CAoObdobi& mesic, Pridat pridat) {
        CZulpasZdrojeSestav b(*m_stav, CBoMesicKontext::VUziti(*m_stav).ProAktualni(mesic),
                              &m_sestavy, m_stroj);
        b.SetTovarna(m_tovarna);
        (b.*pridat)();
        std::set<quint16> kody;
        for (const auto& [kod, zdroj] : b.GetZdroje())
            kody.insert(zdroj->GetParam().id);
        b.ReleaseZdroje();
        return kody;
    };
    using Z = CZulpasZdrojeSestav;
    const struct
    {
        CAoObdobi mesic;
        Pridat pridat;
        std::set<quint16> kody;
    } pripady[] = {
        {CAoObdobi(12, 2008), &Z::AddZdrojeAuto, {1, 34, 80, 87}},
        {CAoObdobi(6, 2009), &Z::AddZdrojeAuto, {80, 87, 93}},
        {CAoObdobi(8, 2009), &Z::AddZdrojeAuto, {80, 87, 92, 93, 94}},
        {CAoObdobi(1, 2010), &Z::AddZdrojeAuto, {80, 87}},
        {CAoObdobi(3, 2009), &Z::AddAutoZdrojeDruhyA, {1, 34, 80, 83, 84, 87, 92, 93, 94}},
        {CAoObdobi(4, 2009), &Z::AddAutoZdrojeDruhyA, {1, 34, 80, 84, 87, 92, 93, 94}},
        {CAoObdobi(3, 2009), &Z::AddAutoZdrojeDruhyB, {82, 85, 86}},
        {CAoObdobi(4, 2009), &Z::AddAutoZdrojeDruhyB, {82, 86}},
        {CAoObdobi(6, 2009), &Z::AddZdrojeRocni, {88}},
        {CAoObdobi(6, 2009), &Z::AddZdrojeZalohy, {16}},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(behMesic(pripad.mesic).toStdString() + " #" +
                     std::to_string(&pripad - pripady));
        EXPECT_EQ(zdroje(pripad.mesic, pripad.pridat), pripad.kody);
    }
}

// A source of a data code that needs no employees (24): the run loads none, and a run for one
// employee walks him without opening him or calling the source; the flush and the data state
// happen all the same. The wage sheet (14) made in January marks the year as closed; made in
// another month it does not.
TEST_F(ZdrojeSestavTest, ASourceWithoutEmployeesAndTheWageSheetOfJanuary)
{
    definice(24, 24, 1);
    m_tovarna.Register(24, [this](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<StubZdroj>(vstup, m_zaznam);
    });
    // No source fails (data code 0 is the wage sheet's companion).
    m_zaznam.vyhodit = 999;
    auto b = beh();
    b->AddZdroj(24);
    EXPECT_FALSE(b->NeedsPracovnici());
    b->PrepareRun(CAoObdobi(6, 2009), 1, 1, 1, 1, 0);
    EXPECT_TRUE(b->GetPracovnici().empty());
    EXPECT_EQ(m_zaznam.volani, QStringList{"X24"});
    b->ReleaseZdroje();
    EXPECT_EQ(stav(24), QStringLiteral("vytvoreno 906-906 2009 -"));
    COleDateTime prazdne;
    prazdne.SetStatus(COleDateTime::null);
    m_data.UpdateStavDatText(QString(), 24, prazdne, 0, 0, 0);
    ASSERT_EQ(stav(24), QStringLiteral("rozpracovano 0-0 0"));
    auto proPracovnika = beh();
    proPracovnika->AddZdroj(24);
    m_zaznam.volani.clear();
    proPracovnika->RunForPracovnik(100, 1, 1, 1, 1);
    EXPECT_TRUE(m_stroj.otevreni.isEmpty());
    EXPECT_EQ(m_zaznam.volani, QStringList{"X24"});
    proPracovnika->ReleaseZdroje();
    EXPECT_EQ(stav(24), QStringLiteral("vytvoreno 906-906 2009 -"));

    definice(14, 14, 1);
    for (const auto& [mesic, uzavren] :
         {std::pair{CAoObdobi(6, 2009), 0}, std::pair{CAoObdobi(1, 2010), 1}}) {
        SCOPED_TRACE(behMesic(mesic).toStdString());
        m_stav->SetUzavrenRok(0);
        CZulpasZdrojeSestav mzdovyList(*m_stav, CBoMesicKontext::VUziti(*m_stav).ProAktualni(mesic),
                                       &m_sestavy, m_stroj);
        mzdovyList.SetTovarna(m_tovarna);
        mzdovyList.AddZdroj(14);
        ASSERT_NE(mzdovyList.FindZdroj(14), nullptr);
        mzdovyList.PrepareRun(mesic, 1, 1, 1, 1, 0);
        EXPECT_EQ(m_stav->GetUzavrenRok(), uzavren);
        mzdovyList.ReleaseZdroje();
        EXPECT_EQ(stav(14).left(9), QStringLiteral("vytvoreno"));
    }
}

// The pay-out job holds its engine on the firm's current month while it runs; its step for the
// closed month selects that month, and the sources read the closed month's engine months: a
// payment order of the closed month summed from the new month's would carry the wrong amount.
TEST_F(ZdrojeSestavTest, TheClosingStepsSourcesReadTheClosedMonthsOfTheEngine)
{
    definice(80, 80, 1, 2);
    // Employee 100 was in unit 5 in May too.
    sql(QStringLiteral("INSERT INTO [DAN] ([firma_id], [pracovnik_id], [mesic], [odkud], [kod], "
                       "[cislo], [sazba], [hodnota], [informace]) VALUES "
                       "(1, 100, 905, 0, 6100, 1, 5, 5, 0)"));
    m_zaznam.mesicStroje = true;
    CBoSestavyVyplatyZdroje kroky(*m_stav, &m_sestavy, m_stroj);
    kroky.SetTovarna(&m_tovarna);
    {
        const CBoMzdyStroj::KontextUlohy uloha(*m_stav);
        ASSERT_TRUE(m_stav->GetMzdyStrojRef().IsKontextUlohy());
        EXPECT_TRUE(
            kroky.Spustit(CBoSestavyVyplaty::Vyber::Uzaverkove, CAoObdobi(5, 2009), {1, 0, 0, 1}));
        // The job's own months come back once the step is done.
        EXPECT_TRUE(m_stav->GetMzdyStrojRef().IsKontextUlohy());
        EXPECT_TRUE(m_stav->GetMzdyStrojRef().GetKontext().GetObdobi().IsEqual(CAoObdobi(6, 2009)));
    }
    const QStringList mesice = m_zaznam.volani.filter(QStringLiteral("P80"));
    ASSERT_FALSE(mesice.isEmpty()) << m_zaznam.volani.join(QLatin1Char(' ')).toStdString();
    for (const QString& mesic : mesice)
        EXPECT_EQ(mesic, QStringLiteral("P80 5/2009 stroj 5/2009"));
    EXPECT_EQ(stav(80), QStringLiteral("vytvoreno 905-905 2009 -"));
}

// The payment and pay-slip reports of the firm's own list have the period kind 1, the period
// in use: the pay-out makes them in its step for the closed month, with that month selected,
// and not in the step for the new month, whose kinds 2 to 12 and 14 to 17 count back from it.
TEST_F(ZdrojeSestavTest, TheBuiltInPaymentReportsAreMadeByTheClosingStepOverTheClosedMonth)
{
    CDaoVestaveneSestavy vestavene;
    m_data.FillBuiltinSestavy(vestavene, false);
    ASSERT_EQ(vestavene.at(10).kod_data, 7);
    ASSERT_EQ(vestavene.at(12).kod_data, 8);
    m_stav->AddTransRef();
    for (const quint16 kod : {9, 10, 11, 12})
        m_data.RegisterBuiltinSestava(1, {7}, vestavene, kod);
    m_stav->CommitTrans();
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    definice(81, 81, 3, 2);
    for (const quint16 kod : {7, 8})
        m_tovarna.Register(kod, [this](const CBoZdrojeTovarna::Vstup& vstup) {
            return std::make_unique<StubZdroj>(vstup, m_zaznam);
        });
    CBoSestavyVyplatyZdroje kroky(*m_stav, &m_sestavy, m_stroj);
    kroky.SetTovarna(&m_tovarna);

    EXPECT_TRUE(kroky.Spustit(CBoSestavyVyplaty::Vyber::Mesicni, CAoObdobi(6, 2009), {1, 0, 0, 1}));
    const QString mesicni = m_zaznam.volani.join(' ');
    EXPECT_TRUE(mesicni.contains(QStringLiteral("~81"))) << mesicni.toStdString();
    EXPECT_FALSE(mesicni.contains(QStringLiteral("~7 "))) << mesicni.toStdString();
    EXPECT_FALSE(mesicni.contains(QStringLiteral("~8 "))) << mesicni.toStdString();

    m_zaznam.volani.clear();
    EXPECT_TRUE(
        kroky.Spustit(CBoSestavyVyplaty::Vyber::Uzaverkove, CAoObdobi(5, 2009), {1, 0, 0, 1}));
    const QString uzaverkove = m_zaznam.volani.join(' ');
    EXPECT_FALSE(uzaverkove.contains(QStringLiteral("~81"))) << uzaverkove.toStdString();
    // One payment source for the three payment definitions, built from definition 10.
    EXPECT_EQ(m_zaznam.volani.count(QStringLiteral("~7 zruseno=0")), 1) << uzaverkove.toStdString();
    EXPECT_EQ(stav(7), QStringLiteral("vytvoreno 905-905 2009 -"));
    EXPECT_EQ(stav(8), QStringLiteral("vytvoreno 905-905 2009 -"));
    // The closed month is the period in use only while the step runs.
    EXPECT_EQ(m_stav->GetObdobiVUziti().mesic, 6);
}

TEST_F(ZdrojeSestavTest, CriteriaDescribeTheSelectedUnits)
{
    for (const auto& [id, nazev] : {std::pair{7, "Dílna"}, std::pair{9, "Sklad"}}) {
        CDaoStredCinnZakHodnoty stred;
        stred.druh = 100;
        stred.nazev = QString::fromUtf8(nazev);
        m_data.CacheStredCinnZak(id, stred);
    }
    auto b = beh();
    b->GetKriteria() = {3};
    EXPECT_TRUE(b->DescribeKriteria().isEmpty());
    // The kind sits in the low 16 bits of the first element.
    b->GetKriteria() = {0x10000 | 4, 7, 9};
    EXPECT_EQ(b->DescribeKriteria(), QStringLiteral("Středisko(Dílna;Sklad)"));
    b->GetKriteria() = {55, 7, 9};
    EXPECT_TRUE(b->DescribeKriteria().isEmpty());

    // The run's own description lists the same units; the data state rows take the label.
    definice(80, 80, 1);
    b->AddZdroj(80);
    b->GetKriteria() = {4, 7, 9};
    b->PrepareRun(CAoObdobi(6, 2009), 1, 1, 1, 1, 0);
    EXPECT_EQ(b->GetPopis(), QStringLiteral("Dílna;Sklad"));
    b->ReleaseZdroje();
    EXPECT_EQ(value("SELECT vytvor_txt FROM SESTAVY_UDATA WHERE kod_data=80").toString(),
              QStringLiteral("Středisko(Dílna;Sklad)"));
}

// Any built-in report a new firm gets may be marked for the pay-out; each one the pay-out's
// report steps would add has a source in the program's own factory or needs none, so that the
// pay-out never notes a marked report as not made.
TEST_F(ZdrojeSestavTest, EveryBuiltInReportThePayOutCanRunHasItsSource)
{
    CDaoVestaveneSestavy vestavene;
    m_data.FillBuiltinSestavy(vestavene, false);
    ASSERT_GT(vestavene.size(), 80u);
    const CBoZdrojeTovarna& tovarna = CBoZdrojeTovarna::Vychozi();
    QStringList chybi;
    const auto zkontrolovat = [&](quint16 kodLst, quint16 kodData, quint8 typ) {
        if (!tovarna.Find(kodData, typ) && !CBoZdrojeTovarna::IsBezZdroje(kodData, typ))
            chybi << QStringLiteral("%1 (data %2)").arg(kodLst).arg(kodData);
    };
    for (const auto& [kod, v] : vestavene) {
        // The lists of changes print what the jobs wrote; the run adds no source for them.
        if (v.kod_data == 13 || v.kod_data == 28)
            continue;
        zkontrolovat(kod, v.kod_data, v.typ_lst);
        // The wage sheet brings the employees' data over its months.
        if (v.kod_data == 14)
            zkontrolovat(kod, 0, v.typ_lst);
    }
    EXPECT_TRUE(chybi.isEmpty()) << chybi.join(QStringLiteral(", ")).toStdString();
}
