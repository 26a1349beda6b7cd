// The health-insurer change notices made by a report run over a firm whose months of 2010
// the program itself made: three employees stored in January and carried into March by the
// month-closing job; their notices entered in March.

#include "reports/CBoZdrojZmenyZP.h"

#include "../payroll/PayrollTestSupport.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZmenyZP.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Swallows all progress output. CheckCancel answers false, so a run driven by it is never stopped
// from the progress side; the cancelled case is played through ZmenyDaneVolby instead.
class ZmenyTichyPrubeh : public CBoPrubehSeZrusenim
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString&) override {}
    void SetRange(int, int) override {}
    void StepIt() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    bool CheckCancel() override { return false; }
};

// The options a clerk gives in the dialogs, without the dialogs.
class ZmenyDaneVolby : public IVolbyZdroju
{
public:
    // Hands over both dates even when potvrdit is false, so a test of a refused dialog depends on
    // the caller heeding the return value. The call count lets a test check how often a run asks.
    bool ZvolitIntervalZmenZP(COleDateTime& od, COleDateTime& do_) override
    {
        ++dotazu;
        od = this->od;
        do_ = this->po;
        return potvrdit;
    }
    // Keeps the title and the offered periods for the test to inspect and returns rok without
    // checking that it is among them. That is how a year outside the offer, such as 2005, can be
    // fed in.
    qint32 ZvolitObdobiPrijSSP(const QString& titulek,
                               const std::map<qint32, QString>& obdobi) override
    {
        this->titulek = titulek;
        nabidka = obdobi;
        return rok;
    }
    // Both dates start as null, meaning not given; a test sets just the ends it needs.
    COleDateTime od = InitDatumNull();
    COleDateTime po = InitDatumNull();
    bool potvrdit = true;
    int dotazu = 0;
    qint32 rok = 0;
    QString titulek;
    std::map<qint32, QString> nabidka;
};

constexpr qint32 kZmenyVzp = 111;
constexpr qint32 kZmenyOzp = 207;
constexpr quint16 kZmenyTrvala = 0x80;

// Sets the few fields these tests need and leaves the others at the defaults of CBoMzdaS. The item
// number is 1 for each item made here.
CBoMzdaS zmenyPolozka(quint16 kod, qint32 sazba, quint16 informace = 0)
{
    CBoMzdaS p;
    p.informace = informace;
    p.kod = kod;
    p.cislo = 1;
    p.sazba = sazba;
    return p;
}

// The month is written as yymm, so 1003 is March 2010, and goes into both month fields. In kod the
// low byte is the kind and the high byte the phase: 0x0206 is kind 6, phase 2.
CAoHlaseniZPS zmenyHlaseni(quint16 mesic, const COleDateTime& datum, quint16 kod, qint32 pojistovna,
                           const QString& cislo = QString(), quint8 cizinec = 0)
{
    CAoHlaseniZPS h;
    h.mesic = mesic;
    h.mesic_zad = mesic;
    h.datum = datum;
    h.kod = kod;
    h.zdravpoj_id = pojistovna;
    h.cislo_pojist = cislo;
    h.cizin_pojist = cizinec;
    return h;
}

// Takes the day first and the month second, while COleDateTime wants year, month, day: denZmen(5,
// 3) is 5 March 2010.
COleDateTime denZmen(int d, int m)
{
    return COleDateTime(2010, m, d, 0, 0, 0);
}

// Builds the firm once per test: SetUp stores three employees in January, closes two months and
// enters the notices in March. A test then calls spustit() to run the report and reads the outcome
// through radky() and stavDat(). The steps of SetUp depend on each other, so their order must
// stay.
class ZdrojZmenyZPTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* prikaz : kFirma)
            sql(QString::fromUtf8(prikaz));
        m_stav->SetFirma(1, 7);
        // Firm 1 and user 7 have to match the rows that kFirma has just inserted; radky(),
        // stavDat() and the report definition rely on the same pair.
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma A"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        // The citizenships of the firm's code list: Romania and the United States.
        m_stav->AddTransRef();
        // Entry 5 of code list 2. An employee refers to it as 2 * 256 + 5 = 517, so the numbers
        // here and in zamestnanci() must change together.
        m_data.InsertUzivCiselnik(1, 2, 5, QStringLiteral("Rumunsko"), QStringLiteral("RO"),
                                  QString(), 0);
        m_data.InsertUzivCiselnik(1, 2, 6, QStringLiteral("USA"), QStringLiteral("US"), QString(),
                                  0);
        m_stav->CommitTrans();
        // A failed ASSERT inside a helper only returns from that helper. The macro makes SetUp
        // stop too, so later steps do not run on a half-made firm.
        ASSERT_NO_FATAL_FAILURE(zamestnanci());
        // The argument is the month to move to, not the one being closed: 2 closes January, 3
        // closes February.
        ASSERT_NO_FATAL_FAILURE(uzavritMesic(2));
        ASSERT_NO_FATAL_FAILURE(uzavritMesic(3));
        // Comes after both closings, because the notices are entered with March as the current
        // month.
        ASSERT_NO_FATAL_FAILURE(hlaseniBrezna());
        m_stroj = std::make_unique<CBoZdrojeMzdyStroj>(
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        RegisterZdrojeZmenZP(m_tovarna, &m_volby);
    }

    void TearDown() override
    {
        // SetUp may have stopped before there was a program state, hence the test for null. The
        // employee held by the payroll machine is let go before the base class takes the state
        // down.
        if (CBoCasovyStav::ProgramovyStav())
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    // The report of data code 21 with the period kind `druh`, run to its end.
    void spustit(quint8 druh, IVolbyZdroju* volby)
    {
        // Starts from an empty factory, so the provider given to this call, which may be null,
        // takes the place of the one registered by SetUp or by an earlier run.
        m_tovarna = CBoZdrojeTovarna();
        RegisterZdrojeZmenZP(m_tovarna, volby);
        // The definition is registered only when the kind changes. m_druh starts at 0, so the
        // first run with kind 1 registers it and a second run with kind 1 goes straight to the
        // report.
        if (druh != m_druh) {
            CDaoVestavenaSestava sestava;
            sestava.kod_data = CBoZdrojZmenyZP::kKodData;
            sestava.druh = druh;
            m_stav->AddTransRef();
            m_data.RegisterSestava(1, {7}, CBoZdrojZmenyZP::kKodData, sestava);
            m_stav->CommitTrans();
            // Loaded after the commit, so that the settings held for user 7 are read with the new
            // definition already stored.
            CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
            m_druh = druh;
        }
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_stroj);
        // The factory and the progress are set before the source is added and the run prepared.
        beh.SetTovarna(m_tovarna);
        beh.SetPrubeh(&m_prubeh);
        beh.AddZdroj(CBoZdrojZmenyZP::kKodData);
        beh.PrepareRun(beh.GetPosledniObdobi(), 1, 1, 1, 1, 0);
        beh.ReleaseZdroje();
    }

    // The rows of the firm and user: "code number date|" each, by employee and date.
    QStringList radky()
    {
        QStringList vysledek;
        // Insurer 111 is read before 207, which is why Novák's rows lead every expected list. Only
        // month 1003 is asked for.
        for (const auto& [pojistovna, mesic] :
             {std::pair{kZmenyVzp, 1003}, std::pair{kZmenyOzp, 1003}}) {
            std::vector<CAoZmenaZP> zmeny;
            // The last argument 0 takes the rows of all employees; an id from m_ids there narrows
            // them to one person.
            CDBSestavyZmenyZP(m_sestavy).ReadZmenyZP(pojistovna, static_cast<qint16>(mesic), zmeny,
                                                     0);
            // Only the day of the date is printed, so 5 March appears as "5": "0P 8001011234 5
            // 111".
            for (const CAoZmenaZP& z : zmeny)
                vysledek << QStringLiteral("%1 %2 %3 %4")
                                .arg(z.kod_zmeny, z.rodne_cislo)
                                .arg(z.datum.GetDay())
                                .arg(z.zdravpoj_id);
        }
        return vysledek;
    }

    // A null vytvor_dat marks data whose run did not finish. Finished data also gives its range of
    // months, "vytvoreno 1003-1003" for a run over March alone.
    QString stavDat()
    {
        return value(QStringLiteral("SELECT CASE WHEN vytvor_dat IS NULL THEN 'rozpracovano' "
                                    "ELSE 'vytvoreno ' || mesic_od || '-' || mesic_do END FROM "
                                    "SESTAVY_UDATA WHERE firma_id=1 AND uzivatel_id=7 AND "
                                    "kod_data=21"))
            .toString();
    }

    CDBSestavy m_sestavy;
    CBoZdrojeTovarna m_tovarna;
    std::unique_ptr<CBoZdrojeMzdyStroj> m_stroj;
    ZmenyTichyPrubeh m_prubeh;
    ZmenyDaneVolby m_volby;
    // Ids in the order of the table in zamestnanci(): 0 is Novák, 1 Albu, 2 Smith. hlaseniBrezna()
    // and the tests index by that order.
    std::vector<qint32> m_ids;
    quint8 m_druh = 0;

private:
    // Run from first to last. STAV_KONFIG puts the firm in month 1 of 2010 and STAV_MES holds the
    // matching row 1001, so the first closing starts from January.
    static constexpr const char* kFirma[] = {
        "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
        "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [uzivfunkce])"
        " VALUES (1, 7, 'novak', 4)",
        "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
        " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
        "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
        "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
        "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
        "(1, 1, 2010, 1, 2010, 1, 2010, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
        "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
        "proczivnakl_norm, proczivnakl_sml) VALUES (1, 1001, NULL, NULL, NULL, 0, 0, 0, 0)",
    };

    // An empty birth number means the person has none. The citizenship is the code list times 256
    // plus the entry, or 0 when none is given; the sex is 1 for the men and 2 for the woman.
    struct Osoba
    {
        const char* prijmeni;
        const char* jmeno;
        const char* rodneCislo;
        quint8 pohlavi;
        qint16 obcan;
        const char* ulice;
        quint16 cisdom;
        quint16 cisor;
        const char* obec;
        const char* psc;
    };

    // Each employee is built in the shared payroll machine, stored, and cleared out before the
    // next. The ids gathered here are the only link the later steps have to the stored people.
    void zamestnanci()
    {
        static const Osoba osoby[] = {
            {"Novák", "Jan", "8001011234", 1, 0, "Dlouhá", 1234, 5, "Praha", "110 00"},
            {"Albu", "Maria", "8552150011", 2, 2 * 256 + 5, "", 12, 0, "Lhota", "123 45"},
            {"Smith", "John", "", 1, 2 * 256 + 6, "Krátká", 7, 0, "Brno", "602 00"},
        };
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        for (const Osoba& o : osoby) {
            stroj.NovyPracovnik();
            stroj.m_pracovnik.prijmeni = QString::fromUtf8(o.prijmeni);
            stroj.m_pracovnik.jmeno = QString::fromUtf8(o.jmeno);
            stroj.m_pracovnik.rodne_cislo = QString::fromUtf8(o.rodneCislo);
            // Kept in step with the birth number: 1 for Smith, whose number is empty, and 0 for
            // the other two.
            stroj.m_pracovnik.nema_rodcis = *o.rodneCislo ? 0 : 1;
            stroj.m_pracovnik.pohlavi = o.pohlavi;
            stroj.m_pracovnik.obcan_kod = o.obcan;
            qint32 adresa = 0;
            // The postal code goes in with its space, "110 00", while the identification block is
            // expected to show "11000".
            ASSERT_EQ(stroj.AddAdresa(adresa, 512, QString::fromUtf8(o.obec), QString(), o.cisdom,
                                      1, QString::fromUtf8(o.ulice), o.cisor, QChar(),
                                      QString::fromUtf8(o.psc), QString(), true, false),
                      0);
            CAoPracPomerS pomer(1);
            pomer.praczac = InitDatum(2005, 1, 1);
            pomer.pompopis = QStringLiteral("Hlavní");
            stroj.m_pomery = {pomer};
            // Needs m_pomery filled first: it makes the month's entry for relation 1, which
            // FindPomer(1) on the next line must find, as its result is used without a check for
            // null.
            stroj.CreatePomerMesice(stroj.m_mesic);
            // Item 1000 belongs to the relation's month, whereas item 6100 below is put into the
            // employee's month itself.
            stroj.m_mesic.FindPomer(1)->AddPolozka(zmenyPolozka(1000, 2000000, kZmenyTrvala));
            stroj.m_mesic.InsertPolozka(zmenyPolozka(6100, 5));
            stroj.SetStav(CBoMzdyStroj::kStavHotovo);
            ASSERT_TRUE(stroj.SavePracovnik()) << o.prijmeni;
            // The id is read after the save and before ResetPracovnik() drops the employee.
            m_ids.push_back(stroj.GetPracovnikId());
            stroj.ResetPracovnik();
        }
    }

    // Runs the closing job with the 12th of the new month as its date, the same day as denvyplaty
    // in STAV_KONFIG, and then checks that the program really moved on to that month.
    void uzavritMesic(quint8 dalsi)
    {
        class : public CDaoProgress
        {
        public:
            void Create(int, const QString&) override {}
            void SetRange(int, int) override {}
            void SetMessage(const QString&) override {}
            void StepIt() override {}
            void BeginWaitCursor() override {}
            void EndWaitCursor() override {}
        } prubeh;
        COleDateTime datum;
        datum.SetDate(2010, dalsi, 12);
        m_stav->RunVyuctovani(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), prubeh, datum);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(dalsi, 2010));
    }

    // The notices entered in March, each employee opened, given them and stored again.
    void hlaseniBrezna()
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        // The assertions in this lambda leave only the lambda, so after a failure the next
        // employee is still tried; it is the check around hlaseniBrezna() in SetUp that ends the
        // set-up.
        const auto pridat = [&](int index, const std::vector<CAoHlaseniZPS>& seznam) {
            ASSERT_EQ(stroj.OpenPracovnik(m_ids[index]), 0);
            for (const CAoHlaseniZPS& h : seznam)
                stroj.AddReport(h);
            ASSERT_TRUE(stroj.SavePracovnik());
            stroj.ClosePracovnik();
        };
        // Without the cancelled mark this notice would give a "3G" row for the 25th, and the
        // excluded one below a "3D" row for the 26th. Their absence from the rows proves that both
        // marks are heeded.
        CAoHlaseniZPS zruseno = zmenyHlaseni(1003, denZmen(25, 3), 0x0101, kZmenyVzp);
        zruseno.zruseno = 1;
        CAoHlaseniZPS vyrazeno = zmenyHlaseni(1003, denZmen(26, 3), 0x0102, kZmenyVzp);
        vyrazeno.informace = 0x02;
        // Novák gets six notices, of which three can become rows for March: 0x0106 on the 5th,
        // 0x0201 on the 20th and 0x0305 on the 28th.
        pridat(0, {zmenyHlaseni(1002, denZmen(10, 2), 0x0101, kZmenyVzp),
                   zmenyHlaseni(1003, denZmen(5, 3), 0x0106, kZmenyVzp),
                   zmenyHlaseni(1003, denZmen(20, 3), 0x0201, kZmenyVzp), zruseno, vyrazeno,
                   zmenyHlaseni(1003, denZmen(28, 3), 0x0305, kZmenyVzp)});
        // Albu and Smith share the code 0x0107 and the foreigner mark 1; they differ in
        // citizenship and in having "#" or a real number, which leads to "0E" for one and "0C" for
        // the other.
        pridat(1, {zmenyHlaseni(1003, denZmen(10, 3), 0x0107, kZmenyOzp, QStringLiteral("#"), 1)});
        pridat(2,
               {zmenyHlaseni(1003, denZmen(12, 3), 0x0107, kZmenyOzp, QStringLiteral("X7788"), 1)});
    }
};

TEST_F(ZdrojZmenyZPTest, TheMonthsNoticesBecomeRowsOfTheNoticeForm)
{
    // Headless: no provider, the whole month of the run.
    spustit(1, nullptr);
    // Jan Novák: the registration "0P" and the end of a kind-1 change "7F" under his birth
    // number without the slash; the cancelled and the excluded notices make nothing; kind 5
    // with phase 3 is "3?"; the February notice belongs to another month.
    // Maria Albu (Romanian, EU in 2010) with "#" as her number: a number the program makes,
    // Z + birth date 15.2.1985 from 855215, code "0E". John Smith (US): his own number, "0C".
    EXPECT_EQ(
        radky(),
        (QStringList{QStringLiteral("0P 8001011234 5 111"), QStringLiteral("7F 8001011234 20 111"),
                     QStringLiteral("3? 8001011234 28 111"), QStringLiteral("0E Z15021985 10 207"),
                     QStringLiteral("0C X7788 12 207")}));
    EXPECT_EQ(stavDat(), QStringLiteral("vytvoreno 1003-1003"));
    // The identification block: name, first name, surname, street line, municipality line
    // and postal code, each ended by a line feed.
    std::vector<CAoZmenaZP> zmeny;
    CDBSestavyZmenyZP(m_sestavy).ReadZmenyZP(kZmenyVzp, 1003, zmeny, m_ids[0]);
    ASSERT_FALSE(zmeny.empty());
    EXPECT_EQ(zmeny[0].uplne_jmeno,
              QStringLiteral("Novák Jan\nJan\nNovák\nDlouhá 1234/5\nPraha\n11000\n"));
    CDBSestavyZmenyZP(m_sestavy).ReadZmenyZP(kZmenyOzp, 1003, zmeny, m_ids[1]);
    ASSERT_EQ(zmeny.size(), 1u);
    // Albu has no street, so the street line stays empty but keeps its line feed, and the house
    // number 12 moves to the municipality line. Novák's two numbers are joined as "1234/5" after
    // his street.
    EXPECT_EQ(zmeny[0].uplne_jmeno, QStringLiteral("Albu Maria\nMaria\nAlbu\n\nLhota 12\n12345\n"));
}

TEST_F(ZdrojZmenyZPTest, AnIntervalOverAQuarterTakesEachNoticeOnce)
{
    // 15 February to 21 March over January to March: the February notice lies before the
    // interval, the one of the 28th after it; every month of the run meets the others.
    m_volby.od = denZmen(21, 3);
    // The later date is in od and the earlier in po; the run has to put them in order, otherwise
    // no notice would fit between them.
    m_volby.po = denZmen(15, 2);
    spustit(10, &m_volby);
    // The run covers three months, yet the clerk is asked for the interval only once.
    EXPECT_EQ(m_volby.dotazu, 1);
    EXPECT_EQ(
        radky(),
        (QStringList{QStringLiteral("0P 8001011234 5 111"), QStringLiteral("7F 8001011234 20 111"),
                     QStringLiteral("0E Z15021985 10 207"), QStringLiteral("0C X7788 12 207")}));
}

TEST_F(ZdrojZmenyZPTest, AFromDateAloneTakesTheRestOfItsMonth)
{
    // With po left null the interval runs from 11 March to the end of the month: the notices of
    // the 5th and 10th drop out, those of the 12th, 20th and 28th stay.
    m_volby.od = denZmen(11, 3);
    spustit(1, &m_volby);
    EXPECT_EQ(radky(), (QStringList{QStringLiteral("7F 8001011234 20 111"),
                                    QStringLiteral("3? 8001011234 28 111"),
                                    QStringLiteral("0C X7788 12 207")}));
}

TEST_F(ZdrojZmenyZPTest, ACancelledDialogLeavesTheLastRunsRows)
{
    spustit(1, nullptr);
    ASSERT_EQ(radky().size(), 5);
    m_volby.potvrdit = false;
    // The refusal raises no exception, and the old rows must not be cleared before the answer is
    // known. The kind is the same as before, so no definition is registered in between.
    spustit(1, &m_volby);
    EXPECT_EQ(radky().size(), 5);
}

TEST_F(ZdrojZmenyZPTest, AFailedWriteFailsTheRunAndLeavesItsDataUnfinished)
{
    // Refuses only the rows of insurer 207. The empty result below therefore shows that Novák's
    // rows for 111, which the trigger lets through, are not kept either.
    sql(QStringLiteral("CREATE TRIGGER zmeny_odmitnout BEFORE INSERT ON ZSEST_ZMENY_ZP WHEN "
                       "NEW.zdravpoj_id = 207 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(spustit(1, nullptr), CDaoException);
    EXPECT_TRUE(radky().isEmpty());
    EXPECT_EQ(stavDat(), QStringLiteral("rozpracovano"));
    // The refused insert is expected to leave errors in the handler, so they are removed before
    // the fixture is taken down.
    m_handler.errors.clear();
}

TEST_F(ZdrojZmenyZPTest, TheDisabledQuotaReportTakesTheChosenYear)
{
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    // Only a pointer is stored, so kontextBehu must outlive every source built from param in this
    // test.
    param.kontext = &kontextBehu;
    param.kod_data = CBoZdrojOznamZPS::kKodData;
    param.nazev = QStringLiteral("Oznámení ZPS");
    // No quota year: the current year, January up to the month before March.
    CBoCasovyStav::ProgramovyStav()->GetStavZps().Vyprazdnit();
    {
        // The period is settled in the constructor: the answers set in m_volby must be ready
        // beforehand, and the periods can be read straight after it.
        CBoZdrojOznamZPS zdroj(&m_sestavy, param, &m_volby);
        EXPECT_TRUE(m_volby.nabidka.empty());
        EXPECT_EQ(zdroj.GetObdobiOd(), CAoObdobi(1, 2010));
        EXPECT_EQ(zdroj.GetObdobiDo(), CAoObdobi(2, 2010));
    }
    // Makes two quota years known, 2009 and 2010, which are the two entries the dialog is expected
    // to offer.
    CBoCasovyStav::ProgramovyStav()->GetStavZps().ZajistitRok(false, 2009, 0);
    CBoCasovyStav::ProgramovyStav()->GetStavZps().ZajistitRok(false, 2010, 0);
    m_volby.rok = 2009;
    {
        CBoZdrojOznamZPS zdroj(&m_sestavy, param, &m_volby);
        EXPECT_EQ(m_volby.titulek, param.nazev);
        ASSERT_EQ(m_volby.nabidka.size(), 2u);
        EXPECT_EQ(m_volby.nabidka.at(2009), QStringLiteral(" rok 2009 "));
        EXPECT_EQ(zdroj.GetObdobiOd(), CAoObdobi(1, 2009));
        // A past year is taken whole, January to December, whereas the current year 2010 ends with
        // February.
        EXPECT_EQ(zdroj.GetObdobiDo(), CAoObdobi(12, 2009));
    }
    // A year that was not offered: the one the dialog offers first.
    m_volby.rok = 2005;
    {
        CBoZdrojOznamZPS zdroj(&m_sestavy, param, &m_volby);
        EXPECT_EQ(zdroj.GetObdobiOd(), CAoObdobi(1, 2010));
        EXPECT_EQ(zdroj.GetObdobiDo(), CAoObdobi(2, 2010));
    }
    // Without a provider, as in a period-processing job: the year of February.
    {
        CBoZdrojOznamZPS zdroj(&m_sestavy, param, nullptr);
        EXPECT_EQ(zdroj.GetObdobiOd(), CAoObdobi(1, 2010));
    }
}

// Phase 2 has its own set of codes, and an unknown kind there gives "7?": 0x020A. Other phases
// fall back to "3?", as 0x0301 and 0x0001 show. The two flags matter for kind 7 in phase 1: "0C"
// for a non-EU citizen, "0A" for an EU one, "0E" when the number was also made by the program.
TEST(ZdrojZmenyZPKodyTest, ChangeCodesByKindAndPhase)
{
    struct Pripad
    {
        quint16 kod;
        bool eu;
        bool vytvoreno;
        const char* text;
    };
    const Pripad pripady[] = {
        {0x0101, false, false, "3G"}, {0x0201, false, false, "7F"}, {0x0102, false, false, "3D"},
        {0x0203, false, false, "7U"}, {0x0104, false, false, "3V"}, {0x0205, false, false, "7T"},
        {0x0106, false, false, "0P"}, {0x0206, false, false, "9O"}, {0x0107, false, false, "0C"},
        {0x0107, true, false, "0A"},  {0x0107, true, true, "0E"},   {0x0207, true, true, "9O"},
        {0x0108, false, false, "3N"}, {0x0209, false, false, "7J"}, {0x010A, false, false, "3?"},
        {0x020A, false, false, "7?"}, {0x0301, false, false, "3?"}, {0x0001, false, false, "3?"},
    };
    for (const Pripad& p : pripady) {
        // The code appears in decimal in a failure message: 0x0107 shows as 263.
        SCOPED_TRACE(p.kod);
        EXPECT_EQ(CBoZdrojZmenyZP::GetKodZmeny(p.kod, p.eu, p.vytvoreno),
                  QString::fromLatin1(p.text));
    }
}

TEST(ZdrojZmenyZPKodyTest, IntervalChecks)
{
    COleDateTime od = InitDatumNull();
    COleDateTime po = InitDatumNull();
    // The first argument says whether at least one date is required: with none given, true refuses
    // the interval and false accepts it. A single date is enough, as the next check shows.
    EXPECT_FALSE(UpravitIntervalZmenZP(true, od, po));
    EXPECT_TRUE(UpravitIntervalZmenZP(false, od, po));
    po = denZmen(1, 3);
    EXPECT_TRUE(UpravitIntervalZmenZP(true, od, po));
    // Now od is 31 March and po still 1 March. The function accepts them and swaps them in place,
    // so callers must go on with the changed values.
    od = denZmen(31, 3);
    EXPECT_TRUE(UpravitIntervalZmenZP(true, od, po));
    EXPECT_EQ(od, denZmen(1, 3));
    EXPECT_EQ(po, denZmen(31, 3));
}

} // namespace
