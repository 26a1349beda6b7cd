#include "forms/CBoKDivizeStredWiz.h"

#include "StrcinzakFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/ImportZaznamu.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Divisions live beside the categories that name them: the same data set serves both.
class DivizeTest : public StrcinzakTest
{
protected:
    QString radek(qint32 id, const QString& vyraz)
    {
        return Value(QStringLiteral("SELECT %1 FROM DIVIZE_STRED WHERE ddivize_id = %2")
                         .arg(vyraz)
                         .arg(id))
            .toString();
    }
};

// The division is stored in and loaded from the firm of the context the controller is handed,
// whatever period state the program holds (another one, without a data set).
TEST_F(DivizeTest, TheDivisionIsKeptInTheContextHanded)
{
    const CBoFormKontext kontext(casovyStav);
    CBoKDivizeStredWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    CBoKDivizeStredWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(kontext);
    znovu.SetKontext(kontext);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    wiz.m_nazev = QStringLiteral("Sklad");
    ASSERT_EQ(wiz.Save(0), 0);
    ASSERT_NE(wiz.m_id, 0);
    EXPECT_EQ(radek(wiz.m_id, "diviznazev || '|' || firma_id"),
              QStringLiteral("Sklad|%1").arg(kFirma));
    znovu.InitEdit(wiz.m_id);
    EXPECT_EQ(znovu.m_nazev, "Sklad");
}

TEST_F(DivizeTest, ANewDivisionIsCheckedStoredAndLoadedAgain)
{
    CBoKDivizeStredWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(wiz.m_druhZar, 5376); // list 21, item 0: 21 x 256
    EXPECT_EQ(wiz.Validate(0), CBoKDivizeStredWiz::kChybaNazev);
    wiz.m_nazev = QStringLiteral("Výroba");
    // Equal dates and an end before the start are refused; one open side skips the check.
    wiz.m_platnostOd = InitDatum(2010, 1, 1);
    wiz.m_platnostDo = InitDatum(2010, 1, 1);
    EXPECT_EQ(wiz.Validate(0), CBoKDivizeStredWiz::kChybaDatumy);
    wiz.m_platnostDo = InitDatum(2009, 12, 31);
    EXPECT_EQ(wiz.Validate(0), CBoKDivizeStredWiz::kChybaDatumy);
    wiz.m_platnostOd = InitDatumNull();
    EXPECT_EQ(wiz.Validate(0), 0);
    wiz.m_nuts = QStringLiteral("CZ0101");
    wiz.m_ucetniKod = QStringLiteral("V;1");
    ASSERT_EQ(wiz.Save(0), 0);
    ASSERT_NE(wiz.m_id, 0);
    EXPECT_EQ(radek(wiz.m_id, "diviznazev || '|' || ucetni_kod || '|' || stat_nuts || '|' || "
                              "druh_zar || '|' || ifnull(platnost_od, '-') || '|' || "
                              "substr(platnost_do, 1, 10)"),
              "Výroba|V;1|CZ0101|5376|-|2009-12-31");

    // Loaded again, the LAU1 code is derived: CZ0101 -> CZ0100.
    CBoKDivizeStredWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.InitEdit(wiz.m_id);
    EXPECT_EQ(znovu.m_nazev, "Výroba");
    EXPECT_EQ(znovu.m_lau1, "CZ0100");
    znovu.m_poznamka = QStringLiteral("hlavní");
    ASSERT_EQ(znovu.Save(0), 0);
    EXPECT_EQ(radek(wiz.m_id, "poznamka"), "hlavní");
    EXPECT_EQ(Pocet("DIVIZE_STRED"), 1);

    // Read-only: nothing checked, nothing written.
    znovu.SetReadOnly(true);
    znovu.m_nazev.clear();
    EXPECT_EQ(znovu.Validate(0), 0);
    ASSERT_EQ(znovu.Save(0), 0);
    EXPECT_EQ(radek(wiz.m_id, "diviznazev"), "Výroba");

    // The facility-kind combo lists the live items of user code list 21.
    Ulozit([&] {
        data.InsertUzivCiselnik(kFirma, 21, 1, QStringLiteral("Škola"), {}, {}, 0);
        data.InsertUzivCiselnik(kFirma, 21, 2, QStringLiteral("Zrušené"), {}, {}, 1);
    });
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKDivizeStredWiz::kIdDruhZar);
    EXPECT_EQ(wiz.SetupControl(&okno, CBoKDivizeStredWiz::kIdDruhZar, 54), 1);
    const CAoKontrolaPrvek* druhZar = okno.FindPrvek(CBoKDivizeStredWiz::kIdDruhZar);
    EXPECT_TRUE(druhZar->m_data.contains(21 * 256 + 1));
    EXPECT_FALSE(druhZar->m_polozky.contains("Zrušené"));
}

TEST_F(DivizeTest, ImportRecordsAreCheckedFirstAndUpdateByExactName)
{
    const qint32 vyroba = divize(QStringLiteral("Výroba"));
    Exec(QStringLiteral("UPDATE DIVIZE_STRED SET stat_nuts = 'CZ0611', druh_zar = 5377, "
                        "platnost_od = '2009-01-01', platnost_do = '2012-12-31' "
                        "WHERE ddivize_id = %1")
             .arg(vyroba));
    const qint32 sprava = divize(QStringLiteral("Správa"));
    Exec(QStringLiteral("UPDATE DIVIZE_STRED SET platnost_od = '2009-01-01' "
                        "WHERE ddivize_id = %1")
             .arg(sprava));

    const std::vector<CAoVeta> vety = {
        // 1: Výroba: empty dates empty both stored dates; NUTS code and kind stay.
        {"@107", "1", "Výroba", "V2", "nová", "", ""},
        // 2: Správa: "#" keeps the stored valid-from, valid-to given as a typed date.
        {"@107", "1", "Správa", "S1", "", "#", "31.12.2010"},
        // 3: no name: refused.
        {"@107", "1", "", "X", "", "", ""},
        // 4: equal dates: refused.
        {"@107", "1", "Sklad", "", "", "20100101", "20100101"},
        // 5: a new name: inserted.
        {"@107", "1", "Obchod", "O1", "", "20100101", ""},
    };
    CAoImportLog log;
    EXPECT_EQ(ImportovatZaznamy<CBoKDivizeStredWiz>(vety, log, CBoFormKontext(casovyStav)), 2);
    EXPECT_EQ(log.GetRadky(),
              QStringList({">>>Error:   \tNení zadán název divize!", ">>>Error:   \třádek 3",
                           ">>>Error:   \tDatum do nesmí být menší nebo stejné než datum od!",
                           ">>>Error:   \třádek 4"}));
    EXPECT_EQ(radek(vyroba, "ucetni_kod || '|' || poznamka || '|' || stat_nuts || '|' || "
                            "druh_zar || '|' || ifnull(platnost_od, 'NULL') || '|' || "
                            "ifnull(platnost_do, 'NULL')"),
              "V2|nová|CZ0611|5377|NULL|NULL");
    EXPECT_EQ(radek(sprava, "ucetni_kod || '|' || substr(platnost_od, 1, 10) || '|' || "
                            "substr(platnost_do, 1, 10)"),
              "S1|2009-01-01|2010-12-31");
    EXPECT_EQ(Pocet("DIVIZE_STRED", "diviznazev = 'Obchod' AND ucetni_kod = 'O1' AND "
                                    "substr(platnost_od, 1, 10) = '2010-01-01'"),
              1);
    EXPECT_EQ(Pocet("DIVIZE_STRED"), 3);
}

} // namespace
