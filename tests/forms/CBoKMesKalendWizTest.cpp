// The month sheet of a relation's working time: the month laid out on six weeks from Monday,
// the day minutes in and out, clearing, and an empty cell read as a day without work.

#include "forms/CBoKMesKalendWiz.h"

#include "forms/CAoKontrolaPrvek.h"

#include <array>
#include <gtest/gtest.h>

namespace {

CBoKMesKalendWiz::Dny dnyMesice()
{
    // Day d holds 400 + d minutes, so that every day is told apart.
    CBoKMesKalendWiz::Dny dny{};
    for (size_t d = 0; d < dny.size(); ++d)
        dny[d] = quint16(401 + d);
    return dny;
}

TEST(CBoKMesKalendWizTest, MonthLaidOutFromMonday)
{
    struct Mesic
    {
        quint8 mesic;
        quint16 rok;
        int prvni; // the cell of day 1: Monday 0 ... Sunday 6
        int dnu;
        const char* nadpis;
    };
    // 1 February 2009 and 1 March 2009 are Sundays, 1 June 2009 a Monday; February 2008 has
    // 29 days and begins on a Friday.
    for (const Mesic& m :
         {Mesic{2, 2009, 6, 28, "Únor 2009"}, Mesic{3, 2009, 6, 31, "Březen 2009"},
          Mesic{6, 2009, 0, 30, "Červen 2009"}, Mesic{2, 2008, 4, 29, "Únor 2008"}}) {
        SCOPED_TRACE(m.nadpis);
        CBoKMesKalendWiz wiz(nullptr, 0, {});
        wiz.SetMesic(12, CAoObdobi(m.mesic, m.rok), dnyMesice());
        EXPECT_EQ(wiz.m_hodnota, 12);
        EXPECT_EQ(wiz.m_prvni, m.prvni);
        EXPECT_EQ(wiz.m_dnu, m.dnu);
        EXPECT_EQ(wiz.m_nadpis, QString::fromUtf8(m.nadpis));
        for (int i = 0; i < CBoKMesKalendWiz::kBunek; ++i) {
            const bool den = i >= m.prvni && i < m.prvni + m.dnu;
            EXPECT_EQ(wiz.IsBunkaMesice(i), den) << i;
            EXPECT_EQ(wiz.m_popisky[size_t(i)],
                      den ? QStringLiteral(" %1 ").arg(i - m.prvni + 1) : QString())
                << i;
            // Day d's minutes in its cell; nothing outside the month, not even the values
            // given for days 29 to 31 of a shorter month.
            EXPECT_EQ(wiz.m_bunky[size_t(i)], den ? 400 + (i - m.prvni + 1) : 0) << i;
        }
    }
    // March 2009 needs the sixth week: day 31 is in cell 36.
    CBoKMesKalendWiz brezen(nullptr, 0, {});
    brezen.SetMesicPrazdny(0, CAoObdobi(3, 2009));
    EXPECT_EQ(brezen.m_popisky[36], QStringLiteral(" 31 "));
    EXPECT_TRUE(brezen.m_popisky[37].isEmpty());
}

TEST(CBoKMesKalendWizTest, CzechDayNamesMondayFirst)
{
    CBoKMesKalendWiz wiz(nullptr, 0, {});
    wiz.SetMesicPrazdny(0, CAoObdobi(1, 2010));
    const std::array<QString, 7> ocekavane = {
        QStringLiteral("po"), QStringLiteral("út"), QStringLiteral("st"), QStringLiteral("čt"),
        QStringLiteral("pá"), QStringLiteral("so"), QStringLiteral("ne")};
    EXPECT_EQ(wiz.m_nazvyDnu, ocekavane);
}

TEST(CBoKMesKalendWizTest, DaysComeBackAsTheyWereTypedOrCleared)
{
    CBoKMesKalendWiz wiz(nullptr, 0, {});
    wiz.SetMesic(1, CAoObdobi(2, 2009), dnyMesice());
    // Type 7:30 on 2 February (cell 7) and empty 3 February: no work that day.
    CAoKontrolaPrvek pondeli(8209);
    pondeli.m_text = QStringLiteral("7:30");
    wiz.OnBunka(CAoKontrolaData::kSmerSave, pondeli, 17, KontrolaPole(&wiz.m_bunky[7]));
    CAoKontrolaPrvek utery(8210);
    wiz.OnBunka(CAoKontrolaData::kSmerSave, utery, 17, KontrolaPole(&wiz.m_bunky[8]));
    EXPECT_TRUE(wiz.IsModified());

    // The caller's days after the month's 28th stay as they were.
    CBoKMesKalendWiz::Dny zpet;
    zpet.fill(9999);
    wiz.GetDny(zpet);
    for (size_t d = 0; d < 28; ++d) {
        const quint16 ocekavane = d == 1 ? 450 : d == 2 ? 0 : quint16(401 + d);
        EXPECT_EQ(zpet[d], ocekavane) << d + 1;
    }
    EXPECT_EQ(zpet[28], 9999);
    EXPECT_EQ(zpet[30], 9999);

    wiz.Vymazat();
    wiz.GetDny(zpet);
    for (size_t d = 0; d < 28; ++d)
        EXPECT_EQ(zpet[d], 0) << d + 1;

    // Cancelling puts the sheet back to its defaults.
    wiz.SetMesic(5, CAoObdobi(2, 2009), dnyMesice());
    wiz.ClearResults();
    EXPECT_EQ(wiz.m_hodnota, 0);
    EXPECT_EQ(wiz.m_prvni, 0);
    EXPECT_EQ(wiz.m_dnu, 0);
    EXPECT_EQ(wiz.m_bunky[10], 0);
    EXPECT_TRUE(wiz.m_popisky[10].isEmpty());
    EXPECT_FALSE(wiz.IsModified());
}

} // namespace
