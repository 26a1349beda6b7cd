// The social-security office dialog on a month computed through the payroll engine whose item
// 6101 names no office yet: typing the number and picking an office stores both in the item;
// Storno and a user without rights leave it as it was.

#include "views/CUiSocPojDlg.h"

#include "../forms/DovolOkna.h"
#include "SeznamyFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CUiHromadneDlgBar.h"
#include "payroll/core/CBoUzivatel.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class SocPojDlgTest : public SeznamyFixture
{
protected:
    CBoMzdyStroj& mesicS6101(quint8 prava)
    {
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uzivfunkce = prava;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        return mesic(3, 2009,
                     [](CBoMzdyStroj& s) { s.m_mesic.InsertPolozka(celyPolozka(6101, 0)); });
    }

    static qint32 urad()
    {
        CAoOrganizace org;
        org.druh = 3;
        org.ucetni_kod = QStringLiteral("0512");
        org.nazev = QStringLiteral("OSSZ Brno-venkov");
        CAoAdresa adresa;
        return CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>()->InsertOrganizace(
            CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true, false, org, 0, adresa,
            CAoBankSpojeni());
    }

    static QString text(const QWidget* okno, int id)
    {
        const auto* l = qobject_cast<const QLabel*>(GetDlgItem(okno, id));
        return l ? l->text() : QStringLiteral("<none>");
    }

    static qint32 ulozenyUrad(CBoMzdyStroj& s, QString& cislo)
    {
        qint32 org = 0;
        s.GetPracMes()->GetZarazeniUcet(org);
        s.GetPracMes()->GetCisloPojistenceSoc(cislo);
        return org;
    }
};

TEST_F(SocPojDlgTest, TheNumberAndThePickedOfficeAreStored)
{
    CBoMzdyStroj& s = mesicS6101(0x02);
    const qint32 org = urad();
    ASSERT_NE(org, 0);
    CUiSocPojDlg dlg(s, CBoFormKontext(*m_stav));
    dlg.SetVyberUradu([org](QWidget*) { return org; });
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(text(&dlg, CUiSocPojDlg::kIdNazev), "");
    dovolPsat(&dlg, CUiSocPojDlg::kIdCislo, QStringLiteral("12345678901"));
    // At most ten characters are taken.
    EXPECT_EQ(dovolEdit(&dlg, CUiSocPojDlg::kIdCislo)->text(), "1234567890");
    dovolKlik(&dlg, CUiSocPojDlg::kIdZmena);
    EXPECT_EQ(text(&dlg, CUiSocPojDlg::kIdSprava), "0512");
    EXPECT_EQ(text(&dlg, CUiSocPojDlg::kIdNazev), "OSSZ Brno-venkov");
    dovolSnimek(&dlg, QStringLiteral("zulpas-socpoj.png"));
    dovolKlik(&dlg, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    QString cislo;
    EXPECT_EQ(ulozenyUrad(s, cislo), org);
    EXPECT_EQ(cislo, "1234567890");
}

TEST_F(SocPojDlgTest, StornoAfterPickingKeepsTheItem)
{
    CBoMzdyStroj& s = mesicS6101(0x02);
    const qint32 org = urad();
    CUiSocPojDlg dlg(s, CBoFormKontext(*m_stav));
    dlg.SetVyberUradu([org](QWidget*) { return org; });
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dovolPsat(&dlg, CUiSocPojDlg::kIdCislo, QStringLiteral("999"));
    dovolKlik(&dlg, CUiSocPojDlg::kIdZmena);
    dovolKlik(&dlg, 2);
    QString cislo;
    EXPECT_EQ(ulozenyUrad(s, cislo), 0);
    EXPECT_EQ(cislo, "");
}

// Without rights bit 0x02 the office is shown but nothing can be changed or confirmed.
TEST_F(SocPojDlgTest, AUserWithoutRightsOnlySeesTheOffice)
{
    CBoMzdyStroj& s = mesicS6101(0x01);
    CUiSocPojDlg dlg(s, CBoFormKontext(*m_stav));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_FALSE(GetDlgItem(&dlg, CUiSocPojDlg::kIdCislo)->isEnabled());
    EXPECT_FALSE(GetDlgItem(&dlg, CUiSocPojDlg::kIdZmena)->isEnabled());
    EXPECT_FALSE(GetDlgItem(&dlg, 1)->isEnabled());
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
}

// The explanation is the tip of the bar's information button at the top; outside bulk
// processing the bar shows that button alone, above the dialog's own fields.
TEST_F(SocPojDlgTest, TheBarAtTheTopExplainsTheOffice)
{
    CBoMzdyStroj& s = mesicS6101(0x02);
    CUiSocPojDlg dlg(s, CBoFormKontext(*m_stav));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    CUiHromadneDlgBar* bar = dlg.GetBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetInfo(),
              QStringLiteral("Zadává se organizace-Okresní (Pražská) SPRÁVA SOCIÁLNÍHO "
                             "zabezpečení které je pracovník příslušen ODVODEM POJISTNÉHO na "
                             "sociální pojištění a příspěvek na státní politiku zaměstnanosti."));
    EXPECT_TRUE(GetDlgItem(bar, CUiHromadneDlgBar::kIdInfo)->isVisible());
    EXPECT_FALSE(GetDlgItem(bar, CUiHromadneDlgBar::kIdPrepinac)->isVisible());
    const QWidget* cislo = GetDlgItem(&dlg, CUiSocPojDlg::kIdCislo);
    EXPECT_LT(bar->mapTo(&dlg, QPoint(0, bar->height())).y(), cislo->mapTo(&dlg, QPoint()).y());
}

} // namespace
