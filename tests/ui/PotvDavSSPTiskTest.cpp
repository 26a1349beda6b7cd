// The income documents for state social support printed into a PDF file and read back with
// pdftotext: the monthly document of the March 2010 the program computed and stored, and the
// yearly documents of seven employees as their source stores them.

#include "PotvrzeniTisk.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoZdrojPotvDavSSP.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotvrz.h"
#include "support/ModalAnswers.h"
#include "support/PdfText.h"
#include "ui/CUiSestVybObdOdDo.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace {

class VolbaBreznaDokladu : public IVolbaObdobi
{
public:
    int Zvolit(const std::vector<CAoObdobi>&, const QString&, quint16, CAoObdobi& od, CAoObdobi& po,
               bool, bool) override
    {
        od = po = CAoObdobi(3, 2010);
        return 1;
    }
};

// A stored row of an employee "<surname> Jan" (birth number 800101123i) with its span and its
// sums i0 to i6 (taxable income, car, compensation, first days of incapacity, benefits,
// premiums, tax).
CAoPotvDavSSPRadek radekDokladu(const char* prijmeni, int i, const COleDateTime& od,
                                const COleDateTime& po, const std::array<qint32, 7>& castky)
{
    CAoPotvDavSSPRadek r;
    r.prijmeni = QString::fromUtf8(prijmeni);
    r.jmeno = QStringLiteral("Jan");
    r.rodne_cislo = QStringLiteral("800101123%1").arg(i);
    r.dateOd = od;
    r.dateDo = po;
    r.zdanit_prij_zavcin = castky[0];
    r.prij_uziv_vozidla = castky[1];
    r.nahrada_mzdy = castky[2];
    r.prij_pracnesch = castky[3];
    r.davky_nempoj = castky[4];
    r.odpocet_soczab = castky[5];
    r.odpocet_dane_zprijmu = castky[6];
    return r;
}

using PotvDavSSPTiskTest = PotvrzeniTiskFixture;
using Ssp = CBoZdrojPotvDavSSP;

TEST_F(PotvDavSSPTiskTest, TheMonthlyDocumentShowsTheMonthOfPayoutTheSpanAndTheNetIncome)
{
    // March 2010: a1 = 20 000 - 2 200 premiums - 1 950 tax = 15 850; the settlement paid in
    // April, so the month of payout is 4 / 2010; the span 1. 3. to 31. 3.
    odchazejici();
    definiceTexty(Ssp::kMesicni, Ssp::kMesicni, QString(), QString());
    VolbaBreznaDokladu volba;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePotvDavSSP(tovarna, &volba, nullptr);
    spustitZTovarny(Ssp::kMesicni, tovarna);
    TempFolder slozka;
    const QString cesta = tisknout(Ssp::kMesicni, slozka);
    EXPECT_EQ(m_vytisknuto, 1);
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString text = PdfTextStrany(cesta, 1);
    for (const char* hledany :
         {"Doklad o vysi mesicnich prijmu", "Priloha k zadosti o davky pomoci v hmotne nouzi",
          "Prijmeni: Dvorak", "Jmeno: Petr", "Rodne cislo: 700101/1234", "Mesic Od Do Rok Kod",
          "a1 15 850 4/ 1. 31. 2010 ab 0 2010 3. 3. b1 0", "a to po odpoctu vydaju vynalozenych na",
          "Zuctovani provedl:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << text.toStdString();
}

TEST_F(PotvDavSSPTiskTest, SevenYearlyDocumentsThreeAPageWithTheDateOfTheParameters)
{
    // Line 0 "0": three documents a page, so 3, 3 and 1; line 1 the date printed. Each row
    // i0 200 000, i2 1 000, i3 500, i5 25 000, i6 15 000: a1 = 200 000 + 1 000 + 500 - 25 000
    // - 15 000 = 161 500; b the benefits 700, ap the premiums 25 000, am the car 1 200.
    definiceTexty(Ssp::kRocni, Ssp::kRocni, QStringLiteral("0\n15.1.2010\n"), QString());
    std::vector<std::pair<qint32, CAoPotvDavSSPRadek>> radky;
    const char* prijmeni[] = {"Adámek", "Bartoš", "Čech", "Dušek", "Eliáš", "Fiala", "Hora"};
    for (int i = 0; i < 7; ++i) {
        radky.emplace_back(100 + i, radekDokladu(prijmeni[i], i, InitDatum(2009, 1, 1),
                                                 InitDatum(2009, 12, 31),
                                                 {200000, 1200, 1000, 500, 700, 25000, 15000}));
    }
    CDBSestavyPotvrz(m_sestavy).WritePotvDavSSP(Ssp::kRocni, radky);
    TempFolder slozka;
    const QString cesta = tisknout(Ssp::kRocni, slozka);
    EXPECT_EQ(m_vytisknuto, 3);
    ASSERT_EQ(PdfPocetStran(cesta), 3);
    const int pocty[] = {3, 3, 1};
    for (int strana = 1; strana <= 3; ++strana) {
        const QString text = PdfTextStrany(cesta, strana);
        const int n = pocty[strana - 1];
        EXPECT_EQ(text.count(QStringLiteral("Doklad o vysi rocniho prijmu")), n)
            << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("a1 161 500")), n) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("b 700")), n) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("ap 25 000")), n) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("am 1 200")), n) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("Datum: 15.1.2010")), n) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("1/1 31/12")), n) << text.toStdString();
    }
    // By surname across the pages: Adámek first, Hora alone on the last page.
    EXPECT_TRUE(PdfTextStrany(cesta, 1).contains(QStringLiteral("Adamek")));
    EXPECT_TRUE(PdfTextStrany(cesta, 3).contains(QStringLiteral("Hora")));
}

TEST_F(PotvDavSSPTiskTest, TheClerkChoosesTheMonthsInTheDialog)
{
    // Proposed: December 2009 to February 2010, the three months before the current March. The
    // clerk takes the latest month as the end (End key): December to March, of which only
    // March was computed, so one row of 20 000.
    const qint32 id = odchazejici();
    definiceTexty(Ssp::kMesicni, Ssp::kMesicni, QString(), QString());
    CUiVolbaObdobi volba(nullptr);
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePotvDavSSP(tovarna, &volba, nullptr);
    ModalAnswers odpovedi(10000);
    QString navrzeno;
    odpovedi.then([&navrzeno](QWidget* okno) {
        auto* dialog = qobject_cast<CUiSestVybObdOdDo*>(okno);
        ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
        navrzeno =
            dialog->OdCombo()->currentText() + QLatin1Char('|') + dialog->DoCombo()->currentText();
        dialog->DoCombo()->setFocus();
        QTest::keyClick(dialog->DoCombo(), Qt::Key_End);
        dialog->grab().save(QStringLiteral("PotvDavSSPVyberMesicu.png"));
        QTest::mouseClick(dialog->PotvrditButton(), Qt::LeftButton);
    });
    spustitZTovarny(Ssp::kMesicni, tovarna);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(navrzeno, QStringLiteral("2009 Prosinec|2010 Únor"));
    std::vector<CAoPotvDavSSPRadek> radky;
    CDBSestavyPotvrz(m_sestavy).LoadPotvDavSSP(id, Ssp::kMesicni, radky);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].dateOd, InitDatum(2010, 3, 1));
    EXPECT_EQ(radky[0].zdanit_prij_zavcin, 20000);
}

} // namespace

TEST_F(PotvDavSSPTiskTest, QuarterlyDocumentsTwoAPageWithTheirQuarterAndCodes)
{
    // Line 0 "1": two documents a page, so three employees take pages of 2 and 1. a1 = i0 + i2
    // - i5 - i6 = 60 000 + 3 000 - 6 000 - 4 000 = 53 000; ab the first days of incapacity
    // i3 1 500; b the benefits i4 2 400. The third employee's row has no dates: its span is
    // 0/0 and its quarter names the year 0.
    definiceTexty(Ssp::kCtvrtletni, Ssp::kCtvrtletni, QStringLiteral("1\n"), QString());
    std::vector<std::pair<qint32, CAoPotvDavSSPRadek>> radky;
    const char* prijmeni[] = {"Adámek", "Bartoš", "Čech"};
    for (int i = 0; i < 3; ++i) {
        CAoPotvDavSSPRadek r =
            radekDokladu(prijmeni[i], i, i < 2 ? InitDatum(2010, 1, 1) : InitDatumNull(),
                         i < 2 ? InitDatum(2010, 3, 31) : InitDatumNull(),
                         {60000, 900, 3000, 1500, 2400, 6000, 4000});
        r.ctvrtleti = 1;
        radky.emplace_back(200 + i, r);
    }
    CDBSestavyPotvrz(m_sestavy).WritePotvDavSSP(Ssp::kCtvrtletni, radky);
    TempFolder slozka;
    const QString cesta = tisknout(Ssp::kCtvrtletni, slozka);
    EXPECT_EQ(m_vytisknuto, 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString prvni = PdfTextStrany(cesta, 1);
    const QString druha = PdfTextStrany(cesta, 2);
    EXPECT_EQ(prvni.count(QStringLiteral("Doklad o vysi ctvrtletniho prijmu")), 2)
        << prvni.toStdString();
    EXPECT_EQ(druha.count(QStringLiteral("Doklad o vysi ctvrtletniho prijmu")), 1);
    for (const QString& text : {prvni, druha}) {
        EXPECT_TRUE(text.contains(
            QStringLiteral("Priloha k zadosti o davky socialni priplatek a prispevek na bydleni")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("a1 53 000"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("ab 1 500"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("b 2 400"))) << text.toStdString();
        // The quarterly document shows no car (code am).
        EXPECT_FALSE(text.contains(QStringLiteral("am "))) << text.toStdString();
    }
    EXPECT_EQ(prvni.count(QStringLiteral("1. ctvrtleti 2010")), 2) << prvni.toStdString();
    EXPECT_EQ(prvni.count(QStringLiteral("1/1 31/3")), 2) << prvni.toStdString();
    EXPECT_TRUE(druha.contains(QStringLiteral("1. ctvrtleti 0"))) << druha.toStdString();
    EXPECT_TRUE(druha.contains(QStringLiteral("0/0 0/0"))) << druha.toStdString();
    EXPECT_TRUE(druha.contains(QStringLiteral("Cech")));
}
