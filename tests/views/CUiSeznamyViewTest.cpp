// The employee monthly list window on a month computed through the payroll engine (March 2009,
// one relation paid 20 000 Kč a month and a bonus of 5 000 Kč): clicks, keys and the double
// click through to the items the engine keeps.

#include "views/CUiSeznamyView.h"

#include "../forms/DovolOkna.h"
#include "SeznamyFixture.h"
#include "SeznamyTestStav.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKZuctRokData.h"
#include "forms/CUiKDanPPomDlg.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKSnizdetiDlg.h"
#include "forms/CUiKSocSlevaDlg.h"
#include "forms/CUiKZdravpojPsh.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/CUiZpojZmenaDlg.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/ModalAnswers.h"
#include "views/CBoSeznamyRadky.h"
#include "views/CUiSlozInsDlg.h"
#include "views/CUiSocPojDlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr quint16 kOdmena = 1100; // a bonus of a fixed amount (method 4)

class SeznamyViewTest : public SeznamyFixture
{
protected:
    CBoMzdyStroj& mesicSOdmenou()
    {
        return mesic(3, 2009, [](CBoMzdyStroj& s) {
            definuj(kOdmena, 4, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2009));
            pojmenuj(kOdmena, "Odměna");
            s.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(kOdmena, 0, 500000));
        });
    }

    void otevrit(int viewId)
    {
        m_stav.view = viewId;
        m_pohled = std::make_unique<CUiSeznamyView>(&m_stav, m_stav,
                                                    CBoFormKontext(*SeznamyFixture::m_stav));
        m_stav.pohled = m_pohled.get();
        m_pohled->resize(900, 300);
        m_pohled->show();
        m_pohled->OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pohled.get()));
    }

    int radekKodu(quint16 kod, qint16 pomer = -1) const
    {
        for (int i = 0; i < m_pohled->topLevelItemCount(); ++i) {
            const CAoSeznamyRadek r = m_pohled->GetRadek(i);
            if (r.kod == kod && (pomer < 0 || r.pomer == pomer))
                return i;
        }
        return -1;
    }

    void klikNaRadek(int row)
    {
        QTreeWidgetItem* item = m_pohled->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(m_pohled->viewport(), Qt::LeftButton, {},
                          m_pohled->visualItemRect(item).center());
    }

    void dvojklikNaRadek(int row)
    {
        QTreeWidgetItem* item = m_pohled->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        const QPoint bod = m_pohled->visualItemRect(item).center();
        QTest::mouseClick(m_pohled->viewport(), Qt::LeftButton, {}, bod);
        QTest::mouseDClick(m_pohled->viewport(), Qt::LeftButton, {}, bod);
    }

    // Runs `krok` on the modal window that the next action opens.
    static void vOkne(std::function<void(QWidget*)> krok)
    {
        QTimer::singleShot(0, [krok] {
            QWidget* okno = QApplication::activeModalWidget();
            ASSERT_NE(okno, nullptr);
            krok(okno);
        });
    }

    // Answers the question that the next action asks with OK or Storno, keeping its text.
    void odpovedet(bool ok)
    {
        vOkne([this, ok](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            m_otazka = box->text();
            box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
    }

    // Types the code into the quick entry box that the Insert key opens.
    void vlozitKod(const QString& kod)
    {
        vOkne([kod](QWidget* okno) {
            dovolPsat(okno, CUiSlozInsDlg::kIdText, kod);
            dovolKlik(okno, 1);
        });
        QTest::keyClick(m_pohled.get(), Qt::Key_Insert);
    }

    TestStav m_stav;
    std::unique_ptr<CUiSeznamyView> m_pohled;
    QString m_otazka;
};

TEST_F(SeznamyViewTest, WageListShowsColumnsAndRows)
{
    mesicSOdmenou();
    m_stav.volby = 7;
    otevrit(CUiSeznamyView::kMzdy);
    QStringList hlavicky;
    for (int i = 0; i < m_pohled->columnCount(); ++i)
        hlavicky << m_pohled->headerItem()->text(i);
    EXPECT_EQ(hlavicky,
              QStringList({"Název složky mzdy", "Jednotky", "Za jednotku", "Počet jednotek",
                           "Hodnota [Kč]", "Oprava", "Středisko", "Činnost", "Zakázka"}));
    const int odmena = radekKodu(kOdmena);
    ASSERT_GE(odmena, 0);
    EXPECT_EQ(m_pohled->topLevelItem(odmena)->text(0), "Odměna");
    // The empty locator selects the first row.
    EXPECT_EQ(m_pohled->GetSelectedRow(), 0);
    dovolSnimek(m_pohled.get(), QStringLiteral("zulpas-seznamy-mzdy.png"));
}

// The double click opens the wage item's form; the amount typed is stored by the engine and
// the rebuilt list selects the item again. 5 000 Kč changed to 1 000 Kč: social insurance
// 6.5 % of 21 000 = 1 365 Kč.
TEST_F(SeznamyViewTest, DoubleClickEditsTheItemThroughItsForm)
{
    CBoMzdyStroj& s = mesicSOdmenou();
    otevrit(CUiSeznamyView::kMzdy);
    const int odmena = radekKodu(kOdmena);
    ASSERT_GE(odmena, 0);
    vOkne([](QWidget* okno) {
        dovolPsat(okno, CUiKMzdaDlg::kIdCastka, QStringLiteral("1000"));
        dovolKlik(okno, CUiXKontrolaDlg::kIdOk);
    });
    dvojklikNaRadek(odmena);
    const CBoMzdaS* p = polozka(*s.GetPracMes(), 1, kOdmena);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, 100000);
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3016), 1365);
    EXPECT_EQ(m_stav.obnoveni, 1);
    EXPECT_EQ(m_pohled->GetSelectedRow(), radekKodu(kOdmena));
}

// A wage-like item of the absence group, kept with the relation's wages, opens its form from
// the wage list like any wage: 800 Kč typed in place of 300 Kč are stored with the item.
TEST_F(SeznamyViewTest, AWageLikeItemOfTheAbsenceGroupOpensFromTheWageList)
{
    constexpr quint16 kJednorazova = 2700;
    CBoMzdyStroj& s = mesic(3, 2009, [](CBoMzdyStroj& stroj) {
        definuj(kJednorazova, 4, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2009));
        pojmenuj(kJednorazova, "Jednorázová náhrada");
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(kJednorazova, 0, 30000));
    });
    otevrit(CUiSeznamyView::kMzdy);
    const int radek = radekKodu(kJednorazova);
    ASSERT_GE(radek, 0);
    bool otevreno = false;
    vOkne([&otevreno](QWidget* okno) {
        otevreno = true;
        dovolPsat(okno, CUiKMzdaDlg::kIdCastka, QStringLiteral("800"));
        dovolKlik(okno, CUiXKontrolaDlg::kIdOk);
    });
    dvojklikNaRadek(radek);
    EXPECT_TRUE(otevreno);
    QList<qint32> sazby;
    for (const CBoMzdaS& m : s.GetPracMes()->FindPomer(1)->m_mzdy)
        if (m.kod == kJednorazova)
            sazby.append(m.sazba);
    EXPECT_EQ(sazby, QList<qint32>{80000});
}

// "Další" in the form commits it and opens the form of the next row; on the last row the
// walk ends. Plat (1000) stands before the bonus (1100).
TEST_F(SeznamyViewTest, NextInTheFormWalksToTheNextRow)
{
    mesicSOdmenou();
    otevrit(CUiSeznamyView::kMzdy);
    const int plat = radekKodu(kPlat);
    ASSERT_EQ(radekKodu(kOdmena), plat + 1);
    ASSERT_EQ(m_pohled->topLevelItemCount(), plat + 2);
    QStringList tituly;
    QTimer kroky;
    // Guarded, as the next form may be built where the closed one stood.
    QPointer<QWidget> posledni;
    QObject::connect(&kroky, &QTimer::timeout, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno || okno == posledni || !okno->isVisible())
            return;
        posledni = okno;
        tituly << okno->windowTitle();
        dovolKlik(okno, CUiXKontrolaDlg::kIdDalsi);
    });
    kroky.start(10);
    dvojklikNaRadek(plat);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return tituly.size() == 2 && !QApplication::activeModalWidget(); }, 5000));
    ASSERT_EQ(tituly.size(), 2);
    EXPECT_TRUE(tituly[0].endsWith("Plat"));
    EXPECT_TRUE(tituly[1].endsWith("Odměna"));
    EXPECT_EQ(m_pohled->GetSelectedRow(), radekKodu(kOdmena));
}

// With the question on, Storno keeps the item (the list is still refreshed) and OK deletes it
// through the engine: the gross wage falls back to 20 000 Kč, social insurance 1 300 Kč.
TEST_F(SeznamyViewTest, DeleteAsksAndDeletesThroughTheEngine)
{
    CBoMzdyStroj& s = mesicSOdmenou();
    otevrit(CUiSeznamyView::kMzdy);
    klikNaRadek(radekKodu(kOdmena));
    odpovedet(false);
    QTest::keyClick(m_pohled.get(), Qt::Key_Delete);
    EXPECT_EQ(m_otazka, "Opravdu si přejete záznam/položku smazat?");
    EXPECT_NE(polozka(*s.GetPracMes(), 1, kOdmena), nullptr);
    EXPECT_EQ(m_stav.obnoveni, 1);

    klikNaRadek(radekKodu(kOdmena));
    odpovedet(true);
    QTest::keyClick(m_pohled.get(), Qt::Key_Delete);
    EXPECT_EQ(polozka(*s.GetPracMes(), 1, kOdmena), nullptr);
    EXPECT_EQ(radekKodu(kOdmena), -1);
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3016), 1300);
}

// A relation's insurance item is not deleted from the tax list, and the clerk is told so.
TEST_F(SeznamyViewTest, TaxItemOfARelationIsNotDeletedAndTheClerkIsTold)
{
    CBoMzdyStroj& s = mesicSOdmenou();
    m_stav.dotazVPohledu = 0;
    otevrit(CUiSeznamyView::kDane);
    klikNaRadek(radekKodu(3016, 1));
    DovolOdpovedi odpovedi;
    QTest::keyClick(m_pohled.get(), Qt::Key_Delete);
    EXPECT_EQ(odpovedi.texty, QStringList({"Tuto položku nelze v tomto seznamu zrušit."}));
    EXPECT_NE(s.GetPracMes()->FindPomer(1)->FindPolozka(0, 3016, 0), nullptr);
    EXPECT_EQ(m_stav.obnoveni, 1);
}

// A one-relation list whose relation is gone shows the first relation and keeps its number.
TEST_F(SeznamyViewTest, GoneRelationFallsBackToTheFirst)
{
    mesicSOdmenou();
    m_stav.pomer = 7;
    otevrit(CUiSeznamyView::kMzdy);
    EXPECT_EQ(m_stav.pomer, 1);
    EXPECT_GE(radekKodu(kOdmena), 0);
}

// The rights are read again when the command runs: a denied delete does nothing.
TEST_F(SeznamyViewTest, DeniedDeleteLeavesTheItem)
{
    CBoMzdyStroj& s = mesicSOdmenou();
    m_stav.dotazVPohledu = 0;
    otevrit(CUiSeznamyView::kMzdy);
    klikNaRadek(radekKodu(kOdmena));
    EXPECT_TRUE(m_pohled->IsDeleteEnabled());
    m_stav.mazani = 3;
    QTest::keyClick(m_pohled.get(), Qt::Key_Delete);
    EXPECT_NE(polozka(*s.GetPracMes(), 1, kOdmena), nullptr);
    EXPECT_EQ(m_stav.obnoveni, 0);
}

// The code typed into the quick entry box: an insurance head of a relation row becomes that
// relation's insert command, without a relation the command 60000 + code that inserts
// nothing; group 7 gives no command.
TEST_F(SeznamyViewTest, QuickCodeEntryTurnsIntoTheInsertCommand)
{
    mesicSOdmenou();
    otevrit(CUiSeznamyView::kDane);
    ASSERT_GE(m_pohled->topLevelItemCount(), 2);
    EXPECT_EQ(m_pohled->GetRadek(0).kod, 10003);
    EXPECT_EQ(m_pohled->GetRadek(1).kod, 10002);
    dovolSnimek(m_pohled.get(), QStringLiteral("zulpas-seznamy-dane.png"));

    klikNaRadek(radekKodu(CAoSeznamyRadek::kKodPomer));
    vlozitKod(QStringLiteral("3016"));
    klikNaRadek(0);
    vlozitKod(QStringLiteral("3016"));
    // A code of no group is said to be unknown.
    {
        QString zprava;
        ModalAnswers odpovedi;
        odpovedi
            .then([](QWidget* okno) {
                dovolPsat(okno, CUiSlozInsDlg::kIdText, QStringLiteral("7000"));
                dovolKlik(okno, 1);
            })
            .then([&zprava](QWidget* okno) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ASSERT_NE(box, nullptr);
                zprava = box->text();
                box->button(QMessageBox::Ok)->click();
            });
        QTest::keyClick(m_pohled.get(), Qt::Key_Insert);
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_EQ(zprava, QStringLiteral("Neznámý kód složky: (7000)"));
    }
    // An empty line is refused by the box with its message; the box stays open until Storno.
    {
        QString zprava;
        ModalAnswers odpovedi;
        odpovedi
            .then([](QWidget* okno) {
                ASSERT_NE(dynamic_cast<CUiSlozInsDlg*>(okno), nullptr);
                dovolKlik(okno, 1);
            })
            .then([&zprava](QWidget* okno) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ASSERT_NE(box, nullptr);
                zprava = box->text();
                box->button(QMessageBox::Ok)->click();
            })
            .then([](QWidget* okno) {
                ASSERT_NE(dynamic_cast<CUiSlozInsDlg*>(okno), nullptr);
                dovolKlik(okno, 2);
            });
        QTest::keyClick(m_pohled.get(), Qt::Key_Insert);
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_EQ(zprava, QStringLiteral("Zadejte kód složky, kterou chcete vložit."));
    }
    EXPECT_EQ(m_stav.prikazy, std::vector<int>({53016, 63016}));

    // The component menu: the code it gives back becomes the insert command as a typed one.
    m_stav.rezim = 0;
    QTest::keyClick(m_pohled.get(), Qt::Key_Insert);
    EXPECT_EQ(m_stav.nabidek, 1);
    EXPECT_EQ(m_stav.prikazy, std::vector<int>({53016, 63016}));
    klikNaRadek(radekKodu(CAoSeznamyRadek::kKodPomer));
    m_stav.vybranaSlozka = 3016;
    QTest::keyClick(m_pohled.get(), Qt::Key_Insert);
    EXPECT_EQ(m_stav.nabidek, 2);
    EXPECT_EQ(m_stav.prikazy, std::vector<int>({53016, 63016, 53016}));
}

// The relation's header row of the tax list opens the relation's tax and insurance options,
// with the buttons to the previous and the next row; cancelled, nothing is refreshed.
TEST_F(SeznamyViewTest, TheRelationRowOpensItsTaxAndInsuranceOptions)
{
    mesicSOdmenou();
    otevrit(CUiSeznamyView::kDane);
    const int pomer = radekKodu(CAoSeznamyRadek::kKodPomer);
    ASSERT_GE(pomer, 0);
    bool otevreno = false;
    vOkne([&otevreno](QWidget* okno) {
        otevreno = GetDlgItem(okno, CUiKDanPPomDlg::kIdDan) != nullptr;
        for (const int id : {CUiXKontrolaDlg::kIdPredchozi, CUiXKontrolaDlg::kIdDalsi}) {
            QWidget* tlacitko = GetDlgItem(okno, id);
            EXPECT_TRUE(tlacitko && tlacitko->isVisible()) << id;
        }
        dovolKlik(okno, CUiXKontrolaDlg::kIdCancel);
    });
    dvojklikNaRadek(pomer);
    EXPECT_TRUE(otevreno);
    EXPECT_EQ(m_stav.obnoveni, 0);
}

// The social security row opens the office dialog; the number typed is kept in item 6101.
TEST_F(SeznamyViewTest, SocialSecurityRowOpensTheOfficeDialog)
{
    CBoUzivatelHodnoty uzivatel;
    uzivatel.uzivfunkce = 0x02;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    CBoMzdyStroj& s =
        mesic(3, 2009, [](CBoMzdyStroj& s) { s.m_mesic.InsertPolozka(celyPolozka(6101, 0)); });
    otevrit(CUiSeznamyView::kDane);
    vOkne([](QWidget* okno) {
        ASSERT_NE(dynamic_cast<CUiSocPojDlg*>(okno), nullptr);
        dovolPsat(okno, CUiSocPojDlg::kIdCislo, QStringLiteral("7001011234"));
        dovolKlik(okno, 1);
    });
    dvojklikNaRadek(0);
    QString cislo;
    s.GetPracMes()->GetCisloPojistenceSoc(cislo);
    EXPECT_EQ(cislo, "7001011234");
    EXPECT_EQ(m_stav.obnoveni, 1);
    EXPECT_EQ(m_pohled->GetSelectedRow(), 0);
}

// The health insurer row opens the health insurance sheet; the number typed on its first page
// is kept in the current item 6100 when the sheet is confirmed, and the list is refreshed.
TEST_F(SeznamyViewTest, HealthInsurerRowOpensTheInsuranceSheet)
{
    CBoUzivatelHodnoty uzivatel;
    uzivatel.uzivfunkce = 0x02;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    CBoMzdyStroj& s =
        mesic(3, 2009, [](CBoMzdyStroj& s) { s.m_mesic.InsertPolozka(celyPolozka(6100, 0)); });
    otevrit(CUiSeznamyView::kDane);
    const int radek = radekKodu(CBoSeznamyRadky::kKodPojistovna);
    ASSERT_GE(radek, 0);
    vOkne([](QWidget* okno) {
        auto* sheet = dynamic_cast<CUiKZdravpojPsh*>(okno);
        ASSERT_NE(sheet, nullptr);
        dovolPsat(&sheet->GetStrana1(), CUiKZdravPojPpg::kIdCislo, QStringLiteral("7001011234"));
        dovolKlik(okno, 1);
    });
    dvojklikNaRadek(radek);
    qint32 kod = -1;
    QString cislo;
    bool cizinec = false;
    bool konec = false;
    bool zacatek = false;
    s.GetPracMes()->GetZdrPojStav1(0, kod, cislo, cizinec, konec, zacatek);
    EXPECT_EQ(cislo, "7001011234");
    EXPECT_EQ(m_stav.obnoveni, 1);
}

// A change of health insurer from this month, made through the insurer row's sheet (the change
// dialog on its second page, "Změnit od:" this month), is what the row shows afterwards: the
// new insurer 207, no longer the 111 of the months before.
TEST_F(SeznamyViewTest, HealthInsurerRowShowsTheInsurerChangedFromThisMonth)
{
    CBoUzivatelHodnoty uzivatel;
    uzivatel.uzivfunkce = 0x02;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    const auto pojistovna = [](const char* kod, const char* zkratka) {
        CAoOrganizace o;
        o.druh = 2; // health insurer
        o.ico_kod = QString::fromUtf8(kod);
        o.nazev = QStringLiteral("Pojišťovna ") + o.ico_kod;
        o.zkratka = QString::fromUtf8(zkratka);
        const qint32 id =
            CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>()->InsertOrganizace(
                CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true, false, o, 0, CAoAdresa(),
                CAoBankSpojeni());
        EXPECT_NE(id, 0);
        return id;
    };
    const qint32 vzp = pojistovna("111", "VZP");
    const qint32 ozp = pojistovna("207", "OZP");
    mesic(4, 2010, [vzp](CBoMzdyStroj& s) {
        CBoMzdaS zarazeni = celyPolozka(6100, 0);
        zarazeni.pocjed = vzp;
        s.m_mesic.InsertPolozka(zarazeni);
    });
    otevrit(CUiSeznamyView::kDane);
    int radek = radekKodu(CBoSeznamyRadky::kKodPojistovna);
    ASSERT_GE(radek, 0);
    EXPECT_EQ(m_pohled->topLevelItem(radek)->text(1), QStringLiteral("(111) VZP"));
    vOkne([ozp](QWidget* okno) {
        auto* sheet = dynamic_cast<CUiKZdravpojPsh*>(okno);
        ASSERT_NE(sheet, nullptr);
        sheet->GetTabs()->setCurrentIndex(1);
        QTimer::singleShot(0, [ozp] {
            auto* dlg = dynamic_cast<CUiZpojZmenaDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->SetVyberPojistovny([ozp] { return ozp; });
            dovolKlik(dlg, CUiZpojZmenaDlg::kIdPojistovna);
            dovolPsat(dlg, CUiZpojZmenaDlg::kIdCislo, QStringLiteral("7001011234"));
            auto* odkdy = qobject_cast<QComboBox*>(GetDlgItem(dlg, CUiZpojZmenaDlg::kIdOdkdy));
            ASSERT_NE(odkdy, nullptr);
            odkdy->setFocus();
            QTest::keyClick(odkdy, Qt::Key_Home); // this month
            dovolKlik(dlg, 1);
        });
        dovolKlik(&sheet->GetStrana2(), CUiKZdravpoj2Ppg::kIdZmena);
        dovolKlik(okno, 1);
    });
    dvojklikNaRadek(radek);
    radek = radekKodu(CBoSeznamyRadky::kKodPojistovna);
    ASSERT_GE(radek, 0);
    EXPECT_EQ(m_pohled->topLevelItem(radek)->text(1), QStringLiteral("(207) OZP"));
}

// The settlement row of the tax list (item 3013 of the employee's month, the settlement of
// 2008 requested) opens the settlement sheet; the correction 300 typed there is kept negated
// in the item's rate, and the list is refreshed.
TEST_F(SeznamyViewTest, SettlementRowOpensTheSettlementSheet)
{
    CBoMzdyStroj& s = mesic(3, 2009, [](CBoMzdyStroj& s) {
        definuj(CAoKZuctRokData::kKodZuctovani, 108, 0, CAoObdobi(3, 2009)); // DANE_VYPOCET
        s.AddDanRokVlastni(2008, true);
        s.m_mesic.InsertPolozka(celyPolozka(CAoKZuctRokData::kKodZuctovani, 0, 0, 0, 0));
    });
    otevrit(CUiSeznamyView::kDane);
    const int radek = radekKodu(CAoKZuctRokData::kKodZuctovani, 0);
    ASSERT_GE(radek, 0);
    vOkne([](QWidget* okno) {
        auto* sheet = dynamic_cast<CUiKZuctRokPsh*>(okno);
        ASSERT_NE(sheet, nullptr);
        dovolPsat(&sheet->GetVypocet(), CUiKZuctRok2Ppg::kIdOprava, QStringLiteral("300"));
        dovolKlik(okno, 1);
    });
    dvojklikNaRadek(radek);
    const CBoMzdaS* p = s.GetPracMes()->FindPolozka(0, CAoKZuctRokData::kKodZuctovani, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, -300);
    EXPECT_EQ(m_stav.obnoveni, 1);
}

// A relief row opens its detail read-only, whatever the user may change; closing it keeps the
// item.
TEST_F(SeznamyViewTest, ReliefRowOpensItsDetailReadOnly)
{
    CBoMzdyStroj& s =
        mesic(3, 2009, [](CBoMzdyStroj& s) { s.m_mesic.InsertPolozka(celyPolozka(3060, 0)); });
    otevrit(CUiSeznamyView::kDane);
    const int radek = radekKodu(3060);
    ASSERT_GE(radek, 0);
    bool otevreno = false;
    vOkne([&otevreno](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKSnizdetiDlg*>(okno);
        ASSERT_NE(dlg, nullptr);
        otevreno = true;
        EXPECT_EQ(dlg->GetTemplateId(), CUiKSnizdetiDlg::kIddPoplatnik);
        EXPECT_TRUE(dlg->GetKontroler().IsReadOnly());
        dovolKlik(okno, 2);
    });
    dvojklikNaRadek(radek);
    EXPECT_TRUE(otevreno);
    EXPECT_NE(s.GetPracMes()->FindPolozka(0, 3060, 1), nullptr);
}

// The premium-relief list opens the relief's detail for a relation's item 3100 and for the
// employee's own 3105, and the relation's tax and insurance options for its header row.
TEST_F(SeznamyViewTest, ReliefListRowsOpenTheReliefDetailAndTheRelationOptions)
{
    // Put into the computed month, as the month computation would leave them.
    CBoPracMes& m = *mesic(3, 2009).GetPracMes();
    m.FindPomer(1)->AddPolozka(celyPolozka(3100, 0));
    m.InsertPolozka(celyPolozka(3105, 0));
    otevrit(CUiSeznamyView::kSlevy);
    const std::map<int, bool> radky = {{radekKodu(3100, 1), false},
                                       {radekKodu(3105, 0), false},
                                       {radekKodu(CAoSeznamyRadek::kKodPomer, 1), true}};
    for (const auto& [radek, hlavicka] : radky) {
        ASSERT_GE(radek, 0);
        bool otevreno = false;
        // A structured binding is captured through a variable of its own (clang 14).
        const bool jeHlavicka = hlavicka;
        vOkne([&otevreno, jeHlavicka](QWidget* okno) {
            otevreno = jeHlavicka ? GetDlgItem(okno, CUiKDanPPomDlg::kIdDan) != nullptr
                                  : dynamic_cast<CUiKSocSlevaDlg*>(okno) != nullptr;
            dovolKlik(okno, CUiXKontrolaDlg::kIdCancel);
        });
        dvojklikNaRadek(radek);
        EXPECT_TRUE(otevreno) << radek;
    }
    EXPECT_EQ(m_stav.obnoveni, 0);
}

// The shortcuts are the first fifty components with a letter in the catalogue's order: fifty
// components that all carry "a" give one shortcut (Ctrl+A, the first of them), and the
// fifty-first, the only one with "b", none.
TEST_F(SeznamyViewTest, OnlyTheFirstFiftyComponentsWithALetterGetAShortcut)
{
    mesic(3, 2009, [](CBoMzdyStroj&) {
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        for (quint16 kod = 1500; kod < 1550; ++kod) {
            definuj(kod, 4, 0x01, CAoObdobi(3, 2009));
            katalog.SetText(kod, QString(), QStringLiteral("Příplatek"), QString(), QChar(u'a'));
        }
        definuj(1550, 4, 0x01, CAoObdobi(3, 2009));
        katalog.SetText(1550, QString(), QStringLiteral("Bonus"), QString(), QChar(u'b'));
    });
    otevrit(CUiSeznamyView::kMzdy);
    EXPECT_EQ(m_pohled->GetShortcutCount(), 1);
    m_pohled->setFocus();
    QTest::keyClick(m_pohled.get(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(m_pohled.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_stav.prikazy, std::vector<int>({51500}));
}

// A component with a shortcut letter is inserted with Ctrl and the letter.
TEST_F(SeznamyViewTest, ShortcutLetterInsertsTheComponent)
{
    mesic(3, 2009, [](CBoMzdyStroj&) {
        definuj(kOdmena, 4, 0x01, CAoObdobi(3, 2009));
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
            kOdmena, QString(), QStringLiteral("Odměna"), QString(), QChar(u'o'));
    });
    otevrit(CUiSeznamyView::kMzdy);
    EXPECT_EQ(m_pohled->GetShortcutCount(),
              int(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetPismena().size()));
    m_pohled->setFocus();
    QTest::keyClick(m_pohled.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(m_stav.prikazy, std::vector<int>({51100}));
}

TEST_F(SeznamyViewTest, InsertCommandOfACode)
{
    const auto vzdy = [](qint16, quint16) { return 0; };
    const auto nikdy = [](qint16, quint16) { return 3; };
    struct Pripad
    {
        quint16 kod;
        qint16 pomer;
        int prikaz;
    };
    for (const Pripad p : {Pripad{1000, 1, 51000}, Pripad{3016, 1, 53016}, Pripad{3016, 0, 63016},
                           Pripad{3014, 1, 63014}, Pripad{3004, 0, 53004}, Pripad{3015, 0, 0},
                           Pripad{5010, 0, 55010}, Pripad{7000, 1, 0}, Pripad{0, 0, 50000}})
        EXPECT_EQ(CUiSeznamyView::PrikazVlozeni(p.kod, p.pomer, vzdy), p.prikaz) << p.kod;
    EXPECT_EQ(CUiSeznamyView::PrikazVlozeni(1000, 1, nikdy), 0);
}

// A locator with only the code selects the first row of that code without a relation; one
// whose item is gone selects the last row that sorts before it.
TEST_F(SeznamyViewTest, RebuildSelectsTheLocatorsRow)
{
    mesicSOdmenou();
    otevrit(CUiSeznamyView::kDane);
    CSeznamyLokator& l = m_stav.lokatory[CUiSeznamyView::kDane];
    l.kod = 3016;
    m_pohled->OnUpdate();
    EXPECT_EQ(m_pohled->GetSelectedRow(), radekKodu(3016, 0));
    l.kod = 3025;
    l.klic2 = 1;
    m_pohled->OnUpdate();
    EXPECT_EQ(m_pohled->GetSelectedRow(), radekKodu(3025, 1));

    m_stav.view = CUiSeznamyView::kMzdy;
    m_pohled->DeleteAllColumns();
    CSeznamyLokator& m = m_stav.lokatory[CUiSeznamyView::kMzdy];
    m.kod = 1050;
    m.odkud = 0;
    m.cislo = 1;
    m_pohled->OnUpdate();
    // Rows 1000 and 1100: 1050 would stand between them.
    EXPECT_EQ(m_pohled->GetSelectedRow(), radekKodu(kPlat));
}

} // namespace
