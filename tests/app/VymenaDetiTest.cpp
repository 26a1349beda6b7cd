// The children of the taxpayer's declaration in the exchange file: Adam Absolon's child
// exported, the records taken over by Bedřich Bílý in an import, and read back from the
// database.

#include "TriPracovniciFixture.h"
#include "common/CAoDanRok.h"
#include "common/CAoRodinaS.h"
#include "exchange/CBoExportPracovnika.h"
#include "forms/CBoKRodprisWiz.h"

#include <algorithm>

class VymenaDetiTest : public TriPracovniciTest
{
protected:
    QString sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz).toString();
    }
    // The employee's children with their claim and their declaration months, as stored.
    QString deti(qint32 pracovnik)
    {
        return sql(QStringLiteral(
                       "SELECT group_concat(r, '#') FROM (SELECT r.rodcislo_ico || '/' || "
                       "r.prijmeni_nazev || '/' || r.jmeno || '/' || r.pomer || '/' || "
                       "r.sniz_danmes || '.' || r.sniz_danrok || '/' || p.rok || ':' || p.obdobi "
                       "AS r FROM RODINA r JOIN PROHLASENI p ON p.pracovnik_id = r.pracovnik_id "
                       "AND p.cislo_prisl = r.cislo_prisl AND p.kod = 2 WHERE r.pracovnik_id = "
                       "%1 ORDER BY r.rodcislo_ico)")
                       .arg(pracovnik));
    }
};

// Adam's child Eva with the ZTP/P card, claimed from March to December 2010 and until the end
// of 2027, goes out as record 9; Bedřich, who has no child, takes her over with the same
// months. The same file once more changes nothing.
TEST_F(VymenaDetiTest, AnExportedChildIsImportedWithItsDeclarationMonths)
{
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    s.AddDanRokVlastni(m_rok, true);
    CAoDanRok* rok = s.GetDanRokPlatce(m_rok, 1);
    ASSERT_NE(rok, nullptr);
    // The child as the declaration's dialog enters her.
    CBoKRodprisWiz dite(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    dite.InitProhlaseni(nullptr, nullptr, CAoRodinaS::kDite, CAoObdobi(3, m_rok));
    dite.m_strRodCislo = QStringLiteral("0851010006");
    dite.m_strPrijmeni = QStringLiteral("Absolonová");
    dite.m_strJmeno = QStringLiteral("Eva");
    dite.m_bZtpp = 1;
    dite.m_konec = COleDateTime(2027, 12, 1, 0, 0, 0);
    dite.AfterLoad();
    ASSERT_EQ(dite.Validate(0), 0);
    ASSERT_EQ(dite.Save(0), 0);
    ASSERT_NE(dite.GetCislo(), 0);
    // March to December claimed with the card: two bits per month, value 2.
    quint32 maska = 0;
    for (int mesic = 3; mesic <= 12; ++mesic)
        maska |= 2u << (2 * (mesic - 1));
    const auto pos = std::find_if(s.m_danRoky.begin(), s.m_danRoky.end(),
                                  [&](const CAoDanRok& r) { return &r == rok; });
    ASSERT_EQ(s.StoreRocniPolozka(pos, 2, 0, qint16(dite.GetCislo()), qint32(maska), false, false),
              0);
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    const QString ocekavano =
        QStringLiteral("0851010006/Absolonová/Eva/2/12.2027/%1:%2").arg(m_rok).arg(qint32(maska));
    ASSERT_EQ(deti(m_pracovnici[0]), ocekavano);

    // Adam's records 7 and 9, as Bedřich's.
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0], true), 0);
    QStringList vety;
    CBoExportPracovnikaSady sady;
    doc().ExportPracovnikVety(vety, sady);
    s.ClosePracovnik();
    QStringList prenesene;
    for (const QString& veta : vety)
        if (veta.startsWith(QStringLiteral("@7|")) || veta.startsWith(QStringLiteral("@9|")))
            prenesene << QString(veta).replace(QStringLiteral("||101|"), QStringLiteral("||102|"));
    ASSERT_EQ(prenesene.filter(QStringLiteral("@9|")),
              QStringList{QStringLiteral("@9||102|%1|0851010006|Absolonová|Eva|||1|12|2027|%2|0|")
                              .arg(m_rok)
                              .arg(CBoExportPracovnika::FormatMesice(maska))});
    const QString soubor = m_folder.file("deti.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(soubor, prenesene));
    for (int beh = 0; beh < 2; ++beh) {
        m_zpravy.clear();
        ASSERT_TRUE(doc().ImportDatFile(soubor));
        EXPECT_EQ(deti(m_pracovnici[1]), ocekavano) << beh;
        EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM RODINA WHERE pracovnik_id = %1")
                          .arg(m_pracovnici[1])),
                  QStringLiteral("1"));
    }
    // Adam keeps his child.
    EXPECT_EQ(deti(m_pracovnici[0]), ocekavano);
}
