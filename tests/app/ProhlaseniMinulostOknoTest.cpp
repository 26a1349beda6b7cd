// The taxpayer's declaration shown while the clerk moves to the past period and back: the firm
// "Pila" with January 2010 closed works in February; "Návrat do Minulosti" with the
// declaration on the screen shows January's declaration, and the return shows February's.

#include "UzavreneMesiceFixture.h"
#include "forms/CBoKProhlaseniWiz.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "ui/DlgItem.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class ProhlaseniMinulostOknoTest : public UzavreneMesiceFixture
{
protected:
    ProhlaseniMinulostOknoTest() : UzavreneMesiceFixture(2010, 1) {}

    CUiKProhlaseniFrm* formular()
    {
        return dynamic_cast<CUiKProhlaseniFrm*>(okno()->GetViewWidget());
    }
    QString obdobi()
    {
        CUiKProhlaseniFrm* form = formular();
        auto* text =
            form ? qobject_cast<QLabel*>(GetDlgItem(form, CUiKProhlaseniFrm::kIdObdobi)) : nullptr;
        return text ? text->text() : QString();
    }
};

// In the past month the page is that month's (the clerk is told on his way in that the month was
// paid and how its changes are settled): its caption names January and no new child can
// be added there (the row for a new child is locked); back in February it is February's again.
TEST_F(ProhlaseniMinulostOknoTest, ThePastPeriodReloadsTheShownDeclaration)
{
    nacistPracovnika(QStringLiteral("Bílý"));
    urednik::zobrazit(okno(), CUiKProhlaseniFrm::kCmd);
    ASSERT_NE(formular(), nullptr);
    const QString unor = obdobi();
    ASSERT_TRUE(unor.trimmed().startsWith(u'2')) << unor.toStdString();
    QWidget* novyRadek = GetDlgItem(formular(), CUiKProhlaseniFrm::kIdTlacitka[0]);
    ASSERT_NE(novyRadek, nullptr);
    EXPECT_TRUE(novyRadek->isVisible());

    m_zpravy.clear();
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2010));
    // January was closed and paid: on his way in the clerk hears what a change there does.
    EXPECT_EQ(m_zpravy,
              QStringList{QStringLiteral(
                  "Leden 2010 je uzavřený a vyplacený měsíc. Co v něm změníte, program přepočítá "
                  "a rozdíl proti vyplacenému zúčtuje jako opravy („Opr:“) v měsíci Únor 2010; "
                  "vyplacené částky uzavřeného měsíce zůstávají, jak byly vyplaceny.")});
    m_zpravy.clear();
    ASSERT_NE(formular(), nullptr) << "the declaration stays on the screen";
    EXPECT_NE(obdobi(), unor);
    EXPECT_TRUE(obdobi().trimmed().startsWith(u'1')) << obdobi().toStdString();
    EXPECT_TRUE(formular()->GetKontroler().IsMinule());
    EXPECT_FALSE(GetDlgItem(formular(), CUiKProhlaseniFrm::kIdTlacitka[0])->isVisible());

    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
    // The way back says nothing.
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
    ASSERT_NE(formular(), nullptr);
    EXPECT_EQ(obdobi(), unor);
    EXPECT_TRUE(GetDlgItem(formular(), CUiKProhlaseniFrm::kIdTlacitka[0])->isVisible());
}

} // namespace
