// An account of the chart of accounts entered through its controller and typed into its
// dialog under the offscreen platform, through to the rows of UCETNI_OSNOVA and the catalogue.

#include "forms/CUiKUcetmadatdalDlg.h"

#include "PracovFixture.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using UcetW = CBoKUcetmadatdalWiz;
using UcetD = CUiKUcetmadatdalDlg;

class UcetmadatdalTest : public PracovTest
{
protected:
    QString osnova(const QString& sloupce)
    {
        return Value(QStringLiteral("SELECT %1 FROM UCETNI_OSNOVA ORDER BY ucet_kod DESC LIMIT 1")
                         .arg(sloupce))
            .toString();
    }
};

void ucetPsat(QWidget* dlg, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    ASSERT_NE(pole, nullptr);
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClicks(pole, text);
}

void ucetKlik(QWidget* dlg, int id)
{
    auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(dlg, id));
    ASSERT_NE(tlacitko, nullptr);
    QTest::mouseClick(tlacitko, Qt::LeftButton, {}, QPoint(4, tlacitko->height() / 2));
}

void ucetVybrat(QWidget* dlg, int id, const QString& text)
{
    auto* seznam = qobject_cast<QComboBox*>(GetDlgItem(dlg, id));
    ASSERT_NE(seznam, nullptr);
    const int index = seznam->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    seznam->setFocus();
    // Home, then down to the item, as a clerk walks the list.
    QTest::keyClick(seznam, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(seznam, Qt::Key_Down);
    ASSERT_EQ(seznam->currentIndex(), index);
}

bool ucetPovoleno(QWidget* dlg, int id)
{
    QWidget* prvek = GetDlgItem(dlg, id);
    auto* pole = qobject_cast<QLineEdit*>(prvek);
    return prvek && prvek->isEnabled() && !(pole && pole->isReadOnly());
}

} // namespace

TEST_F(UcetmadatdalTest, ANewAccountStoresItsTextLinesAndJoinsItsSide)
{
    UcetW w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitNew(1);
    // Name, synthetic and analytic part are required, in this order.
    EXPECT_EQ(w.Validate(0), UcetW::kChybaNazev);
    w.m_nazev = QStringLiteral("Mzdy");
    EXPECT_EQ(w.Validate(0), UcetW::kChybaSynteticka);
    w.m_synteticka = QStringLiteral("521");
    EXPECT_EQ(w.Validate(0), UcetW::kChybaAnalyticka);
    w.m_analyticka = QStringLiteral("100");
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    // The name line, four empty lines and the expenditure account 0, each ended by a line
    // feed; no flag, no rule.
    EXPECT_EQ(osnova("druh_uctu || '|' || ucet_infow || '|' || ucet_infor || '|' || ucet_inf1 "
                     "|| ucet_inf2 || ucet_inf3 || '|' || ucet_text"),
              QStringLiteral("1|0|0|000|Mzdy\n\n\n\n\n0\n"));
    const qint32 id = w.m_id;
    ASSERT_NE(id, 0);
    const CAoUcet* ucet = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().FindUcetMd(id);
    ASSERT_NE(ucet, nullptr);
    EXPECT_EQ(ucet->text0, QStringLiteral("Mzdy"));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().FindUcetDal(id), nullptr);

    // Opened again from the catalogue, changed and saved: the same row.
    UcetW z(nullptr, 0, ParamKontextu(casovyStav));
    z.InitFromUcet(1, id, ucet);
    EXPECT_EQ(z.m_synteticka, QStringLiteral("521"));
    z.m_kapitola = QStringLiteral("123");
    ASSERT_EQ(z.Save(0), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM UCETNI_OSNOVA").toInt(), 1);
    EXPECT_EQ(osnova("ucet_text"), QStringLiteral("Mzdy\n123\n\n\n\n0\n"));
}

// Handed the form context of the firm's period state while the program holds another one,
// without a data set or a catalogue, the controller stores the account in the context's firm
// and puts it into the context's catalogue, on its own side only.
TEST_F(UcetmadatdalTest, TheAccountIsStoredInTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);
    UcetW w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetKontext(kontext);
    w.InitNew(2);
    w.m_nazev = QStringLiteral("Závazky");
    w.m_synteticka = QStringLiteral("331");
    w.m_analyticka = QStringLiteral("200");
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(osnova("druh_uctu || '|' || ucet_text"), QStringLiteral("2|Závazky\n\n\n\n\n0\n"));
    const CAoUcet* ucet = kontext.GetSlozkyStav().FindUcetDal(w.m_id);
    ASSERT_NE(ucet, nullptr);
    EXPECT_EQ(ucet->text0, QStringLiteral("Závazky"));
    EXPECT_EQ(kontext.GetSlozkyStav().FindUcetMd(w.m_id), nullptr);
}

TEST_F(UcetmadatdalTest, TheDeductionRowsAreCodedIntoTheirRuleBytes)
{
    UcetW w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitNew(2);
    w.m_nazev = QStringLiteral("Srážky");
    w.m_synteticka = QStringLiteral("331");
    w.m_analyticka = QStringLiteral("1");
    w.m_rozsireni = 3;
    // Cash not posted, synthetic item "Text" (1), analytic "Var. Symbol" (4):
    // 0x80 + 1 x 16 + 4 = 0x94. Bank: synthetic "Účetní kód" (3), analytic "Text" (1): 0x31.
    w.m_neuctovat[0] = 1;
    w.m_srazka[0] = {{1, QStringLiteral("AB")}, {4, {}}};
    w.m_srazka[2] = {{3, {}}, {1, QStringLiteral("77")}};
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(osnova("ucet_infor || '|' || ucet_inf1 || '|' || ucet_inf2 || '|' || ucet_inf3 || "
                     "'|' || ucet_syn1 || '|' || ucet_ana3"),
              QStringLiteral("3|148|0|49|AB|77"));

    // Read back, the rows come out as they went in; mode 1 then drops every deduction row.
    UcetW z(nullptr, 0, ParamKontextu(casovyStav));
    z.InitFromUcet(2, w.m_id, CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().FindUcetDal(w.m_id));
    EXPECT_EQ(z.m_neuctovat[0], 1);
    EXPECT_EQ(z.m_srazka[0].synteticka.text, QStringLiteral("AB"));
    EXPECT_EQ(z.m_srazka[2].synteticka.polozka, 3);
    z.m_rozsireni = 1;
    z.m_ssz = {{5, {}}, {0, {}}};
    for (UcetW::Radek& r : z.m_srazka)
        r = {};
    ASSERT_EQ(z.Save(0), 0);
    // Mode 1 with "Konst. Symbol" (5) for the synthetic part: 5 x 16 = 0x50, no other row.
    EXPECT_EQ(osnova("ucet_infor || '|' || ucet_inf1 || '|' || ucet_inf2 || '|' || ucet_inf3 || "
                     "'|' || coalesce(ucet_syn1, '') || '|' || coalesce(ucet_ana3, '')"),
              QStringLiteral("1|80|0|0||"));
}

TEST_F(UcetmadatdalTest, AnAccountIsTypedIntoTheDialog)
{
    // A credit account already there, to be offered as the expenditure account.
    UcetW prvni(nullptr, 0, ParamKontextu(casovyStav));
    prvni.InitNew(2);
    prvni.m_nazev = QStringLiteral("Výdaje");
    prvni.m_synteticka = QStringLiteral("501");
    prvni.m_analyticka = QStringLiteral("9");
    ASSERT_EQ(prvni.Save(0), 0);

    UcetD dlg(2, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* druh = qobject_cast<QComboBox*>(GetDlgItem(&dlg, UcetD::kIdDruh));
    ASSERT_NE(druh, nullptr);
    EXPECT_EQ(druh->currentText(), QStringLiteral("Účet Dal"));
    EXPECT_FALSE(druh->isEnabled());
    auto* vydajovy = qobject_cast<QComboBox*>(GetDlgItem(&dlg, UcetD::kIdVydajovy));
    ASSERT_NE(vydajovy, nullptr);
    ASSERT_EQ(vydajovy->count(), 2);
    EXPECT_EQ(vydajovy->itemText(0), QStringLiteral("<Nezadaný účet       Dal - neúčtuje se>"));
    // An account is offered by its designation and its name.
    EXPECT_EQ(vydajovy->itemText(1), QStringLiteral("501 / 9   [ Výdaje ] "));

    ucetPsat(&dlg, UcetD::kIdNazev, QStringLiteral("Odvody SP"));
    ucetPsat(&dlg, UcetD::kIdSynteticka, QStringLiteral("336"));
    ucetPsat(&dlg, UcetD::kIdAnalyticka, QStringLiteral("100"));
    ucetVybrat(&dlg, UcetD::kIdVydajovy, QStringLiteral("501 / 9   [ Výdaje ] "));

    // Name and personal number only for an itemised account; clearing it clears them.
    EXPECT_FALSE(ucetPovoleno(&dlg, UcetD::kIdJmeno));
    ucetKlik(&dlg, UcetD::kIdPolozkovy);
    ASSERT_TRUE(ucetPovoleno(&dlg, UcetD::kIdJmeno));
    ucetKlik(&dlg, UcetD::kIdJmeno);
    ucetKlik(&dlg, UcetD::kIdStredisko);
    ucetKlik(&dlg, UcetD::kIdPolozkovy);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(GetDlgItem(&dlg, UcetD::kIdJmeno))->isChecked());
    EXPECT_FALSE(ucetPovoleno(&dlg, UcetD::kIdJmeno));

    // The social security office's data: the row of mode 1 opens, its text only for "Text".
    EXPECT_FALSE(ucetPovoleno(&dlg, UcetD::kIdSskPolozky[0]));
    ucetKlik(&dlg, UcetD::kIdRozsireni[1]);
    ASSERT_TRUE(ucetPovoleno(&dlg, UcetD::kIdSskPolozky[0]));
    EXPECT_FALSE(ucetPovoleno(&dlg, UcetD::kIdSskTexty[0]));
    ucetVybrat(&dlg, UcetD::kIdSskPolozky[0], QStringLiteral("Text"));
    ASSERT_TRUE(ucetPovoleno(&dlg, UcetD::kIdSskTexty[0]));
    ucetPsat(&dlg, UcetD::kIdSskTexty[0], QStringLiteral("SSZ"));
    ucetVybrat(&dlg, UcetD::kIdSskPolozky[1], QStringLiteral("Var. Symbol"));
    EXPECT_FALSE(ucetPovoleno(&dlg, UcetD::kIdSrazkaPolozky[0][0]));

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-ucetmadatdal.png")));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);

    // Cost centre 0x0004; mode 1 with "Text" (1) and "Var. Symbol" (4): 0x14 = 20.
    EXPECT_EQ(osnova("druh_uctu || '|' || ucet_infow || '|' || ucet_infor || '|' || ucet_inf1 || "
                     "'|' || ucet_syn1 || '|' || ucet_text"),
              QStringLiteral("2|4|1|20|SSZ|Odvody SP\n\n\n\n\n%1\n").arg(prvni.m_id));
}
