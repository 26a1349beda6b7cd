// The settlement's pay-out in the running program creates the reports marked for it, and the
// information on changes it recorded is created from "Měsíční přehledy", previewed and exported
// to PDF.
//
// The firm of three on 20 000 a month gets a fourth employee, Dvořák, born on 15 February
// 1950. Settling January 2010 moves his relation into February, the month he turns 60: the
// pay-out records "dovršen věk 60 let" for him, dated his sixtieth birthday 15.2.2010, and
// nothing for the others, who are 28 to 30 and whose relations go on.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "common/CBoMzdaS.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "ui/CZuPreviewView.h"
#include "views/CUiVSestavView.h"

#include <gtest/gtest.h>

namespace {

using namespace urednik;

constexpr int kMesicniPrehledy = 44146;
constexpr quint16 kInformaceOZmenach = 17;
// The new firm has no payee for its tax office, its social security office nor its health
// insurer in the payment configuration: the payments' source makes none of the firm's January
// orders and says so, naming each amount, summed over the four employees' January months of
// 20 000 Kč each:
// - the tax advances (500): 20 000 x 1.34 = 26 800 of super-gross wage, 15 % of it 4 020 less
//   the taxpayer's credit of 2 070 = 1 950, four times 7 800;
// - the social security (3016): 25 % + 6.5 % of 20 000 = 6 300, four times 25 200;
// - the health insurance (3025): 13.5 % of 20 000 = 2 700 (1 800 the firm's, 900 the
//   employee's), four times 10 800.
QString bezPrijemce(quint16 kod, const char* castka)
{
    return QStringLiteral("\n\n|Platba firmy s kódem %1 ve výši %2 Kč nemá zadaného příjemce a "
                          "nebyla vytvořena.\nZadejte příjemce v konfiguraci plateb.|2010-01-01")
        .arg(kod)
        .arg(QString::fromUtf8(castka));
}

class InformaceZmenOknoTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override
    {
        tydenCtyricetHodin(s);
        CBoPomerMes* mes = s.m_mesic.FindPomer(1);
        ASSERT_NE(mes, nullptr);
        CBoMzdaS plat;
        plat.kod = 1000;
        plat.cislo = 1;
        plat.sazba = 2000000;
        mes->AddPolozka(plat);
    }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni&, CBoCasovyStav& stav) override
    {
        ulozitPracovnika(stav, QStringLiteral("104"), QStringLiteral("Dvořák"),
                         QStringLiteral("Daniel"), QStringLiteral("500215123"));
    }

    // Each stored month computed and stored again, as the clerk's computation of the month.
    void spocitat()
    {
        for (const qint32 id : m_pracovnici) {
            ASSERT_EQ(stroj().OpenPracovnik(id), 0);
            ASSERT_EQ(stroj().PrepocitatMesic(*stroj().GetPracMes()), 0);
            stroj().SetStav(CBoMzdyStroj::kStavHotovo);
            ASSERT_TRUE(stroj().SavePracovnik());
            stroj().ClosePracovnik();
        }
    }

    QVariant sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz);
    }
    QStringList radky(const QString& dotaz)
    {
        return sql(QStringLiteral("SELECT group_concat(r, '#') FROM (%1)").arg(dotaz))
            .toString()
            .split(u'#', Qt::SkipEmptyParts);
    }
    // The report's data state for the clerk: "vytvoreno" and its months, or "rozpracovano".
    QString stavDat(quint16 kodData)
    {
        return sql(QStringLiteral(
                       "SELECT CASE WHEN vytvor_dat IS NULL THEN 'rozpracovano' ELSE "
                       "'vytvoreno ' || mesic_od || '-' || mesic_do || ' ' || rok END FROM "
                       "SESTAVY_UDATA WHERE firma_id=%1 AND kod_data=%2")
                       .arg(m_firma)
                       .arg(kodData))
            .toString();
    }
};

TEST_F(InformaceZmenOknoTest, TheSettlementMakesItsReportsAndItsChangesArePrinted)
{
    ASSERT_NO_FATAL_FAILURE(spocitat());
    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1);

    // The list of changes holds the birthday and what the payments' source refused: no report
    // was left out.
    const QStringList zmeny =
        radky(QStringLiteral("SELECT uplne_jmeno || '|' || text || '|' || zmena_od AS r FROM "
                             "ZSEST_VYUCT_ZMENY WHERE kod_lst = 17 ORDER BY rowid"));
    ASSERT_EQ(zmeny.size(), 4) << zmeny.join(u'#').toStdString();
    EXPECT_EQ(zmeny[0], QStringLiteral("Dvořák Daniel\n500215123\n|dovršen věk 60 let|2010-02-15"));
    EXPECT_EQ(zmeny[1], bezPrijemce(500, "7 800"));
    EXPECT_EQ(zmeny[2], bezPrijemce(3016, "25 200"));
    EXPECT_EQ(zmeny[3], bezPrijemce(3025, "10 800"));
    // The reports marked for the pay-out (the pay slips, the payments, the payout list, the
    // recapitulation) are made over January.
    for (const quint16 kodData : {12, 8, 16, 3})
        EXPECT_EQ(stavDat(kodData), QStringLiteral("vytvoreno 1001-1001 2010")) << kodData;

    // The recapitulation made with them reads the January months too: the basic salary (item
    // 1000) of 20 000 of each of the four and 80 000 in all, the health insurance (line 11017)
    // of 2 700 each and 10 800 in all (the rows list the four amounts and their sum, or the
    // sum alone), not the months of February, where the pay-out has moved on to.
    EXPECT_EQ(
        radky(QStringLiteral("SELECT DISTINCT kod || '=' || text AS r FROM ZSEST_REKAPIT "
                             "WHERE kod IN (1000, 11017) ORDER BY r")),
        (QStringList{QStringLiteral("1000=20000\n20000\n20000\n20000\n80000"),
                     QStringLiteral("1000=80000\n80000"), QStringLiteral("11017=10800\n10800"),
                     QStringLiteral("11017=2700\n2700\n2700\n2700\n10800")}));

    CUiVSestavView* view = vyberSestav(okno(), kMesicniPrehledy);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kInformaceOZmenach));
    // Its preview: the four changes on one page.
    ASSERT_NO_FATAL_FAILURE(kliknoutSestavu(view, kInformaceOZmenach));
    QString pocet;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* nahled = dynamic_cast<CZuPreviewView*>(modalni);
        if (!nahled || !pocet.isEmpty())
            return false;
        pocet = nahled->GetPageCountText();
        m_ruce->pozdeji([nahled] { nahled->reject(); });
        return true;
    };
    EXPECT_TRUE(view->OnCommand(CUiVSestavView::kCmdNahled));
    vyckat([&] { return !pocet.isEmpty() && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(pocet, QStringLiteral(" z 1"));
    const QStringList strany = exportovatSestavu(
        view, kInformaceOZmenach, m_folder.file(QStringLiteral("zmeny.PDF")), m_zpravy);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    const QString text = strany.first().simplified();
    for (const char* radek :
         {"Informace o zmenach pri vyplate vyuctovani", "Osobni cislo", "Jmeno pracovnika",
          "Zmena od", "Popis zmeny", "Dvorak Daniel", "500215123", "15. 2.2010",
          "dovrsen vek 60 let", "1. 1.2010", "s kodem 3025 ve vysi 10 800 Kc",
          "s kodem 500 ve vysi 7 800 Kc", "nema zadaneho prijemce a nebyla vytvorena."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(radek))) << radek << "\n" << text.toStdString();
    // By the name: the firm's own row, without one, first.
    EXPECT_LT(text.indexOf(QStringLiteral("s kodem 3025")), text.indexOf(QStringLiteral("Dvorak")));
    EXPECT_FALSE(text.contains(QStringLiteral("Absolon")));
}

} // namespace
