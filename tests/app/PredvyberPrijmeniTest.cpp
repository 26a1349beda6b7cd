// The employee pre-selection by surname on the firm "Pila" with Czech surnames: Bílý and
// Černý of the firm's three, and Bílek entered through the personnel form as the fourth.

#include "UrednikPredvyber.h"
#include "UrednikTest.h"
#include "ui/DlgItem.h"
#include "views/CUiPracFiltruj.h"
#include "views/CUiPracPredvyber.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class PredvyberPrijmeniTest : public UrednikTest
{
protected:
    void doplnitFirmu(CDaoZulpasDataPrihlaseni&, CBoCasovyStav& stav) override
    {
        ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(stav, QStringLiteral("104"),
                                                 QStringLiteral("Bílek"), QStringLiteral("Bohumil"),
                                                 QStringLiteral("8304040008")));
    }

    // "Předvýběr pracovníků..." picked from the Pracovník menu, `prijmeni` typed over the
    // sheet's surname field, OK pressed.
    void predvyber(const QString& prijmeni)
    {
        urednik::predvyber(*m_ruce, okno(), [&](CUiPracPredvyber* sheet) {
            urednik::psat(sheet, CUiPracFiltruj::kIdJmeno, prijmeni);
            return urednik::tlacitko(sheet, 1);
        });
    }
};

} // namespace

// The beginning of a surname typed in either case, with its Czech letters, selects the
// employees whose surnames begin so, whatever the case of their letters: "bí" selects Bílý
// (102) and Bílek (104). A typed letter without its accent is another letter.
TEST_F(PredvyberPrijmeniTest, TheSurnameTypedWithCzechLettersSelectsInEitherCase)
{
    const struct
    {
        const char* napsano;
        QStringList cisla;
    } pripady[] = {
        {"bí", {QStringLiteral("104"), QStringLiteral("102")}},
        {"BÍL", {QStringLiteral("104"), QStringLiteral("102")}},
        {"bílE", {QStringLiteral("104")}},
        {"čer", {QStringLiteral("103")}},
        {"ČERNÝ", {QStringLiteral("103")}},
        {"Cer", {}},
        {"abs", {QStringLiteral("101")}},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.napsano);
        ASSERT_NO_FATAL_FAILURE(predvyber(QString::fromUtf8(pripad.napsano)));
        EXPECT_EQ(doc().GetVyberFiltr().m_jmeno, QString::fromUtf8(pripad.napsano));
        EXPECT_EQ(vyber(), pripad.cisla);
    }
}
