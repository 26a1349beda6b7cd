// A firm taken over in the middle of a year: the clerk sets "Pila" up with "Zpracování od"
// November 2010 and enters an employee who has worked for it since 1 March 2005. The program
// has no figures of January to October; his holiday right and his pension record sheet must
// not take the months it has no figures of for months he did not work or was not insured
// (docs/first-year.md, "A firm taken over").

#include "PrvniRokFixture.h"
#include "common/UserPrompt.h"
#include "forms/CUiKXPDovolFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/OrgdataOvladace.h"
#include "ui/CUiUserPrompter.h"
#include "views/CUiEldpListekView.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace prevzata_firma {

using namespace prvni_rok;

// Josef Kučera, full time since 1 March 2005, his declaration signed.
const Osoba kKucera{QStringLiteral("700312/0102"),
                    QStringLiteral("1"),
                    QStringLiteral("Kučera"),
                    QStringLiteral("Josef"),
                    {},
                    true,
                    QString(),
                    QStringLiteral("1.3.2005")};

class PrevzataFirmaTest : public PrvniRokTest
{
protected:
    // The program's message boxes for what routines without a window of their own report,
    // as the program installs them at its start.
    void SetUp() override
    {
        PrvniRokTest::SetUp();
        CUserPrompter::Install(&m_prompter);
    }
    void TearDown() override
    {
        CUserPrompter::Install(nullptr);
        PrvniRokTest::TearDown();
    }

    // The text of the holiday page's field.
    QString poleDovolene(int id)
    {
        auto* e = qobject_cast<QLineEdit*>(GetDlgItem(okno()->GetViewWidget(), id));
        return e ? e->text().trimmed() : QStringLiteral("?");
    }

    CUiUserPrompter m_prompter;
};

TEST_F(PrevzataFirmaTest, TheMonthsBeforeTheProcessingStartAreNeitherHolidayLostNorASheetLeftOut)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Listopad"), CAoObdobi(11, 2010)));
    // The social security office's variable symbol, which the sheets' XML needs.
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kKucera, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));

    // His relation ran the whole of 2010: the whole year's 20 days (Labour Code § 212 (1)),
    // nothing reduced, though the program has the days worked of November and December only
    // (22 - 1 public holiday + 23 - 1 expected = 43, which alone would give 43 / 21 = 2
    // twelfths, 3,5 days). The page says that the months before the processing start count
    // as worked.
    ASSERT_NO_FATAL_FAILURE(ukazat(44484));
    auto* dovolena = dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget());
    ASSERT_NE(dovolena, nullptr);
    urednik::snimek(okno(), QStringLiteral("prevzata-firma-dovolena"));
    EXPECT_EQ(poleDovolene(CUiKXPDovolFrm::kIdDvanact), QStringLiteral("12"));
    EXPECT_EQ(poleDovolene(CUiKXPDovolFrm::kIdKraceno), QString());
    EXPECT_EQ(poleDovolene(CUiKXPDovolFrm::kIdZbyvaLetos), QStringLiteral("20"));
    auto* poznamka =
        qobject_cast<QLabel*>(GetDlgItem(dovolena, CUiKXPDovolFrm::kIdPredZpracovanim));
    ASSERT_NE(poznamka, nullptr);
    EXPECT_TRUE(poznamka->isVisible());
    EXPECT_TRUE(poznamka->text().contains(QStringLiteral("1.11.2010")))
        << poznamka->text().toStdString();
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Kučera")), QStringLiteral("20 dnů"));

    // The clerk knows better: 11 twelfths typed beside the dates are kept, 20 x 11/12 = 18.33,
    // to the nearest half day 18,5; 13 is refused with its message; the field emptied gives
    // the twelfths back to the computation.
    ASSERT_NO_FATAL_FAILURE(ukazat(44484));
    dovolena = dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget());
    ASSERT_NE(dovolena, nullptr);
    m_ruce->zpravy.clear();
    psat(dovolena, CUiKXPDovolFrm::kIdDvanact, QStringLiteral("11"));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(poleDovolene(CUiKXPDovolFrm::kIdKraceno), QStringLiteral("1,5"));
    EXPECT_EQ(poleDovolene(CUiKXPDovolFrm::kIdZbyvaLetos), QStringLiteral("18,5"));
    psat(dovolena, CUiKXPDovolFrm::kIdDvanact, QStringLiteral("13"));
    EXPECT_EQ(m_ruce->zpravy, QStringList{QStringLiteral(
                                  "Dvanáctin roku může být 0 až 12; prázdné pole vrátí počet "
                                  "dvanáctin výpočtu.")});
    EXPECT_EQ(poleDovolene(CUiKXPDovolFrm::kIdDvanact), QStringLiteral("11"));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Kučera")), QStringLiteral("18,5 dne"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44484));
    dovolena = dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget());
    ASSERT_NE(dovolena, nullptr);
    m_ruce->zpravy.clear();
    psat(dovolena, CUiKXPDovolFrm::kIdDvanact, QString());
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(poleDovolene(CUiKXPDovolFrm::kIdDvanact), QStringLiteral("12"));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Kučera")), QStringLiteral("20 dnů"));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // December: five days of Christmas holiday, 27 to 31 December, are within his right.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Kučera")));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitDovolenou(*m_ruce, okno(), QStringLiteral("27.12.2010"),
                                                     QStringLiteral("31.12.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Kučera")), QStringLiteral("15 dnů"));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));

    // His relation page gives the day he entered the insurance, computed from his start:
    // Tuesday 1 March 2005, a working day.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Kučera")));
    ASSERT_NO_FATAL_FAILURE(ukazat(CUiKXPomerFrm::kCmd));
    QWidget* pomer = okno()->GetViewWidget();
    ASSERT_NE(dynamic_cast<CUiKXPomerFrm*>(pomer), nullptr);
    const auto ucastOd = [&] {
        auto* e = qobject_cast<QLineEdit*>(GetDlgItem(pomer, CUiKXPomerFrm::kIdUcastSoc));
        return e ? e->text().trimmed() : QStringLiteral("?");
    };
    EXPECT_EQ(ucastOd(), QStringLiteral("1. 3.2005"));
    auto* zdravotni = qobject_cast<QLineEdit*>(GetDlgItem(pomer, CUiKXPomerFrm::kIdUcastZdr));
    ASSERT_NE(zdravotni, nullptr);
    EXPECT_EQ(zdravotni->text().trimmed(), QStringLiteral("1. 3.2005"));

    // The clerk unticks "Vypočítat začátek účasti" and empties the date: the sheets of 2010
    // leave him out, and the run says whom and why.
    auto* vypocitat = qobject_cast<QCheckBox*>(GetDlgItem(pomer, CUiKXPomerFrm::kIdVypocitatUcast));
    ASSERT_NE(vypocitat, nullptr);
    ASSERT_TRUE(vypocitat->isChecked());
    QTest::mouseClick(vypocitat, Qt::LeftButton, {}, QPoint(5, vypocitat->height() / 2));
    EXPECT_FALSE(vypocitat->isChecked());
    psat(pomer, CUiKXPomerFrm::kIdUcastSoc, QString());
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(vytvorit(kRocni, 84));
    ASSERT_EQ(m_ruce->zpravy.size(), 1) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.first().startsWith(
        QStringLiteral("Evidenční listy důchodového pojištění nezahrnují tyto pojištěné")))
        << m_ruce->zpravy.first().toStdString();
    EXPECT_TRUE(m_ruce->zpravy.first().endsWith(QStringLiteral("\nKučera Josef (poměr 1)")))
        << m_ruce->zpravy.first().toStdString();

    // His own sheet ("Roční Evidenční list 2009", "Vytvoření") says the same.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Kučera")));
    ASSERT_NO_FATAL_FAILURE(ukazat(CUiEldpListekView::kView2009));
    ASSERT_NE(dynamic_cast<CUiEldpListekView*>(okno()->GetViewWidget()), nullptr);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiEldpListekView::kCmdVytvoreni));
    UsaditUdalosti();
    ASSERT_EQ(m_ruce->zpravy.size(), 1) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.first().endsWith(QStringLiteral("\nKučera Josef (poměr 1)")))
        << m_ruce->zpravy.first().toStdString();

    // Ticked again, the date is computed anew.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Kučera")));
    ASSERT_NO_FATAL_FAILURE(ukazat(CUiKXPomerFrm::kCmd));
    pomer = okno()->GetViewWidget();
    vypocitat = qobject_cast<QCheckBox*>(GetDlgItem(pomer, CUiKXPomerFrm::kIdVypocitatUcast));
    ASSERT_NE(vypocitat, nullptr);
    QTest::mouseClick(vypocitat, Qt::LeftButton, {}, QPoint(5, vypocitat->height() / 2));
    EXPECT_TRUE(vypocitat->isChecked());
    EXPECT_EQ(ucastOd(), QStringLiteral("1. 3.2005"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));

    // The pension record sheet of 2010: insured since 2005, his sheet covers what the firm
    // processed, 1 November to 31 December, 30 + 31 = 61 days, none excluded.
    m_ruce->zpravy.clear();
    QDomDocument listy;
    ASSERT_NO_FATAL_FAILURE(listyEldp(listy));
    const QDomNodeList sheets = listy.documentElement().elementsByTagName(QStringLiteral("eldp09"));
    ASSERT_EQ(sheets.size(), 1);
    const QDomElement e = sheets.at(0).toElement();
    EXPECT_EQ(e.firstChildElement(QStringLiteral("client")).attribute(QStringLiteral("bno")),
              QStringLiteral("7003120102"));
    const QDomElement radek =
        e.firstChildElement(QStringLiteral("items")).firstChildElement(QStringLiteral("t1"));
    EXPECT_EQ(radek.attribute(QStringLiteral("fro")), QStringLiteral("2010-11-01"));
    EXPECT_EQ(radek.attribute(QStringLiteral("to")), QStringLiteral("2010-12-31"));
    EXPECT_EQ(radek.attribute(QStringLiteral("din")), QStringLiteral("61"));
    EXPECT_EQ(radek.attribute(QStringLiteral("dex")), QStringLiteral("0"));
    EXPECT_TRUE(m_ruce->zpravy.filter(QStringLiteral("nezahrnují")).isEmpty())
        << m_ruce->zpravy.join(u'|').toStdString();
}

} // namespace prevzata_firma
