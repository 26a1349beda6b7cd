#include "DataServicesFixture.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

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

// A new firm and a new user keep every column as written: the firm's name and register, its
// version and workplace (65535 as the short column's -1), its budget texts empty (NULL); the
// user's texts, rights words and report rows, the rights of new and deleted rows 0.
TEST_F(LoginTest, ANewFirmAndANewUserKeepEveryColumn)
{
    qint32 firma = 0;
    qint32 uzivatel = 0;
    CDaoZulpasDataPrihlaseni::NovyUzivatel u;
    u.bezSestav = true;
    u.firma = kFirma;
    u.jmeno = QStringLiteral("novak");
    u.funkce = 0x84;
    u.funkceOmez = 1;
    u.funkceEdit = 2;
    u.funcfgOmez = 3;
    u.funcfgEdit = 4;
    u.paramInfo = 5;
    u.sestavyId = 6;
    u.uplneJmeno = QStringLiteral("Ing. Jan Novák");
    u.prijmeni = QStringLiteral("Novák");
    u.pjmeno = QStringLiteral("Jan");
    u.telefon = QStringLiteral("777 123 456");
    u.email = QStringLiteral("jan@firma.cz");
    u.sidlo = 9;
    u.heslo = QStringLiteral("h#1");
    Ulozit([&] {
        firma =
            data.InsertFirma(QStringLiteral("Dřevo s.r.o."), QStringLiteral("C 77"), 1000, 65535);
        uzivatel = data.InsertUzivatel(u);
    });
    ASSERT_GT(firma, 0);
    ASSERT_GT(uzivatel, 0);
    EXPECT_EQ(UlozeneRadky(QStringLiteral("FIRMA"), QStringLiteral("ffirma_id=%1").arg(firma)),
              QStringLiteral("ffirma_id=%1 firnazev='Dřevo s.r.o.' verze=1000 cislo_prac=-1 "
                             "rozp_kapitola=NULL rozp_kompetent=NULL rozp_paragraf=NULL "
                             "rozp_podpoloz=NULL rozp_polozka=NULL rozp_ucelzdroj=NULL "
                             "rozp_zazpoloz=NULL zap_obchrej='C 77' rozp_akce=NULL "
                             "sest_textoou=NULL")
                  .arg(firma));
    EXPECT_EQ(
        UlozeneRadky(QStringLiteral("UZIVATEL"), QStringLiteral("uuzivatel_id=%1").arg(uzivatel)),
        QStringLiteral("firma_id=1 uuzivatel_id=%1 uzivjmeno='novak' uzivfunkce=132 "
                       "uzivemail='jan@firma.cz' uzivsidlo=9 heslo='h#1' "
                       "uplne_jmeno='Ing. Jan Novák' prijmeni='Novák' pjmeno='Jan' jazyk=1 "
                       "telefon='777 123 456' tel_linka=NULL sestavy_id=6 poznamka=NULL "
                       "uzivcertp=NULL uziv_param_info=5 uzivfunkce_omez=1 "
                       "uzivfunkce_edit=2 uzivfuncfg_omez=3 uzivfuncfg_edit=4 "
                       "uzivfunkce_new=0 uzivfunkce_del=0 uzivfuncfg_new=0 "
                       "uzivfuncfg_del=0")
            .arg(uzivatel));
    EXPECT_TRUE(handler.errors.isEmpty());

    // A name wider than its column is refused and shown, as every write refuses one; nothing
    // of the firm or the user is stored (each insert commits or rolls back its own scope).
    qint32 siroka = data.InsertFirma(QString(256, u'Ž'), {}, 1000, 0);
    EXPECT_EQ(siroka, 0);
    EXPECT_EQ(handler.errors.size(), 1);
    EXPECT_EQ(Pocet(QStringLiteral("FIRMA")), 1);
    u.jmeno = QString(256, u'x');
    siroka = data.InsertUzivatel(u);
    EXPECT_EQ(siroka, 0);
    EXPECT_EQ(handler.errors.size(), 2);
    EXPECT_EQ(Pocet(QStringLiteral("UZIVATEL")), 1);
    EXPECT_EQ(handler.programEnds, 0);
}

} // namespace
