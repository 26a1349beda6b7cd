#include "forms/CUiKXPuvazFrm.h"

#include "PomerOknoFixture.h"
#include "support/KontextTestu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

using namespace pomer_okno;

class XPuvazFrmTest : public PomerTest
{
protected:
    // The relation's working time in the engine: kind, regime and agreed daily minutes.
    void uvazek(quint8& rozvrh, qint32& rezim, qint32& denne)
    {
        ASSERT_NE(stroj().GetPracMes()->FindPomer(1)->GetUvazek(&rozvrh, &rezim, &denne), nullptr);
    }
};

// An individual week is chosen and its days typed; a regime that cannot be split over five
// days is refused with its message on the regime's hours and the stored regime stays.
TEST_F(XPuvazFrmTest, AnIndividualWeekIsTypedAndAnUndividableRegimeRefused)
{
    novyPomer();
    {
        // A shortened week of 35 hours in a regime of 40 to start from.
        CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
        w.m_rozvrh = 1;
        w.m_uvazekMinut = 2100;
        ASSERT_EQ(w.UlozitZmenu(), 0);
    }
    Pohledy pohledy;
    pohledy.pomer = 1;
    CUiKXPuvazFrm view(CBoFormKontext(casovyStav), nullptr, pohledy.Get());
    view.resize(1000, 800);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // Shortened week: the load and its percentage are editable, the daily load never; the
    // weekdays, the rota and the holiday boxes are hidden.
    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKXPuvazFrm::kIdRozvrh))->currentText(),
              "Týden-Zkrácený");
    EXPECT_TRUE(Povolene(&view, CUiKXPuvazFrm::kIdUvazek));
    EXPECT_TRUE(Povolene(&view, CUiKXPuvazFrm::kIdUvazekProcenta));
    EXPECT_FALSE(Povolene(&view, CUiKXPuvazFrm::kIdUvazekDenne));
    EXPECT_FALSE(Viditelne(&view, CUiKXPuvazFrm::kIdPondeli));
    EXPECT_FALSE(Viditelne(&view, CUiKXPuvazFrm::kIdTurnus));
    EXPECT_FALSE(Viditelne(&view, CUiKXPuvazFrm::kIdDovolenaVeSvatek));
    // The load item 2100 is listed: its hours field is hidden; the regime's too.
    EXPECT_FALSE(Viditelne(&view, CUiKXPuvazFrm::kIdUvazekHod));
    EXPECT_FALSE(Viditelne(&view, CUiKXPuvazFrm::kIdRezimHod));
    // January 2010: 21 weekdays of 7 hours, one of them (New Year's Day) a public holiday;
    // the figures are shown read-only.
    EXPECT_EQ(Text(&view, CUiKXPuvazFrm::kIdCisla[2]), "21");
    EXPECT_EQ(Text(&view, CUiKXPuvazFrm::kIdCisla[6]), "1");
    EXPECT_FALSE(Povolene(&view, CUiKXPuvazFrm::kIdCisla[2]));

    Odpovedi odpovedi;
    // "Týden-Individuální" is the next item: the seven days and the holiday boxes show.
    Vybrat(&view, CUiKXPuvazFrm::kIdRozvrh, 1);
    EXPECT_TRUE(Viditelne(&view, CUiKXPuvazFrm::kIdPondeli));
    EXPECT_TRUE(Viditelne(&view, CUiKXPuvazFrm::kIdDovolenaVeSvatek));
    EXPECT_FALSE(Povolene(&view, CUiKXPuvazFrm::kIdUvazek));
    for (int den = 0; den < 5; ++den)
        Psat(&view, CUiKXPuvazFrm::kIdPondeli + den,
             den < 4 ? QStringLiteral("8:00") : QStringLiteral("6:00"));
    quint8 rozvrh = 0;
    qint32 rezim = 0;
    qint32 denne = 0;
    uvazek(rozvrh, rezim, denne);
    // 4 x 480 + 360 = 2280 minutes a week, 456 a day on average.
    EXPECT_EQ(rozvrh, 2);
    EXPECT_EQ(denne, 456);
    EXPECT_EQ(view.GetKontroler().m_uvazekMinut, 2280);

    // The regime typed in hours: the item "Počet hodin v týdnu" asks for them, while the
    // hours field already stands empty beside it.
    QStringList pole;
    odpovedi.priZprave = [&] {
        pole.append(Viditelne(&view, CUiKXPuvazFrm::kIdRezimHod)
                        ? QStringLiteral("[") + Text(&view, CUiKXPuvazFrm::kIdRezimHod) + u']'
                        : QStringLiteral("hidden"));
    };
    auto* rezimy = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKXPuvazFrm::kIdRezim));
    QApplication::setActiveWindow(&view);
    rezimy->setFocus();
    QTest::keyClick(rezimy, Qt::Key_End);
    EXPECT_TRUE(Viditelne(&view, CUiKXPuvazFrm::kIdRezimHod));
    ASSERT_FALSE(odpovedi.texty.isEmpty());
    EXPECT_EQ(odpovedi.texty.last(), "Musíte zadat hodiny pro pracovní režim!");
    EXPECT_EQ(pole, QStringList({QStringLiteral("[]")}));
    odpovedi.priZprave = nullptr;
    Psat(&view, CUiKXPuvazFrm::kIdRezimHod, QStringLiteral("40:02"));
    EXPECT_EQ(odpovedi.texty.last(),
              "Zadaný režim musí být dělitelný 5! Týden je 5 pracovních dní!");
    EXPECT_EQ(view.focusWidget(), GetDlgItem(&view, CUiKXPuvazFrm::kIdRezimHod));
    uvazek(rozvrh, rezim, denne);
    EXPECT_EQ(rezim, 480);

    Psat(&view, CUiKXPuvazFrm::kIdRezimHod, QStringLiteral("38:00"));
    uvazek(rozvrh, rezim, denne);
    // 38 hours = 2280 minutes a week, 456 a day.
    EXPECT_EQ(rezim, 456);
    Snimek(&view, QStringLiteral("zulpas-pomer-uvazek.png"));

    // "Platové náležitosti..." shows the pay part of the group: 0x22 from the initial 0x21.
    QTest::mouseClick(qobject_cast<QAbstractButton*>(GetDlgItem(&view, CUiKXPuvazFrm::kIdPlat)),
                      Qt::LeftButton);
    EXPECT_EQ(pohledy.parametry.value(44136), 0x22);
    EXPECT_EQ(pohledy.prikazy, QList<int>({44224}));
    EXPECT_TRUE(view.OnUpdatePlatoveNalezitosti());
    EXPECT_FALSE(view.OnUpdateUvazekZaklUdaje());

    // Stored with the employee.
    const qint32 id = ulozitAOtevrit();
    EXPECT_EQ(Value(QStringLiteral("SELECT hodnota || '|' || (pocjed >> 16) FROM MZDA WHERE "
                                   "pracovnik_id = %1 AND cislo_pp = 1 AND kod = 6000")
                        .arg(id))
                  .toString(),
              "456|2");
}

// In the guided sequence the pay button is disabled and the new working time is bound to the
// relation of the view's number; a stored group parameter gives the flags.
TEST_F(XPuvazFrmTest, TheGuidedSequenceBindsTheNewRelation)
{
    novyPomer(40);
    pristup.krok = 'd';
    Pohledy pohledy;
    pohledy.pomer = 1;
    pohledy.parametry.insert(44136, 0x03);
    CUiKXPuvazFrm view(CBoFormKontext(casovyStav), nullptr, pohledy.Get());
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(view.GetKontroler().IsModified());
    EXPECT_EQ(view.GetStepParam(), 1);
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPuvazFrm::kIdPlat)->isEnabled());
    // An agreement to complete a job has no work load: its month figures are hidden.
    EXPECT_EQ(view.GetKontroler().m_odmenovani, 50);
    for (const int id : CUiKXPuvazFrm::kIdCisla)
        EXPECT_FALSE(Viditelne(&view, id)) << id;
    // Both parts shown (0x03): the working-time command clears its own bit only.
    EXPECT_EQ(view.GetPriznaky(), 0x03);
    view.OnUvazekZaklUdaje();
    EXPECT_EQ(pohledy.parametry.value(44136), 0x02);
}

} // namespace
