#pragma once

#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "forms/CUiArchivVyplat2Ppg.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprDlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKPracNepritDlg.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/CAoRadkyVL.h"
#include "support/UsazeniUdalosti.h"
#include "support/VyplataArchivStranka.h"
#include "ui/CUiJmenoVyplnovateleDlg.h"
#include "ui/CZulpasList.h"
#include "ui/DlgItem.h"
#include "views/CUiPomerKonecDlg.h"
#include "views/CUiPracNepView.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"
#include "views/CUiVyplListekView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWizard>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

// The clerk's hands on the running program, for the window tests that walk it as a clerk
// would: the windows over the main window answered, commands picked from the bars and menus,
// views shown and the employee opened from the selection.
namespace urednik {

// How the hands below treat the windows they meet.
struct RuceVolby
{
    // Popup menus are handed to the answer too, before the modal windows.
    bool popupy = false;
    // A window left unanswered fails the test and is closed.
    bool hlidat = true;
};

// Each turn of a timer the modal window on top (or the popup menu, when asked) is handed to
// the current answer; a message box the answer leaves is read and confirmed with its Yes or OK.
// Presses are queued, since what they open runs an event loop of its own in which the hands go
// on working. A window nobody answers for three seconds fails the test, unless told otherwise.
class Ruce : public QObject
{
public:
    using Volby = RuceVolby;

    explicit Ruce(Volby volby = {}) : m_volby(volby)
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, this, [this] { tick(); });
        m_casovac.start();
    }

    // Answers a window; true when it was handled (its buttons queued with stisknout).
    std::function<bool(QWidget*)> odpoved;
    // Told the text of each message box just before it is confirmed.
    std::function<void(const QString&)> predOdpovedi;
    // The texts of the message boxes met.
    QStringList zpravy;
    // The clerk's first name and surname, typed into the question for his name wherever an
    // output asks it (the current answer may answer it first); none leaves it to the answer.
    std::optional<std::pair<QString, QString>> jmenoVyplnovatele;
    // The questions for the name answered so.
    int dotazuNaJmeno = 0;
    // The choices of actions of a relation change taken as offered.
    int dotazuNaZmenuPomeru = 0;

    void stisknout(QAbstractButton* tlacitko)
    {
        pozdeji([tlacitko = QPointer<QAbstractButton>(tlacitko)] {
            if (tlacitko)
                QTest::mouseClick(tlacitko, Qt::LeftButton);
        });
    }

    // Runs the step once this turn of the timer is over.
    void pozdeji(std::function<void()> krok)
    {
        m_ceka = true;
        QMetaObject::invokeMethod(
            this,
            [this, krok = std::move(krok)] {
                m_ceka = false;
                krok();
            },
            Qt::QueuedConnection);
    }

    // Closes the window unconfirmed, as Storno does, once this turn of the timer is over.
    void zamitnout(QDialog* dialog)
    {
        pozdeji([dialog = QPointer<QDialog>(dialog)] {
            if (dialog)
                dialog->reject();
        });
    }

    // Types the path into the file dialog's name field and confirms it with Enter.
    void zadatCestu(QFileDialog* dialog, const QString& cesta)
    {
        pozdeji([dialog = QPointer<QFileDialog>(dialog), cesta] {
            if (!dialog)
                return;
            auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!jmeno)
                return;
            jmeno->setFocus();
            jmeno->clear();
            QTest::keyClicks(jmeno, cesta);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
    }

    // Picks the entry of the open popup menu with the arrow keys and Enter.
    void vybratVMenu(QMenu* menu, const QString& text)
    {
        QAction* cil = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == text)
                cil = a;
        ASSERT_NE(cil, nullptr) << text.toStdString();
        pozdeji([menu = QPointer<QMenu>(menu), cil] {
            for (int i = 0; menu && menu->activeAction() != cil && i < 20; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            if (menu)
                QTest::keyClick(menu, Qt::Key_Return);
        });
    }

private:
    void tick()
    {
        if (m_ceka)
            return;
        QWidget* okno = m_volby.popupy ? QApplication::activePopupWidget() : nullptr;
        if (!okno)
            okno = QApplication::activeModalWidget();
        if (!okno || (odpoved && odpoved(okno)))
            return;
        if (auto* jmeno = qobject_cast<CUiJmenoVyplnovateleDlg*>(okno);
            jmeno && jmenoVyplnovatele) {
            ++dotazuNaJmeno;
            QTest::mouseClick(jmeno->JmenoEdit(), Qt::LeftButton);
            PsatZnaky(jmeno->JmenoEdit(), jmenoVyplnovatele->first);
            QTest::mouseClick(jmeno->PrijmeniEdit(), Qt::LeftButton);
            PsatZnaky(jmeno->PrijmeniEdit(), jmenoVyplnovatele->second);
            stisknout(jmeno->OkButton());
            return;
        }
        // The choice of actions of a relation given an end: the clerk takes what it offers.
        if (auto* zmena = qobject_cast<CUiPomerKonecDlg*>(okno)) {
            ++dotazuNaZmenuPomeru;
            for (QPushButton* b : zmena->findChildren<QPushButton*>())
                if (b->isDefault()) {
                    stisknout(b);
                    return;
                }
        }
        if (auto* box = qobject_cast<QMessageBox*>(okno)) {
            zpravy.append(box->text());
            if (predOdpovedi)
                predOdpovedi(box->text());
            QAbstractButton* tlacitko = box->button(QMessageBox::Yes);
            if (!tlacitko)
                tlacitko = box->button(QMessageBox::Ok);
            if (!tlacitko)
                tlacitko = box->defaultButton();
            if (!tlacitko && !box->buttons().isEmpty())
                tlacitko = box->buttons().first();
            stisknout(tlacitko);
            return;
        }
        if (!m_volby.hlidat)
            return;
        if (okno != m_neznamy) {
            m_neznamy = okno;
            m_od.start();
        } else if (m_od.elapsed() > 3000) {
            QStringList texty;
            for (QLabel* l : okno->findChildren<QLabel*>())
                texty << l->text();
            ADD_FAILURE() << "unanswered window " << okno->metaObject()->className() << " "
                          << texty.join(u'|').toStdString();
            if (auto* d = qobject_cast<QDialog*>(okno))
                d->reject();
            else
                okno->close();
        }
    }

    Volby m_volby;
    QPointer<QWidget> m_neznamy;
    QElapsedTimer m_od;
    QTimer m_casovac;
    bool m_ceka = false;
};

// Saves the picture of the window as screens/<nazev>.png in the test program's folder.
inline void snimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev + QStringLiteral(".png")))
        << nazev.toStdString();
}

inline QAbstractButton* tlacitko(QWidget* okno, int id)
{
    return qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
}

// Lets the program run until the condition holds, at most `ms` milliseconds. The events are
// handled as they come and the condition asked after each of them (at least every
// millisecond), rather than in turns of a fixed sleep: a step that the program ends at once
// costs no more than its own work.
inline void vyckat(const std::function<bool()>& podminka, int ms = 5000)
{
    QElapsedTimer cas;
    cas.start();
    QTimer buzeni;
    buzeni.setTimerType(Qt::PreciseTimer);
    buzeni.start(1);
    while (!podminka() && cas.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Picks the command with its button on a bar where one shows it, else from its menu (through
// the submenus on the way).
inline void zvolit(CZulpas40Main* okno, int prikaz)
{
    QAction* akce = okno->FindAction(prikaz);
    ASSERT_NE(akce, nullptr) << prikaz;
    okno->UpdateCommandStates();
    ASSERT_TRUE(akce->isEnabled()) << prikaz << " " << akce->text().toStdString();
    for (QToolBar* lista : okno->findChildren<QToolBar*>()) {
        QWidget* t = lista->widgetForAction(akce);
        if (t && t->isVisible()) {
            QTest::mouseClick(t, Qt::LeftButton);
            return;
        }
    }
    QMenu* menu = nullptr;
    for (QObject* o : akce->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o))
            menu = m;
    ASSERT_NE(menu, nullptr) << prikaz;
    // A command offered under a drop-down of a tool bar: the drop-down first, then the item.
    for (QToolBar* lista : okno->findChildren<QToolBar*>())
        for (QAction* a : lista->actions())
            if (QWidget* t = lista->widgetForAction(a); a->menu() == menu && t && t->isVisible()) {
                // The drop-down runs its own event loop until an item is chosen.
                auto* hodiny = new QTimer(menu);
                QObject::connect(hodiny, &QTimer::timeout, menu, [menu, akce, hodiny] {
                    if (!menu->isVisible())
                        return;
                    hodiny->stop();
                    hodiny->deleteLater();
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(akce).center());
                });
                hodiny->start(20);
                QTest::mouseClick(t, Qt::LeftButton);
                return;
            }
    // The menus from the menu bar down to the command's own, each entry clicked in turn.
    QList<QMenu*> cesta{menu};
    for (QMenu* nadrazene = menu; nadrazene;) {
        QMenu* vyssi = nullptr;
        bool naListe = false;
        for (QObject* o : nadrazene->menuAction()->associatedObjects()) {
            naListe = naListe || o == okno->menuBar();
            if (auto* m = qobject_cast<QMenu*>(o); m && m != nadrazene)
                vyssi = m;
        }
        if (naListe || !vyssi)
            break;
        cesta.prepend(vyssi);
        nadrazene = vyssi;
    }
    QMenuBar* lista = okno->menuBar();
    QTest::mouseClick(lista, Qt::LeftButton, {},
                      lista->actionGeometry(cesta.first()->menuAction()).center());
    for (qsizetype i = 0; i < cesta.size(); ++i) {
        QMenu* m = cesta[i];
        ASSERT_TRUE(QTest::qWaitFor([m] { return m->isVisible(); }, 2000)) << prikaz;
        QAction* dalsi = i + 1 < cesta.size() ? cesta[i + 1]->menuAction() : akce;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(dalsi).center());
    }
}

// The view picked by its command, once the main window shows it.
inline void zobrazit(CZulpas40Main* okno, int pohled)
{
    ASSERT_NO_FATAL_FAILURE(zvolit(okno, pohled));
    vyckat([pohled] { return GetAppStav().GetActiveView() == pohled; });
    ASSERT_EQ(GetAppStav().GetActiveView(), pohled);
    UsaditUdalosti();
}

// The list view picked by its command; null when the view shown is not a list.
inline CUiSeznamyView* ukazat(CZulpas40Main* okno, int pohled)
{
    zobrazit(okno, pohled);
    return dynamic_cast<CUiSeznamyView*>(okno->GetViewWidget());
}

// The pay slip of the open employee shown in the main window, its lines as the clerk reads
// them, columns joined by '|'.
inline QStringList radkyListku(CZulpas40Main* okno)
{
    zobrazit(okno, CUiVyplListekView::kView);
    auto* listek = dynamic_cast<CUiVyplListekView*>(okno->GetViewWidget());
    QStringList vysledek;
    if (!listek)
        return vysledek;
    for (const CAoRadekVL& r : listek->Radky().Radky()) {
        QStringList sloupce = r.text.split(u'\n');
        for (QString& s : sloupce)
            s = s.trimmed();
        while (!sloupce.isEmpty() && sloupce.last().isEmpty())
            sloupce.removeLast();
        vysledek << sloupce.join(u'|');
    }
    return vysledek;
}

// The employee opened from the selection list with a double click on his row; the selection
// is shown by its command picked as the clerk picks it, or triggered directly when `klikem` is
// false. `otevren` tells when the employee is open.
inline void otevritPracovnika(CZulpas40Main* okno, const QString& prijmeni,
                              const std::function<bool()>& otevren, bool klikem = true)
{
    constexpr int kVyber = 44132;
    if (klikem) {
        ASSERT_NO_FATAL_FAILURE(zvolit(okno, kVyber));
    } else {
        okno->FindAction(kVyber)->trigger();
    }
    vyckat([] { return GetAppStav().GetActiveView() == kVyber; });
    auto* vyber = dynamic_cast<QTreeWidget*>(okno->GetViewWidget());
    ASSERT_NE(vyber, nullptr);
    QTreeWidgetItem* radek = nullptr;
    for (int i = 0; i < vyber->topLevelItemCount() && !radek; ++i)
        for (int j = 0; j < vyber->columnCount(); ++j)
            if (vyber->topLevelItem(i)->text(j).contains(prijmeni))
                radek = vyber->topLevelItem(i);
    ASSERT_NE(radek, nullptr) << prijmeni.toStdString();
    const QPoint bod = vyber->visualItemRect(radek).center();
    QTest::mouseClick(vyber->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(vyber->viewport(), Qt::LeftButton, {}, bod);
    vyckat(otevren);
    ASSERT_TRUE(otevren());
}

// Insert in the list: the code typed into the quick entry box and confirmed, then the
// item's form handed to `formular`, which fills it and returns true once it pressed the
// form's OK. True once the form was filled and every window closed within `ms`.
inline bool vlozitKodem(Ruce& ruce, QWidget* hlavni, CZulpasList* seznam, const QString& kod,
                        const std::function<bool(QWidget*)>& formular, int ms = 15000)
{
    bool kodZadan = false;
    bool hotovo = false;
    ruce.odpoved = [&](QWidget* modalni) {
        if (auto* vlozit = dynamic_cast<CUiSlozInsDlg*>(modalni); vlozit && !kodZadan) {
            kodZadan = true;
            psat(vlozit, CUiSlozInsDlg::kIdText, kod);
            ruce.stisknout(tlacitko(vlozit, 1));
            return true;
        }
        if (kodZadan && !hotovo && formular(modalni)) {
            hotovo = true;
            return true;
        }
        return false;
    };
    ruce.zpravy.clear();
    QApplication::setActiveWindow(hlavni);
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Insert);
    vyckat([&] { return hotovo && !QApplication::activeModalWidget(); }, ms);
    ruce.odpoved = nullptr;
    return hotovo;
}

// The item of the code typed into the wage list, the amount into its form: a monthly rate as
// "Měsíční sazba", a reward as its amount; confirmed with OK, and no message shown.
inline void vlozitMzdu(Ruce& ruce, CZulpas40Main* okno, const QString& kod, const QString& castka)
{
    CUiSeznamyView* mzdy = ukazat(okno, CUiSeznamyView::kMzdy);
    ASSERT_NE(mzdy, nullptr);
    ruce.zpravy.clear();
    EXPECT_TRUE(vlozitKodem(ruce, okno, mzdy, kod, [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        auto* sazba = qobject_cast<QLineEdit*>(GetDlgItem(w, CUiKMzdaDlg::kIdHodnota));
        psat(w, sazba && sazba->isVisible() ? CUiKMzdaDlg::kIdHodnota : CUiKMzdaDlg::kIdCastka,
             castka);
        ruce.stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    })) << kod.toStdString();
    EXPECT_TRUE(ruce.zpravy.isEmpty()) << ruce.zpravy.join(u'|').toStdString();
}

// An absence of the code (a holiday 2000, unpaid leave 2010...) from `od` to `doDne` typed into
// the absence list, the dates into its form, then what `doplnit` types (a half day...),
// confirmed with OK; the messages shown on the way are left in `ruce.zpravy`.
inline void vlozitNepritomnost(Ruce& ruce, CZulpas40Main* okno, const QString& kod,
                               const QString& od, const QString& doDne,
                               const std::function<void(QWidget*)>& doplnit = {})
{
    CUiSeznamyView* nahrady = ukazat(okno, CUiSeznamyView::kNahrady);
    ASSERT_NE(nahrady, nullptr);
    ruce.zpravy.clear();
    EXPECT_TRUE(vlozitKodem(ruce, okno, nahrady, kod, [&](QWidget* w) {
        if (!dynamic_cast<CUiKNeprDlg*>(w))
            return false;
        psat(w, CUiKNeprDlg::kIdOd, od);
        psat(w, CUiKNeprDlg::kIdDo, doDne);
        if (doplnit)
            doplnit(w);
        ruce.stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    })) << kod.toStdString();
}

// Every line `ocekavane` names is on the pay slip of the employee open in `okno`.
inline void listekObsahuje(CZulpas40Main* okno, const QStringList& ocekavane)
{
    const QStringList listek = radkyListku(okno);
    for (const QString& radek : ocekavane)
        EXPECT_TRUE(listek.contains(radek)) << radek.toStdString() << "\n"
                                            << listek.join(u'\n').toStdString();
}

// The key (Enter on the picked row, Insert, a letter with Ctrl...) pressed in the list `seznam`
// of the main window `okno`; the modal form of the kind `Formular` it opens is handed to `krok`,
// which answers it, and the form is awaited to close.
// What `akce` does (a key, a click) opens the modal form of the kind `Formular`; it is handed
// to `krok`, which answers it, and the form is awaited to close.
template <class Formular>
inline void otevritAkci(Ruce& ruce, const std::function<void()>& akce,
                        const std::function<void(Formular*)>& krok)
{
    bool videno = false;
    ruce.odpoved = [&](QWidget* modalni) {
        auto* formular = dynamic_cast<Formular*>(modalni);
        if (!formular || videno)
            return false;
        videno = true;
        krok(formular);
        return true;
    };
    akce();
    vyckat([&] { return videno && !QApplication::activeModalWidget(); });
    ruce.odpoved = nullptr;
    ASSERT_TRUE(videno);
}

template <class Formular>
inline void otevritKlavesou(Ruce& ruce, QWidget* okno, QWidget* seznam,
                            const std::function<void(Formular*)>& krok, Qt::Key klavesa,
                            Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
{
    otevritAkci<Formular>(
        ruce,
        [&] {
            QApplication::setActiveWindow(okno);
            seznam->setFocus();
            QTest::keyClick(seznam, klavesa, modifikatory);
        },
        krok);
}

// An interval of the kind `typ` from `od` to `doDne` typed with "Vložení" (Insert) into
// "Nepřítomnosti pracovníka" of the open employee: the kind and the dates, the relation picked
// by `pomer` after them (before them with `pomerNejdriv`), and OK.
inline void vlozitInterval(Ruce& ruce, CZulpas40Main* okno, const QString& typ, const QString& od,
                           const QString& doDne,
                           const std::function<void(CUiKPracNepritDlg*)>& pomer,
                           bool pomerNejdriv = false)
{
    zobrazit(okno, CUiPracNepView::kView);
    auto* seznam = dynamic_cast<CUiPracNepView*>(okno->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    ruce.zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(otevritKlavesou<CUiKPracNepritDlg>(
        ruce, okno, seznam,
        [&](CUiKPracNepritDlg* dlg) {
            if (pomerNejdriv)
                pomer(dlg);
            vybrat(dlg, CUiKPracNepritDlg::kIdTyp, typ);
            psat(dlg, CUiKPracNepritDlg::kIdZacatek, od);
            psat(dlg, CUiKPracNepritDlg::kIdKonec, doDne);
            if (!pomerNejdriv)
                pomer(dlg);
            ruce.stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        },
        Qt::Key_Insert));
}

// A sickness of the 2009 rules from `od` to `doDne` typed into the absence list by its code
// 2300: the dates, what `doplnit` types besides them, the document number 1234567 and OK; the
// messages shown on the way are left in `ruce.zpravy`.
inline void vlozitNemoc09(Ruce& ruce, CZulpas40Main* okno, const QString& od, const QString& doDne,
                          const std::function<void(QWidget*)>& doplnit = {})
{
    CUiSeznamyView* nahrady = ukazat(okno, CUiSeznamyView::kNahrady);
    ASSERT_NE(nahrady, nullptr);
    ruce.zpravy.clear();
    EXPECT_TRUE(vlozitKodem(ruce, okno, nahrady, QStringLiteral("2300"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKNeprNemoc09Dlg*>(w))
            return false;
        psat(w, CUiKNeprNemoc09Dlg::kIdOd, od);
        psat(w, CUiKNeprNemoc09Dlg::kIdDo, doDne);
        if (doplnit)
            doplnit(w);
        psat(w, CUiKNeprNemoc09Dlg::kIdDoklad, QStringLiteral("1234567"));
        ruce.stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
}

// A holiday from `od` to `doDne` typed into the absence list by its code 2000.
inline void vlozitDovolenou(Ruce& ruce, CZulpas40Main* okno, const QString& od,
                            const QString& doDne)
{
    vlozitNepritomnost(ruce, okno, QStringLiteral("2000"), od, doDne);
}

// A child typed into the relief subject dialog, claimed until the end of the year.
inline void vyplnitDite(QWidget* dialog, const QString& prijmeni, const QString& jmeno,
                        const QString& rodneCislo)
{
    psat(dialog, CUiKRodprisDlg::kIdPrijmeni, prijmeni);
    psat(dialog, CUiKRodprisDlg::kIdJmeno, jmeno);
    psat(dialog, CUiKRodprisDlg::kIdRodCislo, rodneCislo);
    auto* uplatnit = qobject_cast<QCheckBox*>(GetDlgItem(dialog, CUiKRodprisDlg::kIdUplatnit));
    ASSERT_NE(uplatnit, nullptr);
    if (!uplatnit->isChecked())
        QTest::mouseClick(uplatnit, Qt::LeftButton, {}, QPoint(5, uplatnit->height() / 2));
    ASSERT_TRUE(uplatnit->isChecked());
    auto* konec = qobject_cast<QLineEdit*>(GetDlgItem(dialog, CUiKRodprisDlg::kIdKonec));
    ASSERT_NE(konec, nullptr);
    if (konec->text().trimmed().isEmpty())
        psat(dialog, CUiKRodprisDlg::kIdKonec, QStringLiteral("12/2010"));
}

// The archive page passed without an archive, Next pressed by the hands.
inline bool minoutArchiv(Ruce& ruce, CUiArchivVyplatPsh* sheet)
{
    return minoutArchiv(sheet, [&ruce](QAbstractButton* dalsi) { ruce.stisknout(dalsi); });
}

// "Výplata vyúčtování..." from the menu: the archive page passed without an archive, the
// sheet's "Provést" chosen, `predDokoncenim` told the sheet, and the sheet finished, waiting
// until the next month becomes current. The number of sheets answered (one when all went
// well).
// The clerk's answer to the "Výplata vyúčtování..." sheet as `vyuctovat` gives it, counting the
// sheets answered in `listu`.
inline std::function<bool(QWidget*)>
odpovedVyuctovani(Ruce& ruce, int& listu, std::function<void(QWidget*)> predDokoncenim = {})
{
    return [&ruce, &listu, predDokoncenim = std::move(predDokoncenim)](QWidget* modalni) {
        auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(modalni);
        if (!sheet || listu > 0 || !sheet->isVisible())
            return false;
        if (minoutArchiv(ruce, sheet))
            return true;
        ++listu;
        auto* provest = qobject_cast<QRadioButton*>(
            GetDlgItem(sheet->GetVyplataPage(), CUiArchivVyplat2Ppg::kIdProvest));
        QTest::mouseClick(provest, Qt::LeftButton, {}, QPoint(6, provest->height() / 2));
        if (predDokoncenim)
            predDokoncenim(sheet);
        ruce.stisknout(sheet->button(QWizard::FinishButton));
        return true;
    };
}

inline int vyuctovat(Ruce& ruce, CZulpas40Main* okno,
                     const std::function<void(QWidget*)>& predDokoncenim = {})
{
    int listu = 0;
    ruce.odpoved = odpovedVyuctovani(ruce, listu, predDokoncenim);
    const CAoObdobi dalsi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().GetNext();
    zvolit(okno, 44042);
    if (::testing::Test::HasFatalFailure()) {
        ruce.odpoved = nullptr;
        return listu;
    }
    vyckat([&] {
        return listu == 1 && !QApplication::activeModalWidget() &&
               CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() == dalsi;
    });
    ruce.odpoved = nullptr;
    return listu;
}

} // namespace urednik
