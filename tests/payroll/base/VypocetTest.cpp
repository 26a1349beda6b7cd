#include "payroll/base/Vypocet.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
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

namespace {

// The methods as their definitions list them: numbers and ranges ("9-11, 48, 52-56").
std::set<int> metody(std::string_view seznam)
{
    std::set<int> cisla;
    std::size_t i = 0;
    while (i < seznam.size()) {
        const std::size_t konec = std::min(seznam.find(',', i), seznam.size());
        const std::string_view cast = seznam.substr(i, konec - i);
        const std::size_t pomlcka = cast.find('-');
        const int od = std::stoi(std::string(cast.substr(0, pomlcka)));
        const int do_ = pomlcka == std::string_view::npos
                            ? od
                            : std::stoi(std::string(cast.substr(pomlcka + 1)));
        for (int c = od; c <= do_; ++c)
            cisla.insert(c);
        i = konec + 1;
    }
    return cisla;
}

template <class T> struct Sloupec
{
    T hodnota;
    const char* cisla;
};

// The value of a column for a method: that of the row listing it, else the default.
template <class T> T ocekavana(const std::vector<Sloupec<T>>& radky, int vypocet, T jinak)
{
    for (const Sloupec<T>& r : radky)
        if (metody(r.cisla).contains(vypocet))
            return r.hodnota;
    return jinak;
}

} // namespace

// Every number from 0 to 255 against the definitions of the methods, written out here as they
// list them: the names of the 176 methods, the groups that the component catalogue, the wage
// window, the pay-out overviews and the absence rules name, how the differences of items are
// formed, and which fields of the employee exchange file carry an item.
TEST(VypocetTest, EveryRowOfTheTableAsTheMethodsAreDefined)
{
    using S = VypocetSkupina;
    using R = VypocetRozdil;
    using V = VypocetVymena;
    const std::map<int, std::string> nazvy = {
        {0, "NEZADAN"},
        {1, "KCS_MES"},
        {2, "PRHOD"},
        {3, "NADHOD"},
        {4, "KCS"},
        {5, "KCS_ODHOD"},
        {6, "KCS_PRHOD"},
        {7, "KCS_NADHOD"},
        {8, "KCS_HOD"},
        {9, "KCS_ODUKOL"},
        {10, "KCS_PRUKOL"},
        {11, "KCS_NADUKOL"},
        {12, "SAZ_HOD"},
        {13, "SAZ_NHOD"},
        {14, "PROC_ODPRUMV"},
        {15, "PROC_PRUMV"},
        {16, "KCS_NHOD"},
        {17, "PROC_HOD"},
        {18, "KCS_SMENU"},
        {19, "KCS_JED"},
        {20, "PROC_PLATU"},
        {21, "PROC_PRES"},
        {22, "PROC_NAD"},
        {23, "PROC_CAS_JED"},
        {24, "PROC_CAS_REZ"},
        {25, "PROC_UKO_JED"},
        {26, "PROC_UKO_REZ"},
        {27, "PROC_KCS"},
        {28, "KCS_PLUSMIN"},
        {29, "DAVKA_JEDNORAZ"},
        {30, "VYSLEDEK_CISTA"},
        {31, "VYSLEDEK_PRIJEM"},
        {32, "TARIF_MES"},
        {33, "TARIF_ODHOD"},
        {34, "KCS_MESINT"},
        {35, "DOVPR_DNY_HOD"},
        {36, "DOVPR_DNY_KC"},
        {37, "DOVVR_DNY_KC"},
        {38, "VOJ_KC"},
        {39, "VOJPR_KC"},
        {40, "VALUTA_MES"},
        {41, "VALUTA"},
        {42, "KCS_CTVRTL"},
        {43, "KCS_MESODHOD"},
        {44, "PRHOD_KL"},
        {45, "NADHOD_KL"},
        {46, "KCS_PRHOD_KL"},
        {47, "KCS_NADHOD_KL"},
        {48, "KCS_PRUKOL_KL"},
        {49, "KCS_NADUKOL_KL"},
        {50, "PROC_PRES_KL"},
        {51, "PROC_NAD_KL"},
        {52, "KCS_ODNHOD"},
        {53, "KCS_PRNHOD"},
        {54, "KCS_NADNHOD"},
        {55, "KCS_PRNHOD_KL"},
        {56, "KCS_NADNHOD_KL"},
        {57, "KCS_DOMINMZDY"},
        {58, "DANE_DOPL_POJ"},
        {59, "DOVKR_DNY"},
        {60, "PRUMER_VYDEL"},
        {61, "INT_DAV_MINZ"},
        {62, "INT_DAV_MINNE"},
        {63, "INT_RODP_MINNE"},
        {64, "INT_DOV_MINZKPUL"},
        {65, "INT_SV_MINZK"},
        {66, "INT_VOJCV_MINZK"},
        {67, "INT_ZTR06_MINZ"},
        {68, "INT_VOJ_MINNE"},
        {69, "INT_VOJPR_MINNE"},
        {70, "POHOTNA_PROC_HOD"},
        {71, "CASOV_PROC_HOD"},
        {72, "MUKOL_PROC_HOD"},
        {73, "INT_NAHR_MINZK"},
        {74, "INT_PROCNAHR_MINZK"},
        {75, "INT_KC_MINZK"},
        {76, "INT_NEPL_MINZK"},
        {77, "INT_PROCNAHR_MINNE"},
        {78, "INT_KC_MINNE"},
        {79, "INT_NEPL_MINNE"},
        {80, "ZALOHY_DATPLUS"},
        {81, "ZALOHY_DATMINUS"},
        {82, "ZALOHY_PLUS"},
        {83, "ZALOHY_PLUS_KRAT"},
        {84, "ZALOHY_MINUS"},
        {85, "POHLED_PENZPRAC"},
        {86, "POHLED_ZIVPPRAC"},
        {87, "POHLED_PENZZAMT"},
        {88, "POHLED_ZIVPZAMT"},
        {90, "SRAZKY_VYPLATA"},
        {91, "SRAZKY_KC"},
        {92, "SRAZKY_KCZBYVA"},
        {93, "SRAZKY_PUJCKADO"},
        {94, "SRAZKY_PROCHRUBA"},
        {95, "SRAZKY_PROCCISTA"},
        {96, "SRAZKY_PROCCIDAV"},
        {97, "SRAZKY_HOTOVOST"},
        {98, "SRAZKY_KCSJED"},
        {99, "SRAZKY_KCZBYVAUROK"},
        {100, "DANE_ZALOHA"},
        {101, "DANE_POJISTENI"},
        {102, "DANE_NEZDANIT"},
        {103, "DANE_NEZDANIT_ROD"},
        {104, "DANE_ZADANADAN"},
        {105, "DANE_ZVLASTNIDAN"},
        {106, "DANE_POJZAKLAD"},
        {107, "DANE_NEZDANIT_HYP"},
        {108, "DANE_VYPOCET"},
        {109, "DANE_NATPRIJEM"},
        {110, "DANE_NEPODEPSAL"},
        {111, "DANE_PRIJEM"},
        {112, "DANE_SNIZENI_POJ"},
        {113, "DANE_PREPLAT_POJ"},
        {114, "DANE_SLEVAUL"},
        {115, "DANE_ULEVA_ROD"},
        {116, "DANE_SNIZENI"},
        {117, "DANE_SNIZENI_ROD"},
        {118, "DANE_SLEVASN"},
        {119, "DANE_PRIJEM_POJ"},
        {120, "TARIFZA_MES"},
        {121, "TARIFZV_MES"},
        {122, "PRPROC_PRUMV"},
        {123, "KCS_RDALSIPL"},
        {124, "POHOTMI_PROC_HOD"},
        {125, "TARIF_MESINT"},
        {126, "TARIFZA_MESINT"},
        {127, "TARIFZV_MESINT"},
        {128, "RCASUKOL_HODPLUS"},
        {129, "RCASUKOL_HODMINS"},
        {130, "RPREUKOL_HODPLUS"},
        {131, "RPREUKOL_HODMINS"},
        {132, "RPREUKOL_HODPRES"},
        {133, "KCSNAHRN_MESODPR"},
        {134, "DANE_ZVYSENI_POJ"},
        {135, "SRAZKY_SRAZKAOSR"},
        {136, "TARPR_MESINT"},
        {137, "LDOV_DNY_HOD"},
        {138, "KCS_ODDOHODA"},
        {139, "INT_KRATD_MINZKPUL"},
        {140, "TARPRZA_MESINT"},
        {141, "SRAZKY_PROCCIS_PRJ"},
        {142, "SRAZKY_KCKUS_STRAV"},
        {143, "SLUZ_DNY_HOD"},
        {144, "PLDOV_DNY_HOD"},
        {145, "PROC_HODPLAT"},
        {146, "PROC_NEODPRUMV"},
        {147, "KCS_ROKINT"},
        {148, "PROC_SMENPRUMV"},
        {149, "POHOTMI_PROC_PRUMV"},
        {150, "TARIF_DOMINMZDY"},
        {151, "TARIF_CASODHOD"},
        {152, "VYSLVALUTA_CISTA"},
        {153, "VYSLVALUTA_PRIJEM"},
        {154, "VAL_PRHOD"},
        {155, "VAL_NADHOD"},
        {156, "VAL_PRHOD_KL"},
        {157, "VAL_NADHOD_KL"},
        {158, "DANE_DOPLAT_DANPOJ"},
        {159, "SRAZKY_VALUTA"},
        {160, "INTEVID_KC_MINNE"},
        {161, "INTEVID_NEPL_MINNE"},
        {162, "INTEVID_SLUZ_MINZK"},
        {163, "INTNAHR_PLAT_MINZK"},
        {170, "PROC_PRES_PRUMV"},
        {171, "PROC_NAD_PRUMV"},
        {172, "DANE_SLEVAPOJ"},
        {190, "INT_NES07_MINZK"},
        {191, "INT_DAV07_MINZK"},
        {192, "INT_OCR07_MINZK"},
        {193, "INT_KAR07_MINZK"},
        {194, "INT_MAT07_MINZK"},
        {195, "INT_NUR07_MINZK"},
        {196, "INT_ZTR07_MINZK"},
        {198, "INT_EVIDD_MINZK"},
        {199, "INT_RODO_MINNE"},
        {250, "NAKLADYSCZ_PROC"},
    };
    // Groups: the flag and the methods that have it.
    const std::vector<Sloupec<quint32>> skupiny = {
        // The monthly methods: the working-time ratio scales their monthly amount.
        {S::MesicniMzda, "1, 32-34, 40, 43, 120, 121, 125-127, 133, 136, 140"},
        // The leave and obstacles that pay laws 5 and 8 leave without compensation.
        {S::NahradaVolna, "64, 65, 73-79, 139, 163"},
        // The half-day holiday methods.
        {S::Dovolena, "64, 139"},
        // The absences of the sickness insurance from 2009 (valid only from 2009), and those
        // that are sickness benefits.
        {S::Nepritomnost09, "190-196"},
        {S::Davka09, "191-195"},
        // The tax methods: their texts stand at 2200 + method.
        {S::Danovy, "100-119"},
        // The advances of the financial overview, and the insurance contributions of the
        // note lines, the employer's among them.
        {S::Zaloha, "80-83"},
        {S::PrispevekPojisteni, "85-88"},
        {S::PrispevekZamestnavatele, "87, 88"},
        // The quarterly bonus and the additional salary.
        {S::Ctvrtletni, "42, 123"},
        // The tax list: the methods whose row leaves "Oprava (+/-)", "Základ daně" and "Daň"
        // empty.
        {S::DanBezOpravy, "102-105, 107, 109, 110, 112, 114-118, 134, 158"},
        {S::DanBezZakladu, "104, 106, 109, 110, 112, 134, 158"},
        {S::DanBezDane, "106, 109-113, 115-117, 119, 134"},
        // The pension record sheets: the absences whose day without an amount is taken off
        // the insured days, and the military service that marks a day.
        {S::OdpocetEldp, "63, 64, 65, 73-79, 139, 163, 199"},
        {S::Sluzba, "66, 68, 69"},
        // The piece-work corrections, whose zero items the wage sheet prints.
        {S::OpravaUkolu, "128-132"},
        // The methods whose whole-crown amount (and tariff) is the rate.
        {S::MesicniMzda | S::CastkaMesice,
         "1, 4, 28, 32-34, 40-43, 120, 121, 123, 125-127, 133, 136, 140"},
    };
    // The differences of two items: the fields beyond the amount and the rate.
    const std::vector<Sloupec<R>> rozdily = {
        {R::PulkyJednotek, "9-11, 48, 49, 52-56, 128-132"},
        {R::DolniJednotky, "32-34, 120, 121, 125-127, 136, 140, 151"},
        {R::BezSazby, "38, 39"},
        {R::SDalsimPoctem, "40, 41, 152, 153"},
        {R::BezJednotek, "42, 123"},
        {R::DolniJednotkySDalsimPoctem, "147"},
        {R::DolniDalsiPocet, "148"},
    };
    // The wage item's record of the exchange file.
    const std::vector<Sloupec<V::Mzda>> mzdy = {
        {V::MzdaCastka, "1, 4, 28, 30, 31, 58, 133"},
        {V::MzdaHodiny, "2, 3, 38, 39, 44, 45"},
        {V::MzdaHodinySazba, "5-8, 12, 43, 46, 47, 138"},
        {V::MzdaUkol, "9-11, 48, 49, 52-56, 128-131"},
        {V::MzdaNormohodiny, "13, 16"},
        {V::MzdaHodinyProcento, "14, 15, 17, 70-72, 122, 124, 145, 146, 149, 170, 171"},
        {V::MzdaJednotky, "18, 19, 29"},
        {V::MzdaProcentoZCastky, "20-27, 50, 51, 57, 250"},
        {V::MzdaTarif, "32, 33, 120, 121, 151"},
        {V::MzdaInterval, "34, 147"},
        {V::MzdaDnyHodiny, "35, 137, 144"},
        {V::MzdaDnyCastka, "36, 37"},
        {V::MzdaValuta, "40, 41, 152, 153"},
        {V::MzdaCtvrtleti, "42, 123"},
        {V::MzdaDny, "59, 143"},
        {V::MzdaTarifInterval, "125-127"},
        {V::MzdaHodinyDolni, "132"},
        {V::MzdaTarifProcento, "136, 140"},
        {V::MzdaSmeny, "148"},
        {V::MzdaTarifMinimalni, "150"},
        {V::MzdaValutaHodiny, "154-157"},
    };
    // The deduction's record.
    const std::vector<Sloupec<V::Srazka>> srazky = {
        {V::SrazkaDatum, "80, 81"},   {V::SrazkaMesicne, "82, 83, 142"},
        {V::SrazkaHodnota, "84"},     {V::SrazkaPenzijni, "85, 87"},
        {V::SrazkaZivotni, "86, 88"}, {V::SrazkaZadna, "90"},
        {V::SrazkaZbyva, "92"},       {V::SrazkaOsr, "135"},
        {V::SrazkaValuta, "159"},
    };
    // The absence's record: which methods have one, with the rate, as a benefit.
    const std::set<int> nepritomnosti =
        metody("61-69, 73-79, 139, 160, 162, 163, 190-196, 198, 199");
    const std::set<int> sProcentem = metody("61, 62, 65, 74, 77, 190-195");
    const std::set<int> davky = metody("61, 62, 191-195");

    int pojmenovanych = 0;
    for (int v = 0; v < 256; ++v) {
        SCOPED_TRACE(v);
        const VypocetPopis& p = GetVypocetPopis(quint8(v));
        const auto nazev = nazvy.find(v);
        if (nazev == nazvy.end()) {
            EXPECT_EQ(p.nazev, nullptr);
        } else {
            ASSERT_NE(p.nazev, nullptr);
            EXPECT_EQ(std::string(p.nazev), nazev->second);
            EXPECT_EQ(p.cislo, v);
            ++pojmenovanych;
        }
        for (const Sloupec<quint32>& s : skupiny)
            EXPECT_EQ(p.Is(s.hodnota), metody(s.cisla).contains(v)) << "skupina " << s.hodnota;
        EXPECT_EQ(int(p.rozdil), int(ocekavana(rozdily, v, R::Bezny)));
        EXPECT_EQ(int(p.vymena.mzda), int(ocekavana(mzdy, v, V::MzdaZadna)));
        EXPECT_EQ(int(p.vymena.srazka), int(ocekavana(srazky, v, V::SrazkaBezna)));
        EXPECT_EQ((p.vymena.nepritomnost & V::kNepritomnost) != 0, nepritomnosti.contains(v));
        EXPECT_EQ((p.vymena.nepritomnost & V::kNepritProcento) != 0, sProcentem.contains(v));
        EXPECT_EQ((p.vymena.nepritomnost & V::kNepritDavka) != 0, davky.contains(v));
    }
    EXPECT_EQ(pojmenovanych, 176);
}
