// The employees' tax documents started from the report lists of the running program: the clerk
// picks the confirmation of taxable income, the settlement sheet or the list of changes in
// "Výběr sestav", creates it for the whole firm and exports it to PDF, which is read back.
//
// Each employee of the firm "Pila" has the income of January of the firm's year entered as
// his monthly income row, 20 000 with the employer's insurance 6 800, and his own yearly tax
// record of the year before settled in February: 240 000 with the insurance 81 600.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "common/CAoDanRok.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/MesicniPriznaky.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDanPrijmy.h"
#include "views/CUiVSestavView.h"

#include <gtest/gtest.h>

namespace {

using namespace urednik;

constexpr int kRocniSestavy = 44147;
constexpr int kMesicniSestavy = 44146;

class DanoveDokladyOknoTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override
    {
        const quint16 leden = quint16((m_rok % 100) * 100 + 1);
        s.SetPrijemMes(leden, 1, {0, 0, 20000, 680000, 4020, 0, 0, 0, 2070, 0, 0, 0, 0, 0});
        if (!s.GetDanRok(quint16(m_rok)))
            s.AddDanRokVlastni(quint16(m_rok), false);
        CAoDanRok* letos = s.GetDanRok(quint16(m_rok));
        ASSERT_NE(letos, nullptr);
        letos->SetObdobi(SetMesicniPriznaky(letos->obdobi, 1, 1, 1));
        // Last year's record as the clerk entered it, settled in February.
        s.AddDanRokVlastni(quint16(m_rok - 1), true);
        CAoDanRok* loni = s.GetDanRok(quint16(m_rok - 1));
        ASSERT_NE(loni, nullptr);
        loni->obdobi = SetMesicniPriznaky(0, 1, 12, 1);
        loni->zal_prijem = 240000;
        loni->zal_pojistne = 8160000;
        loni->zaloha = 48240;
        loni->popl_sleva = 24840;
        loni->SetZuctovani(true, quint16(leden + 1), 15);
    }

    // The clerk's setting of the settlement sheet: the settlement item is not demanded where
    // the yearly record names its settlement month.
    static void bezPolozkyZuctovani()
    {
        CBoCasovyStav* stav = CBoCasovyStav::ProgramovyStav();
        stav->AddTransRef();
        CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>()->SaveSestavaNastaveni(
            15, 1, 0, 0, false, QString(), QStringLiteral("1"), false);
        stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    }

    // The settlement sheets of last year created for the whole firm from the yearly reports and
    // exported.
    QStringList listyVypoctu()
    {
        bezPolozkyZuctovani();
        CUiVSestavView* view = sestavy(kRocniSestavy);
        if (!view)
            return {};
        vytvorit(view, 15);
        return exportovat(view, 15);
    }

    CUiVSestavView* sestavy(int pohled) { return vyberSestav(okno(), pohled); }

    static void vytvorit(CUiVSestavView* view, quint16 kod) { vytvoritSestavu(view, kod); }

    QStringList exportovat(CUiVSestavView* view, quint16 kod)
    {
        return exportovatSestavu(
            view, kod, m_folder.file(QStringLiteral("sestava-%1.PDF").arg(kod)), m_zpravy);
    }
};

// The confirmations of this year, last year and the year before, created in one run and
// exported on the forms of their years; rows of older years stored for the three kinds print
// on the forms of theirs.
TEST_F(DanoveDokladyOknoTest, TheConfirmationsOfTaxableIncomeInEachLayout)
{
    CUiVSestavView* view = sestavy(kRocniSestavy);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(vytvorit(view, 14));
    const struct
    {
        quint16 kod;
        const char* vzor;
        int stran;
    } vytvorene[] = {{14, "vzor c. 18", 3}, {22, "vzor c. 17", 3}};
    for (const auto& c : vytvorene) {
        SCOPED_TRACE(c.kod);
        const QStringList strany = exportovat(view, c.kod);
        ASSERT_EQ(strany.size(), c.stran);
        EXPECT_TRUE(strany[0].contains(QString::fromLatin1(c.vzor))) << strany[0].toStdString();
        EXPECT_TRUE(strany[0].contains(QStringLiteral("Absolon"))) << strany[0].toStdString();
        EXPECT_TRUE(strany[2].contains(QStringLiteral("Cerny")));
    }

    // Rows of older years for the three kinds, as a run of those years left them.
    CDBSestavy data;
    data.Init(*CBoCasovyStav::ProgramovyStav()->GetData(), *CBoCasovyStav::ProgramovyStav());
    std::vector<CAoDanPrijmyData> radky;
    const std::pair<quint16, const char*> starsi[] = {{14, "2007"}, {22, "2005"}, {23, "2004"}};
    for (const auto& [kod, rok] : starsi) {
        CAoDanPrijmyData d;
        d.pracovnik_id = m_pracovnici.value(0);
        d.kod_lst = kod;
        d.uplne_jmeno = QStringLiteral("Absolon Adam");
        d.obdobi = QString::fromLatin1(rok);
        d.popl_text =
            QStringLiteral("Adam Absolon\n800101/0006\nBrno 12\n\nP\n%1\n1-12\n").arg(d.obdobi);
        d.bod1_5 = QStringLiteral("240 000\n1-12\n\n240 000\n36 000\n\n\n");
        radky.push_back(d);
    }
    CDBSestavyDanPrijmy(data).WriteDanPrijmy(radky);
    const std::pair<quint16, const char*> vzory[] = {
        {14, "vzor c. 15"}, {22, "vzor c. 13"}, {23, "vzor c. 11"}};
    for (const auto& [kod, vzor] : vzory) {
        SCOPED_TRACE(kod);
        const QStringList strany = exportovat(view, kod);
        ASSERT_EQ(strany.size(), 1);
        EXPECT_TRUE(strany[0].contains(QString::fromLatin1(vzor))) << strany[0].toStdString();
        EXPECT_TRUE(strany[0].contains(QStringLiteral("240 000")));
        EXPECT_TRUE(strany[0].contains(QStringLiteral("Adam Absolon")));
    }
}

// The settlement sheet of last year, created for the whole firm: one page per employee on the
// form of the sheet's year; the list of changes of a pay-out and of a bulk recomputation.
TEST_F(DanoveDokladyOknoTest, TheSettlementSheetAndTheListsOfChanges)
{
    const QStringList strany = listyVypoctu();
    ASSERT_EQ(strany.size(), 3);
    EXPECT_TRUE(strany[0].contains(QStringLiteral("vzor c. 14"))) << strany[0].toStdString();
    EXPECT_TRUE(strany[0].contains(QStringLiteral("Absolon")));
    EXPECT_TRUE(strany[0].contains(QStringLiteral("240 000")));
    EXPECT_TRUE(strany[0].contains(QStringLiteral("2009")));

    // The messages as the pay-out (list 17) and the recomputation (list 37) write them.
    auto& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>();
    for (const quint16 kod : {quint16(17), quint16(37)}) {
        data.BeginVyuctZmeny(kod, kod == 17 ? 13 : 28, true);
        data.AddVyuctZmenaPrac(
            kod, m_pracovnici.value(1), QStringLiteral("Bílý Bedřich"), QStringLiteral("102"),
            kod == 17 ? QStringLiteral("Změna sazby daně") : QStringLiteral("Přepočet daně"),
            InitDatum(2010, 1, 31));
        data.EndVyuctZmeny(kod == 17 ? 13 : 28);
    }
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    CUiVSestavView* mesicni = sestavy(kMesicniSestavy);
    ASSERT_NE(mesicni, nullptr);
    for (const quint16 kod : {quint16(17), quint16(37)}) {
        SCOPED_TRACE(kod);
        const QStringList zmeny = exportovat(mesicni, kod);
        ASSERT_EQ(zmeny.size(), 1);
        EXPECT_TRUE(zmeny[0].contains(QStringLiteral("Bily Bedrich"))) << zmeny[0].toStdString();
        EXPECT_TRUE(zmeny[0].contains(kod == 17 ? QStringLiteral("Zmena sazby dane")
                                                : QStringLiteral("Prepocet dane")));
    }
}

// The sheet in the forms before 2009: a firm of each later year prints last year's sheet on
// the form of that year.
class DanoveDokladyStareOknoTest : public DanoveDokladyOknoTest,
                                   public ::testing::WithParamInterface<std::pair<int, const char*>>
{
protected:
    DanoveDokladyStareOknoTest() { m_rok = GetParam().first; }
};

TEST_P(DanoveDokladyStareOknoTest, TheSettlementSheetOfLastYear)
{
    const QStringList strany = listyVypoctu();
    ASSERT_EQ(strany.size(), 3);
    EXPECT_TRUE(strany[0].contains(QString::fromLatin1(GetParam().second)))
        << strany[0].toStdString();
    EXPECT_TRUE(strany[0].contains(QStringLiteral("Absolon")));
    EXPECT_TRUE(strany[0].contains(QString::number(m_rok - 1)));
}

INSTANTIATE_TEST_SUITE_P(Formulare, DanoveDokladyStareOknoTest,
                         ::testing::Values(std::pair<int, const char*>{2004, "vzor c. 9"},
                                           std::pair<int, const char*>{2005, "vzor c. 10"},
                                           std::pair<int, const char*>{2006, "vzor c. 11"},
                                           std::pair<int, const char*>{2008, "vzor c. 13"}));

} // namespace
