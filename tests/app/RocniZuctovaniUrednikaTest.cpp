// The annual tax settlement of 2009 made in the running program, as the clerk makes it in
// January 2010 for an employee who worked for another payer in 2009: the other payer's
// confirmation and the child typed into the settlement form, the computation read from the
// form, the settlement item made with "Provést zúčtování..." and the computation sheet printed
// from the form's tool bar into a PDF file that is read back.

#include "TriPracovniciFixture.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "common/CBoMzdaS.h"
#include "common/Transliterace.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKRzdPlatceDlg.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/CUiKZuctrokFrm.h"
#include "forms/CZuctRokTisk.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace rocni_zuctovani {

using namespace urednik;

// The clerk's hands on the modal windows: each turn of a timer the window on top goes to the
// current answer; a message box it leaves is read and answered with Yes or OK. Presses are
// queued, since what they open runs an event loop of its own.
class Ruce : public QObject
{
public:
    Ruce()
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, this, [this] { tick(); });
        m_casovac.start();
    }

    std::function<bool(QWidget*)> odpoved;
    QStringList zpravy;

    void stisknout(QAbstractButton* tlacitko)
    {
        m_ceka = true;
        QMetaObject::invokeMethod(
            this,
            [this, tlacitko = QPointer<QAbstractButton>(tlacitko)] {
                m_ceka = false;
                if (tlacitko)
                    QTest::mouseClick(tlacitko, Qt::LeftButton);
            },
            Qt::QueuedConnection);
    }

private:
    void tick()
    {
        if (m_ceka)
            return;
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno)
            return;
        if (odpoved && odpoved(okno))
            return;
        if (auto* box = qobject_cast<QMessageBox*>(okno)) {
            zpravy.append(box->text());
            QAbstractButton* tlacitko = box->button(QMessageBox::Yes);
            if (!tlacitko)
                tlacitko = box->button(QMessageBox::Ok);
            if (!tlacitko)
                tlacitko = box->defaultButton();
            stisknout(tlacitko);
            return;
        }
        if (okno != m_neznamy) {
            m_neznamy = okno;
            m_od.start();
        } else if (m_od.elapsed() > 3000) {
            QStringList texty;
            for (QLabel* l : okno->findChildren<QLabel*>())
                texty << l->text();
            ADD_FAILURE() << "unanswered window " << typeid(*okno).name() << " "
                          << texty.join(u'|').toStdString();
            if (auto* d = qobject_cast<QDialog*>(okno))
                d->reject();
        }
    }
    QPointer<QWidget> m_neznamy;
    QElapsedTimer m_od;
    QTimer m_casovac;
    bool m_ceka = false;
};

QAbstractButton* tlacitko(QWidget* okno, int id)
{
    return qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
}

QString text(QWidget* okno, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
    return pole ? pole->text() : QStringLiteral("<none>");
}

QString slozka()
{
    const QString s = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(s);
    return s;
}

// The text of a PDF file as pdftotext reads it, without diacritics (the print device drops
// them outside a Czech locale).
QString pdfText(const QString& soubor)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), soubor, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return {};
    return RemoveDiakritika(QString::fromUtf8(p.readAllStandardOutput()));
}

// The three employees of January 2010, each with his own yearly record of 2009 asking for the
// settlement, as the program keeps it for an employee whose settlement of the previous year
// the firm makes.
class RocniZuctovaniTest : public TriPracovniciTest
{
protected:
    void TearDown() override
    {
        m_ruce.reset();
        TriPracovniciTest::TearDown();
    }

    void doplnitPomer(CBoMzdyStroj& s) override { s.AddDanRokVlastni(2009, true); }

    CZulpas40Main* okno() const { return m_instance->GetMainWindow(); }

    // Picks the command with its button on a bar where one shows it, else from its menu.
    void zvolit(int prikaz)
    {
        QAction* akce = okno()->FindAction(prikaz);
        ASSERT_NE(akce, nullptr) << prikaz;
        okno()->UpdateCommandStates();
        ASSERT_TRUE(akce->isEnabled()) << prikaz << " " << akce->text().toStdString();
        for (QToolBar* lista : okno()->findChildren<QToolBar*>()) {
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
        QMenuBar* lista = okno()->menuBar();
        QTest::mouseClick(lista, Qt::LeftButton, {},
                          lista->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << prikaz;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(akce).center());
    }

    void vyckat(const std::function<bool()>& podminka, int ms = 5000)
    {
        QElapsedTimer cas;
        cas.start();
        while (!podminka() && cas.elapsed() < ms)
            QTest::qWait(10);
    }

    // The employee opened from the selection list with a double click on his row.
    void otevritPracovnika(const QString& prijmeni)
    {
        ASSERT_NO_FATAL_FAILURE(zvolit(44132));
        vyckat([] { return GetAppStav().GetActiveView() == 44132; });
        auto* vyber = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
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
        vyckat([this] { return stroj().IsOtevren(); });
        ASSERT_TRUE(stroj().IsOtevren());
        EXPECT_EQ(stroj().m_pracovnik.prijmeni, prijmeni);
    }

    // Clicks a button of the form; `dialog` answers the window it opens and returns true once
    // it pressed the button that ends it.
    void kliknoutSOknem(QWidget* formular, int id, const std::function<bool(QWidget*)>& dialog)
    {
        bool hotovo = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            if (!hotovo && dialog(modalni)) {
                hotovo = true;
                return true;
            }
            return false;
        };
        m_ruce->zpravy.clear();
        QAbstractButton* b = tlacitko(formular, id);
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
        QTest::mouseClick(b, Qt::LeftButton);
        vyckat([&] { return hotovo && !QApplication::activeModalWidget(); }, 15000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(hotovo) << id;
    }

    // The settlement items (3013) of the month worked on.
    std::vector<const CBoMzdaS*> zuctovani()
    {
        std::vector<const CBoMzdaS*> nalezene;
        if (const CBoPracMes* mesic = stroj().GetPracMes())
            for (const CBoMzdaS& p : mesic->m_dane)
                if (p.kod == 3013)
                    nalezene.push_back(&p);
        return nalezene;
    }

    std::unique_ptr<Ruce> m_ruce = std::make_unique<Ruce>();
};

} // namespace rocni_zuctovani

using namespace rocni_zuctovani;

TEST_F(RocniZuctovaniTest, TheClerkSettlesThePreviousYearAndPrintsTheComputation)
{
    using F = CUiKZuctrokFrm;
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    // In January 2010 the settlement of the year before is worked on.
    ASSERT_NO_FATAL_FAILURE(zvolit(F::kCmd));
    vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
    auto* form = dynamic_cast<F*>(okno()->GetViewWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetRok(), 2009);
    QTest::qWait(50);

    // 1. The other payer's confirmation of 2009 from the row offering a new payer: 5 000 a
    // month all year, the premiums the employer paid on it (34 %) and the advances withheld,
    // without any credit applied by that payer; the confirmation carries no tax number.
    ASSERT_NO_FATAL_FAILURE(kliknoutSOknem(form, F::kIdPlatci[1][0], [this](QWidget* w) {
        auto* dlg = dynamic_cast<CUiKRzdPlatceDlg*>(w);
        if (!dlg)
            return false;
        psat(dlg, CUiKRzdZakladDlg::kIdPlatce, QStringLiteral("Lesy Brno s.r.o."));
        vybrat(dlg, CUiKRzdZakladDlg::kIdMesicDo, QStringLiteral("Prosinec"));
        psat(dlg, CUiKRzdZakladDlg::kIdZalPrijem, QStringLiteral("60000"));
        psat(dlg, CUiKRzdZakladDlg::kIdZalPojistne, QStringLiteral("20400"));
        psat(dlg, CUiKRzdZakladDlg::kIdZaloha, QStringLiteral("12060"));
        m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    // The payer's tax number is not on the confirmation: the program asks, the clerk goes on.
    EXPECT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Není zadáno DIČ - daňové identifikační číslo plátce!")});
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(text(form, F::kIdPlatci[1][1]), QStringLiteral("Lesy Brno s.r.o."));

    // 2. The son claimed for the whole year, entered in the settlement form itself:
    // 050315/1231, a boy born on 15 March 2005 (50315123 mod 11 = 1, the check digit).
    ASSERT_NO_FATAL_FAILURE(
        kliknoutSOknem(form, F::kIdUlevy[CBoKZuctrokWiz::kSlotDeti][0], [this](QWidget* w) {
            auto* dlg = dynamic_cast<CUiKRodprisDlg*>(w);
            if (!dlg)
                return false;
            psat(dlg, CUiKRodprisDlg::kIdPrijmeni, QStringLiteral("Absolon"));
            psat(dlg, CUiKRodprisDlg::kIdJmeno, QStringLiteral("Jan"));
            psat(dlg, CUiKRodprisDlg::kIdRodCislo, QStringLiteral("050315/1231"));
            QAbstractButton* oprava = tlacitko(dlg, CUiKRodprisDlg::kIdOprava);
            QTest::mouseClick(oprava, Qt::LeftButton, {}, QPoint(6, oprava->height() / 2));
            QTest::mouseClick(tlacitko(dlg, CUiKRodprisDlg::kIdUplatnitVse), Qt::LeftButton);
            EXPECT_EQ(dlg->GetMaskaMesicu(), 0x555555); // value 1 in every month
            dlg->grab().save(slozka() + QStringLiteral("/rocni-zuctovani-dite.png"));
            m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(
        text(form, F::kIdUlevy[CBoKZuctrokWiz::kSlotDeti][1]).contains(QStringLiteral("Absolon")));

    // The settlement of 2009 by hand:
    //   tax base: income 60 000 + premiums 20 400 = 80 400 (whole hundreds)
    //   tax 15 % of 80 400                                                      12 060
    //   basic credit 24 840, used as far as the tax goes: 12 060, tax after it       0
    //   child credit 12 x 890 = 10 680, nothing left of the tax: all of it a bonus
    //     (the income 60 000 reaches six minimum wages, 6 x 8 000 = 48 000)    10 680
    //   advances withheld 12 060, no monthly credits or bonuses paid
    //   result: (0 - 10 680) - 12 060 = -22 740, a refund of                   22 740
    EXPECT_EQ(text(form, F::kIdZakladDane), QStringLiteral("80400"));
    EXPECT_EQ(text(form, F::kIdDan), QStringLiteral("12060"));
    EXPECT_EQ(text(form, F::kIdBonus), QStringLiteral("10680"));
    EXPECT_EQ(text(form, F::kIdZalohy), QStringLiteral("12060"));
    EXPECT_EQ(text(form, F::kIdRozdil), QStringLiteral("22740"));
    auto* znamenko = qobject_cast<QLabel*>(GetDlgItem(form, F::kIdZnamenko));
    ASSERT_NE(znamenko, nullptr);
    EXPECT_EQ(znamenko->text(), QStringLiteral("+"));

    // 3. "Provést zúčtování..." and its sheet confirmed: the item 3013 of January holds the
    // difference, the refund negative.
    ASSERT_NO_FATAL_FAILURE(kliknoutSOknem(form, F::kIdProvest, [this](QWidget* w) {
        auto* sheet = dynamic_cast<CUiKZuctRokPsh*>(w);
        if (!sheet)
            return false;
        m_ruce->stisknout(tlacitko(sheet, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    ASSERT_EQ(zuctovani().size(), 1u);
    EXPECT_EQ(zuctovani().front()->hodnota, -22740);
    EXPECT_TRUE(GetDlgItem(form, F::kIdSmazat)->isEnabled());
    EXPECT_TRUE(okno()->grab().save(slozka() + QStringLiteral("/rocni-zuctovani-form.png")));

    // 4. The computation sheet from the form's tool bar; the default printer writes the file.
    const QString pdf = slozka() + QStringLiteral("/rocni-zuctovani-vypocet.pdf");
    QFile::remove(pdf);
    ASSERT_NE(form->GetTisk(), nullptr);
    form->GetTisk()->SetPdf(pdf);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(F::kCmdTisk));
    vyckat([&pdf] { return QFile::exists(pdf) && !QApplication::activeModalWidget(); });
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QString vytisk = pdfText(pdf);
    EXPECT_TRUE(vytisk.contains(
        RemoveDiakritika(QStringLiteral("Výpočet daně a daňového zvýhodnění za rok 2009"))))
        << vytisk.toStdString();
    EXPECT_TRUE(vytisk.contains(QStringLiteral("Absolon")));
    EXPECT_TRUE(vytisk.contains(QStringLiteral("12 060")));
    EXPECT_TRUE(vytisk.contains(QStringLiteral("10 680")));
    EXPECT_TRUE(vytisk.contains(QStringLiteral("22 740")));
}
