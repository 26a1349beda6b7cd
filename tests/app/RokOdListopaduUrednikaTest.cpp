// A firm that starts in November 2009, carried into 2010 through the windows: Karel Bartoš joins
// on 1 November with his two children claimed, Jana Svobodová on an employment agreed for three
// months; November and December are paid out and the annual settlement of 2009 is made for
// Bartoš in January 2010. Every figure is worked out by hand from the rules of 2009.

#include "PrvniRokFixture.h"
#include "UrednikVstup.h"
#include "common/CAoObdobi.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKZuctrokFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace od_listopadu {

using namespace prvni_rok;

// Karel Bartoš, full time from 1 November 2009, his declaration signed, his son Jan (born on
// 15 March 2005) and his daughter Eva (born on 20 June 2008) claimed.
const Osoba kBartos{
    QStringLiteral("780512/0103"),
    QStringLiteral("1"),
    QStringLiteral("Bartoš"),
    QStringLiteral("Karel"),
    {{QStringLiteral("Bartoš"), QStringLiteral("Jan"), QStringLiteral("050315/1231")},
     {QStringLiteral("Bartošová"), QStringLiteral("Eva"), QStringLiteral("085620/1236")}},
    true,
    QString(),
    QStringLiteral("1.11.2009")};
// Jana Svobodová, full time from 1 November 2009 to 31 January 2010, her declaration signed.
const Osoba kSvobodova{QStringLiteral("856115/0004"),
                       QStringLiteral("2"),
                       QStringLiteral("Svobodová"),
                       QStringLiteral("Jana"),
                       {},
                       true,
                       QString(),
                       QStringLiteral("1.11.2009"),
                       QStringLiteral("pracovní poměr"),
                       QStringLiteral("1 - jeden"),
                       CUiKProhlaseniFrm::kIdZalohova,
                       QStringLiteral("31.1.2010")};

class RokOdListopaduTest : public PrvniRokTest
{
protected:
    // The box "Bez nároku - délka zaměstnání do 3 kalend. měsíců" of the open employee's
    // relation form.
    QCheckBox* bezNarokuDelka()
    {
        urednik::zobrazit(okno(), 44139);
        return qobject_cast<QCheckBox*>(
            GetDlgItem(okno()->GetViewWidget(), CUiKXPomerFrm::kIdBezNarokuDelka));
    }

    // The rows of the open employee's list of premium discounts that name a discount.
    QStringList slevaNaPojistnem()
    {
        urednik::zobrazit(okno(), 44510);
        return urednik::radky(okno()->GetViewWidget()).filter(QStringLiteral("Sleva na pojistném"));
    }
};

TEST_F(RokOdListopaduTest, TheDiscountFollowsTheAgreedLengthAndTheSettlementCountsTheWholeYear)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Listopad"), CAoObdobi(11, 2009)));

    // Bartoš at 30 300 a month. November 2009 by hand:
    //   employer's premiums 25 % and 9 % of 30 300          7 575 and 2 727
    //   super-gross base 30 300 + 10 302 = 40 602 (the list's taxable income)
    //   advance tax 15 % of 40 602 in whole hundreds up, 40 700           6 105
    //   basic relief 2 070 and child relief 2 x 890 = 1 780: advance      2 255
    //   no premium discount: his base 30 300 is above the limit of 27 100
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kBartos, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("30300")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44133));
    const QStringList dane = urednik::radky(okno()->GetViewWidget());
    EXPECT_EQ(bunka(dane, QStringLiteral("Zdanitelný příjem"), 2), QStringLiteral("40 602"))
        << dane.join(u'\n').toStdString();
    EXPECT_EQ(bunka(dane, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6),
              QStringLiteral("6 105"));
    EXPECT_EQ(bunka(dane, QStringLiteral("Měsíční sleva na dani (ze snížení)"), 6),
              QStringLiteral("-2 070"));
    EXPECT_EQ(bunka(dane, QStringLiteral("Měsíční sleva na dani (na dítě)"), 6),
              QStringLiteral("-1 780"));
    EXPECT_TRUE(slevaNaPojistnem().isEmpty()) << slevaNaPojistnem().join(u'\n').toStdString();

    // Svobodová's relation, typed from 1 November 2009 to 31 January 2010, ends before
    // 1 February, three calendar months on: the form proposes the box, and November gives no
    // discount.
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kSvobodova, false));
    QCheckBox* bezNaroku = bezNarokuDelka();
    ASSERT_NE(bezNaroku, nullptr);
    EXPECT_TRUE(bezNaroku->isChecked());
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("12000")));
    EXPECT_TRUE(slevaNaPojistnem().isEmpty()) << slevaNaPojistnem().join(u'\n').toStdString();

    // The clerk unticks it: the discount of November 2009 by hand, her base 12 000:
    //   3.3 % of what the base falls short of the limit, 27 100 - 12 000 = 15 100:
    //     498.30, in whole crowns up                                        499
    //   at most 25 % of the employer's premium base 12 000:                3 000
    //   the discount                                                        499
    bezNaroku = bezNarokuDelka();
    ASSERT_NE(bezNaroku, nullptr);
    QTest::mouseClick(bezNaroku, Qt::LeftButton, {}, QPoint(5, bezNaroku->height() / 2));
    EXPECT_FALSE(bezNaroku->isChecked());
    // The list shows it for the employee and for his one relation, each with the base, the
    // unused limit, the premium base and the discount.
    const QString sleva =
        QStringLiteral("Sleva na pojistném - Sociální||12 000|15 100|12 000|-499|");
    EXPECT_EQ(slevaNaPojistnem(), QStringList({sleva, sleva}));
    // Kept when the employee is opened again.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Svobodová")));
    bezNaroku = bezNarokuDelka();
    ASSERT_NE(bezNaroku, nullptr);
    EXPECT_FALSE(bezNaroku->isChecked());

    // November and December paid out, the firm in January 2010.
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2010));

    // Bartoš's settlement of 2009 by hand, his children counted for every month of the year,
    // at whose start each was born (not only the two months of his employment):
    //   income 2 x 30 300 = 60 600, premiums 2 x 10 302 = 20 604
    //   tax base 81 204, in whole hundreds down                          81 200
    //   tax 15 %                                                          12 180
    //   basic relief 24 840, as far as the tax goes: tax after it             0
    //   child relief 2 x 12 x 890 = 21 360, all of it a bonus (the income reaches six
    //     minimum wages, 6 x 8 000 = 48 000; at most 52 200)              21 360
    //   monthly advances 2 x 6 105                                        12 210
    //     less the monthly reliefs 2 x 2 070 and 2 x 1 780: withheld       4 510
    //   no monthly bonus paid
    //   result (0 - 21 360) - 4 510 = -25 870: a refund of                25 870
    // (The months of his employment alone gave 2 x 2 x 890 = 3 560 and a refund of 8 070.)
    CUiKZuctrokFrm* zuctovani = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        zuctovat(QStringLiteral("Bartoš"),
                 {QStringLiteral("81200"), QStringLiteral("12180"), QStringLiteral("21360"),
                  QStringLiteral("12210"), QStringLiteral("25870"), QStringLiteral("+")},
                 zuctovani, QStringLiteral("rok-od-listopadu-zuctovani")));
    const auto pole = [zuctovani](int id) {
        auto* e = qobject_cast<QLineEdit*>(GetDlgItem(zuctovani, id));
        return e ? e->text() : QStringLiteral("?");
    };
    // "Úhrn uplatněných slev na dani (§35c)" and "Úhrn sražených záloh po slevě (§35c)".
    EXPECT_EQ(pole(3193), QStringLiteral("3560"));
    EXPECT_EQ(pole(3194), QStringLiteral("4510"));
}

} // namespace od_listopadu
