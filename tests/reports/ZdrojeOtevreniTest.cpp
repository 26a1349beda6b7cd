// The report sources empty their work tables when they open: a run that the clerk cancels in
// its walk, after a complete run, leaves none of the complete run's rows for the printed forms
// and the exports to give as its own.
//
// The firm's March 2010 computed by the program: in the certificates' firm (PotvrzeniFixture)
// Dvořák, who leaves on 31 March 2010 with his deductions, a compensatory allowance in
// maternity over March and two records of earlier practice, and Novák, who stays, 30 000; in
// the sick firm (NemocnyFixture) Nováková, sick from 22 March, and Starý, with a sickness
// benefit of the older laws from 8 to 12 March; in the firm of the tax settlements
// (DpzvFixture) Malá, 4 000 without a declaration, taxed at the special rate; in the firm of
// the notices (OznamyCSSZFixture) Nový, who starts on 16 March. The report definitions of
// user 7 run over every employee of the month.

#include "DpzvFixture.h"
#include "NemocnyFixture.h"
#include "OznamyCSSZFixture.h"
#include "PotvrzeniFixture.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CBoZdrojDpzvS2.h"
#include "reports/CBoZdrojDpzvZ2.h"
#include "reports/CBoZdrojNemDavky.h"
#include "reports/CBoZdrojOznamSocp.h"
#include "reports/CBoZdrojPotOsr111.h"
#include "reports/CBoZdrojPotVpTehMat.h"
#include "reports/CBoZdrojPotvDavSSP.h"
#include "reports/CBoZdrojPotvUP.h"
#include "reports/CBoZdrojPotvrz313.h"
#include "reports/CBoZdrojPotvrzPojisteni.h"
#include "reports/CBoZdrojPraxe.h"
#include "reports/CBoZdrojPrehVyuctFin.h"
#include "reports/CBoZdrojPrehlSocp.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "support/ZaznamZruseni.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ZdrojTabulek
{
    const char* nazev;
    quint16 kodData;
    // The work tables the source writes, each with the firm's and user's rows.
    std::vector<const char*> tabulky;
    // The monthly income document asks for its month.
    bool volbaBrezna = false;
    // The table of a source that writes each employee's rows when it finishes him: a Storno
    // keeps those of the employees finished before it.
    const char* poPracovnicich = nullptr;
    // That table's sort column, which marks the earlier run's rows.
    const char* trideni = "vtrideni";
};

void PrintTo(const ZdrojTabulek& zdroj, std::ostream* os)
{
    *os << zdroj.nazev;
}

template <class Firma>
class ZdrojeOtevreni : public Firma, public ::testing::WithParamInterface<ZdrojTabulek>
{
protected:
    // The source's report over March 2010, with the clerk's Storno when given.
    void spustitZdroj(CBoPrubehSeZrusenim* prubeh = nullptr)
    {
        const quint16 kod = GetParam().kodData;
        this->definice(kod, kod);
        VolbaBrezna volba;
        CBoZdrojeTovarna tovarna = CBoZdrojeTovarna::Vychozi();
        if (GetParam().volbaBrezna)
            RegisterZdrojePotvDavSSP(tovarna, &volba, nullptr);
        CZulpasZdrojeSestav beh(*this->m_stav, &this->m_sestavy, *this->m_beh);
        beh.SetTovarna(tovarna);
        beh.SetPrubeh(prubeh);
        beh.AddZdroj(kod);
        beh.RunForVyber(CAoObdobi(3, 2010), this->m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    // The firm's and report user's rows of the source's tables.
    qint32 radku()
    {
        qint32 pocet = 0;
        for (const char* tabulka : GetParam().tabulky)
            pocet += this->value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE firma_id=1 AND "
                                                "uzivatel_id=7")
                                     .arg(QLatin1String(tabulka)))
                         .toInt();
        return pocet;
    }

    void zrusenyBeh()
    {
        spustitZdroj();
        const qint32 celkem = radku();
        ASSERT_GT(celkem, 0);
        // The earlier run's heads are marked, to be told from those this run writes.
        const QString tabulka = QLatin1String(GetParam().poPracovnicich);
        if (GetParam().poPracovnicich)
            this->sql(QStringLiteral("UPDATE %1 SET %2='dřívější'")
                          .arg(tabulka, QLatin1String(GetParam().trideni)));
        // The clerk's Storno at the walk's first look.
        QStringList zaznam;
        ZaznamZruseni zruseni(zaznam, 1, ZaznamZruseni::Pocitat::Dotazy);
        spustitZdroj(&zruseni);
        EXPECT_TRUE(zaznam.contains(QStringLiteral("cancel")));
        if (GetParam().poPracovnicich) {
            EXPECT_LE(radku(), celkem);
            EXPECT_EQ(this->value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2='dřívější'")
                                      .arg(tabulka, QLatin1String(GetParam().trideni)))
                          .toInt(),
                      0);
        } else
            EXPECT_EQ(radku(), 0);
    }
};

class ZdrojePotvrzeni : public ZdrojeOtevreni<PotvrzeniFixture>
{
protected:
    void SetUp() override
    {
        PotvrzeniFixture::SetUp();
        CBoNeprS prispevek;
        prispevek.kod = CBoZdrojPotVpTehMat::kKodPrispevku;
        prispevek.cislo_obj = 1;
        prispevek.zacatek = InitDatum(2010, 3, 1);
        prispevek.konec = InitDatum(2010, 3, 31);
        const qint32 id = odchazejici(0, {prispevek});
        // His practice records as the data service stores those of the practice form.
        m_stav->AddTransRef();
        for (const quint16 i : {1, 2}) {
            CAoPomerPraxS praxe(i, QStringLiteral("Dřívější zaměstnavatel"), QString(), QString(),
                                InitDatum(quint16(1990 + 2 * i), 1, 1),
                                InitDatum(quint16(1990 + 2 * i), 12, 31), 0, 0, quint16(300 + i),
                                1);
            praxe.znacka = 1;
            m_data.InsertPomerPraxe(1, id, CAoPracPomerS(1), praxe);
        }
        m_stav->CommitTrans();
        zamestnanec({"Novák", "Jan", "18", 30000});
    }
};

class ZdrojeNemocnych : public ZdrojeOtevreni<NemocnyFixture>
{
protected:
    void SetUp() override
    {
        NemocnyFixture::SetUp();
        nemocny("Nováková", nemocBrezen());
        // A sickness benefit of the older laws (method 61).
        definuj(2401, 61, 0, CAoObdobi(3, 2010));
        nemocny("Starý", {nepritomnost(2401, 2, InitDatum(2010, 3, 8), InitDatum(2010, 3, 12))});
    }
};

class ZdrojeDani : public ZdrojeOtevreni<DpzvFixture>
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
    }
};

class ZdrojeOznamu : public ZdrojeOtevreni<OznamyCSSZFixture>
{
protected:
    void SetUp() override
    {
        OznamyCSSZFixture::SetUp();
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nový");
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QStringLiteral("9002021115");
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2010, 3, 16);
        pomer.SetNemPojZac(pomer.praczac);
        ulozitPojistence(pomer, 0, 2010);
    }
};

std::string nazevZdroje(const ::testing::TestParamInfo<ZdrojTabulek>& info)
{
    return info.param.nazev;
}

} // namespace

TEST_P(ZdrojePotvrzeni, ACancelledRunLeavesNoEarlierRows)
{
    zrusenyBeh();
}

TEST_P(ZdrojeNemocnych, ACancelledRunLeavesNoEarlierRows)
{
    zrusenyBeh();
}

TEST_P(ZdrojeDani, ACancelledRunLeavesNoEarlierRows)
{
    zrusenyBeh();
}

TEST_P(ZdrojeOznamu, ACancelledRunLeavesNoEarlierRows)
{
    zrusenyBeh();
}

INSTANTIATE_TEST_SUITE_P(
    Zdroje, ZdrojePotvrzeni,
    ::testing::Values(
        ZdrojTabulek{"DpzvZ2",
                     CBoZdrojDpzvZ2::kKodData,
                     {"ZSEST_DPZVD2_VETAD", "ZSEST_DPZVD2_VETAO", "ZSEST_DPZVD2_VETAB",
                      "ZSEST_DPZVD2_VETAC", "ZSEST_DPZVD2_VETAE", "ZSEST_DPZVD2_VETAF",
                      "ZSEST_DPZVD2_VETAG"},
                     false,
                     "ZSEST_DPZVD2_VETAO",
                     "d_srazeno"},
        ZdrojTabulek{"PotOsr111",
                     CBoZdrojPotOsr111::kKodData,
                     {"ZSEST_POTVVRZ_OSR111", "ZSEST_POTVRZ_HLAV"},
                     false,
                     "ZSEST_POTVRZ_HLAV"},
        ZdrojTabulek{"PotVpTehMat",
                     CBoZdrojPotVpTehMat::kKodData,
                     {"ZSEST_POT_VPT", "ZSEST_POT_VPT_ROZHOBD"},
                     false,
                     "ZSEST_POT_VPT",
                     "trideni"},
        ZdrojTabulek{"PotvUP",
                     CBoZdrojPotvUP::kKodData,
                     {"ZSEST_POTVRZ_HLAV", "ZSEST_POT313_VEDL", "ZSEST_POT313_NESCH"},
                     false,
                     "ZSEST_POTVRZ_HLAV"},
        ZdrojTabulek{
            "Potvrz313",
            CBoZdrojPotvrz313::kKodData,
            {"ZSEST_POTVRZ_HLAV", "ZSEST_POT313_VEDL", "ZSEST_POT313_NESCH", "ZSEST_POT313_POHL"},
            false,
            "ZSEST_POTVRZ_HLAV"},
        ZdrojTabulek{
            "PotvrzZP", CBoZdrojPotvrzZP::kKodData, {"ZSEST_POTVRZ_ZP"}, false, "ZSEST_POTVRZ_ZP"},
        ZdrojTabulek{
            "PotvrzSP", CBoZdrojPotvrzSP::kKodData, {"ZSEST_POTVRZ_SP"}, false, "ZSEST_POTVRZ_SP"},
        ZdrojTabulek{"PotvrzSPHlavy",
                     CBoZdrojPotvrzSP::kKodData,
                     {"ZSEST_POTVRZ_HLAV"},
                     false,
                     "ZSEST_POTVRZ_HLAV"},
        ZdrojTabulek{"PotvDavSSP",
                     CBoZdrojPotvDavSSP::kMesicni,
                     {"ZSEST_POTVDAV_SSP"},
                     true,
                     "ZSEST_POTVDAV_SSP",
                     "prijmeni"},
        ZdrojTabulek{"Praxe",
                     CBoZdrojPraxe::kKodData,
                     {"ZSEST_PPOMER_PRAXE"},
                     false,
                     "ZSEST_PPOMER_PRAXE",
                     "trideni"},
        ZdrojTabulek{"PrehVyuctFin",
                     CBoZdrojPrehVyuctFin::kKodData,
                     {"ZSEST_PREHVYUCTFIN"},
                     false,
                     "ZSEST_PREHVYUCTFIN",
                     "popis_text"},
        ZdrojTabulek{"PrehlSocp", CBoZdrojPrehlSocp::kKodData, {"ZSEST_PREHL_SOCP"}},
        ZdrojTabulek{"PrehlZdrPoj09", CBoZdrojPrehlZdrPoj09::kKodData, {"ZSEST_PREHL_ZDRP"}}),
    nazevZdroje);

INSTANTIATE_TEST_SUITE_P(Zdroje, ZdrojeNemocnych,
                         ::testing::Values(ZdrojTabulek{"NemDavky",
                                                        CBoZdrojNemDavky::kKodData,
                                                        {"ZSEST_NEM_DAVKY"},
                                                        false,
                                                        "ZSEST_NEM_DAVKY",
                                                        "uplne_jmeno"},
                                           ZdrojTabulek{"NemDavky09",
                                                        CBoZdrojNemDavky09::kKodData,
                                                        {"ZSEST_NEM_DAVKY_09"},
                                                        false,
                                                        "ZSEST_NEM_DAVKY_09",
                                                        "uplne_jmeno"}),
                         nazevZdroje);

INSTANTIATE_TEST_SUITE_P(
    Zdroje, ZdrojeDani,
    ::testing::Values(ZdrojTabulek{
        "DpzvS2", CBoZdrojDpzvS2::kKodData, {"ZSEST_DPZVS2_VETAO", "ZSEST_DPZVS2_VETAE"}}),
    nazevZdroje);

INSTANTIATE_TEST_SUITE_P(Zdroje, ZdrojeOznamu,
                         ::testing::Values(ZdrojTabulek{"OznamSocp",
                                                        CBoZdrojOznamSocp::kKodData,
                                                        {"ZSEST_OZNAM_SOCP"},
                                                        false,
                                                        "ZSEST_OZNAM_SOCP",
                                                        "uplne_jmeno"}),
                         nazevZdroje);
