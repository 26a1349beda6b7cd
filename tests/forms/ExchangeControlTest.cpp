/*
 * Moves values between plain variables and the controls of a Qt form in both directions and checks
 * what arrives. The fixture's Exchange wraps one control's ExchangeControl call in UpdateData,
 * with the save flag choosing the direction. The first test runs a table of types and number forms
 * through that route and through KontrolaLoad and KontrolaSave, and expects the same texts from
 * both. The others cover refused input, emptied edits, and lists and check boxes. The variables
 * are shared by the whole namespace, so a test gives a variable its start value before using it.
 */
#include "KontrolaOknaTestForm.h"
#include "common/CAoCisloOrient.h"
#include "common/CAoParamDDX.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "platform/StringTable.h"
#include "ui/CDataExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>

namespace {

// A window with one edit (10) and one combo (20) whose items carry the data 1 and 7.
class ExchangeControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The form is the parent of the edit and the combo and deletes them with itself, so the
        // fixture needs no TearDown. The control IDs are what Exchange addresses them by.
        edit = new QLineEdit(&form);
        SetDlgCtrlID(edit, 10);
        combo = new QComboBox(&form);
        combo->addItem(QStringLiteral("hlavní"), 1);
        combo->addItem(QStringLiteral("vedlejší"), 7);
        SetDlgCtrlID(combo, 20);
    }

    // Runs one exchange of the control; false when a text was refused (the message recorded).
    bool Exchange(bool save, int id, int typ, const KontrolaPole& pole, int forma)
    {
        // The last argument stores the text of a refusal instead of showing it, so no message box
        // can block the run. The text is not cleared between calls: after a successful exchange
        // zprava still holds the previous refusal.
        return UpdateData(
            &form, save,
            [&](CDataExchange* pDX) { data.ExchangeControl(pDX, id, typ, pole, forma); },
            [this](QWidget*, const QString& text) { zprava = text; });
    }

    QWidget form;
    QLineEdit* edit = nullptr;
    QComboBox* combo = nullptr;
    KontrolaOknaTestWiz data{nullptr, 0, CAoParamDDX()};
    QString zprava;
};

// One row: a field of the type, the number form, its value and a text typed for it.
struct ExchangeControlRow
{
    int typ;
    int forma;
    // A function rather than a ready field, because each row needs its start value twice: once
    // before the exchange routine and again before the type table. Each call resets the variable
    // and returns a field pointing at it.
    std::function<KontrolaPole()> pole;
    const char16_t* text;
};

// At namespace scope so that the rows' lambdas can set them without a capture and the fields can
// point at them after the lambda returns.
qint16 g_short = 0;
quint16 g_word = 0;
qint32 g_long = 0;
quint32 g_ulong = 0;
quint8 g_byte = 0;
double g_double = 0;
qint64 g_int64 = 0;
QString g_text;
COleDateTime g_datum;
CAoCisloOrient g_orient;

TEST_F(ExchangeControlTest, ShowsAndReadsEveryKindAsTheValidationMapDoes)
{
    // Each field starts from a value, is shown through the exchange routine and through the
    // map's type table (the same text), and is read back from a typed text to the same value.
    const ExchangeControlRow rows[] = {
        {1, 0,
         [] {
             g_text = QStringLiteral("Novák");
             return KontrolaPole(&g_text);
         },
         u"Dvořák"},
        {2, 1,
         [] {
             g_short = 0;
             return KontrolaPole(&g_short);
         },
         u"-12"},
        {2, 3,
         [] {
             g_short = 0;
             return KontrolaPole(&g_short);
         },
         u"44"},
        {5, 1,
         [] {
             g_long = 0;
             return KontrolaPole(&g_long);
         },
         u"123456"},
        {5, 2,
         [] {
             // Form 2 reads an empty edit as -1, so this row starts and ends at the same value.
             // The change from 42 to -1 is checked in the test of refused texts.
             g_long = -1;
             return KontrolaPole(&g_long);
         },
         u""},
        {5, 3,
         [] {
             g_long = 0;
             return KontrolaPole(&g_long);
         },
         u""},
        {7, 1,
         [] {
             // The typed 65535 is the largest value a quint16 holds; the quint8 row does the same
             // with 255.
             g_word = 0;
             return KontrolaPole(&g_word);
         },
         u"65535"},
        {8, 1,
         [] {
             g_byte = 12;
             return KontrolaPole(&g_byte);
         },
         u"255"},
        {3, 3,
         [] {
             // 4000000000 is above 2147483647, so it survives only if the text is read as
             // unsigned.
             g_ulong = 9;
             return KontrolaPole(&g_ulong);
         },
         u"4000000000"},
        {10, 1,
         [] {
             g_double = 2.5;
             return KontrolaPole(&g_double);
         },
         u"1,25"},
        {10, 3,
         [] {
             g_double = 0;
             return KontrolaPole(&g_double);
         },
         u"3"},
        {31, 3,
         [] {
             // -9000000000 does not fit in 32 bits, so a pass through a 32-bit integer would
             // change it.
             g_int64 = 5;
             return KontrolaPole(&g_int64);
         },
         u"-9000000000"},
        {11, 0,
         [] {
             g_datum = COleDateTime(2009, 3, 12, 0, 0, 0);
             return KontrolaPole(&g_datum);
         },
         u"1.4.2010"},
        {13, 0,
         [] {
             g_text = QStringLiteral("11000");
             return KontrolaPole(&g_text);
         },
         u"602 00"},
        {16, 0,
         [] {
             g_ulong = 3 * 512 + 20;
             return KontrolaPole(&g_ulong);
         },
         u"2/100"},
        {19, 1,
         [] {
             g_long = 90;
             return KontrolaPole(&g_long);
         },
         u"7:30"},
        {19, 3,
         [] {
             g_long = -1;
             return KontrolaPole(&g_long);
         },
         u"0:00"},
        {23, 0,
         [] {
             g_orient.Set(12, QChar(u'a'));
             return KontrolaPole(&g_orient);
         },
         u"100b"},
        {27, 1,
         [] {
             g_short = 3;
             return KontrolaPole(&g_short);
         },
         u"2,5"},
        {28, 0,
         [] {
             g_word = 205;
             return KontrolaPole(&g_word);
         },
         u"1/11"},
        {26, 0,
         [] {
             g_text = QStringLiteral("ABC");
             return KontrolaPole(&g_text);
         },
         u" xyz "},
    };
    for (const ExchangeControlRow& row : rows) {
        // All rows fail at the same source lines, so the trace names the row. A failed ASSERT ends
        // the whole test and the rows after it do not run.
        SCOPED_TRACE(testing::Message() << "type " << row.typ << " form " << row.forma);
        KontrolaPole pole = row.pole();
        ASSERT_TRUE(Exchange(false, 10, row.typ, pole, row.forma));
        CAoKontrolaPrvek prvek(10);
        prvek.m_nForma = row.forma;
        ASSERT_TRUE(KontrolaLoad(row.typ, pole, prvek, data.GetParamDDX()));
        EXPECT_EQ(edit->text(), prvek.m_text);

        // The typed text read by the exchange routine, and read by the type table from the
        // same start value: the two stored values show alike.
        const QString typed = QString::fromUtf16(row.text);
        edit->setText(typed);
        ASSERT_TRUE(Exchange(true, 10, row.typ, pole, row.forma)) << zprava.toStdString();
        // The result must be turned into text here, before row.pole() below resets the same
        // variable. Comparing texts also lets one check serve every field type.
        CAoKontrolaPrvek podleRutiny(10);
        podleRutiny.m_nForma = row.forma;
        KontrolaLoad(row.typ, pole, podleRutiny, data.GetParamDDX());

        // Back to the start value, so that the table's result cannot be a leftover of the exchange
        // above.
        pole = row.pole();
        prvek.m_text = typed;
        ASSERT_EQ(KontrolaSave(row.typ, pole, prvek, data.GetParamDDX()), 0);
        CAoKontrolaPrvek podleTabulky(10);
        podleTabulky.m_nForma = row.forma;
        KontrolaLoad(row.typ, pole, podleTabulky, data.GetParamDDX());
        EXPECT_EQ(podleRutiny.m_text, podleTabulky.m_text);
    }
}

TEST_F(ExchangeControlTest, RefusedTextsFailTheExchangeWithTheTypesMessageAndKeepTheField)
{
    g_long = 42;
    edit->setText(QStringLiteral("abc"));
    EXPECT_FALSE(Exchange(true, 10, 5, &g_long, 1));
    EXPECT_EQ(zprava, platform::tr(6987));
    EXPECT_EQ(g_long, 42);
    // focusWidget() gives the child that last asked for focus even though the form is never shown,
    // so this checks that the refused edit gets the focus.
    EXPECT_EQ(form.focusWidget(), edit);

    // The plain form refuses an empty edit; the number forms read it as their empty value.
    edit->setText(QString());
    EXPECT_FALSE(Exchange(true, 10, 5, &g_long, 0));
    EXPECT_EQ(g_long, 42);
    EXPECT_TRUE(Exchange(true, 10, 5, &g_long, 2));
    EXPECT_EQ(g_long, -1);

    // -5 is a number, but a quint16 cannot hold it; a plain cast would store 65531. The field must
    // keep its 7.
    g_word = 7;
    edit->setText(QStringLiteral("-5"));
    EXPECT_FALSE(Exchange(true, 10, 7, &g_word, 1));
    EXPECT_EQ(zprava, platform::tr(6988));
    EXPECT_EQ(g_word, 7);
}

TEST_F(ExchangeControlTest, ClearsAnOrientationNumberAndATimeOfDayBeforeReadingThem)
{
    // An emptied edit leaves them empty: no number, no letter, a null time.
    g_orient.Set(12, QChar(u'a'));
    edit->setText(QString());
    ASSERT_TRUE(Exchange(true, 10, 23, &g_orient, 0));
    EXPECT_TRUE(g_orient.IsEqual(CAoCisloOrient(0, QChar())));

    // 30 December 1899 is day zero of COleDateTime, so this value is the bare time 8:15.
    g_datum = COleDateTime(1899, 12, 30, 8, 15, 0);
    ASSERT_TRUE(Exchange(true, 10, 12, &g_datum, 0));
    EXPECT_EQ(g_datum.GetStatus(), COleDateTime::null);

    // Shown, they are the values, not the cleared ones.
    g_orient.Set(7, QChar(u'c'));
    ASSERT_TRUE(Exchange(false, 10, 23, &g_orient, 0));
    EXPECT_EQ(edit->text(), QStringLiteral("7c"));
}

TEST_F(ExchangeControlTest, ListsAndCheckBoxesExchangeTheirSelection)
{
    // Type 53 goes by item data: 7 selects index 1, and index 0 reads back as 1.
    g_long = 7;
    ASSERT_TRUE(Exchange(false, 20, 53, &g_long, 0));
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);
    ASSERT_TRUE(Exchange(true, 20, 53, &g_long, 0));
    EXPECT_EQ(g_long, 1);

    // By index, through the type table.
    g_long = 1;
    // Type 52 takes the 1 as an index and selects the second item; taken as item data, it would
    // select the first.
    ASSERT_TRUE(Exchange(false, 20, 52, &g_long, 0));
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);
    ASSERT_TRUE(Exchange(true, 20, 52, &g_long, 0));
    EXPECT_EQ(g_long, 0);

    auto* check = new QCheckBox(&form);
    SetDlgCtrlID(check, 30);
    g_byte = 1;
    ASSERT_TRUE(Exchange(false, 30, 87, &g_byte, 0));
    EXPECT_TRUE(check->isChecked());
    check->setChecked(false);
    ASSERT_TRUE(Exchange(true, 30, 87, &g_byte, 0));
    EXPECT_EQ(g_byte, 0);
}

} // namespace
