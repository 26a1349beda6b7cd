// A row's value keeps its kind and its value through every copy, move and assignment a row's
// storage makes of it (the rows read ahead are copied, moved and freed by the thousand), and
// gives the QVariant Qt's SQLite driver would read for it.

#include "db/CDaoHodnota.h"

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct Pripad
{
    const char* nazev;
    // Builds a fresh value at every call, so a source, a target and a temporary of the same case
    // are separate objects.
    std::function<CDaoHodnota()> udelat;
    // What the driver reads for the value, made by hand.
    QVariant variant;
    bool null;
    const qint64* cislo; // the whole number Cislo gives, or none
    bool text;           // Text gives the variant's text
};

// The cases keep the addresses of these constants, so they must live as long as the static list
// does.
const qint64 kSedm = 7;
const qint64 kVelke = -9'000'000'000'000LL;
const qint64 kZVariantu = 42;

const std::vector<Pripad>& pripady()
{
    // The first and last cases are both null but differ in type: the first expects a null QVariant
    // of type QString, the last an invalid QVariant. The bytes are given with their length, 3,
    // because a zero byte stands among them.
    static const std::vector<Pripad> seznam = {
        {"NULL", [] { return CDaoHodnota(); }, QVariant(QMetaType::fromType<QString>()), true,
         nullptr, false},
        {"a whole number", [] { return CDaoHodnota(qint64(7)); }, QVariant(qlonglong(7)), false,
         &kSedm, false},
        {"a big negative number", [] { return CDaoHodnota(qint64(-9'000'000'000'000LL)); },
         QVariant(qlonglong(-9'000'000'000'000LL)), false, &kVelke, false},
        {"a real", [] { return CDaoHodnota(2.5); }, QVariant(2.5), false, nullptr, false},
        {"a text", [] { return CDaoHodnota(QStringLiteral("Kůň a vůz")); },
         QVariant(QStringLiteral("Kůň a vůz")), false, nullptr, true},
        {"an empty text", [] { return CDaoHodnota(QStringLiteral("")); },
         QVariant(QStringLiteral("")), false, nullptr, true},
        {"bytes", [] { return CDaoHodnota(QByteArray("\x01\x00\xff", 3)); },
         QVariant(QByteArray("\x01\x00\xff", 3)), false, nullptr, false},
        {"a qlonglong as it came", [] { return CDaoHodnota::Variant(QVariant(qlonglong(42))); },
         QVariant(qlonglong(42)), false, &kZVariantu, false},
        {"a date as it came", [] { return CDaoHodnota::Variant(QVariant(QDate(2010, 12, 31))); },
         QVariant(QDate(2010, 12, 31)), false, nullptr, false},
        {"a null QVariant as it came", [] { return CDaoHodnota::Variant(QVariant()); }, QVariant(),
         true, nullptr, false},
    };
    return seznam;
}

// Checks one value against its case through every accessor. Cislo, Text and Realne must each give
// nullptr for a value of another kind, so a value that changed its kind on the way fails even if
// it still converts to the same number or text.
void ocekavat(const CDaoHodnota& hodnota, const Pripad& pripad, const char* cesta)
{
    SCOPED_TRACE(testing::Message() << pripad.nazev << ", " << cesta);
    const QVariant v = hodnota.JakoVariant();
    // The type is compared by itself because QVariant's == compares numbers across types: a
    // qlonglong 7 equals a double 7.0.
    EXPECT_EQ(v.metaType(), pripad.variant.metaType());
    EXPECT_EQ(v.isNull(), pripad.variant.isNull());
    EXPECT_EQ(v, pripad.variant);
    EXPECT_EQ(hodnota.IsNull(), pripad.null);
    if (pripad.cislo) {
        // A failed ASSERT leaves only this function, before the null pointer would be read; the
        // calling test goes on.
        ASSERT_NE(hodnota.Cislo(), nullptr);
        EXPECT_EQ(*hodnota.Cislo(), *pripad.cislo);
    } else {
        EXPECT_EQ(hodnota.Cislo(), nullptr);
    }
    if (pripad.text) {
        ASSERT_NE(hodnota.Text(), nullptr);
        EXPECT_EQ(*hodnota.Text(), pripad.variant.toString());
        // An empty QString equals a null one, so the comparison above would not notice an empty
        // text that had turned into NULL.
        EXPECT_FALSE(hodnota.Text()->isNull());
    } else {
        EXPECT_EQ(hodnota.Text(), nullptr);
    }
    if (pripad.variant.metaType() == QMetaType::fromType<double>()) {
        ASSERT_NE(hodnota.Realne(), nullptr);
        EXPECT_EQ(*hodnota.Realne(), pripad.variant.toDouble());
    } else {
        EXPECT_EQ(hodnota.Realne(), nullptr);
    }
}

} // namespace

TEST(CDaoHodnotaTest, EachKindIsKeptThroughCopiesAndMoves)
{
    for (const Pripad& pripad : pripady()) {
        const CDaoHodnota puvodni = pripad.udelat();
        ocekavat(puvodni, pripad, "made");
        CDaoHodnota kopie(puvodni);
        ocekavat(kopie, pripad, "copied");
        ocekavat(puvodni, pripad, "the original of a copy");
        CDaoHodnota presunuta(std::move(kopie));
        ocekavat(presunuta, pripad, "moved");
        // A row's storage grows by moving its values to new room.
        std::vector<CDaoHodnota> radek;
        // Odd places hold the case's value and even ones their own index, so values of different
        // kinds lie side by side. No room is reserved, so the vector reallocates several times
        // while it fills.
        for (int i = 0; i < 40; ++i)
            radek.push_back(i % 2 ? pripad.udelat() : CDaoHodnota(qint64(i)));
        for (int i = 0; i < 40; ++i)
            if (i % 2)
                ocekavat(radek[std::size_t(i)], pripad, "in a grown row");
        const std::vector<CDaoHodnota> kopieRadku = radek;
        // Destroys the original values, so the copied row must stand on its own: place 1 is odd
        // and holds the case's value, place 38 is even and holds 38.
        radek.clear();
        ocekavat(kopieRadku[1], pripad, "in a copied row after the original went");
        EXPECT_EQ(*kopieRadku[38].Cislo(), 38);
    }
}

TEST(CDaoHodnotaTest, AnAssignmentReplacesAValueOfAnyKindByOneOfAnyKind)
{
    // Ten cases over ten give 100 pairs, among them a kind over itself, so each kind is both
    // released as the old value and taken as the new one.
    for (const Pripad& cil : pripady())
        for (const Pripad& zdroj : pripady()) {
            SCOPED_TRACE(testing::Message() << "over " << cil.nazev);
            const CDaoHodnota hodnota = zdroj.udelat();
            CDaoHodnota kopirovana = cil.udelat();
            kopirovana = hodnota;
            ocekavat(kopirovana, zdroj, "copy-assigned");
            ocekavat(hodnota, zdroj, "the original of a copy-assignment");
            CDaoHodnota presunuta = cil.udelat();
            CDaoHodnota docasna = zdroj.udelat();
            presunuta = std::move(docasna);
            ocekavat(presunuta, zdroj, "move-assigned");
            // The reference makes this a copy assignment from the object itself. An operator that
            // released its old value before reading the source would lose the value here.
            const CDaoHodnota& sama = presunuta;
            presunuta = sama;
            ocekavat(presunuta, zdroj, "assigned to itself");
        }
}

TEST(CDaoHodnotaTest, ATextCopiedSharesItsCharactersAndOutlivesItsOriginal)
{
    // Held by pointer so that the original can be destroyed in the middle of the test, while its
    // copy lives on.
    auto puvodni = std::make_unique<CDaoHodnota>(QString(300, u'ž'));
    const CDaoHodnota kopie(*puvodni);
    ASSERT_NE(kopie.Text(), nullptr);
    // Equal addresses show that the copy took a share of QString's buffer and did not duplicate
    // the 300 characters; constData does not detach it.
    EXPECT_EQ(kopie.Text()->constData(), puvodni->Text()->constData());
    puvodni.reset();
    EXPECT_EQ(*kopie.Text(), QString(300, u'ž'));
}
