#include "forms/CBoKProhlaseniWiz.h"

#include "ProhlaseniFixture.h"
#include "common/CAoDanRok.h"
#include "common/CAoRodinaS.h"
#include "common/MesicniPriznaky.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKXPomerWiz.h"
#include "forms/CUiCalendarList.h"
#include "forms/IKontrolaZpravy.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <list>

namespace {

// The first row of a declaration signed from April with the relief, in April 2010: January to
// March before the start (12), April the current month (1 + 4), the later months signed (1)
// and after the last month in force, which is the current one (1 + 8).
constexpr std::array<quint8, 12> kPodepsanoOdDubna{12, 12, 12, 5, 9, 9, 9, 9, 9, 9, 9, 9};

// The months of a row as the form's calendar list shows them.
std::array<quint8, 12> mesiceRadku(const CBoKProhlaseniWiz& w, int radek)
{
    CUiCalendarList seznam(CUiCalendarList::kObrazkyProhlaseni, 24);
    seznam.SetupColumns();
    w.FillMesice(radek, seznam);
    return seznam.GetShown();
}

// A record without a declaration gets one with every month not signed and withheld, so the
// withholding choice shows ticked; the labels follow the year.
TEST_F(ProhlaseniTest, LoadingARecordWithoutDeclarationAddsAnUnsignedOne)
{
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    nacist(w);
    ASSERT_NE(prohlaseni(), nullptr);
    EXPECT_EQ(prohlaseni()->obdobi, 0);
    EXPECT_EQ(w.m_anHodnota[0], 0);
    EXPECT_EQ(w.m_anHodnota[1], 1);
    EXPECT_EQ(w.m_anHodnota[2], 0);
    EXPECT_EQ(w.m_ahBitmapa[1], CBoKProhlaseniWiz::kBmpZaskrtnuto);
    EXPECT_EQ(w.m_ahBitmapa[0], CBoKProhlaseniWiz::kBmpNezaskrtnuto);
    EXPECT_EQ(w.m_strSrazkova, QStringLiteral("Nepodepsal, danit do 5000 Kč srážkově"));
    EXPECT_EQ(w.m_strZalohova, QStringLiteral("Nepodepsal, danit vždy zálohově 15%"));
    EXPECT_EQ(w.m_strInvalidita12, QStringLiteral("na invaliditu 1. a 2. stupně"));
    EXPECT_EQ(w.m_strInvalidita3, QStringLiteral("na invaliditu 3. stupně"));
}

// A new employee in April: signed with the relief on the taxpayer from April to December.
TEST_F(ProhlaseniTest, NewEmployeeIsSignedFromTheMonthInUse)
{
    stroj().SetStav(5);
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadNovy(stroj());
    w.AfterLoad();
    ASSERT_NE(prohlaseni(), nullptr);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), (Mesice{0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(w.m_anHodnota[0], 1);
    EXPECT_EQ(w.m_anHodnota[3], 1);
    w.m_strDic = QStringLiteral("CZ8555120002");
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(rok2010()->dic_drezid, QStringLiteral("CZ8555120002"));
    EXPECT_EQ(stroj().GetStav(), 6) << "the guided sequence goes on past the declaration";
}

// Dropping the declaration in the guided sequence drops the employee being entered; outside
// it the employee stays open.
TEST_F(ProhlaseniTest, DroppingTheGuidedDeclarationDropsTheNewEmployee)
{
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    nacist(w);
    w.m_strDic = QStringLiteral("CZ8555120002");
    EXPECT_EQ(w.ClearResults(), 0);
    EXPECT_EQ(w.m_strDic, QString());
    EXPECT_TRUE(stroj().IsOtevren());

    stroj().SetStav(5);
    pristup.krok = 'e';
    CBoKProhlaseniWiz novy(nullptr, 0, ParamKontextu(casovyStav));
    novy.LoadNovy(stroj());
    EXPECT_EQ(novy.ClearResults(), 0);
    EXPECT_FALSE(stroj().IsOtevren());
}

// The three declaration choices rewrite the year from the month in use; unticking does
// nothing. The relief on the taxpayer follows the run of signed months.
TEST_F(ProhlaseniTest, DeclarationChoicesRewriteTheRestOfTheYear)
{
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    nacist(w);
    // January to March signed without the relief (2), as a clerk entered them.
    prohlaseni()->obdobi = SetMesicniPriznaky(0, 1, 3, 2);
    w.AfterLoad();

    zaskrtnout(w, 0, true, &CBoKProhlaseniWiz::OnPodepsal);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), (Mesice{2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(w.m_anHodnota[0], 1);
    EXPECT_EQ(w.m_anHodnota[3], 1);
    zaskrtnout(w, 0, false, &CBoKProhlaseniWiz::OnPodepsal);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), (Mesice{2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3}));

    // Signed April to August only: the taxpayer's relief changes April to August.
    prohlaseni()->obdobi = SetMesicniPriznaky(SetMesicniPriznaky(0, 4, 8, 3), 9, 12, 1);
    w.AfterLoad();
    zaskrtnout(w, 3, false, &CBoKProhlaseniWiz::OnPoplatnik);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), (Mesice{0, 0, 0, 2, 2, 2, 2, 2, 1, 1, 1, 1}));
    zaskrtnout(w, 3, true, &CBoKProhlaseniWiz::OnPoplatnik);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), (Mesice{0, 0, 0, 3, 3, 3, 3, 3, 1, 1, 1, 1}));

    // Advance tax (1) and withholding (0) from April on.
    zaskrtnout(w, 2, true, &CBoKProhlaseniWiz::OnZalohova);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(w.m_anHodnota[2], 1);
    zaskrtnout(w, 1, true, &CBoKProhlaseniWiz::OnSrazkova);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), Mesice{});
    // Not signed in April: the taxpayer's relief has no run to change.
    zaskrtnout(w, 3, true, &CBoKProhlaseniWiz::OnPoplatnik);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), Mesice{});
}

// The invalidity relief follows the run of months signed with the taxpayer's relief and
// clears the months after it; an entry left without a month goes.
TEST_F(ProhlaseniTest, InvalidityReliefFollowsTheTaxpayersRun)
{
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    nacist(w);
    // Signed with the relief April to September, without it October to December.
    prohlaseni()->obdobi = SetMesicniPriznaky(SetMesicniPriznaky(0, 4, 9, 3), 10, 12, 2);
    w.AfterLoad();
    zaskrtnout(w, 4, true, &CBoKProhlaseniWiz::OnInvalidita12);
    const CAoProhlaseniPolozka* inv = rok2010()->FindPolozkaKod2(3, 0);
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(mesice(inv->obdobi), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(w.m_anHodnota[4], 1);
    zaskrtnout(w, 4, false, &CBoKProhlaseniWiz::OnInvalidita12);
    EXPECT_EQ(rok2010()->FindPolozkaKod2(3, 0), nullptr);
    EXPECT_EQ(w.m_apPolozka[4], nullptr);
}

// Children fill a window of four rows; the first free row adds a child.
TEST_F(ProhlaseniTest, ChildRowsAreAWindowOverTheChildEntries)
{
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    nacist(w);
    prohlaseni()->obdobi = SetMesicniPriznaky(0, 1, 12, 3);
    for (const char* jmeno : {"Adam", "Bára", "Cyril", "Dana", "Eva"}) {
        const quint16 cislo = dite(QString::fromUtf8(jmeno));
        ASSERT_EQ(w.SetMesiceRozsah(nullptr, 2, qint16(cislo), true, 4, 12, 1, 0, true, true), 0);
    }
    EXPECT_EQ(w.m_nPocetDeti, 5u);
    w.m_nPosunDeti = 2;
    w.AfterLoad();
    // Entries 2 to 4 (Cyril, Dana, Eva) in rows 7 to 9; row 10 adds.
    EXPECT_TRUE(w.m_astrRadek[0].contains(QStringLiteral("Cyril")));
    EXPECT_TRUE(w.m_astrRadek[2].contains(QStringLiteral("Eva")));
    EXPECT_EQ(w.m_apPolozka[10], nullptr);
    EXPECT_EQ(w.m_ahBitmapa[9], CBoKProhlaseniWiz::kBmpOprava);
    EXPECT_EQ(w.m_ahBitmapa[10], CBoKProhlaseniWiz::kBmpNova);
    EXPECT_EQ(w.m_ahBitmapa[11], CBoKProhlaseniWiz::kBmpNova);
    EXPECT_EQ(w.m_ahBitmapa[12], 0);
    EXPECT_TRUE(w.JeDiteNarozene(w.m_apPolozka[7], CAoObdobi(4, 2010)));
    EXPECT_FALSE(w.JeDiteNarozene(w.m_apPolozka[7], CAoObdobi(5, 2005)));

    // Removing a child's last months removes the entry and moves the window back.
    CAoProhlaseniPolozka* eva = w.m_apPolozka[9];
    ASSERT_EQ(w.SetMesiceRozsah(eva, 2, 0, false, 1, 12, 1, 0, false, true), 0);
    EXPECT_EQ(w.m_nPosunDeti, 1);
    w.AfterLoad();
    EXPECT_EQ(w.m_nPocetDeti, 4u);
}

// The engine's check refuses what the declaration cannot hold, and the store then changes
// nothing.
TEST_F(ProhlaseniTest, TheEngineRefusesEntriesTheDeclarationCannotHold)
{
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    nacist(w);
    const auto pos = stroj().FindDanRokPos(2010);
    const quint16 cislo = dite(QStringLiteral("Adam"));
    struct Pripad
    {
        const char* popis;
        quint16 kod;
        qint16 clen;
        qint32 maska;
        int chyba;
    };
    const Pripad pripady[] = {
        {"a second declaration", 1, 0, 3, 15988},
        {"a child's value 3", 2, qint16(cislo), SetMesicniPriznaky(0, 4, 4, 3), 15986},
        {"a bit above the past-month mark", 3, 0, 1 << 25, 15986},
        {"a child without its family member", 2, 99, 1, 15987},
        {"studies of a child, not a school", 6, qint16(cislo), 1, 15987},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        const size_t pred = rok2010()->polozky.size();
        EXPECT_EQ(stroj().StoreRocniPolozka(pos, p.kod, 0, p.clen, p.maska, false, true), p.chyba);
        EXPECT_EQ(rok2010()->polozky.size(), pred);
    }
    EXPECT_EQ(stroj().StoreRocniPolozka(pos, 2, 0, qint16(cislo), 1, false, true), 0);
    EXPECT_EQ(stroj().StoreRocniPolozka(pos, 2, 0, qint16(cislo), 1, false, true), 15988)
        << "a second entry of the same child";
    EXPECT_EQ(stroj().DeleteRocniPolozka(pos, *prohlaseni(), false, true), 15989);
    EXPECT_NE(prohlaseni(), nullptr);
    EXPECT_EQ(stroj().CheckProhlaseni(stroj().m_danRoky.end()), 15985);
}

// An entry's number is one byte. With 255 children entered, a 256th would wrap to number 0 and
// the one after it collide with number 1 and be lost while the form reported it stored: the
// 256th is refused with a message and the record keeps its entries as they were.
TEST_F(ProhlaseniTest, TheEntryAfterTheLastNumberOfItsCodeIsRefused)
{
    struct Zpravy : IKontrolaZpravy
    {
        void ShowChyba(int kod, const QString& text) override { chyby.append({kod, text}); }
        bool AskAnoNe(int, const QString&) override { return true; }
        void FocusPole(int, int) override {}
        QList<QPair<int, QString>> chyby;
    } zpravy;
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetZpravy(&zpravy);
    nacist(w);
    prohlaseni()->obdobi = SetMesicniPriznaky(0, 1, 12, 3);
    for (int i = 1; i <= 255; ++i) {
        const quint16 cislo = dite(QString::number(i));
        ASSERT_EQ(w.SetMesiceRozsah(nullptr, 2, qint16(cislo), true, 4, 12, 1, 0, true, true), 0)
            << i;
    }
    ASSERT_EQ(w.m_nPocetDeti, 255u);
    const std::list<CAoProhlaseniPolozka> pred = rok2010()->polozky;

    const quint16 posledni = dite(QStringLiteral("256"));
    EXPECT_EQ(w.SetMesiceRozsah(nullptr, 2, qint16(posledni), true, 4, 12, 1, 0, true, true),
              48393);
    EXPECT_EQ(zpravy.chyby,
              (QList<QPair<int, QString>>{
                  {48393, QStringLiteral("Položku prohlášení nelze přidat: záznam má již 255 "
                                         "položek tohoto druhu.")}}));
    EXPECT_EQ(rok2010()->polozky, pred);
    EXPECT_EQ(rok2010()->FindPolozkaKod2(2, qint16(posledni)), nullptr);
    EXPECT_EQ(w.m_nPocetDeti, 255u);
    // Another code still takes its first entry.
    EXPECT_EQ(w.SetMesiceRozsah(nullptr, 3, 0, true, 4, 12, 1, 0, true, true), 0);
    ASSERT_NE(rok2010()->FindPolozkaKod2(3, 0), nullptr);
    EXPECT_EQ(rok2010()->FindPolozkaKod2(3, 0)->cislo, 1);
}

// The month rows: the current month marked, months before the employee's start not
// applicable, a child row without an entry wholly not applicable.
TEST_F(ProhlaseniTest, MonthRowsShowTheStartAndTheMonthInUse)
{
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    nacist(w);
    prohlaseni()->obdobi = SetMesicniPriznaky(0, 4, 12, 3);
    w.AfterLoad();
    EXPECT_EQ(mesiceRadku(w, 0), kPodepsanoOdDubna);
    const std::array<quint8, 12> osmy = mesiceRadku(w, 7);
    EXPECT_EQ(osmy[0], CUiCalendarList::kPredPrvnim);
    EXPECT_EQ(osmy[11], CUiCalendarList::kPredPrvnim);
    EXPECT_EQ(CBoKProhlaseniWiz::GetPrvniMesic(true, CAoObdobi(4, 2009), CAoObdobi(4, 2010)), 0);
}

// Handed the form context of its data set, the month rows mark that firm's current month,
// while the program holds another period state, one without a data set or a period.
TEST_F(ProhlaseniTest, TheMonthRowsTakeTheContextTheyAreHanded)
{
    stroj().AddDanRokVlastni(2010, true);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetKontext(CBoFormKontext(casovyStav));
    w.LoadRok(stroj(), stroj().FindDanRokPos(2010));
    w.AfterLoad();
    ASSERT_NE(prohlaseni(), nullptr);
    prohlaseni()->obdobi = SetMesicniPriznaky(0, 4, 12, 3);
    w.AfterLoad();
    EXPECT_EQ(mesiceRadku(w, 0), kPodepsanoOdDubna);
}

// The mortgage row of the current period: the lender's name and the amounts of the record,
// the yearly interest in crowns and, with participants, the monthly reduction.
TEST_F(ProhlaseniTest, TheMortgageRowShowsTheRecordsAmounts)
{
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    nacist(w);
    prohlaseni()->obdobi = SetMesicniPriznaky(0, 1, 12, 3);
    CAoRodinaS veritel;
    veritel.pomer = CAoRodinaS::kVeritel;
    veritel.prijmeni_nazev = QStringLiteral("Stavební spořitelna");
    const quint16 cislo = stroj().AddRodina(veritel)->cislo_prisl;
    ASSERT_EQ(stroj().StoreRocniPolozka(stroj().FindDanRokPos(2010), 7, 0, qint16(cislo),
                                        SetMesicniPriznaky(0, 4, 12, 1), false, true),
              0);
    // 40 000.00 crowns a year: the monthly allowance of housing-loan interest ended with
    // 2005 (its monthly limit is 0 from 2006), so in 2010 the monthly reduction is 0.
    rok2010()->SetHypoteka(4000000, 12, 1);
    w.AfterLoad();
    ASSERT_NE(w.m_apPolozka[CBoKProhlaseniWiz::kRadekHypoteky], nullptr);
    EXPECT_TRUE(w.m_astrRadek[7].contains(QStringLiteral("Stavební spořitelna")));
    EXPECT_EQ(w.m_astrRadek[9], QStringLiteral("Roční částka:40000 ;měsíční částka:0"));
    EXPECT_EQ(w.m_ahBitmapa[CBoKProhlaseniWiz::kRadekHypoteky], CBoKProhlaseniWiz::kBmpOprava);

    rok2010()->SetHypoteka(4000000, 12, 0);
    w.AfterLoad();
    EXPECT_EQ(w.m_astrRadek[9], QStringLiteral("Měsíční částka:40000"));
}

} // namespace

namespace {

// A past month of 2005 with the declaration's loan (the other party of the contract counted):
// ticking the relief sets March and adds the month's interest item, 20 000 Kč a year over 12
// months and 2 participants giving 833 a month, 800 in whole hundreds; unticking clears March
// and removes the item. The loan's row shows the month's item while there is one.
TEST_F(ProhlaseniTest, APastMonthsLoanSetsTheMonthsInterestItem)
{
    CAoRodinaS uver;
    uver.pomer = CAoRodinaS::kVeritel;
    uver.prijmeni_nazev = QStringLiteral("Druhý");
    uver.rodcislo_ico = QStringLiteral("1234567890");
    const quint16 cislo = stroj().AddRodina(uver)->cislo_prisl;
    stroj().AddDanRokVlastni(2005, true);
    auto pos = stroj().FindDanRokPos(2005);
    ASSERT_EQ(stroj().StoreRocniPolozka(pos, CBoKProhlaseniWiz::kKodHypoteka, 0, qint16(cislo),
                                        SetMesicniPriznaky(0, 1, 2, 1), false, false),
              0);
    casovyStav.SelectMinuleObdobi(CAoObdobi(3, 2005));
    CBoKProhlaseniWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadRok(stroj(), pos);
    CAoProhlaseniPolozka* polozka = pos->FindPolozkaKod2(CBoKProhlaseniWiz::kKodHypoteka, cislo);
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(w.SetHypoteka(polozka, qint16(cislo), 3, 2000000, 12, 2, true, 0, 1, 0), 0);
    polozka = pos->FindPolozkaKod2(CBoKProhlaseniWiz::kKodHypoteka, cislo);
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(mesice(polozka->obdobi), (Mesice{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const CBoMzdaS* mzda = stroj().GetPracMes()->FindUrokyHypotek(cislo);
    ASSERT_NE(mzda, nullptr);
    EXPECT_EQ(mzda->hodnota, 800);
    EXPECT_EQ(mzda->sazba, 2000000);
    EXPECT_EQ(mzda->pocjed, 12);
    EXPECT_EQ(mzda->cislo_cinnost, 2);
    // The row shows the month's item: its yearly interest in crowns and its monthly reduction.
    w.AfterLoad();
    ASSERT_NE(w.m_apPolozka[CBoKProhlaseniWiz::kRadekHypoteky], nullptr);
    EXPECT_TRUE(w.m_astrRadek[7].contains(QStringLiteral("Druhý")));
    EXPECT_EQ(w.m_astrRadek[9], QStringLiteral("Roční částka:20000 ;měsíční částka:800"));

    EXPECT_EQ(w.SetHypoteka(polozka, qint16(cislo), 3, 2000000, 12, 2, false, 0, 1, 0), 0);
    polozka = pos->FindPolozkaKod2(CBoKProhlaseniWiz::kKodHypoteka, cislo);
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(mesice(polozka->obdobi), (Mesice{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stroj().GetPracMes()->FindUrokyHypotek(cislo), nullptr);
    // Without the month's item the loan gave nothing that month: the row is the one for a new
    // loan.
    w.AfterLoad();
    EXPECT_EQ(w.m_apPolozka[CBoKProhlaseniWiz::kRadekHypoteky], nullptr);
    EXPECT_TRUE(w.m_astrRadek[9].isEmpty());
    casovyStav.SelectMinuleObdobi(CAoObdobi());
}

} // namespace
