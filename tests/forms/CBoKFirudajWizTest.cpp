#include "forms/CBoKFirudajWiz.h"

#include "FirNastavFixture.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/TestProgress.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaZpravy.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/KontextTestu.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace {

// Answers every question with the set answer and keeps what was asked.
class FirudajZpravy : public IKontrolaZpravy
{
public:
    void ShowChyba(int kod, const QString&) override { chyby.append(kod); }
    bool AskAnoNe(int kod, const QString& text) override
    {
        otazky.append(QString::number(kod) + QStringLiteral(": ") + text);
        return odpoved;
    }
    void FocusPole(int, int) override {}

    QList<int> chyby;
    QStringList otazky;
    bool odpoved = false;
};

class FirudajWizTest : public FirNastavTest
{
protected:
    // A controller loaded from the period state.
    void nacist(CBoKFirudajWiz& wiz) { wiz.LoadFromStav(casovyStav); }

    // The preliminary pay day's rule as the page binds it, given a typed text.
    int napsatPredVyplatu(CBoKFirudajWiz& wiz, const QString& text)
    {
        CAoKontrolaPrvek prvek(5020);
        prvek.m_text = text;
        prvek.m_nForma = 1;
        return wiz.OnPredVyplata(CAoKontrolaData::kSmerSave, prvek, 8, &wiz.m_denVyplPred);
    }
};

TEST_F(FirudajWizTest, ValidationGivesTheCodesOfThePayDaysInTheirOrder)
{
    // Days with their month flags (1 the processed month, 0 the month after); a later day of
    // the following month counts 100 more. The advance month follows the pay month.
    struct Radek
    {
        int vyplata, vyplataMes, pred, predMes, zaloha;
        int kod;
        int zalohaPo, zalohaMesPo;
    };
    const Radek radky[] = {
        // Pay day 0 and 32, an advance or preliminary day of 32 are out of range.
        {0, 0, 0, 0, 0, 15483, 0, 0},
        {32, 0, 0, 0, 0, 15483, 0, 0},
        {10, 0, 0, 0, 32, 15483, 32, 1},
        {10, 0, 32, 0, 0, 15483, 0, 0},
        // Advance and preliminary day 0 mean none.
        {31, 1, 0, 0, 0, 0, 0, 1},
        // Pay on the 10th of the following month (110), advance on the 25th: the advance
        // moves into the processed month (25), before the pay.
        {10, 0, 0, 0, 25, 0, 25, 1},
        // Pay on the 10th of the processed month: the advance on the 25th is lowered to 10;
        // equal days pass.
        {10, 1, 0, 0, 25, 0, 10, 1},
        // Preliminary 15th after the pay on the 10th, both in the processed month.
        {10, 1, 15, 1, 0, 15504, 0, 1},
        // Preliminary 5th of the following month (105) after pay on the 25th (25).
        {25, 1, 5, 0, 0, 15504, 0, 1},
        // Preliminary on the pay day passes.
        {15, 1, 15, 1, 0, 0, 0, 1},
        // Pay 20th and advance 15th of the following month (120, 115), preliminary 10th of
        // the processed month (10): before the advance.
        {20, 0, 10, 1, 15, 15505, 15, 0},
        // The same with the preliminary day on the 18th of the following month (118).
        {20, 0, 18, 0, 15, 0, 15, 0},
    };
    for (const Radek& r : radky) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3/%4 %5")
                         .arg(r.vyplata)
                         .arg(r.vyplataMes)
                         .arg(r.pred)
                         .arg(r.predMes)
                         .arg(r.zaloha)
                         .toStdString());
        CBoKFirudajWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_denVyplaty = quint8(r.vyplata);
        wiz.m_vpocMesV = quint8(r.vyplataMes);
        wiz.m_denVyplPred = quint8(r.pred);
        wiz.m_vpocMesVPred = quint8(r.predMes);
        wiz.m_denZaloh = quint8(r.zaloha);
        EXPECT_EQ(wiz.Validate(1), r.kod);
        EXPECT_EQ(wiz.m_denZaloh, r.zalohaPo);
        EXPECT_EQ(wiz.m_mesicZalohy, r.zalohaMesPo);
    }
}

TEST_F(FirudajWizTest, SavingWritesTheConfigurationAndBudgetTextsAndALoadGivesThemBack)
{
    // The new row has an increase of leave (10) that saving clears; the no-reduction flag
    // set by another program is cleared too, and the offices stay.
    Exec(QStringLiteral("UPDATE STAV_KONFIG SET nekratit_pvq = 1, neprepoc_ppv = 1, "
                        "fin_urad = 7"));
    nacistKonfig();
    CBoKFirudajWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    nacist(wiz);
    EXPECT_EQ(wiz.m_denVyplaty, 10);
    EXPECT_EQ(wiz.m_denZaloh, 25);
    EXPECT_EQ(wiz.m_narokDovol, 40);
    EXPECT_EQ(wiz.m_nekratitPvq, 0);
    EXPECT_EQ(wiz.m_neprepocPpv, 1);

    wiz.m_denVyplaty = 12;
    wiz.m_denVyplPred = 5;
    wiz.m_vpocMesVPred = 1;
    wiz.m_denZaloh = 0;
    wiz.m_kontrolaDob = 1;
    wiz.m_jazyk = 2;
    wiz.m_slozkaMkod = 1;
    wiz.m_skutecnePpv = 1;
    wiz.m_zpusVyplaty = 6;
    wiz.m_zpusOdmen = 1;
    wiz.m_volbaUvazku = 3;
    wiz.m_dovJenOdpr = 1;
    // 25 and 22.5 days in half days.
    wiz.m_narokDovol = 50;
    wiz.m_zakladDovol = 45;
    // Without bit 0x10 the decisive period is not kept.
    wiz.m_informace = 0x04;
    wiz.m_rozobdobPpv = 6;
    wiz.m_rozpocet.m_sKapitola = QStringLiteral("313");
    wiz.m_rozpocet.m_sAkce = QStringLiteral("000012345678");
    wiz.MarkModified();
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_FALSE(wiz.IsModified());

    EXPECT_EQ(konfig(QStringLiteral(
                  "denvyplaty || '/' || vpocmesv || '/' || denvyplpred || '/' || vpocmesvpred || "
                  "'/' || denzaloh || '/' || kontrola_dob || '/' || jazyk || '/' || slozka_mkod || "
                  "'/' || skutecne_ppv || '/' || zpusvyplaty || '/' || zpusodmen || '/' || "
                  "pracuvazek || '/' || dovjenodpr")),
              "12/0/5/1/0/1/2/1/1/6/1/10/1");
    EXPECT_EQ(konfig(QStringLiteral("narokdovol || '/' || zaklddovol || '/' || zvysdovol || '/' "
                                    "|| nekratit_pvq || '/' || neprepoc_ppv || '/' || informace "
                                    "|| '/' || rozobdob_ppv || '/' || fin_urad")),
              "50/45/0/0/1/4/0/7");
    EXPECT_EQ(firma(QStringLiteral("rozp_kapitola || '/' || rozp_akce || '/' || "
                                   "ifnull(rozp_polozka, '')")),
              "313/000012345678/");
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetKonfig().denvyplaty, 12);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetKonfig().fin_urad, 7);

    // With bit 0x10 the decisive period stays.
    wiz.m_informace = 0x14;
    wiz.m_rozobdobPpv = 6;
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(konfig(QStringLiteral("informace || '/' || rozobdob_ppv")), "20/6");

    nacistKonfig();
    CBoKFirudajWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    nacist(znovu);
    EXPECT_EQ(znovu.m_denVyplaty, 12);
    EXPECT_EQ(znovu.m_denVyplPred, 5);
    EXPECT_EQ(znovu.m_vpocMesVPred, 1);
    EXPECT_EQ(znovu.m_zpusVyplaty, 6);
    EXPECT_EQ(znovu.m_volbaUvazku, 3);
    EXPECT_EQ(znovu.m_zakladDovol, 45);
    EXPECT_EQ(znovu.m_rozobdobPpv, 6);
    EXPECT_EQ(znovu.m_rozhodneObdobiPovoleno, 1);
    EXPECT_EQ(znovu.m_rozpocet.m_sKapitola, "313");
    EXPECT_EQ(znovu.m_rozpocet.m_sAkce, "000012345678");
}

TEST_F(FirudajWizTest, TheWorkingTimeChoiceAndRemunerationGiveTheStoredRegime)
{
    struct Radek
    {
        quint8 odmena;
        qint32 volba;
        int ulozenaOdmena, uvazek;
        qint32 volbaPoNacteni;
    };
    const Radek radky[] = {
        {0, 0, 0, 0, 0},
        {0, 1, 0, 1, 1},
        {1, 2, 1, 2, 2},
        {2, 3, 2, 10, 3},
        {0, 4, 0, 11, 4},
        // Time wages without a calendar: part time 41, any other button 40.
        {3, 1, 3, 41, 1},
        {3, 0, 3, 40, 0},
        {3, 4, 3, 40, 0},
        // Without working time: 50 whatever the button; no button makes both 50.
        {50, 2, 50, 50, -1},
        {1, -1, 50, 50, -1},
    };
    for (const Radek& r : radky) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(r.odmena).arg(r.volba).toStdString());
        CBoKFirudajWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        nacist(wiz);
        wiz.m_zpusOdmen = r.odmena;
        wiz.m_volbaUvazku = r.volba;
        ASSERT_EQ(wiz.Save(1), 0);
        EXPECT_EQ(konfig(QStringLiteral("zpusodmen || '/' || pracuvazek")),
                  QStringLiteral("%1/%2").arg(r.ulozenaOdmena).arg(r.uvazek));
        nacistKonfig();
        CBoKFirudajWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
        nacist(znovu);
        EXPECT_EQ(znovu.m_volbaUvazku, r.volbaPoNacteni);
    }
}

TEST_F(FirudajWizTest, AFirmBeingSetUpMovesToStageTwoAndAFinishedOneStaysAtZero)
{
    CBoKFirudajWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    nacist(wiz);
    ASSERT_EQ(wiz.Save(1), 0);
    // Stage 2 in the high word, the data version 1000 kept.
    EXPECT_EQ(verze(), (2 << 16) + 1000);

    Exec(QStringLiteral("UPDATE FIRMA SET verze = 1000"));
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(verze(), 1000);
}

TEST_F(FirudajWizTest, ClearingThePreliminaryDayIsRefusedWhileAUnitSettlesOnIt)
{
    Exec(QStringLiteral("UPDATE STAV_KONFIG SET denvyplpred = 5"));
    nacistKonfig();
    CBoKFirudajWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    nacist(wiz);
    ASSERT_EQ(wiz.m_denVyplPred, 5);

    // A unit settled at the normal date does not stop it.
    CDaoUtvarHodnoty utvar;
    utvar.utvnazev = QStringLiteral("Dílna");
    Ulozit([&] { data.InsertUtvar(true, kFirma, utvar); });
    EXPECT_EQ(napsatPredVyplatu(wiz, QStringLiteral("0")), 0);
    EXPECT_EQ(wiz.m_denVyplPred, 0);

    EXPECT_EQ(napsatPredVyplatu(wiz, QStringLiteral("6")), 0);
    utvar.utvnazev = QStringLiteral("Sklad");
    utvar.vyuctgr = 1;
    Ulozit([&] { data.InsertUtvar(true, kFirma, utvar); });
    EXPECT_EQ(napsatPredVyplatu(wiz, QStringLiteral("0")), CBoKFirudajWiz::kChybaUtvarPredem);
    EXPECT_EQ(wiz.m_denVyplPred, 6);
    // Another day is no clearing.
    EXPECT_EQ(napsatPredVyplatu(wiz, QStringLiteral("7")), 0);
    EXPECT_EQ(wiz.m_denVyplPred, 7);
}

TEST_F(FirudajWizTest, ReadOnlyWritesNothingAndCancellingAGuidedStepDropsTheFirm)
{
    CBoKFirudajWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    nacist(wiz);
    wiz.m_denVyplaty = 0;
    wiz.SetReadOnly(true);
    EXPECT_EQ(wiz.Validate(1), 0);
    EXPECT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(konfig(QStringLiteral("denvyplaty")), "10");
    EXPECT_EQ(verze(), (1 << 16) + 1000);

    // Cancelling outside a guided step keeps the firm; in a step it is dropped.
    wiz.ClearResults();
    EXPECT_EQ(wiz.m_denVyplaty, 0);
    EXPECT_EQ(wiz.m_jazyk, 1);
    EXPECT_EQ(casovyStav.GetFirma(), kFirma);
    wiz.m_krokovyRezim = true;
    wiz.ClearResults();
    EXPECT_EQ(casovyStav.GetFirma(), 0);
}

TEST_F(FirudajWizTest, ARefusedBudgetWriteLeavesTheConfigurationAsItWas)
{
    Exec(QStringLiteral("CREATE TRIGGER odmitnout_firma BEFORE UPDATE OF rozp_kapitola ON FIRMA "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CBoKFirudajWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    nacist(wiz);
    wiz.m_denVyplaty = 15;
    wiz.m_rozpocet.m_sKapitola = QStringLiteral("313");
    EXPECT_ANY_THROW(wiz.SaveShown(1));
    // Neither the row nor the configuration in memory took the new pay day.
    EXPECT_EQ(konfig(QStringLiteral("denvyplaty")), "10");
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetKonfig().denvyplaty, 10);
    EXPECT_EQ(verze(), (1 << 16) + 1000);
}

TEST_F(FirudajWizTest, TheLeaveButtonAsksWithThePagesUnsavedValues)
{
    CBoKFirudajWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    nacist(wiz);
    FirudajZpravy zpravy;
    wiz.SetZpravy(&zpravy);
    // 41 half days: 20 and a half days.
    wiz.m_narokDovol = 41;
    TestProgress progress;
    wiz.NastavitDovolenou(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), progress);
    ASSERT_EQ(zpravy.otazky.size(), 1);
    EXPECT_TRUE(zpravy.otazky[0].startsWith(QStringLiteral("5398: Tato volba provede")));
    EXPECT_TRUE(zpravy.otazky[0].contains(QStringLiteral("U VŠECH PRACOVNÍKŮ")));
    EXPECT_TRUE(zpravy.otazky[0].contains(QStringLiteral("[ 20 a půl dne]")))
        << zpravy.otazky[0].toStdString();
    // Answered No: no progress window opens.
    EXPECT_TRUE(progress.zaznam.isEmpty());
}

} // namespace
