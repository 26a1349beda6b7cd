// The wage-component definition sheet under the offscreen platform: typed, tabbed and clicked
// through to the stored definition, in the three ways it is opened.

#include "forms/CUiKSlozPopisPsh.h"

#include "KontrolaOknaTestForm.h"
#include "SlozPopisFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CUiOrganVyberDlg.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

using SlozPopisPshTest = SlozPopisTest;
using W1 = CBoKSlozPopis1Wiz;

// Saves a picture of the window under "screens" beside the test program; QPixmap::save takes the
// format from the suffix in the name. mkpath also succeeds when the folder exists, and a repeated
// run overwrites the picture. The picture is not compared with anything.
void snimekSlozek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

QStringList zalozkySlozek(const CUiKSlozPopisPsh& sheet)
{
    QStringList texty;
    for (int i = 0; i < sheet.GetTabs()->count(); ++i)
        texty.append(sheet.GetTabs()->tabText(i));
    return texty;
}

// Clicks the tab as the clerk would instead of setting the index, so the checks made on leaving a
// page run too. The sheet may refuse to switch, which is why callers check the active page
// afterwards.
void kliknoutNaZalozku(CUiKSlozPopisPsh& sheet, int index)
{
    QTabBar* lista = sheet.GetTabs()->tabBar();
    QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(index).center());
}

// Chooses the combo's item with the data by the keyboard, as the clerk does.
void vybratPolozku(QWidget* stranka, int id, qint32 data)
{
    auto* seznam = qobject_cast<QComboBox*>(GetDlgItem(stranka, id));
    ASSERT_NE(seznam, nullptr);
    // findData gives -1 for data the combo does not offer; that stops the helper here, but not the
    // test that called it.
    const int cil = seznam->findData(data);
    ASSERT_GE(cil, 0) << data;
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Home);
    // Home puts the combo on index 0, so the index sought is also the number of Down presses:
    // three for index 3. Each press selects the item it lands on, so the page also sees the items
    // passed on the way.
    for (int i = 0; i < cil; ++i)
        QTest::keyClick(seznam, Qt::Key_Down);
    ASSERT_EQ(seznam->currentIndex(), cil);
}

// Key presses of the characters, accented ones included.
void napsat(QWidget* kam, const QString& text)
{
    // The key code is only a filler, since a line edit inserts the text that the event carries.
    for (const QChar znak : text)
        QTest::sendKeyEvent(QTest::Click, kam, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

void psatDoPole(QWidget* stranka, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(stranka, id));
    ASSERT_NE(pole, nullptr);
    QTest::mouseClick(pole, Qt::LeftButton);
    // The click sets the focus but leaves the old text in place; with everything selected, the
    // first typed character replaces it. An empty text types nothing and so would clear nothing.
    pole->selectAll();
    napsat(pole, text);
}

// A click on the box itself (a wide check box takes clicks on its box and text only).
void kliknoutNaBox(QWidget* stranka, int id)
{
    QWidget* box = GetDlgItem(stranka, id);
    ASSERT_NE(box, nullptr);
    // Six pixels from the left edge at half height falls on the indicator; the centre of a wide
    // check box may lie beyond its text, where a click has no effect.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

bool jeViditelny(QWidget* stranka, int id)
{
    QWidget* ovladac = GetDlgItem(stranka, id);
    // isVisibleTo(stranka) asks whether the control would show if its page did, so pages behind
    // another tab can be examined as well. A control that does not exist counts as not visible.
    return ovladac && ovladac->isVisibleTo(stranka);
}

// Whether the clerk can change the control (a disabled edit stays enabled, read-only).
bool jePovoleny(QWidget* stranka, int id)
{
    QWidget* ovladac = GetDlgItem(stranka, id);
    // A line edit has to be enabled and not read-only to count as open. For other kinds of control
    // the enabled state decides, and a missing control counts as closed.
    if (const auto* pole = qobject_cast<QLineEdit*>(ovladac))
        return pole->isEnabled() && !pole->isReadOnly();
    return ovladac && ovladac->isEnabled();
}

// Takes a new component from the empty sheet to the stored rows: first the refusals on leaving an
// incomplete page, then the fields by keyboard, a statistics choice on another page, and OK.
// Confirming only closes the sheet with result 1; the definition is written by the separate
// UlozitSlozku() call.
TEST_F(SlozPopisPshTest, ANewComponentIsTypedThroughTheBasicPageAndStored)
{
    CUiKSlozPopisPsh sheet(CUiKSlozPopisPsh::Nova{}, obdobi, 1, 0, CUiKSlozPopisPsh::kIdTitulek, 0,
                           nullptr, CBoFormKontext(casovyStav));
    sheet.show();
    sheet.activateWindow();
    // The test waits for activation, not mere exposure, because QApplication::focusWidget(), used
    // below to follow the Tab order, is null while no window of the program is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Konfigurace složek"));
    EXPECT_EQ(zalozkySlozek(sheet),
              QStringList({"Základní", "Účetnictví", "Rozpočtové kategorie", "Statistiky",
                           "Statistika P 1-04", "Zápočty", "Výchozí"}));
    EXPECT_EQ(sheet.GetData().m_kod, 0);
    EXPECT_EQ(sheet.GetData().m_pouziti, 0);
    QWidget* zakladni = &sheet.GetStranka1();
    EXPECT_TRUE(jeViditelny(zakladni, W1::kIdNovyKod));
    EXPECT_FALSE(jePovoleny(zakladni, W1::kIdDruh));
    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(zakladni, W1::kIdDruh))->currentText(),
              QStringLiteral("Měsíční mzda"));
    // Kind "Základní sazba" has no rate of its own; no other page offers the group box.
    EXPECT_FALSE(jeViditelny(zakladni, W1::kIdSazba));
    EXPECT_FALSE(jeViditelny(&sheet.GetStranka2(), CBoKSlozPopisZaklad::kIdCelaSkupina));

    // Leaving the page with nothing chosen names the missing method first and stays.
    QString zprava;
    // The answer is arranged before the click: the box is modal and opens within the click, which
    // would not return until somebody closed it.
    AnswerKontrolaOknaBox(QMessageBox::Ok, &zprava);
    kliknoutNaZalozku(sheet, 1);
    EXPECT_EQ(zprava, QStringLiteral("Není vybrán způsob zadání!"));
    EXPECT_EQ(sheet.GetActivePage(), &sheet.GetStranka1());

    // With the method chosen, the next refusal names the next missing item, the group, which the
    // choice of code 1050 below supplies.
    vybratPolozku(zakladni, W1::kIdVypocet, 1);
    AnswerKontrolaOknaBox(QMessageBox::Ok, &zprava);
    kliknoutNaZalozku(sheet, 1);
    EXPECT_EQ(zprava, QStringLiteral("Není vybraná skupina!"));

    // The message boxes took the activation; the clerk is back in the sheet.
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    vybratPolozku(zakladni, W1::kIdNovyKod, 1050);
    psatDoPole(zakladni, W1::kIdMnemo, QStringLiteral("ODM"));
    psatDoPole(zakladni, W1::kIdNazev, QStringLiteral("Odměna za výkon"));
    QTest::keyClick(GetDlgItem(zakladni, W1::kIdNazev), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(zakladni, W1::kIdZkratka));
    // The text goes to whichever control has the focus, so a wrong Tab order would put it in the
    // wrong field; the focus is therefore checked after each Tab.
    napsat(QApplication::focusWidget(), QStringLiteral("Odměna"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(zakladni, W1::kIdKlavesa));
    napsat(QApplication::focusWidget(), QStringLiteral("OX"));
    // The shortcut holds a single character, so of the typed "OX" only the "O" stays, and only
    // that is stored.
    EXPECT_EQ(KontrolaOknaText(zakladni, W1::kIdKlavesa), QStringLiteral("O"));
    // "Zvláštní sazba" brings its rate.
    vybratPolozku(zakladni, W1::kIdDanTrida, 4);
    EXPECT_TRUE(jeViditelny(zakladni, W1::kIdSazba));
    // Typed in percent and stored in hundredths: 15 x 100 gives the 1500 expected in sazbaproc
    // below.
    psatDoPole(zakladni, W1::kIdSazba, QStringLiteral("15"));
    kliknoutNaBox(zakladni, W1::kIdMesicni);

    // The tab index is not the number in the page's method name: "Rozpočtové kategorie" stands at
    // index 2, so "Statistiky" at index 3 is GetStranka4().
    kliknoutNaZalozku(sheet, 3);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.GetStranka4());
    vybratPolozku(&sheet.GetStranka4(), CBoKSlozPopis4Wiz::kIdPrvniVolba, 0x8000);
    snimekSlozek(&sheet, QStringLiteral("CUiKSlozPopisPsh_nova.png"));

    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&sheet, 1)), Qt::LeftButton);
    ASSERT_EQ(sheet.result(), 1);
    // The writer takes its values from the pages of the sheet, so the sheet has to exist until the
    // definition is stored, although it is already closed.
    ASSERT_TRUE(CBoSlozPopisZapis(sheet.GetStranky()).UlozitSlozku());
    // Kind 4 with all four insurance bits: 4 | 0x08 | 0x10 | 0x20 | 0x40 = 0x7C = 124; the
    // monthly component is not permanent: menu 0x01 and made in the sheet 0x08 give 9.
    EXPECT_EQ(sloupec(1050, "danzapocet").toInt(), 124);
    EXPECT_EQ(sloupec(1050, "sazbaproc").toInt(), 1500);
    EXPECT_EQ(sloupec(1050, "informace").toInt(), 9);
    EXPECT_EQ(sloupec(1050, "vypocet").toInt(), 1);
    EXPECT_EQ(sloupec(1050, "infstatist").toInt(), 0x8000);
    // One comparison covers all three texts. In SQL a NULL in any of them makes the whole
    // concatenation NULL, so a text that was not stored cannot pass unnoticed.
    EXPECT_EQ(Value("SELECT nazev || '|' || zkratka || '|' || zkrklav FROM POPIS_SLOZKA_T WHERE "
                    "psloz_kod = 1050")
                  .toString(),
              QStringLiteral("Odměna za výkon|Odměna|O"));
}

TEST_F(SlozPopisPshTest, AComponentInUseKeepsItsCalculationAndTreatment)
{
    const quint16 kod = novaSlozka(1, 0, QStringLiteral("Mzda"), 1);
    // A row in DAN carrying the code is what puts the component in use: the sheet then reports
    // m_pouziti 1, where the new component above had 0.
    Exec(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo) "
                        "VALUES (1, 1, 1003, 0, %1, 1)")
             .arg(kod));
    CUiKSlozPopisPsh sheet(obdobi, kod, definice(kod), CUiKSlozPopisPsh::kIdTitulek, 0, nullptr,
                           CBoFormKontext(casovyStav));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(sheet.GetData().m_kod, kod);
    EXPECT_EQ(sheet.GetData().m_pouziti, 1);
    QWidget* zakladni = &sheet.GetStranka1();
    EXPECT_FALSE(jeViditelny(zakladni, W1::kIdNovyKod)) << "an existing code is not chosen";
    // The use holds the controls that decide how amounts already recorded were calculated and
    // treated; descriptive ones, such as the name, stay open.
    for (const int id :
         {W1::kIdVypocet, W1::kIdDanTrida, W1::kIdSocialni, W1::kIdZdravotni, W1::kIdPrumer})
        EXPECT_FALSE(jePovoleny(zakladni, id)) << id;
    EXPECT_TRUE(jePovoleny(zakladni, W1::kIdNazev));
    EXPECT_TRUE(jePovoleny(zakladni, W1::kIdSsp));
    EXPECT_NE(GetDlgItem(&sheet, 900), nullptr);
    EXPECT_NE(GetDlgItem(&sheet, 901), nullptr);
    // A wage has no payee.
    EXPECT_FALSE(jeViditelny(&sheet.GetStranka6(), CBoKSlozPopis6Wiz::kIdVyber));
    snimekSlozek(&sheet, QStringLiteral("CUiKSlozPopisPsh_pouzita.png"));

    psatDoPole(zakladni, W1::kIdNazev, QStringLiteral("Mzda základní"));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&sheet, 1)), Qt::LeftButton);
    ASSERT_EQ(sheet.result(), 1);
    ASSERT_TRUE(CBoSlozPopisZapis(sheet.GetStranky()).UlozitSlozku());
    // The new name is read from the program's component state and not from the database, so
    // storing has to bring that state up to date as well.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kod),
              QStringLiteral("Mzda základní"));
    // Still one row: storing an existing code changes its definition and adds no second one.
    EXPECT_EQ(Pocet("POPIS_SLOZKA"), 1);

    // Unused, the treatment can be changed.
    const quint16 volna = novaSlozka(1, 0, QStringLiteral("Volná"), 1);
    CUiKSlozPopisPsh druhy(obdobi, volna, definice(volna), CUiKSlozPopisPsh::kIdTitulek, 0, nullptr,
                           CBoFormKontext(casovyStav));
    druhy.show();
    EXPECT_TRUE(jePovoleny(&druhy.GetStranka1(), W1::kIdDanTrida));
    EXPECT_TRUE(jePovoleny(&druhy.GetStranka1(), W1::kIdVypocet));
}

TEST_F(SlozPopisPshTest, AComponentInUseWithASpecialRateKeepsItsRateEditable)
{
    // Treatments 4 ("Zvláštní sazba") and 6 ("Zvl.saz.super.základ") carry a rate of their own,
    // which stays open to the clerk while the rest of the tax row is held by the use.
    for (const quint8 trida : {quint8(4), quint8(6)}) {
        SCOPED_TRACE(trida);
        // The component starts with a rate of 15, so the 1900 expected at the end can come only
        // from the 19 typed into the sheet.
        const quint16 kod = novaSlozka(1, 0, QStringLiteral("Zvláštní %1").arg(trida), 1,
                                       trida == 4 ? 0 : 1, trida, 15.0);
        Exec(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo) "
                            "VALUES (1, 1, 1003, 0, %1, 1)")
                 .arg(kod));
        CUiKSlozPopisPsh sheet(obdobi, kod, definice(kod), CUiKSlozPopisPsh::kIdTitulek, 0, nullptr,
                               CBoFormKontext(casovyStav));
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        // The fixture has to be right before the closed controls mean anything: without the
        // recorded use, the tax treatment would be open.
        ASSERT_EQ(sheet.GetData().m_pouziti, 1);
        QWidget* zakladni = &sheet.GetStranka1();
        EXPECT_FALSE(jePovoleny(zakladni, W1::kIdDanTrida));
        EXPECT_FALSE(jePovoleny(zakladni, W1::kIdSocialni));
        ASSERT_TRUE(jeViditelny(zakladni, W1::kIdSazba));
        ASSERT_TRUE(jePovoleny(zakladni, W1::kIdSazba));
        psatDoPole(zakladni, W1::kIdSazba, QStringLiteral("19"));
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&sheet, 1)), Qt::LeftButton);
        ASSERT_EQ(sheet.result(), 1);
        ASSERT_TRUE(CBoSlozPopisZapis(sheet.GetStranky()).UlozitSlozku());
        // 19 % is stored in hundredths of a percent: 1900.
        EXPECT_EQ(sloupec(kod, "sazbaproc").toInt(), 1900);
    }
}

TEST_F(SlozPopisPshTest, ANewComponentIsOfferedOnlyTheMethodsOfItsKind)
{
    // The "none" a new component starts with is not a method of any kind: tax items, which admit
    // no method, list nothing, wages only their own methods. The combo stays open and Validate
    // still asks for a method.
    const auto metody = [this](quint8 trida) {
        CUiKSlozPopisPsh sheet(CUiKSlozPopisPsh::Nova{}, obdobi, trida, 0,
                               CUiKSlozPopisPsh::kIdTitulek, 0, nullptr,
                               CBoFormKontext(casovyStav));
        sheet.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        const auto* seznam =
            qobject_cast<QComboBox*>(GetDlgItem(&sheet.GetStranka1(), W1::kIdVypocet));
        QList<qint32> data;
        for (int i = 0; seznam && i < seznam->count(); ++i)
            data.append(seznam->itemData(i).toInt());
        EXPECT_TRUE(seznam && seznam->isEnabled());
        return data;
    };
    EXPECT_TRUE(metody(3).isEmpty());
    const QList<qint32> mzdy = metody(1);
    // The list must hold something first, otherwise the check that 0 is missing from it would pass
    // for an empty combo too.
    ASSERT_FALSE(mzdy.isEmpty());
    EXPECT_TRUE(mzdy.contains(1));
    EXPECT_FALSE(mzdy.contains(0));
}

TEST_F(SlozPopisPshTest, GroupSettingsOfferEachPageToTheWholeGroup)
{
    // Both components belong to kind 2, sub-group 1, the group the sheet is opened for, and so
    // both have to receive what is set in it.
    const quint16 prvni = novaSlozka(2, 1, QStringLiteral("Náhrada A"), 1);
    const quint16 druha = novaSlozka(2, 1, QStringLiteral("Náhrada B"), 1, 1);
    CUiKSlozPopisPsh sheet(CUiKSlozPopisPsh::Skupina{}, obdobi, 2, 1, CUiKSlozPopisPsh::kIdTitulek,
                           1, 0, nullptr, CBoFormKontext(casovyStav));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(zalozkySlozek(sheet).value(0), QStringLiteral("Účetnictví"));
    // One tab fewer than for a single component: "Základní" is left out, since its code and names
    // belong to one component. The other pages move one place forward, so "Statistiky" is at index
    // 2 here and "Zápočty" at index 4.
    EXPECT_EQ(zalozkySlozek(sheet).size(), 6);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.GetStranka2());
    // On "Účetnictví" the box governs the display order, both accounts and cost distribution;
    // reversed posting stays free.
    QWidget* ucetnictvi = &sheet.GetStranka2();
    for (const int id : {CBoKSlozPopis2Wiz::kIdCisloPrvni, CBoKSlozPopis2Wiz::kIdNazevPrvni,
                         CBoKSlozPopis2Wiz::kIdUcetMd, CBoKSlozPopis2Wiz::kIdUcetDal,
                         CBoKSlozPopis2Wiz::kIdDistribuce})
        EXPECT_FALSE(jePovoleny(ucetnictvi, id)) << id;
    EXPECT_TRUE(jePovoleny(ucetnictvi, CBoKSlozPopis2Wiz::kIdObracene));

    // The lists of "Statistiky" wait for the group box; ticking it opens them, unticking it
    // empties them again.
    kliknoutNaZalozku(sheet, 2);
    QWidget* statistiky = &sheet.GetStranka4();
    ASSERT_EQ(sheet.GetActivePage(), statistiky);
    auto* box =
        qobject_cast<QCheckBox*>(GetDlgItem(statistiky, CBoKSlozPopisZaklad::kIdCelaSkupina));
    ASSERT_TRUE(box && box->isVisible() && box->isEnabled());
    EXPECT_FALSE(jePovoleny(statistiky, CBoKSlozPopis4Wiz::kIdPrvniVolba));
    kliknoutNaBox(statistiky, CBoKSlozPopisZaklad::kIdCelaSkupina);
    // A list further down is checked as well, so that the tick is seen to open more than the first
    // one.
    EXPECT_TRUE(jePovoleny(statistiky, CBoKSlozPopis4Wiz::kIdPrvniVolba + 11));
    vybratPolozku(statistiky, CBoKSlozPopis4Wiz::kIdPrvniVolba, 0x40000);
    kliknoutNaBox(statistiky, CBoKSlozPopisZaklad::kIdCelaSkupina);
    EXPECT_EQ(sheet.GetStranka4().GetKontroler().GetInfStatist(), 0u);
    EXPECT_FALSE(jePovoleny(statistiky, CBoKSlozPopis4Wiz::kIdPrvniVolba));
    // Unticking threw the choice away, so the box is ticked and the list set once more; this
    // second 0x40000 is the value that gets stored.
    kliknoutNaBox(statistiky, CBoKSlozPopisZaklad::kIdCelaSkupina);
    vybratPolozku(statistiky, CBoKSlozPopis4Wiz::kIdPrvniVolba, 0x40000);

    // A sub-group of interval components offers the interval boxes once the box is ticked;
    // the boxes a group change never writes stay hidden.
    kliknoutNaZalozku(sheet, 4);
    QWidget* zapocty = &sheet.GetStranka5();
    ASSERT_EQ(sheet.GetActivePage(), zapocty);
    EXPECT_FALSE(jeViditelny(zapocty, CBoKSlozPopis5Wiz::kIdNekratit));
    EXPECT_FALSE(jePovoleny(zapocty, CBoKSlozPopis5Wiz::kIdOmluvena));
    kliknoutNaBox(zapocty, CBoKSlozPopisZaklad::kIdCelaSkupina);
    EXPECT_TRUE(jePovoleny(zapocty, CBoKSlozPopis5Wiz::kIdOmluvena));
    EXPECT_FALSE(jePovoleny(zapocty, CBoKSlozPopis5Wiz::kIdNahradaPrijmu));
    // The income compensation box depends on this one: it was closed a moment ago and opens once
    // the absence is marked as excused.
    kliknoutNaBox(zapocty, CBoKSlozPopis5Wiz::kIdOmluvena);
    EXPECT_TRUE(jePovoleny(zapocty, CBoKSlozPopis5Wiz::kIdNahradaPrijmu));
    snimekSlozek(&sheet, QStringLiteral("CUiKSlozPopisPsh_skupina.png"));

    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&sheet, 1)), Qt::LeftButton);
    ASSERT_EQ(sheet.result(), 1);
    // The group is written as a code range, 2100 to 2199, which covers every code of kind 2,
    // sub-group 1, and so both components created above.
    ASSERT_TRUE(CBoSlozPopisZapis(sheet.GetStranky()).UlozitSkupinu(2100, 2199, true));
    for (const quint16 kod : {prvni, druha}) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(sloupec(kod, "infstatist").toInt(), 0x40000);
        // Only the excused box was ticked on "Zápočty", the income compensation was merely opened,
        // so a single bit is stored.
        EXPECT_EQ(sloupec(kod, "infsumace").toInt(), 0x01);
    }
}

TEST_F(SlozPopisPshTest, ADeductionChoosesAndDropsItsPayee)
{
    const CAoOrganizace exekutor(8, 0, {}, QStringLiteral("EÚ"), QStringLiteral("Exekutorský úřad"),
                                 QStringLiteral("Brno"), {}, {}, 0);
    CAoBankSpojeni ucet;
    ucet.SetUcet(QStringLiteral("123456789"), QStringLiteral("0100"), QStringLiteral("2024001"),
                 QStringLiteral("0558"), QStringLiteral("77"));
    qint32 org = 0;
    Ulozit([&] { org = data.InsertOrganizace(kFirma, false, true, exekutor, 0, {}, ucet); });
    // The number must be positive, because 0 in default_org stands for no payee, as the end of
    // this test shows.
    ASSERT_GT(org, 0);
    // The second line: account "/" bank " KS:" constant symbol, "; ", "VS:" variable symbol
    // ", SS:" specific symbol.
    const QString banka = QStringLiteral("123456789/0100 KS:0558; VS:2024001, SS:77");
    const quint16 kod = novaSlozka(5, 0, QStringLiteral("Exekuce"), kMetodaCele);
    CUiKSlozPopisPsh sheet(obdobi, kod, definice(kod), CUiKSlozPopisPsh::kIdTitulek, 6, nullptr,
                           CBoFormKontext(casovyStav));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    QWidget* vychozi = &sheet.GetStranka6();
    ASSERT_EQ(sheet.GetActivePage(), vychozi);
    ASSERT_TRUE(jeViditelny(vychozi, CBoKSlozPopis6Wiz::kIdVyber));
    // The payee's text cannot be typed; it changes through the two buttons, one that picks an
    // organisation and one that drops it.
    EXPECT_FALSE(jePovoleny(vychozi, CBoKSlozPopis6Wiz::kIdPrijemceText));
    // The test method uses the hours and the monthly rate, not the percentage.
    EXPECT_TRUE(jePovoleny(vychozi, CBoKSlozPopis6Wiz::kIdHodiny));
    EXPECT_TRUE(jePovoleny(vychozi, CBoKSlozPopis6Wiz::kIdMesicniSazba));
    EXPECT_FALSE(jePovoleny(vychozi, CBoKSlozPopis6Wiz::kIdProcenta));
    // 12 500,50 Kč is 1 250 050 hundredths in the rate word, 7:30 is 450 minutes in the units
    // word.
    psatDoPole(vychozi, CBoKSlozPopis6Wiz::kIdMesicniSazba, QStringLiteral("12500,50"));
    psatDoPole(vychozi, CBoKSlozPopis6Wiz::kIdHodiny, QStringLiteral("7:30"));

    // The payee is picked among the organisations of every kind.
    QTimer::singleShot(0, [] {
        auto* picker = dynamic_cast<CUiOrganVyberDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        auto* list = qobject_cast<QTreeWidget*>(GetDlgItem(picker, CUiOrganVyberDlg::kIdSeznam));
        const QList<QTreeWidgetItem*> radky =
            list->findItems(QStringLiteral("Exekutorský úřad"), Qt::MatchExactly, 0);
        // Exactly one row may match the name; with a second one, the organisation picked might not
        // be the one whose number is compared later.
        ASSERT_EQ(radky.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(radky.front()).center());
        QTest::mouseClick(
            qobject_cast<QPushButton*>(GetDlgItem(picker, CUiOrganVyberDlg::kIdVybrat)),
            Qt::LeftButton);
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(vychozi, CBoKSlozPopis6Wiz::kIdVyber)),
                      Qt::LeftButton);
    // The name, the street line and the town line of a payee without an address.
    EXPECT_EQ(KontrolaOknaText(vychozi, CBoKSlozPopis6Wiz::kIdPrijemceText),
              QStringLiteral("Exekutorský úřad; ; "));
    EXPECT_EQ(KontrolaOknaText(vychozi, CBoKSlozPopis6Wiz::kIdBankaText), banka);
    snimekSlozek(&sheet, QStringLiteral("CUiKSlozPopisPsh_vychozi.png"));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&sheet, 1)), Qt::LeftButton);
    ASSERT_EQ(sheet.result(), 1);
    ASSERT_TRUE(CBoSlozPopisZapis(sheet.GetStranky()).UlozitSlozku());
    EXPECT_EQ(sloupec(kod, "default_org").toInt(), org);
    EXPECT_EQ(sloupec(kod, "default_sazba").toInt(), 1250050);
    EXPECT_EQ(sloupec(kod, "default_pocjed").toInt(), 450);

    // The definition is read anew for a second sheet, so the texts checked here are built from the
    // stored payee number and not left over from the first sheet.
    CUiKSlozPopisPsh znovu(obdobi, kod, definice(kod), CUiKSlozPopisPsh::kIdTitulek, 6, nullptr,
                           CBoFormKontext(casovyStav));
    znovu.show();
    QWidget* stranka = &znovu.GetStranka6();
    EXPECT_EQ(KontrolaOknaText(stranka, CBoKSlozPopis6Wiz::kIdPrijemceText),
              QStringLiteral("Exekutorský úřad; ; "));
    EXPECT_EQ(KontrolaOknaText(stranka, CBoKSlozPopis6Wiz::kIdBankaText), banka);
    QTest::mouseClick(
        qobject_cast<QPushButton*>(GetDlgItem(stranka, CBoKSlozPopis6Wiz::kIdNezadano)),
        Qt::LeftButton);
    EXPECT_TRUE(KontrolaOknaText(stranka, CBoKSlozPopis6Wiz::kIdPrijemceText).isEmpty());
    EXPECT_TRUE(KontrolaOknaText(stranka, CBoKSlozPopis6Wiz::kIdBankaText).isEmpty());
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&znovu, 1)), Qt::LeftButton);
    ASSERT_TRUE(CBoSlozPopisZapis(znovu.GetStranky()).UlozitSlozku());
    EXPECT_EQ(sloupec(kod, "default_org").toInt(), 0);
}

// The clerk gives a compensation paid as a percentage of the average earnings (method 74) a
// default of 60 % on the page "Výchozí": the rate field (mask 64, role 2) is the rate word,
// 6000 hundredths, and a new absence of the component starts with that rate.
TEST_F(SlozPopisPshTest, ADefaultPercentageOfACompensationPrefillsANewAbsence)
{
    const quint16 kod = novaSlozka(2, 1, QStringLiteral("Náhrada"), Vypocet::INT_PROCNAHR_MINZK);
    ASSERT_GE(kod, 2100);
    CUiKSlozPopisPsh sheet(obdobi, kod, definice(kod), CUiKSlozPopisPsh::kIdTitulek, 6, nullptr,
                           CBoFormKontext(casovyStav));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    QWidget* vychozi = &sheet.GetStranka6();
    // This method works with a percentage, so the field that was closed for the deduction above is
    // open here.
    ASSERT_TRUE(jePovoleny(vychozi, CBoKSlozPopis6Wiz::kIdProcenta));
    psatDoPole(vychozi, CBoKSlozPopis6Wiz::kIdProcenta, QStringLiteral("60"));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&sheet, 1)), Qt::LeftButton);
    ASSERT_EQ(sheet.result(), 1);
    ASSERT_TRUE(CBoSlozPopisZapis(sheet.GetStranky()).UlozitSlozku());
    // 60 % x 100 = 6000. The units word stays 0 because no field of this page that feeds it was
    // filled in.
    EXPECT_EQ(sloupec(kod, "default_sazba").toInt(), 6000);
    EXPECT_EQ(sloupec(kod, "default_pocjed").toInt(), 0);

    CAoPracPomerS pomer{1};
    // The employment begins in 2007, well before March 2010, so it covers the month in which the
    // absence is made.
    pomer.praczac = InitDatum(2007, 1, 1);
    CBoPomerMes pomerMes{&pomer};
    CBoPracMes pracMes{CAoObdobi(3, 2010)};
    CBoInterval interval;
    // Napln() returns 0 on success. The interval is filled from the component code alone, so a
    // rate found in it can have come only from the stored default.
    ASSERT_EQ(interval.Napln(kod, &pracMes, &pomerMes, nullptr), 0);
    // The flag matters beside the value: it marks the rate as entered, so the default counts like
    // one typed by the clerk.
    EXPECT_TRUE(interval.m_sazbaZadana);
    EXPECT_EQ(interval.m_sazba, 6000);
}

// An emptied hours field stores "no value" (-1 minutes) where it holds a whole default word,
// and no time (0) where it holds a half of one, since -1 fits no half.
TEST_F(SlozPopisPshTest, AnEmptiedHoursDefaultIsNoValueInAWholeWordAndNoTimeInAHalf)
{
    // Delete on the selected text is needed here, because typing an empty text with psatDoPole()
    // would leave the old value standing.
    const auto vymazat = [](QWidget* stranka, int id) {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(stranka, id));
        ASSERT_NE(pole, nullptr);
        QTest::mouseClick(pole, Qt::LeftButton);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
    };
    // One full round: open on "Výchozí", edit through the given function, confirm and store. Each
    // call reads the definition again, so the second round for a component starts from what the
    // first one stored.
    const auto upravit = [&](quint16 kod, const std::function<void(QWidget*)>& psat) {
        CUiKSlozPopisPsh sheet(obdobi, kod, definice(kod), CUiKSlozPopisPsh::kIdTitulek, 6, nullptr,
                               CBoFormKontext(casovyStav));
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        psat(&sheet.GetStranka6());
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&sheet, 1)), Qt::LeftButton);
        ASSERT_EQ(sheet.result(), 1);
        ASSERT_TRUE(CBoSlozPopisZapis(sheet.GetStranky()).UlozitSlozku());
    };
    const quint16 cele = novaSlozka(1, 0, QStringLiteral("Celé"), kMetodaCele);
    upravit(cele, [&](QWidget* s) {
        psatDoPole(s, CBoKSlozPopis6Wiz::kIdHodiny, QStringLiteral("7:30"));
    });
    // 7 x 60 + 30 = 450 has to be stored first; otherwise the -1 below would not show that
    // emptying the field replaced a value.
    ASSERT_EQ(sloupec(cele, "default_pocjed").toInt(), 450);
    upravit(cele, [&](QWidget* s) { vymazat(s, CBoKSlozPopis6Wiz::kIdHodiny); });
    EXPECT_EQ(sloupec(cele, "default_pocjed").toInt(), -1);

    // 1:30 low and 0:30 high: 30 x 65 536 + 90 = 1 966 170; the low half emptied leaves
    // 30 x 65 536 = 1 966 080.
    const quint16 pulky = novaSlozka(1, 0, QStringLiteral("Půlky"), kMetodaPulky);
    upravit(pulky, [&](QWidget* s) {
        psatDoPole(s, CBoKSlozPopis6Wiz::kIdHodiny, QStringLiteral("1:30"));
        psatDoPole(s, CBoKSlozPopis6Wiz::kIdNormohodiny, QStringLiteral("0:30"));
    });
    ASSERT_EQ(sloupec(pulky, "default_pocjed").toInt(), 1966170);
    upravit(pulky, [&](QWidget* s) { vymazat(s, CBoKSlozPopis6Wiz::kIdHodiny); });
    // The 30 minutes in the high half must outlive the emptied low half; a -1 written over the
    // whole word would wipe them out.
    EXPECT_EQ(sloupec(pulky, "default_pocjed").toInt(), 1966080);
}

// Opened for viewing, the sheet still lets the clerk look through all its pages, but OK and the
// fields stay closed.
TEST_F(SlozPopisPshTest, AViewedComponentCannotBeConfirmedOnAnyPage)
{
    const quint16 kod = novaSlozka(1, 0, QStringLiteral("Mzda"), 1);
    CUiKSlozPopisPsh sheet(obdobi, kod, definice(kod), CUiKSlozPopisPsh::kIdTitulek, 0, nullptr,
                           CBoFormKontext(casovyStav));
    sheet.SetReadOnly(true);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    QWidget* ok = GetDlgItem(&sheet, 1);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(jePovoleny(&sheet.GetStranka1(), W1::kIdNazev));
    EXPECT_FALSE(jePovoleny(&sheet.GetStranka1(), W1::kIdVMenu));
    // Index 0 is already in front, so the loop starts at 1. OK is checked after each switch
    // because showing a page must not enable it again.
    for (int i = 1; i < sheet.GetTabs()->count(); ++i) {
        kliknoutNaZalozku(sheet, i);
        EXPECT_EQ(sheet.GetTabs()->currentIndex(), i);
        EXPECT_FALSE(ok->isEnabled()) << i;
    }
    // The first page was examined before the loop; this control on another page shows that the
    // read-only state reaches further than the page shown at the start.
    EXPECT_FALSE(jePovoleny(&sheet.GetStranka4(), CBoKSlozPopis4Wiz::kIdPrvniVolba));
}

} // namespace
