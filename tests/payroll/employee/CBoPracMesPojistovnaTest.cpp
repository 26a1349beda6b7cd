/*
 * Checks how an employee month keeps its insurer in items 6100 and its social security
 * registration in item 6101. Insurer 1 is the current one and insurer 2 a change: the setters
 * rewrite, create or remove them, and the getters pick the valid one. GetZdrPojStav combines the
 * bits of `informace` with the relations' position into start and end marks, and UklidSrazky
 * writes these marks back into the items. An open month works the marks out anew, while a past
 * month reports the stored bits.
 */
#include "../PayrollTestSupport.h"
#include "payroll/base/ZabalText.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

// Item 6100 of an insurer: code in `pocjed`, number packed into the cost fields.
CBoMzdaS pojistovnaPolozka(quint8 cislo, qint32 kod, const QString& cisloPojistence,
                           quint16 informace, quint8 odkud = 0)
{
    const auto z = ZabalText(cisloPojistence);
    // The remaining fields get distinct values such as 11, 22, 33, 99 and 5, so that the tests can
    // tell a kept or copied field from a cleared one.
    return CBoMzdaS(11, 22, kod, 33, 44, 55, 66, 77, informace, 88, 99, 5, z[0], z[1],
                    quint32(z[2]), odkud, 6100, cislo);
}

TEST(ZabalTextTest, TenCharactersInThreeLittleEndianValues)
{
    // The first character goes into the lowest byte, so "1234" becomes 0x34333231. The third value
    // takes only "90"; the last two of the twelve characters are dropped.
    const auto z = ZabalText(QStringLiteral("123456789012"));
    EXPECT_EQ(z[0], 0x34333231);
    EXPECT_EQ(z[1], 0x38373635);
    EXPECT_EQ(z[2], 0x00003039);
    QString text;
    RozbalText(text, z[0], z[1], z[2]);
    EXPECT_EQ(text, QStringLiteral("1234567890"));

    const auto kratky = ZabalText(QStringLiteral("abc"));
    EXPECT_EQ(kratky[0], 0x00636261);
    EXPECT_EQ(kratky[1], 0);
    RozbalText(text, kratky[0], kratky[1], kratky[2]);
    EXPECT_EQ(text, QStringLiteral("abc"));

    const auto prazdny = ZabalText(QString());
    EXPECT_EQ(prazdny, (std::array<qint32, 3>{0, 0, 0}));
    RozbalText(text, 0, 0, 0);
    EXPECT_TRUE(text.isEmpty());
    // Only the low two bytes of the third value belong to the text.
    RozbalText(text, 0x34333231, 0x38373635, 0x41423039);
    EXPECT_EQ(text, QStringLiteral("1234567890"));
}

class CBoPracMesPojistovnaTest : public ::testing::Test
{
protected:
    CBoPracMes m_mesic{CAoObdobi(3, 2009)};
};

TEST_F(CBoPracMesPojistovnaTest, ValidInsurerIsTheChangeOnlyWhenItTakesEffectThisMonth)
{
    qint32 kod = -1;
    QString cislo = QStringLiteral("x");
    bool druh = true;
    // With no insurer the outputs keep the caller's values, so only the returned pointer tells
    // whether they were filled.
    EXPECT_EQ(m_mesic.GetZarazeniInfo(kod, cislo, druh), nullptr);
    EXPECT_EQ(kod, -1);
    EXPECT_EQ(cislo, QStringLiteral("x"));

    m_mesic.InsertPolozka(pojistovnaPolozka(1, 111, QStringLiteral("7001011234"), 0x02));
    m_mesic.InsertPolozka(pojistovnaPolozka(2, 211, QStringLiteral("99"), 0x00));
    // A carried-over insurer of an earlier month is never read.
    m_mesic.InsertPolozka(pojistovnaPolozka(1, 333, QStringLiteral("3"), 0x04, 2));
    EXPECT_NE(m_mesic.GetZarazeniInfo(kod, cislo, druh), nullptr);
    EXPECT_EQ(kod, 111);
    EXPECT_EQ(cislo, QStringLiteral("7001011234"));
    EXPECT_TRUE(druh);

    // Bit 0x04 alone makes the same change the valid insurer: 211 and "99" are read instead of
    // 111, and `druh` is false because this item has no 0x02.
    m_mesic.FindPolozka(0, 6100, 2)->informace = 0x04;
    const CBoMzdaS* platna = m_mesic.GetCisloPojistence(cislo);
    ASSERT_NE(platna, nullptr);
    EXPECT_EQ(platna->cislo, 2);
    EXPECT_EQ(cislo, QStringLiteral("99"));
    m_mesic.GetZarazeniInfo(kod, cislo, druh);
    EXPECT_EQ(kod, 211);
    EXPECT_FALSE(druh);
}

TEST_F(CBoPracMesPojistovnaTest, SettingTheInsurerRewritesOnlyItsRoleFields)
{
    // The setter rewrites insurer 1 but does not create it; without the item it returns false.
    EXPECT_FALSE(m_mesic.SetZdrPoj(111, QStringLiteral("1"), true));
    m_mesic.InsertPolozka(pojistovnaPolozka(1, 0, QString(), 0x30));
    EXPECT_TRUE(m_mesic.SetZdrPoj(207, QStringLiteral("8512121234"), true));
    const CBoMzdaS* p = m_mesic.FindPolozka(0, 6100, 1);
    EXPECT_EQ(p->pocjed, 207);
    // Only 0x02 is added, so the stored 0x10 and 0x20 stay. `cislo_zdroj` drops from 5 to 0, while
    // the other checked fields keep their values.
    EXPECT_EQ(p->informace, 0x32);
    EXPECT_EQ(p->cislo_zdroj, 0u);
    EXPECT_EQ(p->hodnota, 11);
    EXPECT_EQ(p->pocdal, 33);
    EXPECT_EQ(p->infoauto, 99);
    QString cislo;
    m_mesic.GetCisloPojistence(cislo);
    EXPECT_EQ(cislo, QStringLiteral("8512121234"));
    EXPECT_TRUE(m_mesic.SetZdrPoj(207, QStringLiteral("8512121234"), false));
    EXPECT_EQ(p->informace, 0x30);
}

TEST_F(CBoPracMesPojistovnaTest, ChangeOfInsurerIsRecordedUpdatedAndCancelled)
{
    // The two flags are `druh`, bit 0x02, and whether the change takes effect this month, bit
    // 0x04.
    EXPECT_FALSE(m_mesic.SetZmenaZdrPoj(111, QStringLiteral("1"), false, false));
    // While insurer 1 has no code the change rewrites it.
    m_mesic.InsertPolozka(pojistovnaPolozka(1, 0, QString(), 0x10));
    EXPECT_TRUE(m_mesic.SetZmenaZdrPoj(111, QStringLiteral("123"), false, true));
    EXPECT_EQ(m_mesic.FindPolozka(0, 6100, 1)->pocjed, 111);
    EXPECT_EQ(m_mesic.FindPolozka(0, 6100, 2), nullptr);

    // A different insurer creates insurer 2 from insurer 1's values.
    EXPECT_TRUE(m_mesic.SetZmenaZdrPoj(205, QStringLiteral("456"), true, true));
    const CBoMzdaS* p2 = m_mesic.FindPolozka(0, 6100, 2);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->pocjed, 205);
    EXPECT_EQ(p2->hodnota, 11);
    EXPECT_EQ(p2->sazba, 22);
    EXPECT_EQ(p2->pocdal, 33);
    // 0x10 is copied from insurer 1, the other two bits come from the arguments. The copy is
    // partial: `sazba_mes`, `infoauto` and `cislo_zdroj` start at 0.
    EXPECT_EQ(p2->informace, 0x10 | 0x02 | 0x04);
    EXPECT_EQ(p2->sazba_mes, 0);
    EXPECT_EQ(p2->infoauto, 0);
    EXPECT_EQ(p2->cislo_zdroj, 0u);

    // A second change rewrites insurer 2: from the next month now.
    EXPECT_TRUE(m_mesic.SetZmenaZdrPoj(211, QStringLiteral("789"), false, false));
    p2 = m_mesic.FindPolozka(0, 6100, 2);
    EXPECT_EQ(p2->pocjed, 211);
    EXPECT_EQ(p2->informace, 0x10);
    EXPECT_EQ(m_mesic.m_zarazeni.size(), 2u);

    // A change to exactly the current insurer removes the pending change.
    EXPECT_TRUE(m_mesic.SetZmenaZdrPoj(111, QStringLiteral("123"), false, true));
    EXPECT_EQ(m_mesic.FindPolozka(0, 6100, 2), nullptr);
    EXPECT_EQ(m_mesic.FindPolozka(0, 6100, 1)->pocjed, 111);
    // The change is already gone, so there is nothing to cancel; with a new change below the same
    // call returns true.
    EXPECT_FALSE(m_mesic.ZrusZmenuZdrPoj());

    m_mesic.SetZmenaZdrPoj(205, QStringLiteral("456"), false, true);
    EXPECT_TRUE(m_mesic.ZrusZmenuZdrPoj());
    EXPECT_EQ(m_mesic.FindPolozka(0, 6100, 2), nullptr);
}

// Marks of insurer 1 in an open month without a change, by the relations' position.
TEST_F(CBoPracMesPojistovnaTest, MarksWithoutChangeFollowTheRelationsPosition)
{
    struct Pripad
    {
        quint16 informace;
        qint8 stav;
        bool zacatek;
        bool konec;
    };
    // In these rows a start needs a position of 0 or more and either no 0x10 or 0x04 beside it. An
    // end comes from position 2 or 3, or from a negative position while 0x10 is set.
    const Pripad pripady[] = {
        {0x00, 0, true, false},   {0x00, 1, true, false},  {0x10, 0, false, false},
        {0x14, 1, true, false},   {0x00, 2, true, true},   {0x10, 3, false, true},
        {0x00, -1, false, false}, {0x10, -1, false, true}, {0x10, -2, false, true},
    };
    m_mesic.InsertPolozka(pojistovnaPolozka(1, 111, QStringLiteral("1"), 0));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.informace << " " << int(p.stav));
        m_mesic.FindPolozka(0, 6100, 1)->informace = p.informace;
        CBoPracMes::ZdrPojStav stav;
        // Old values go in first to show what is reset. Without insurer 2 the code becomes 0 and
        // the change flag false, but `cislo2` is left alone, so it means something only when
        // `kod2` is not 0.
        stav.cislo2 = QStringLiteral("keep");
        stav.kod2 = 5;
        stav.zmenaTentoMesic = true;
        m_mesic.GetZdrPojStav(stav, p.stav);
        EXPECT_EQ(stav.kod1, 111);
        EXPECT_EQ(stav.zacatek1, p.zacatek);
        EXPECT_EQ(stav.konec1, p.konec);
        EXPECT_EQ(stav.kod2, 0);
        EXPECT_FALSE(stav.zmenaTentoMesic);
        EXPECT_EQ(stav.cislo2, QStringLiteral("keep"));
    }
}

TEST_F(CBoPracMesPojistovnaTest, MarksWithAChange)
{
    struct Pripad
    {
        qint32 kod2;
        quint16 informace1;
        quint16 informace2;
        qint8 stav;
        bool zacatek1, konec1, zacatek2, konec2;
    };
    // At position 0, a change with 0x04 ends insurer 1 and starts insurer 2; without 0x04 insurer
    // 1 still ends, but insurer 2 has no marks yet. 0x30 gives a start where 0x10 does not,
    // because 0x20 is a stored start. With the same insurer, position -1 gives an end even without
    // 0x10, unlike a month with no change.
    const Pripad pripady[] = {
        // same insurer
        {111, 0x00, 0x00, 0, true, true, false, false},
        {111, 0x10, 0x00, 0, false, true, false, false},
        {111, 0x30, 0x00, 0, true, true, false, false},
        {111, 0x00, 0x00, -1, false, true, false, false},
        // change in this month
        {205, 0x10, 0x04, 0, false, true, true, false},
        {205, 0x00, 0x04, -1, false, false, false, false},
        // change from the next month
        {205, 0x00, 0x00, 0, true, true, false, false},
        {205, 0x10, 0x00, -1, false, true, false, false},
        {205, 0x00, 0x00, -2, false, false, false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.kod2 << " " << p.informace1 << " " << int(p.stav));
        // Each row needs its own month, or the items would pile up in the fixture's one.
        CBoPracMes mesic(CAoObdobi(3, 2009));
        mesic.InsertPolozka(pojistovnaPolozka(1, 111, QStringLiteral("1"), p.informace1));
        mesic.InsertPolozka(pojistovnaPolozka(2, p.kod2, QStringLiteral("2"), p.informace2 | 0x02));
        CBoPracMes::ZdrPojStav stav;
        mesic.GetZdrPojStav(stav, p.stav);
        EXPECT_EQ(stav.kod2, p.kod2);
        EXPECT_EQ(stav.cislo2, QStringLiteral("2"));
        EXPECT_TRUE(stav.druh2);
        EXPECT_EQ(stav.zmenaTentoMesic, (p.informace2 & 0x04) != 0);
        EXPECT_EQ(stav.zacatek1, p.zacatek1);
        EXPECT_EQ(stav.konec1, p.konec1);
        EXPECT_EQ(stav.zacatek2, p.zacatek2);
        EXPECT_EQ(stav.konec2, p.konec2);

        qint32 kod = 0;
        QString cislo;
        bool druh = false, konec = false, zacatek = false, tento = false;
        // These getters hand out the end before the start, the reverse of the row's order. Both
        // are bool, so swapped arguments would still compile; the row with 0x10 and 0x04 tells
        // them apart.
        mesic.GetZdrPojStav2(p.stav, kod, cislo, druh, konec, zacatek, tento);
        EXPECT_EQ(kod, p.kod2);
        EXPECT_EQ(zacatek, p.zacatek2);
        mesic.GetZdrPojStav1(p.stav, kod, cislo, druh, konec, zacatek);
        EXPECT_EQ(kod, 111);
        EXPECT_EQ(konec, p.konec1);
    }
}

// The pay run's clean-up stores the month's start and end marks into bits 0x20 and 0x40.
TEST_F(CBoPracMesPojistovnaTest, CleanUpStoresTheMarksOfTheMonth)
{
    const CBoSlozkyStav slozky;
    struct Pripad
    {
        quint16 informace;
        qint8 stav;
        quint16 vysledek;
    };
    // Both bits are worked out anew, not just added: 0x14 with a start gives 0x34, with an end too
    // 0x74, and the last row loses 0x60. The other bits stay.
    const Pripad jedina[] = {
        // registered, began this month (0x04): start; whole month, so no end
        {0x14, 0, 0x34},
        // the relation ends in the month: start and end
        {0x14, 2, 0x74},
        // not registered, begins and ends: both marks
        {0x00, 3, 0x60},
        // no relation in the month, never registered: stale marks go
        {0x60, -1, 0x00},
    };
    for (const Pripad& p : jedina) {
        SCOPED_TRACE(testing::Message() << p.informace << " " << int(p.stav));
        CBoPracMes mesic(CAoObdobi(3, 2009));
        mesic.InsertPolozka(pojistovnaPolozka(1, 111, QStringLiteral("1"), p.informace));
        mesic.UklidSrazky(slozky, -1, p.stav);
        const CBoMzdaS* p1 = mesic.FindPolozka(0, 6100, 1);
        ASSERT_NE(p1, nullptr);
        EXPECT_EQ(p1->informace, p.vysledek);
        EXPECT_EQ(p1->pocjed, 111);
        EXPECT_EQ(p1->hodnota, 11);
    }

    // A change in this month: insurer 1 ends (0x40), insurer 2 starts (0x20); both stay.
    m_mesic.InsertPolozka(pojistovnaPolozka(1, 111, QStringLiteral("1"), 0x10));
    m_mesic.InsertPolozka(pojistovnaPolozka(2, 205, QStringLiteral("2"), 0x04 | 0x02));
    m_mesic.UklidSrazky(slozky, -3, 0);
    ASSERT_NE(m_mesic.FindPolozka(0, 6100, 2), nullptr);
    // Insurer 1 already has 0x10, so it gets an end but no start.
    EXPECT_EQ(m_mesic.FindPolozka(0, 6100, 1)->informace, 0x10 | 0x40);
    EXPECT_EQ(m_mesic.FindPolozka(0, 6100, 2)->informace, 0x04 | 0x02 | 0x20);

    // A change from the next month: insurer 1 holds the whole month and waits (0x08); insurer
    // 2 goes. Any mode but -2 closes the marks.
    CBoPracMes dalsi(CAoObdobi(3, 2009));
    dalsi.InsertPolozka(pojistovnaPolozka(1, 111, QStringLiteral("1"), 0x00));
    dalsi.InsertPolozka(pojistovnaPolozka(2, 205, QStringLiteral("2"), 0x02));
    dalsi.UklidSrazky(slozky, 5, 0);
    EXPECT_EQ(dalsi.FindPolozka(0, 6100, 2), nullptr);
    ASSERT_NE(dalsi.FindPolozka(0, 6100, 1), nullptr);
    // The start is set because insurer 1 had no 0x10; the end comes from the change.
    EXPECT_EQ(dalsi.FindPolozka(0, 6100, 1)->informace, 0x20 | 0x40 | 0x08);
}

TEST_F(CBoPracMesPojistovnaTest, NoInsurerGivesEmptyState)
{
    CBoPracMes::ZdrPojStav stav;
    // Without insurer 1 the old values are cleared, `cislo2` included, which stays when only
    // insurer 2 is missing.
    stav.kod1 = 4;
    stav.cislo2 = QStringLiteral("x");
    stav.konec2 = true;
    m_mesic.GetZdrPojStav(stav, 0);
    EXPECT_EQ(stav.kod1, 0);
    EXPECT_TRUE(stav.cislo2.isEmpty());
    EXPECT_FALSE(stav.konec2);
}

TEST_F(CBoPracMesPojistovnaTest, SocialSecurityOfficeItem)
{
    qint32 urad = 7;
    QString cislo = QStringLiteral("x");
    // Unlike GetZarazeniInfo, these two getters clear their outputs when the item is missing.
    EXPECT_EQ(m_mesic.GetZarazeniUcet(urad), nullptr);
    EXPECT_EQ(urad, 0);
    EXPECT_EQ(m_mesic.GetCisloPojistenceSoc(cislo), nullptr);
    EXPECT_TRUE(cislo.isEmpty());
    EXPECT_FALSE(m_mesic.SetZarazeniUcet(QStringLiteral("1"), 5));
    EXPECT_TRUE(m_mesic.m_zarazeni.empty());

    // The values 40, 50 and 60 sit in the fields where an item 6100 holds the packed number. For
    // 6101 the number must go elsewhere, or the accounting assignment would be overwritten.
    m_mesic.InsertPolozka(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 40, 50, 60, 0, 6101, 1));
    EXPECT_TRUE(m_mesic.SetZarazeniUcet(QStringLiteral("4402151234"), 1234));
    EXPECT_NE(m_mesic.GetZarazeniUcet(urad), nullptr);
    EXPECT_EQ(urad, 1234);
    m_mesic.GetCisloPojistenceSoc(cislo);
    EXPECT_EQ(cislo, QStringLiteral("4402151234"));
    // The accounting assignment of the same item stays.
    quint32 zdroj = 0, zakazka = 0;
    qint32 stred = 0, cinnost = 0;
    m_mesic.GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka);
    EXPECT_EQ(zdroj, 3u);
    EXPECT_EQ(stred, 40);
    EXPECT_EQ(zakazka, 60u);
}

TEST(CBoPracMesPojistovnaPriznakyTest, FlagWordsSetAndClearTheirBitsOnly)
{
    // Bits are set in a nearly empty word and cleared in a full one to show that the neighbours
    // stay. With false and true, 0xFFFF loses only 0x02 and keeps 0x04, giving 0xFFFD; clearing
    // 0x20 and 0x40 gives 0xFF9F.
    EXPECT_EQ(SetPriznakDruhPojistence(0x0F00, true), 0x0F02);
    EXPECT_EQ(SetPriznakDruhPojistence(0xFFFF, false), 0xFFFD);
    EXPECT_EQ(SetPriznakyZmenyPojistovny(0x0100, true, true), 0x0106);
    EXPECT_EQ(SetPriznakyZmenyPojistovny(0xFFFF, false, true), 0xFFFD);
    EXPECT_EQ(SetPriznakyZacatekKonec(0x0001, true, false), 0x0021);
    EXPECT_EQ(SetPriznakyZacatekKonec(0xFFFF, false, false), 0xFF9F);
}

// A past month reports the stored marks, whatever the relations' position, and takes no change.
class CBoPracMesPojistovnaMinulyTest : public PeriodStateTest
{
};

TEST_F(CBoPracMesPojistovnaMinulyTest, PastMonthReportsStoredMarksAndIgnoresChanges)
{
    // Whether a month is past depends on the program's current period, so May 2009 must be set
    // before March 2009 is asked.
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(5, 2009);
    CBoPracMes mesic(CAoObdobi(3, 2009));
    mesic.InsertPolozka(pojistovnaPolozka(1, 111, QStringLiteral("1"), 0x10 | 0x40));
    CBoPracMes::ZdrPojStav stav;
    mesic.GetZdrPojStav(stav, 0);
    // In an open month 0x10 at position 0 gives no end. Here the stored 0x40 decides, and position
    // -1 changes nothing.
    EXPECT_FALSE(stav.zacatek1);
    EXPECT_TRUE(stav.konec1);
    mesic.GetZdrPojStav(stav, -1);
    EXPECT_FALSE(stav.zacatek1);
    EXPECT_TRUE(stav.konec1);

    mesic.InsertPolozka(pojistovnaPolozka(2, 205, QStringLiteral("2"), 0x20));
    mesic.GetZdrPojStav(stav, -2);
    EXPECT_FALSE(stav.zacatek1);
    EXPECT_TRUE(stav.konec1);
    EXPECT_TRUE(stav.zacatek2);
    EXPECT_FALSE(stav.konec2);

    // In an open month this would rewrite insurer 2 to 300; here the call returns false and 205
    // stays.
    EXPECT_FALSE(mesic.SetZmenaZdrPoj(300, QStringLiteral("9"), false, true));
    EXPECT_EQ(mesic.FindPolozka(0, 6100, 2)->pocjed, 205);
}

} // namespace
