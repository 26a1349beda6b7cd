// The tax and insurance item dialog typed into under the offscreen platform, through the
// payroll engine to the items of the employee's month (March 2009, one relation with a
// monthly wage of 20 000 Kč).

#include "forms/CUiKDanpojDlg.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "platform/StringTable.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kStatPojistenec = 3014; // method 112
constexpr quint16 kZadanaDan = 3010;      // method 104
constexpr quint16 kDoplatekDane = 3033;   // method 158

// Answers every message box with its affirmative button while it lives, keeping the texts.
class DanpojOdpovedi
{
public:
    DanpojOdpovedi()
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texty << box->text();
                QAbstractButton* ano = box->button(QMessageBox::Yes);
                (ano ? ano : box->button(QMessageBox::Ok))->click();
            }
        });
        m_casovac.start(20);
    }

    QStringList texty;

private:
    QTimer m_casovac;
};

void danpojPsat(QWidget* dlg, int id, const QString& text)
{
    PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(dlg, id)), text, id);
}

void danpojKlik(QWidget* dlg, int id)
{
    auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(dlg, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    QTest::mouseClick(tlacitko, Qt::LeftButton, {}, QPoint(4, tlacitko->height() / 2));
}

void danpojSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

bool danpojVidet(QWidget* dlg, int id)
{
    QWidget* prvek = GetDlgItem(dlg, id);
    return prvek && prvek->isVisible();
}

class CUiKDanpojDlgTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& mesic()
    {
        return spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj&) {
            const CAoObdobi obdobi(3, 2009);
            definuj(kStatPojistenec, 112, 0, obdobi);
            definuj(kZadanaDan, 104, 0, obdobi);
            definuj(3011, 104, 0, obdobi);
            definuj(3012, 104, 0, obdobi);
            definuj(3009, 105, 0, obdobi);
            definuj(3008, 100, 0, obdobi);
            definuj(3016, 101, 0, obdobi);
            definuj(3030, 119, 0, obdobi);
            definuj(3031, 109, 0, obdobi);
            definuj(3032, 158, 0, obdobi);
            definuj(kDoplatekDane, 158, 0, obdobi);
            definuj(3050, 111, 0, obdobi);
            definuj(3004, 111, 0, obdobi);
        });
    }

    static const CBoMzdaS* dan(CBoMzdyStroj& s, quint16 kod)
    {
        for (const CBoMzdaS& p : s.GetPracMes()->m_dane)
            if (p.odkud == 0 && p.kod == kod)
                return &p;
        return nullptr;
    }
};

TEST_F(CUiKDanpojDlgTest, TemplateAndCaptionFollowTheMethodAndTheCode)
{
    mesic();
    struct Pripad
    {
        quint16 kod;
        int sablona;
        const char* titulek;
    };
    // 3999 is no component at all.
    for (const Pripad& p : {
             Pripad{3010, 13006, "Zadání daně"},
             Pripad{3011, 13023, "Zadání daně"},
             Pripad{3012, 13005, "Zadání daně"},
             Pripad{3009, 13009, "Zadání daně"},
             Pripad{3008, 13022, "Oprava základu zálohové daně"},
             Pripad{3016, 13007, "Oprava pojistného"},
             Pripad{3030, 13021, "Oprava navýšení příjmu daně"},
             Pripad{3031, 13011, "Oprava základu zálohové daně"},
             Pripad{3004, 13013, "Oprava základu zálohové daně"},
             Pripad{3050, 13005, "Zadání daně"},
             Pripad{3014, 13010, "Zadání daně"},
             Pripad{3033, 13026, "Odvod daně"},
             Pripad{3032, 13025, "Odvod pojistného"},
             Pripad{3999, 13005, "Zadání daně"},
         }) {
        EXPECT_EQ(CUiKDanpojDlg::GetDialogId(p.kod, CBoFormKontext(*m_stav)), p.sablona) << p.kod;
        EXPECT_EQ(CUiKDanpojDlg::GetTitulek(p.sablona), QString::fromUtf8(p.titulek)) << p.kod;
    }
}

// 1 500 Kč typed as a tax bonus of the current period: the bonus kind moves the amount into
// `pocjed` (flag 0x100), the current period sets 0x40, "Trvale" cleared drops 0x80.
TEST_F(CUiKDanpojDlgTest, EnteredTaxIsTypedIntoTheMonth)
{
    CBoMzdyStroj& s = mesic();
    CUiKDanpojDlg dlg(kZadanaDan, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(dlg.windowTitle().startsWith(QStringLiteral("Zadání daně / ")));
    EXPECT_FALSE(danpojVidet(&dlg, CUiXKontrolaDlg::kIdDalsi));
    EXPECT_FALSE(danpojVidet(&dlg, CUiXKontrolaDlg::kIdSmazat));
    for (const int id : {CUiKDanpojDlg::kIdZdroj, CUiKDanpojDlg::kIdStred,
                         CUiKDanpojDlg::kIdCinnost, CUiKDanpojDlg::kIdZakazka}) {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(&dlg, id));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText(), QStringLiteral("<nezadáno>")) << id;
    }

    danpojPsat(&dlg, CUiKDanpojDlg::kIdCastka, QStringLiteral("1500"));
    danpojKlik(&dlg, CUiKDanpojDlg::kIdBonus);
    danpojKlik(&dlg, CUiKDanpojDlg::kIdMinulaObdobi);
    // The two groups are separate: choosing the period keeps the kind of tax.
    danpojKlik(&dlg, CUiKDanpojDlg::kIdBeznaDan);
    auto* bonus = qobject_cast<QAbstractButton*>(GetDlgItem(&dlg, CUiKDanpojDlg::kIdBonus));
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->isChecked());
    auto* trvale = qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKDanpojDlg::kIdTrvale));
    ASSERT_NE(trvale, nullptr);
    ASSERT_TRUE(trvale->isVisible() && trvale->isEnabled());
    if (trvale->isChecked())
        danpojKlik(&dlg, CUiKDanpojDlg::kIdTrvale);
    EXPECT_FALSE(trvale->isChecked());
    danpojSnimek(&dlg, QStringLiteral("zulpas-danpoj.png"));
    {
        DanpojOdpovedi odpovedi;
        danpojKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk) << odpovedi.texty.join(u'|').toStdString();
    }
    ASSERT_EQ(dlg.CommitData(), 0);

    const CBoMzdaS* p = dan(s, kZadanaDan);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hodnota, 1500);
    EXPECT_EQ(p->pocjed, 1500);
    EXPECT_EQ(p->pocdal, 0);
    EXPECT_EQ(p->informace & (0x80 | 0x40 | 0x100 | 0x200), 0x40 | 0x100);

    // Opened again on the stored item it shows what was typed, with the record buttons.
    CUiKDanpojDlg znovu(const_cast<CBoMzdaS*>(p), CBoFormKontext(*m_stav), nullptr);
    znovu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&znovu));
    EXPECT_TRUE(danpojVidet(&znovu, CUiXKontrolaDlg::kIdDalsi));
    auto* castka = qobject_cast<QLineEdit*>(GetDlgItem(&znovu, CUiKDanpojDlg::kIdCastka));
    ASSERT_NE(castka, nullptr);
    EXPECT_EQ(castka->text(), QStringLiteral("1500"));
    auto* bonusZnovu = qobject_cast<QAbstractButton*>(GetDlgItem(&znovu, CUiKDanpojDlg::kIdBonus));
    auto* bezna = qobject_cast<QAbstractButton*>(GetDlgItem(&znovu, CUiKDanpojDlg::kIdBeznaDan));
    ASSERT_TRUE(bonusZnovu && bezna);
    EXPECT_TRUE(bonusZnovu->isChecked());
    EXPECT_TRUE(bezna->isChecked());
}

// A tax in whole crowns whose hundredths the computation cannot hold (21 474 837 Kč and more)
// and texts beyond 32 bits are refused at the amount with the field's message and the focus
// there; the window stays open and nothing reaches the month until a sound amount is typed.
TEST_F(CUiKDanpojDlgTest, AnAmountBeyondTheComputationsRangeIsRefusedAtItsField)
{
    CBoMzdyStroj& s = mesic();
    CUiKDanpojDlg dlg(kZadanaDan, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (const char* text :
         {"21474837", "-21474837", "2147483647", "21474836,48", "-99999999999", "1e30"}) {
        SCOPED_TRACE(text);
        DanpojOdpovedi odpovedi;
        danpojPsat(&dlg, CUiKDanpojDlg::kIdCastka, QString::fromUtf8(text));
        danpojKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_FALSE(odpovedi.texty.isEmpty());
        for (const QString& zprava : odpovedi.texty)
            EXPECT_EQ(zprava, platform::tr(6987));
        EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, CUiKDanpojDlg::kIdCastka));
    }
    EXPECT_EQ(dan(s, kZadanaDan), nullptr);
    danpojPsat(&dlg, CUiKDanpojDlg::kIdCastka, QStringLiteral("1500"));
    {
        DanpojOdpovedi odpovedi;
        danpojKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk) << odpovedi.texty.join(u'|').toStdString();
    }
    ASSERT_EQ(dlg.CommitData(), 0);
    ASSERT_NE(dan(s, kZadanaDan), nullptr);
    EXPECT_EQ(dan(s, kZadanaDan)->hodnota, 1500);
}

// The state-paid interval from 2 to 20 March 2009 with reason 3 is packed as year + month x
// 65536 + day x 16777216: 2009 + 196608 + 2 x 16777216 = 33753049 and 2009 + 196608 + 20 x
// 16777216 = 335742937; the reasons sit in `sazba` (first in the low byte).
TEST_F(CUiKDanpojDlgTest, StatePaidInsuranceShowsTheSecondIntervalOnlyWithAReason)
{
    CBoMzdyStroj& s = mesic();
    CUiKDanpojDlg dlg(kStatPojistenec, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_FALSE(danpojVidet(&dlg, CUiKDanpojDlg::kIdTrvale));
    EXPECT_FALSE(danpojVidet(&dlg, CUiKDanpojDlg::kIdOd2));
    EXPECT_FALSE(danpojVidet(&dlg, CUiKDanpojDlg::kIdDo2));

    auto* duvod1 = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKDanpojDlg::kIdDuvod1));
    auto* duvod2 = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKDanpojDlg::kIdDuvod2));
    ASSERT_TRUE(duvod1 && duvod2);
    // "<nezadáno>" and the ten reasons.
    ASSERT_EQ(duvod1->count(), 11);
    duvod1->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(duvod1, Qt::Key_Down);
    EXPECT_EQ(duvod1->currentData().toInt(), 3);
    danpojPsat(&dlg, CUiKDanpojDlg::kIdOd1, QStringLiteral("02.03.2009"));
    danpojPsat(&dlg, CUiKDanpojDlg::kIdDo1, QStringLiteral("20.03.2009"));

    // A second reason brings its dates; clearing it hides them again.
    duvod2->setFocus();
    QTest::keyClick(duvod2, Qt::Key_Down);
    EXPECT_TRUE(danpojVidet(&dlg, CUiKDanpojDlg::kIdOd2));
    EXPECT_TRUE(danpojVidet(&dlg, CUiKDanpojDlg::kIdDo2));
    danpojSnimek(&dlg, QStringLiteral("zulpas-danpoj-stat.png"));
    QTest::keyClick(duvod2, Qt::Key_Up);
    EXPECT_FALSE(danpojVidet(&dlg, CUiKDanpojDlg::kIdOd2));

    {
        DanpojOdpovedi odpovedi;
        danpojKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk) << odpovedi.texty.join(u'|').toStdString();
    }
    ASSERT_EQ(dlg.CommitData(), 0);
    const CBoMzdaS* p = dan(s, kStatPojistenec);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->cislo_stred, 33753049);
    EXPECT_EQ(p->hodnota, 335742937);
    EXPECT_EQ(p->sazba, 3);
}

// The foreign tax of code 3033 names its currency in the label, "Kč/Hal" while none is chosen.
TEST_F(CUiKDanpojDlgTest, ForeignTaxLabelNamesTheCurrency)
{
    mesic();
    CUiKDanpojDlg dlg(kDoplatekDane, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(dlg.windowTitle().startsWith(QStringLiteral("Odvod daně / ")));
    auto* popis = qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKDanpojDlg::kIdPopisMeny));
    ASSERT_NE(popis, nullptr);
    EXPECT_EQ(popis->text(), QStringLiteral("Daň  (+/-) [Kč/Hal]:"));
    EXPECT_FALSE(danpojVidet(&dlg, CUiXKontrolaDlg::kIdSmazat));
    auto* kurz = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKDanpojDlg::kIdKurz));
    ASSERT_NE(kurz, nullptr);
    EXPECT_FALSE(kurz->isEnabled() && !kurz->isReadOnly());
}

} // namespace
