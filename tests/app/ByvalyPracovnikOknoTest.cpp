// A leaver found again after his last month was closed: the firm "Pila" of three employees
// from January 2010, Adam Absolon's relation ended on 31 January through the relation form,
// January closed with the month-closing wizard; the firm then works in February.

#include "UzavreneMesiceFixture.h"
#include "views/CUiVPracovView.h"

#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

class ByvalyPracovnikOknoTest : public UzavreneMesiceFixture
{
protected:
    ByvalyPracovnikOknoTest() : UzavreneMesiceFixture(2010, 1) {}

    void upravitLeden() override
    {
        // The program's messages from here on, as the clerk reads them.
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        ASSERT_NO_FATAL_FAILURE(ukoncitPomer(COleDateTime(2010, 1, 31, 0, 0, 0)));
        ASSERT_NO_FATAL_FAILURE(ulozit());
    }

    // The rows of the employee list as the window shows them: personal number, name, start
    // and end.
    QStringList seznam()
    {
        urednik::zobrazit(okno(), CUiVPracovView::kView);
        auto* list = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
        EXPECT_NE(list, nullptr);
        QStringList radky;
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = list->topLevelItem(i);
            radky.append(QStringList{r->text(0), r->text(4), r->text(5)}.join(u'|'));
        }
        return radky;
    }

    QStringList m_zpravy;
};

// The settlement of January, run through the month-closing wizard by the fixture, ends by saying
// what it did.
TEST_F(ByvalyPracovnikOknoTest, TheSettlementSaysWhatItDid)
{
    EXPECT_TRUE(m_zpravy.contains(
        QStringLiteral("Výplata za období 1/2010 je provedena, zpracovává se období 2/2010.")))
        << m_zpravy.join(u'\n').toStdString();
}

// In February Absolon, whose relation ended in January, is not in the list of the month; the
// past period, January, picked from its command, lists him with his end as who was employed
// then, and the return to February lists the two again.
TEST_F(ByvalyPracovnikOknoTest, ThePastPeriodListsTheLeaverOfItsMonth)
{
    const QStringList unor = seznam();
    EXPECT_EQ(unor.size(), 2) << unor.join(u'\n').toStdString();
    EXPECT_FALSE(unor.join(u' ').contains(QStringLiteral("Absolon")));

    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::GetObdobi(), CAoObdobi(1, 2010));
    const QStringList leden = seznam();
    ASSERT_EQ(leden.size(), 3) << leden.join(u'\n').toStdString();
    EXPECT_TRUE(leden.contains(QStringLiteral("Absolon Adam| 1. 1.2010|31. 1.2010")))
        << leden.join(u'\n').toStdString();

    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::GetObdobi(), CAoObdobi(2, 2010));
    EXPECT_EQ(seznam(), unor);
}

} // namespace
