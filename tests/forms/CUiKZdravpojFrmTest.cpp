#include "forms/CUiKZdravpojFrm.h"

#include "SocpojFixture.h"
#include "VychoziOdpovedi.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

// The firm of SocpojTest with two health insurers of its own, 901 VZP in Praha and 902 OZP in
// Brno.
class ZdravpojFrmTest : public SocpojTest
{
protected:
    void SetUp() override
    {
        SocpojTest::SetUp();
        prvni = pojistovna(QStringLiteral("901"), QStringLiteral("VZP"), QStringLiteral("Praha"));
        druha = pojistovna(QStringLiteral("902"), QStringLiteral("OZP"), QStringLiteral("Brno"));
    }

    qint32 pojistovna(const QString& kod, const QString& zkratka, const QString& misto)
    {
        CAoOrganizace o;
        o.druh = CBoKZdravpojWiz::kDruhPojistovna;
        o.ico_kod = kod;
        o.zkratka = zkratka;
        o.nazev = QStringLiteral("Pojišťovna ") + zkratka;
        o.misto = misto;
        CAoAdresa a;
        a.obec = misto;
        const qint32 id = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true,
                                                false, o, 0, a, {});
        EXPECT_NE(id, 0);
        return id;
    }

    static QLineEdit* edit(QWidget* form, int id)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(form, id));
    }
    static void kliknoutRadek(CUiListCtrlEx* seznam, const QString& kod)
    {
        const QList<QTreeWidgetItem*> radky = seznam->findItems(kod, Qt::MatchExactly, 0);
        ASSERT_EQ(radky.size(), 1) << kod.toStdString();
        const QRect obdelnik = seznam->visualItemRect(radky.front());
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, obdelnik.center());
    }
    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }

    // The page shown and filled from the open employee, as the view manager opens it.
    static void otevrit(CUiKZdravpojFrm& form)
    {
        form.resize(800, 640);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.OnInitialUpdate();
        QApplication::setActiveWindow(&form);
    }

    qint32 prvni = 0;
    qint32 druha = 0;
};

// The employee is with VZP: the page opens with VZP selected; the clerk clicks OZP, types a
// number, picks the foreigner kind with the keyboard and confirms: the month records a change
// to OZP valid from this month, which reaches the stored rows of the employee.
TEST_F(ZdravpojFrmTest, TheClerkChangesTheInsurer)
{
    ASSERT_TRUE(stroj().SetZdravPoj(prvni, QStringLiteral("111"), false, false));
    CUiKZdravpojFrm form{CBoFormKontext(casovyStav)};
    otevrit(form);

    CUiListCtrlEx* seznam = form.GetSeznam();
    EXPECT_EQ(seznam->GetVyberId(), prvni);
    EXPECT_EQ(edit(&form, CUiKZdravpojFrm::kIdZkratka)->text(), QStringLiteral("VZP"));
    EXPECT_EQ(edit(&form, CUiKZdravpojFrm::kIdCislo)->text(), QStringLiteral("111"));
    EXPECT_FALSE(form.GetKontroler().IsModified());
    auto* druh = qobject_cast<QComboBox*>(GetDlgItem(&form, CUiKZdravpojFrm::kIdDruh));
    ASSERT_NE(druh, nullptr);
    ASSERT_EQ(druh->count(), 2);
    EXPECT_EQ(druh->currentText(), QStringLiteral("Občan ČR"));

    kliknoutRadek(seznam, QStringLiteral("902"));
    EXPECT_EQ(edit(&form, CUiKZdravpojFrm::kIdNazev)->text(), QStringLiteral("Pojišťovna OZP"));
    QLineEdit* cislo = edit(&form, CUiKZdravpojFrm::kIdCislo);
    QTest::mouseClick(cislo, Qt::LeftButton);
    cislo->selectAll();
    QTest::keyClicks(cislo, QStringLiteral("222"));
    QTest::keyClick(cislo, Qt::Key_Tab);
    druh->setFocus();
    QTest::keyClick(druh, Qt::Key_Down);
    EXPECT_EQ(druh->currentText(), QStringLiteral("Cizinec bez trvalého pobytu v ČR"));
    snimek(&form, QStringLiteral("zulpas-zdravpoj.png"));
    ASSERT_TRUE(form.ValidateAndSave());

    const qint32 id = ulozitAOtevrit();
    // Change item (cislo 2): the new insurer with bit 0x02 (foreigner) and 0x04 (this month);
    // "222" = 0x00323232 = 3289650.
    EXPECT_EQ(Value(QStringLiteral("SELECT pocjed || ':' || (informace & 6) || ':' || "
                                   "cislo_stred FROM DAN WHERE pracovnik_id = %1 AND kod = "
                                   "6100 AND cislo = 2")
                        .arg(id))
                  .toString(),
              QStringLiteral("%1:6:3289650").arg(druha));
}

// A foreigner's insured number with a Czech letter: typed on the page and confirmed, it is
// stored in the program's code page ("Ř" is byte 0xD8) and the page opened again after the
// save shows it as it was typed.
TEST_F(ZdravpojFrmTest, AnInsuredNumberWithACzechLetterComesBackAsTyped)
{
    ASSERT_TRUE(stroj().SetZdravPoj(prvni, QStringLiteral("111"), false, false));
    {
        CUiKZdravpojFrm form{CBoFormKontext(casovyStav)};
        otevrit(form);
        kliknoutRadek(form.GetSeznam(), QStringLiteral("902"));
        QLineEdit* cislo = edit(&form, CUiKZdravpojFrm::kIdCislo);
        QTest::mouseClick(cislo, Qt::LeftButton);
        cislo->selectAll();
        // A letter outside ASCII arrives as a key event carrying its text.
        QTest::sendKeyEvent(QTest::Click, cislo, Qt::Key_unknown, QStringLiteral("Ř"),
                            Qt::NoModifier);
        QTest::keyClicks(cislo, QStringLiteral("22"));
        ASSERT_EQ(cislo->text(), QStringLiteral("Ř22"));
        QTest::keyClick(cislo, Qt::Key_Tab);
        ASSERT_TRUE(form.ValidateAndSave());
    }

    const qint32 id = ulozitAOtevrit();
    // 0xD8 'Ř', 0x32 '2', 0x32 '2': 0x003232D8 = 3289816.
    EXPECT_EQ(Value(QStringLiteral("SELECT cislo_stred FROM DAN WHERE pracovnik_id = %1 AND "
                                   "kod = 6100 AND cislo = 2")
                        .arg(id))
                  .toInt(),
              3289816);
    CUiKZdravpojFrm form{CBoFormKontext(casovyStav)};
    otevrit(form);
    EXPECT_EQ(form.GetSeznam()->GetVyberId(), druha);
    EXPECT_EQ(edit(&form, CUiKZdravpojFrm::kIdCislo)->text(), QStringLiteral("Ř22"));
}

// The clerk takes back the selected row (Ctrl and a click): the insurer's code, name and address
// empty, and leaving the view is refused with the message that no insurer is chosen; the month
// keeps its insurer.
TEST_F(ZdravpojFrmTest, TakingBackTheRowLeavesNoInsurerToSave)
{
    ASSERT_TRUE(stroj().SetZdravPoj(prvni, QStringLiteral("111"), false, false));
    CUiKZdravpojFrm form{CBoFormKontext(casovyStav)};
    otevrit(form);
    CUiListCtrlEx* seznam = form.GetSeznam();
    ASSERT_EQ(seznam->GetVyberId(), prvni);
    const QList<QTreeWidgetItem*> radky =
        seznam->findItems(QStringLiteral("901"), Qt::MatchExactly, 0);
    ASSERT_EQ(radky.size(), 1);
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      seznam->visualItemRect(radky.front()).center());
    ASSERT_EQ(seznam->GetVyberIndex(), -1);
    for (const int id : {CUiKZdravpojFrm::kIdKod, CUiKZdravpojFrm::kIdZkratka,
                         CUiKZdravpojFrm::kIdNazev, CUiKZdravpojFrm::kIdAdresa}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(edit(&form, id)->text().isEmpty());
    }
    {
        VychoziOdpovedi odpovedi;
        EXPECT_FALSE(form.ValidateAndSave());
        EXPECT_EQ(odpovedi.texty,
                  QStringList{QStringLiteral("Není vybraná žádná zdravotní pojišťovna!")});
    }
    qint32 pojistovna = 0;
    QString cislo;
    bool cizinec = true;
    ASSERT_NE(stroj().GetPracMes()->GetZarazeniInfo(pojistovna, cislo, cizinec), nullptr);
    EXPECT_EQ(pojistovna, prvni);
    EXPECT_EQ(cislo, QStringLiteral("111"));
    EXPECT_FALSE(cizinec);
}

} // namespace
