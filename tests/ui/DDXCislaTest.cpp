/*
 * Runs the numeric and date exchange routines through a real line edit in both directions and pins
 * what they store, show and refuse. A test wraps a routine and its variable with Bind, or with a
 * lambda where other arguments are needed, and hands the result to DDXTestForm: Save sets the text
 * and stores it, Load returns the text shown. Variables are held by reference, so a value left by
 * one step is the starting point of the next and the steps depend on their order. A form's
 * messages pile up over its whole life, which is why several checks compare the full list.
 */
#include "ui/DDXCisla.h"

#include "DDXTestForm.h"
#include "common/CAoParamDDX.h"
#include "common/CBoObdobiVUziti.h"
#include "common/Datum.h"
#include "platform/StringTable.h"
#include "support/CriticalMessages.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Exchange = std::function<void(CDataExchange*)>;
constexpr int kId = DDXTestForm::kEditId;

// Turns a routine into the one-argument callable a form takes, with the control fixed to kId. The
// variable is captured by reference and must outlive the result. T is deduced from both arguments,
// so a variable of another type than the routine's, such as quint8 with DDX_Int, does not compile.
template <class T> Exchange Bind(void (*routine)(CDataExchange*, int, T&), T& value)
{
    return [routine, &value](CDataExchange* pDX) { routine(pDX, kId, value); };
}

} // namespace

// Plays one script over the 32-bit routines, which differ in two things: the number an empty edit
// stores and the number shown as an empty edit. The plain forms use 0 for both, the None forms -1
// for both, and IntZero stores 0 but shows it as a digit.
TEST(DDXCislaTest, ThreeEmptyDisplayVariants)
{
    struct Case
    {
        const char* name;
        void (*routine)(CDataExchange*, int, qint32&);
        qint32 emptyStores;
        QString zeroShows;
        QString minusOneShows;
    };
    const Case cases[] = {
        {"Int", DDX_Int, 0, "", "-1"},           {"IntZero", DDX_IntZero, 0, "0", "-1"},
        {"IntNone", DDX_IntNone, -1, "0", ""},   {"Long", DDX_Long, 0, "", "-1"},
        {"LongNone", DDX_LongNone, -1, "0", ""},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        DDXTestForm form;
        // 99 is none of the values expected below, so a save that left the variable alone would
        // fail the first check.
        qint32 value = 99;
        EXPECT_TRUE(form.Save("", Bind(item.routine, value)));
        EXPECT_EQ(value, item.emptyStores);
        EXPECT_TRUE(form.Save(" 42 ", Bind(item.routine, value)));
        EXPECT_EQ(value, 42);
        value = 0;
        EXPECT_EQ(form.Load(Bind(item.routine, value)), item.zeroShows);
        value = -1;
        EXPECT_EQ(form.Load(Bind(item.routine, value)), item.minusOneShows);
        EXPECT_TRUE(form.messages.isEmpty());
    }
}

// A refusal must do four things at once: report one message, keep the old value, skip the rest of
// the exchange and lead the user back to the field with its text selected.
TEST(DDXCislaTest, RefusedTextShowsMessageKeepsValueAndFocusesTheEdit)
{
    DDXTestForm form;
    form.dialog.show();
    QApplication::setActiveWindow(&form.dialog);
    // An edit has the focus only in an active window, so the focus check at the end means nothing
    // until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.dialog));
    // The focus starts on the other edit, so finding it on the exchanged one proves that the
    // refusal moved it.
    form.other->setFocus();

    qint32 value = 7;
    bool laterRan = false;
    // A lambda instead of Bind, to see whether anything after the refused routine still runs:
    // laterRan stays false, so control does not come back to the lambda.
    const bool accepted = form.Save("42a", [&](CDataExchange* pDX) {
        DDX_Int(pDX, kId, value);
        laterRan = true;
    });
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(laterRan);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(form.messages, QStringList{platform::tr(kMsgCislo)});
    // The comparison above reads the same string table on both sides and would pass with a wrong
    // text there; this one pins the wording itself.
    EXPECT_TRUE(form.messages.first().startsWith(u"Políčko je určeno pro zadání "));
    EXPECT_TRUE(form.edit->hasFocus());
    EXPECT_EQ(form.edit->selectedText(), u"42a");
}

// The message goes with the routine and not with the variable's type: UInt and ULong both fill a
// quint32, yet -5 gives the message of a positive number for the first and the general one for the
// second.
TEST(DDXCislaTest, RangesAndMessagesOfTheIntegerKinds)
{
    struct Case
    {
        const char* name;
        // A callable per row, because the variables differ in type. An accepted row also checks
        // the stored number, so true means both accepted and stored correctly.
        std::function<bool(DDXTestForm&)> save;
        int message; // 0: accepted
    };
    const Case cases[] = {
        {"Byte 255",
         [](DDXTestForm& f) {
             quint8 v = 0;
             return f.Save("255", Bind(DDX_Byte, v)) && v == 255;
         },
         0},
        {"Byte 256",
         [](DDXTestForm& f) {
             quint8 v = 0;
             return f.Save("256", Bind(DDX_Byte, v));
         },
         kMsgCislo},
        {"Short 40000",
         [](DDXTestForm& f) {
             qint16 v = 0;
             return f.Save("40000", Bind(DDX_Short, v));
         },
         kMsgCislo},
        {"Word 70000",
         [](DDXTestForm& f) {
             quint16 v = 0;
             return f.Save("70000", Bind(DDX_Word, v));
         },
         kMsgKladneCislo},
        {"UInt -5",
         [](DDXTestForm& f) {
             quint32 v = 0;
             return f.Save("-5", Bind(DDX_UInt, v));
         },
         kMsgKladneCislo},
        {"ULong -5",
         [](DDXTestForm& f) {
             quint32 v = 0;
             return f.Save("-5", Bind(DDX_ULong, v));
         },
         kMsgCislo},
        {"UInt max",
         [](DDXTestForm& f) {
             quint32 v = 0;
             return f.Save("4294967295", Bind(DDX_UInt, v)) && v == 4294967295u;
         },
         0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // A new form for each row keeps the message list down to what this row reported.
        DDXTestForm form;
        EXPECT_EQ(item.save(form), item.message == 0);
        EXPECT_EQ(form.messages,
                  item.message == 0 ? QStringList() : QStringList{platform::tr(item.message)});
    }
}

// An empty edit stores the type's value with all bits set, apart from the signed 16-bit form. Only
// some forms turn that value back into an empty edit: 255 and 65535 come back as digits, while
// 4294967295 comes back empty.
TEST(DDXCislaTest, NoneFormsOfNarrowTypesStoreAllOnes)
{
    DDXTestForm form;
    quint8 byteValue = 3;
    EXPECT_TRUE(form.Save("", Bind(DDX_ByteNone, byteValue)));
    EXPECT_EQ(byteValue, 255);
    EXPECT_EQ(form.Load(Bind(DDX_ByteNone, byteValue)), u"255");

    quint16 wordValue = 3;
    EXPECT_TRUE(form.Save(" ", Bind(DDX_WordNone, wordValue)));
    EXPECT_EQ(wordValue, 65535);
    EXPECT_EQ(form.Load(Bind(DDX_WordNone, wordValue)), u"65535");

    // The 16-bit None form keeps 0 as its empty value.
    qint16 shortValue = 3;
    EXPECT_TRUE(form.Save("", Bind(DDX_ShortNone, shortValue)));
    EXPECT_EQ(shortValue, 0);
    EXPECT_EQ(form.Load(Bind(DDX_ShortNone, shortValue)), u"");

    quint32 uintValue = 3;
    EXPECT_TRUE(form.Save("", Bind(DDX_UIntNone, uintValue)));
    EXPECT_EQ(uintValue, 4294967295u);
    EXPECT_EQ(form.Load(Bind(DDX_UIntNone, uintValue)), u"");

    // 64-bit values always show, the empty value too.
    qint64 bigValue = 3;
    EXPECT_TRUE(form.Save("", Bind(DDX_Int64None, bigValue)));
    EXPECT_EQ(bigValue, -1);
    EXPECT_EQ(form.Load(Bind(DDX_Int64None, bigValue)), u"-1");
    bigValue = 0;
    EXPECT_EQ(form.Load(Bind(DDX_Int64, bigValue)), u"0");
    // 12345678901 does not fit in 32 bits, so narrowing on the way would show up here.
    EXPECT_TRUE(form.Save("12345678901", Bind(DDX_Int64, bigValue)));
    EXPECT_EQ(bigValue, 12345678901LL);
}

// The decimal separator is a comma, and a point is refused. Empty text is accepted, but text of
// blanks alone is refused, unlike in the integer form DDX_WordNone.
TEST(DDXCislaTest, RealNumbers)
{
    DDXTestForm form;
    double value = 9.0;
    EXPECT_TRUE(form.Save("1,5", Bind(DDX_Double, value)));
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_FALSE(form.Save("1.5", Bind(DDX_Double, value)));
    EXPECT_FALSE(form.Save("  ", Bind(DDX_Double, value)));
    EXPECT_DOUBLE_EQ(value, 1.5);
    // One message for each of the two refusals above; the accepted 1,5 added none.
    EXPECT_EQ(form.messages, QStringList(2, platform::tr(kMsgDesetinneCislo)));

    EXPECT_TRUE(form.Save("", Bind(DDX_Double, value)));
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_EQ(form.Load(Bind(DDX_Double, value)), u"");
    // The same stored 0 shows as an empty edit in the plain form and as a digit in the Zero form.
    EXPECT_EQ(form.Load(Bind(DDX_DoubleZero, value)), u"0");
    EXPECT_TRUE(form.Save("", Bind(DDX_DoubleNone, value)));
    EXPECT_DOUBLE_EQ(value, -1.0);
    EXPECT_EQ(form.Load(Bind(DDX_DoubleNone, value)), u"");

    value = 1.0 / 3.0;
    EXPECT_EQ(form.Load(Bind(DDX_Double, value)), u"0,333333333333333");
    float single = 1.0f / 3.0f;
    EXPECT_EQ(form.Load(Bind(DDX_Float, single)), u"0,333333");
    EXPECT_TRUE(form.Save("", Bind(DDX_FloatNone, single)));
    EXPECT_FLOAT_EQ(single, -1.0f);
    // 1e300 fits in a double but lies far beyond a float's largest value, about 3.4e38.
    EXPECT_FALSE(form.Save("1e300", Bind(DDX_Float, single)));
}

// The variables count halves or hundredths of the number shown: 3 halves show as 1,5 and 1235
// hundredths stand for 12,35.
TEST(DDXCislaTest, HalvesAndHundredths)
{
    DDXTestForm form;
    qint16 halves = 3;
    EXPECT_EQ(form.Load(Bind(DDX_Half, halves)), u"1,5");
    EXPECT_TRUE(form.Save("10,25", Bind(DDX_Half, halves)));
    EXPECT_EQ(halves, 21); // 20.5 rounded half away from zero
    halves = 0;
    EXPECT_EQ(form.Load(Bind(DDX_Half, halves)), u"");
    EXPECT_EQ(form.Load(Bind(DDX_HalfZero, halves)), u"0");
    EXPECT_FALSE(form.Save("", Bind(DDX_HalfZero, halves)));
    // The empty value is -2 halves, that is -1 in the unit shown. The hundredths below differ:
    // their empty value is a raw -1.
    halves = -2;
    EXPECT_EQ(form.Load(Bind(DDX_HalfNone, halves)), u"");
    halves = 5;
    EXPECT_TRUE(form.Save("", Bind(DDX_HalfNone, halves)));
    EXPECT_EQ(halves, -2);
    // 20000 would be 40000 halves, above the 32767 a qint16 holds; the variable keeps its -2.
    EXPECT_FALSE(form.Save("20000", Bind(DDX_Half, halves)));
    EXPECT_EQ(halves, -2);

    qint32 hundredths = 0;
    EXPECT_TRUE(form.Save("12,345", Bind(DDX_HundredthsNone, hundredths)));
    // 12,345 is 1234.5 hundredths, rounded up to 1235.
    EXPECT_EQ(hundredths, 1235);
    EXPECT_TRUE(form.Save("", Bind(DDX_HundredthsNone, hundredths)));
    EXPECT_EQ(hundredths, -1);
    EXPECT_EQ(form.Load(Bind(DDX_HundredthsNone, hundredths)), u"");
    // -1,00 is an amount of its own, not the empty value.
    EXPECT_TRUE(form.Save("-1", Bind(DDX_HundredthsNone, hundredths)));
    EXPECT_EQ(hundredths, -100);
    EXPECT_EQ(form.Load(Bind(DDX_HundredthsNone, hundredths)), u"-1");
}

// These forms cut a number to the variable's width where DDX_Word refuses it: 70000 is stored as
// 4464.
TEST(DDXCislaTest, FrameworkStyleUnsignedExchanges)
{
    DDXTestForm form;
    quint16 word = 1;
    EXPECT_FALSE(form.Save("  ", Bind(DDX_WordStd, word)));
    EXPECT_EQ(form.messages, QStringList{platform::tr(kMsgKladneCislo)});
    EXPECT_TRUE(form.Save("70000", Bind(DDX_WordStd, word)));
    EXPECT_EQ(word, 70000 & 0xFFFF);
    qint16 signedValue = -1;
    // The -1 is widened to 32 bits and shown unsigned; saving that text keeps the low 16 bits,
    // which are -1 again.
    EXPECT_EQ(form.Load(Bind(DDX_ShortStd, signedValue)), u"4294967295");
    EXPECT_TRUE(form.Save("4294967295", Bind(DDX_ShortStd, signedValue)));
    EXPECT_EQ(signedValue, -1);
}

// A refused date behaves unlike a refused number: the variable becomes null instead of keeping its
// old value.
TEST(DDXCislaTest, DatesAndMonthPeriods)
{
    class Obdobi : public CBoObdobiVUziti
    {
    public:
        // The period in use supplies the missing month and year, so typing 17 means 17 March 2026.
        CAoObdobi GetObdobiVUziti() const override { return CAoObdobi(3, 2026); }
    } obdobi;
    const CAoParamCasovyStavDDX param(&obdobi);
    DDXTestForm form;
    COleDateTime datum = InitDatumNull();
    const auto exchangeDatum = [&](CDataExchange* pDX) { DDX_Datum(pDX, kId, datum, &param); };
    EXPECT_TRUE(form.Save("17", exchangeDatum));
    EXPECT_EQ(GetDatumInt(datum), 20260317);
    EXPECT_EQ(form.Load(exchangeDatum), u"17. 3.2026");
    EXPECT_FALSE(form.Save("31.2.2026", exchangeDatum));
    EXPECT_EQ(datum.GetStatus(), COleDateTime::null);
    EXPECT_EQ(form.messages, QStringList{platform::tr(kMsgDatum)});
    EXPECT_EQ(form.Load(exchangeDatum), u"");

    COleDateTime obdobiDatum = InitDatumNull();
    const auto exchangeObdobi = [&](CDataExchange* pDX) { DDX_MesicRok(pDX, kId, obdobiDatum); };
    EXPECT_TRUE(form.Save("3/1999", exchangeObdobi));
    // A month is stored as its first day.
    EXPECT_EQ(GetDatumInt(obdobiDatum), 19990301);
    EXPECT_EQ(form.Load(exchangeObdobi), u"3/1999");
    EXPECT_FALSE(form.Save("3/99", exchangeObdobi));
    // Only the last message is compared, since the refused date above left its own in the list.
    EXPECT_EQ(form.messages.last(), platform::tr(kMsgObdobi));

    obdobiDatum = InitDatumFromInt(19990301);
    const auto show = [&](CDataExchange* pDX) { DDX_MesicRokZobraz(pDX, kId, obdobiDatum); };
    EXPECT_EQ(form.Load(show), u"3.1999");
    // This routine only shows: a save accepts whatever the edit holds and leaves the date as it
    // was.
    EXPECT_TRUE(form.Save("anything", show));
    EXPECT_EQ(GetDatumInt(obdobiDatum), 19990301);
}

TEST(DDXCislaTest, ExchangesTextOfLabelsAndFailsOnMissingControl)
{
    DDXTestForm form;
    auto* label = new QLabel(&form.dialog);
    SetDlgCtrlID(label, 200);
    qint32 value = 12;
    UpdateData(&form.dialog, false, [&](CDataExchange* pDX) { DDX_Int(pDX, 200, value); });
    EXPECT_EQ(label->text(), u"12");
    // The missing control 999 is reported as a critical message, so the object that gathers those
    // has to exist before the exchange runs.
    ExpectedCriticalMessages critical;
    EXPECT_FALSE(UpdateData(
        &form.dialog, true, [&](CDataExchange* pDX) { DDX_Int(pDX, 999, value); },
        form.Collector()));
    EXPECT_EQ(value, 12);
    EXPECT_EQ(critical.messages.size(), 1);
}

// The label's text loses its mnemonic ampersand and closing colon before it is added on a line of
// its own below the message.
TEST(DDXCislaTest, TheMessageOfARefusedNumberNamesTheFieldByItsLabel)
{
    // A field labelled in a form layout, and one whose label names it as its buddy.
    DDXTestForm form;
    auto* rozvrh = new QFormLayout(&form.dialog);
    rozvrh->addRow(QStringLiteral("&Měsíční sazba [Kč]:"), form.edit);
    form.dialog.show();
    QApplication::setActiveWindow(&form.dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.dialog));
    form.edit->setFocus();
    QTest::keyClicks(form.edit, QStringLiteral("12 000,5x"));
    double sazba = 0.0;
    // UpdateData is called directly because Save would overwrite the text typed by the key clicks.
    EXPECT_FALSE(UpdateData(&form.dialog, true, Bind(DDX_Double, sazba), form.Collector()));
    EXPECT_EQ(form.messages, QStringList{platform::tr(kMsgDesetinneCislo) +
                                         QStringLiteral("\nPole: Měsíční sazba [Kč]")});

    DDXTestForm druhy;
    auto* popis = new QLabel(QStringLiteral("Počet &dětí"), &druhy.dialog);
    popis->setBuddy(druhy.edit);
    qint32 pocet = 0;
    EXPECT_FALSE(druhy.Save(QStringLiteral("dvě"), Bind(DDX_Int, pocet)));
    EXPECT_EQ(druhy.messages,
              QStringList{platform::tr(kMsgCislo) + QStringLiteral("\nPole: Počet dětí")});
}
