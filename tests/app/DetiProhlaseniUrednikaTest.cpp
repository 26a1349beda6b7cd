// The children typed into the taxpayer's declaration through its windows, month by month of
// 2010 and 2011, as a clerk types them: a child born during a month, a child whose ZTP/P card
// comes during the year, a student's pause over the summer, the declaration signed, revoked and
// never signed, and an income too low for the bonus; each month's tax read from the month's
// tax list and the pay slip and compared with the figures worked by hand beside it.

#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKZuctrokFrm.h"
#include "forms/CUiXKontrolaDlg.h"
#include "support/UsazeniUdalosti.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace deti_prohlaseni {

using namespace urednik;

class DetiProhlaseniTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // The declaration of the employee open, shown from its command.
    CUiKProhlaseniFrm* prohlaseni()
    {
        zobrazit(okno(), CUiKProhlaseniFrm::kCmd);
        return dynamic_cast<CUiKProhlaseniFrm*>(okno()->GetViewWidget());
    }

    void kliknout(QWidget* form, int id)
    {
        auto* b = qobject_cast<QCheckBox*>(GetDlgItem(form, id));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    }

    // The child's row button of the declaration clicked; `vyplnit` fills the subject dialog it
    // opens, which is then confirmed with OK. The messages shown are left in `zpravy`.
    void dite(int radek, const std::function<void(QWidget*)>& vyplnit)
    {
        CUiKProhlaseniFrm* form = prohlaseni();
        ASSERT_NE(form, nullptr);
        QAbstractButton* b = tlacitko(form, CUiKProhlaseniFrm::kIdTlacitka[radek]);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << radek;
        m_ruce->zpravy.clear();
        otevritAkci<CUiKRodprisDlg>(
            *m_ruce,
            [&] {
                QApplication::setActiveWindow(okno());
                QTest::mouseClick(b, Qt::LeftButton);
            },
            [&](CUiKRodprisDlg* dialog) {
                vyplnit(dialog);
                m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
            });
    }

    static void zaskrtnout(QWidget* dialog, int id, bool stav)
    {
        auto* b = qobject_cast<QCheckBox*>(GetDlgItem(dialog, id));
        ASSERT_NE(b, nullptr) << id;
        if (b->isChecked() != stav)
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
        ASSERT_EQ(b->isChecked(), stav) << id;
    }

    // A new child: names, birth number and the claim end typed.
    static void noveDite(QWidget* dialog, const QString& jmeno, const QString& rodneCislo,
                         const QString& konec)
    {
        psat(dialog, CUiKRodprisDlg::kIdPrijmeni, QStringLiteral("Absolon"));
        psat(dialog, CUiKRodprisDlg::kIdJmeno, jmeno);
        psat(dialog, CUiKRodprisDlg::kIdRodCislo, rodneCislo);
        zaskrtnout(dialog, CUiKRodprisDlg::kIdUplatnit, true);
        psat(dialog, CUiKRodprisDlg::kIdKonec, konec);
    }

    QStringList dane()
    {
        zobrazit(okno(), CUiSeznamyView::kDane);
        return radky(okno()->GetViewWidget());
    }

    QStringList listek() { return radkyListku(okno()); }

    // The row of the declaration showing the child, or the row offering a new one when
    // `jmeno` is empty; -1 when none shows.
    static int radekDitete(QWidget* form, const QString& jmeno)
    {
        for (int k = 0; k < 4; ++k) {
            QWidget* b = GetDlgItem(form, CUiKProhlaseniFrm::kIdTlacitka[k]);
            auto* text =
                qobject_cast<QLineEdit*>(GetDlgItem(form, CUiKProhlaseniFrm::kIdPrvniText + k));
            if (!b || !b->isVisible() || !text)
                continue;
            if (jmeno.isEmpty() ? !text->isVisible()
                                : text->isVisible() && text->text().contains(jmeno))
                return k;
        }
        return -1;
    }

    void diteJmenem(const QString& jmeno, const std::function<void(QWidget*)>& vyplnit)
    {
        CUiKProhlaseniFrm* form = prohlaseni();
        ASSERT_NE(form, nullptr);
        const int k = radekDitete(form, jmeno);
        ASSERT_GE(k, 0) << jmeno.toStdString();
        dite(k, vyplnit);
    }

    // The month's figures the clerk reads: the tax list's advance, reliefs and bonus, the pay
    // slip's net.
    struct Mesic
    {
        QString zaloha;
        QString sleva;
        QString slevaDeti;
        QString bonus;
        QString cista;
    };

    void porovnat(const char* kdy, const Mesic& m)
    {
        SCOPED_TRACE(kdy);
        const QStringList d = dane();
        const QStringList l = listek();
        porovnatBunky(
            {{&d, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6, m.zaloha},
             {&d, QStringLiteral("Měsíční sleva na dani (ze snížení)"), 6, m.sleva},
             {&d, QStringLiteral("Měsíční sleva na dani (na dítě)"), 6, m.slevaDeti},
             {&d, QStringLiteral("Měsíční daňový bonus (na dítě)"), 6, m.bonus},
             {&l, QStringLiteral("Hrubá mzda"), 3, m.cista}});
    }

    void uzavrit(const QString& prijmeni = QStringLiteral("Absolon"))
    {
        const CAoObdobi dalsi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().GetNext();
        ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), dalsi);
        ASSERT_NO_FATAL_FAILURE(nacistPracovnika(prijmeni));
    }

    // The declaration of the employee opened, signed when `podepsat`, else left unsigned with
    // the tax withheld up to the limit; the monthly salary typed.
    void zacit(const QString& prijmeni, bool podepsat, const QString& plat)
    {
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        ASSERT_NO_FATAL_FAILURE(nacistPracovnika(prijmeni));
        CUiKProhlaseniFrm* form = prohlaseni();
        ASSERT_NE(form, nullptr);
        const int id = podepsat ? CUiKProhlaseniFrm::kIdPodepsal : CUiKProhlaseniFrm::kIdSrazkova;
        if (!qobject_cast<QCheckBox*>(GetDlgItem(form, id))->isChecked())
            kliknout(form, id);
        ASSERT_NO_FATAL_FAILURE(vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), plat));
    }
};

class DetiRoku2011Test : public DetiProhlaseniTest
{
protected:
    DetiRoku2011Test() { m_rok = 2011; }
};

// 2010, Adam Absolon, 20 000 Kč a month: insurance 1 300 + 900, super-gross 26 800, advance
// 15 % = 4 020, less the taxpayer's 2 070 leaves 1 950 for the children (967 each, 1 934 for a
// child with the ZTP/P card); what the children's credit leaves over is the bonus (income
// 20 000 above half the minimum wage, 4 000; below 4 350).
TEST_F(DetiProhlaseniTest, TheChildrenOfAYear)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiKProhlaseniFrm* form = prohlaseni();
    ASSERT_NE(form, nullptr);
    auto* podepsal = qobject_cast<QCheckBox*>(GetDlgItem(form, CUiKProhlaseniFrm::kIdPodepsal));
    if (!podepsal->isChecked())
        kliknout(form, CUiKProhlaseniFrm::kIdPodepsal);
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    // Jan born on 20 January 2010; Eva born 15 March 2005; Petr, a student born 10 October
    // 1990, whose school year ends in June.
    ASSERT_NO_FATAL_FAILURE(diteJmenem({}, [](QWidget* d) {
        noveDite(d, QStringLiteral("Jan"), QStringLiteral("100120/0002"),
                 QStringLiteral("12/2010"));
    }));
    ASSERT_NO_FATAL_FAILURE(diteJmenem({}, [](QWidget* d) {
        noveDite(d, QStringLiteral("Eva"), QStringLiteral("050315/0010"),
                 QStringLiteral("12/2010"));
    }));
    ASSERT_NO_FATAL_FAILURE(diteJmenem({}, [](QWidget* d) {
        noveDite(d, QStringLiteral("Petr"), QStringLiteral("901010/0011"),
                 QStringLiteral("6/2010"));
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // January: three children 2 901, of which 1 950 against the tax and 951 the bonus; net
    // 20 000 - 2 200 + 951 = 18 751.
    porovnat("leden", {QStringLiteral("4 020"), QStringLiteral("-2 070"), QStringLiteral("-1 950"),
                       QStringLiteral("-951"), QStringLiteral("18 751")});
    for (int i = 0; i < 5; ++i)
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    // June: Eva's ZTP/P card, ticked in her dialog: 967 + 1 934 + 967 = 3 868, bonus 1 918,
    // net 19 718.
    ASSERT_NO_FATAL_FAILURE(diteJmenem(
        QStringLiteral("Eva"), [](QWidget* d) { zaskrtnout(d, CUiKRodprisDlg::kIdZtpp, true); }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    porovnat("červen", {QStringLiteral("4 020"), QStringLiteral("-2 070"), QStringLiteral("-1 950"),
                        QStringLiteral("-1 918"), QStringLiteral("19 718")});
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    // July: Petr's holidays, 967 + 1 934 = 2 901: bonus 951, net 18 751.
    porovnat("červenec",
             {QStringLiteral("4 020"), QStringLiteral("-2 070"), QStringLiteral("-1 950"),
              QStringLiteral("-951"), QStringLiteral("18 751")});
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    // September: Petr studies again, claimed to December: as in June.
    ASSERT_NO_FATAL_FAILURE(diteJmenem(QStringLiteral("Petr"), [](QWidget* d) {
        zaskrtnout(d, CUiKRodprisDlg::kIdUplatnit, true);
        psat(d, CUiKRodprisDlg::kIdKonec, QStringLiteral("12/2010"));
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    porovnat("září", {QStringLiteral("4 020"), QStringLiteral("-2 070"), QStringLiteral("-1 950"),
                      QStringLiteral("-1 918"), QStringLiteral("19 718")});
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    // October: the declaration revoked, taxed in advance: 4 020 without any relief, net
    // 20 000 - 2 200 - 4 020 = 13 780.
    form = prohlaseni();
    ASSERT_NE(form, nullptr);
    kliknout(form, CUiKProhlaseniFrm::kIdZalohova);
    porovnat("říjen", {QStringLiteral("4 020"), QStringLiteral("?"), QStringLiteral("?"),
                       QStringLiteral("?"), QStringLiteral("13 780")});
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    // November: signed again, Eva claimed again with her card: 1 934 of 1 950, tax 16, no
    // bonus; net 20 000 - 2 200 - 16 = 17 784.
    form = prohlaseni();
    ASSERT_NE(form, nullptr);
    kliknout(form, CUiKProhlaseniFrm::kIdPodepsal);
    ASSERT_NO_FATAL_FAILURE(diteJmenem(QStringLiteral("Eva"), [](QWidget* d) {
        zaskrtnout(d, CUiKRodprisDlg::kIdUplatnit, true);
        zaskrtnout(d, CUiKRodprisDlg::kIdZtpp, true);
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    porovnat("listopad", {QStringLiteral("4 020"), QStringLiteral("-2 070"),
                          QStringLiteral("-1 934"), QStringLiteral("?"), QStringLiteral("17 784")});
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    porovnat("prosinec", {QStringLiteral("4 020"), QStringLiteral("-2 070"),
                          QStringLiteral("-1 934"), QStringLiteral("?"), QStringLiteral("17 784")});
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    using F = CUiKZuctrokFrm;
    ASSERT_NO_FATAL_FAILURE(zvolit(F::kCmd));
    vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
    auto* zuctovani = dynamic_cast<F*>(okno()->GetViewWidget());
    ASSERT_NE(zuctovani, nullptr);
    EXPECT_EQ(zuctovani->GetRok(), 2010);
    UsaditUdalosti();
    auto* zadost = qobject_cast<QCheckBox*>(GetDlgItem(zuctovani, F::kIdZuctovat));
    ASSERT_NE(zadost, nullptr);
    if (!zadost->isChecked())
        kliknout(zuctovani, F::kIdZuctovat);
    UsaditUdalosti();
    // The settlement of 2010 by hand:
    //   base 12 x 20 000 + 12 x 6 800 = 321 600, tax 15 % = 48 240
    //   taxpayer's credit 24 840 -> 23 400 left
    //   children's months as declared, 967 a month (1 934 with the card):
    //     Jan January to September, 9 months (October revoked, not claimed again)
    //     Eva January to May 5 x 1, June to September 4 x 2, November and December 2 x 2: 17
    //     Petr January to June 6 and September 1: 7
    //   33 x 967 = 31 911, of which 23 400 against the tax and 8 511 the bonus (the income
    //   240 000 reaches six minimum wages, 48 000)
    //   advances withheld 48 240 less the monthly credits 11 x 2 070 + 9 x 1 950 + 2 x 1 934
    //   = 4 052 (October's 4 020 and 16 in November and December); monthly bonuses paid
    //   5 x 951 + 1 918 + 2 x 951 + 1 918 = 10 493
    //   result 0 + 10 493 - 4 052 - 8 511 = -2 070, a refund of 2 070
    const auto text = [&](int id) {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(zuctovani, id));
        return pole ? pole->text() : QString();
    };
    EXPECT_EQ(text(F::kIdZakladDane), QStringLiteral("321600"));
    EXPECT_EQ(text(F::kIdDan), QStringLiteral("48240"));
    EXPECT_EQ(text(F::kIdBonus), QStringLiteral("8511"));
    EXPECT_EQ(text(F::kIdRozdil), QStringLiteral("2070"));
    auto* znamenko = qobject_cast<QLabel*>(GetDlgItem(zuctovani, F::kIdZnamenko));
    ASSERT_NE(znamenko, nullptr);
    EXPECT_EQ(znamenko->text(), QStringLiteral("+"));
}

// January 2011: a child typed with the claim ending in December 2010, before the month the
// declaration is made in, would be claimed in no month at all: the dialog says so and keeps the
// clerk in it; cancelled, nothing is stored.
TEST_F(DetiRoku2011Test, AClaimEndingBeforeTheDeclarationsMonthIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(zacit(QStringLiteral("Absolon"), true, QStringLiteral("20000")));
    CUiKProhlaseniFrm* form = prohlaseni();
    ASSERT_NE(form, nullptr);
    const int radek = radekDitete(form, {});
    ASSERT_GE(radek, 0);
    bool vyplneno = false;
    bool zruseno = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* dialog = dynamic_cast<CUiKRodprisDlg*>(modalni);
        if (!dialog || zruseno)
            return false;
        if (!vyplneno) {
            vyplneno = true;
            noveDite(dialog, QStringLiteral("Jan"), QStringLiteral("100120/0002"),
                     QStringLiteral("12/2010"));
            m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
            return true;
        }
        if (m_ruce->zpravy.isEmpty())
            return true;
        zruseno = true;
        m_ruce->stisknout(tlacitko(dialog, 2)); // "Storno"
        return true;
    };
    m_ruce->zpravy.clear();
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(tlacitko(form, CUiKProhlaseniFrm::kIdTlacitka[radek]), Qt::LeftButton);
    vyckat([&] { return zruseno && !QApplication::activeModalWidget(); }, 8000);
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(zruseno);
    EXPECT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral(
                  "Období, do kdy uplatňovat úlevu na dani, je dřívější než měsíc prohlášení!")});
    EXPECT_TRUE(stroj().m_rodina.empty());
}

} // namespace deti_prohlaseni
