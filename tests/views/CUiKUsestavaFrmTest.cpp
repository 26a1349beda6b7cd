// The form of a user-defined report on a firm made by the new-firm set-up: its columns taken
// from a definition file with its import button, moved, removed, copied and pasted with the
// mouse and the keys, the references between columns kept on the same columns, and what the
// form stores; the type list asking before it removes columns; and the ids a new report gets.

#include "views/CUiKUsestavaFrm.h"

#include "../app/UrednikVstup.h"
#include "../forms/SloupecFixture.h"
#include "forms/CUiKUSestSloupecPsh.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/CodePage.h"
#include "support/DatabazeVBehu.h"
#include "support/ModalAnswers.h"
#include "support/PsaniDoPole.h"
#include "support/TempFolder.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/DlgItem.h"
#include "views/CUiVSestavView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using F = CUiKUsestavaFrm;

// A column referring to column `na` (flag bit 17, the order number in bits 20 to 26).
constexpr quint32 odkaz(quint32 na)
{
    return 0x20000u | (na << 20);
}

CBoVector<CAoUSestSloupec> sOdkazy(std::initializer_list<int> odkazy)
{
    CBoVector<CAoUSestSloupec> v;
    quint8 poradi = 0;
    for (const int na : odkazy) {
        CAoUSestSloupec s;
        s.poradi = ++poradi;
        s.info = na > 0 ? odkaz(quint32(na)) : 0u;
        v.Add(s);
    }
    return v;
}

QString odkazyText(const CBoVector<CAoUSestSloupec>& v)
{
    QStringList t;
    for (const CAoUSestSloupec& s : v)
        t << (F::IsReference(s) ? QString::number(s.GetInfoPole20()) : QStringLiteral("-"));
    return t.join(u' ');
}

TEST(UsestavaOdkazy, FollowTheColumnsTheyReferTo)
{
    struct Pripad
    {
        const char* co;
        std::function<void(CBoVector<CAoUSestSloupec>&)> zmena;
        const char* vysledek;
    };
    // Columns 1..6; columns 1 to 5 refer to 1..5, column 6 to none.
    const Pripad pripady[] = {
        // Column 3 moved up: references to 3 become 2, those to 2 become 3.
        {"swap 3 2", [](auto& v) { F::SwapReferences(v, 3, 2); }, "1 3 2 4 5 -"},
        // Order 2 to 4: 2 becomes 4, 3 and 4 become 2 and 3, 5 stays.
        {"move 2 4", [](auto& v) { F::MoveReferences(v, 2, 4); }, "1 4 2 3 5 -"},
        {"move 4 2", [](auto& v) { F::MoveReferences(v, 4, 2); }, "1 3 4 2 5 -"},
        {"insert at 3", [](auto& v) { F::ShiftReferencesUp(v, 3); }, "1 2 4 5 6 -"},
        {"remove 3", [](auto& v) { F::ShiftReferencesDown(v, 3); }, "1 2 3 3 4 -"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        CBoVector<CAoUSestSloupec> v = sOdkazy({1, 2, 3, 4, 5, 0});
        p.zmena(v);
        EXPECT_EQ(odkazyText(v), QString::fromLatin1(p.vysledek));
    }
}

TEST(UsestavaOdkazy, ACopysHeadingIsPrefixedAndCutTo80Characters)
{
    EXPECT_EQ(F::KopieNadpisu(QStringLiteral("Mzda")), QStringLiteral("Kopie - Mzda"));
    EXPECT_EQ(F::KopieNadpisu(F::KopieNadpisu(QStringLiteral("Mzda"))),
              QStringLiteral("Kopie - Kopie - Mzda"));
    const QString dlouhy(80, u'x');
    EXPECT_EQ(F::KopieNadpisu(dlouhy), QStringLiteral("Kopie - ") + QString(72, u'x'));
}

// The first free id of the view's range; a gap left by a removed report is taken again.
TEST(UsestavaKody, ANewReportTakesTheLowestFreeIdOfItsViewsRange)
{
    using V = CUiVSestavView;
    std::set<quint16> plny;
    for (int k = 12000; k <= 12999; ++k)
        plny.insert(quint16(k));
    const struct
    {
        int view;
        std::set<quint16> pouzite;
        quint16 kod;
    } pripady[] = {
        {V::kViewUzivatelske, {}, 5000}, {44179, {5000, 5001, 5003}, 5002},
        {V::kViewMesicni, {5000}, 5001}, {V::kViewDesigner, {5000}, 10000},
        {V::kViewWord, {11000}, 11001},  {V::kViewDotazy, {5000, 12001}, 12000},
        {V::kViewDotazy, plny, 0},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(V::VolnyKod(p.view, p.pouzite), p.kod) << p.view;
}

constexpr quint16 kFrmKod = 5010;

class UsestavaFrmTest : public SloupecTest
{
protected:
    void SetUp() override
    {
        SloupecTest::SetUp();
        DataServicesTest::firma.uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetId();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(0x04);
    }

    void TearDown() override
    {
        m_form.reset();
        SloupecTest::TearDown();
    }

    void otevrit(bool novy)
    {
        m_form = std::make_unique<F>(qint32((quint32(kFrmKod) << 16) | 4u), novy, kFrmKod * 65537u,
                                     CBoFormKontext(casovyStav));
        F::Sluzby sluzby;
        sluzby.souborImportu = [this] { return m_soubor; };
        sluzby.archiv = [this] { return m_slozka.filePath(QStringLiteral("archiv")); };
        m_form->SetSluzby(std::move(sluzby));
        m_form->resize(900, 600);
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->OnInitialUpdate();
    }

    void zapsat(const QString& text)
    {
        m_soubor = m_slozka.filePath(QStringLiteral("definice.TXT"));
        QFile f(m_soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::encode(text, platform::CodePage::Windows1250));
    }

    void klik(int id)
    {
        auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(m_form.get(), id));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isEnabled()) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    bool povoleno(int id) { return GetDlgItem(m_form.get(), id)->isEnabled(); }

    // Clicks the button and gives the text of the dialog about a file that it shows (which
    // offers to open the file), accepting it.
    void zpravaSouboru(int id, QString& zprava)
    {
        ModalAnswers odpovedi;
        odpovedi.then([&zprava](QWidget* okno) {
            auto* dialog = dynamic_cast<CUiMsgFileDlg*>(okno);
            ASSERT_NE(dialog, nullptr);
            zprava = dialog->GetText();
            dialog->accept();
        });
        ASSERT_NO_FATAL_FAILURE(klik(id));
        EXPECT_TRUE(odpovedi.allGiven());
    }

    void radek(int i)
    {
        CUiListCtrlEx* s = m_form->GetSeznam();
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {},
                          s->visualItemRect(s->topLevelItem(i)).center());
    }

    // "heading:order>reference" of the listed columns, from the list's own cells.
    QString seznam()
    {
        QStringList t;
        for (const CAoUSestSloupec& s : m_form->GetKontroler().m_sloupce)
            t << s.text_nadpisu + u':' + QString::number(s.poradi) +
                     (F::IsReference(s) ? u'>' + QString::number(s.GetInfoPole20()) : QString());
        QStringList bunky;
        CUiListCtrlEx* l = m_form->GetSeznam();
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            bunky << l->topLevelItem(i)->text(6) + u':' + l->topLevelItem(i)->text(0);
        QStringList bezOdkazu;
        for (const QString& s : t)
            bezOdkazu << s.section(u'>', 0, 0);
        EXPECT_EQ(bunky, bezOdkazu);
        return t.join(u' ');
    }

    TempFolder m_slozka;
    QString m_soubor;
    std::unique_ptr<F> m_form;
};

// Columns A and B, C referring to B, D referring to C, imported with the button; C moved up,
// the column C refers to refused removal with its number, D removed, A copied and pasted
// twice with the keys; stored, and a form opened on the stored report shows the same.
TEST_F(UsestavaFrmTest, ColumnsKeepTheirReferencesThroughMovesRemovalsAndPastes)
{
    ASSERT_NO_FATAL_FAILURE(zapsat(QStringLiteral("@200||Kontrola|2|1|1|0|0|0|\r\n"
                                                  "@201||A||1|12193|0|0|16|20|0|0|0|0|||\r\n"
                                                  "@201||B||2|12193|0|0|16|20|0|0|0|0|||\r\n"
                                                  "@201||C||3|12193|0|0|%1|20|0|0|0|0|||\r\n"
                                                  "@201||D||4|12193|0|0|%2|20|0|0|0|0|||\r\n")
                                       .arg(qint32(odkaz(2) | 0x10))
                                       .arg(qint32(odkaz(3) | 0x10))));
    ASSERT_NO_FATAL_FAILURE(otevrit(true));
    EXPECT_FALSE(povoleno(F::kIdOpravit));
    ASSERT_NO_FATAL_FAILURE(klik(F::kIdImport));
    EXPECT_EQ(seznam(), QStringLiteral("A:1 B:2 C:3>2 D:4>3"));

    radek(2);
    ASSERT_NO_FATAL_FAILURE(klik(F::kIdNahoru));
    EXPECT_EQ(seznam(), QStringLiteral("A:1 C:2>3 B:3 D:4>2"));
    EXPECT_EQ(m_form->GetSeznam()->GetVyberIndex(), 1);
    radek(0);
    EXPECT_FALSE(povoleno(F::kIdNahoru));
    EXPECT_TRUE(povoleno(F::kIdDolu));
    radek(3);
    EXPECT_TRUE(povoleno(F::kIdNahoru));
    EXPECT_FALSE(povoleno(F::kIdDolu));

    // B (3) is what C refers to.
    radek(2);
    QString zprava;
    {
        ModalAnswers odpovedi;
        odpovedi.then(readMessage(zprava));
        QTest::keyClick(m_form->GetSeznam(), Qt::Key_Delete);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(zprava, QStringLiteral("Sloupec nelze smazat!\nV 2. sloupci je na něho reference."));
    // D refers to C but nothing refers to D.
    radek(3);
    QTest::keyClick(m_form->GetSeznam(), Qt::Key_Delete);
    EXPECT_EQ(seznam(), QStringLiteral("A:1 C:2>3 B:3"));

    radek(0);
    QApplication::setActiveWindow(m_form.get());
    m_form->GetSeznam()->setFocus();
    bool povolen = false, zaskrtnut = false;
    ASSERT_TRUE(m_form->OnUpdateCommand(F::kCmdVlozit, povolen, zaskrtnut));
    EXPECT_FALSE(povolen);
    ASSERT_TRUE(m_form->OnCommand(F::kCmdKopirovat));
    ASSERT_TRUE(m_form->OnUpdateCommand(F::kCmdVlozit, povolen, zaskrtnut));
    EXPECT_TRUE(povolen);
    ASSERT_TRUE(m_form->OnCommand(F::kCmdVlozit));
    ASSERT_TRUE(m_form->OnCommand(F::kCmdVlozit));
    EXPECT_EQ(seznam(), QStringLiteral("A:1 C:2>3 B:3 Kopie - A:4 Kopie - Kopie - A:5"));
    EXPECT_EQ(m_form->GetSeznam()->GetVyberIndex(), 4);
    QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/screens"));
    m_form->grab().save(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/screens/CUiKUsestavaFrmTest.png"));

    ASSERT_TRUE(m_form->ValidateAndSave());
    std::vector<CAoUSestSloupec> ulozene;
    data.LoadSestavaSloupce(kFrmKod, ulozene);
    ASSERT_EQ(ulozene.size(), 5u);
    EXPECT_EQ(ulozene[1].text_nadpisu, QStringLiteral("C"));
    EXPECT_EQ(ulozene[1].GetInfoPole20(), 3);
    QString nazev, trideni;
    quint8 druh = 0, typ = 0;
    quint16 oddelovac = 0, informace = 0;
    ASSERT_EQ(data.LoadSestavaLst(firma, kFrmKod, nazev, trideni, druh, typ, oddelovac, informace),
              1);
    EXPECT_EQ(nazev, QStringLiteral("Kontrola"));
    EXPECT_EQ(druh, 2);
    EXPECT_EQ(typ, 1);

    m_form.reset();
    ASSERT_NO_FATAL_FAILURE(otevrit(false));
    EXPECT_EQ(seznam(), QStringLiteral("A:1 C:2>3 B:3 Kopie - A:4 Kopie - Kopie - A:5"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(m_form.get(), F::kIdNazev))->text(),
              QStringLiteral("Kontrola"));
}

// Type 2 with a relation value (12011): choosing type 1 asks 6800; No keeps type 2 and the
// column, Yes takes type 1 and removes it. The item filter is offered for item types only.
TEST_F(UsestavaFrmTest, TheTypeListAsksBeforeItRemovesColumns)
{
    ASSERT_NO_FATAL_FAILURE(zapsat(QStringLiteral("@200||Pomery|2|2|1|0|0|0|\r\n"
                                                  "@201||P||1|12011|0|0|0|20|0|0|0|0|||\r\n")));
    ASSERT_NO_FATAL_FAILURE(otevrit(true));
    ASSERT_NO_FATAL_FAILURE(klik(F::kIdImport));
    bool povolen = true, zaskrtnut = false;
    ASSERT_TRUE(m_form->OnUpdateCommand(F::kCmdFiltr, povolen, zaskrtnut));
    EXPECT_FALSE(povolen);
    auto* typy = qobject_cast<QComboBox*>(GetDlgItem(m_form.get(), F::kIdTyp));
    ASSERT_NE(typy, nullptr);
    for (const QMessageBox::StandardButton odpoved : {QMessageBox::No, QMessageBox::Yes}) {
        QString otazka;
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            otazka = box->text();
            QTest::mouseClick(box->button(odpoved), Qt::LeftButton);
        });
        // Type 2 is the second item: one up is type 1.
        typy->setFocus();
        QTest::keyClick(typy, Qt::Key_Up);
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_TRUE(otazka.startsWith(QStringLiteral("Změnou typu uživatelské sestavy")));
        if (odpoved == QMessageBox::No) {
            EXPECT_EQ(m_form->GetKontroler().m_typ, 2);
            EXPECT_EQ(typy->currentData().toInt(), 2);
            EXPECT_EQ(m_form->GetSeznam()->topLevelItemCount(), 1);
        }
    }
    EXPECT_EQ(m_form->GetKontroler().m_typ, 1);
    EXPECT_EQ(m_form->GetSeznam()->topLevelItemCount(), 0);
    // Two down: type 3, an item type, asks nothing without columns.
    QTest::keyClick(typy, Qt::Key_Down);
    QTest::keyClick(typy, Qt::Key_Down);
    EXPECT_EQ(m_form->GetKontroler().m_typ, 3);
    ASSERT_TRUE(m_form->OnUpdateCommand(F::kCmdFiltr, povolen, zaskrtnut));
    EXPECT_TRUE(povolen);
}

// A definition file written by hand, imported with the form's button and exported again with
// the other: the file in the archive folder, named after the report, is the same bytes.
TEST_F(UsestavaFrmTest, AnImportedDefinitionIsExportedAsTheFileItCameFrom)
{
    const QString text = QStringLiteral("@200||Mzdy/prémie|2|1|4|1|0|1|\r\n"
                                        "@201||Hrubá mzda|Kč|1|12193|0|9|16|20|12|0|0|0|a|n|\r\n"
                                        "@201||Řádek||2|12193|0|0|0|10|0|0|0|0|||\r\n");
    ASSERT_NO_FATAL_FAILURE(zapsat(text));
    ASSERT_TRUE(QDir().mkpath(m_slozka.filePath(QStringLiteral("archiv"))));
    ASSERT_NO_FATAL_FAILURE(otevrit(true));
    ASSERT_NO_FATAL_FAILURE(klik(F::kIdImport));
    EXPECT_EQ(seznam(), QStringLiteral("Hrubá mzda:1 Řádek:2"));
    QString zprava;
    ASSERT_NO_FATAL_FAILURE(zpravaSouboru(F::kIdExport, zprava));
    // The name's "/" cannot stand in a file name.
    const QString cesta = m_slozka.filePath(QStringLiteral("archiv/Mzdy_prémie.TXT"));
    EXPECT_EQ(zprava.section(u'\n', 0, 1),
              QStringLiteral("Struktura uživatelské sestavy byla exportována do souboru:\n") +
                  cesta);
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll(), platform::encode(text, platform::CodePage::Windows1250));
}

// The archive folder holds a data set's database "Mzdy.TXT", open in a run, and the clerk
// names the report "Mzdy": its definition would go to that file. The export writes nothing
// and warns which file is the open data set's database.
TEST_F(UsestavaFrmTest, TheDefinitionExportDoesNotReplaceTheDatabaseOfAnOpenDataSet)
{
    ASSERT_TRUE(QDir().mkpath(m_slozka.filePath(QStringLiteral("archiv"))));
    const DatabazeVBehu sada(m_slozka.filePath(QStringLiteral("archiv/Mzdy.TXT")));
    ASSERT_NO_FATAL_FAILURE(otevrit(true));
    PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(m_form.get(), F::kIdNazev)),
               QStringLiteral("Mzdy"), F::kIdNazev);
    QString zprava;
    ModalAnswers odpovedi;
    odpovedi.then(readMessage(zprava));
    ASSERT_NO_FATAL_FAILURE(klik(F::kIdExport));
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(zprava, sada.Odmitnuti());
    EXPECT_TRUE(sada.JeDatabaze());
}

// A stored definition imported over from a file whose third line is one field short: the
// clerk is shown the problem with the log, the form shows what the lines before it brought
// and the definition counts as changed, so that leaving the form asks whether to save it.
TEST_F(UsestavaFrmTest, AFileWithAFaultyLineLeavesTheLinesBeforeItInTheForm)
{
    ASSERT_NO_FATAL_FAILURE(zapsat(QStringLiteral("@200||Puvodni|2|1|1|0|0|0|\r\n"
                                                  "@201||A||1|12193|0|0|16|20|0|0|0|0|||\r\n")));
    ASSERT_NO_FATAL_FAILURE(otevrit(true));
    ASSERT_NO_FATAL_FAILURE(klik(F::kIdImport));
    ASSERT_TRUE(m_form->ValidateAndSave());
    // A clerk without the right to change report definitions takes no report lock, so the
    // opened definition starts unchanged.
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(0);
    ASSERT_NO_FATAL_FAILURE(otevrit(false));
    ASSERT_FALSE(m_form->GetKontroler().IsModified());
    ASSERT_NO_FATAL_FAILURE(zapsat(QStringLiteral("@200||Ze souboru|2|1|1|0|0|0|\r\n"
                                                  "@201||B||1|12193|0|0|16|20|0|0|0|0|||\r\n"
                                                  "@201||C||2|12193|0|0|16|\r\n")));
    QString zprava;
    ASSERT_NO_FATAL_FAILURE(zpravaSouboru(F::kIdImport, zprava));
    EXPECT_EQ(zprava.section(u'\n', 0, 1),
              QStringLiteral("Během importu došlo k problémům!\n(viz ") +
                  m_slozka.filePath(QStringLiteral("definice.log")) + u')');
    EXPECT_EQ(seznam(), QStringLiteral("B:1"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(m_form.get(), F::kIdNazev))->text(),
              QStringLiteral("Ze souboru"));
    EXPECT_TRUE(m_form->GetKontroler().IsModified());
}

// The import's bar runs over the file's length in bytes: while the clerk is asked how to take
// the labels (after the first line), the bar's range is the file's size.
TEST_F(UsestavaFrmTest, TheImportBarRunsOverTheFilesBytes)
{
    ASSERT_NO_FATAL_FAILURE(zapsat(QStringLiteral("@202||1|1|0|0|1|0|0|100|0|0|\r\n"
                                                  "@280||Odměny navíc||\r\n"
                                                  "@200||Bajty|2|3|1|0|0|0|\r\n"
                                                  "@201||A||1|12193|0|0|16|20|0|0|0|0|||\r\n")));
    const qint64 velikost = QFileInfo(m_soubor).size();
    ASSERT_NO_FATAL_FAILURE(otevrit(true));
    int rozsah = -1;
    {
        ModalAnswers odpovedi;
        odpovedi.then([&rozsah](QWidget* okno) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* bar = w->isVisible() ? w->findChild<QProgressBar*>() : nullptr)
                    rozsah = bar->maximum();
            }
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(klik(F::kIdImport));
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(rozsah, velikost);
    EXPECT_EQ(seznam(), QStringLiteral("A:1"));
}

// A clerk who may only read the definitions: Insert and Delete do nothing, Enter still shows
// the column's sheet, read-only.
// A column's order number is one byte. A definition of 255 columns has no room for another:
// adding one, duplicating one with the button and pasting one with the keys are each refused
// with a message, and the columns stay numbered 1 to 255.
TEST_F(UsestavaFrmTest, TheColumnAfterTheLastOrderNumberIsRefused)
{
    QString text = QStringLiteral("@200||Plna|2|1|1|0|0|0|\r\n");
    for (int i = 1; i <= 255; ++i)
        text += QStringLiteral("@201||S%1||%1|12193|0|0|16|20|0|0|0|0|||\r\n").arg(i);
    ASSERT_NO_FATAL_FAILURE(zapsat(text));
    ASSERT_NO_FATAL_FAILURE(otevrit(true));
    ASSERT_NO_FATAL_FAILURE(klik(F::kIdImport));
    const auto cisla = [this] {
        QStringList t;
        for (const CAoUSestSloupec& s : m_form->GetKontroler().m_sloupce)
            t << s.text_nadpisu + u':' + QString::number(s.poradi);
        return t;
    };
    const QStringList pred = cisla();
    ASSERT_EQ(pred.size(), 255);
    ASSERT_EQ(pred.back(), QStringLiteral("S255:255"));

    radek(0);
    QApplication::setActiveWindow(m_form.get());
    m_form->GetSeznam()->setFocus();
    ASSERT_TRUE(m_form->OnCommand(F::kCmdKopirovat));
    const QString odmitnuti = QStringLiteral("Sloupec nelze přidat: sloupců je již 255.");
    for (const auto& [nazev, akce] :
         std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"add", [this] { klik(F::kIdPridat); }},
             {"insert key", [this] { QTest::keyClick(m_form->GetSeznam(), Qt::Key_Insert); }},
             {"duplicate", [this] { klik(F::kIdKopie); }},
             {"paste", [this] {
                  QApplication::setActiveWindow(m_form.get());
                  m_form->GetSeznam()->setFocus();
                  ASSERT_TRUE(m_form->OnCommand(F::kCmdVlozit));
              }}}) {
        QString zprava;
        {
            ModalAnswers odpovedi;
            odpovedi.then(readMessage(zprava));
            akce();
            EXPECT_TRUE(odpovedi.allGiven()) << nazev;
        }
        EXPECT_EQ(zprava, odmitnuti) << nazev;
        EXPECT_EQ(cisla(), pred) << nazev;
    }
    radek(254);
    ASSERT_NO_FATAL_FAILURE(klik(F::kIdZrusit));
    // With a column removed there is room again: the paste takes number 255.
    QApplication::setActiveWindow(m_form.get());
    m_form->GetSeznam()->setFocus();
    ASSERT_TRUE(m_form->OnCommand(F::kCmdVlozit));
    EXPECT_EQ(cisla().size(), 255);
    EXPECT_EQ(cisla().back(), QStringLiteral("Kopie - S1:255"));
}

TEST_F(UsestavaFrmTest, AReadOnlyFormShowsItsColumnsButNeitherAddsNorRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(zapsat(QStringLiteral("@200||Jen|2|1|1|0|0|0|\r\n"
                                                  "@201||A||1|12193|0|0|16|20|0|0|0|0|||\r\n")));
    ASSERT_NO_FATAL_FAILURE(otevrit(true));
    ASSERT_NO_FATAL_FAILURE(klik(F::kIdImport));
    m_form->GetKontroler().SetReadOnly(true);
    radek(0);
    CUiListCtrlEx* l = m_form->GetSeznam();
    QTest::keyClick(l, Qt::Key_Insert);
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_EQ(seznam(), QStringLiteral("A:1"));
    bool jenCteni = false;
    {
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            auto* sheet = dynamic_cast<CUiKUSestSloupecPsh*>(okno);
            ASSERT_NE(sheet, nullptr);
            jenCteni = sheet->GetZaklad().GetKontroler().IsReadOnly();
            sheet->reject();
        });
        QTest::keyClick(l, Qt::Key_Return);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_TRUE(jenCteni);
    EXPECT_EQ(seznam(), QStringLiteral("A:1"));
}

} // namespace
