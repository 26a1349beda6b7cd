// A leaver found again after his last month was closed: the firm "Pila" of three employees
// from January 2010, Adam Absolon's relation ended on 31 January through the relation form,
// January closed with the month-closing wizard; the firm then works in February.

#include "UzavreneMesiceFixture.h"
#include "forms/CBoKXPomerWiz.h"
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
        CBoMzdyStroj& s = stroj();
        if (s.IsOtevren())
            s.ClosePracovnik();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
        CBoKXPomerWiz pomer(nullptr, 0, {});
        ASSERT_EQ(pomer.LoadPomer(s, &s.m_pomery.front()), 0);
        pomer.m_konec = COleDateTime(2010, 1, 31, 0, 0, 0);
        ASSERT_EQ(pomer.Validate(0), 0);
        ASSERT_EQ(pomer.Save(0), 0);
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        s.GetVarovani().clear();
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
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
};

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
