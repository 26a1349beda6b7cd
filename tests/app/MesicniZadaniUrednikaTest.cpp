// The monthly lists of the running program driven as the clerk drives them, on a firm made by
// the new-firm set-up: items typed in by their codes with the Insert key, their forms filled
// with the keys and the mouse, a payee created from the deduction's payee picker, and the
// entered average earnings opened from its row; the month is recomputed with each of them.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasSeznamyVolby.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CBoKSlozPopis1Wiz.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprDlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKOrgdataDlg.h"
#include "forms/CUiKPrumvydDlg.h"
#include "forms/CUiKSlozPopisPsh.h"
#include "forms/CUiKSoczdrDlg.h"
#include "forms/CUiKSrazkaCilPpg.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKSrazkaSrPpg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/OrgdataOvladace.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/SettingsStore.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "views/CUiPTarifyView.h"
#include "views/CUiPreplatView.h"
#include "views/CUiPrumVydView.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>
#include <typeinfo>

namespace mesicni_zadani {

using namespace urednik;

void snimekOkna(QWidget* w, const QString& nazev)
{
    snimek(w, QStringLiteral("mesicni-zadani-") + nazev);
}

class MesicniZadaniTest : public UrednikTest
{
protected:
    // The hands answer the popup menus too.
    MesicniZadaniTest() : UrednikTest({.popupy = true}) {}

    // Each relation with the working regime of a full forty-hour week, as the relation's
    // working-time form stores it.
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // Whether the command's entry shows its mark.
    bool zaskrtnuto(int prikaz)
    {
        okno()->UpdateCommandStates();
        const QAction* akce = okno()->FindAction(prikaz);
        return akce && akce->isChecked();
    }

    // Picks the command from its menu: the menu bar's entry, the submenus on the way, the
    // command, each clicked with the mouse.
    void zMenu(int prikaz)
    {
        QAction* akce = okno()->FindAction(prikaz);
        ASSERT_NE(akce, nullptr) << prikaz;
        okno()->UpdateCommandStates();
        ASSERT_TRUE(akce->isEnabled()) << prikaz << " " << akce->text().toStdString();
        // The way from the menu bar down to the menu holding the command (a command that a
        // bar's drop-down holds too is taken from the menu bar's).
        const auto naListe = [this](QMenu* menu) {
            return menu->menuAction()->associatedObjects().contains(okno()->menuBar());
        };
        const std::function<QList<QMenu*>(QAction*)> cestaK = [&](QAction* a) {
            for (QObject* o : a->associatedObjects())
                if (auto* menu = qobject_cast<QMenu*>(o)) {
                    if (naListe(menu))
                        return QList<QMenu*>{menu};
                    if (QList<QMenu*> nad = cestaK(menu->menuAction()); !nad.isEmpty())
                        return nad << menu;
                }
            return QList<QMenu*>{};
        };
        const QList<QMenu*> cesta = cestaK(akce);
        ASSERT_FALSE(cesta.isEmpty()) << prikaz;
        QMenuBar* lista = okno()->menuBar();
        QTest::mouseClick(lista, Qt::LeftButton, {},
                          lista->actionGeometry(cesta.first()->menuAction()).center());
        for (qsizetype i = 0; i < cesta.size(); ++i) {
            QMenu* menu = cesta[i];
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << prikaz;
            QAction* dalsi = i + 1 < cesta.size() ? cesta[i + 1]->menuAction() : akce;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(dalsi).center());
        }
    }
};

TEST_F(MesicniZadaniTest, TheClerkEntersTheMonthFromTheLists)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* mzdy = ukazat(44140);
    ASSERT_NE(mzdy, nullptr);
    ASSERT_TRUE(stroj().IsOtevren());
    ASSERT_NO_FATAL_FAILURE(vlozit(mzdy, QStringLiteral("1000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("20000"));
        snimekOkna(w, QStringLiteral("mzda"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // The monthly salary over January's fund of 21 days x 8 h = 168 h (the holiday of 1
    // January is part of it), all worked.
    EXPECT_TRUE(radky(okno()->GetViewWidget())
                    .contains(QStringLiteral("Základní plat|Kč/měsíc|20 000|168:00|20 000|")))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();

    // 2. A sickness under the 2009 rules from Monday 25 January to Wednesday 10 February 2010,
    // typed into the absence list by its code 2300.
    CUiSeznamyView* nahrady = ukazat(44141);
    ASSERT_NE(nahrady, nullptr);
    ASSERT_NO_FATAL_FAILURE(vlozit(nahrady, QStringLiteral("2300"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKNeprNemoc09Dlg*>(w))
            return false;
        psat(w, CUiKNeprNemoc09Dlg::kIdOd, QStringLiteral("25.1.2010"));
        psat(w, CUiKNeprNemoc09Dlg::kIdDo, QStringLiteral("10.2.2010"));
        psat(w, CUiKNeprNemoc09Dlg::kIdDoklad, QStringLiteral("1234567"));
        snimekOkna(w, QStringLiteral("nemoc"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    const QStringList nahradyRadky = radky(okno()->GetViewWidget());
    // The engine keeps the sickness as one record per month, the February part cut again where
    // the employer's first 14 calendar days end (25 January + 13 = 7 February) and the
    // sickness benefit of the insurance begins (day 15, 8 February). The employer's
    // compensation: the waiting days 25 to 27 January unpaid, then 28 and 29 January, 2 days x
    // 8 h = 16 h, at 60 % of the reduced average: his decisive period, the last quarter of
    // 2009, holds no work of his, so the average is the probable one (Labour Code 2010,
    // section 355), what he would obviously have earned: the salary of 20 000 over the 160 h
    // January has to be worked (168 h of the fund less the 8 h of the public holiday of
    // 1 January, no time worked) = 125.00 an hour, not the 15 238 the sickness left him over
    // his 120 h worked; below the first reduction limit of 2010 (791 x 0.175 = 138.43), so 90 %
    // of it, 112.50; 60 % of 112.50 = 67.50; 16 x 67.50 = 1 080.
    struct Zaznam
    {
        quint16 kod;
        QString od;
        QString doKonce;
        qint32 hodnota;
    };
    const QList<Zaznam> ocekavane = {
        {2030, QStringLiteral("25.01.2010"), QStringLiteral("27.01.2010"), 0},
        {2030, QStringLiteral("28.01.2010"), QStringLiteral("31.01.2010"), 1080},
        {2300, QStringLiteral("25.01.2010"), QStringLiteral("31.01.2010"), 0},
        {2300, QStringLiteral("01.02.2010"), QStringLiteral("07.02.2010"), 0},
        {2300, QStringLiteral("08.02.2010"), QStringLiteral("10.02.2010"), 0},
    };
    const auto ulozeneNepritomnosti = [this] {
        QList<Zaznam> vysledek;
        for (const CBoNeprS& n : stroj().GetPracMes()->FindPomer(1)->m_neprit)
            vysledek.append(
                {n.kod, n.zacatek.Format(u"%d.%m.%Y"), n.konec.Format(u"%d.%m.%Y"), n.hodnota});
        return vysledek;
    };
    const QList<Zaznam> nepritomnosti = ulozeneNepritomnosti();
    ASSERT_EQ(nepritomnosti.size(), ocekavane.size()) << nahradyRadky.join(u'\n').toStdString();
    for (qsizetype i = 0; i < ocekavane.size(); ++i) {
        EXPECT_EQ(nepritomnosti[i].kod, ocekavane[i].kod) << i;
        EXPECT_EQ(nepritomnosti[i].od, ocekavane[i].od) << i;
        EXPECT_EQ(nepritomnosti[i].doKonce, ocekavane[i].doKonce) << i;
        EXPECT_EQ(nepritomnosti[i].hodnota, ocekavane[i].hodnota) << i;
    }
    // The salary is cut by the 5 working days sick (25 to 29 January, 40 h):
    // 20 000 x 128 / 168 = 15 238.10, 15 238.
    ukazat(44140);
    EXPECT_TRUE(radky(okno()->GetViewWidget())
                    .contains(QStringLiteral("Základní plat|Kč/měsíc|20 000|128:00|15 238|")))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();

    // 3. A deduction of 1 000 Kč (code 5002) paid to a payee's address; the payee, a firm, is
    // new: the payee button's menu "Firmy" opens the picker, its "Nový..." the organisation
    // form, and the new firm is picked with "Vybrat".
    CUiSeznamyView* srazky = ukazat(44134);
    ASSERT_NE(srazky, nullptr);
    const QString kPrijemce = QStringLiteral("Exekutorský úřad Brno");
    QStringList kroky;
    ASSERT_NO_FATAL_FAILURE(vlozit(srazky, QStringLiteral("5002"), [&](QWidget* w) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            kroky << QStringLiteral("menu");
            m_ruce->vybratVMenu(menu, QStringLiteral("Firmy"));
            return false;
        }
        if (auto* vyber = dynamic_cast<CUiOrganVyberDlg*>(w)) {
            if (!kroky.contains(QStringLiteral("firma"))) {
                kroky << QStringLiteral("novy");
                m_ruce->stisknout(tlacitko(vyber, CUiOrganVyberDlg::kIdNovy));
            } else if (!kroky.contains(QStringLiteral("vybrat"))) {
                kroky << QStringLiteral("vybrat");
                snimekOkna(vyber, QStringLiteral("prijemce"));
                m_ruce->stisknout(tlacitko(vyber, CUiOrganVyberDlg::kIdVybrat));
            }
            return false;
        }
        if (auto* org = dynamic_cast<CUiKOrgdataDlg*>(w)) {
            if (kroky.contains(QStringLiteral("firma")))
                return false;
            kroky << QStringLiteral("firma");
            psat(org, orgdata::kIdNazev, kPrijemce);
            psat(org, orgdata::kIdMisto, QStringLiteral("Brno"));
            psat(org, orgdata::kIdObec, QStringLiteral("Brno"));
            psat(org, orgdata::kIdUlice, QStringLiteral("Husova"));
            psat(org, orgdata::kIdCisloDomu, QStringLiteral("15"));
            psat(org, orgdata::kIdPsc, QStringLiteral("60200"));
            snimekOkna(org, QStringLiteral("novy-prijemce"));
            m_ruce->stisknout(tlacitko(org, CUiXKontrolaDlg::kIdOk));
            return false;
        }
        auto* arch = dynamic_cast<CUiKSrazkaPsh*>(w);
        if (!arch)
            return false;
        if (!kroky.contains(QStringLiteral("castka"))) {
            kroky << QStringLiteral("castka");
            psat(arch, CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("1000"));
            QTabBar* zalozky = arch->GetTabs()->tabBar();
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(1).center());
            // The payment page: its controls, not the same ids of the sheet's other pages.
            QWidget* stranka = arch->GetTabs()->currentWidget();
            vybrat(stranka, CBoKSrazkaWiz::kIdZpusob, QStringLiteral("Příjemce - na adresu"));
            m_ruce->stisknout(tlacitko(stranka, CUiKSrazkaCilPpg::kIdPrijemce));
            return false;
        }
        if (!kroky.contains(QStringLiteral("vybrat")))
            return false;
        snimekOkna(arch, QStringLiteral("srazka"));
        m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    // The firm's list of firms is empty: the picker opens the new organisation form itself,
    // as its "Nový..." does.
    EXPECT_EQ(kroky, (QStringList{QStringLiteral("castka"), QStringLiteral("menu"),
                                  QStringLiteral("firma"), QStringLiteral("vybrat")}));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // The firm is stored among the organisations as a firm (kind 8), and the deduction is paid
    // to it (method 4, the target the organisation's id).
    const qint32 prijemce =
        CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>()->FindOrganizaceByNazev(
            CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 8, kPrijemce);
    EXPECT_GT(prijemce, 0);
    const CBoSrazkaS* srazka = stroj().GetPracMes()->FindSrazkaPodleKodu(0, 5002, 1);
    ASSERT_NE(srazka, nullptr);
    EXPECT_EQ(srazka->zpusob, 4);
    EXPECT_EQ(srazka->cil, prijemce);
    // The list shows the deduction with its payee, and the amount paid out is the net wage
    // less the 1 000 deducted.
    const QStringList srazkyRadky = radky(okno()->GetViewWidget());
    EXPECT_TRUE(srazkyRadky.contains(
        QStringLiteral("Výživné|1 000|||Exekutorský úřad Brno; Brno, Husova 15, 602 00|1 000|")))
        << srazkyRadky.join(u'\n').toStdString();
    const auto castka = [](const QString& text) { return QString(text).remove(u' ').toInt(); };
    const QStringList vyplata = srazkyRadky.filter(QStringLiteral("Částka k výplatě|"));
    ASSERT_EQ(vyplata.size(), 1);
    EXPECT_EQ(castka(vyplata[0].split(u'|')[5]), castka(vyplata[0].split(u'|')[2]) - 1000)
        << vyplata[0].toStdString();

    // 4. The average earnings entered by hand: the clerk opens the average's row of the list
    // with a double click and types 100 Kč an hour. The compensation of 28 and 29 January is
    // recomputed from it: 100 is below the first reduction limit (138.43), 90 % = 90.00, 60 %
    // of it 54.00 an hour, 16 h x 54.00 = 864.
    nahrady = ukazat(44141);
    ASSERT_NE(nahrady, nullptr);
    QTreeWidgetItem* prumer = nullptr;
    for (int i = 0; i < nahrady->topLevelItemCount() && !prumer; ++i)
        if (nahrady->topLevelItem(i)->text(0).startsWith(QStringLiteral("Průměrný výdělek")))
            prumer = nahrady->topLevelItem(i);
    ASSERT_NE(prumer, nullptr);
    bool zadano = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dlg = dynamic_cast<CUiKPrumvydDlg*>(w);
        if (!dlg || zadano)
            return false;
        zadano = true;
        psat(dlg, CUiKPrumvydDlg::kIdZadany, QStringLiteral("100"));
        snimekOkna(dlg, QStringLiteral("prumer"));
        m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        return true;
    };
    m_ruce->zpravy.clear();
    const QPoint bod = nahrady->visualItemRect(prumer).center();
    QTest::mouseClick(nahrady->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(nahrady->viewport(), Qt::LeftButton, {}, bod);
    vyckat([&] { return zadano && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(zadano);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QList<Zaznam> poPrumeru = ulozeneNepritomnosti();
    ASSERT_EQ(poPrumeru.size(), ocekavane.size());
    EXPECT_EQ(poPrumeru[1].kod, 2030);
    EXPECT_EQ(poPrumeru[1].hodnota, 864);
    const QStringList nahradyPoPrumeru = radky(okno()->GetViewWidget());
    EXPECT_FALSE(nahradyPoPrumeru.filter(QStringLiteral("Průměrný výdělek"))
                     .filter(QStringLiteral("100,00"))
                     .isEmpty())
        << nahradyPoPrumeru.join(u'\n').toStdString();
    // The month is recomputed with the lower compensation: the net falls, and the pay-out is
    // still the net less the deduction.
    ukazat(44134);
    const QStringList vyplataPo =
        radky(okno()->GetViewWidget()).filter(QStringLiteral("Částka k výplatě|"));
    ASSERT_EQ(vyplataPo.size(), 1);
    EXPECT_LT(castka(vyplataPo[0].split(u'|')[2]), castka(vyplata[0].split(u'|')[2]))
        << vyplataPo[0].toStdString();
    EXPECT_EQ(castka(vyplataPo[0].split(u'|')[5]), castka(vyplataPo[0].split(u'|')[2]) - 1000)
        << vyplataPo[0].toStdString();
}

// The wage and absence lists of the open employee take an item in, change it in its form and
// delete it, the deduction list takes a deduction in, and the month is recomputed with each
// step. January 2010 has 21 working days, 168 h (1 January, a
// Friday, is a holiday inside the fund); the monthly salary is 20 000 Kč.
TEST_F(MesicniZadaniTest, TheWageAndAbsenceListsEditAndDeleteAndTheDeductionIsPaidOut)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    const auto mzdoveRadky = [this] { return radky(okno()->GetViewWidget()); };
    const auto plat = [this] {
        return radky(okno()->GetViewWidget()).filter(QStringLiteral("Základní plat|"));
    };

    // 1. Wages: the salary typed in, raised to 25 000 in its form, deleted.
    CUiSeznamyView* mzdy = ukazat(44140);
    ASSERT_NO_FATAL_FAILURE(vlozit(mzdy, QStringLiteral("1000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("20000"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    ASSERT_NO_FATAL_FAILURE(upravit(mzdy, QStringLiteral("Základní plat"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("25000"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(plat(), QStringList{QStringLiteral("Základní plat|Kč/měsíc|25 000|168:00|25 000|")})
        << mzdoveRadky().join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(smazat(mzdy, QStringLiteral("Základní plat")));
    EXPECT_TRUE(plat().isEmpty()) << mzdoveRadky().join(u'\n').toStdString();
    const auto kody = [this](quint16 kod) {
        int pocet = 0;
        for (const CBoMzdaS& p : stroj().GetPracMes()->FindPomer(1)->m_mzdy)
            pocet += p.kod == kod ? 1 : 0;
        return pocet;
    };
    EXPECT_EQ(kody(1000), 0);

    // The salary again, for the absence to cut.
    ASSERT_NO_FATAL_FAILURE(vlozit(mzdy, QStringLiteral("1000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("20000"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));

    // 2. Absences: an excused unpaid leave from Monday 11 to Friday 15 January (5 days, 40 h)
    // typed in by its code 2010, shortened in its form to Wednesday 13 January (3 days, 24 h),
    // deleted. The salary is paid for the hours worked: 20 000 x 128 / 168 = 15 238.10, 15 238;
    // then 20 000 x 144 / 168 = 17 142.86, 17 143; then the whole 20 000 again.
    const auto volno = [this] {
        QStringList vysledek;
        for (const CBoNeprS& n : stroj().GetPracMes()->FindPomer(1)->m_neprit)
            if (n.kod == 2010)
                vysledek << n.zacatek.Format(u"%d.%m.%Y") + u'-' + n.konec.Format(u"%d.%m.%Y");
        return vysledek;
    };
    CUiSeznamyView* nahrady = ukazat(44141);
    ASSERT_NO_FATAL_FAILURE(vlozit(nahrady, QStringLiteral("2010"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKNeprDlg*>(w))
            return false;
        psat(w, CUiKNeprDlg::kIdOd, QStringLiteral("11.1.2010"));
        psat(w, CUiKNeprDlg::kIdDo, QStringLiteral("15.1.2010"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(volno(), QStringList{QStringLiteral("11.01.2010-15.01.2010")});
    ukazat(44140);
    EXPECT_EQ(plat(), QStringList{QStringLiteral("Základní plat|Kč/měsíc|20 000|128:00|15 238|")})
        << mzdoveRadky().join(u'\n').toStdString();
    nahrady = ukazat(44141);
    ASSERT_NO_FATAL_FAILURE(
        upravit(nahrady, QStringLiteral("Omluvené pracovní volno"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKNeprDlg*>(w))
                return false;
            psat(w, CUiKNeprDlg::kIdDo, QStringLiteral("13.1.2010"));
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(volno(), QStringList{QStringLiteral("11.01.2010-13.01.2010")});
    ukazat(44140);
    EXPECT_EQ(plat(), QStringList{QStringLiteral("Základní plat|Kč/měsíc|20 000|144:00|17 143|")})
        << mzdoveRadky().join(u'\n').toStdString();
    nahrady = ukazat(44141);
    ASSERT_NO_FATAL_FAILURE(smazat(nahrady, QStringLiteral("Omluvené pracovní volno")));
    EXPECT_TRUE(volno().isEmpty());
    ukazat(44140);
    EXPECT_EQ(plat(), QStringList{QStringLiteral("Základní plat|Kč/měsíc|20 000|168:00|20 000|")})
        << mzdoveRadky().join(u'\n').toStdString();

    // 3. Deductions: a rent (code 5010) of 3 000 Kč paid in cash is deducted from the amount
    // paid out. The net wage of the 20 000 salary: social insurance 6.5 % = 1 300, health
    // insurance 4.5 % = 900, the tax advance 15 % of the super-gross base 20 000 x 1.34 =
    // 26 800 is 4 020, less the taxpayer's relief of 2 070 = 1 950; 20 000 - 1 300 - 900 -
    // 1 950 = 15 850, paid out 15 850 - 3 000 = 12 850.
    const auto castka = [](const QString& text) { return QString(text).remove(u' ').toInt(); };
    const auto vyplata = [this, &castka](int sloupec) {
        const QStringList r =
            radky(okno()->GetViewWidget()).filter(QStringLiteral("Částka k výplatě|"));
        return r.size() == 1 ? castka(r[0].split(u'|')[sloupec]) : -1;
    };
    CUiSeznamyView* srazky = ukazat(44134);
    EXPECT_EQ(vyplata(5), 15850) << mzdoveRadky().join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(vlozit(srazky, QStringLiteral("5010"), [&](QWidget* w) {
        auto* arch = dynamic_cast<CUiKSrazkaPsh*>(w);
        if (!arch)
            return false;
        psat(arch->GetTabs()->currentWidget(), CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("3000"));
        m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    QList<qint32> najemne;
    for (const CBoSrazkaS& z : stroj().GetPracMes()->m_srazky)
        if (z.kod == 5010)
            najemne << z.hodnota;
    EXPECT_EQ(najemne, QList<qint32>{3000});
    EXPECT_EQ(vyplata(2), 15850) << mzdoveRadky().join(u'\n').toStdString();
    EXPECT_EQ(vyplata(5), 12850) << mzdoveRadky().join(u'\n').toStdString();

    // The rent lowered in its form to 2 500: paid out 15 850 - 2 500 = 13 350; then deleted:
    // the whole net 15 850 is paid out again.
    ASSERT_NO_FATAL_FAILURE(upravit(srazky, QStringLiteral("Nájemné"), [&](QWidget* w) {
        auto* arch = dynamic_cast<CUiKSrazkaPsh*>(w);
        if (!arch)
            return false;
        psat(arch->GetTabs()->currentWidget(), CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("2500"));
        m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    najemne.clear();
    for (const CBoSrazkaS& z : stroj().GetPracMes()->m_srazky)
        if (z.kod == 5010)
            najemne << z.hodnota;
    EXPECT_EQ(najemne, QList<qint32>{2500});
    EXPECT_EQ(vyplata(5), 13350) << mzdoveRadky().join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(smazat(srazky, QStringLiteral("Nájemné")));
    najemne.clear();
    for (const CBoSrazkaS& z : stroj().GetPracMes()->m_srazky)
        if (z.kod == 5010)
            najemne << z.hodnota;
    EXPECT_TRUE(najemne.isEmpty());
    EXPECT_EQ(vyplata(5), 15850) << mzdoveRadky().join(u'\n').toStdString();
}

// Every agenda list of the program opens from its entry in the main window's menus, picked
// with the mouse through the menu bar and its submenus, as the list window of its class (or of
// the program's subclass of it).
TEST_F(MesicniZadaniTest, EveryAgendaListOpensFromItsMenuEntry)
{
    struct Polozka
    {
        int prikaz;
        const char* trida;
    };
    static constexpr Polozka kSeznamy[] = {
        {44132, "CUiVPracovView"},  {44140, "CUiSeznamyView"},    {44141, "CUiSeznamyView"},
        {44133, "CUiSeznamyView"},  {44134, "CUiSeznamyView"},    {44510, "CUiSeznamyView"},
        {44085, "CUiPrumVydView"},  {44183, "CUiVHlaseniZPView"}, {44128, "CUiPreplatView"},
        {44476, "CUiVAnalyzView"},  {44467, "CUiSeznStavView"},   {44160, "CUiPopisSlView"},
        {44161, "CUiPopisSlView"},  {44162, "CUiPopisSlView"},    {44165, "CUiPopisSlView"},
        {44153, "CUiSeznKonfView"}, {44156, "CUiSeznKonfView"},   {44158, "CUiSeznKonfView"},
        {44170, "CUiSeznKonfView"}, {44171, "CUiSeznKonfView"},   {44176, "CUiSeznKonfView"},
        {44112, "CUiPTarifyView"},  {44127, "CUiPTarifyView"},    {44174, "CUiPValutyView"},
        {44175, "CUiPValutyView"},  {44129, "CUiSRozpocetView"},  {44103, "CUiKonfigSlView"},
        {44106, "CUiKonfigSlView"}, {44506, "CUiKon104SlView"},   {44509, "CUiKon104SlView"},
    };
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    for (const Polozka& p : kSeznamy) {
        SCOPED_TRACE(p.prikaz);
        ASSERT_NO_FATAL_FAILURE(zMenu(p.prikaz));
        vyckat([&] { return GetAppStav().GetActiveView() == p.prikaz; });
        EXPECT_EQ(GetAppStav().GetActiveView(), p.prikaz);
        QWidget* pohled = okno()->GetViewWidget();
        ASSERT_NE(pohled, nullptr);
        EXPECT_TRUE(QString::fromLatin1(typeid(*pohled).name()).contains(QLatin1String(p.trida)))
            << typeid(*pohled).name();
    }
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
}

// The tax overpayment list and the parameter lists offer the months of their year and of the
// year before under "Období", each named by its month, and mark the month they show; months
// outside the data's reach are greyed there. Elsewhere those entries are the years of the pages
// kept per year.
TEST_F(MesicniZadaniTest, TheListsOfAMonthOfTheirOwnOfferItsMonthsInThePeriodMenu)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    const CAoObdobi zpracovavane = doc().GetKontext().GetObdobi();
    const CAoObdobi prvni = doc().GetCasovyStav().GetObdobiDatZacatek();
    const auto poradi = [](const CAoObdobi& o) { return int(o.GetRok()) * 12 + o.GetMesic(); };
    for (const int pohled : {CUiPreplatView::kView, 44112, 44174}) {
        SCOPED_TRACE(pohled);
        ASSERT_NO_FATAL_FAILURE(zMenu(pohled));
        vyckat([pohled] { return GetAppStav().GetActiveView() == pohled; });
        ASSERT_EQ(GetAppStav().GetActiveView(), pohled);
        okno()->UpdateCommandStates();
        for (int mesic = 1; mesic <= 24; ++mesic) {
            SCOPED_TRACE(mesic);
            const CAoObdobi obdobi(quint8(mesic > 12 ? mesic - 12 : mesic),
                                   quint16(zpracovavane.GetRok() - (mesic > 12 ? 1 : 0)));
            const QAction* akce = okno()->FindAction(CUiPreplatView::kCmdPritomnost + mesic);
            ASSERT_NE(akce, nullptr);
            EXPECT_TRUE(akce->isVisible());
            EXPECT_EQ(akce->text(), obdobi.FormatNazevMesice(0) +
                                        (mesic > 12 ? QStringLiteral(" min.") : QString()));
            EXPECT_EQ(akce->isChecked(), obdobi == zpracovavane);
            EXPECT_EQ(akce->isEnabled(), !(obdobi == zpracovavane) &&
                                             poradi(obdobi) >= poradi(prvni) &&
                                             poradi(obdobi) <= poradi(zpracovavane));
        }
        EXPECT_EQ(okno()->FindAction(CUiPreplatView::kCmdPrvniMesic)->text(),
                  QStringLiteral("Leden"));
        EXPECT_EQ(okno()->FindAction(CUiPreplatView::kCmdPosledniMesicMin)->text(),
                  QStringLiteral("Prosinec min."));
        EXPECT_TRUE(zaskrtnuto(CUiPreplatView::kCmdPritomnost));
        EXPECT_FALSE(okno()->FindAction(CUiPreplatView::kCmdPritomnost)->isEnabled());
        // The closed years are the list's own, always offered, none chosen.
        const QAction* archiv = okno()->FindAction(CUiPreplatView::kCmdPrvniArchiv);
        ASSERT_NE(archiv, nullptr);
        EXPECT_TRUE(archiv->isVisible());
        EXPECT_TRUE(archiv->isEnabled());
        EXPECT_TRUE(archiv->isCheckable());
        EXPECT_FALSE(archiv->isChecked());
    }

    // The budget list takes the same entries for the years before its year.
    ASSERT_NO_FATAL_FAILURE(zMenu(44129));
    vyckat([] { return GetAppStav().GetActiveView() == 44129; });
    okno()->UpdateCommandStates();
    for (const int zpet : {1, 24}) {
        const QAction* rok = okno()->FindAction(CUiPreplatView::kCmdPritomnost + zpet);
        ASSERT_NE(rok, nullptr);
        EXPECT_TRUE(rok->isVisible());
        EXPECT_EQ(rok->text(), QStringLiteral("Rok %1").arg(zpracovavane.GetRok() - zpet));
        EXPECT_FALSE(rok->isChecked());
    }
    EXPECT_TRUE(zaskrtnuto(CUiPreplatView::kCmdPritomnost));
    // It has no closed years of its own: they stay the document's, which has none before the
    // data's first year.
    EXPECT_FALSE(okno()->FindAction(CUiPreplatView::kCmdPrvniArchiv)->isVisible());

    ukazat(44140);
    okno()->UpdateCommandStates();
    EXPECT_FALSE(okno()->FindAction(CUiPreplatView::kCmdPrvniMesic)->isVisible());
}

// "Import dat ze souboru" of the menu imports what the parameter list shown holds: on the salary
// tariff list it opens the import wizard for a tariff file.
TEST_F(MesicniZadaniTest, TheImportOfTheMenuOnTheTariffListOpensTheImportWizard)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(zMenu(44112));
    vyckat([] { return GetAppStav().GetActiveView() == 44112; });
    QStringList okna;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || qobject_cast<QMessageBox*>(w))
            return false;
        okna << QString::fromLatin1(w->metaObject()->className());
        m_ruce->zamitnout(dialog);
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zMenu(CUiPTarifyView::kCmdImport));
    vyckat([&] { return !okna.isEmpty(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(okna, QStringList{QStringLiteral("QWizard")});
    EXPECT_EQ(GetAppStav().GetActiveView(), 44112);
}

// The average-earnings list inserts a component as the insert mode it shares with the pay
// slip says, chosen in its own submenu of "Zobrazit" and kept in the user's Settings as
// SlozkaLIns: the component menu (mode 0) asks for no code, a typed code (mode 1) opens the
// component's form for the relation the list shows. The salary of 20 000 Kč so entered is paid
// for January's whole fund of 168 h.
TEST_F(MesicniZadaniTest, TheAverageEarningsListInsertsAsTheModeItSharesWithThePaySlipSays)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    const QString klic = CZulpas40Doc::GetProfileKey() + QStringLiteral("\\Settings");
    const auto ulozenyRezim = [&] {
        return platform::SettingsStore(platform::SettingsScope::User)
            .readDword(klic, QStringLiteral("SlozkaLIns"), 9);
    };
    const CZulpasSeznamyVolby& volby = doc().GetSeznamyVolby();

    ASSERT_NO_FATAL_FAILURE(zMenu(44073));
    EXPECT_EQ(ulozenyRezim(), 0u);
    EXPECT_EQ(volby.GetRezim(44085), CZulpasSeznamyVolby::kRezimMenu);
    EXPECT_EQ(volby.GetRezim(44135), CZulpasSeznamyVolby::kRezimMenu);
    // The monthly lists keep their own modes.
    EXPECT_EQ(volby.GetRezim(44140), CZulpasSeznamyVolby::kRezimKod);
    ASSERT_NO_FATAL_FAILURE(zMenu(44085));
    vyckat([] { return GetAppStav().GetActiveView() == 44085; });
    auto* prumery = dynamic_cast<CUiPrumVydView*>(okno()->GetViewWidget());
    ASSERT_NE(prumery, nullptr);
    // The component menu of every class; nothing picked (Escape), nothing inserted.
    QStringList urovne;
    bool jinaOkna = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu) {
            jinaOkna = true;
            return false;
        }
        if (urovne.isEmpty()) {
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    urovne << a->text();
            m_ruce->pozdeji([menu = QPointer<QMenu>(menu)] {
                if (menu)
                    QTest::keyClick(menu, Qt::Key_Escape);
            });
        }
        return true;
    };
    const int pocetRadku = prumery->topLevelItemCount();
    QApplication::setActiveWindow(okno());
    prumery->setFocus();
    QTest::keyClick(prumery, Qt::Key_Insert);
    QCoreApplication::processEvents();
    m_ruce->odpoved = nullptr;
    EXPECT_FALSE(jinaOkna);
    ASSERT_GE(urovne.size(), 3);
    EXPECT_EQ(urovne.mid(0, 3),
              QStringList({QStringLiteral("Složky mzdy"), QStringLiteral("Náhrady a dávky"),
                           QStringLiteral("Daň a Pojištění")}));
    EXPECT_EQ(prumery->topLevelItemCount(), pocetRadku);

    ASSERT_NO_FATAL_FAILURE(zMenu(44074));
    EXPECT_EQ(ulozenyRezim(), 1u);
    EXPECT_EQ(volby.GetRezim(44135), CZulpasSeznamyVolby::kRezimKod);
    prumery = dynamic_cast<CUiPrumVydView*>(okno()->GetViewWidget());
    ASSERT_NE(prumery, nullptr);
    ASSERT_NO_FATAL_FAILURE(vlozit(prumery, QStringLiteral("1000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("20000"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ukazat(44140);
    EXPECT_EQ(radky(okno()->GetViewWidget()).filter(QStringLiteral("Základní plat|")),
              QStringList{QStringLiteral("Základní plat|Kč/měsíc|20 000|168:00|20 000|")})
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();
}

// The average-earnings list's groups and span chosen as the clerk chooses them: from
// "Zobrazit" > "Průměrné výdělky" with the mouse and from the drop-down "Sumární hodnoty" of the
// list's bar. The rows per group: 0x01 items 16-29 (14), 0x02 1-14 (14), 0x04 30-48 without 37
// (18), 0x08 50-64 without 62 (14), 0x10 65-82 (18); all five 78.
TEST_F(MesicniZadaniTest, TheAverageEarningsListChangesItsGroupsAndSpanFromItsMenuAndBar)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(zMenu(CUiPrumVydView::kView));
    vyckat([] { return GetAppStav().GetActiveView() == CUiPrumVydView::kView; });
    const auto seznam = [this] { return dynamic_cast<CUiPrumVydView*>(okno()->GetViewWidget()); };
    ASSERT_NE(seznam(), nullptr);
    EXPECT_EQ(seznam()->topLevelItemCount(), 78);
    EXPECT_TRUE(zaskrtnuto(44290));
    EXPECT_TRUE(zaskrtnuto(44294));
    EXPECT_FALSE(zaskrtnuto(44396));
    EXPECT_TRUE(zaskrtnuto(44392));
    // "Rok 2010" over the summary column.
    EXPECT_EQ(seznam()->headerItem()->text(2),
              QStringLiteral("Rok %1").arg(doc().GetKontext().GetObdobi().rok));

    // A group turned off and on again.
    ASSERT_NO_FATAL_FAILURE(zMenu(44292));
    EXPECT_EQ(seznam()->topLevelItemCount(), 78 - 18);
    EXPECT_FALSE(zaskrtnuto(44292));
    ASSERT_NO_FATAL_FAILURE(zMenu(44292));
    EXPECT_EQ(seznam()->topLevelItemCount(), 78);

    // Switch mode keeps the first group, "Průměrný výdělek"; a group chosen then replaces it.
    ASSERT_NO_FATAL_FAILURE(zMenu(44396));
    EXPECT_TRUE(zaskrtnuto(44396));
    EXPECT_EQ(seznam()->topLevelItemCount(), 14);
    EXPECT_EQ(seznam()->topLevelItem(0)->text(0),
              QStringLiteral("Pracovní dny měsíce (Týdenní kalendář)"));
    ASSERT_NO_FATAL_FAILURE(zMenu(44293));
    EXPECT_EQ(seznam()->topLevelItemCount(), 14);
    EXPECT_EQ(seznam()->topLevelItem(0)->text(0), QStringLiteral("Dny letošní dovolené"));
    EXPECT_TRUE(zaskrtnuto(44293));
    EXPECT_FALSE(zaskrtnuto(44290));
    ASSERT_NO_FATAL_FAILURE(zMenu(44397));
    EXPECT_EQ(seznam()->topLevelItemCount(), 78);
    EXPECT_FALSE(zaskrtnuto(44396));

    // The span from the menu and from the bar's drop-down.
    ASSERT_NO_FATAL_FAILURE(zMenu(44395));
    EXPECT_EQ(seznam()->headerItem()->text(2), QStringLiteral("12 měsíců"));
    EXPECT_TRUE(zaskrtnuto(44395));
    EXPECT_FALSE(zaskrtnuto(44392));
    auto* lista = okno()->findChild<QToolBar*>(QStringLiteral("pohled"));
    ASSERT_NE(lista, nullptr);
    QAction* sumarni = okno()->FindAction(CUiPrumVydView::kCmdSumarni);
    ASSERT_NE(sumarni, nullptr);
    EXPECT_EQ(sumarni->text(), QStringLiteral("Sumární hodnoty"));
    QWidget* tlacitko = lista->widgetForAction(sumarni);
    ASSERT_NE(tlacitko, nullptr);
    ASSERT_TRUE(tlacitko->isVisible());
    ASSERT_TRUE(tlacitko->isEnabled());
    QStringList nabidka;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu)
            return false;
        for (QAction* a : menu->actions())
            nabidka << a->text();
        m_ruce->vybratVMenu(menu, QStringLiteral("Čtvrtletí"));
        return true;
    };
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    vyckat([&] { return seznam()->headerItem()->text(2) == QStringLiteral("Čtvrtletí"); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(nabidka, QStringList({QStringLiteral("Rok"), QStringLiteral("Pololetí"),
                                    QStringLiteral("Čtvrtletí"), QStringLiteral("12 měsíců")}));
    EXPECT_EQ(seznam()->headerItem()->text(2), QStringLiteral("Čtvrtletí"));
    EXPECT_TRUE(zaskrtnuto(44394));
    EXPECT_EQ(seznam()->topLevelItemCount(), 78);

    // The choice outlives the view: shown again, the list keeps the quarter.
    ukazat(44140);
    ASSERT_NO_FATAL_FAILURE(zMenu(CUiPrumVydView::kView));
    ASSERT_NE(seznam(), nullptr);
    EXPECT_EQ(seznam()->headerItem()->text(2), QStringLiteral("Čtvrtletí"));
}

// "Konfigurace" > "Nové složky" makes a component of the kind chosen, on the component list
// shown: "Prémie a odměny" (44207, class 1 block 7) and "Srážky" (44216, class 5) open the
// definition sheet for a new component of that kind; cancelled, the list stays as it was.
TEST_F(MesicniZadaniTest, TheComponentListMakesANewComponentOfTheKindChosenInItsMenu)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(zMenu(44161));
    vyckat([] { return GetAppStav().GetActiveView() == 44161; });
    auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    const int radku = seznam->topLevelItemCount();
    for (const auto& [prikaz, druh] : {std::pair{44207, QStringLiteral("Prémie a odměny")},
                                       std::pair{44216, QStringLiteral("Srážky")}}) {
        SCOPED_TRACE(prikaz);
        QString ukazanyDruh;
        bool nova = false;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* sheet = dynamic_cast<CUiKSlozPopisPsh*>(w);
            if (!sheet)
                return false;
            nova = sheet->GetData().m_kod == 0;
            if (auto* combo = qobject_cast<QComboBox*>(
                    GetDlgItem(&sheet->GetStranka1(), CBoKSlozPopis1Wiz::kIdDruh)))
                ukazanyDruh = combo->currentText();
            m_ruce->zamitnout(sheet);
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(zMenu(prikaz));
        vyckat([&] { return !ukazanyDruh.isEmpty() && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(nova);
        EXPECT_EQ(ukazanyDruh, druh);
    }
    seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    EXPECT_EQ(seznam->topLevelItemCount(), radku);
}

// "Konfigurace" > "Nastavení složek" folds and unfolds the groups and blocks of the component
// lists: with "Náhrady a dávky" (44345) turned off the list of compensations shows only its
// group and block rows (parameters from 70000 up), with "Náhrady krátkodobé" (44346) then turned
// on only the components of block 20 (codes 2000 to 2099) besides them.
TEST_F(MesicniZadaniTest, TheComponentListFoldsItsGroupsFromItsMenu)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(zMenu(44162));
    vyckat([] { return GetAppStav().GetActiveView() == 44162; });
    const auto kody = [this] {
        QList<qint64> k;
        if (auto* seznam = dynamic_cast<CZulpasList*>(okno()->GetViewWidget()))
            for (int i = 0; i < seznam->topLevelItemCount(); ++i)
                if (seznam->GetRowData(i) < 70000)
                    k << seznam->GetRowData(i);
        return k;
    };
    const QList<qint64> vse = kody();
    ASSERT_FALSE(vse.isEmpty());
    EXPECT_TRUE(zaskrtnuto(44345));

    ASSERT_NO_FATAL_FAILURE(zMenu(44345));
    EXPECT_FALSE(zaskrtnuto(44345));
    EXPECT_TRUE(kody().isEmpty()) << kody().size();

    ASSERT_NO_FATAL_FAILURE(zMenu(44346));
    EXPECT_TRUE(zaskrtnuto(44346));
    const QList<qint64> kratkodobe = kody();
    ASSERT_FALSE(kratkodobe.isEmpty());
    for (const qint64 kod : kratkodobe)
        EXPECT_TRUE(kod >= 2000 && kod <= 2099) << kod;
    EXPECT_LT(kratkodobe.size(), vse.size());

    ASSERT_NO_FATAL_FAILURE(zMenu(44346));
    ASSERT_NO_FATAL_FAILURE(zMenu(44345));
    EXPECT_EQ(kody(), vse);
}

// The wage list with "<Ins> Složka - menu" (44070) offers on Insert the wage components
// whose definition has "Nabízet v menu", under the sub-groups of "Složky mzdy" (the list
// holds wages only, so the classes stand in the menu itself): the basic salary 1000 is picked
// from "Měsíční mzda" with the arrow keys and Enter, and its form takes 20 000 Kč, paid for
// January's whole fund of 21 days x 8 h = 168 h. A component whose definition no longer offers
// it in menus is left out of the menu.
TEST_F(MesicniZadaniTest, TheWageListOffersItsComponentMenuOnInsert)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(zMenu(44070));
    EXPECT_EQ(doc().GetSeznamyVolby().GetRezim(44140), CZulpasSeznamyVolby::kRezimMenu);
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    const QString zakladni = katalog.GetNazev(1000);
    CUiSeznamyView* mzdy = ukazat(44140);
    ASSERT_NE(mzdy, nullptr);

    // The main menu of the list, then the sub-group's menu, then the salary's form.
    QStringList hlavni;
    QStringList mesicni;
    QPointer<QMenu> hlavniMenu;
    bool formular = false;
    m_ruce->odpoved = [&](QWidget* w) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            QStringList texty;
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    texty << a->text();
            if (!hlavniMenu) {
                hlavniMenu = menu;
                hlavni = texty;
                snimekOkna(menu, QStringLiteral("menu-slozek"));
                m_ruce->vybratVMenu(menu, QStringLiteral("Měsíční mzda"));
            } else if (mesicni.isEmpty() && menu != hlavniMenu) {
                mesicni = texty;
                snimekOkna(menu, QStringLiteral("menu-slozek-mesicni"));
                m_ruce->vybratVMenu(menu, zakladni);
            }
            return true;
        }
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        if (!formular) {
            formular = true;
            psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("20000"));
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        }
        return true;
    };
    QApplication::setActiveWindow(okno());
    mzdy->setFocus();
    QTest::keyClick(mzdy, Qt::Key_Insert);
    vyckat([&] { return formular && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // Wages only: the sub-groups of "Složky mzdy", no other class.
    EXPECT_TRUE(hlavni.contains(QStringLiteral("Měsíční mzda"))) << hlavni.join(u'|').toStdString();
    EXPECT_FALSE(hlavni.contains(QStringLiteral("Náhrady a dávky")));
    EXPECT_FALSE(hlavni.contains(QStringLiteral("Zálohy")));
    EXPECT_TRUE(mesicni.contains(zakladni)) << mesicni.join(u'|').toStdString();
    EXPECT_TRUE(formular);
    EXPECT_TRUE(radky(okno()->GetViewWidget())
                    .contains(QStringLiteral("Základní plat|Kč/měsíc|20 000|168:00|20 000|")))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();

    // "Nabízet v menu" taken off the salary's definition: the menu no longer shows it.
    katalog.SetInformaceLow(1000, katalog.GetInformace(1000) & ~0x05);
    QStringList bezZakladni;
    QPointer<QMenu> druheMenu;
    bool otevrenoMenu = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu)
            return false;
        if (!otevrenoMenu) {
            otevrenoMenu = true;
            druheMenu = menu;
            m_ruce->vybratVMenu(menu, QStringLiteral("Měsíční mzda"));
        } else if (bezZakladni.isEmpty() && menu != druheMenu) {
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    bezZakladni << a->text();
            if (bezZakladni.isEmpty())
                bezZakladni << QString();
            m_ruce->pozdeji([menu = QPointer<QMenu>(menu)] {
                for (int i = 0; menu && i < 2; ++i)
                    if (QWidget* p = QApplication::activePopupWidget())
                        QTest::keyClick(p, Qt::Key_Escape);
            });
        }
        return true;
    };
    mzdy = ukazat(44140);
    QApplication::setActiveWindow(okno());
    mzdy->setFocus();
    QTest::keyClick(mzdy, Qt::Key_Insert);
    vyckat([&] { return !QApplication::activePopupWidget(); }, 5000);
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(otevrenoMenu);
    EXPECT_FALSE(bezZakladni.contains(zakladni)) << bezZakladni.join(u'|').toStdString();
}

// The box "Vložit" of a typed code names what it wants; OK on an empty line is refused with a
// message that says so and the box stays open; an unknown code is refused by the list with
// its message, and nothing is inserted.
TEST_F(MesicniZadaniTest, TheInsertBoxNamesWhatItWantsAndSaysWhyItRefuses)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(zMenu(44071));
    CUiSeznamyView* mzdy = ukazat(44140);
    ASSERT_NE(mzdy, nullptr);
    const int pocetRadku = mzdy->topLevelItemCount();
    QString popisek;
    int kroku = 0;
    bool otevrenoPoPrazdnem = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* box = dynamic_cast<CUiSlozInsDlg*>(w);
        if (!box)
            return false;
        if (kroku == 0) {
            kroku = 1;
            if (auto* l = qobject_cast<QLabel*>(GetDlgItem(box, CUiSlozInsDlg::kIdPopisek)))
                popisek = l->text();
            snimekOkna(box, QStringLiteral("vlozit-kod"));
            m_ruce->stisknout(tlacitko(box, 1));
        } else if (kroku == 1 && !m_ruce->zpravy.isEmpty()) {
            // Back in the box after the message about the empty line.
            kroku = 2;
            otevrenoPoPrazdnem = box->isVisible();
            psat(box, CUiSlozInsDlg::kIdText, QStringLiteral("9999"));
            m_ruce->stisknout(tlacitko(box, 1));
        }
        return true;
    };
    QApplication::setActiveWindow(okno());
    mzdy->setFocus();
    QTest::keyClick(mzdy, Qt::Key_Insert);
    vyckat([&] { return kroku == 2 && !QApplication::activeModalWidget(); }, 10000);
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(popisek, QStringLiteral("Kód složky:"));
    EXPECT_TRUE(otevrenoPoPrazdnem);
    EXPECT_EQ(m_ruce->zpravy,
              QStringList({QStringLiteral("Zadejte kód složky, kterou chcete vložit."),
                           QStringLiteral("Neznámý kód složky: (9999)")}));
    EXPECT_EQ(mzdy->topLevelItemCount(), pocetRadku);
}

// The tax and insurance list: the employee's social insurance of his relation opened from its
// row takes a correction of the employee's premium of 100 Kč, and the month is computed with
// it. The premium of the 20 000 salary is 6.5 % = 1 300 Kč; with the correction 1 400 Kč, so
// the amount paid out falls from 15 850 Kč (20 000 - 1 300 - 900 health insurance - 1 950 tax
// advance: 15 % of 26 800 = 4 020 less the relief of 2 070) to 15 750 Kč.
TEST_F(MesicniZadaniTest, TheTaxListCorrectsTheSocialInsuranceOfTheRelation)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* mzdy = ukazat(44140);
    ASSERT_NO_FATAL_FAILURE(vlozit(mzdy, QStringLiteral("1000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("20000"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    CUiSeznamyView* dane = ukazat(44133);
    ASSERT_NE(dane, nullptr);
    // The relation's own row of the premium: the one below the relation's header row.
    QTreeWidgetItem* pojisteni = nullptr;
    for (int i = 0; i < dane->topLevelItemCount(); ++i)
        if (dane->topLevelItem(i)->text(0).trimmed() == QStringLiteral("Sociální pojištění"))
            pojisteni = dane->topLevelItem(i);
    ASSERT_NE(pojisteni, nullptr);
    QApplication::setActiveWindow(okno());
    dane->scrollToItem(pojisteni);
    QTest::mouseClick(dane->viewport(), Qt::LeftButton, {},
                      dane->visualItemRect(pojisteni).center());
    bool hotovo = false;
    m_ruce->odpoved = [&](QWidget* w) {
        if (hotovo || !dynamic_cast<CUiKSoczdrDlg*>(w))
            return false;
        hotovo = true;
        psat(w, CUiKSoczdrDlg::kIdOpravaPrac, QStringLiteral("100"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    };
    m_ruce->zpravy.clear();
    dane->setFocus();
    QTest::keyClick(dane, Qt::Key_Return);
    vyckat([&] { return hotovo && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(hotovo);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // The relation's row shows the correction and the premium with it, and so does the
    // employee's total of the premium.
    const QStringList radkyDane = radky(okno()->GetViewWidget());
    EXPECT_TRUE(radkyDane.contains(QStringLiteral("Sociální pojištění|20 000|||100|1 400||")))
        << radkyDane.join(u'\n').toStdString();
    EXPECT_TRUE(radkyDane.contains(QStringLiteral("Sociální pojištění|20 000|||||1 400|")))
        << radkyDane.join(u'\n').toStdString();
    ukazat(44134);
    const QStringList vyplata =
        radky(okno()->GetViewWidget()).filter(QStringLiteral("Částka k výplatě|"));
    ASSERT_EQ(vyplata.size(), 1);
    EXPECT_EQ(vyplata[0].split(u'|')[5], QStringLiteral("15 750")) << vyplata[0].toStdString();
}

// A rent (code 5010) and then a deduction of code 5011 typed into the deduction list, the
// second while the clerk stands on the rent's row: once its sheet is confirmed, the list stands
// on the new deduction's row.
TEST_F(MesicniZadaniTest, ANewDeductionIsTheRowTheListSelectsAfterwards)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    const auto srazka = [this](const QString& castka) {
        return [this, castka](QWidget* w) {
            auto* arch = dynamic_cast<CUiKSrazkaPsh*>(w);
            if (!arch)
                return false;
            psat(arch->GetTabs()->currentWidget(), CUiKSrazkaSrPpg::kIdSrazka, castka);
            m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
            return true;
        };
    };
    CUiSeznamyView* srazky = ukazat(44134);
    ASSERT_NO_FATAL_FAILURE(vlozit(srazky, QStringLiteral("5010"), srazka(QStringLiteral("3000"))));
    srazky = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(srazky, nullptr);
    ASSERT_NE(kliknoutRadek(srazky, QStringLiteral("Nájemné")), nullptr)
        << radky(srazky).join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(vlozit(srazky, QStringLiteral("5011"), srazka(QStringLiteral("500"))));
    srazky = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(srazky, nullptr);
    ASSERT_NE(srazky->currentItem(), nullptr);
    const QString nazev = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(5011);
    ASSERT_FALSE(nazev.isEmpty());
    EXPECT_TRUE(srazky->currentItem()->text(0).trimmed().startsWith(nazev))
        << srazky->currentItem()->text(0).toStdString() << "\n"
        << radky(srazky).join(u'\n').toStdString();
}

// The same firm processing January 2008, under the older sickness-insurance rules.
class MesicniZadani2008Test : public MesicniZadaniTest
{
protected:
    MesicniZadani2008Test() { m_rok = 2008; }
};

// A sickness of the older rules from Monday 14 to Friday 18 January 2008, typed into the
// absence list by its code 2400: the older absence dialog takes it, the engine stores it as
// two records of January, the three waiting days of 2008 (14 to 16 January, unpaid) and the
// days paid from the fourth (17 and 18 January), and the salary is cut by its 5 working days.
// January 2008 has 23 working days (1 January, a Tuesday, is a holiday inside the fund): 184 h;
// sick 40 h; 20 000 x 144 / 184 = 15 652.17, 15 652.
TEST_F(MesicniZadani2008Test, AnAbsenceOfTheOlderRulesIsEnteredFromTheList)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* mzdy = ukazat(44140);
    ASSERT_NE(mzdy, nullptr);
    ASSERT_NO_FATAL_FAILURE(vlozit(mzdy, QStringLiteral("1000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("20000"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    CUiSeznamyView* nahrady = ukazat(44141);
    ASSERT_NE(nahrady, nullptr);
    ASSERT_NO_FATAL_FAILURE(vlozit(nahrady, QStringLiteral("2400"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKNeprDlg*>(w))
            return false;
        psat(w, CUiKNeprDlg::kIdOd, QStringLiteral("14.1.2008"));
        psat(w, CUiKNeprDlg::kIdDo, QStringLiteral("18.1.2008"));
        psat(w, CUiKNeprDlg::kIdDoklad, QStringLiteral("1234567"));
        snimekOkna(w, QStringLiteral("nemoc-2008"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    QList<QString> ulozene;
    for (const CBoNeprS& n : stroj().GetPracMes()->FindPomer(1)->m_neprit)
        ulozene << QString::number(n.kod) + u' ' + n.zacatek.Format(u"%d.%m.%Y") + u' ' +
                       n.konec.Format(u"%d.%m.%Y");
    EXPECT_EQ(ulozene, (QList<QString>{QStringLiteral("2400 14.01.2008 16.01.2008"),
                                       QStringLiteral("2400 17.01.2008 18.01.2008")}))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();
    ukazat(44140);
    EXPECT_TRUE(radky(okno()->GetViewWidget())
                    .contains(QStringLiteral("Základní plat|Kč/měsíc|20 000|144:00|15 652|")))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();
}

} // namespace mesicni_zadani
