#include "reports/stores/SestavyTabulka.h"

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

struct VazbaVypDane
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
    const SestavyTabulka<VazbaVypDane> tabulka;
    EXPECT_EQ(tabulka.GetVlozeni().GetPrikaz(),
              "INSERT INTO ZSEST_VYP_DANE (firma_id,pracovnik_id,uplne_jmeno,zuctovani) VALUES "
              "(?,?,?,?)");
    EXPECT_THROW(SestavyTabulka<VazbaSCizimSloupcem>(), std::logic_error);
}

TEST(SestavyTabulkaTest, AnEmptyTextAndAnInvalidDateAreBoundAsNull)
{
    const SestavyTabulka<VazbaVypDane> tabulka;
    Radek radek;
    radek.pracovnik = 12;
    radek.datum.SetStatus(COleDateTime::invalid);
    const QVariantList prazdne = tabulka.Hodnoty(1, radek, {1, 7, 0});
    ASSERT_EQ(prazdne.size(), 4);
    EXPECT_EQ(prazdne[0].toInt(), 1);
    EXPECT_EQ(prazdne[1].toInt(), 12);
    EXPECT_TRUE(prazdne[2].isNull());
    EXPECT_TRUE(prazdne[3].isNull());

    radek.jmeno = QStringLiteral("Novák Jan");
    radek.datum = COleDateTime(2010, 12, 31, 0, 0, 0);
    const QVariantList plne = tabulka.Hodnoty(1, radek, {1, 7, 0});
    EXPECT_EQ(plne[2].toString(), QStringLiteral("Novák Jan"));
    // The desktop kind keeps a date as ISO text.
    EXPECT_EQ(plne[3].toString(), QStringLiteral("2010-12-31"));
}
