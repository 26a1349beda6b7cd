// The dialogs that no table of the other checks reaches through the menus, each built as the
// program builds it for the open firm and employee and shown on the laptop screen of
// 1366 x 768: nothing overlaps or is cut short, and the window with its buttons lies on the
// screen.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "app/CUiKPpredDlg.h"
#include "app/CUiUzivHesloDlg.h"
#include "forms/CUiImportSetupDlg.h"
#include "forms/CUiKHlaseniZPDlg.h"
#include "forms/CUiKOrgdataDlg.h"
#include "forms/CUiKPojistOZPDlg.h"
#include "forms/CUiKPraxeDlg.h"
#include "forms/CUiKSetflagDlg.h"
#include "forms/CUiKStrcinzakDlg.h"
#include "forms/CUiKValutaDlg.h"
#include "forms/CUiKZemeDlg.h"
#include "forms/CUiKZpracDlg.h"
#include "forms/CUiKZslozDlg.h"
#include "forms/CUiKonverzeCSASDlg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/CUiUzivCisPolDlg.h"
#include "forms/CUiZpojZmenaDlg.h"
#include "platform/COleDateTime.h"
#include "ui/CUiExpCNBTajCast.h"
#include "ui/CUiExpSBMPorCislo.h"
#include "ui/CUiGetPagenum.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CUiMsgYesAllDlg.h"
#include "ui/CUiOsobniCisloDlg.h"
#include "ui/CUiSestVybObdOdDo.h"
#include "ui/CUiSestVybObdPrijSSP.h"
#include "ui/CUiSqlParamDlg.h"
#include "ui/CUiTiskRangeDlg.h"
#include "ui/CUiWatchSQLCommand.h"
#include "ui/CUiXPrintingDialog.h"
#include "views/CUiSlozInsDlg.h"
#include "views/CUiSocPojDlg.h"
#include "views/CUiVyberAnalyzList.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace vzhled_primo {

struct Dialog
{
    const char* nazev;
    std::function<std::unique_ptr<QDialog>(CBoMzdyStroj&, QWidget*)> vytvorit;
};

template <class D, class... A> auto jen(A... argumenty)
{
    return [=](CBoMzdyStroj&, QWidget* rodic) -> std::unique_ptr<QDialog> {
        return std::make_unique<D>(argumenty..., rodic);
    };
}

template <class D> auto seStrojem()
{
    return [](CBoMzdyStroj& stroj, QWidget* rodic) -> std::unique_ptr<QDialog> {
        return std::make_unique<D>(stroj, rodic);
    };
}

const Dialog kDialogy[] = {
    {"heslo", jen<CUiUzivHesloDlg>()},
    {"zrusitSlozky", jen<CUiKZslozDlg>()},
    {"valuta", jen<CUiKValutaDlg>()},
    {"zeme", jen<CUiKZemeDlg>()},
    {"pojistitelOzp", jen<CUiKPojistOZPDlg>()},
    {"importNastaveni", jen<CUiImportSetupDlg>()},
    {"konverzeCsas", jen<CUiKonverzeCSASDlg>()},
    {"cisloStrany", jen<CUiGetPagenum>()},
    {"osobniCislo", jen<CUiOsobniCisloDlg>()},
    {"rozsahTisku", jen<CUiTiskRangeDlg>()},
    {"obdobiPrijmuSsp", jen<CUiSestVybObdPrijSSP>()},
    {"obdobiOdDo", jen<CUiSestVybObdOdDo>()},
    {"tiskne", jen<CUiXPrintingDialog>()},
    {"vlozeniSlozky", jen<CUiSlozInsDlg>()},
    {"polozkaCiselniku", jen<CUiUzivCisPolDlg>()},
    {"tajnaCastCnb", jen<CUiExpCNBTajCast>(COleDateTime(2010, 1, 15, 0, 0, 0))},
    {"poradoveCisloSbm", jen<CUiExpSBMPorCislo>(QStringLiteral("15.01.2010"), 3, true)},
    {"parametrDotazu",
     jen<CUiSqlParamDlg>(QStringLiteral("SELECT * FROM PRACOVNIK WHERE prijmeni = [Příjmení]"))},
    {"prikazSql", jen<CUiWatchSQLCommand>(QStringLiteral("SELECT * FROM PRACOVNIK"))},
    {"zpravaSouboru",
     jen<CUiMsgFileDlg>(false, QStringLiteral("Export sestavy <Výplatní listina> byl proveden."),
                        QStringLiteral("/home/mzdy/vystupy/vyplatni-listina.pdf"), 0u)},
    {"anoVsem",
     jen<CUiMsgYesAllDlg>(false, QStringLiteral("Soubor již existuje. Přepsat?"),
                          QStringLiteral("/home/mzdy/vystupy/vyplatni-listina.pdf"), 0u)},
    {"analyzy", jen<CUiVyberAnalyzList>(quint16(2010))},
    {"novaOrganizace", jen<CUiKOrgdataDlg>(quint8(0), QString())},
    {"vyberOrganizace", jen<CUiOrganVyberDlg>(quint8(0), qint32(0))},
    {"mesice", jen<CUiKSetflagDlg>(qint32(0xFFF), qint32(0xFFF), quint8(1))},
    {"strediskoZakazka", jen<CUiKStrcinzakDlg>(quint8(1))},
    {"praxe", jen<CUiKPraxeDlg>(quint16(1), true)},
    {"zmenaPojistovny",
     [](CBoMzdyStroj& stroj, QWidget* rodic) -> std::unique_ptr<QDialog> {
         return std::make_unique<CUiZpojZmenaDlg>(&stroj, rodic);
     }},
    {"socialniPojisteni", seStrojem<CUiSocPojDlg>()},
    {"zpracovani", seStrojem<CUiKZpracDlg>()},
    {"hlaseniZp", seStrojem<CUiKHlaseniZPDlg>()},
    {"predvolby", seStrojem<CUiKPpredDlg>()},
};

class VzhledDialoguPrimoTest : public UrednikTest, public ::testing::WithParamInterface<int>
{
protected:
    VzhledDialoguPrimoTest() : UrednikTest({.hlidat = false}) {}
};

TEST_P(VzhledDialoguPrimoTest, NothingOverlapsOrIsCutAndTheButtonsLieOnTheScreen)
{
    const Dialog& d = kDialogy[GetParam()];
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    std::unique_ptr<QDialog> dialog = d.vytvorit(stroj(), okno());
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QCoreApplication::processEvents();
    urednik::snimek(dialog.get(), QStringLiteral("vzhled-primo-%1").arg(d.nazev));
    const QStringList chyby =
        prekryv::chybySKartami(dialog.get()) + prekryv::chybyObrazovky(dialog.get());
    dialog->reject();
    EXPECT_TRUE(chyby.isEmpty()) << dialog->windowTitle().toStdString() << "\n"
                                 << chyby.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogy, VzhledDialoguPrimoTest,
                         ::testing::Range(0, int(std::size(kDialogy))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kDialogy[info.param].nazev);
                         });

} // namespace vzhled_primo
