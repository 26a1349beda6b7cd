// Bulk removal in the running program: each of the three employees of the firm has a holiday in
// January (code 2000) and an entered tax (code 3010). The clerk opens "Hromadně", picks the item
// from the item menu with the keys, chooses "Zrušení" and "Postupné zpracování vybraných
// pracovníků"; each employee's item form then opens in delete mode with the multi-employee bar,
// and the clerk confirms the removal (question 10107) or closes the form.

#include "UrednikMenu.h"
#include "UrednikTest.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/CUiKDanpojDlg.h"
#include "forms/CUiKHromadneDlg.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprDlg.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

using namespace urednik;

constexpr quint16 kDovolena = 2000;
constexpr quint16 kDan = 3010;
// A one-off wage-like amount of group 2, kept with the relation's wages, not its absences.
constexpr quint16 kJednorazova = 2700;

class HromadneZruseniTest : public UrednikTest
{
protected:
    HromadneZruseniTest() : UrednikTest({.popupy = true}) {}

    // Each employee's relation works a forty-hour week, has two holidays, Monday 11 and
    // Tuesday 12 January and Monday 18 and Tuesday 19 January, and a one-off amount of 500 Kč;
    // the employee pays an entered tax of 1 500 Kč.
    void doplnitPomer(CBoMzdyStroj& s) override
    {
        tydenCtyricetHodin(s);
        for (const int den : {11, 18}) {
            CBoInterval* interval = nullptr;
            ASSERT_EQ(s.GetNeprInterval(interval, kDovolena, 1, nullptr), 0);
            ASSERT_LT(interval->SetOd(COleDateTime(m_rok, 1, den, 0, 0, 0)), 15000);
            ASSERT_LT(interval->SetDo(COleDateTime(m_rok, 1, den + 1, 0, 0, 0)), 15000);
            ASSERT_EQ(interval->Rozdel(true, true, true), 0);
        }
        CBoMzdaS jednorazova;
        jednorazova.kod = kJednorazova;
        jednorazova.cislo = 1;
        jednorazova.sazba = 50000;
        ASSERT_EQ(s.InsertMzdaPomeru(*s.GetPomer(1), jednorazova, nullptr, false, false), 0);
        CBoMzdaS dan;
        dan.kod = kDan;
        dan.hodnota = 1500;
        ASSERT_EQ(s.AddMzda(dan, nullptr, false), 0);
    }

    // How many items of the code a list of the employee's stored month holds, read after
    // opening him afresh.
    template <class Seznam> int pocetUlozenych(qint32 pracovnik, quint16 kod, Seznam seznam)
    {
        if (stroj().IsOtevren())
            stroj().ClosePracovnik();
        EXPECT_EQ(stroj().OpenPracovnik(pracovnik), 0);
        int pocet = 0;
        for (const CBoMzdaS& p : seznam(*stroj().GetPracMes()))
            pocet += p.kod == kod ? 1 : 0;
        stroj().ClosePracovnik();
        return pocet;
    }

    // The employee's stored holidays and entered taxes.
    std::pair<int, int> ulozenePolozky(qint32 pracovnik)
    {
        return {pocetUlozenych(
                    pracovnik, kDovolena,
                    [](CBoPracMes & m) -> auto& { return m.FindPomer(1)->m_neprit; }),
                pocetUlozenych(
                    pracovnik, kDan, [](CBoPracMes & m) -> auto& { return m.m_dane; })};
    }

    // The employee's stored one-off amounts of the relation.
    int ulozeneJednorazove(qint32 pracovnik)
    {
        return pocetUlozenych(
            pracovnik, kJednorazova,
            [](CBoPracMes & m) -> auto& { return m.FindPomer(1)->m_mzdy; });
    }

    // How the clerk answers the item forms of the run, in the order the employees come: true
    // confirms the removal, false closes the form with Storno. `otazky` answers question 10107
    // per employee (Yes when empty). The bar's text of each form is kept in `texty`.
    void spustitZruseni(quint16 kod, QList<bool> formulare, QList<bool> otazky = {})
    {
        const int prikazPolozky = 50000 + kod;
        bool menuHotovo = false;
        int formular = -1;
        m_ruce->odpoved = [&, this](QWidget* w) {
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                vybratPrikaz(*m_ruce, menu, prikazPolozky, menuHotovo);
                return true;
            }
            if (auto* dlg = dynamic_cast<CUiKHromadneDlg*>(w)) {
                if (menuHotovo)
                    vybranaPolozka =
                        qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKHromadneDlg::kIdText))->text();
                vyplnitHromadne(*m_ruce, dlg, kod, 4, menuHotovo);
                return true;
            }
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && formular >= 0 && box->button(QMessageBox::Yes)) {
                zpravy.append(box->text());
                const bool ano = otazky.value(formular, true);
                m_ruce->stisknout(box->button(ano ? QMessageBox::Yes : QMessageBox::No));
                return true;
            }
            auto* form = dynamic_cast<CUiXKontrolaDlg*>(w);
            if (!form || form->property("urednik").toBool())
                return false;
            form->setProperty("urednik", true);
            ++formular;
            tituly.append(typeid(*form).name());
            // The bar classes have no meta-object of their own: each child is asked.
            for (QWidget* dite : form->findChildren<QWidget*>())
                if (auto* bar = dynamic_cast<CUiHromadneDlgBar*>(dite))
                    if (auto* text =
                            qobject_cast<QLineEdit*>(GetDlgItem(bar, CUiHromadneDlgBar::kIdText)))
                        texty.append(text->text());
            if (formular == 0)
                snimek(form, QStringLiteral("hromadne-zruseni-") + QString::number(kod));
            if (formulare.value(formular, false))
                m_ruce->stisknout(tlacitko(form, CUiXKontrolaDlg::kIdOk));
            else
                m_ruce->zamitnout(form);
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(probehnoutHromadne(*m_ruce, okno(), doc()));
    }

    QString vybranaPolozka;
    QStringList texty;
    QStringList tituly;
    QStringList zpravy;
};

} // namespace

// The holidays: the clerk confirms the removal of both of Adam's and of Cyril's and closes
// Bedřich's two forms. Adam's and Cyril's holidays are gone from the stored month, Bedřich's
// stay; every entered tax stays, the run removing only the chosen item.
TEST_F(HromadneZruseniTest, TheRunRemovesTheAbsenceWhereTheClerkConfirms)
{
    ASSERT_EQ(m_pracovnici.size(), 3);
    for (qint32 p : m_pracovnici)
        ASSERT_EQ(ulozenePolozky(p), std::make_pair(2, 1));
    ASSERT_NO_FATAL_FAILURE(spustitZruseni(kDovolena, {true, true, false, false, true, true}));

    EXPECT_EQ(vybranaPolozka, CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kDovolena));
    EXPECT_EQ(tituly, QStringList(6, QString::fromLatin1(typeid(CUiKNeprDlg).name())));
    ASSERT_EQ(texty.size(), 6);
    EXPECT_TRUE(texty[0].endsWith(QStringLiteral("Adam Absolon"))) << texty[0].toStdString();
    EXPECT_EQ(zpravy, QStringList(4, QStringLiteral("Přejete si opravdu zrušit tuto položku?")));
    EXPECT_EQ(ulozenePolozky(m_pracovnici[0]), std::make_pair(0, 1));
    EXPECT_EQ(ulozenePolozky(m_pracovnici[1]), std::make_pair(2, 1));
    EXPECT_EQ(ulozenePolozky(m_pracovnici[2]), std::make_pair(0, 1));
    EXPECT_FALSE(doc().IsHromadneAktivni());
}

// The entered tax: the clerk confirms every form but answers No to the question in Bedřich's.
// Adam's and Cyril's taxes are removed, Bedřich's stays, and every holiday stays.
TEST_F(HromadneZruseniTest, TheRunRemovesTheTaxItemUnlessTheQuestionIsDeclined)
{
    ASSERT_EQ(m_pracovnici.size(), 3);
    ASSERT_NO_FATAL_FAILURE(spustitZruseni(kDan, {true, true, true}, {true, false, true}));

    EXPECT_EQ(tituly, QStringList(3, QString::fromLatin1(typeid(CUiKDanpojDlg).name())));
    EXPECT_EQ(zpravy.size(), 3);
    EXPECT_EQ(ulozenePolozky(m_pracovnici[0]), std::make_pair(2, 0));
    EXPECT_EQ(ulozenePolozky(m_pracovnici[1]), std::make_pair(2, 1));
    EXPECT_EQ(ulozenePolozky(m_pracovnici[2]), std::make_pair(2, 0));
}

// Storno in every form removes nothing.
TEST_F(HromadneZruseniTest, ClosingTheFormsKeepsEveryItem)
{
    ASSERT_NO_FATAL_FAILURE(spustitZruseni(kDan, {false, false, false}));
    EXPECT_EQ(tituly.size(), 3);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();
    for (qint32 p : m_pracovnici)
        EXPECT_EQ(ulozenePolozky(p), std::make_pair(2, 1));
}

// A wage-like item of group 2 is found among the relation's wages: each employee's form opens
// in delete mode; Adam's and Cyril's amounts are removed, Bedřich's form is closed and his
// amount stays. The holidays of the same group stay with everyone.
TEST_F(HromadneZruseniTest, TheRunFindsAWageLikeItemOfTheAbsenceGroup)
{
    ASSERT_EQ(m_pracovnici.size(), 3);
    for (qint32 p : m_pracovnici)
        ASSERT_EQ(ulozeneJednorazove(p), 1);
    ASSERT_NO_FATAL_FAILURE(spustitZruseni(kJednorazova, {true, false, true}));

    EXPECT_EQ(vybranaPolozka,
              CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kJednorazova));
    EXPECT_EQ(tituly, QStringList(3, QString::fromLatin1(typeid(CUiKMzdaDlg).name())));
    EXPECT_EQ(ulozeneJednorazove(m_pracovnici[0]), 0);
    EXPECT_EQ(ulozeneJednorazove(m_pracovnici[1]), 1);
    EXPECT_EQ(ulozeneJednorazove(m_pracovnici[2]), 0);
    for (qint32 p : m_pracovnici)
        EXPECT_EQ(ulozenePolozky(p), std::make_pair(2, 1));
}
