// The income confirmations for state social support: the yearly one from the stored monthly
// incomes of an employee, the monthly one from the March 2010 the program computed and stored,
// each made by its report source, printed into a PDF file and read back with pdftotext.

#include "PotvrzeniTisk.h"
#include "common/CAoPrijmySSPS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CBoZdrojPrijmySSP.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"
#include "support/ModalAnswers.h"
#include "support/PdfText.h"
#include "ui/CUiSestVybObdPrijSSP.h"
#include "ui/CUiVolbyZdroju.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstRok = 24;
constexpr quint16 kLstMesic = 48;

// The clerk picks the year 2009 of those offered.
class VolbaRoku2009 : public IVolbyZdroju
{
public:
    bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return false; }
    qint32 ZvolitObdobiPrijSSP(const QString& titulek,
                               const std::map<qint32, QString>& obdobi) override
    {
        m_titulek = titulek;
        m_nabidka = obdobi;
        return 2009;
    }
    QString m_titulek;
    std::map<qint32, QString> m_nabidka;
};

using PrijmySSPTiskTest = PotvrzeniTiskFixture;

TEST_F(PrijmySSPTiskTest, TheYearsStoredIncomesAreConfirmedWithTheIntervalOfTheEmployment)
{
    // 2009 stored month by month: 15 000 net in each month, 500 of benefits in April and 100
    // of compensation in May: 180 000, 500 and 100. The relation runs from 2005 to March 2010,
    // so the interval is the whole year.
    const qint32 id = odchazejici();
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    for (quint8 m = 1; m <= 12; ++m)
        s.m_prijmySSP.push_back(
            CAoPrijmySSPS(CAoObdobi(m, 2009), 0, 15000, m == 4 ? 500 : 0, m == 5 ? 100 : 0));
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    definiceTexty(kLstRok, CBoZdrojPrijmySSP::kKodData, QStringLiteral("2\n"), QString());
    VolbaRoku2009 volba;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePrijmySSP(tovarna, &volba);
    spustitZTovarny(kLstRok, tovarna);
    EXPECT_EQ(volba.m_nabidka, (std::map<qint32, QString>{{2009, QStringLiteral(" rok 2009 ")}}));

    std::vector<CAoPrijemSSPRadek> radky;
    CDBSestavyPrijemSSP(m_sestavy).LoadPrijemSSP(kLstRok, radky);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].rok, 2009);
    EXPECT_EQ(radky[0].prijem_cistmes, 180000);
    EXPECT_EQ(radky[0].dnp_pohyblive, 500);
    EXPECT_EQ(radky[0].nahrzp, 100);
    EXPECT_EQ(radky[0].pomer[2], QStringLiteral(" 1. 1.2009"));
    EXPECT_EQ(radky[0].pomer[3], QStringLiteral("31.12.2009"));

    TempFolder slozka;
    const QString cesta = tisknout(kLstRok, slozka);
    EXPECT_EQ(m_vytisknuto, 1);
    const QString text = PdfTextStrany(cesta, 1);
    for (const char* hledany :
         {"POTVRZENI PRIJMU", "Priloha k zadosti o davky socialni podpory",
          "za kalendarni rok 2009 ( 1. 1.2009 - 31.12.2009 )", "Prijmeni: Dvorak", "Jmeno: Petr",
          "rod.c: 700101/1234", "snizene o odvedene pojistne a zalohy na dan: 180 000",
          "vyplacenych v zahranici: 500", "Zuctovani provedl:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << text.toStdString();
    // With benefits paid by the employer no note on the office paying them.
    EXPECT_FALSE(text.contains(QStringLiteral("Poznamka")));
}

TEST_F(PrijmySSPTiskTest, TheComputedMonthIsConfirmedWithItsNetIncome)
{
    // March 2010: 20 000 less the tax 4 020 - 2 070 and the premiums 1 300 + 900 = 15 850; no
    // benefits, and the firm is no large organisation: the note on the office.
    const qint32 id = odchazejici();
    definiceTexty(kLstMesic, CBoZdrojPrijmySSPmes::kKodData, QString(), QString());
    spustitPotvrzeni(kLstMesic, nullptr);
    std::vector<CAoPrijemSSPRadek> radky;
    CDBSestavyPrijemSSP(m_sestavy).LoadPrijemSSP(kLstMesic, radky);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].pracovnik_id, id);
    EXPECT_EQ(radky[0].ctvrtleti, 3);
    EXPECT_EQ(radky[0].prijem_cistmes, 15850);
    EXPECT_EQ(radky[0].dnp_pohyblive, 0);
    EXPECT_EQ(radky[0].pomer[1], QStringLiteral(" 1. 3.2010\t31. 3.2010\t"));
    TempFolder slozka;
    const QString cesta = tisknout(kLstMesic, slozka);
    const QString text = PdfTextStrany(cesta, 1);
    for (const char* hledany : {"POTVRZENI PRIJMU", "datum vyplaty prijmu:", "15 850",
                                "Poznamka: platcem nemocenskych davek je sprava socialniho "
                                "zabezpeceni"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << text.toStdString();
}

TEST_F(PrijmySSPTiskTest, TheClerkPicksTheYearInTheDialogOfTheStoredYears)
{
    // Stored incomes of December 2008 (10 000) and of January 2009 (12 000): the dialog offers
    // 2009 first and 2008; the clerk moves to 2008 with the arrow key and confirms.
    const qint32 id = odchazejici();
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    s.m_prijmySSP.push_back(CAoPrijmySSPS(CAoObdobi(12, 2008), 0, 10000, 0, 0));
    s.m_prijmySSP.push_back(CAoPrijmySSPS(CAoObdobi(1, 2009), 0, 12000, 0, 0));
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    definiceTexty(kLstRok, CBoZdrojPrijmySSP::kKodData, QString(), QString());
    CUiVolbyZdroju volby(CBoFormKontext(*m_stav), nullptr);
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePrijmySSP(tovarna, &volby);
    ModalAnswers odpovedi(10000);
    QStringList nabidka;
    odpovedi.then([&nabidka](QWidget* okno) {
        auto* dialog = qobject_cast<CUiSestVybObdPrijSSP*>(okno);
        ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
        for (int i = 0; i < dialog->ObdobiCombo()->count(); ++i)
            nabidka << dialog->ObdobiCombo()->itemText(i);
        dialog->ObdobiCombo()->setFocus();
        QTest::keyClick(dialog->ObdobiCombo(), Qt::Key_Down);
        dialog->grab().save(QStringLiteral("PrijmySSPVyberRoku.png"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    spustitZTovarny(kLstRok, tovarna);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(nabidka, (QStringList{QStringLiteral(" rok 2009 "), QStringLiteral(" rok 2008 ")}));
    std::vector<CAoPrijemSSPRadek> radky;
    CDBSestavyPrijemSSP(m_sestavy).LoadPrijemSSP(kLstRok, radky);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].rok, 2008);
    EXPECT_EQ(radky[0].prijem_cistmes, 10000);
}

// The clerk closes the year dialog with Esc: no year is chosen and the run confirms nothing,
// though the dialog kept its preselected year.
TEST_F(PrijmySSPTiskTest, TheYearDialogClosedWithEscapeConfirmsNothing)
{
    const qint32 id = odchazejici();
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    s.m_prijmySSP.push_back(CAoPrijmySSPS(CAoObdobi(1, 2009), 0, 12000, 0, 0));
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    definiceTexty(kLstRok, CBoZdrojPrijmySSP::kKodData, QString(), QString());
    CUiVolbyZdroju volby(CBoFormKontext(*m_stav), nullptr);
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePrijmySSP(tovarna, &volby);
    ModalAnswers odpovedi(10000);
    odpovedi.then([](QWidget* okno) {
        auto* dialog = qobject_cast<CUiSestVybObdPrijSSP*>(okno);
        ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    spustitZTovarny(kLstRok, tovarna);
    EXPECT_TRUE(odpovedi.allGiven());
    std::vector<CAoPrijemSSPRadek> radky;
    CDBSestavyPrijemSSP(m_sestavy).LoadPrijemSSP(kLstRok, radky);
    EXPECT_TRUE(radky.empty());
}

TEST(CBoZdrojPrijmySSPInterval, TheRelationsAndTheQuartersWithIncomeSetTheInterval)
{
    using Z = CBoZdrojPrijmySSP;
    const COleDateTime f = InitDatum(2009, 1, 1);
    const COleDateTime l = InitDatum(2009, 12, 31);
    const auto text = [](const Z::Interval& i) {
        return QString(FormatDatum(i.od) + QStringLiteral(" - ") + FormatDatum(i.po)).toStdString();
    };
    const std::vector<quint16> celyRok{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // From 15 March to 20 November with income all year: the records move an end only into
    // another quarter, so the relation's dates stand.
    EXPECT_EQ(text(Z::SpocitatInterval(
                  2009, f, l, {{InitDatum(2009, 3, 15), InitDatum(2009, 11, 20)}}, celyRok)),
              "15. 3.2009 - 20.11.2009");
    // From 15 May without an end and income also in January to March: 1 January to L.
    EXPECT_EQ(text(Z::SpocitatInterval(2009, f, l, {{InitDatum(2009, 5, 15), InitDatumNull()}},
                                       {1, 2, 3, 6})),
              " 1. 1.2009 - 31.12.2009");
    // No relation, income only in the second quarter: 1 April to 30 June.
    EXPECT_EQ(text(Z::SpocitatInterval(2009, f, l, {}, {4, 5, 6})), " 1. 4.2009 - 30. 6.2009");
    // The year's months: in the current year to the month before it.
    EXPECT_EQ(Z::ObdobiRoku(2010, CAoObdobi(5, 2010)),
              std::pair(CAoObdobi(1, 2010), CAoObdobi(4, 2010)));
    EXPECT_EQ(Z::ObdobiRoku(2010, CAoObdobi(1, 2010)),
              std::pair(CAoObdobi(1, 2010), CAoObdobi(1, 2010)));
    EXPECT_EQ(CBoZdrojPrijmySSPctvrt::ObdobiCtvrtleti(2010, 2, CAoObdobi(8, 2010)),
              std::pair(CAoObdobi(4, 2010), CAoObdobi(6, 2010)));
    EXPECT_EQ(CBoZdrojPrijmySSPctvrt::ObdobiCtvrtleti(2010, 3, CAoObdobi(8, 2010)),
              std::pair(CAoObdobi(7, 2010), CAoObdobi(7, 2010)));
}

} // namespace
