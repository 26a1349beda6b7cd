#include "DataServicesFixture.h"

namespace {

class LoginTest : public DataServicesTest
{
protected:
    QVariant Sloupec(const QString& tabulka, const QString& sloupec, const QString& podminka)
    {
        return Value(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(sloupec, tabulka, podminka));
    }
};

TEST_F(LoginTest, TheFirmsTextsAreCutToTheirColumnsAndItsWorkplaceReadBackWhole)
{
    qint32 firma = 0;
    Ulozit([&] { firma = data.InsertFirma(QStringLiteral("Stará"), {}, 10, 1); });
    ASSERT_GT(firma, 0);
    const QString kde = QStringLiteral("ffirma_id=%1").arg(firma);
    // 300 letters where the columns hold 255; the workplace 65535 is the short column's -1.
    const QString dlouhy(300, u'Ž');
    Ulozit([&] { data.SaveFirma(firma, dlouhy, QStringLiteral("C 123"), 65535); });
    EXPECT_EQ(Sloupec(QStringLiteral("FIRMA"), QStringLiteral("firnazev"), kde).toString(),
              dlouhy.left(255));
    EXPECT_EQ(Sloupec(QStringLiteral("FIRMA"), QStringLiteral("cislo_prac"), kde).toInt(), -1);
    QString nazev, rejstrik;
    qint32 verze = 0;
    quint16 cisloPrac = 0;
    ASSERT_TRUE(data.ReadFirmaStav(firma, nazev, rejstrik, verze, cisloPrac));
    EXPECT_EQ(rejstrik, QStringLiteral("C 123"));
    EXPECT_EQ(verze, 10);
    EXPECT_EQ(cisloPrac, 65535);

    CAoROPOParam rozpocet;
    rozpocet.m_sKapitola = dlouhy;
    rozpocet.m_sAkce = QStringLiteral("A1");
    Ulozit([&] { data.SaveFirmaRozpocet(firma, rozpocet); });
    CAoROPOParam zpet;
    ASSERT_EQ(data.LoadFirmaRozpocet(firma, zpet), 1);
    EXPECT_EQ(zpet.m_sKapitola, dlouhy.left(255));
    EXPECT_EQ(zpet.m_sAkce, QStringLiteral("A1"));
    EXPECT_TRUE(zpet.m_sParagraf.isEmpty());
    EXPECT_TRUE(Sloupec(QStringLiteral("FIRMA"), QStringLiteral("rozp_paragraf"), kde).isNull());
}

TEST_F(LoginTest, AUsersPasswordAndRightsReachTheirOwnRowOnly)
{
    for (const int uzivatel : {4, 5})
        Vlozit(QStringLiteral("UZIVATEL"),
               QStringLiteral("firma_id, uuzivatel_id, uzivjmeno, uzivfunkce, heslo"),
               QStringLiteral("1, %1, 'u%1', 1, 'h'").arg(uzivatel));
    Ulozit([&] {
        data.SetUzivatelHeslo(kFirma, 4, QString(256, u'x'));
        data.SaveUzivatelPrava(kFirma, 4, 0x84, 1, 2, 3, 4);
    });
    EXPECT_EQ(data.GetUzivatelHeslo(kFirma, 4), QString(255, u'x'));
    EXPECT_EQ(Sloupec(QStringLiteral("UZIVATEL"),
                      QStringLiteral("uzivfunkce || '/' || uzivfunkce_omez || '/' || "
                                     "uzivfunkce_edit || '/' || uzivfuncfg_omez || '/' || "
                                     "uzivfuncfg_edit"),
                      QStringLiteral("uuzivatel_id=4"))
                  .toString(),
              QStringLiteral("132/1/2/3/4"));
    EXPECT_EQ(data.GetUzivatelHeslo(kFirma, 5), QStringLiteral("h"));
    EXPECT_EQ(Sloupec(QStringLiteral("UZIVATEL"), QStringLiteral("uzivfunkce"),
                      QStringLiteral("uuzivatel_id=5"))
                  .toInt(),
              1);

    Ulozit([&] { data.SetVedouciRights(kFirma, 0x10); });
    // Only the head (bit 0x04) gains the bit: 0x84 | 0x10 = 0x94 = 148.
    EXPECT_EQ(Sloupec(QStringLiteral("UZIVATEL"), QStringLiteral("uzivfunkce"),
                      QStringLiteral("uuzivatel_id=4"))
                  .toInt(),
              148);
    EXPECT_EQ(Sloupec(QStringLiteral("UZIVATEL"), QStringLiteral("uzivfunkce"),
                      QStringLiteral("uuzivatel_id=5"))
                  .toInt(),
              1);
}

} // namespace
