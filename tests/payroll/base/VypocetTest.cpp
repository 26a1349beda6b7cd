#include "payroll/base/Vypocet.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using H = VypocetHodiny;
using I = VypocetVstup;

// Units with hours in the low half and standard hours in the high half.
constexpr qint32 puly(quint16 horni, quint16 dolni)
{
    return qint32((quint32(horni) << 16) | dolni);
}

} // namespace

// Each method of the time table adds its item where the relation month's summaries take it;
// the expected figures are the units of the items by hand.
TEST(VypocetTest, HoursOfEachItemCountWhereTheMethodSays)
{
    struct Pripad
    {
        quint8 vypocet;
        quint16 kod;
        qint32 pocjed;
        H::Soucet soucet;
        qint32 hodiny;
        bool odpracovane;
    };
    const Pripad pripady[] = {
        {Vypocet::KCS_ODHOD, 1000, 9600, H::Odpracovano, 9600, true},
        {Vypocet::KCS_MESODHOD, 1000, 480, H::Odpracovano, 480, true},
        {Vypocet::TARIF_ODHOD, 1000, puly(7, 600), H::Odpracovano, 600, true},
        {Vypocet::KCS_HOD, 1850, 300, H::Dohoda, 300, true},
        {Vypocet::KCS_ODDOHODA, 1000, 240, H::Dohoda, 240, true},
        {Vypocet::RCASUKOL_HODPLUS, 1000, puly(3, 60), H::OpravaCasu, 60, false},
        {Vypocet::RCASUKOL_HODMINS, 1000, puly(3, 60), H::OpravaCasu, -60, false},
        {Vypocet::RPREUKOL_HODPRES, 1000, puly(1, 90), H::PrescasZCasu, 90, false},
        {Vypocet::PRHOD, 1000, 120, H::Prescas, 120, false},
        {Vypocet::KCS_PRUKOL, 1000, puly(5, 180), H::Prescas, 180, false},
        {Vypocet::RPREUKOL_HODPLUS, 1000, puly(0, 30), H::OpravaPrescasu, 30, false},
        {Vypocet::RPREUKOL_HODMINS, 1000, puly(0, 30), H::OpravaPrescasu, -30, false},
        {Vypocet::PROC_NAD_PRUMV, 1000, 45, H::Nadhodiny, 45, false},
        {Vypocet::KCS_NADNHOD, 1000, puly(2, 75), H::Nadhodiny, 75, false},
        {Vypocet::VAL_PRHOD_KL, 1000, 150, H::PrescasDruhy, 150, false},
        {Vypocet::KCS_PRNHOD_KL, 1000, puly(9, 15), H::PrescasDruhy, 15, false},
        {Vypocet::NADHOD_KL, 1000, 20, H::NadhodinyDruhe, 20, false},
        {Vypocet::KCS_NADUKOL_KL, 1000, puly(4, 25), H::NadhodinyDruhe, 25, false},
        {Vypocet::KCS_NHOD, 1000, 500, H::Normohodiny, 500, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(int(p.vypocet));
        SoucetHodin s;
        s.Pridej(p.kod, p.vypocet, p.pocjed);
        for (int i = H::Odpracovano; i < H::kPocet; ++i)
            EXPECT_EQ(s.Get(H::Soucet(i)), i == p.soucet ? p.hodiny : 0) << i;
        EXPECT_EQ(s.IsOdpracovane(), p.odpracovane);
    }
}

TEST(VypocetTest, HourSumsOfAMonthAddUp)
{
    SoucetHodin s;
    // Piece work: 8 hours worked with 6 standard hours, twice.
    s.Pridej(1100, Vypocet::KCS_ODUKOL, puly(360, 480));
    s.Pridej(1101, Vypocet::KCS_ODNHOD, puly(360, 480));
    s.Pridej(1200, Vypocet::KCS_NHOD, 120);
    // Hourly pay outside the agreement codes is no agreement work; neither is a monthly salary.
    s.Pridej(1000, Vypocet::KCS_HOD, 600);
    s.Pridej(1001, Vypocet::KCS_MES, 2000000);
    s.Pridej(1002, Vypocet::KCS_ODHOD, 9600);
    EXPECT_EQ(s.Get(H::Odpracovano), 480 + 480 + 9600);
    EXPECT_EQ(s.Get(H::Normohodiny), 360 + 360 + 120);
    EXPECT_EQ(s.Get(H::Dohoda), 0);
    EXPECT_TRUE(s.IsOdpracovane());

    SoucetHodin bezHodin;
    bezHodin.Pridej(1000, Vypocet::KCS_HOD, 600);
    bezHodin.Pridej(1300, Vypocet::PRHOD, 60);
    EXPECT_FALSE(bezHodin.IsOdpracovane());
    EXPECT_EQ(bezHodin.Get(H::Prescas), 60);
}

// The low half holds up to 65535 minutes; an item of more than 546 hours (32768 minutes) is
// counted as it was priced, not as a negative time.
TEST(VypocetTest, LowHalfOfTheUnitsIsReadWithoutSign)
{
    SoucetHodin s;
    s.Pridej(1000, Vypocet::TARIF_ODHOD, puly(0, 0x9000));
    s.Pridej(1000, Vypocet::KCS_ODUKOL, puly(0x8000, 0));
    EXPECT_EQ(s.Get(H::Odpracovano), 0x9000);
    EXPECT_EQ(s.Get(H::Normohodiny), 0x8000);
}

TEST(VypocetTest, InputsAndThoseAnExchangeRecordCarries)
{
    const auto vstupy = [](quint8 v) { return GetVypocetPopis(v).GetVstupy(); };
    const auto importu = [](quint8 v) { return GetVypocetPopis(v).GetVstupyImportu(); };
    using V = std::vector<quint32>;
    EXPECT_EQ(vstupy(Vypocet::KCS_ODUKOL), (V{I::Castka, I::Normohodiny, I::Hodiny}));
    EXPECT_EQ(importu(Vypocet::KCS_ODUKOL), vstupy(Vypocet::KCS_ODUKOL));
    // The tariff gives the amount; the exchange rate the crowns.
    EXPECT_EQ(vstupy(Vypocet::TARIF_ODHOD), (V{I::Tarif, I::Castka, I::Hodiny}));
    EXPECT_EQ(importu(Vypocet::TARIF_ODHOD), (V{I::Hodiny}));
    EXPECT_EQ(importu(Vypocet::TARPR_MESINT), V{});
    EXPECT_EQ(vstupy(Vypocet::VAL_NADHOD), (V{I::ValutaCastka, I::Sazba, I::Mena, I::Hodiny}));
    EXPECT_EQ(importu(Vypocet::VAL_NADHOD), (V{I::ValutaCastka, I::Mena, I::Hodiny}));
    EXPECT_EQ(importu(Vypocet::VALUTA_MES), (V{I::ValutaCastka, I::Mena}));
    EXPECT_EQ(importu(Vypocet::TARIF_DOMINMZDY), (V{I::Procento}));
    EXPECT_EQ(importu(Vypocet::DANE_DOPL_POJ), V{});
    EXPECT_EQ(importu(Vypocet::KCS_ROKINT), (V{I::Castka, I::Sazba, I::Platnost}));
    // No method, no inputs.
    EXPECT_EQ(vstupy(89), V{});
    EXPECT_EQ(GetVypocetPopis(89).nazev, nullptr);
    EXPECT_EQ(GetVypocetPopis(Vypocet::SRAZKY_KC).GetVstupy(), V{});
}

TEST(VypocetTest, GroupMemberships)
{
    using S = VypocetSkupina;
    EXPECT_TRUE(IsMesicniVypocet(Vypocet::KCS_MES));
    EXPECT_TRUE(IsMesicniVypocet(Vypocet::TARPRZA_MESINT));
    EXPECT_FALSE(IsMesicniVypocet(Vypocet::KCS_MESINT));
    EXPECT_TRUE(IsVypocet(Vypocet::KCS_MESINT, S::MesicniMzda));
    EXPECT_TRUE(IsVypocet(Vypocet::TARIF_CASODHOD, S::Tarifni));
    EXPECT_FALSE(IsVypocet(Vypocet::TARIF_DOMINMZDY, S::Tarifni));
    EXPECT_TRUE(IsVypocet(Vypocet::VAL_NADHOD_KL, S::ValutaVObjektu | S::ValutaDoSazby));
    EXPECT_FALSE(IsVypocet(Vypocet::VYSLVALUTA_CISTA, S::ValutaVObjektu));
    EXPECT_TRUE(IsVypocet(Vypocet::VYSLVALUTA_CISTA, S::ValutaDoCastky));
    EXPECT_FALSE(IsVypocet(Vypocet::PROC_PRES_PRUMV, S::LimitPrescasu));
    EXPECT_TRUE(IsVypocet(Vypocet::KCS_PRNHOD_KL, S::LimitPrescasu));
    EXPECT_TRUE(IsVypocet(Vypocet::INT_KRATD_MINZKPUL, S::Dovolena | S::NahradaVolna));
    EXPECT_FALSE(IsVypocet(Vypocet::INT_DAV_MINZ, S::NahradaVolna));
    EXPECT_FALSE(IsVypocet(200, S::Mesicni | S::Tarifni));
}
