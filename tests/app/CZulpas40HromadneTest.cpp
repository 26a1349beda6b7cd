// The command "Hromadně" in the running program, on a firm made by the new-firm set-up with
// three employees: the clerk chooses an item in the bulk dialog with the mouse and the keys,
// each employee's wage item form opens in turn with the multi-employee bar, the typed amounts
// are stored with the employees, and the bar's toggle stops the run.

#include "LoginFormTestSupport.h"
#include "TriPracovniciFixture.h"
#include "app/CAoZulRegData.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/CZulpasHromadneDialogy.h"
#include "app/CZulpasStringCipher.h"
#include "app/DataSetFolder.h"
#include "common/CBoMzdaS.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/DaoTestSupport.h"
#include "forms/CAoHromadneParam.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKProhlaseniWiz.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/CUiKHromadneDlg.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKSnizdetiDlg.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kPozitek = 1100; // a benefit in kind, a plain amount (method KCS)
constexpr int kPrikazPozitku = 50000 + kPozitek;

// What the clerk does while the command runs, one step per turn of the event loop: in the
// bulk dialog "Výběr položky", the item through the menus with the arrow keys, the operation
// (index `operace`, 0 "Vložení") and
// "Postupné zpracování vybraných pracovníků"; in each wage item form the amount of `castky`
// (the form of the employee `zastavit` also gets its bar's toggle cleared) and OK; message
// boxes are read and confirmed. Presses are queued, so that what they open runs its own loop.
class HromadneUrednik : public QObject
{
public:
    // `skupina` (1 to 4) is the item group clicked on the dialog's bar first; 0 leaves the
    // group the dialog opens with.
    HromadneUrednik(QStringList castky, int zastavit, int operace = 0, int prikaz = kPrikazPozitku,
                    int skupina = 0)
        : m_castky(std::move(castky)), m_zastavit(zastavit), m_operace(operace), m_prikaz(prikaz),
          m_skupina(skupina)
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, this, [this] { tick(); });
        m_casovac.start();
    }

    QStringList zpravy;
    QStringList texty;  // the bar's text in each wage item form
    QStringList tituly; // the forms met, by title
    QString vybranaPolozka;
    QList<bool> potvrditelne; // the relief details' confirm button enabled

private:
    void tick()
    {
        if (m_ceka)
            return;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            vybratVMenu(menu);
            return;
        }
        QWidget* okno = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(okno)) {
            zpravy.append(box->text());
            stisknout(box->button(QMessageBox::Ok));
            return;
        }
        if (auto* hromadne = dynamic_cast<CUiKHromadneDlg*>(okno)) {
            hromadneDialog(hromadne);
            return;
        }
        if (auto* mzda = dynamic_cast<CUiKMzdaDlg*>(okno))
            mzdaDialog(mzda);
        // A relief's detail: its caption and whether it can be confirmed are noted.
        if (auto* uleva = dynamic_cast<CUiKSnizdetiDlg*>(okno);
            uleva && !uleva->property("urednik").toBool()) {
            uleva->setProperty("urednik", true);
            tituly.append(uleva->windowTitle());
            auto* ok = tlacitko(uleva, CUiXKontrolaDlg::kIdOk);
            potvrditelne.append(ok && ok->isEnabled());
            stisknout(tlacitko(uleva, CUiXKontrolaDlg::kIdCancel));
        }
    }

    void hromadneDialog(CUiKHromadneDlg* dlg)
    {
        if (m_skupina != 0) {
            auto* lista = qobject_cast<QToolBar*>(GetDlgItem(dlg, CUiKHromadneDlg::kIdToolBar));
            ASSERT_NE(lista, nullptr);
            QAction* akce = lista->actions().value(m_skupina - 1);
            ASSERT_NE(akce, nullptr);
            m_skupina = 0;
            QTest::mouseClick(lista->widgetForAction(akce), Qt::LeftButton);
            return;
        }
        if (!m_menuHotovo) {
            stisknout(tlacitko(dlg, CUiKHromadneDlg::kIdVyber));
            return;
        }
        vybranaPolozka =
            qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKHromadneDlg::kIdText))->text();
        QTest::mouseClick(tlacitko(dlg, CUiKHromadneDlg::kIdPrvniOperace + m_operace),
                          Qt::LeftButton, {}, QPoint(5, 5));
        stisknout(tlacitko(dlg, CUiKHromadneDlg::kIdVybrani));
    }

    // One level of the item menu: Down until the entry that leads to the item is active, then
    // Right into its popup or Return on the item itself.
    void vybratVMenu(QMenu* menu)
    {
        QAction* cil = nullptr;
        for (QAction* akce : menu->actions()) {
            if (akce->data().toInt() == m_prikaz || (akce->menu() && obsahuje(akce->menu())))
                cil = akce;
        }
        ASSERT_NE(cil, nullptr) << "the item is not offered";
        for (int i = 0; i < menu->actions().size() && menu->activeAction() != cil; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), cil);
        if (cil->menu()) {
            QTest::keyClick(menu, Qt::Key_Right);
            return;
        }
        m_menuHotovo = true;
        QTest::keyClick(menu, Qt::Key_Return);
    }

    bool obsahuje(QMenu* menu) const
    {
        for (QAction* akce : menu->actions())
            if (akce->data().toInt() == m_prikaz || (akce->menu() && obsahuje(akce->menu())))
                return true;
        return false;
    }

    void mzdaDialog(CUiKMzdaDlg* dlg)
    {
        // The forms of the run are made one after another in the same place: a mark tells
        // the form met from the next one.
        if (dlg->property("urednik").toBool())
            return;
        dlg->setProperty("urednik", true);
        tituly.append(dlg->windowTitle());
        const int poradi = int(tituly.size());
        CUiHromadneDlgBar* bar = dlg->GetBar();
        ASSERT_NE(bar, nullptr);
        texty.append(qobject_cast<QLineEdit*>(GetDlgItem(bar, CUiHromadneDlgBar::kIdText))->text());
        if (poradi == 1) {
            const QString slozka =
                QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
            ASSERT_TRUE(QDir().mkpath(slozka));
            EXPECT_TRUE(
                dlg->grab().save(slozka + QStringLiteral("/zulpas-hromadne-mzda-behem-behu.png")));
        }
        auto* castka = qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKMzdaDlg::kIdCastka));
        ASSERT_NE(castka, nullptr);
        QTest::mouseClick(castka, Qt::LeftButton);
        castka->selectAll();
        QTest::keyClicks(castka, m_castky.value(poradi - 1));
        QTest::keyClick(castka, Qt::Key_Tab);
        if (poradi == m_zastavit)
            QTest::mouseClick(tlacitko(bar, CUiHromadneDlgBar::kIdPrepinac), Qt::LeftButton, {},
                              QPoint(5, 5));
        stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
    }

    static QAbstractButton* tlacitko(QWidget* okno, int id)
    {
        return qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
    }

    void stisknout(QAbstractButton* tlacitko)
    {
        m_ceka = true;
        QMetaObject::invokeMethod(
            this,
            [this, tlacitko = QPointer<QAbstractButton>(tlacitko)] {
                m_ceka = false;
                if (tlacitko)
                    tlacitko->click();
            },
            Qt::QueuedConnection);
    }

    QStringList m_castky;
    int m_zastavit = 0;
    int m_operace = 0;
    int m_prikaz = kPrikazPozitku;
    int m_skupina = 0;
    bool m_menuHotovo = false;
    QTimer m_casovac;
    bool m_ceka = false;
};

using HromadneTest = TriPracovniciTest;

} // namespace

// "Hromadně" over the three employees of the selection: the item "Natural. požitek" inserted
// for each. The first form's bar says "Vkládání/Adam Absolon"; the clerk types 1 500 Kč
// (150 000 hundredths) for Adam and 2 000 Kč for Bedřich and clears the toggle in Bedřich's
// form, so Bedřich's item is still stored but Cyril's form never opens. Bulk processing is
// off afterwards and no "nothing found" message is shown, since two items were processed.
TEST_F(HromadneTest, TheRunEntersAnItemForEachEmployeeAndStopsAtTheBar)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    okno->UpdateCommandStates();
    ASSERT_TRUE(okno->FindAction(44035)->isEnabled());
    // Were the run to go on, Cyril's form would get 2 500 Kč.
    HromadneUrednik urednik(
        {QStringLiteral("1500"), QStringLiteral("2000"), QStringLiteral("2500")}, 2);
    okno->FindAction(44035)->trigger();

    EXPECT_EQ(urednik.vybranaPolozka,
              CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kPozitek));
    EXPECT_EQ(urednik.texty, (QStringList{QStringLiteral("Vkládání/Adam Absolon"),
                                          QStringLiteral("Vkládání/Bedřich Bílý")}));
    EXPECT_EQ(urednik.tituly.size(), 2) << urednik.tituly.join(u'|').toStdString();
    EXPECT_TRUE(urednik.zpravy.isEmpty()) << urednik.zpravy.join(u'\n').toStdString();
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    EXPECT_FALSE(doc().IsHromadneAktivni());
    EXPECT_EQ(doc().GetHromadneParam().m_nKod, kPozitek);
    EXPECT_EQ(doc().GetHromadneParam().m_nOperace, 1);

    ASSERT_EQ(m_pracovnici.size(), 3);
    EXPECT_EQ(ulozene(m_pracovnici[0], kPozitek), QList<qint32>{150000});
    EXPECT_EQ(ulozene(m_pracovnici[1], kPozitek), QList<qint32>{200000});
    EXPECT_EQ(ulozene(m_pracovnici[2], kPozitek), QList<qint32>{});
}

// "Změna (jen pokud existuje)" of an item no employee has: no form opens, the clerk is told
// that nothing matched, and bulk processing is off again.
TEST_F(HromadneTest, AChangeOfAnItemNobodyHasSaysNothingMatched)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    okno->UpdateCommandStates();
    HromadneUrednik urednik({}, 0, 2);
    okno->FindAction(44035)->trigger();
    EXPECT_TRUE(urednik.tituly.isEmpty());
    EXPECT_EQ(urednik.zpravy, QStringList{QStringLiteral(
                                  "Nebyla nalezena žádná složka, která by vyhovovala "
                                  "zadaným parametrům pro hromadné zpracování pracovníků.")});
    EXPECT_FALSE(doc().IsHromadneAktivni());
    EXPECT_EQ(doc().GetHromadneParam().m_nOperace, 3);
}

// "Prohlížení" of the taxpayer's monthly relief (the tax group): Adam Absolon, who signed his
// declaration, has the relief in January, and his item opens in the relief's detail "Daňové
// zvýhodnění na poplatníka", read-only; the two who did not sign have none.
TEST_F(HromadneTest, ViewingAReliefShowsTheReliefsDetail)
{
    constexpr quint16 kSlevaPoplatnik = 3060;
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    s.AddDanRokVlastni(2010, true);
    CBoKProhlaseniWiz prohlaseni(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    prohlaseni.LoadRok(s, s.FindDanRokPos(2010));
    prohlaseni.AfterLoad();
    CAoKontrolaPrvek podepsal(3038);
    podepsal.m_nIndex = 1;
    prohlaseni.OnPodepsal(CAoKontrolaData::kSmerSave, podepsal, 80,
                          KontrolaPole(&prohlaseni.m_anHodnota[0]));
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    ASSERT_NE(s.GetPracMes()->FindPolozka(0, kSlevaPoplatnik, 0), nullptr);
    s.GetVarovani().clear();
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();

    CZulpas40Main* okno = m_instance->GetMainWindow();
    okno->UpdateCommandStates();
    HromadneUrednik urednik({}, 0, 5, 50000 + kSlevaPoplatnik, 3);
    okno->FindAction(44035)->trigger();
    EXPECT_EQ(urednik.vybranaPolozka,
              CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kSlevaPoplatnik));
    EXPECT_EQ(urednik.tituly, QStringList{QStringLiteral("Daňové zvýhodnění na poplatníka")})
        << urednik.tituly.join(u'|').toStdString() << " " << urednik.zpravy.join(u'|').toStdString()
        << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(urednik.potvrditelne, QList<bool>{false});
    EXPECT_FALSE(doc().IsHromadneAktivni());
}

// The run's relations: an item of the employee himself is processed once (relation 0), a
// relation's item in each of his relations.
TEST(HromadneDialogyTest, ItemsOfTheEmployeeHimselfAreNotPerRelation)
{
    struct Pripad
    {
        quint16 kod;
        bool pomerovy;
        bool pracovnika;
    } pripady[] = {
        {1100, false, false}, {2100, false, false}, {6100, false, false}, {3008, false, true},
        {3016, true, false},  {0, true, false},     {4004, false, true},  {5010, false, true},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(CZulpasHromadneDialogy::IsPolozkaPracovnika(p.kod, p.pomerovy), p.pracovnika)
            << p.kod;
}
