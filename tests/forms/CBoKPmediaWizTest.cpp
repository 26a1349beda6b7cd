#include "forms/CBoKPmediaWiz.h"

#include "MediaFixture.h"
#include "forms/CAoKontrolaPrvek.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

// A data set with users of firm 1; the medium is written through the controller alone.
class PmediaWizTest : public MediaFirmaTest
{
protected:
    static CAoVetnaPolozka polozka(quint8 skupina, quint8 poradi, const QString& nadpis)
    {
        CAoVetnaPolozka p;
        p.Set(0, skupina, poradi, 100 + poradi, 0, 10, 10, 1, {}, nadpis,
              CAoVetnaPolozka::kPlatebniMedium);
        return p;
    }

    // A medium that passes every check for format 1.
    static void platny(CBoKPmediaWiz& wiz)
    {
        wiz.SetTypMedia(1);
        CAoPlatebniMedium& m = wiz.m_medium;
        m.nazev = "KB";
        m.mena = "CZK";
        m.exp_cesta = "/tmp/kb";
        m.soubor1 = "TXT";
        m.nazev_klienta = "Firma";
        m.prideleny_kod = "ABC";
        m.cislo_pobocky = "01";
    }

    static QString nadpisy(const CBoVector<CAoVetnaPolozka>& v)
    {
        QString s;
        for (const CAoVetnaPolozka& p : v)
            s += p.m_sNadpis + QString::number(p.poradi);
        return s;
    }
};

TEST_F(PmediaWizTest, ValidationReportsTheFirstFailingCheckInOrder)
{
    struct Pripad
    {
        const char* popis;
        std::function<void(CBoKPmediaWiz&)> zmena;
        int kod;
    };
    const Pripad pripady[] = {
        {"valid", [](CBoKPmediaWiz&) {}, 0},
        // Only the seven offered formats: the information word holds four bits of it.
        {"format 0", [](CBoKPmediaWiz& w) { w.SetTypMedia(0); }, 15456},
        {"format 8", [](CBoKPmediaWiz& w) { w.SetTypMedia(8); }, 15456},
        {"format 5535",
         [](CBoKPmediaWiz& w) {
             w.SetTypMedia(5535);
             w.m_medium.nazev.clear();
         },
         15456},
        {"no name",
         [](CBoKPmediaWiz& w) {
             w.m_medium.nazev.clear();
             w.m_medium.mena.clear();
         },
         15426},
        {"no currency", [](CBoKPmediaWiz& w) { w.m_medium.mena.clear(); }, 15463},
        // Format 4 does not ask for the currency.
        {"format 4 without currency",
         [](CBoKPmediaWiz& w) {
             w.SetTypMedia(4);
             w.m_medium.mena.clear();
         },
         0},
        {"no folder", [](CBoKPmediaWiz& w) { w.m_medium.exp_cesta.clear(); }, 15422},
        {"start without stop", [](CBoKPmediaWiz& w) { w.m_medium.soubor_start = 1; }, 15412},
        {"stop below start",
         [](CBoKPmediaWiz& w) {
             w.m_medium.soubor_start = 5;
             w.m_medium.soubor_stop = 3;
         },
         15462},
        {"no next",
         [](CBoKPmediaWiz& w) {
             w.m_medium.soubor_start = 1;
             w.m_medium.soubor_stop = 9;
         },
         15413},
        {"next above stop",
         [](CBoKPmediaWiz& w) {
             w.m_medium.soubor_start = 1;
             w.m_medium.soubor_stop = 9;
             w.m_medium.soubor_next = 10;
         },
         15416},
        // Start 0 and next -1 (as an import may leave it): -1 < 0.
        {"negative next", [](CBoKPmediaWiz& w) { w.m_medium.soubor_next = -1; }, 15416},
        {"no extension", [](CBoKPmediaWiz& w) { w.m_medium.soubor1.clear(); }, 15411},
        // Format 6 asks client name, assigned code, branch number in this order.
        {"format 6 without client",
         [](CBoKPmediaWiz& w) {
             w.SetTypMedia(6);
             w.m_medium.nazev_klienta.clear();
             w.m_medium.cislo_pobocky.clear();
         },
         15404},
        {"no code",
         [](CBoKPmediaWiz& w) {
             w.m_medium.prideleny_kod.clear();
             w.m_medium.cislo_pobocky.clear();
         },
         15465},
        {"no branch", [](CBoKPmediaWiz& w) { w.m_medium.cislo_pobocky.clear(); }, 15464},
        // Format 7 ignores the three.
        {"format 7 without client",
         [](CBoKPmediaWiz& w) {
             w.SetTypMedia(7);
             w.m_medium.nazev_klienta.clear();
             w.m_medium.prideleny_kod.clear();
             w.m_medium.cislo_pobocky.clear();
         },
         0},
        {"bank code of three digits", [](CBoKPmediaWiz& w) { w.m_medium.ustav = "800"; }, 10083},
        {"bank code with a letter", [](CBoKPmediaWiz& w) { w.m_medium.ustav = "08A0"; }, 10083},
    };
    for (const Pripad& p : pripady) {
        CBoKPmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        platny(wiz);
        p.zmena(wiz);
        EXPECT_EQ(wiz.Validate(0), p.kod) << p.popis;
    }

    // "08 00" loses its blank and passes as 0800.
    CBoKPmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    platny(wiz);
    wiz.m_medium.ustav = "08 00";
    EXPECT_EQ(wiz.Validate(0), 0);
    EXPECT_EQ(wiz.m_medium.ustav, "0800");
    wiz.m_medium.nazev.clear();
    wiz.SetReadOnly(true);
    EXPECT_EQ(wiz.Validate(0), 0);
}

TEST_F(PmediaWizTest, HandOverModesEncodeAndDecode)
{
    // mode -> datum_predani: 1 -> 0, 2 with 3 days -> -3, 3 with 4 days -> 4, 4 -> 100, 5 -> 101
    EXPECT_EQ(CBoKPmediaWiz::KodujPredani(1, 7), 0);
    EXPECT_EQ(CBoKPmediaWiz::KodujPredani(2, 3), -3);
    EXPECT_EQ(CBoKPmediaWiz::KodujPredani(3, 4), 4);
    EXPECT_EQ(CBoKPmediaWiz::KodujPredani(4, 0), 100);
    EXPECT_EQ(CBoKPmediaWiz::KodujPredani(5, 0), 101);
    const std::pair<qint16, std::pair<quint16, int>> zpet[] = {
        {0, {1, 0}}, {-3, {2, 3}}, {4, {3, 4}}, {100, {4, 0}}, {101, {5, 0}}, {99, {3, 99}}};
    for (const auto& [datum, ocekavane] : zpet) {
        quint16 rezim = 0;
        quint8 dny = 0;
        CBoKPmediaWiz::DekodujPredani(datum, rezim, dny);
        EXPECT_EQ(rezim, ocekavane.first) << datum;
        EXPECT_EQ(dny, ocekavane.second) << datum;
    }
}

TEST_F(PmediaWizTest, LayoutItemsInsertMoveAndRemoveKeepTheNumberingGapFree)
{
    CBoKPmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    for (quint8 i = 1; i <= 3; ++i)
        wiz.PridatPolozku(polozka(2, i, QString(QChar(u'a' + i - 1))));
    EXPECT_EQ(nadpisy(wiz.m_detail), "a1b2c3");
    // A new item with order 2 moves b and c to 3 and 4.
    wiz.PridatPolozku(polozka(2, 2, "n"));
    EXPECT_EQ(nadpisy(wiz.m_detail), "a1n2b3c4");
    // Item 4 edited to order 1 goes to the top.
    wiz.FindPolozka(2, 4)->poradi = 1;
    wiz.PresunoutPolozku(2, 4);
    EXPECT_EQ(nadpisy(wiz.m_detail), "c1a2n3b4");
    // Removing item 2 of four renumbers 3 and 4 to 2 and 3.
    EXPECT_TRUE(wiz.ZrusitPolozku(2, 2));
    EXPECT_EQ(nadpisy(wiz.m_detail), "c1n2b3");
    EXPECT_FALSE(wiz.ZrusitPolozku(1, 1));
    EXPECT_TRUE(wiz.IsModified());
}

TEST_F(PmediaWizTest, ChoosingAPartCodeClearsTheFirstOtherComboHoldingIt)
{
    CBoKPmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    CAoKontrolaPrvek prvek(CBoKPmediaWiz::kIdPolCis2);
    prvek.m_polozky = {"<. . .>", "Předání - Měsíc"};
    prvek.m_data = {0, 2};
    prvek.m_nIndex = 1;
    // 5205 holds 2: choosing 2 in 5206 clears 5205.
    wiz.m_medium.pol_cis1 = 2;
    wiz.m_medium.pol_cis3 = 2;
    wiz.OnPolCis2Changed(1, prvek, 55, &wiz.m_medium.pol_cis2);
    EXPECT_EQ(wiz.m_medium.pol_cis2, 2);
    EXPECT_EQ(wiz.m_medium.pol_cis1, 0);
    EXPECT_EQ(wiz.m_medium.pol_cis3, 2);
    // In 5207 a code both others hold clears only 5206.
    wiz.m_medium.pol_cis1 = 2;
    wiz.m_medium.pol_cis3 = 0;
    prvek.m_nId = CBoKPmediaWiz::kIdPolCis3;
    wiz.OnPolCis3Changed(1, prvek, 55, &wiz.m_medium.pol_cis3);
    EXPECT_EQ(wiz.m_medium.pol_cis1, 2);
    EXPECT_EQ(wiz.m_medium.pol_cis2, 0);
    EXPECT_EQ(wiz.m_medium.pol_cis3, 2);
}

TEST_F(PmediaWizTest, SavingANewMediumWritesItsLayoutAndASecondSaveOnlyTheChanges)
{
    CBoKPmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    platny(wiz);
    wiz.m_oddelovac = 2;
    wiz.m_rezimPredani = CBoKPmediaWiz::kPredaniPred;
    wiz.m_pocetDnu = 3;
    wiz.PridatPolozku(polozka(1, 1, "H"));
    wiz.PridatPolozku(polozka(2, 1, "D1"));
    wiz.PridatPolozku(polozka(2, 2, "D2"));
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    const qint32 id = wiz.m_medium.pmedium_id;
    ASSERT_NE(id, 0);
    // info_medium = format 1 + 16 x separator 2 = 33; mode 2 with 3 days is -3.
    EXPECT_EQ(rows(QStringLiteral("SELECT info_medium, datum_predani FROM PLATEBNI_MEDIUM")),
              QStringList{"33|-3"});
    EXPECT_EQ(count(QStringLiteral("DETAIL_MEDIA"), QStringLiteral("pmedium_id = %1").arg(id)), 3);
    // The report-list entry takes the first number of the payment range, 16000.
    EXPECT_EQ(count(QStringLiteral("SESTAVY_LST"), QStringLiteral("kod_lst = 16000")), 1);

    CBoKPmediaWiz nacteny(nullptr, 0, ParamKontextu(casovyStav));
    nacteny.LoadMedium(id);
    EXPECT_EQ(nacteny.m_typMedia, 1);
    EXPECT_EQ(nacteny.m_oddelovac, 2);
    EXPECT_EQ(nacteny.m_rezimPredani, CBoKPmediaWiz::kPredaniPred);
    EXPECT_EQ(nacteny.m_pocetDnu, 3);
    EXPECT_EQ(nadpisy(nacteny.m_hlavicka), "H1");
    EXPECT_EQ(nadpisy(nacteny.m_detail), "D11D22");

    // Saving again after removing an item leaves two body rows, not a second copy of each.
    ASSERT_TRUE(wiz.ZrusitPolozku(2, 1));
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(count(QStringLiteral("DETAIL_MEDIA"), QStringLiteral("pmedium_id = %1").arg(id)), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT nadpis, poradi FROM DETAIL_MEDIA WHERE skupina = 2")),
              QStringList{"D2|1"});
}

// Handed the form context of its data set, a new medium is stored in it and read back from it,
// while the program holds another period state, one without a data set.
TEST_F(PmediaWizTest, AMediumIsStoredInTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);
    CBoKPmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(kontext);
    platny(wiz);
    wiz.PridatPolozku(polozka(2, 1, "D1"));
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    const qint32 id = wiz.m_medium.pmedium_id;
    ASSERT_NE(id, 0);
    EXPECT_EQ(count(QStringLiteral("DETAIL_MEDIA"), QStringLiteral("pmedium_id = %1").arg(id)), 1);

    CBoKPmediaWiz nacteny(nullptr, 0, ParamKontextu(casovyStav));
    nacteny.SetKontext(kontext);
    nacteny.LoadMedium(id);
    EXPECT_EQ(nadpisy(nacteny.m_detail), "D11");
}

} // namespace
