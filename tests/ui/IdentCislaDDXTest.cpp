/*
 * Runs the exchange of a street number, a postal code and a birth number between edits and
 * variables, in both directions. Each test sets the variables or the edit texts, calls the
 * fixture's exchange and compares the other side. Refusal messages are collected in a list instead
 * of being shown, so a test can check which one came and that the values were kept.
 */
#include "ui/IdentCislaDDX.h"

#include "common/CAoCisloOrient.h"
#include "platform/StringTable.h"
#include "ui/CDataExchange.h"
#include "ui/DlgItem.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kEditOrient = 1001;
constexpr int kEditPsc = 1002;
constexpr int kEditRc = 1003;

// A form with the three edits and the values exchanged with them.
class IdentCislaDDXTest : public ::testing::Test
{
protected:
    IdentCislaDDXTest()
    {
        // The control id is what GetDlgItem and the DDX calls find an edit by; the form owns the
        // edits and deletes them.
        for (int id : {kEditOrient, kEditPsc, kEditRc}) {
            auto* edit = new QLineEdit(&m_form);
            SetDlgCtrlID(edit, id);
        }
    }

    // The cast is unchecked, so the id must be one of the three set in the constructor.
    QLineEdit* edit(int id) { return static_cast<QLineEdit*>(GetDlgItem(&m_form, id)); }

    // With save false the variables go to the edits, with true the edits are parsed into the
    // variables; false comes back when a text is refused. The order of the DDX calls matters: the
    // refusal test counts on the street number being handled before the postal code.
    bool exchange(bool save)
    {
        return UpdateData(
            &m_form, save,
            [&](CDataExchange* pDX) {
                DDX_CisloOrient(pDX, kEditOrient, m_orient);
                DDX_Psc(pDX, kEditPsc, m_psc);
                DDX_RodneCislo(pDX, kEditRc, m_rodneCislo);
            },
            [&](QWidget*, const QString& text) { m_messages.append(text); });
    }

    QWidget m_form;
    CAoCisloOrient m_orient;
    QString m_psc;
    QString m_rodneCislo;
    // Grows over successive exchanges, so a test clears it before expecting a single new message.
    QStringList m_messages;
};

} // namespace

TEST_F(IdentCislaDDXTest, LoadShowsTheTexts)
{
    m_orient = CAoCisloOrient(100, u'a');
    m_psc = QStringLiteral("11000");
    m_rodneCislo = QStringLiteral("7501011234");
    ASSERT_TRUE(exchange(false));
    EXPECT_EQ(edit(kEditOrient)->text(), u"100a");
    EXPECT_EQ(edit(kEditPsc)->text(), u"110 00");
    EXPECT_EQ(edit(kEditRc)->text(), u"750101/1234");

    // Number 0 means no number, so its letter alone is not shown.
    m_orient = CAoCisloOrient(0, u'a');
    ASSERT_TRUE(exchange(false));
    EXPECT_EQ(edit(kEditOrient)->text(), u"");
}

TEST_F(IdentCislaDDXTest, SaveStoresTheParsedValues)
{
    // A starting value unlike the expected one proves that the save overwrites it; the capital B
    // is stored in lower case.
    m_orient = CAoCisloOrient(9, u'z');
    edit(kEditOrient)->setText(QStringLiteral("12B"));
    edit(kEditPsc)->setText(QStringLiteral("1 1 0 0 0"));
    edit(kEditRc)->setText(QStringLiteral("750101 1234"));
    ASSERT_TRUE(exchange(true));
    EXPECT_EQ(m_orient, CAoCisloOrient(12, u'b'));
    EXPECT_EQ(m_psc, u"11000");
    EXPECT_EQ(m_rodneCislo, u"7501011234");
    EXPECT_TRUE(m_messages.isEmpty());

    // An emptied edit clears the number and its letter.
    edit(kEditOrient)->clear();
    ASSERT_TRUE(exchange(true));
    EXPECT_EQ(m_orient, CAoCisloOrient());
}

TEST_F(IdentCislaDDXTest, RefusedTextShowsItsMessageAndKeepsTheValues)
{
    m_orient = CAoCisloOrient(7, QChar());
    m_psc = QStringLiteral("12000");
    edit(kEditOrient)->setText(QStringLiteral("100 a"));
    edit(kEditPsc)->setText(QStringLiteral("11000"));
    EXPECT_FALSE(exchange(true));
    EXPECT_EQ(m_messages, QStringList({platform::tr(6998)}));
    EXPECT_EQ(m_orient, CAoCisloOrient(7, QChar()));
    EXPECT_EQ(m_psc, u"12000"); // the exchange stopped at the refused control

    m_messages.clear();
    // A valid street number lets the exchange get as far as the postal code, whose 17 characters
    // are refused.
    edit(kEditOrient)->setText(QStringLiteral("1"));
    edit(kEditPsc)->setText(QStringLiteral("0123456789ABCDEFG"));
    EXPECT_FALSE(exchange(true));
    EXPECT_EQ(m_messages, QStringList({platform::tr(6993)}));
    EXPECT_EQ(m_psc, u"12000");
    // Ties the message number to its wording, so that a shifted string table is noticed.
    EXPECT_TRUE(platform::tr(6993).startsWith(u"Políčko je určeno pro zadání Poštovního"));
}
