#include "forms/CUiKZpvyplFrm.h"

#include "PracovFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CBoSrazkaS.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/IKontrolaZpravy.h"
#include "payroll/core/CBoPracMes.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Records the messages and answers every question Yes.
class ZpvyplZpravy : public IKontrolaZpravy
{
public:
    void ShowChyba(int kod, const QString&) override { chyby.append(kod); }
    bool AskAnoNe(int kod, const QString&) override
    {
        chyby.append(kod);
        return true;
    }
    void FocusPole(int kod, int) override { chyby.append(kod); }
    QList<int> chyby;
};

// Chooses the list's entry at the index with the keyboard and leaves the list.
void zpvyplVybrat(QComboBox* combo, int index)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Tab);
}

// Clicks into the edit, types the text and leaves it with Tab, as the clerk does.
void zpvyplPsat(QWidget* view, int id, const QString& text)
{
    PsatDoPoleZnaky(qobject_cast<QLineEdit*>(GetDlgItem(view, id)), text, id);
}

class ZpvyplFrmTest : public PracovniceVBrneTest
{
protected:
    // An organisation of the kind with an address and, when asked, an account.
    qint32 organizace(quint8 druh, const QString& nazev, bool sUctem)
    {
        const CAoOrganizace radek(druh, 0, QString(), QString(), nazev, QString(), QString(),
                                  QString(), 512);
        const CAoAdresa adresa(0, 512, QStringLiteral("Praha"), QString(), 5, 1,
                               QStringLiteral("Dlouhá"), 0, QChar(), QStringLiteral("11000"),
                               QString(), false, 0);
        const CAoBankSpojeni ucet(0, QStringLiteral("123456789"), QStringLiteral("0800"), QString(),
                                  QString(), QString(), 0, QString(), QString(), QString(), 0, 0);
        qint32 id = 0;
        Ulozit([&] {
            id = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true, sUctem,
                                       radek, 4608, adresa, ucet);
        });
        return id;
    }

    // Shows the view as the view manager does and records its messages.
    void otevrit(CUiKZpvyplFrm& form, ZpvyplZpravy& zpravy)
    {
        form.resize(1000, 800);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.OnInitialUpdate();
        form.GetKontroler().SetZpravy(&zpravy);
    }
};

} // namespace

// What the payment method shows: cash neither address nor account; the permanent or the
// temporary address shown, not typed; another address typed, the orientation number only
// with a street; the account typed with the address hidden; a recipient's account shown with
// its bank text. "Příjemce..." only for the recipient methods.
TEST_F(ZpvyplFrmTest, ThePaymentMethodDecidesWhichPayeeFieldsShowAndTakeInput)
{
    CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
    form.resize(1000, 800);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    pristup.krok = 'd';
    form.OnInitialUpdate();
    ZpvyplZpravy zpravy;
    form.GetKontroler().SetZpravy(&zpravy);

    auto* zpusob = qobject_cast<QComboBox*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdZpusob));
    auto* ucet = qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdUcet));
    auto* obec = qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdObec));
    auto* orient = qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdOrient));
    QWidget* info = GetDlgItem(&form, CUiKZpvyplFrm::kIdBankaInfo);
    QWidget* prijemce = GetDlgItem(&form, CUiKZpvyplFrm::kIdPrijemce);
    ASSERT_TRUE(zpusob && ucet && obec && orient && info && prijemce);
    ASSERT_EQ(zpusob->count(), 7);
    // The cost lists start at "<nezadáno>".
    for (const int id : {CUiKZpvyplFrm::kIdZdroj, CUiKZpvyplFrm::kIdStred,
                         CUiKZpvyplFrm::kIdCinnost, CUiKZpvyplFrm::kIdZakazka}) {
        auto* naklady = qobject_cast<QComboBox*>(GetDlgItem(&form, id));
        ASSERT_NE(naklady, nullptr);
        EXPECT_EQ(naklady->currentText(), "<nezadáno>") << id;
    }

    const struct
    {
        int index;
        int zpusob;
        bool uctShown;
        bool uctTyped;
        bool obecShown;
        bool obecTyped;
        bool prijemce;
    } pripady[] = {
        {0, 0, false, false, false, false, false}, // cash
        {1, 1, false, false, true, false, false},  // permanent address
        {2, 6, false, false, true, false, false},  // temporary address
        {3, 2, false, false, true, true, false},   // another address
        {4, 3, true, true, false, false, false},   // own account
        {5, 4, false, false, true, false, true},   // recipient's address
        {6, 5, true, false, false, false, true},   // recipient's account
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.zpusob);
        zpvyplVybrat(zpusob, c.index);
        EXPECT_EQ(form.GetKontroler().GetData().zpusob, c.zpusob);
        EXPECT_EQ(ucet->isVisible(), c.uctShown);
        if (c.uctShown) {
            EXPECT_EQ(!ucet->isReadOnly(), c.uctTyped);
        }
        EXPECT_EQ(info->isVisible(), c.zpusob == 3 || c.zpusob == 5);
        EXPECT_EQ(obec->isVisible(), c.obecShown);
        if (c.obecShown) {
            EXPECT_EQ(!obec->isReadOnly(), c.obecTyped);
        }
        EXPECT_EQ(prijemce->isEnabled(), c.prijemce);
    }

    // Another address: the orientation number only with a street.
    zpvyplVybrat(zpusob, 3);
    EXPECT_TRUE(orient->isReadOnly());
    zpvyplPsat(&form, CUiKZpvyplFrm::kIdUlice, QStringLiteral("Lesní"));
    EXPECT_FALSE(orient->isReadOnly());
    EXPECT_TRUE(zpravy.chyby.isEmpty());
}

// "Osoby" for a pay-out to a recipient's account, when the person has no account: 15300 is
// shown and the firm chosen before stays the recipient. Switching to the permanent address
// empties the recipient's data.
TEST_F(ZpvyplFrmTest, ARecipientWithoutAccountIsRefusedAndThePreviousOneStays)
{
    const qint32 firma = organizace(8, QStringLiteral("Spořitelna klientů"), true);
    const qint32 osoba = organizace(9, QStringLiteral("Jan Novák"), false);
    CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
    qint32 vybrana = firma;
    QList<int> druhy;
    form.SetVyberOrganizace([&](quint8 druh, bool naUcet) {
        druhy.append(druh);
        EXPECT_TRUE(naUcet);
        return vybrana;
    });
    form.resize(1000, 800);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    pristup.krok = 'd';
    form.OnInitialUpdate();
    ZpvyplZpravy zpravy;
    form.GetKontroler().SetZpravy(&zpravy);
    auto* zpusob = qobject_cast<QComboBox*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdZpusob));
    auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdPrijemceNazev));
    auto* ucet = qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdUcet));
    ASSERT_TRUE(zpusob && nazev && ucet);
    zpvyplVybrat(zpusob, 6);

    // "Příjemce..." opens the menu of recipient kinds under its bold, disabled title.
    QStringList nabidka;
    QTimer::singleShot(50, [&nabidka] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* firmy = nullptr;
        for (QAction* akce : menu->actions()) {
            if (akce->isSeparator())
                continue;
            nabidka.append(akce->text() + (akce->isEnabled() ? QString() : QStringLiteral("*")));
            if (akce->text() == QStringLiteral("Firmy"))
                firmy = akce;
        }
        if (!firmy) {
            menu->close();
            return;
        }
        menu->setActiveAction(firmy);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdPrijemce)),
                      Qt::LeftButton);
    EXPECT_EQ(nabidka, (QStringList{"Příjemci*", "Pojisťovny", "Penzijní fondy",
                                    "Životní pojišťovny", "Firmy", "Osoby"}));
    EXPECT_EQ(nazev->text(), "Spořitelna klientů");
    EXPECT_EQ(ucet->text(), "123456789");
    vybrana = osoba;
    form.OnPrijemceDruh(CUiKZpvyplFrm::kCmdOsoby);
    EXPECT_EQ(druhy, (QList<int>{8, 9}));
    EXPECT_EQ(zpravy.chyby, QList<int>{CBoKSrazkaWiz::kPrijemceBezUctu});
    EXPECT_EQ(nazev->text(), "Spořitelna klientů");
    EXPECT_EQ(ucet->text(), "123456789");
    EXPECT_EQ(form.GetKontroler().GetData().m_cilOrganizace, firma);
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(form.grab().save(slozka + QStringLiteral("/zulpas-zpusob-vyplaty.png")));

    // To the permanent address: the recipient's blocks are emptied, the employee's permanent
    // address is shown.
    zpvyplVybrat(zpusob, 1);
    EXPECT_EQ(form.GetKontroler().GetData().m_organizace.nazev, QString());
    EXPECT_EQ(form.GetKontroler().GetData().m_adresa.ucet, QString());
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdObec))->text(), "Brno");

    // Back to the recipient's account: the recipient chosen before comes back.
    zpvyplVybrat(zpusob, 6);
    EXPECT_EQ(nazev->text(), "Spořitelna klientů");
    // The firm's one cost source and one job order, as the new-firm set-up made them.
    auto* zdroj = qobject_cast<QComboBox*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdZdroj));
    auto* zakazka = qobject_cast<QComboBox*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdZakazka));
    ASSERT_TRUE(zdroj && zakazka);
    ASSERT_EQ(zdroj->count(), 2);
    ASSERT_EQ(zakazka->count(), 2);
    zpvyplVybrat(zdroj, 1);
    zpvyplVybrat(zakazka, 1);
    ASSERT_TRUE(form.ValidateAndSave());
    const CBoSrazkaS* vyplata =
        form.GetKontroler().GetData().FindPolozka(CAoKSrazkaSData::kKodVyplata);
    ASSERT_NE(vyplata, nullptr);
    EXPECT_EQ(vyplata->zpusob, 5);
    EXPECT_EQ(vyplata->cil, firma);
    EXPECT_EQ(qint64(vyplata->cislo_zdroj), zdroj->itemData(1).toLongLong());
    EXPECT_EQ(qint64(vyplata->cislo_zakazka), zakazka->itemData(1).toLongLong());
    EXPECT_NE(vyplata->cislo_zdroj, 0u);
}

// A pay-out to another address, entered in the guided sequence, then changed outside it in
// the street alone, and a pay-out to the employee's account changed in the bank code alone:
// the street and the bank code go through the address-and-bank block's own callbacks, and
// leaving the view stores them all the same.
TEST_F(ZpvyplFrmTest, AChangeOfTheStreetOrTheBankCodeAloneIsStoredWhenTheViewIsLeft)
{
    const auto text = [](CUiKZpvyplFrm& form, int id) {
        return qobject_cast<QLineEdit*>(GetDlgItem(&form, id))->text();
    };
    {
        CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
        pristup.krok = 'd';
        ZpvyplZpravy zpravy;
        ASSERT_NO_FATAL_FAILURE(otevrit(form, zpravy));
        zpvyplVybrat(qobject_cast<QComboBox*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdZpusob)), 3);
        zpvyplPsat(&form, CUiKZpvyplFrm::kIdObec, QStringLiteral("Jihlava"));
        zpvyplPsat(&form, CUiKZpvyplFrm::kIdUlice, QStringLiteral("Lesní"));
        zpvyplPsat(&form, CUiKZpvyplFrm::kIdCisDom, QStringLiteral("12"));
        ASSERT_TRUE(form.ValidateAndSave());
        EXPECT_TRUE(zpravy.chyby.isEmpty()) << zpravy.chyby.value(0);
    }
    pristup.krok = 0;
    {
        CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
        ZpvyplZpravy zpravy;
        ASSERT_NO_FATAL_FAILURE(otevrit(form, zpravy));
        ASSERT_EQ(form.GetKontroler().GetData().zpusob, 2);
        ASSERT_EQ(text(form, CUiKZpvyplFrm::kIdUlice), "Lesní");
        zpvyplPsat(&form, CUiKZpvyplFrm::kIdUlice, QStringLiteral("Polní"));
        EXPECT_TRUE(form.GetKontroler().IsModified());
        ASSERT_TRUE(form.ValidateAndSave());
        EXPECT_TRUE(zpravy.chyby.isEmpty()) << zpravy.chyby.value(0);
        // Stored: the view has nothing more to store.
        EXPECT_FALSE(form.GetKontroler().IsModified());
    }
    {
        CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
        ZpvyplZpravy zpravy;
        ASSERT_NO_FATAL_FAILURE(otevrit(form, zpravy));
        EXPECT_EQ(text(form, CUiKZpvyplFrm::kIdObec), "Jihlava");
        EXPECT_EQ(text(form, CUiKZpvyplFrm::kIdUlice), "Polní");
        // To the employee's own account, typed in full.
        zpvyplVybrat(qobject_cast<QComboBox*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdZpusob)), 4);
        zpvyplPsat(&form, CUiKZpvyplFrm::kIdUcet, QStringLiteral("19-2000145399"));
        zpvyplPsat(&form, CUiKZpvyplFrm::kIdUstav, QStringLiteral("0800"));
        ASSERT_TRUE(form.ValidateAndSave());
        EXPECT_TRUE(zpravy.chyby.isEmpty()) << zpravy.chyby.value(0);
    }
    {
        CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
        ZpvyplZpravy zpravy;
        ASSERT_NO_FATAL_FAILURE(otevrit(form, zpravy));
        ASSERT_EQ(form.GetKontroler().GetData().zpusob, 3);
        ASSERT_EQ(text(form, CUiKZpvyplFrm::kIdUstav), "0800");
        zpvyplPsat(&form, CUiKZpvyplFrm::kIdUstav, QStringLiteral("0100"));
        ASSERT_TRUE(form.ValidateAndSave());
        EXPECT_TRUE(zpravy.chyby.isEmpty()) << zpravy.chyby.value(0);
    }
    CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
    ZpvyplZpravy zpravy;
    ASSERT_NO_FATAL_FAILURE(otevrit(form, zpravy));
    EXPECT_EQ(text(form, CUiKZpvyplFrm::kIdUcet), "19-2000145399");
    EXPECT_EQ(text(form, CUiKZpvyplFrm::kIdUstav), "0100");
}

// "Ulož změny" keeps the view shown: a second change in the same view, saved again, is stored
// too (cash, then the permanent address).
TEST_F(ZpvyplFrmTest, AViewSavedTwiceStoresBothChanges)
{
    const auto zpusob = [](CUiKZpvyplFrm& form) {
        return qobject_cast<QComboBox*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdZpusob));
    };
    {
        CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
        pristup.krok = 'd';
        ZpvyplZpravy zpravy;
        ASSERT_NO_FATAL_FAILURE(otevrit(form, zpravy));
        zpvyplVybrat(zpusob(form), 2);
        ASSERT_TRUE(form.ValidateAndSave());
    }
    pristup.krok = 0;
    {
        CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
        ZpvyplZpravy zpravy;
        ASSERT_NO_FATAL_FAILURE(otevrit(form, zpravy));
        ASSERT_EQ(form.GetKontroler().GetData().zpusob, 6);
        zpvyplVybrat(zpusob(form), 0);
        ASSERT_TRUE(form.ValidateAndSave());
        form.OnUpdate();
        zpvyplVybrat(zpusob(form), 1);
        ASSERT_TRUE(form.ValidateAndSave());
        EXPECT_TRUE(zpravy.chyby.isEmpty()) << zpravy.chyby.value(0);
    }
    CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
    ZpvyplZpravy zpravy;
    ASSERT_NO_FATAL_FAILURE(otevrit(form, zpravy));
    EXPECT_EQ(form.GetKontroler().GetData().zpusob, 1);
}

// An employee without a pay-out item, outside the guided sequence: the view's first save adds
// the item, the second changes that item and adds none.
TEST_F(ZpvyplFrmTest, ASecondSaveOfANewPayoutChangesTheItemItAdded)
{
    pristup.krok = 0;
    CUiKZpvyplFrm form{CBoFormKontext(casovyStav)};
    ZpvyplZpravy zpravy;
    ASSERT_NO_FATAL_FAILURE(otevrit(form, zpravy));
    CAoKSrazkaSData& data = form.GetKontroler().GetData();
    ASSERT_EQ(data.FindPolozka(CAoKSrazkaSData::kKodVyplata), nullptr);
    auto* zpusob = qobject_cast<QComboBox*>(GetDlgItem(&form, CUiKZpvyplFrm::kIdZpusob));
    zpvyplVybrat(zpusob, 1);
    ASSERT_TRUE(form.ValidateAndSave());
    form.OnUpdate();
    zpvyplVybrat(zpusob, 2);
    ASSERT_TRUE(form.ValidateAndSave());
    EXPECT_TRUE(zpravy.chyby.isEmpty()) << zpravy.chyby.value(0);
    const CBoPracMes* mesic = casovyStav.GetMzdyStrojRef().GetPracMes();
    ASSERT_NE(mesic, nullptr);
    int vyplaty = 0;
    for (const CBoSrazkaS& s : mesic->m_srazky)
        vyplaty += s.kod == CAoKSrazkaSData::kKodVyplata ? 1 : 0;
    EXPECT_EQ(vyplaty, 1);
    const CBoSrazkaS* vyplata = data.FindPolozka(CAoKSrazkaSData::kKodVyplata);
    ASSERT_NE(vyplata, nullptr);
    EXPECT_EQ(vyplata->zpusob, 6);
}
