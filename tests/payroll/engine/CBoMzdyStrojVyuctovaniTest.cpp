// The pay run of one employee on the real engine over a data set: month B and month C stored
// together with the carried items and the messages, a failure leaving nothing behind, and the
// settlement job over many employees with a failing one and with its program killed halfway.
// The employees' wage counts in no tax and no insurance base, so that the month's money is the
// wage the engine computes from its rate; a failure comes from a real cause (an amount beyond
// the range of the computation, a row the database refuses).

#include "../DefiniceSlozky.h"
#include "../PayrollTestSupport.h"
#include "common/CAoDanRok.h"
#include "common/CAoPracovnik.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/MesicniPriznaky.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/jobs/CBoVyplataZpracovani.h"
#include "payroll/jobs/CBoZpracovaniChyba.h"
#include "payroll/rules/CBoPreteceniPolozky.h"
#include "support/StavProgramu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

namespace {

const char* kVyuctCesta = "ZULPAS_VYUCT_PATH";
// The child program's batch size and the employee in whose middle it stops.
const char* kVyuctDavka = "ZULPAS_VYUCT_DAVKA";
const char* kVyuctZastavit = "ZULPAS_VYUCT_ZASTAVIT";

CBoMzdaS vyuctPolozka(quint16 kod, quint8 cislo, qint32 hodnota, qint32 sazba = 0,
                      quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod, cislo);
}

// A progress that can stop the program while an employee's transaction is open.
class VyuctProgress : public CDaoProgress
{
public:
    void Create(int, const QString&) override {}
    void SetRange(int, int) override {}
    void SetMessage(const QString&) override {}
    void StepIt() override
    {
        ++kroky;
        if (zastavit != 0 && kroky == zastavit) {
            std::printf("zastaveno %d\n", kroky);
            std::fflush(stdout);
            // Waits for the other program to kill it.
            QThread::sleep(60);
        }
    }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    int kroky = 0;
    int zastavit = 0;
};

const char* const kVyuctFixture[] = {
    "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
    "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
    " VALUES (1, 7, 'novak', 1)",
    "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
    " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
    "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
    "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
    "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
    "(1, 1, 2008, 1, 2008, 3, 2009, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
    "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
    "proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, NULL, NULL, NULL, 0, 0, 0, 0)",
};

// A relation outside social, sickness and health insurance, so that the month's money is its
// wage (its participation flags: no social, no health, no sickness insurance).
constexpr quint16 kVyuctBezPojisteni = 0x0001 | 0x0002 | 0x0020;
// A relation outside health insurance and the minimum health base.
constexpr quint16 kVyuctBezZdravotniho = 0x0002 | 0x0008;
// An advance paid on a day of the month (method ZALOHY_DATPLUS), not carried on.
constexpr quint16 kVyuctZaloha = 4002;

// A monthly wage (method 1) taxed and counted in both insurance bases.
constexpr quint16 kVyuctZdanenaMzda = 1001;

// The monthly wage 1000 (method 1) counted in no tax and no insurance base, and the taxed 1001.
void vyuctDefinovatMzdu()
{
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    DefinujSlozku(kVyuctZdanenaMzda, 1, 0x01 | 0x08 | 0x10 | 0x40);
    DefinujSlozku(kVyuctZaloha, quint8(Vypocet::ZALOHY_DATPLUS));
    DefinujSlozku(5011, quint8(Vypocet::SRAZKY_KC));
    DefinujSlozku(1000, 1);
    CAoPopisSlozka popis;
    katalog.FindPopis(1000, popis);
    popis.danzapocet = 0;
    katalog.SetPopis(1000, popis);
}

// A deduction by units: meal vouchers at a rate per voucher.
constexpr quint16 kVyuctStravenky = 5012;

void vyuctDefinovatStravenky()
{
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    DefinujSlozku(kVyuctStravenky, quint8(Vypocet::SRAZKY_KCSJED));
    katalog.SetText(kVyuctStravenky, QString(), QStringLiteral("Stravenky"), QString(), QChar());
}

void vyuctOtevritFirmu(CBoCasovyStav& stav)
{
    stav.SetFirma(1, 7);
    ASSERT_GE(stav.OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
}

class MzdyStrojVyuctovaniTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* statement : kVyuctFixture)
            sql(QString::fromUtf8(statement));
        vyuctOtevritFirmu(*m_stav);
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            stroj().ResetPracovnik();
        EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
        PeriodStateTest::TearDown();
    }

    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }

    // A stored employee in March 2009: one relation with a wage of `mzda`, the department
    // item, a marked deduction of 2 500 and an unmarked one of `neoznacena`; left open.
    // With `zdaneny` the wage is the taxed and insured 1001 of a relation in social insurance
    // but not in health insurance. The month has a paid advance of `zaloha`; the employee is
    // saved and left open.
    qint32 pracovnik(const QString& prijmeni, qint32 mzda, qint32 neoznacena = 0,
                     bool zdaneny = false, qint32 zaloha = 2500)
    {
        vyuctDefinovatMzdu();
        CBoMzdyStroj& s = stroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = prijmeni;
        s.m_pracovnik.jmeno = QStringLiteral("Jana");
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        pomer.pompopis = QStringLiteral("Hlavní");
        pomer.zapoc_mesice = zdaneny ? kVyuctBezZdravotniho : kVyuctBezPojisteni;
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        // The wage and the working time go on into the next month, where the engine computes the
        // wage again.
        mes.AddPolozka(vyuctPolozka(zdaneny ? kVyuctZdanenaMzda : 1000, 1, 0, mzda * 100, 0x0080));
        mes.AddPolozka(vyuctPolozka(6000, 1, 480, 480, 0x0200 | 0x0080));
        s.m_mesic.InsertPolozka(vyuctPolozka(6100, 1, 5, 5));
        if (zaloha)
            s.m_mesic.AddSrazka(CBoSrazkaS(vyuctPolozka(kVyuctZaloha, 1, zaloha)));
        if (neoznacena)
            s.m_mesic.AddSrazka(CBoSrazkaS(vyuctPolozka(5011, 1, 0, neoznacena)));
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(s.SavePracovnik());
        return s.GetPracovnikId();
    }

    QStringList radky(const QString& query)
    {
        QStringList vysledek;
        const QString t =
            value(QStringLiteral("SELECT group_concat(x, '|') FROM (%1)").arg(query)).toString();
        if (!t.isEmpty())
            vysledek = t.split(u'|');
        return vysledek;
    }
    QStringList zpravy(qint32 id)
    {
        return radky(QStringLiteral("SELECT text AS x FROM ZSEST_VYUCT_ZMENY WHERE kod_lst=17 "
                                    "AND pracovnik_id=%1 ORDER BY rowid")
                         .arg(id));
    }
    QStringList srazky(qint32 id)
    {
        return radky(QStringLiteral("SELECT mesic || '/' || odkud || '/' || kod || '/' || "
                                    "hodnota AS x FROM SRAZKA WHERE pracovnik_id=%1 ORDER BY "
                                    "mesic, kod, odkud")
                         .arg(id));
    }
    QStringList obsah()
    {
        QStringList vse;
        for (const char* dotaz :
             {"SELECT 'P' || ppracovnik_id || '/' || pocitane_obdobi AS x FROM PRAC",
              "SELECT 'S' || pracovnik_id || '/' || mesic || '/' || kod || '/' || hodnota AS x "
              "FROM SRAZKA",
              "SELECT 'D' || pracovnik_id || '/' || mesic || '/' || kod AS x FROM DAN",
              "SELECT 'M' || pracovnik_id || '/' || mesic || '/' || kod AS x FROM MZDA",
              "SELECT 'Z' || text AS x FROM ZSEST_VYUCT_ZMENY",
              "SELECT 'R' || pracovnik_id || '/' || rok AS x FROM PRIJMY"})
            vse << radky(QString::fromLatin1(dotaz));
        vse.sort();
        return vse;
    }
    // Every row of every table, each as its table's name and its values in order, sorted.
    QStringList vsechnyRadky()
    {
        QStringList vse;
        const QStringList tabulky = radky(QStringLiteral(
            "SELECT name AS x FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' "
            "ORDER BY name"));
        for (const QString& tabulka : tabulky) {
            const QString sloupce =
                value(QStringLiteral("SELECT group_concat('quote(' || name || ')', '||'',''||') "
                                     "FROM pragma_table_info('%1')")
                          .arg(tabulka))
                    .toString();
            for (const QString& radek :
                 radky(QStringLiteral("SELECT %1 AS x FROM [%2]").arg(sloupce, tabulka)))
                vse << tabulka + u':' + radek;
        }
        vse.sort();
        return vse;
    }
    // The data set copied to `kopie` opened in place of the working one, with the firm open and
    // the wages defined.
    void otevritKopii(const QString& kopie)
    {
        stroj().ResetPracovnik();
        m_stav.reset();
        m_data.Close();
        m_path = kopie;
        ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(m_data, m_settings, m_path));
        m_stav = std::make_unique<StavProgramu>(&DataCelek(m_data));
        vyuctOtevritFirmu(*m_stav);
        vyuctDefinovatMzdu();
    }
    // What the computed month leaves for deductions.
    qint64 proSrazky()
    {
        qint64 n = 0;
        stroj().m_mesic.GetMesicSoucty(0, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, false);
        return n;
    }

    // The refund of 2 000 000 000 Kč per unit for 2 000 000 000 units that no item can hold: the
    // employee's computation fails with the item named; `opravit` takes it away again. Given to
    // the open employee, who is saved with it.
    void pridatStravenky()
    {
        vyuctDefinovatStravenky();
        CBoSrazkaS stravenky(vyuctPolozka(kVyuctStravenky, 1, 0, -2000000000));
        stravenky.pocjed = 2000000000;
        stroj().m_mesic.AddSrazka(stravenky);
        EXPECT_TRUE(stroj().SavePracovnik());
    }
    void opravit() { sql(QStringLiteral("DELETE FROM SRAZKA WHERE kod=%1").arg(kVyuctStravenky)); }

    // This program finishes the job of the killed one: `kroky` employees are settled and each
    // of `ids` is booked exactly once.
    void dokoncitPoZabiti(const std::vector<qint32>& ids, int kroky)
    {
        vyuctOtevritFirmu(*m_stav);
        vyuctDefinovatMzdu();
        VyuctProgress progress;
        ASSERT_TRUE(m_stav->DokoncitZpracovani(stroj(), progress));
        EXPECT_EQ(progress.kroky, kroky);
        EXPECT_EQ(value("SELECT count(*) FROM PRAC WHERE pocitane_obdobi=904").toInt(),
                  int(ids.size()));
        for (const qint32 id : ids) {
            SCOPED_TRACE(id);
            EXPECT_EQ(srazky(id), (QStringList{"903/0/4002/2500", "903/0/5099/0", "904/3/4004/500",
                                               "904/0/5099/1500"}));
            EXPECT_EQ(zpravy(id), QStringList{QStringLiteral("Přeplatek!")});
        }
        EXPECT_EQ(value("SELECT pocitanymes FROM STAV_KONFIG").toInt(), 4);
    }
};

} // namespace

TEST_F(MzdyStrojVyuctovaniTest, APayRunStoresBothMonthsTheCarriedItemsAndTheMessages)
{
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 2000);
    CBoMzdyStroj& s = stroj();
    // The message list is not open: the pay run's messages land all the same.
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    EXPECT_EQ(vystup.utvar, 5);
    EXPECT_FALSE(s.IsOtevren());
    EXPECT_EQ(m_stav->GetAktualni(), CAoObdobi(3, 2009));

    // March keeps its advance and pays out nothing; April holds the assignment and the
    // overpayment 4004 of 500 from month 3, which its wage of 2 000 pays back: 1 500 paid out.
    EXPECT_EQ(srazky(id), (QStringList{"903/0/4002/2500", "903/0/5099/0", "904/3/4004/500",
                                       "904/0/5099/1500"}));
    EXPECT_EQ(radky(QStringLiteral("SELECT mesic || '/' || kod || '/' || sazba AS x FROM DAN "
                                   "WHERE pracovnik_id=%1 AND kod=6100 ORDER BY mesic")
                        .arg(id)),
              (QStringList{"903/6100/5", "904/6100/5"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT pocitane_obdobi FROM PRAC WHERE ppracovnik_id=%1").arg(id))
            .toInt(),
        904);
    EXPECT_EQ(zpravy(id), QStringList{QStringLiteral("Přeplatek!")});
    // The yearly income row of April's year exists for the month after.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PRIJMY WHERE pracovnik_id=%1 AND rok="
                                   "2009 AND cislo_platce=1")
                        .arg(id))
                  .toInt(),
              1);

    // The quota of 2009 has its row, with March in its range (written by the job's
    // recomputation after the walk).
    // A row for the firm's standard working time (none set: 0) and one for the 480 minutes a
    // day the relation works.
    EXPECT_EQ(radky("SELECT stan_pdoba AS x FROM STAV_OZP WHERE firma_id=1 AND rok=2009 ORDER BY "
                    "stan_pdoba"),
              (QStringList{"0", "480"}));
    const CAoStavZpsSum* kvota = CBoCasovyStav::ProgramovyStav()->GetStavZps().Find(2009);
    ASSERT_NE(kvota, nullptr);
    EXPECT_EQ(kvota->meszacat, 3);
    EXPECT_EQ(kvota->meskonec, 3);

    // The next pay run starts from April.
    sql("UPDATE STAV_KONFIG SET pocitanymes=4");
    vyuctOtevritFirmu(*m_stav);
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    EXPECT_EQ(s.m_mesic.GetObdobi(), CAoObdobi(4, 2009));
    EXPECT_EQ(s.m_mesic.m_srazky.size(), 1u);
    EXPECT_EQ(s.m_mesic.m_zalohy.size(), 1u);
}

TEST_F(MzdyStrojVyuctovaniTest, MonthCIsComputedAsCurrentWhileThePeriodStateStaysOnB)
{
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 2100);
    // When the items are carried into April, April is the current month of the month being
    // computed while the period state stays on March.
    std::vector<CAoObdobi> stavu;
    std::vector<CAoObdobi> vypoctu;
    stroj().SetPrevodKonec([&](CBoMzdyStroj&, CBoPracMes&, const CBoPracMes&) {
        stavu.push_back(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi());
        vypoctu.push_back(stroj().GetKontext().GetAktualniObdobi());
    });
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(stroj().ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    stroj().SetPrevodKonec({});
    const CAoObdobi b(3, 2009);
    const CAoObdobi c(4, 2009);
    EXPECT_EQ(vypoctu, std::vector<CAoObdobi>{c});
    EXPECT_EQ(stavu, std::vector<CAoObdobi>{b});
    EXPECT_EQ(m_stav->GetAktualni(), b);
    // Both months' wage computed from its rate: the full month of 2 100 Kč.
    EXPECT_EQ(radky(QStringLiteral("SELECT mesic || '/' || hodnota AS x FROM MZDA WHERE "
                                   "pracovnik_id=%1 AND kod=1000 ORDER BY mesic")
                        .arg(id)),
              (QStringList{"903/2100", "904/2100"}));
}

TEST_F(MzdyStrojVyuctovaniTest, EqualDeductionsAndMoneyGiveNoOverpayment)
{
    const qint32 id = pracovnik(QStringLiteral("Malá"), 2500);
    ASSERT_EQ(stroj().PrepocitatMesic(stroj().m_mesic), 0);
    ASSERT_EQ(proSrazky(), 2500);
    CBoVyuctovaniPracovnika vystup;
    ASSERT_EQ(stroj().ZpracujPracovnika(vystup), 1);
    // March's 2 500 are paid by the advance; April pays its wage of 2 500 out.
    EXPECT_EQ(srazky(id), (QStringList{"903/0/4002/2500", "903/0/5099/0", "904/0/5099/2500"}));
    EXPECT_TRUE(zpravy(id).isEmpty());
}

TEST_F(MzdyStrojVyuctovaniTest, AFailureLeavesTheDataThePeriodAndTheEngineAsBefore)
{
    // An amount beyond the range of the computation fails the employee; the database refuses
    // April's deduction after March was stored in the same transaction, which ends the program
    // after the same restoring.
    for (const bool databaze : {false, true}) {
        SCOPED_TRACE(databaze);
        const qint32 id =
            pracovnik(databaze ? QStringLiteral("Malá") : QStringLiteral("Nová"), 2000);
        if (!databaze)
            pridatStravenky();
        const QStringList pred = obsah();
        CBoVyuctovaniPracovnika vystup;
        QString chyba;
        if (databaze) {
            sql("CREATE TRIGGER vyuct_chyba BEFORE INSERT ON SRAZKA WHEN NEW.mesic = 904 BEGIN "
                "SELECT RAISE(ABORT, 'duben odmítnut'); END");
            EXPECT_THROW(stroj().ZpracujPracovnika(vystup, &chyba), CDaoProgramEnd);
            m_handler.errors.clear(); // the refused row was shown to the user
            sql("DROP TRIGGER vyuct_chyba");
        } else {
            EXPECT_EQ(stroj().ZpracujPracovnika(vystup, &chyba), 0);
            EXPECT_EQ(chyba, QStringLiteral("Nová Jana, částka položky 5012 Stravenky přesahuje "
                                            "rozsah výpočtu"));
        }
        EXPECT_EQ(obsah(), pred);
        EXPECT_EQ(m_stav->GetAktualni(), CAoObdobi(3, 2009));
        EXPECT_FALSE(stroj().IsOtevren());
        // The employee is free and still in March.
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        EXPECT_EQ(stroj().m_mesic.GetObdobi(), CAoObdobi(3, 2009));
        stroj().ResetPracovnik();
        opravit();
    }
}

TEST_F(MzdyStrojVyuctovaniTest, MarkedItemsAreCarriedByTheirRules)
{
    pracovnik(QStringLiteral("Nováková"), 9000, 0, false, 0);
    CBoMzdyStroj& s = stroj();
    s.m_mesic.AddSrazka(CBoSrazkaS(vyuctPolozka(5010, 1, 2500, 0, 0x80)));
    // Tax items: 3008 with a rate keeps only its rate, without one it stays; 3009 never goes.
    s.m_mesic.InsertPolozka(vyuctPolozka(3008, 1, 700, 15, 0x80));
    s.m_mesic.InsertPolozka(vyuctPolozka(3008, 2, 700, 0, 0x80));
    s.m_mesic.InsertPolozka(vyuctPolozka(3009, 1, 100, 15, 0x80));
    s.m_mesic.InsertPolozka(vyuctPolozka(3012, 1, 100, 15, 0x80));
    // A second assignment with another unit count and bit 0x04.
    CBoMzdaS druhe = vyuctPolozka(6100, 2, 5, 5, 0x04);
    druhe.pocjed = 5;
    druhe.cislo_stred = 42;
    s.m_mesic.InsertPolozka(druhe);
    s.m_mesic.FindPolozka(0, 6100, 1)->pocjed = 3;
    // Deductions by method: a debt of 1 000 of which 400 is taken carries 600; a loan whose
    // last period is March stays behind.
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    const auto metoda = [&](quint16 kod, quint8 vypocet) {
        CAoPopisSlozka popis;
        katalog.FindPopis(kod, popis);
        popis.vypocet = vypocet;
        katalog.SetPopis(kod, popis);
    };
    const quint16 zbyva = 5020;
    const quint16 pujcka = 5021;
    metoda(zbyva, Vypocet::SRAZKY_KCZBYVA);
    metoda(pujcka, Vypocet::SRAZKY_PUJCKADO);
    CBoSrazkaS dluh(vyuctPolozka(zbyva, 1, 400, 0, 0x80));
    dluh.pocjed = 1000;
    s.m_mesic.AddSrazka(dluh);
    CBoSrazkaS splatka(vyuctPolozka(pujcka, 1, 300, 0, 0x80));
    splatka.pocjed = 900;
    splatka.posledni = CAoObdobi(3, 2009);
    s.m_mesic.AddSrazka(splatka);

    // The regular advance keeps only its rate; the pay-out item is marked too.
    s.m_mesic.AddSrazka(CBoSrazkaS(vyuctPolozka(4000, 1, 300, 5000, 0x80)));
    s.m_mesic.AddSrazka(CBoSrazkaS(vyuctPolozka(5099, 1, 8000, 0, 0x80)));

    CBoPracMes zdroj(s.m_mesic);
    CBoPracMes vysledek(s.m_mesic);
    s.m_mesic.Clear();
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(4, 2009);
    s.m_mesic.SetObdobi(CAoObdobi(4, 2009));
    s.PrevodDoDalsihoMesice(zdroj, vysledek);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);

    QStringList dane;
    for (const CBoMzdaS& p : s.m_mesic.m_dane)
        dane << QStringLiteral("%1/%2/%3").arg(p.kod).arg(p.hodnota).arg(p.sazba);
    EXPECT_EQ(dane, (QStringList{"3008/0/15", "3012/0/15"}));
    ASSERT_EQ(s.m_mesic.m_zarazeni.size(), 1u);
    const CBoMzdaS& zarazeni = s.m_mesic.m_zarazeni.front();
    EXPECT_EQ(zarazeni.pocjed, 5);
    EXPECT_EQ(zarazeni.cislo_stred, 42);
    EXPECT_EQ(zarazeni.informace & 0x94, 0x90);
    QStringList srazkyC;
    for (const CBoSrazkaS& p : s.m_mesic.m_srazky)
        srazkyC << QStringLiteral("%1/%2").arg(p.kod).arg(p.pocjed);
    EXPECT_EQ(srazkyC, (QStringList{"5010/0", QStringLiteral("%1/600").arg(zbyva), "5099/0"}));
    // The month's deductions of 11 200 exceed its money (the totals' result, the advance of
    // 300 already paid taken off): the rest goes on as the overpayment 4004 from month 3.
    const qint64 dostupne = vysledek.GetMesicSoucty(0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, false);
    qint64 proSrazky = 0;
    vysledek.GetMesicSoucty(0, nullptr, nullptr, &proSrazky, nullptr, nullptr, nullptr, nullptr,
                            nullptr, false);
    EXPECT_EQ(dostupne, proSrazky - 300);
    ASSERT_EQ(vysledek.GetSrazkySoucet(), 11200);
    QStringList zalohyC;
    for (const CBoSrazkaS& p : s.m_mesic.m_zalohy)
        zalohyC
            << QStringLiteral("%1/%2/%3/%4").arg(p.odkud).arg(p.kod).arg(p.hodnota).arg(p.sazba);
    EXPECT_EQ(zalohyC,
              (QStringList{"0/4000/0/5000", QStringLiteral("3/4004/%1/0").arg(11200 - dostupne)}));
    EXPECT_NE(s.m_mesic.FindPomer(1), nullptr);

    // Every relation ended by the next month: of the marked deductions only the pay-out item
    // goes on, and no advance.
    s.m_mesic.m_srazky.clear();
    s.m_mesic.m_zalohy.clear();
    s.PrevodZaloh(zdroj, -1);
    s.PrevodSrazek(zdroj, vysledek, -1);
    EXPECT_TRUE(s.m_mesic.m_zalohy.empty());
    ASSERT_EQ(s.m_mesic.m_srazky.size(), 1u);
    EXPECT_EQ(s.m_mesic.m_srazky.front().kod, 5099);
}

// A closed month without a running relation keeps only what it may still hold: with every
// relation ended no advance or deduction without an amount, save the pay-out item and an
// employer's pension contribution that counts its units; with no relation begun none of the
// employee's own items.
TEST_F(MzdyStrojVyuctovaniTest, AMonthWithoutARunningRelationDropsItsEmptyItems)
{
    const quint16 penzijni = 4010;
    const quint16 penzijniBez = 4011;
    DefinujSlozku(penzijni, quint8(Vypocet::POHLED_PENZZAMT));
    DefinujSlozku(penzijniBez, quint8(Vypocet::POHLED_PENZZAMT));
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 2000, 0);
    CBoMzdyStroj& s = stroj();
    s.m_pomery.front().prackon = InitDatum(2009, 1, 31);
    CBoSrazkaS sJednotkami(vyuctPolozka(penzijni, 1, 0));
    sJednotkami.pocjed = 3;
    s.m_mesic.AddSrazka(sJednotkami);
    s.m_mesic.AddSrazka(CBoSrazkaS(vyuctPolozka(penzijniBez, 1, 0)));
    s.m_mesic.AddSrazka(CBoSrazkaS(vyuctPolozka(5011, 1, 0, 700)));
    ASSERT_TRUE(s.SavePracovnik());
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    QStringList brezen;
    for (const QString& r : srazky(id))
        if (r.startsWith(QStringLiteral("903/")))
            brezen << r;
    EXPECT_EQ(brezen, (QStringList{"903/0/4002/2500", "903/0/4010/0", "903/0/5099/0"}));

    // A relation beginning in May: March keeps neither its assignment nor its advance.
    const qint32 novy = pracovnik(QStringLiteral("Malá"), 2000);
    s.m_pomery.front().praczac = InitDatum(2009, 5, 1);
    ASSERT_TRUE(s.SavePracovnik());
    ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    EXPECT_EQ(vystup.utvar, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM DAN WHERE pracovnik_id=%1 AND mesic=903")
                        .arg(novy))
                  .toInt(),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM SRAZKA WHERE pracovnik_id=%1 AND "
                                   "mesic=903 AND kod<5000")
                        .arg(novy))
                  .toInt(),
              0);
}

// The month being closed closes its health insurers' marks: insurer 1, registered before
// March, ends with the month (0x40) because insurer 2 takes over from April, so it waits for
// the change (0x08) and insurer 2 leaves March; April starts from the month as entered.
TEST_F(MzdyStrojVyuctovaniTest, TheClosedMonthClosesItsHealthInsurersMarks)
{
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 2000);
    CBoMzdyStroj& s = stroj();
    CBoMzdaS* prvni = s.m_mesic.FindPolozka(0, 6100, 1);
    ASSERT_NE(prvni, nullptr);
    prvni->pocjed = 111;
    prvni->informace = 0x10;
    CBoMzdaS druha = vyuctPolozka(6100, 2, 5, 5, 0x02);
    druha.pocjed = 205;
    s.m_mesic.InsertPolozka(druha);
    ASSERT_TRUE(s.SavePracovnik());
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    EXPECT_EQ(radky(QStringLiteral("SELECT cislo || '/' || pocjed || '/' || informace AS x FROM "
                                   "DAN WHERE pracovnik_id=%1 AND mesic=903 AND kod=6100 "
                                   "ORDER BY cislo")
                        .arg(id)),
              QStringList{"1/111/88"});
}

// March 2009, a taxed wage of 20 000 Kč of a relation in social but not in health insurance,
// the taxpayer declared (a new employee's yearly record): social 6.5 % = 1 300, the advance
// 15 % of the super-gross 20 000 * 1.25 = 25 000: 3 750, less the credit 2 070: 1 680. The
// month also holds February's corrections, which the computation keeps.
TEST_F(MzdyStrojVyuctovaniTest, TheEightOutputsOfThePayRun)
{
    pracovnik(QStringLiteral("Nováková"), 20000, 0, true);
    const auto polozka = [](quint16 kod, qint32 hodnota, qint32 pocjed, qint32 pocdal,
                            quint16 informace) {
        CBoMzdaS p = vyuctPolozka(kod, 1, hodnota, 0, informace);
        p.pocjed = pocjed;
        p.pocdal = pocdal;
        p.odkud = 2;
        return p;
    };
    for (const CBoMzdaS& p :
         {polozka(3010, 1000, 100, 200, 0), polozka(3013, 300, 0, -500, 4),
          polozka(3076, 20, 0, 0, 0), polozka(3009, 50, 0, 0, 0), polozka(3012, 5, 0, 0, 0),
          polozka(3016, 400, 0, 0, 0), polozka(3019, 100, 0, 0, 0), polozka(3025, 300, 0, 0, 0),
          polozka(3070, 10, 0, 0, 0)})
        stroj().m_mesic.InsertPolozka(p);
    // The month's own settlement of last year: what it returns and what it withholds net to
    // nothing in the outputs.
    CBoMzdaS zuctovani = polozka(3013, 300, 0, -500, 4);
    zuctovani.odkud = 0;
    stroj().m_mesic.InsertPolozka(zuctovani);
    ASSERT_TRUE(stroj().SavePracovnik());
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(stroj().ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    // The advance 1 680 and the credit correction 10 to each; 3010 of 1 000: 700 to A and B,
    // 900 to C, 1 000 to D; February's settlement 3013: -500 to B, -500 + 800 to C and D (the
    // month's own nets to nothing); the bonus 20 to D. A 2 390, B 1 890, C 2 890, D 3 010.
    EXPECT_EQ(vystup.dan, (std::array<qint32, 4>{2390, 1890, 2890, 3010}));
    EXPECT_EQ(vystup.srazkova, 55);
    EXPECT_EQ(vystup.socialni, 1300 + 400 + 100);
    EXPECT_EQ(vystup.zdravotni, 300);
    EXPECT_EQ(vystup.utvar, 5);
}

TEST_F(MzdyStrojVyuctovaniTest, EndedReliefsAreReportedForTheMonth)
{
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 9000);
    CBoMzdyStroj& s = stroj();
    CAoRodinaS dite;
    dite.cislo_prisl = 1;
    dite.jmeno = QStringLiteral("Petr");
    dite.prijmeni_nazev = QStringLiteral("Novák");
    s.m_rodina.push_back(dite);
    CAoDanRok rok = CAoDanRok::CreateRok(2009, 1, false);
    CAoProhlaseniPolozka polozka;
    polozka.kod = 2;
    polozka.cislo_prisl = 1;
    polozka.obdobi = 0x1 | 0x4 | 0x10; // January to March
    rok.AddPolozka(polozka);
    polozka.kod = 6;
    polozka.obdobi = 0x1 | 0x4 | 0x10 | 0x40; // a student relief that goes on in April
    rok.AddPolozka(polozka);
    // In place of the employee's own record of the year.
    s.m_danRoky.remove_if([](const CAoDanRok& r) { return r.rok == 2009; });
    s.m_danRoky.push_back(rok);
    ASSERT_TRUE(s.SavePracovnik());

    CBoVyuctovaniPracovnika vystup;
    ASSERT_EQ(s.ZpracujPracovnika(vystup), 1);
    EXPECT_EQ(zpravy(id), QStringList{QStringLiteral("ukončen odpočet základu daně na ditě Petr "
                                                     "Novák")});
}

TEST_F(MzdyStrojVyuctovaniTest, TheAdvancePayOutSetsTheAdvancesFromTheirUnits)
{
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 9000);
    CBoMzdyStroj& s = stroj();
    // The regular advances with what the month left of them in their units (hundredths) and
    // no value yet.
    CBoSrazkaS nekratit(vyuctPolozka(4000, 1, 0, 150000));
    nekratit.pocjed = 150050;
    CBoSrazkaS kratit(vyuctPolozka(4001, 1, 0, 100000));
    kratit.pocjed = 99949;
    s.m_mesic.AddSrazka(nekratit);
    s.m_mesic.AddSrazka(kratit);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();

    VyuctProgress progress;
    COleDateTime datum;
    datum.SetDate(2009, 3, 25);
    ASSERT_TRUE(m_stav->RunZalohy(stroj(), progress, datum));
    // 150050 / 100 = 1500.50, half away from zero 1501; 99949 / 100 = 999.49, so 999. The
    // units and rates stay.
    EXPECT_EQ(radky(QStringLiteral("SELECT kod || '/' || hodnota || '/' || pocjed || '/' || "
                                   "sazba AS x FROM SRAZKA WHERE pracovnik_id=%1 AND mesic=903 "
                                   "AND kod IN (4000, 4001) ORDER BY kod")
                        .arg(id)),
              (QStringList{"4000/1501/150050/150000", "4001/999/99949/100000"}));
}

// The settlement job over fifty employees on the real engine: one whose computation fails is
// rolled back and named, the others are closed once each, and the firm stays in its month until
// the job, run again after the repair, has settled him too.
TEST_F(MzdyStrojVyuctovaniTest, AJobOverFiftyEmployeesClosesTheMonthOnlyWhenEveryoneIsSettled)
{
    std::vector<qint32> ids;
    for (int i = 0; i < 50; ++i) {
        ids.push_back(pracovnik(QStringLiteral("Prac%1").arg(i), 2000));
        if (i == 17)
            pridatStravenky();
        stroj().ClosePracovnik();
    }
    VyuctProgress progress;
    COleDateTime datum;
    datum.SetDate(2009, 4, 12);
    QString zprava;
    try {
        m_stav->RunVyuctovani(stroj(), progress, datum);
        ADD_FAILURE() << "the run reported success";
    } catch (const CBoZpracovaniChyba& e) {
        zprava = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(zprava.contains(QStringLiteral("(%1) Prac17 Jana, částka položky 5012 Stravenky "
                                               "přesahuje rozsah výpočtu")
                                    .arg(ids[17])))
        << zprava.toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM PRAC WHERE pocitane_obdobi=904").toInt(), 49);
    EXPECT_EQ(
        value(
            QStringLiteral("SELECT pocitane_obdobi FROM PRAC WHERE ppracovnik_id=%1").arg(ids[17]))
            .toInt(),
        903);
    EXPECT_EQ(value("SELECT count(*) FROM SRAZKA WHERE kod=4004 AND mesic=904").toInt(), 49);
    EXPECT_EQ(value("SELECT count(*) FROM ZSEST_VYUCT_ZMENY WHERE text='Přeplatek!'").toInt(), 49);
    EXPECT_EQ(value("SELECT pocitanymes FROM STAV_KONFIG").toInt(), 3);
    EXPECT_EQ(value("SELECT vyuctkde FROM STAV_KONFIG").toInt(), 24);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2009));

    // The clerk's repair, then the settlement command again: the pending walk settles only the
    // employee left and the month closes with everyone in April.
    opravit();
    VyuctProgress znovu;
    m_stav->RunVyuctovani(stroj(), znovu, datum);
    EXPECT_EQ(znovu.kroky, 1);
    EXPECT_EQ(value("SELECT count(*) FROM PRAC WHERE pocitane_obdobi=904").toInt(), 50);
    EXPECT_EQ(value("SELECT count(*) FROM SRAZKA WHERE kod=4004 AND mesic=904").toInt(), 50);
    EXPECT_EQ(value("SELECT count(*) FROM ZSEST_VYUCT_ZMENY WHERE text='Přeplatek!'").toInt(), 50);
    EXPECT_EQ(value("SELECT pocitanymes FROM STAV_KONFIG").toInt(), 4);
    EXPECT_EQ(value("SELECT vyuctkde FROM STAV_KONFIG").toInt(), 0);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2009));
}

// The settled employee's March reaches the quota year even when the run ends without settling
// anyone after him: the last employee fails, the clerk deletes him and runs the settlement
// again. March 2009 has 22 working days (no public holiday), 176 hours at 8 hours a day; the
// employee worked them all, so the year counts him as one person (100 hundredths).
TEST_F(MzdyStrojVyuctovaniTest,
       TheQuotaYearKeepsTheMonthOfASettledEmployeeWhenTheRunEndsWithoutOthers)
{
    pracovnik(QStringLiteral("Prac0"), 2000);
    stroj().ClosePracovnik();
    const qint32 posledni = pracovnik(QStringLiteral("Prac1"), 2000);
    pridatStravenky();
    stroj().ClosePracovnik();
    VyuctProgress progress;
    COleDateTime datum;
    datum.SetDate(2009, 4, 12);
    EXPECT_THROW(m_stav->RunVyuctovani(stroj(), progress, datum), CBoZpracovaniChyba);

    ASSERT_EQ(stroj().OpenPracovnik(posledni), 0);
    ASSERT_EQ(stroj().DeletePracovnik(), 0);
    VyuctProgress znovu;
    m_stav->RunVyuctovani(stroj(), znovu, datum);
    EXPECT_EQ(znovu.kroky, 0);
    EXPECT_EQ(value("SELECT pocitanymes FROM STAV_KONFIG").toInt(), 4);

    const QStringList ocekavane{"0:3-3:100", "480:3-3:100"};
    const QString dotaz = QStringLiteral(
        "SELECT stan_pdoba || ':' || meszacat || '-' || meskonec || ':' || pocetzame_ppz AS x "
        "FROM STAV_OZP WHERE firma_id=1 AND rok=2009 ORDER BY stan_pdoba");
    EXPECT_EQ(radky(dotaz), ocekavane);
    // The firm opened again reads the same year.
    vyuctOtevritFirmu(*m_stav);
    const CAoStavZpsSum* kvota = CBoCasovyStav::ProgramovyStav()->GetStavZps().Find(2009);
    ASSERT_NE(kvota, nullptr);
    EXPECT_EQ(kvota->meszacat, 3);
    EXPECT_EQ(kvota->meskonec, 3);
}

TEST_F(MzdyStrojVyuctovaniTest, APayRunReturnsTheClerkFromASelectedPastPeriod)
{
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 2000);
    stroj().ClosePracovnik();
    // The clerk looks at February when the settlement starts.
    ASSERT_TRUE(m_stav->SetObdobi(CAoObdobi(2, 2009)));
    VyuctProgress progress;
    COleDateTime datum;
    datum.SetDate(2009, 4, 12);
    m_stav->RunVyuctovani(stroj(), progress, datum);

    // February is left for the current period, which the month close moved on to April; the
    // read-only flag is the current month's again.
    EXPECT_EQ(m_stav->GetMinuleObdobi(), CAoObdobi());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(4, 2009));
    EXPECT_EQ(m_stav->GetAktualni(), CAoObdobi(4, 2009));
    EXPECT_FALSE(m_stav->IsJenProCteni());
    // The run settled March as it does with no past period selected: the wage of 2 000 less
    // the advance of 2 500 leaves the overpayment of 500 carried into April.
    EXPECT_EQ(srazky(id), (QStringList{"903/0/4002/2500", "903/0/5099/0", "904/3/4004/500",
                                       "904/0/5099/1500"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT pocitane_obdobi FROM PRAC WHERE ppracovnik_id=%1").arg(id))
            .toInt(),
        904);
    EXPECT_EQ(zpravy(id), QStringList{QStringLiteral("Přeplatek!")});
    EXPECT_EQ(value("SELECT pocitanymes FROM STAV_KONFIG").toInt(), 4);
}

// The child program of the tests below: runs the settlement in batches of the size given and
// stops in the middle of the employee given until it is killed.
TEST(MzdyStrojVyuctovaniJinyProgram, DISABLED_SettlementUntilKilled)
{
    const QString path = qEnvironmentVariable(kVyuctCesta);
    ASSERT_FALSE(path.isEmpty());
    RecordingHandler handler;
    TestSettings settings;
    settings.davka = qEnvironmentVariableIntValue(kVyuctDavka);
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(data, settings, path));
    StavProgramu stav(&DataCelek(data));
    vyuctOtevritFirmu(stav);
    vyuctDefinovatMzdu();
    VyuctProgress progress;
    progress.zastavit = qEnvironmentVariableIntValue(kVyuctZastavit);
    COleDateTime datum;
    datum.SetDate(2009, 4, 12);
    stav.RunVyuctovani(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), progress, datum);
    std::printf("dokonceno\n");
}

// Runs the settlement in the other program with batches of `davka` employees and kills it in
// the middle of the employee `zastavit`.
void vyuctZabitUprostred(const QString& cesta, int davka, int zastavit)
{
    QProcess proces;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVyuctCesta), cesta);
    env.insert(QString::fromLatin1(kVyuctDavka), QString::number(davka));
    env.insert(QString::fromLatin1(kVyuctZastavit), QString::number(zastavit));
    proces.setProcessEnvironment(env);
    proces.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=MzdyStrojVyuctovaniJinyProgram.*")});
    QByteArray vystup;
    while (!vystup.contains("zastaveno") && proces.waitForReadyRead(60000))
        vystup += proces.readAllStandardOutput();
    ASSERT_TRUE(vystup.contains(QByteArray("zastaveno ").append(QByteArray::number(zastavit))))
        << vystup.toStdString();
    proces.kill();
    ASSERT_TRUE(proces.waitForFinished(60000));
    EXPECT_EQ(proces.exitStatus(), QProcess::CrashExit);
}

TEST_F(MzdyStrojVyuctovaniTest, AJobKilledInTheMiddleResumesWithoutBookingAnyoneTwice)
{
    std::vector<qint32> ids;
    for (int i = 0; i < 5; ++i) {
        ids.push_back(pracovnik(QStringLiteral("Prac%1").arg(i), 2000));
        stroj().ClosePracovnik();
    }
    ASSERT_NO_FATAL_FAILURE(vyuctZabitUprostred(m_path, 1, 3));

    // Two employees are closed, the third's open transaction is gone; the job names where it
    // stopped.
    EXPECT_EQ(value("SELECT count(*) FROM PRAC WHERE pocitane_obdobi=904").toInt(), 2);
    EXPECT_EQ(value("SELECT vyuctkde FROM STAV_KONFIG").toInt(), 24);
    EXPECT_EQ(value("SELECT vyuctprac FROM STAV_KONFIG").toInt(), ids[1]);

    // This program resumes the job after the last closed employee.
    ASSERT_NO_FATAL_FAILURE(dokoncitPoZabiti(ids, 3));
}

TEST_F(MzdyStrojVyuctovaniTest, AJobKilledInTheMiddleOfABatchResumesWithTheWholeBatch)
{
    std::vector<qint32> ids;
    for (int i = 0; i < 7; ++i) {
        ids.push_back(pracovnik(QStringLiteral("Prac%1").arg(i), 2000));
        stroj().ClosePracovnik();
    }
    // Batches of three: the first is committed, the fourth employee is settled in the second
    // batch and the fifth is half done when the program dies.
    ASSERT_NO_FATAL_FAILURE(vyuctZabitUprostred(m_path, 3, 5));
    EXPECT_EQ(value("SELECT count(*) FROM PRAC WHERE pocitane_obdobi=904").toInt(), 3);
    EXPECT_EQ(value("SELECT count(*) FROM SRAZKA WHERE mesic=904").toInt(), 6);
    EXPECT_EQ(value("SELECT vyuctkde FROM STAV_KONFIG").toInt(), 24);
    EXPECT_EQ(value("SELECT vyuctprac FROM STAV_KONFIG").toInt(), ids[2]);

    // This program resumes with the fourth employee, in batches of the default size.
    ASSERT_NO_FATAL_FAILURE(dokoncitPoZabiti(ids, 4));
    EXPECT_EQ(value("SELECT vyuctkde FROM STAV_KONFIG").toInt(), 0);
}

TEST_F(MzdyStrojVyuctovaniTest, TheBatchSizeChangesNoStoredRow)
{
    for (int i = 0; i < 20; ++i) {
        pracovnik(QStringLiteral("Prac%1").arg(i), 2000 + 100 * i, i % 3 == 0 ? 700 : 0);
        if (i == 9)
            pridatStravenky();
        stroj().ClosePracovnik();
    }
    const QString kopie = m_folder.file(QStringLiteral("kopie.db"));
    sql(QStringLiteral("VACUUM INTO '%1'").arg(kopie));

    // The whole job, with the tenth employee failing on the first run and repaired for the
    // second; then every row of every table.
    const auto vyplata = [&](qint32 davka) {
        m_settings.davka = davka;
        VyuctProgress progress;
        COleDateTime datum;
        datum.SetDate(2009, 4, 12);
        EXPECT_THROW(m_stav->RunVyuctovani(stroj(), progress, datum), CBoZpracovaniChyba);
        opravit();
        m_stav->RunVyuctovani(stroj(), progress, datum);
        EXPECT_EQ(value("SELECT count(*) FROM PRAC WHERE pocitane_obdobi=904").toInt(), 20);
        return vsechnyRadky();
    };
    const QStringList poJednom = vyplata(1);
    EXPECT_GT(poJednom.size(), 200);

    // The same data set as it was before the job, settled in batches of seven.
    ASSERT_NO_FATAL_FAILURE(otevritKopii(kopie));
    vyuctDefinovatStravenky();
    const QStringList poSedmi = vyplata(7);
    EXPECT_EQ(poSedmi, poJednom);
}

// Month C is computed before month B is stored, and again after it only where storing B may
// have changed what the computation reads: the indicators' recomputation that follows a save,
// whenever its owner handed one in, is such a change. A data set settled either way stores the
// same rows.
TEST_F(MzdyStrojVyuctovaniTest, MonthCIsStoredAlikeWhetherOrNotItIsComputedAgainAfterMonthB)
{
    for (int i = 0; i < 4; ++i) {
        pracovnik(QStringLiteral("Prac%1").arg(i), 20000 + 1500 * i, i == 1 ? 700 : 0, i % 2 == 0,
                  i == 3 ? 0 : 2500);
        stroj().ClosePracovnik();
    }
    const QString kopie = m_folder.file(QStringLiteral("kopie.db"));
    sql(QStringLiteral("VACUUM INTO '%1'").arg(kopie));
    const auto vyplata = [&](bool znovu) {
        // A recomputation that computes nothing: indicators are not in use, so it is never
        // called, yet its being there means month C is computed again.
        if (znovu)
            stroj().SetUUPrepocetOd([](const CAoObdobi&) {});
        VyuctProgress progress;
        COleDateTime datum;
        datum.SetDate(2009, 4, 12);
        m_stav->RunVyuctovani(stroj(), progress, datum);
        stroj().SetUUPrepocetOd({});
        EXPECT_EQ(value("SELECT count(*) FROM PRAC WHERE pocitane_obdobi=904").toInt(), 4);
        return vsechnyRadky();
    };
    const QStringList jednou = vyplata(false);

    ASSERT_NO_FATAL_FAILURE(otevritKopii(kopie));
    EXPECT_EQ(vyplata(true), jednou);
}

// The indicators' recomputation after storing March takes the relation out of social insurance:
// April is computed again with the relation as stored.
TEST_F(MzdyStrojVyuctovaniTest, MonthCIsComputedAgainWhenStoringMonthBChangedItsRelation)
{
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 20000, 0, true);
    CBoMzdyStroj& s = stroj();
    int prepocty = 0;
    s.SetUUObdobiOd(CAoObdobi(1, 2009));
    s.SetUUPrepocetOd([&](const CAoObdobi&) {
        ++prepocty;
        s.m_pomery.front().zapoc_mesice = kVyuctBezPojisteni;
    });
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    s.SetUUPrepocetOd({});
    s.SetUUObdobiOd(CAoObdobi());
    // Once after each of the two saves.
    EXPECT_EQ(prepocty, 2);
    // March pays 6.5 % of its 20 000 Kč as the employee's social insurance, April nothing.
    const auto socialni = [&](int mesic) {
        return value(QStringLiteral("SELECT coalesce(sum(hodnota), 0) FROM DAN WHERE "
                                    "pracovnik_id=%1 AND mesic=%2 AND kod IN (3016, 3019)")
                         .arg(id)
                         .arg(mesic))
            .toLongLong();
    };
    EXPECT_EQ(socialni(903), 1300);
    EXPECT_EQ(socialni(904), 0);
}

TEST_F(MzdyStrojVyuctovaniTest, AnEmployeeIsSettledWithTheRowsAnEarlierSettlementWroteForHim)
{
    // Several employees of one batch, whose rows the walk reads ahead together.
    std::vector<qint32> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(pracovnik(QStringLiteral("Prac%1").arg(i), 2000 + 100 * i));
        stroj().ClosePracovnik();
    }
    // The first one's settlement gives the third a second wage item of March and takes the
    // fourth's only one; each is then computed from what the database holds.
    std::map<qint32, std::vector<qint32>> mzdy;
    // Each employee's March as computed, seen when its items are carried into April.
    stroj().SetPrevodKonec([&](CBoMzdyStroj& s, CBoPracMes&, const CBoPracMes& vysledek) {
        const qint32 id = s.GetPracovnikId();
        if (id == ids[0] && mzdy.empty()) {
            m_data.InsertMzda(1, ids[2], 903, 1, vyuctPolozka(1000, 2, 0, 45000));
            m_data.GetDatabase().Execute(CDaoSqlText(
                QStringLiteral("DELETE FROM MZDA WHERE pracovnik_id=%1 AND kod=1000").arg(ids[3])));
        }
        if (mzdy.count(id) == 0) {
            std::vector<qint32>& hodnoty = mzdy[id];
            for (const CBoPomerMes& pomer : vysledek.m_pomery)
                for (const CBoMzdaS& p : pomer.m_mzdy)
                    if (p.kod == 1000)
                        hodnoty.push_back(p.hodnota);
        }
    });
    VyuctProgress progress;
    COleDateTime datum;
    datum.SetDate(2009, 4, 12);
    m_stav->RunVyuctovani(stroj(), progress, datum);
    stroj().SetPrevodKonec({});

    // The wages computed from their rates: 2 100 and 2 200 Kč for the full month, the third's
    // second item 450 Kč.
    EXPECT_EQ(mzdy[ids[1]], (std::vector<qint32>{2100}));
    EXPECT_EQ(mzdy[ids[2]], (std::vector<qint32>{2200, 450}));
    EXPECT_TRUE(mzdy[ids[3]].empty());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PRAC WHERE pocitane_obdobi=904")).toInt(),
              4);
}

TEST_F(MzdyStrojVyuctovaniTest, TheNewYearRowTakesOverTheReliefsThatGoOn)
{
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 9000);
    CBoMzdyStroj& s = stroj();
    const auto clen = [&](quint16 cislo, const char* jmeno, const CAoObdobi& konec) {
        CAoRodinaS r;
        r.cislo_prisl = cislo;
        r.jmeno = QString::fromUtf8(jmeno);
        r.prijmeni_nazev = QStringLiteral("Novák");
        r.sniz_dan = konec;
        s.m_rodina.push_back(r);
    };
    clen(1, "Petr", CAoObdobi(3, 2010));   // a child whose relief runs to March
    clen(2, "Pavel", CAoObdobi(11, 2009)); // ended in November, December still marked
    clen(3, "Jan", CAoObdobi());           // a student who goes on
    clen(4, "Eva", CAoObdobi(6, 2009));    // a student who ended
    clen(5, "Banka", CAoObdobi());         // the loan
    CAoDanRok rok = CAoDanRok::CreateRok(2009, 1, true);
    const qint32 prosinec = 1 << 22;
    for (const auto& [kod, osoba] : std::initializer_list<std::pair<quint16, qint16>>{
             {1, 0}, {2, 1}, {2, 2}, {6, 3}, {6, 4}, {7, 5}}) {
        CAoProhlaseniPolozka p;
        p.kod = kod;
        p.cislo_prisl = osoba;
        p.obdobi = prosinec;
        rok.AddPolozka(p);
    }
    rok.stat_rezident = 203;
    s.m_danRoky.remove_if([](const CAoDanRok& r) { return r.rok == 2009; });
    s.m_danRoky.push_back(rok);

    const auto prevod = [&](qint32 stavPomeru) {
        s.m_danRoky.remove_if([](const CAoDanRok& r) { return r.rok == 2010; });
        s.m_mesic.SetObdobi(CAoObdobi(1, 2010));
        s.PrevodRocnihoRadku(s.m_mesic, stavPomeru);
        s.m_mesic.SetObdobi(CAoObdobi(3, 2009));
        QStringList polozky;
        for (const CAoProhlaseniPolozka& p : s.GetDanRok(2010)->polozky)
            polozky << QStringLiteral("%1/%2/%3").arg(p.kod).arg(p.cislo_prisl).arg(p.obdobi);
        return polozky;
    };
    const QString vse = QString::number(SetMesicniPriznaky(0, 1, 12, 1));
    EXPECT_EQ(prevod(0),
              (QStringList{"1/0/" + vse, QStringLiteral("2/1/%1").arg(0x15), "6/3/" + vse}));
    EXPECT_TRUE(s.GetDanRok(2010)->zal_zuctovat);
    EXPECT_EQ(s.GetDanRok(2010)->stat_rezident, 203);
    EXPECT_EQ(zpravy(id), (QStringList{"ukončen odpočet základu daně na ditě Pavel Novák",
                                       "ukončen odpočet základu daně na úvěr Banka Novák"}));

    // Every relation ended in the old year: one empty item of the employee and no message.
    sql("DELETE FROM ZSEST_VYUCT_ZMENY");
    EXPECT_EQ(prevod(-1), QStringList{"1/0/0"});
    EXPECT_TRUE(zpravy(id).isEmpty());
}

TEST_F(MzdyStrojVyuctovaniTest, TheMonthsIncomeRowFromItsTaxItems)
{
    pracovnik(QStringLiteral("Nováková"), 9000);
    CBoMzdyStroj& s = stroj();
    // An insured relation, and the year's record without the computed month's figures.
    s.m_pomery.front().zapoc_mesice = 0;
    s.PripravPriznakyPomeru(s.m_mesic, false);
    s.m_danRoky.remove_if([](const CAoDanRok& r) { return r.rok == 2009; });
    s.m_prijmyMes.clear();
    s.AddDanRokVlastni(2009, false);
    const auto radek = [&]() -> QString {
        const auto pos = s.FindPrijemMes(903, 1);
        if (pos == s.m_prijmyMes.end())
            return QStringLiteral("žádný");
        return QStringLiteral("%1/%2/%3")
            .arg(pos->sraz_prijem)
            .arg(pos->zaloha)
            .arg(pos->zal_prijem);
    };
    // A month without tax figures has no row; its relation is active, so the year marks it 2.
    s.UlozPrijmyMes(s.m_mesic, false);
    EXPECT_EQ(radek(), QStringLiteral("žádný"));
    EXPECT_EQ((s.GetDanRok(2009)->obdobi >> 4) & 3, 2);

    CBoMzdaS prijem = vyuctPolozka(3004, 1, 0, 500);
    prijem.pocdal = 250;
    s.m_mesic.InsertPolozka(prijem);
    s.UlozPrijmyMes(s.m_mesic, false);
    EXPECT_EQ(radek(), QStringLiteral("502/0/0"));
    EXPECT_EQ((s.GetDanRok(2009)->obdobi >> 4) & 3, 2);

    s.m_mesic.InsertPolozka(vyuctPolozka(3008, 1, 700, 0));
    s.UlozPrijmyMes(s.m_mesic, false);
    EXPECT_EQ(radek(), QStringLiteral("502/700/0"));
    EXPECT_EQ((s.GetDanRok(2009)->obdobi >> 4) & 3, 3);

    // A wage of 10 000 taxed by advances and counted into both premium bases: the employer's
    // premiums of 2009 enter the base as 2 500 (25 %) and 900 (two thirds of 13.5 %).
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    katalog.FindPopis(1000, popis);
    popis.danzapocet = 0x1A;
    katalog.SetPopis(1000, popis);
    // From 2009 the month's own marks of social and health insurance decide, as the
    // computation left them on item 6000.
    CBoPomerMes& pm = *s.m_mesic.FindPomer(1);
    pm.FindPolozka(0, 6000, 1)->informace |= 0x0200 | 0x0400;
    pm.m_mzdy.front().hodnota = 10000;
    s.UlozPrijmyMes(s.m_mesic, false);
    auto pos = s.FindPrijemMes(903, 1);
    ASSERT_NE(pos, s.m_prijmyMes.end());
    EXPECT_EQ(pos->zal_prijem, 10000);
    EXPECT_EQ(pos->zal_pojistne, 250000 + 90000);

    // A relation in pension insurance only (no sickness insurance): its premium enters at
    // 21.5 %: 10 000 * 0.215 = 2 150 Kč = 215 000 hundredths, beside the 900 of health.
    s.m_pomery.front().zapoc_mesice = 0x0020;
    s.PripravPriznakyPomeru(s.m_mesic, false);
    pm.FindPolozka(0, 6000, 1)->informace |= 0x0200 | 0x0400;
    s.UlozPrijmyMes(s.m_mesic, false);
    pos = s.FindPrijemMes(903, 1);
    ASSERT_NE(pos, s.m_prijmyMes.end());
    EXPECT_EQ(pos->zal_pojistne, 215000 + 90000);

    // Without the month's health mark no health premium enters.
    pm.FindPolozka(0, 6000, 1)->informace &= ~0x0400;
    s.UlozPrijmyMes(s.m_mesic, false);
    pos = s.FindPrijemMes(903, 1);
    ASSERT_NE(pos, s.m_prijmyMes.end());
    EXPECT_EQ(pos->zal_pojistne, 215000);
}

// A month stored again without its year's record of the employer (a year before the current
// one, whose months the computation gives no record): the month's row takes the month's figures
// all the same, over the stale ones, while no record of the year is made or marked.
TEST_F(MzdyStrojVyuctovaniTest, WithoutTheYearsRecordTheMonthsRowIsStoredAllTheSame)
{
    pracovnik(QStringLiteral("Nováková"), 9000);
    CBoMzdyStroj& s = stroj();
    s.m_danRoky.remove_if([](const CAoDanRok& r) { return r.rok == 2009; });
    s.m_prijmyMes.clear();
    s.SetPrijemMes(903, 1, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // An advance of 700 withheld from income of 500 taxed apart (3004 with no amount): the row
    // holds 500 + 250 / 100 = 502 and 700.
    CBoMzdaS prijem = vyuctPolozka(3004, 1, 0, 500);
    prijem.pocdal = 250;
    s.m_mesic.InsertPolozka(prijem);
    s.m_mesic.InsertPolozka(vyuctPolozka(3008, 1, 700, 0));
    s.UlozPrijmyMes(s.m_mesic, true);
    const auto pos = s.FindPrijemMes(903, 1);
    ASSERT_NE(pos, s.m_prijmyMes.end());
    EXPECT_EQ(pos->sraz_prijem, 502);
    EXPECT_EQ(pos->zaloha, 700);
    EXPECT_EQ(s.GetDanRok(2009), nullptr);
}

TEST_F(MzdyStrojVyuctovaniTest, RemindersOfTheNextMonth)
{
    // September 2009 closed into October.
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 9, 2009, 0, 0, 0, 0, 0, 0);
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 90000);
    CBoMzdyStroj& s = stroj();
    s.m_pracovnik.rodne_cislo = QStringLiteral("491015123");
    s.m_pracovnik.nema_rodcis = 0;
    s.m_pracovnik.duchod_spl = InitDatum(2009, 10, 20);
    // Relations with the left-over leave of last year in half days, the last one ending in
    // October.
    const int pocty[] = {1, 2, 3, 8, 9, 10};
    s.m_pomery.clear();
    for (int i = 0; i < 6; ++i) {
        CAoPracPomerS pomer(quint16(i + 1));
        pomer.praczac = InitDatum(2005, 1, 1);
        pomer.pompopis = QStringLiteral("P%1").arg(i + 1);
        pomer.GetDovRok(2009).lonska = qint16(pocty[i]);
        if (i == 5)
            pomer.prackon = InitDatum(2009, 10, 15);
        s.m_pomery.push_back(pomer);
    }
    s.CreatePomerMesice(s.m_mesic);
    ASSERT_TRUE(s.SavePracovnik());
    // The relation steps put a parental leave ending on 30 October into the first relation
    // and one ending on the 31st that goes on in November into the second.
    s.SetPrevodPomeru(
        [](CBoMzdyStroj& stroj, CAoPracPomerS& pomer, CBoPracMes&, const CBoPracMes&, qint8) {
            CBoPomerMes* pm = stroj.m_mesic.FindPomer(pomer.cislo_pp);
            ASSERT_NE(pm, nullptr);
            CBoNeprS neprit(vyuctPolozka(2500, 0, 0));
            neprit.zacatek = InitDatum(2009, 10, 1);
            if (pomer.cislo_pp == 1) {
                neprit.konec = InitDatum(2009, 10, 30);
                pm->AddNeprit(neprit);
            } else if (pomer.cislo_pp == 2) {
                neprit.konec = InitDatum(2009, 10, 31);
                pm->AddNeprit(neprit);
                neprit.zacatek = InitDatum(2009, 11, 1);
                neprit.konec = InitDatum(2009, 11, 30);
                pm->AddNeprit(neprit);
            }
        });
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    s.SetPrevodPomeru({});
    const QString nazev = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(2500);
    const QString d = QStringLiteral("Nevyčerpaná loňská dovolená, v pracovním poměru P%1 zbývá");
    EXPECT_EQ(zpravy(id), (QStringList{QStringLiteral("dovršen věk 60 let"),
                                       QStringLiteral("dovršen věk odchodu do důchodu"),
                                       d.arg(1) + QStringLiteral(" půl dne loňské dovolené"),
                                       QStringLiteral("návrat z ") + nazev +
                                           QStringLiteral(" v pracovním poměru P1"),
                                       d.arg(2) + QStringLiteral(" jeden den loňské dovolené"),
                                       d.arg(3) + QStringLiteral(" 1 a půl dne loňské dovolené"),
                                       d.arg(4) + QStringLiteral(" 4 dny loňské dovolené"),
                                       d.arg(5) + QStringLiteral(" 4 a půl dne loňské dovolené"),
                                       QStringLiteral("konec pracovního poměru P6"),
                                       d.arg(6) + QStringLiteral(" 5 dnů loňské dovolené")}));
    EXPECT_EQ(value(QStringLiteral("SELECT zmena_od FROM ZSEST_VYUCT_ZMENY WHERE text = "
                                   "'dovršen věk 60 let'"))
                  .toString()
                  .left(10),
              QStringLiteral("2009-10-15"));
}

TEST_F(MzdyStrojVyuctovaniTest, KindCodesAndTheStatePaidBaseAtTheirTurns)
{
    // December 2008 into January 2009: every relation gets its kind code of the 2009 table.
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 12, 2008, 0, 0, 0, 0, 0, 0);
    pracovnik(QStringLiteral("Nováková"), 90000);
    CBoMzdyStroj& s = stroj();
    s.m_pomery.front().druh = 53;
    CBoVyuctovaniPracovnika vystup;
    ASSERT_EQ(s.ZpracujPracovnika(vystup), 1);
    EXPECT_EQ(value("SELECT druh || '/' || druh07 FROM PPOMER").toString(), QStringLiteral("3/7"));

    // The base of a state-paid person: 5 013 becomes 5 355 at the turn of 2010, any other stays.
    for (const auto& [b, c, zaklad, cekany] :
         std::initializer_list<std::tuple<CAoObdobi, CAoObdobi, qint32, qint32>>{
             {CAoObdobi(12, 2009), CAoObdobi(1, 2010), 5013, 5355},
             {CAoObdobi(12, 2009), CAoObdobi(1, 2010), 4000, 4000},
             {CAoObdobi(12, 2007), CAoObdobi(1, 2008), 5035, 5035},
             {CAoObdobi(7, 2004), CAoObdobi(8, 2004), 3520, 0}}) {
        SCOPED_TRACE(zaklad);
        CBoPracMes zdroj(b);
        CBoMzdaS stat = vyuctPolozka(3014, 1, 0, 1, 0x80);
        stat.pocjed = zaklad;
        zdroj.InsertPolozka(stat);
        CBoPracMes cil(c);
        std::swap(s.m_mesic, cil);
        s.PrevodDanovychPolozek(zdroj);
        ASSERT_EQ(s.m_mesic.m_dane.size(), 1u);
        EXPECT_EQ(s.m_mesic.m_dane.front().pocjed, cekany);
        std::swap(s.m_mesic, cil);
    }
}

TEST_F(MzdyStrojVyuctovaniTest, TheIncomeRowsOfPastMonthsAreRebuiltFromTheMonths)
{
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 2, 2009, 0, 0, 0, 0, 0, 0);
    // February 2009, 20 000 Kč taxed, outside health insurance: the advance 15 % of 25 000 =
    // 3 750, the credit 2 070 off it: 1 680 withheld.
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 20000, 0, true);
    CBoMzdyStroj& s = stroj();
    CBoVyuctovaniPracovnika vystup;
    ASSERT_EQ(s.ZpracujPracovnika(vystup), 1);
    EXPECT_EQ(vystup.dan, (std::array<qint32, 4>{1680, 1680, 1680, 1680}));
    const QString dotaz = QStringLiteral("SELECT zaloha FROM PRIJMY_MES WHERE pracovnik_id=%1 AND "
                                         "mesic=902")
                              .arg(id);
    EXPECT_EQ(value(dotaz).toInt(), 3750);

    // A damaged row of February is rebuilt from the stored month in March.
    sql(QStringLiteral("UPDATE PRIJMY_MES SET zaloha=1 WHERE pracovnik_id=%1").arg(id));
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    s.ObnovPrijmyRoku(CAoObdobi(2, 2009));
    EXPECT_EQ(value(dotaz).toInt(), 3750);
    EXPECT_TRUE(s.IsOtevren());
}

// Closing a month stores its income for state social support. February 2009, a wage of
// 20 000 Kč in social insurance, outside health insurance: the employee's social premium 6.5 %
// = 1 300, the tax withheld 1 680 (see above); the income less the premium and the tax
// 20 000 - 1 300 - 1 680 = 17 020; the assessment base 20 000; no benefits, no compensation.
TEST_F(MzdyStrojVyuctovaniTest, TheClosedMonthStoresItsIncomeForStateSocialSupport)
{
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 2, 2009, 0, 0, 0, 0, 0, 0);
    const qint32 id = pracovnik(QStringLiteral("Nováková"), 20000, 0, true);
    CBoMzdyStroj& s = stroj();
    CBoVyuctovaniPracovnika vystup;
    ASSERT_EQ(s.ZpracujPracovnika(vystup), 1);
    const QString dotaz =
        QStringLiteral("SELECT mesic || '/' || rok || '/' || ctvrtleti || '/' || "
                       "vzspoj || '/' || prijem || '/' || dnp || '/' || nahrzp "
                       "AS x FROM PRIJMY_SSP WHERE pracovnik_id=%1 ORDER BY mesic")
            .arg(id);
    EXPECT_EQ(radky(dotaz), QStringList{"902/2009/1/20000/17020/0/0"});

    // In March the rows are rebuilt from the stored months of the quarters from the 12-month
    // window's start (April 2008): a wrong February and a stray May 2008 go, February comes back
    // from its month; March 2008 lies before the walk and stays.
    sql(QStringLiteral("UPDATE PRIJMY_SSP SET prijem=1 WHERE pracovnik_id=%1").arg(id));
    for (const int mesic : {803, 805})
        sql(QStringLiteral("INSERT INTO PRIJMY_SSP (firma_id, pracovnik_id, mesic, rok, "
                           "ctvrtleti, vzspoj, prijem, dnp, nahrzp) VALUES (1, %1, %2, 2008, %3, "
                           "0, 500, 0, 0)")
                .arg(id)
                .arg(mesic)
                .arg(mesic == 803 ? 1 : 2));
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    s.ObnovPrijmySSP();
    EXPECT_TRUE(s.IsOtevren());
    EXPECT_EQ(radky(dotaz), (QStringList{"803/2008/1/0/500/0/0", "902/2009/1/20000/17020/0/0"}));

    // Each addition adds: March's figures twice give twice March's row, kept in month order
    // after February; a month without figures adds no row.
    ASSERT_EQ(s.m_mesic.GetObdobi(), CAoObdobi(3, 2009));
    s.m_mesic.FindPomer(1)->m_mzdy.front().hodnota = 1000;
    s.m_mesic.m_dane.clear();
    s.PridejPrijmySSP(s.m_mesic, false);
    s.PridejPrijmySSP(s.m_mesic, false);
    CBoPracMes prazdny(CAoObdobi(4, 2009));
    s.PridejPrijmySSP(prazdny, false);
    ASSERT_EQ(s.m_prijmySSP.size(), 3u);
    const CAoPrijmySSPS& brezen = s.m_prijmySSP.back();
    EXPECT_EQ(brezen.mesic, 903);
    EXPECT_EQ(brezen.prijem, 2000);
    EXPECT_EQ(brezen.dnp, 0);
}

TEST_F(MzdyStrojVyuctovaniTest, AugustTwoThousandNineRecalculatesFromJanuary)
{
    // B and C are computed in every pay run; closing July 2009 also walks the months from
    // January 2009 again, closing June does not.
    for (const quint8 mesic : {6, 7}) {
        SCOPED_TRACE(mesic);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, mesic, 2009, 0, 0, 0, 0, 0, 0);
        const qint32 id = pracovnik(QStringLiteral("Nováková"), 90000);
        bool konec = false;
        stroj().SetPrevodKonec(
            [&](CBoMzdyStroj&, CBoPracMes&, const CBoPracMes&) { konec = true; });
        CBoVyuctovaniPracovnika vystup;
        ASSERT_EQ(stroj().ZpracujPracovnika(vystup), 1);
        stroj().SetPrevodKonec({});
        EXPECT_TRUE(konec);
        // Each computed month writes its relation's month row: B and C, and with the walk
        // every month from January.
        QStringList mesice;
        for (int m = mesic == 7 ? 1 : mesic; m <= mesic + 1; ++m)
            mesice << QString::number(900 + m);
        EXPECT_EQ(radky(QStringLiteral("SELECT DISTINCT mesic AS x FROM PPOMER_MES WHERE "
                                       "pracovnik_id=%1 ORDER BY mesic")
                            .arg(id)),
                  mesice);
        EXPECT_FALSE(stroj().IsOtevren());
        EXPECT_EQ(
            value(QStringLiteral("SELECT pocitane_obdobi FROM PRAC WHERE ppracovnik_id=%1").arg(id))
                .toInt(),
            mesic + 1 + 900);
    }
}

// The pay run tells in its message log which deduction of the closed month did not get its
// amount, and a deduction whose amount no item can hold fails the employee with the employee
// and the item named.
TEST_F(MzdyStrojVyuctovaniTest, DeductionsNotTakenAndAmountsOutOfRangeAreNamed)
{
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    for (const auto& [kod, vypocet, nazev] :
         {std::tuple(quint16(5011), Vypocet::SRAZKY_KC, "Spoření"),
          std::tuple(quint16(5012), Vypocet::SRAZKY_KCSJED, "Stravenky")}) {
        CAoPopisSlozka popis;
        katalog.FindPopis(kod, popis);
        popis.vypocet = quint8(vypocet);
        katalog.SetPopis(kod, popis);
        katalog.SetText(kod, QString(), QString::fromUtf8(nazev), QString(), QChar());
    }

    // A wage of 2 000 and nothing else taken: the 5 000 asked for by 5011 cannot be taken.
    const qint32 nova = pracovnik(QStringLiteral("Nová"), 2000, 1, false, 0);
    stroj().m_mesic.FindSrazkaPodleKodu(0, 5011, 1)->sazba = 5000;
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(stroj().ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    EXPECT_TRUE(zpravy(nova).contains(
        QStringLiteral("Nová Jana, srážka 5011 Spoření nebyla sražena: požaduje 5 000 Kč a k "
                       "výplatě zbývá jen 2 000 Kč")))
        << zpravy(nova).join(u'\n').toStdString();

    // A refund of 2 000 000 000 per unit for 2 000 000 000 units: a negative amount is written
    // whatever is left, and this one is far beyond what an item holds.
    const qint32 mala = pracovnik(QStringLiteral("Malá"), 2000, 0, false, 0);
    CBoSrazkaS stravenky(vyuctPolozka(5012, 1, 0, -2000000000));
    stravenky.pocjed = 2000000000;
    stroj().m_mesic.AddSrazka(stravenky);
    const QStringList pred = obsah();
    EXPECT_EQ(stroj().ZpracujPracovnika(vystup, &chyba), 0);
    EXPECT_EQ(chyba,
              QStringLiteral("Malá Jana, částka položky 5012 Stravenky přesahuje rozsah výpočtu"));
    EXPECT_EQ(obsah(), pred);
    ASSERT_EQ(stroj().OpenPracovnik(mala), 0);
    EXPECT_EQ(stroj().m_mesic.GetObdobi(), CAoObdobi(3, 2009));

    // Where no item is known (the program's bare exception, as a rule asked for a value outside
    // its range throws it) the message still names the employee.
    try {
        ThrowZulpasException();
    } catch (const std::exception& e) {
        EXPECT_EQ(FormatChybaVypoctu(e, FormatJmenoPracovnika(stroj().m_pracovnik)),
                  QStringLiteral("Malá Jana, hodnota mimo rozsah výpočtu"));
    }
}
