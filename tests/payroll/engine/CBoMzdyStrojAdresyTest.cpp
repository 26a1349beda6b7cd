#include "common/CAoAutomatPrac.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class MzdyStrojAdresyTest : public ::testing::Test
{
protected:
    int pridejAdresu(qint32& id, const QString& obec, bool trvala, bool kontrola = true,
                     quint8 typ = 1)
    {
        return stroj.AddAdresa(id, 203, obec, QString(), 12, typ, QStringLiteral("Dlouhá"), 0,
                               QChar(), QStringLiteral("11000"), QStringLiteral("Praha 1"), trvala,
                               kontrola);
    }
    CBoMzdyStroj stroj;
};

TEST_F(MzdyStrojAdresyTest, IdenticalAddressesBecomeTwoEntriesWithTemporaryIds)
{
    qint32 a = 0, b = 0;
    ASSERT_EQ(pridejAdresu(a, QStringLiteral("Praha"), true), 0);
    ASSERT_EQ(pridejAdresu(b, QStringLiteral("Praha"), false), 0);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -2);
    ASSERT_EQ(stroj.m_adresy.size(), 2u);
    EXPECT_EQ(stroj.GetAdresaIdPoradi(2), -2);
    EXPECT_EQ(stroj.GetAdresaTrvalaId(), -1);
}

TEST_F(MzdyStrojAdresyTest, NewPermanentAddressTakesTheFlagAndChangingItKeepsIt)
{
    qint32 a = 0, b = 0;
    pridejAdresu(a, QStringLiteral("Praha"), true);
    stroj.SetStav(1);
    pridejAdresu(b, QStringLiteral("Brno"), true);
    EXPECT_EQ(stroj.GetAdresaTrvalaId(), b);
    EXPECT_FALSE(stroj.GetAdresa(a)->trv_adr_prac);
    EXPECT_EQ(stroj.GetStav(), 2);

    CAoAdresa& trvala = *stroj.GetAdresa(b);
    ASSERT_EQ(stroj.SetAdresa(trvala, 203, QStringLiteral("Brno-střed"), QString(), 5, 5, QString(),
                              0, QChar(), QString(), QString(), true, true),
              0);
    EXPECT_TRUE(trvala.trv_adr_prac);
    EXPECT_EQ(trvala.cisdom_typ, 1) << "house-number kind 5 is stored as 1";
    // The permanent address cannot lose its flag, and nothing changes then.
    EXPECT_EQ(stroj.SetAdresa(trvala, 203, QStringLiteral("Jinde"), QString(), 5, 1, QString(), 0,
                              QChar(), QString(), QString(), false, true),
              15281);
    EXPECT_EQ(trvala.obec, QStringLiteral("Brno-střed"));
    EXPECT_EQ(stroj.RemoveAdresa(stroj.FindAdresaTrvalaPos(), true), 15281);
    // Another address is not in use and can go.
    EXPECT_EQ(stroj.RemoveAdresa(stroj.FindAdresaPos(a), true), 0);
    EXPECT_EQ(stroj.m_adresy.size(), 1u);
}

TEST_F(MzdyStrojAdresyTest, FailedCheckAddsNothing)
{
    qint32 id = 7;
    EXPECT_EQ(pridejAdresu(id, QString(), false), 15283);
    EXPECT_TRUE(stroj.m_adresy.empty());
    EXPECT_EQ(id, 7);
}

TEST_F(MzdyStrojAdresyTest, AddressInUseByTheMonthsDeductionIsNotRemoved)
{
    qint32 a = 0, b = 0;
    pridejAdresu(a, QStringLiteral("Praha"), true);
    pridejAdresu(b, QStringLiteral("Kolín"), false);
    CBoSrazkaS srazka;
    srazka.zpusob = 2; // paid by postal order to an address
    srazka.cil = b;
    stroj.m_mesic.m_srazky.push_back(srazka);
    EXPECT_EQ(stroj.CheckRemoveAdresa(stroj.FindAdresaPos(b)), 15293);
    EXPECT_EQ(stroj.RemoveAdresa(stroj.FindAdresaPos(b), true), 15293);
    EXPECT_EQ(stroj.m_adresy.size(), 2u);
    stroj.m_mesic.m_srazky.clear();
    EXPECT_EQ(stroj.CheckRemoveAdresa(stroj.FindAdresaPos(b)), 0);
}

TEST_F(MzdyStrojAdresyTest, TaxAddressPrefersResidenceThenTemporaryThenPermanent)
{
    qint32 trvala = 0, prechodna = 0, rezid = 0;
    pridejAdresu(trvala, QStringLiteral("Praha"), true);
    pridejAdresu(prechodna, QStringLiteral("Plzeň"), false);
    pridejAdresu(rezid, QStringLiteral("Wien"), false);
    const CAoObdobi obdobi(3, 2010);
    EXPECT_EQ(stroj.GetAdresaDanId(obdobi), trvala);
    stroj.m_person.prech_adr = prechodna;
    EXPECT_EQ(stroj.GetAdresaDanId(obdobi), prechodna);
    EXPECT_EQ(stroj.GetAdresaRezidId(obdobi), trvala);
    EXPECT_EQ(stroj.GetAdresaEldpId(), trvala);
    stroj.m_person.prech_adr_eldp = true;
    EXPECT_EQ(stroj.GetAdresaEldpId(), prechodna);

    CAoDanRok rok = CAoDanRok::CreateRok(2010, 1, false);
    rok.rezidadr_id = rezid;
    stroj.m_danRoky.push_back(rok);
    EXPECT_EQ(stroj.GetAdresaDanId(obdobi), rezid);
    EXPECT_EQ(stroj.GetAdresaRezidId(obdobi), rezid);
    EXPECT_EQ(stroj.GetAdresaDanId(CAoObdobi(3, 2011)), prechodna);
}

TEST_F(MzdyStrojAdresyTest, EqualBankConnectionIsReusedAndChangeToADuplicateIsRefused)
{
    qint32 a = 0, b = 0, c = 0;
    ASSERT_EQ(stroj.AddBankSpojeni(a, QStringLiteral("19-2000145399"), QStringLiteral("0800"),
                                   QString(), QString(), QString(), 0, {}, {}, {}, true),
              0);
    ASSERT_EQ(stroj.AddBankSpojeni(b, QStringLiteral("19 - 2000145399"), QStringLiteral("0800"),
                                   QString(), QString(), QString(), 0, {}, {}, {}, true),
              0);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1) << "blanks are removed, the equal connection is reused";
    ASSERT_EQ(stroj.AddBankSpojeni(c, QStringLiteral("123457"), QStringLiteral("0100"), QString(),
                                   QString(), QString(), 0, {}, {}, {}, true),
              0);
    EXPECT_EQ(c, -2);
    EXPECT_EQ(stroj.m_bankSpojeni.size(), 2u);
    CAoBankSpojeni& druhe = *stroj.GetBankSpojeni(c);
    EXPECT_EQ(stroj.SetBankSpojeni(druhe, QStringLiteral("19-2000145399"), QStringLiteral("0800"),
                                   QString(), QString(), QString(), 0, {}, {}, {}, true),
              15282);
    EXPECT_EQ(druhe.ucet, QStringLiteral("123457"));
}

struct UcetPripad
{
    const char* ucet;
    const char* ustav;
    const char* konsymb;
    int vysledek;
    std::vector<qint32> varovani;
};

TEST_F(MzdyStrojAdresyTest, AccountAndSymbolChecks)
{
    const UcetPripad pripady[] = {
        {"123457", "0100", "", 0, {}},
        {"123456", "0100", "", 1, {10081}},
        // A dash before the last three digits is no prefix: one basic part of all digits.
        {"123-457", "0100", "", 0, {}},
        {"19-2000145399", "0100", "", 0, {}},
        // The bank-connection check trims dashes at the ends before the account check.
        {"-2000145399", "0100", "", 0, {}},
        {"1234567-2000145399", "0100", "", 1, {10082}},
        {"12a45", "0100", "", 1, {10080}},
        {"19-2000-145-399", "0100", "", 1, {10080}},
        {"123457", "01", "", 1, {10083}},
        {"123457", "0100", "12345", 1, {10087}},
        {"123457", "0100", "12x4", 1, {10085}},
        {"", "0100", "", 15291, {}},
        // Bank 0800: a standard account with a wrong check digit is told so; only an account
        // not in the standard form is blamed on its form.
        {"123456", "0800", "", 15298, {10081}},
        {"18-2000145399", "0800", "", 15298, {10082}},
        {"19-2000145399", "0800", "", 0, {}},
        {"12a45", "0800", "", 15297, {10080}},
        {"1234567-2000145399", "0800", "", 15297, {10082}},
        {"1", "0800", "", 15297, {10081}},
    };
    for (const UcetPripad& p : pripady) {
        SCOPED_TRACE(p.ucet);
        stroj.GetVarovani().clear();
        const int vysledek = stroj.CheckBankSpojeni(nullptr, true, QString::fromUtf8(p.ucet),
                                                    QString::fromUtf8(p.ustav), QString(),
                                                    QString::fromUtf8(p.konsymb), std::nullopt, 0);
        EXPECT_EQ(vysledek, p.vysledek);
        EXPECT_EQ(stroj.GetVarovani(), p.varovani);
    }
    stroj.GetVarovani().clear();
    EXPECT_EQ(stroj.CheckCisloUctu(QStringLiteral("-2000145399"), 0), 1);
    EXPECT_EQ(stroj.GetVarovani(), std::vector<qint32>{10082});
    stroj.GetVarovani().clear();
    EXPECT_EQ(stroj.CheckBankSpojeni(nullptr, true, QStringLiteral("123457"), std::nullopt,
                                     std::nullopt, std::nullopt, std::nullopt, 0),
              15292);
    EXPECT_EQ(stroj.CheckBankSpojeni(nullptr, false, std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt, 0),
              0);
}

// A savings account at bank 0800 (kind 1: ends in 8, 2 fifth from the end, 16 before it;
// 1620068 is divisible by 11 at the weights of powers of two) needs a specific symbol of 2 to
// 10 digits whose sum at the weights 1, 7, 3 from the right divides by 10: 13 gives
// 3 + 7 = 10, 14 gives 4 + 7 = 11. Other accounts only need a symbol of digits.
TEST_F(MzdyStrojAdresyTest, SpecificSymbolOfASavingsAccountAtBank0800)
{
    struct Pripad
    {
        const char* ucet;
        const char* ustav;
        std::optional<QString> specsymb;
        bool povinne;
        int vysledek;
        std::vector<qint32> varovani;
    };
    const Pripad pripady[] = {
        {"1620068", "0800", QStringLiteral("13"), true, 0, {}},
        {"1620068", "0800", QStringLiteral("1 3"), true, 0, {}},
        {"1620068", "0800", QStringLiteral("14"), true, 1, {10089}},
        {"1620068", "0800", QStringLiteral("3"), true, 1, {10089}},
        {"1620068", "0800", std::nullopt, true, 1, {10089}},
        {"1620068", "0800", std::nullopt, false, 0, {}},
        {"1620068", "0100", QStringLiteral("14"), true, 0, {}},
        {"1620068", "0100", QStringLiteral("1x"), true, 1, {10086}},
        {"19-2000145399", "0800", QStringLiteral("14"), true, 0, {}},
        {"19-2000145399", "0800", QStringLiteral("1x"), true, 1, {10086}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.ucet << " " << p.ustav << " "
                                        << p.specsymb.value_or(QStringLiteral("-")).toStdString());
        stroj.GetVarovani().clear();
        EXPECT_EQ(stroj.CheckBankSpojeni(nullptr, p.povinne, QString::fromUtf8(p.ucet),
                                         QString::fromUtf8(p.ustav), std::nullopt, std::nullopt,
                                         p.specsymb, 0),
                  p.vysledek);
        EXPECT_EQ(stroj.GetVarovani(), p.varovani);
    }
}

} // namespace

namespace {

TEST_F(MzdyStrojAdresyTest, EmployeeInfoForReportsTakesNamesAndAddressLines)
{
    stroj.m_pracovnik.prijmeni = QStringLiteral("Novák");
    stroj.m_pracovnik.jmeno = QStringLiteral("Jan");
    stroj.m_pracovnik.titul_pred = QStringLiteral("Ing.");
    stroj.m_pracovnik.osobni_cislo = QStringLiteral("0042");
    CAoAutomatPrac info;
    info.SetText(CAoAutomatPrac::ZulpracAdresaP, QStringLiteral("beze změny"));
    qint32 id = 0;
    pridejAdresu(id, QStringLiteral("Praha"), true);
    stroj.GetPracovnikInfo(info);
    EXPECT_EQ(info.GetText(CAoAutomatPrac::ZulpracPrijmeni), QStringLiteral("Novák"));
    EXPECT_EQ(info.GetText(CAoAutomatPrac::ZulpracUJmeno), stroj.m_pracovnik.FormatJmenoTituly());
    EXPECT_TRUE(info.GetText(CAoAutomatPrac::ZulpracUJmeno).contains(QStringLiteral("Ing.")));
    EXPECT_EQ(info.GetText(CAoAutomatPrac::ZulpracOsCislo), QStringLiteral("0042"));
    EXPECT_EQ(info.GetText(CAoAutomatPrac::ZulpracAdresaT),
              stroj.FindAdresaTrvala()->FormatRadek());
    EXPECT_FALSE(info.GetText(CAoAutomatPrac::ZulpracAdresaT).isEmpty());
    // No temporary address: its text stays as it was.
    EXPECT_EQ(info.GetText(CAoAutomatPrac::ZulpracAdresaP), QStringLiteral("beze změny"));
}

} // namespace

namespace {

TEST(MzdyStrojUradyTest, OfficesOfTheSettlementComeFromTheMonthsAssignmentItems)
{
    CBoMzdyStroj stroj;
    EXPECT_EQ(stroj.GetUradSocialni(), 0);
    EXPECT_EQ(stroj.GetZdravPojistovna(), 0);
    CBoMzdaS urad;
    urad.kod = 6101;
    urad.cislo = 1;
    urad.hodnota = 42;
    stroj.m_mesic.InsertPolozka(urad);
    CBoMzdaS pojistovna;
    pojistovna.kod = 6100;
    pojistovna.cislo = 1;
    pojistovna.pocjed = 111;
    stroj.m_mesic.InsertPolozka(pojistovna);
    EXPECT_EQ(stroj.GetUradSocialni(), 42);
    EXPECT_EQ(stroj.GetZdravPojistovna(), 111);
}

} // namespace
