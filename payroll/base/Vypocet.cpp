#include "payroll/base/Vypocet.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<quint8, const char*>, Vypocet::kPocet> kNazvy = {{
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
}};

const char* nazevVypoctu(quint8 vypocet)
{
    for (const auto& [cislo, nazev] : kNazvy) {
        if (cislo == vypocet)
            return nazev;
    }
    return nullptr;
}

} // namespace

QString GetVypocetText(quint8 vypocet)
{
    const char* nazev = nazevVypoctu(vypocet);
    if (!nazev)
        return {};
    return u'(' + QString::fromLatin1(nazev).leftJustified(18, u' ') + u')';
}

bool IsMesicniVypocet(quint8 vypocet)
{
    switch (vypocet) {
    case 1:
    case 32:
    case 40:
    case 120:
    case 121:
    case 125:
    case 126:
    case 127:
    case 133:
    case 136:
    case 140:
        return true;
    default:
        return false;
    }
}
