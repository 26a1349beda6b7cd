#include "forms/CBoKDuplppWiz.h"

#include "ZruseniFixture.h"
#include "common/CAoPracPomerS.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

using DuplppW = CBoKDuplppWiz;

// The stored employee of the removal tests has relation 1 from 1 January 2010 without an end
// and relation 2 "Brigáda" from 1 January to 30 June 2010, both of kind 1 (period 2010).
class DuplppWizTest : public ZruseniTest
{
protected:
    static CAoPracPomerS importovany(quint8 druh, const COleDateTime& od, const COleDateTime& do_)
    {
        CAoPracPomerS p(0);
        p.pompopis = QStringLiteral("Dělník");
        p.SetDruhy(druh, druh);
        p.praczac = od;
        p.prackon = do_;
        return p;
    }

    static COleDateTime den(int rok, int mesic, int den)
    {
        return COleDateTime(rok, mesic, den, 0, 0, 0);
    }
};

// What the form proposes: a relation of the same kind overlapping a stored one is that one
// (merged, both combined, without asking); one overlapping a relation of another kind is asked
// about; one overlapping none is inserted as new.
TEST_F(DuplppWizTest, TheAnswerFollowsKindsAndDates)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    const struct
    {
        const char* pripad;
        quint8 druh;
        COleDateTime od;
        COleDateTime do_;
        QList<quint16> kandidati;
        int odpoved;
        bool zeptat;
        quint16 zobrazeny;
    } pripady[] = {
        {"same kind, overlapping the second",
         1,
         den(2010, 3, 1),
         den(2010, 5, 31),
         {2},
         7,
         false,
         2},
        {"same kind, the first candidate ended before",
         1,
         den(2010, 7, 1),
         InitDatumNull(),
         {2, 1},
         7,
         false,
         1},
        {"another kind, overlapping", 4, den(2010, 3, 1), InitDatumNull(), {2, 1}, 1, true, 2},
        {"after the candidate ended", 1, den(2010, 8, 1), den(2010, 9, 30), {2}, 1, false, 2},
    };
    for (const auto& p : pripady) {
        DuplppW w(nullptr, 0, ParamKontextu(casovyStav));
        w.LoadDuplicita(stroj(), importovany(p.druh, p.od, p.do_), p.kandidati);
        EXPECT_EQ(w.m_odpoved, p.odpoved) << p.pripad;
        EXPECT_EQ(w.m_zeptat, p.zeptat) << p.pripad;
        EXPECT_EQ(w.GetVybrany(), p.zobrazeny) << p.pripad;
        EXPECT_EQ(w.m_pocet, p.kandidati.size()) << p.pripad;
    }
}

// The columns and the merge by mode: new values, stored ones, or both combined (the earlier
// start, the later end, an open end staying open, the texts of the later relation).
TEST_F(DuplppWizTest, TheMergedColumnFollowsTheMode)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    DuplppW w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadDuplicita(stroj(), importovany(1, den(2010, 3, 1), den(2010, 9, 30)), {2});
    EXPECT_EQ(w.m_prijmeni, QStringLiteral("Nováková"));
    EXPECT_EQ(w.m_pocetText, QStringLiteral("1"));
    EXPECT_EQ(w.m_novy.popis, QStringLiteral("Dělník"));
    EXPECT_EQ(w.m_existujici.popis, QStringLiteral("Brigáda"));
    EXPECT_EQ(w.m_slouceni, DuplppW::kKombinovat);
    // Combined: 1 January (the stored start) to 30 September (the new end), "Dělník" (the new
    // relation began later).
    EXPECT_EQ(w.m_slouceny.popis, QStringLiteral("Dělník"));
    EXPECT_EQ(w.m_slouceny.zacatek, den(2010, 1, 1));
    EXPECT_EQ(w.m_slouceny.konec, den(2010, 9, 30));

    w.m_slouceni = DuplppW::kOpravitNovymi;
    w.Sloucit();
    EXPECT_EQ(w.m_slouceny.zacatek, den(2010, 3, 1));
    EXPECT_EQ(w.m_slouceny.popis, QStringLiteral("Dělník"));
    w.m_slouceni = DuplppW::kPonechatPuvodni;
    w.Sloucit();
    EXPECT_EQ(w.m_slouceny.popis, QStringLiteral("Brigáda"));
    EXPECT_EQ(w.m_slouceny.konec, den(2010, 6, 30));

    // With relation 1, which has no end, the combined relation stays open.
    DuplppW otevreny(nullptr, 0, ParamKontextu(casovyStav));
    otevreny.LoadDuplicita(stroj(), importovany(1, den(2010, 3, 1), den(2010, 9, 30)), {1});
    EXPECT_EQ(otevreny.m_slouceny.konec.GetStatus(), InitDatumNull().GetStatus());
    EXPECT_EQ(otevreny.m_slouceny.zacatek, den(2010, 1, 1));
}

// The index brings another candidate at the next load; cancelling returns to the defaults.
TEST_F(DuplppWizTest, PagingAndCancel)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    DuplppW w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadDuplicita(stroj(), importovany(4, den(2011, 1, 1), InitDatumNull()), {1, 2});
    EXPECT_EQ(w.GetVybrany(), 1);
    w.m_index = 2;
    w.AfterLoad();
    EXPECT_EQ(w.GetVybrany(), 2);
    EXPECT_EQ(w.m_existujici.popis, QStringLiteral("Brigáda"));
    w.ClearResults();
    EXPECT_EQ(w.m_pocet, 1);
    EXPECT_EQ(w.GetVybrany(), 0);
    EXPECT_EQ(w.m_odpoved, DuplppW::kVlozit);
}

} // namespace
