/*
 * Checks the exchange between a bound field and a control: KontrolaLoad turns the field's value
 * into the control's text or index, and KontrolaSave reads it back and returns 0 or a message
 * number. CAoKontrolaPrvek stands for the control, so the tests set and read its members directly.
 * One list of sample rows serves two tests: the first round trips each row through its text, and
 * the last takes the remaining codes from the type table and ends by comparing the count of
 * covered codes with the table's size. A code added to that table is therefore exercised by the
 * last test unless it gets a row here.
 */
#include "forms/KontrolaTypy.h"

#include "common/CAoCisloOrient.h"
#include "common/CAoParamDDX.h"
#include "forms/CAoKontrolaPrvek.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

namespace {

// One field of every kind a rule can bind, so each table row can point at its own.
struct KontrolaTypyPole
{
    // A rule holds a pointer to one of these members, and the index of that pointer's type within
    // KontrolaPole is what the type table gives as the field kind. The initial values matter too,
    // because assigning a fresh struct is how a test wipes a target.
    QString text;
    quint8 byte = 0;
    qint16 shortValue = 0;
    quint16 word = 0;
    qint32 longValue = 0;
    quint32 ulong = 0;
    qint64 int64 = 0;
    float real = 0;
    double dvojite = 0;
    COleDateTime datum;
    CAoCisloOrient orient;
};

// A value of the code's field (set into `pole`), the text the control shows for it, the form
// of the rule, and a text the type refuses (empty: no text is refused).
struct KontrolaTypyRadek
{
    // Codes must not repeat between rows, because the last test counts rows against the size of
    // the type table.
    int kod;
    // Copied into the control before each load and save, as the same number can show or read
    // differently under another form.
    int forma;
    // Writes the sample value into the struct it is given and returns a pointer into that same
    // struct, so the struct has to outlive the returned KontrolaPole.
    std::function<KontrolaPole(KontrolaTypyPole&)> nastav;
    // A null string skips the comparison with a fixed text, and the row is then checked by its
    // round trip alone. An expected empty text would have to be a non-null empty string.
    QString zobrazeno;
    // Has to be refused under the row's own form. When it is empty, the test also expects the type
    // to have no message of its own.
    QString chybny;
};

COleDateTime KontrolaTypyDatum(int rok, int mesic, int den, int hod = 0, int min = 0)
{
    COleDateTime datum;
    datum.SetDateTime(rok, mesic, den, hod, min, 0);
    return datum;
}

std::vector<KontrolaTypyRadek> KontrolaTypyRadky()
{
    using P = KontrolaTypyPole;
    // Codes 1 to 23 and 25 to 31 have rows. Code 24 is missing on purpose: it shows a date but
    // does not store one, so it cannot be read back and is checked at the end of the last test.
    return {
        {1,
         0,
         [](P& p) {
             p.text = u"Novák"_qs;
             return KontrolaPole(&p.text);
         },
         u"Novák"_qs,
         {}},
        {2, 0,
         [](P& p) {
             p.shortValue = -12;
             return KontrolaPole(&p.shortValue);
         },
         u"-12"_qs, u"x"_qs},
        {3, 0,
         [](P& p) {
             p.ulong = 400000;
             return KontrolaPole(&p.ulong);
         },
         u"400000"_qs, u"-1"_qs},
        {4, 0,
         [](P& p) {
             p.ulong = 7;
             return KontrolaPole(&p.ulong);
         },
         u"7"_qs, u"a7"_qs},
        {5, 1,
         [](P& p) {
             p.longValue = -70000;
             return KontrolaPole(&p.longValue);
         },
         u"-70000"_qs, u"1,5"_qs},
        {6, 3,
         [](P& p) {
             // Form 3 shows a zero as "0" instead of hiding it. The refused 40000 is a well formed
             // number that exceeds the 32767 a qint16 can hold.
             p.shortValue = 0;
             return KontrolaPole(&p.shortValue);
         },
         u"0"_qs, u"40000"_qs},
        {7, 0,
         [](P& p) {
             // The largest quint16; the refused 65536 is the first value that would wrap to 0 if
             // the range were not checked. The 255 and 256 of the next row do the same for a
             // quint8.
             p.word = 65535;
             return KontrolaPole(&p.word);
         },
         u"65535"_qs, u"65536"_qs},
        {8, 0,
         [](P& p) {
             p.byte = 255;
             return KontrolaPole(&p.byte);
         },
         u"255"_qs, u"256"_qs},
        {9, 0,
         [](P& p) {
             // 2.5 is exact in binary, so no rounding can disturb the shown text. The decimal sign
             // is a comma, and the same number written with a point is refused.
             p.real = 2.5f;
             return KontrolaPole(&p.real);
         },
         u"2,5"_qs, u"2.5"_qs},
        {10, 0,
         [](P& p) {
             p.dvojite = 1234.75;
             return KontrolaPole(&p.dvojite);
         },
         u"1234,75"_qs, u"x1"_qs},
        {11, 0,
         [](P& p) {
             // A month of one digit is padded with a space, which the read-back has to accept.
             p.datum = KontrolaTypyDatum(2009, 3, 12);
             return KontrolaPole(&p.datum);
         },
         u"12. 3.2009"_qs, u"32.13.2009"_qs},
        {12, 0,
         [](P& p) {
             // 30 December 1899 is day zero of OLE dates, so this value is a bare time of day:
             // 7:30 is 0.3125 of a day.
             p.datum = KontrolaTypyDatum(1899, 12, 30, 7, 30);
             return KontrolaPole(&p.datum);
         },
         u"7:30"_qs, u"ab:cd"_qs},
        {13, 0,
         [](P& p) {
             // The field holds the bare digits and the space belongs to the shown text. The
             // refused text consists of digits too, but there are sixteen of them.
             p.text = u"11000"_qs;
             return KontrolaPole(&p.text);
         },
         u"110 00"_qs, u"1234567890123456"_qs},
        {14, 0,
         [](P& p) {
             p.text = u"19-2000145-399"_qs;
             return KontrolaPole(&p.text);
         },
         u"19-2000145-399"_qs, u"1234567890123456789012"_qs},
        {15, 0,
         [](P& p) {
             // The text carries no day, so the sample uses the first of the month.
             p.datum = KontrolaTypyDatum(1999, 3, 1);
             return KontrolaPole(&p.datum);
         },
         u"3/1999"_qs, u"13/1999"_qs},
        {16,
         0,
         [](P& p) {
             p.ulong = 3 * 512 + 120;
             return KontrolaPole(&p.ulong);
         },
         {},
         u"a/b"_qs},
        {17,
         0,
         [](P& p) {
             p.word = 450;
             return KontrolaPole(&p.word);
         },
         {},
         u"x:y"_qs},
        {18,
         0,
         [](P& p) {
             p.shortValue = 90;
             return KontrolaPole(&p.shortValue);
         },
         {},
         u"x:y"_qs},
        {19,
         0,
         [](P& p) {
             p.longValue = 600;
             return KontrolaPole(&p.longValue);
         },
         {},
         u"x:y"_qs},
        {20, 1,
         [](P& p) {
             // The field counts hundredths: 123450 is 1234.50, shown without the trailing zero.
             p.longValue = 123450;
             return KontrolaPole(&p.longValue);
         },
         u"1234,5"_qs, u"12a"_qs},
        {21,
         0,
         [](P& p) {
             p.text = u"Eva"_qs;
             return KontrolaPole(&p.text);
         },
         u"Eva"_qs,
         {}},
        {22,
         0,
         [](P& p) {
             // The slash is put in after the sixth digit for display; the field is set without it.
             p.text = u"7103151234"_qs;
             return KontrolaPole(&p.text);
         },
         u"710315/1234"_qs,
         {}},
        {23,
         0,
         [](P& p) {
             p.orient = CAoCisloOrient(12, u'a');
             return KontrolaPole(&p.orient);
         },
         {},
         u"a12"_qs},
        {25, 0,
         [](P& p) {
             p.ulong = 1234;
             return KontrolaPole(&p.ulong);
         },
         u"1234"_qs, u"1/40000"_qs},
        {26,
         0,
         [](P& p) {
             p.text = u"ABC12"_qs;
             return KontrolaPole(&p.text);
         },
         u"ABC12"_qs,
         {}},
        {27, 1,
         [](P& p) {
             // The field counts halves: 3 is shown as 1,5.
             p.shortValue = 3;
             return KontrolaPole(&p.shortValue);
         },
         u"1,5"_qs, u"půl"_qs},
        {28,
         0,
         [](P& p) {
             p.word = 202;
             return KontrolaPole(&p.word);
         },
         {},
         u"x/y"_qs},
        {29, 0,
         [](P& p) {
             p.text = u"12345"_qs;
             return KontrolaPole(&p.text);
         },
         u"12345"_qs, u"12a"_qs},
        {30, 0,
         [](P& p) {
             // The value is text, so its leading zeros have to survive the round trip; going
             // through a number would turn 0042 into 42.
             p.text = u"0042"_qs;
             return KontrolaPole(&p.text);
         },
         u"0042"_qs, u"4 2"_qs},
        {31, 0,
         [](P& p) {
             // Lies beyond the range of 32 bits, so a conversion through a qint32 anywhere on the
             // way would change it.
             p.int64 = -5000000000LL;
             return KontrolaPole(&p.int64);
         },
         u"-5000000000"_qs, u"1e"_qs},
    };
}

class KontrolaTypyTest : public ::testing::Test
{
protected:
    CAoParamDDX param;
};

// Every text type shows its value, reads the shown text back to the same value, and refuses a
// malformed text with the message its table row names, leaving the field as it was.
TEST_F(KontrolaTypyTest, TextFormsRoundTripAndRefuseWithTheTypesMessage)
{
    for (const KontrolaTypyRadek& radek : KontrolaTypyRadky()) {
        SCOPED_TRACE(radek.kod);
        const KontrolaTyp* typ = FindKontrolaTyp(radek.kod);
        ASSERT_NE(typ, nullptr);
        KontrolaTypyPole zdroj;
        const KontrolaPole pole = radek.nastav(zdroj);
        // Checks the row itself first: a pointer of another kind than the table names would make
        // the load refuse the field.
        ASSERT_EQ(pole.index(), typ->pole);
        CAoKontrolaPrvek prvek(100);
        prvek.m_nForma = radek.forma;
        ASSERT_TRUE(KontrolaLoad(radek.kod, pole, prvek, param));
        // Tests for null, not for empty, so that a row without an expected text is told apart from
        // one that expects an empty text.
        if (!radek.zobrazeno.isNull()) {
            EXPECT_EQ(prvek.m_text, radek.zobrazeno);
        }

        // The target starts empty, so the read-back has to bring the value.
        KontrolaTypyPole cil;
        // The order matters: the setter is called for the pointer it returns, and the assignment
        // after it wipes the value it wrote. The member keeps its address, so the pointer stays
        // valid.
        const KontrolaPole cilPole = radek.nastav(cil);
        cil = KontrolaTypyPole();
        EXPECT_EQ(KontrolaSave(radek.kod, cilPole, prvek, param), 0) << prvek.m_text.toStdString();
        // The rows bind different C++ types, so the values are compared through their text: the
        // target is loaded into a second control, which must show what the first one did.
        CAoKontrolaPrvek zpet(100);
        zpet.m_nForma = radek.forma;
        KontrolaLoad(radek.kod, cilPole, zpet, param);
        EXPECT_EQ(zpet.m_text, prvek.m_text);

        if (radek.chybny.isEmpty()) {
            EXPECT_EQ(typ->zprava, 0);
            continue;
        }
        CAoKontrolaPrvek chybny(100);
        chybny.m_nForma = radek.forma;
        chybny.m_text = radek.chybny;
        // Holds the row's valid value while the bad text is saved over it. Its text is taken
        // before and after the refusal, and equal texts show that the field was not changed.
        KontrolaTypyPole beze;
        const KontrolaPole bezePole = radek.nastav(beze);
        CAoKontrolaPrvek pred(100);
        pred.m_nForma = radek.forma;
        KontrolaLoad(radek.kod, bezePole, pred, param);
        EXPECT_EQ(KontrolaSave(radek.kod, bezePole, chybny, param), typ->zprava);
        EXPECT_NE(typ->zprava, 0);
        // The message number must also lead to a real text in the string table, or the user would
        // be shown an empty message.
        EXPECT_FALSE(platform::tr(typ->zprava).isEmpty());
        CAoKontrolaPrvek po(100);
        po.m_nForma = radek.forma;
        KontrolaLoad(radek.kod, bezePole, po, param);
        EXPECT_EQ(po.m_text, pred.m_text);
    }
}

// UTF-16 writes characters above U+FFFF as a high surrogate followed by a low one. A half without
// its partner encodes no character, while the complete pair D83D DE00 is ordinary text and has to
// pass.
TEST_F(KontrolaTypyTest, ATextWithALoneSurrogateOrANoncharacterIsRefusedOnEntry)
{
    const struct
    {
        const char* popis;
        QString text;
        bool platny;
    } pripady[] = {
        {"plain", QStringLiteral("Novák"), true},
        {"a pair", QStringLiteral("A") + QChar(0xD83D) + QChar(0xDE00), true},
        {"high alone at the end", QStringLiteral("Nov") + QChar(0xD800), false},
        {"high before a letter", QString(QChar(0xD800)) + u'a', false},
        {"low alone", QStringLiteral("a") + QChar(0xDC00) + u'b', false},
        {"U+FFFF", QStringLiteral("x") + QChar(0xFFFF), false},
        {"U+FFFE", QString(QChar(0xFFFE)), false},
    };
    // Free text, a name and a list box by text: each keeps its value on a refusal.
    for (const int kod : {1, 21, 60}) {
        for (const auto& p : pripady) {
            SCOPED_TRACE(std::string(p.popis) + " / " + std::to_string(kod));
            // Set anew for each case, so a value stored by an accepted text cannot hide a wrong
            // store in the next one.
            QString pole = QStringLiteral("puvodni");
            CAoKontrolaPrvek prvek(100);
            prvek.m_text = p.text;
            bool zmena = false;
            const int zprava = KontrolaSave(kod, KontrolaPole(&pole), prvek, param, &zmena);
            if (p.platny) {
                EXPECT_EQ(zprava, 0);
                continue;
            }
            // Codes 1 and 21 have no message of their own in the type table, so this refusal comes
            // on top of the one the table describes.
            EXPECT_EQ(zprava, 16987);
            EXPECT_EQ(platform::tr(zprava), QStringLiteral("Text obsahuje neplatný znak!"));
            EXPECT_EQ(pole, QStringLiteral("puvodni"));
            EXPECT_FALSE(zmena);
        }
    }
}

// The number forms of a rule's linked value: 0 shows every value and refuses an empty text,
// 1 shows zero as empty and reads empty as zero, 2 does the same with the "none" value, 3
// shows every value and reads empty as zero.
TEST_F(KontrolaTypyTest, NumberFormsDecideTheEmptyTextAndTheEmptyValue)
{
    struct Pripad
    {
        int kod;
        int forma;
        qint64 hodnota;
        const char16_t* zobrazeno;
        qint64 zPrazdneho; // -99: an empty text is refused
    };
    // The "none" value of form 2 depends on the code: -1 for 5 and 20, 255 for 8, 65535 for 7, 0
    // for 2 and -2 for 27. Under form 2, code 5 therefore shows 0 as "0" and hides only -1.
    const Pripad pripady[] = {
        {5, 0, 0, u"0", -99}, {5, 1, 0, u"", 0},         {5, 2, -1, u"", -1},
        {5, 2, 0, u"0", -1},  {5, 3, 0, u"0", 0},        {8, 2, 255, u"", 255},
        {2, 2, 0, u"", 0},    {7, 2, 65535, u"", 65535}, {20, 2, -1, u"", -1},
        {20, 1, 0, u"", 0},   {27, 2, -2, u"", -2},      {27, 1, 0, u"", 0},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(testing::Message() << pripad.kod << " form " << pripad.forma);
        // The sample is converted to each width, but only the variable that the code's pointer
        // selects below takes part in the exchange.
        qint32 longValue = qint32(pripad.hodnota);
        quint8 byte = quint8(pripad.hodnota);
        qint16 shortValue = qint16(pripad.hodnota);
        quint16 word = quint16(pripad.hodnota);
        KontrolaPole pole;
        if (pripad.kod == 8)
            pole = &byte;
        else if (pripad.kod == 2 || pripad.kod == 27)
            pole = &shortValue;
        else if (pripad.kod == 7)
            pole = &word;
        else
            pole = &longValue;
        CAoKontrolaPrvek prvek(1);
        prvek.m_nForma = pripad.forma;
        KontrolaLoad(pripad.kod, pole, prvek, param);
        EXPECT_EQ(prvek.m_text, QString::fromUtf16(pripad.zobrazeno));

        prvek.m_text.clear();
        // 77 is neither a sample nor an expected result, so a field still holding 77 after the
        // save was not written.
        longValue = 77;
        byte = 77;
        shortValue = 77;
        word = 77;
        const int zprava = KontrolaSave(pripad.kod, pole, prvek, param);
        const qint64 ulozeno = pripad.kod == 8                         ? byte
                               : pripad.kod == 7                       ? word
                               : (pripad.kod == 2 || pripad.kod == 27) ? shortValue
                                                                       : longValue;
        if (pripad.zPrazdneho == -99) {
            EXPECT_EQ(zprava, FindKontrolaTyp(pripad.kod)->zprava);
            EXPECT_EQ(ulozeno, 77);
        } else {
            EXPECT_EQ(zprava, 0);
            EXPECT_EQ(ulozeno, pripad.zPrazdneho);
        }
    }
}

// Lists, combos, tabs and check boxes exchange the chosen index or its item's data.
TEST_F(KontrolaTypyTest, ListTypesExchangeIndexOrItemData)
{
    // One control serves the list steps below and its chosen index carries over from step to step,
    // so their order matters.
    CAoKontrolaPrvek prvek(1);
    prvek.m_polozky = {u"A"_qs, u"B"_qs, u"C"_qs};
    prvek.m_data = {10, 20, 30};

    // 20 is the data of the second item, hence index 1.
    qint32 data = 20;
    KontrolaLoad(53, &data, prvek, param);
    EXPECT_EQ(prvek.m_nIndex, 1);
    data = 99; // no item carries it: nothing chosen, and nothing chosen reads back as 0
    KontrolaLoad(53, &data, prvek, param);
    EXPECT_EQ(prvek.m_nIndex, -1);
    EXPECT_EQ(KontrolaSave(53, &data, prvek, param), 0);
    EXPECT_EQ(data, 0);

    // The same item data goes into a narrower field here: index 2 selects 30, which fits a byte.
    quint8 byte = 0;
    prvek.m_nIndex = 2;
    KontrolaSave(55, &byte, prvek, param);
    EXPECT_EQ(byte, 30);

    // Code 51 matches and stores the item's text and leaves the item data aside.
    QString text = u"C"_qs;
    KontrolaLoad(51, &text, prvek, param);
    EXPECT_EQ(prvek.m_nIndex, 2);
    prvek.m_nIndex = 0;
    KontrolaSave(51, &text, prvek, param);
    EXPECT_EQ(text, u"A"_qs);

    // A check box has no items; its state travels in the index, 1 for checked and 0 for unchecked.
    // The change flag is raised because the stored 1 becomes 0.
    qint32 zaskrtnuto = 1;
    CAoKontrolaPrvek check(2);
    KontrolaLoad(80, &zaskrtnuto, check, param);
    EXPECT_EQ(check.m_nIndex, 1);
    check.m_nIndex = 0;
    bool zmena = false;
    KontrolaSave(80, &zaskrtnuto, check, param, &zmena);
    EXPECT_EQ(zaskrtnuto, 0);
    EXPECT_TRUE(zmena);
}

// A field of the wrong C++ type is refused by the load and left alone by the read-back.
TEST_F(KontrolaTypyTest, FieldOfAnotherKindIsNotTouched)
{
    QString text = u"abc"_qs;
    CAoKontrolaPrvek prvek(1);
    // "12" is a valid number for code 5, so the refusal is due to the field's type and not to the
    // text. The save still returns 0, so its result does not tell a caller that nothing was
    // stored.
    prvek.m_text = u"12"_qs;
    EXPECT_FALSE(KontrolaLoad(5, &text, prvek, param));
    EXPECT_EQ(KontrolaSave(5, &text, prvek, param), 0);
    EXPECT_EQ(text, u"abc"_qs);
}

TEST_F(KontrolaTypyTest, RuleClassesAndMasks)
{
    // The pairs sit on the borders of the classes: 48 is the last text code and 69 the last value
    // code.
    EXPECT_TRUE(IsTextTyp(48));
    EXPECT_FALSE(IsTextTyp(49));
    EXPECT_TRUE(IsValueTyp(69));
    EXPECT_FALSE(IsValueTyp(70));
    EXPECT_TRUE(IsEditTyp(31));
    EXPECT_FALSE(IsEditTyp(50));
    EXPECT_FALSE(IsValueTyp(-1)); // compared as unsigned
    EXPECT_EQ(GetInputMask(22), u"999999/9990"_qs);
    EXPECT_EQ(GetInputMask(29), u"9"_qs + QString(19, u'0'));

    // The caret stands behind the seventh digit. The mask inserts a slash after the sixth, so the
    // same place in the result is one further, at 8.
    int caret = 7;
    EXPECT_EQ(ApplyInputMask(u"7103151234"_qs, GetInputMask(22), &caret), u"710315/1234"_qs);
    EXPECT_EQ(caret, 8);
    // Characters that do not fit a digit position are dropped and the next ones move up, so a1b2
    // gives 12.
    EXPECT_EQ(ApplyInputMask(u"a1b2"_qs, u"99"_qs), u"12"_qs);
    // The first position turns the letter into a capital. The text ends before the mask does, and
    // the result ends with it.
    EXPECT_EQ(ApplyInputMask(u"ab"_qs, u"AaX"_qs), u"Ab"_qs);
}

} // namespace

#include "common/CAoObdobi.h"
#include "forms/ObdobiKod.h"

namespace {

TEST(KontrolaTypyObdobiTest, MakeObdobiSplitsThePackedPeriod)
{
    // The period is packed as years since 2000 times 100 plus the month: 903 is 9 * 100 + 3, March
    // 2009. Zero is not rejected; it gives month 0 of the year 2000.
    CAoObdobi obdobi;
    MakeObdobi(obdobi, 903);
    EXPECT_EQ(obdobi.mesic, 3);
    EXPECT_EQ(obdobi.rok, 2009);
    MakeObdobi(obdobi, 1012);
    EXPECT_EQ(obdobi.mesic, 12);
    EXPECT_EQ(obdobi.rok, 2010);
    MakeObdobi(obdobi, 0);
    EXPECT_EQ(obdobi.mesic, 0);
    EXPECT_EQ(obdobi.rok, 2000);
}

} // namespace

namespace {

// The codes without a text form: every one reads back what it shows (lists and check boxes by
// index or item data, pickers by date), the shown-only codes show and never store, and the
// state-only codes exchange nothing. Together with the text rows this covers the whole table.
TEST_F(KontrolaTypyTest, EveryOtherCodeRoundTripsThroughItsControl)
{
    // Starts with the codes that have text rows; the loop skips those and adds each other code it
    // meets.
    QList<int> pokryto;
    for (const KontrolaTypyRadek& radek : KontrolaTypyRadky())
        pokryto.append(radek.kod);

    COleDateTime den;
    den.SetDateTime(2009, 3, 12, 7, 30, 0);
    for (const KontrolaTyp& typ : GetKontrolaTypy()) {
        if (pokryto.contains(typ.kod))
            continue;
        SCOPED_TRACE(typ.kod);
        pokryto.append(typ.kod);
        CAoKontrolaPrvek prvek(7);
        prvek.m_polozky = {u"A"_qs, u"B"_qs, u"C"_qs};
        prvek.m_data = {10, 20, 30};
        // These codes exchange the position in the list and the check codes a 0 or 1; the other
        // numeric codes exchange the item's data.
        const bool index = typ.kod == 52 || typ.kod == 62 || typ.kod == 81;
        const bool check = typ.kod == 80 || typ.kod == 87;
        // Index 2 and data 30 both name the last of the three items, so a mix-up of the two gives
        // a different number. The values also fit the byte field.
        const qint32 vzor = index ? 2 : check ? 1 : 30;
        const bool uklada = typ.druh != KontrolaDruh::Zobrazeni && typ.druh != KontrolaDruh::Stav;

        // Each target starts with a value that differs from its sample, so a save that stores
        // nothing cannot pass for a round trip.
        QString text = u"B"_qs, textZpet = u"-"_qs;
        qint32 cislo = vzor, cisloZpet = -5;
        quint16 word = quint16(vzor), wordZpet = 5;
        quint8 byte = quint8(vzor), byteZpet = 5;
        COleDateTime datum = den, datumZpet;
        KontrolaPole pole, zpet;
        switch (typ.pole) {
        // A code without a field leaves both sides empty, and the load must still succeed.
        case 0:
            break;
        case 1:
            pole = &text;
            zpet = &textZpet;
            break;
        case 2:
            pole = &byte;
            zpet = &byteZpet;
            break;
        case 4:
            pole = &word;
            zpet = &wordZpet;
            break;
        case 5:
            pole = &cislo;
            zpet = &cisloZpet;
            break;
        case 10:
            pole = &datum;
            zpet = &datumZpet;
            break;
        default:
            // A field kind without a sample here ends the test, so a new kind in the table has to
            // be given a case of its own.
            FAIL() << "no sample for field kind " << typ.pole;
        }
        ASSERT_TRUE(KontrolaLoad(typ.kod, pole, prvek, param));
        EXPECT_EQ(KontrolaSave(typ.kod, zpet, prvek, param), 0);
        if (!uklada) {
            // The targets still hold their starting mark and default status, which shows that a
            // save on a code that does not store left them alone.
            EXPECT_TRUE(textZpet == u"-"_qs && datumZpet.GetStatus() == COleDateTime().GetStatus());
            continue;
        }
        switch (typ.pole) {
        case 1:
            EXPECT_EQ(textZpet, text);
            break;
        case 2:
            EXPECT_EQ(byteZpet, byte);
            break;
        case 4:
            EXPECT_EQ(wordZpet, word);
            break;
        case 5:
            EXPECT_EQ(cisloZpet, cislo);
            break;
        case 10:
            EXPECT_TRUE(datumZpet == datum);
            break;
        }
        // Choices from a list, a check box or a picker leave no text to be malformed, so these
        // types carry no message.
        EXPECT_EQ(typ.zprava, 0);
    }
    // Each code must be counted exactly once. A second text row for the same code would make the
    // list longer than the table.
    EXPECT_EQ(pokryto.size(), qsizetype(GetKontrolaTypy().size()));

    // The shown-only date shows day, month, year and time.
    CAoKontrolaPrvek zobrazeni(8);
    KontrolaLoad(24, &den, zobrazeni, param);
    EXPECT_EQ(zobrazeni.m_text, u"12.03.2009 07:30"_qs);
}

} // namespace
