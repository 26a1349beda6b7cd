// The employee's master record in the running program: the commands of its tool bar and its
// fields at the main window's starting size.

#include "TriPracovniciFixture.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "common/Datum.h"
#include "export/word/CAoDocx.h"
#include "forms/CUiKPracovFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/TempFolder.h"
#include "support/TestData.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

constexpr int kPohledPracovnik = 44082;

class PohledPracovnikaTest : public TriPracovniciTest
{
protected:
    // Adam's master record shown in a main window of the size the program starts with.
    CUiKPracovFrm* ukazat()
    {
        CZulpas40Main* okno = m_instance->GetMainWindow();
        EXPECT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
        CUiAppStav& appStav = doc().GetAppStavRef();
        appStav.SetViewMode(CUiAppStav::kModeBrowse);
        EXPECT_TRUE(appStav.SwitchView(0, kPohledPracovnik));
        okno->resize(1024, 720);
        okno->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(okno));
        okno->UpdateCommandStates();
        QCoreApplication::processEvents();
        return dynamic_cast<CUiKPracovFrm*>(okno->GetViewWidget());
    }

    // The clerk's document definition of code 11000 "Smlouva": the test's template, the
    // documents into `cil`, offered on the basic data and the relation's pages.
    static void definovatSmlouvu(const TempFolder& slozka, const QString& cil)
    {
        const QString sablona = slozka.file(QStringLiteral("Smlouva.docx"));
        ASSERT_TRUE(QFile::copy(testDataFolder() + QStringLiteral("/word/Smlouva.docx"), sablona));
        CAoSestParam definice;
        definice.popis = QStringLiteral("Smlouva\nPracovní smlouva");
        definice.lst_param = sablona + u'\n' + cil;
        // Offered on the basic data and on the relation's pages.
        definice.txt_param = QStringLiteral("1\n1\n0\n0\n");
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetNastaveni()[11000] = definice;
    }
};

} // namespace

// The view's bar is registered as "&Nový poměr", "Ulož změny" | "&Storno" | "&Tisk dokumentů" |
// "&Předání...". Every button has its command's text and no separator is doubled; the new
// relation is the command of the menu "Nový pr&acovní poměr"; "Ulož změny" is a working button
// with its text; the documents' button is there, off while the clerk has no document defined.
TEST_F(PohledPracovnikaTest, TheBarShowsOnlyCommandsWithATextAndAnAction)
{
    ASSERT_NE(ukazat(), nullptr);
    CZulpas40Main* okno = m_instance->GetMainWindow();
    QToolBar* lista = okno->findChild<QToolBar*>(QStringLiteral("pohled"));
    ASSERT_NE(lista, nullptr);
    QStringList tlacitka;
    for (QAction* akce : lista->actions()) {
        if (akce->isSeparator())
            tlacitka << QStringLiteral("|");
        else
            tlacitka << akce->text();
        EXPECT_TRUE(akce->isSeparator() || !akce->text().isEmpty());
    }
    EXPECT_EQ(tlacitka,
              QStringList({QStringLiteral("Nový pr&acovní poměr"), QStringLiteral("Ulož změny"),
                           QStringLiteral("|"), QStringLiteral("&Storno"), QStringLiteral("|"),
                           QStringLiteral("&Tisk dokumentů"), QStringLiteral("|"),
                           QStringLiteral("&Předání...")}));
    // The new relation's button shows the bar's own short text.
    ASSERT_NE(okno->FindAction(44247), nullptr);
    EXPECT_EQ(okno->FindAction(44247)->iconText(), QStringLiteral("Nový poměr"));
    ASSERT_NE(okno->FindAction(44473), nullptr);
    EXPECT_FALSE(okno->FindAction(44473)->isEnabled());
    QAction* ulozit = okno->FindAction(44020);
    ASSERT_NE(ulozit, nullptr);
    EXPECT_TRUE(ulozit->isEnabled());
    QWidget* tlacitko = lista->widgetForAction(ulozit);
    ASSERT_NE(tlacitko, nullptr);
    EXPECT_TRUE(tlacitko->isVisible());
}

// The employee menu offers the personnel data as "Person. údaje"; the view opened from it is
// titled "Personální údaje".
TEST_F(PohledPracovnikaTest, TheMenuOffersThePersonnelDataUnderItsShortText)
{
    ASSERT_NE(ukazat(), nullptr);
    CZulpas40Main* okno = m_instance->GetMainWindow();
    QAction* person = okno->FindAction(44138);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->text(), QStringLiteral("Person. údaje"));
    EXPECT_EQ(m_instance->GetDocument()->GetViewTitle(44138), QStringLiteral("Personální údaje"));
}

// The clerk's document definition of code 11000 (command 58001) under "&Tisk dokumentů": the
// template filled for the open employee lands in the definition's folder and the clerk is
// told where.
TEST_F(PohledPracovnikaTest, TheDocumentsButtonFillsTheTemplateForTheOpenEmployee)
{
    TempFolder slozka;
    ASSERT_NO_FATAL_FAILURE(definovatSmlouvu(slozka, slozka.file(QStringLiteral("Dokumenty"))));
    ASSERT_NE(ukazat(), nullptr);
    CZulpas40Main* okno = m_instance->GetMainWindow();
    QAction* dokumenty = okno->FindAction(44473);
    ASSERT_NE(dokumenty, nullptr);
    EXPECT_TRUE(dokumenty->isEnabled());
    ASSERT_NE(dokumenty->menu(), nullptr);
    Q_EMIT dokumenty->menu()->aboutToShow();
    const QList<QAction*> polozky = dokumenty->menu()->actions();
    ASSERT_EQ(polozky.size(), 1);
    EXPECT_EQ(polozky[0]->text(), QStringLiteral("Smlouva"));
    EXPECT_EQ(polozky[0]->data().toInt(), 58001);
    EXPECT_TRUE(polozky[0]->isEnabled());

    // The exported-file dialog is read and closed as the clerk closes it.
    QString zprava;
    QTimer::singleShot(200, [&zprava] {
        if (auto* dialog = qobject_cast<CUiMsgFileDlg*>(QApplication::activeModalWidget())) {
            zprava = dialog->GetText();
            dialog->reject();
        }
    });
    polozky[0]->trigger();
    const QString jmeno = stroj().m_pracovnik.FormatJmenoTituly().replace(u' ', u'_');
    EXPECT_TRUE(zprava.startsWith(QStringLiteral("Formulář Smlouva, ve formátu dokumentu "
                                                 "textového editoru, byl uložen do souboru:")))
        << zprava.toStdString();
    const QString dokument =
        slozka.file(QStringLiteral("Dokumenty/Smlouva-") + jmeno + QStringLiteral(".docx"));
    CAoDocx docx;
    QString chyba;
    ASSERT_TRUE(docx.Load(dokument, chyba)) << dokument.toStdString();
    EXPECT_EQ(docx.GetVlastnost(QStringLiteral("ZULPRAC_UJMENO")),
              stroj().m_pracovnik.FormatJmenoTituly());
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetNastaveni().erase(11000);
}

// On the relation page the document also gets the texts of the relation the page shows; the
// pay slip offers the documents as well.
TEST_F(PohledPracovnikaTest, TheRelationPageAddsItsRelationsTextsToTheDocument)
{
    TempFolder slozka;
    ASSERT_NO_FATAL_FAILURE(definovatSmlouvu(slozka, slozka.path()));
    ASSERT_NE(ukazat(), nullptr);
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_TRUE(doc().GetAppStavRef().SwitchView(0, 44139));
    okno->UpdateCommandStates();
    QCoreApplication::processEvents();
    ASSERT_NE(dynamic_cast<CUiKXPomerFrm*>(okno->GetViewWidget()), nullptr);
    QAction* dokumenty = okno->FindAction(44473);
    ASSERT_NE(dokumenty, nullptr);
    EXPECT_TRUE(dokumenty->isEnabled());
    QTimer::singleShot(200, [] {
        if (auto* dialog = qobject_cast<CUiMsgFileDlg*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    Q_EMIT dokumenty->menu()->aboutToShow();
    ASSERT_EQ(dokumenty->menu()->actions().size(), 1);
    dokumenty->menu()->actions().front()->trigger();
    const QString jmeno = stroj().m_pracovnik.FormatJmenoTituly().replace(u' ', u'_');
    CAoDocx docx;
    QString chyba;
    ASSERT_TRUE(docx.Load(slozka.file(QStringLiteral("Smlouva-") + jmeno + QStringLiteral(".docx")),
                          chyba));
    ASSERT_FALSE(stroj().m_pomery.empty());
    const QString zacatek = docx.GetVlastnost(QStringLiteral("ZULPPOM_ZACDATUM"));
    EXPECT_FALSE(zacatek.isEmpty());
    EXPECT_EQ(zacatek, FormatDatum(stroj().m_pomery.front().praczac));

    // The pay slip offers the documents on its bar too.
    ASSERT_TRUE(doc().GetAppStavRef().SwitchView(0, 44135));
    okno->UpdateCommandStates();
    QCoreApplication::processEvents();
    QToolBar* lista = okno->findChild<QToolBar*>(QStringLiteral("pohled"));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->actions().contains(dokumenty));
    EXPECT_TRUE(dokumenty->isEnabled());
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetNastaveni().erase(11000);
}

// "Nový poměr" begins a relation: a document made from its page while the relation is being
// entered takes the start the clerk has just typed there (the page hands each change to the
// open employee at once) and no end.
TEST_F(PohledPracovnikaTest, ARelationStillBeingEnteredGivesTheDocumentItsStart)
{
    TempFolder slozka;
    ASSERT_NO_FATAL_FAILURE(definovatSmlouvu(slozka, slozka.path()));
    ASSERT_NE(ukazat(), nullptr);
    CZulpas40Main* okno = m_instance->GetMainWindow();
    QAction* novy = okno->FindAction(44247);
    ASSERT_NE(novy, nullptr);
    ASSERT_TRUE(novy->isEnabled());
    novy->trigger();
    (void)QTest::qWaitFor([this] { return doc().GetAppStavRef().GetActiveView() == 44139; }, 1000);
    auto* pomer = dynamic_cast<CUiKXPomerFrm*>(okno->GetViewWidget());
    ASSERT_NE(pomer, nullptr);
    ASSERT_TRUE(doc().GetAppStavRef().IsStepMode());
    ASSERT_NO_FATAL_FAILURE(
        urednik::psat(pomer, CUiKXPomerFrm::kIdZacatek, QStringLiteral("1.4.2009")));
    okno->UpdateCommandStates();
    QAction* dokumenty = okno->FindAction(44473);
    ASSERT_NE(dokumenty, nullptr);
    ASSERT_TRUE(dokumenty->isEnabled());
    QTimer::singleShot(200, [] {
        if (auto* dialog = qobject_cast<CUiMsgFileDlg*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    Q_EMIT dokumenty->menu()->aboutToShow();
    ASSERT_EQ(dokumenty->menu()->actions().size(), 1);
    dokumenty->menu()->actions().front()->trigger();
    const QString jmeno = stroj().m_pracovnik.FormatJmenoTituly().replace(u' ', u'_');
    CAoDocx docx;
    QString chyba;
    ASSERT_TRUE(docx.Load(slozka.file(QStringLiteral("Smlouva-") + jmeno + QStringLiteral(".docx")),
                          chyba));
    EXPECT_EQ(docx.GetVlastnost(QStringLiteral("ZULPPOM_ZACDATUM")), QStringLiteral(" 1. 4.2009"));
    EXPECT_EQ(docx.GetVlastnost(QStringLiteral("ZULPPOM_KONDATUM")), QString());
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetNastaveni().erase(11000);
}

// At 1024 x 720 every field of the record keeps at least its minimum size, lies whole inside
// the form and overlaps no other field; no label is cut short.
TEST_F(PohledPracovnikaTest, TheFieldsDoNotOverlapAtTheStartingSize)
{
    CUiKPracovFrm* formular = ukazat();
    ASSERT_NE(formular, nullptr);
    EXPECT_EQ(m_instance->GetMainWindow()->size(), QSize(1024, 720));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(m_instance->GetMainWindow()->grab().save(
        slozka + QStringLiteral("/zulpas-pracovnik-1024x720.png")));
    struct Pole
    {
        int id;
        QRect obdelnik;
    };
    QList<Pole> pole;
    for (QWidget* w : formular->findChildren<QWidget*>()) {
        const int id = GetDlgCtrlID(w);
        if (id <= 0 || !w->isVisibleTo(formular))
            continue;
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << id;
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << id;
        const QRect obdelnik(w->mapTo(formular, QPoint(0, 0)), w->size());
        EXPECT_TRUE(formular->rect().contains(obdelnik)) << id;
        pole.append({id, obdelnik});
    }
    ASSERT_GT(pole.size(), 30);
    // The labels and check boxes are not cut short either.
    for (QWidget* w : formular->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(formular) || !(qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)))
            continue;
        EXPECT_GE(w->width(), w->minimumSizeHint().width())
            << GetDlgCtrlID(w) << " " << w->property("text").toString().toStdString();
    }
    for (qsizetype i = 0; i < pole.size(); ++i)
        for (qsizetype j = i + 1; j < pole.size(); ++j)
            EXPECT_FALSE(pole[i].obdelnik.intersects(pole[j].obdelnik))
                << pole[i].id << " and " << pole[j].id;
}
