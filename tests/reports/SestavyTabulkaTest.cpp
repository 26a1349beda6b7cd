#include "reports/stores/SestavyTabulka.h"

#include "../payroll/PayrollTestSupport.h"
#include "db/CDaoException.h"
#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoODBCDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QTime>
#include <QVariant>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct Radek
{
    qint32 pracovnik = 0;
    QString jmeno;
    bool ucast = false;
    COleDateTime datum;
};

struct VazbaRadku
{
    static constexpr const char* kTabulka = "ZSEST_VYP_DANE";
    using Zapis = Radek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("pracovnik_id", r.pracovnik);
        p("uplne_jmeno", r.jmeno);
        p("zuctovani", r.datum);
    }
};

// A column the table does not have: found when the table's writer is made, not at a row.
struct VazbaSCizimSloupcem
{
    static constexpr const char* kTabulka = "ZSEST_VYP_DANE";
    using Zapis = Radek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext&) const
    {
        p("pracovnik_id", r.pracovnik);
        p("ucast_poj", r.ucast);
    }
};

} // namespace

TEST(SestavyTabulkaTest, TheBindingsColumnsMakeOneInsertWithAPlaceholderEach)
{
    const SestavyTabulka<VazbaRadku> tabulka;
    EXPECT_EQ(tabulka.GetVlozeni().GetPrikaz(),
              "INSERT INTO ZSEST_VYP_DANE (firma_id,pracovnik_id,uplne_jmeno,zuctovani) VALUES "
              "(?,?,?,?)");
    EXPECT_THROW(SestavyTabulka<VazbaSCizimSloupcem>(), std::logic_error);
}

TEST(SestavyTabulkaTest, AnEmptyTextAndAnInvalidDateAreBoundAsNull)
{
    const SestavyTabulka<VazbaRadku> tabulka;
    Radek radek;
    radek.pracovnik = 12;
    radek.datum.SetStatus(COleDateTime::invalid);
    const QVariantList prazdne = VariantyZapisu(tabulka.Hodnoty(1, radek, {1, 7, 0}));
    ASSERT_EQ(prazdne.size(), 4);
    EXPECT_EQ(prazdne[0].toInt(), 1);
    EXPECT_EQ(prazdne[1].toInt(), 12);
    EXPECT_TRUE(prazdne[2].isNull());
    EXPECT_TRUE(prazdne[3].isNull());

    radek.jmeno = QStringLiteral("Novák Jan");
    radek.datum = COleDateTime(2010, 12, 31, 0, 0, 0);
    const CDaoRadekZapisu plne = tabulka.Hodnoty(1, radek, {1, 7, 0});
    ASSERT_EQ(plne.size(), 4u);
    ASSERT_TRUE(plne[2].Text());
    EXPECT_EQ(*plne[2].Text(), QStringLiteral("Novák Jan"));
    // The desktop kind stores a date as its ISO text, composed from its parts as it is bound.
    ASSERT_TRUE(plne[3].Den());
    EXPECT_EQ(plne[3].Den()->IsoText(), QStringLiteral("2010-12-31"));
}

// The server kinds compose the INSERT from the row's values as they were always given: an
// empty text as a null QString value, a date as its QDateTime (no ISO text), a number as an int.
TEST(SestavyTabulkaTest, TheServerKindsGetTheRowsValuesAsVariants)
{
    const SestavyTabulka<VazbaRadku> tabulka;
    Radek radek;
    radek.pracovnik = 12;
    radek.datum = COleDateTime(2010, 12, 31, 0, 0, 0);
    const QVariantList hodnoty = VariantyZapisu(tabulka.Hodnoty(2, radek, {1, 7, 0}));
    ASSERT_EQ(hodnoty.size(), 4);
    EXPECT_EQ(hodnoty[0].metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(hodnoty[1], QVariant(12));
    EXPECT_EQ(hodnoty[2].metaType(), QMetaType::fromType<QString>());
    EXPECT_TRUE(hodnoty[2].isNull());
    EXPECT_EQ(hodnoty[3].metaType(), QMetaType::fromType<QDateTime>());
    EXPECT_EQ(hodnoty[3].toDateTime(), QDateTime(QDate(2010, 12, 31), QTime(0, 0)));
}

// The width of every text column of the write is the schema's: the name of 255 characters
// fills its column (each "Ž" one character, the clef U+1D11E one character of two UTF-16
// units), one character more is refused before anything is written, and the widths of the
// other columns of the same write are their own.
class SestavyVlozeniTest : public PeriodStateTest
{
};

TEST_F(SestavyVlozeniTest, ATextWiderThanItsColumnIsRefusedBeforeTheWrite)
{
    const SestavyTabulka<VazbaRadku> tabulka;
    const auto zapsat = [&](const QString& jmeno) {
        tabulka.GetVlozeni().ZapsatVeSirce(
            m_data.GetDatabase(), RadekZapisu({1, 12, jmeno, QStringLiteral("2010-12-31")}));
    };
    const QString klic = QString::fromUtf16(u"\U0001D11E");
    const QString plne = QString(253, u'Ž') + klic + u'x';
    ASSERT_EQ(plne.size(), 256); // 256 UTF-16 units, 255 characters
    zapsat(plne);
    try {
        zapsat(plne + u'y');
        FAIL() << "a name of 256 characters was written";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetFirstErrorCode(), CDaoException::kFieldTooSmall);
        ASSERT_FALSE(e.m_errors.isEmpty());
        EXPECT_TRUE(e.m_errors.first().description.contains(QStringLiteral("has 256 characters")));
    }
    // The date column has no width of its own: a long text there is not refused by it.
    tabulka.GetVlozeni().ZapsatVeSirce(
        m_data.GetDatabase(), RadekZapisu({1, 13, QStringLiteral("Novák"), QString(300, u'9')}));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(pracovnik_id || ':' || "
                                   "length(uplne_jmeno)) FROM ZSEST_VYP_DANE"))
                  .toString(),
              QStringLiteral("12:255,13:5"));
}

// In a batch of rows the rule holds for every row: a name too wide in a later row refuses the
// whole batch and nothing of it is written, while a long text in a later row's column without a
// width is not refused.
TEST_F(SestavyVlozeniTest, ATextTooWideInALaterRowOfABatchRefusesTheWholeBatch)
{
    const SestavyTabulka<VazbaRadku> tabulka;
    const SestavyVlozeni& vlozeni = tabulka.GetVlozeni();
    const std::size_t radku = vlozeni.GetRadkuDavky();
    ASSERT_GT(radku, 2U);
    const auto davka = [&](std::size_t siroky, const QString& jmeno, const QString& datum) {
        QVariantList hodnoty;
        for (std::size_t i = 0; i < radku; ++i)
            hodnoty << 1 << qint32(100 + i) << (i == siroky ? jmeno : QStringLiteral("Novák"))
                    << (i == siroky ? datum : QStringLiteral("2010-12-31"));
        vlozeni.ZapsatDavkuVeSirce(m_data.GetDatabase(), RadekZapisu(hodnoty));
    };
    try {
        davka(radku - 2, QString(256, u'Ž'), QStringLiteral("2010-12-31"));
        FAIL() << "a name of 256 characters was written in a batch";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetFirstErrorCode(), CDaoException::kFieldTooSmall);
        ASSERT_FALSE(e.m_errors.isEmpty());
        EXPECT_TRUE(e.m_errors.first().description.contains(QStringLiteral("uplne_jmeno")));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_VYP_DANE")).toInt(), 0);
    davka(radku - 1, QString(255, u'Ž'), QString(300, u'9'));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) || ':' || max(length(uplne_jmeno)) FROM "
                                   "ZSEST_VYP_DANE"))
                  .toString(),
              QStringLiteral("%1:255").arg(radku));
}
