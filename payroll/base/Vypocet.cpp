/*
 * Keeps a constant table with a row per calculation method and answers questions about a method by
 * looking its row up. A method number first goes through kIndex, which gives the row's place in
 * kPopisy; GetVypocetPopis turns that into a reference or falls back to an empty description. The
 * method's text, its input lists and the hour totals are all worked out from that description, so
 * a method's behaviour here is changed in its row and not in the functions. The tables are built
 * at compile time; the only state that changes is that of a SoucetHodin, which Pridej fills item
 * by item.
 */
#include "payroll/base/Vypocet.h"

#include <algorithm>

namespace {

using S = VypocetSkupina;
using I = VypocetVstup;
using H = VypocetHodiny;
using R = VypocetRozdil;
using V = VypocetVymena;

// One row per method, in the order of the numbers: number, name, groups, inputs, the inputs
// worked out, where the hours count, how differences are formed, the exchange file's fields.
// Rows stand on one line each so that the table reads as a table.
constexpr VypocetPopis kPopisy[] = {
    // clang-format off
    {Vypocet::NEZADAN, "NEZADAN", 0, {}, 0, {}},
    {Vypocet::KCS_MES, "KCS_MES", S::Mesicni | S::MesicniMzda, {I::Castka}, 0, {}, R::Bezny, {V::MzdaCastka}},
    {Vypocet::PRHOD, "PRHOD", S::LimitPrescasu, {I::Hodiny}, 0, {H::Prescas, 0}, R::Bezny, {V::MzdaHodiny}},
    {Vypocet::NADHOD, "NADHOD", 0, {I::Hodiny}, 0, {H::Nadhodiny, 0}, R::Bezny, {V::MzdaHodiny}},
    {Vypocet::KCS, "KCS", S::CastkaMesice, {I::Castka}, 0, {}, R::Bezny, {V::MzdaCastka}},
    {Vypocet::KCS_ODHOD, "KCS_ODHOD", 0, {I::Sazba, I::Hodiny}, 0, {H::Odpracovano, 0}, R::Bezny, {V::MzdaHodinySazba}},
    {Vypocet::KCS_PRHOD, "KCS_PRHOD", S::LimitPrescasu, {I::Sazba, I::Hodiny}, 0, {H::Prescas, 0}, R::Bezny, {V::MzdaHodinySazba}},
    {Vypocet::KCS_NADHOD, "KCS_NADHOD", 0, {I::Sazba, I::Hodiny}, 0, {H::Nadhodiny, 0}, R::Bezny, {V::MzdaHodinySazba}},
    {Vypocet::KCS_HOD, "KCS_HOD", 0, {I::Sazba, I::Hodiny}, 0, {H::Dohoda, H::kJenDohody}, R::Bezny, {V::MzdaHodinySazba}},
    {Vypocet::KCS_ODUKOL, "KCS_ODUKOL", 0, {I::Castka, I::Normohodiny, I::Hodiny}, 0, {H::Odpracovano, H::kDolni | H::kNormohodinyHorni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::KCS_PRUKOL, "KCS_PRUKOL", S::LimitPrescasu, {I::Castka, I::Normohodiny, I::Hodiny}, 0, {H::Prescas, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::KCS_NADUKOL, "KCS_NADUKOL", 0, {I::Castka, I::Normohodiny, I::Hodiny}, 0, {H::Nadhodiny, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::SAZ_HOD, "SAZ_HOD", 0, {I::Sazba}, 0, {}, R::Bezny, {V::MzdaHodinySazba}},
    {Vypocet::SAZ_NHOD, "SAZ_NHOD", 0, {I::Sazba}, 0, {}, R::Bezny, {V::MzdaNormohodiny}},
    {Vypocet::PROC_ODPRUMV, "PROC_ODPRUMV", 0, {I::Procento, I::Hodiny}, 0, {H::Odpracovano, 0}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::PROC_PRUMV, "PROC_PRUMV", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::KCS_NHOD, "KCS_NHOD", 0, {I::Castka, I::Normohodiny}, 0, {H::Normohodiny, 0}, R::Bezny, {V::MzdaNormohodiny}},
    {Vypocet::PROC_HOD, "PROC_HOD", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::KCS_SMENU, "KCS_SMENU", 0, {I::Sazba, I::Smeny}, 0, {}, R::Bezny, {V::MzdaJednotky}},
    {Vypocet::KCS_JED, "KCS_JED", 0, {I::Sazba, I::Jednotky}, 0, {}, R::Bezny, {V::MzdaJednotky}},
    {Vypocet::PROC_PLATU, "PROC_PLATU", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::PROC_PRES, "PROC_PRES", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::PROC_NAD, "PROC_NAD", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::PROC_CAS_JED, "PROC_CAS_JED", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::PROC_CAS_REZ, "PROC_CAS_REZ", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::PROC_UKO_JED, "PROC_UKO_JED", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::PROC_UKO_REZ, "PROC_UKO_REZ", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::PROC_KCS, "PROC_KCS", 0, {I::Procento, I::Castka}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::KCS_PLUSMIN, "KCS_PLUSMIN", S::CastkaMesice, {I::Castka}, 0, {}, R::Bezny, {V::MzdaCastka}},
    {Vypocet::DAVKA_JEDNORAZ, "DAVKA_JEDNORAZ", 0, {I::Castka, I::Doklad}, 0, {}, R::Bezny, {V::MzdaJednotky}},
    {Vypocet::VYSLEDEK_CISTA, "VYSLEDEK_CISTA", 0, {I::Castka}, 0, {}, R::Bezny, {V::MzdaCastka}},
    {Vypocet::VYSLEDEK_PRIJEM, "VYSLEDEK_PRIJEM", 0, {I::Castka}, 0, {}, R::Bezny, {V::MzdaCastka}},
    {Vypocet::TARIF_MES, "TARIF_MES", S::Mesicni | S::MesicniMzda | S::Tarifni, {I::Tarif, I::Castka}, I::Tarif | I::Castka, {}, R::DolniJednotky, {V::MzdaTarif}},
    {Vypocet::TARIF_ODHOD, "TARIF_ODHOD", S::MesicniMzda | S::Tarifni, {I::Tarif, I::Castka, I::Hodiny}, I::Tarif | I::Castka, {H::Odpracovano, H::kDolni}, R::DolniJednotky, {V::MzdaTarif}},
    {Vypocet::KCS_MESINT, "KCS_MESINT", S::MesicniMzda, {I::Castka, I::Platnost}, 0, {}, R::DolniJednotky, {V::MzdaInterval}},
    {Vypocet::DOVPR_DNY_HOD, "DOVPR_DNY_HOD", S::Automaticky, {I::Dny, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaDnyHodiny}},
    {Vypocet::DOVPR_DNY_KC, "DOVPR_DNY_KC", 0, {I::Dny, I::Castka}, 0, {}, R::Bezny, {V::MzdaDnyCastka}},
    {Vypocet::DOVVR_DNY_KC, "DOVVR_DNY_KC", 0, {I::Dny, I::Castka}, 0, {}, R::Bezny, {V::MzdaDnyCastka}},
    {Vypocet::VOJ_KC, "VOJ_KC", 0, {}, 0, {}, R::BezSazby, {V::MzdaHodiny}},
    {Vypocet::VOJPR_KC, "VOJPR_KC", 0, {}, 0, {}, R::BezSazby, {V::MzdaHodiny}},
    {Vypocet::VALUTA_MES, "VALUTA_MES", S::Mesicni | S::MesicniMzda | S::ValutaVObjektu | S::ValutaDoCastky, {I::ValutaCastka, I::Mena, I::Castka}, I::Castka, {}, R::SDalsimPoctem, {V::MzdaValuta}},
    {Vypocet::VALUTA, "VALUTA", S::CastkaMesice | S::ValutaVObjektu | S::ValutaDoCastky, {I::ValutaCastka, I::Mena, I::Castka}, I::Castka, {}, R::SDalsimPoctem, {V::MzdaValuta}},
    {Vypocet::KCS_CTVRTL, "KCS_CTVRTL", S::CastkaMesice | S::Ctvrtletni, {I::Castka, I::Procento, I::Ctvrtleti}, 0, {}, R::BezJednotek, {V::MzdaCtvrtleti}},
    {Vypocet::KCS_MESODHOD, "KCS_MESODHOD", S::MesicniMzda, {I::Castka, I::Hodiny}, 0, {H::Odpracovano, 0}, R::Bezny, {V::MzdaHodinySazba}},
    {Vypocet::PRHOD_KL, "PRHOD_KL", S::LimitPrescasu, {I::Hodiny}, 0, {H::PrescasDruhy, 0}, R::Bezny, {V::MzdaHodiny}},
    {Vypocet::NADHOD_KL, "NADHOD_KL", 0, {I::Hodiny}, 0, {H::NadhodinyDruhe, 0}, R::Bezny, {V::MzdaHodiny}},
    {Vypocet::KCS_PRHOD_KL, "KCS_PRHOD_KL", S::LimitPrescasu, {I::Sazba, I::Hodiny}, 0, {H::PrescasDruhy, 0}, R::Bezny, {V::MzdaHodinySazba}},
    {Vypocet::KCS_NADHOD_KL, "KCS_NADHOD_KL", 0, {I::Sazba, I::Hodiny}, 0, {H::NadhodinyDruhe, 0}, R::Bezny, {V::MzdaHodinySazba}},
    {Vypocet::KCS_PRUKOL_KL, "KCS_PRUKOL_KL", S::LimitPrescasu, {I::Castka, I::Normohodiny, I::Hodiny}, 0, {H::PrescasDruhy, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::KCS_NADUKOL_KL, "KCS_NADUKOL_KL", 0, {I::Castka, I::Normohodiny, I::Hodiny}, 0, {H::NadhodinyDruhe, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::PROC_PRES_KL, "PROC_PRES_KL", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::PROC_NAD_KL, "PROC_NAD_KL", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::KCS_ODNHOD, "KCS_ODNHOD", 0, {I::Sazba, I::Normohodiny, I::Hodiny}, 0, {H::Odpracovano, H::kDolni | H::kNormohodinyHorni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::KCS_PRNHOD, "KCS_PRNHOD", S::LimitPrescasu, {I::Sazba, I::Normohodiny, I::Hodiny}, 0, {H::Prescas, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::KCS_NADNHOD, "KCS_NADNHOD", 0, {I::Sazba, I::Normohodiny, I::Hodiny}, 0, {H::Nadhodiny, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::KCS_PRNHOD_KL, "KCS_PRNHOD_KL", S::LimitPrescasu, {I::Sazba, I::Normohodiny, I::Hodiny}, 0, {H::PrescasDruhy, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::KCS_NADNHOD_KL, "KCS_NADNHOD_KL", 0, {I::Sazba, I::Normohodiny, I::Hodiny}, 0, {H::NadhodinyDruhe, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::KCS_DOMINMZDY, "KCS_DOMINMZDY", 0, {I::Castka, I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    {Vypocet::DANE_DOPL_POJ, "DANE_DOPL_POJ", 0, {I::Castka, I::Zaklad}, I::Castka | I::Zaklad, {}, R::Bezny, {V::MzdaCastka}},
    {Vypocet::DOVKR_DNY, "DOVKR_DNY", 0, {I::Dny}, 0, {}, R::Bezny, {V::MzdaDny}},
    {Vypocet::PRUMER_VYDEL, "PRUMER_VYDEL", 0, {}, 0, {}},
    {Vypocet::INT_DAV_MINZ, "INT_DAV_MINZ", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento | V::kNepritDavka}},
    {Vypocet::INT_DAV_MINNE, "INT_DAV_MINNE", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento | V::kNepritDavka}},
    {Vypocet::INT_RODP_MINNE, "INT_RODP_MINNE", S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_DOV_MINZKPUL, "INT_DOV_MINZKPUL", S::NahradaVolna | S::Dovolena | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_SV_MINZK, "INT_SV_MINZK", S::NahradaVolna | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento}},
    {Vypocet::INT_VOJCV_MINZK, "INT_VOJCV_MINZK", S::Sluzba, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_ZTR06_MINZ, "INT_ZTR06_MINZ", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_VOJ_MINNE, "INT_VOJ_MINNE", S::Sluzba, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_VOJPR_MINNE, "INT_VOJPR_MINNE", S::Sluzba, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::POHOTNA_PROC_HOD, "POHOTNA_PROC_HOD", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::CASOV_PROC_HOD, "CASOV_PROC_HOD", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::MUKOL_PROC_HOD, "MUKOL_PROC_HOD", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::INT_NAHR_MINZK, "INT_NAHR_MINZK", S::NahradaVolna | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_PROCNAHR_MINZK, "INT_PROCNAHR_MINZK", S::NahradaVolna | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento}},
    {Vypocet::INT_KC_MINZK, "INT_KC_MINZK", S::NahradaVolna | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_NEPL_MINZK, "INT_NEPL_MINZK", S::NahradaVolna | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_PROCNAHR_MINNE, "INT_PROCNAHR_MINNE", S::NahradaVolna | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento}},
    {Vypocet::INT_KC_MINNE, "INT_KC_MINNE", S::NahradaVolna | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_NEPL_MINNE, "INT_NEPL_MINNE", S::NahradaVolna | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::ZALOHY_DATPLUS, "ZALOHY_DATPLUS", S::Zaloha, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaDatum}},
    {Vypocet::ZALOHY_DATMINUS, "ZALOHY_DATMINUS", S::Zaloha, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaDatum}},
    {Vypocet::ZALOHY_PLUS, "ZALOHY_PLUS", S::Zaloha, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaMesicne}},
    {Vypocet::ZALOHY_PLUS_KRAT, "ZALOHY_PLUS_KRAT", S::Zaloha, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaMesicne}},
    {Vypocet::ZALOHY_MINUS, "ZALOHY_MINUS", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaHodnota}},
    {Vypocet::POHLED_PENZPRAC, "POHLED_PENZPRAC", S::PrispevekPojisteni, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaPenzijni}},
    {Vypocet::POHLED_ZIVPPRAC, "POHLED_ZIVPPRAC", S::PrispevekPojisteni, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaZivotni}},
    {Vypocet::POHLED_PENZZAMT, "POHLED_PENZZAMT", S::PrispevekPojisteni | S::PrispevekZamestnavatele, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaPenzijni}},
    {Vypocet::POHLED_ZIVPZAMT, "POHLED_ZIVPZAMT", S::PrispevekPojisteni | S::PrispevekZamestnavatele, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaZivotni}},
    {Vypocet::SRAZKY_VYPLATA, "SRAZKY_VYPLATA", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaZadna}},
    {Vypocet::SRAZKY_KC, "SRAZKY_KC", 0, {}, 0, {}},
    {Vypocet::SRAZKY_KCZBYVA, "SRAZKY_KCZBYVA", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaZbyva}},
    {Vypocet::SRAZKY_PUJCKADO, "SRAZKY_PUJCKADO", 0, {}, 0, {}},
    {Vypocet::SRAZKY_PROCHRUBA, "SRAZKY_PROCHRUBA", 0, {}, 0, {}},
    {Vypocet::SRAZKY_PROCCISTA, "SRAZKY_PROCCISTA", 0, {}, 0, {}},
    {Vypocet::SRAZKY_PROCCIDAV, "SRAZKY_PROCCIDAV", 0, {}, 0, {}},
    {Vypocet::SRAZKY_HOTOVOST, "SRAZKY_HOTOVOST", 0, {}, 0, {}},
    {Vypocet::SRAZKY_KCSJED, "SRAZKY_KCSJED", 0, {}, 0, {}},
    {Vypocet::SRAZKY_KCZBYVAUROK, "SRAZKY_KCZBYVAUROK", 0, {}, 0, {}},
    {Vypocet::DANE_ZALOHA, "DANE_ZALOHA", S::Danovy, {}, 0, {}},
    {Vypocet::DANE_POJISTENI, "DANE_POJISTENI", S::Danovy, {}, 0, {}},
    {Vypocet::DANE_NEZDANIT, "DANE_NEZDANIT", S::Danovy | S::DanBezOpravy, {}, 0, {}},
    {Vypocet::DANE_NEZDANIT_ROD, "DANE_NEZDANIT_ROD", S::Danovy | S::DanBezOpravy, {}, 0, {}},
    {Vypocet::DANE_ZADANADAN, "DANE_ZADANADAN", S::Danovy | S::DanBezOpravy | S::DanBezZakladu, {}, 0, {}},
    {Vypocet::DANE_ZVLASTNIDAN, "DANE_ZVLASTNIDAN", S::Danovy | S::DanBezOpravy, {}, 0, {}},
    {Vypocet::DANE_POJZAKLAD, "DANE_POJZAKLAD", S::Danovy | S::DanBezZakladu | S::DanBezDane, {}, 0, {}},
    {Vypocet::DANE_NEZDANIT_HYP, "DANE_NEZDANIT_HYP", S::Danovy | S::DanBezOpravy, {}, 0, {}},
    {Vypocet::DANE_VYPOCET, "DANE_VYPOCET", S::Danovy, {}, 0, {}},
    {Vypocet::DANE_NATPRIJEM, "DANE_NATPRIJEM", S::Danovy | S::DanBezOpravy | S::DanBezZakladu | S::DanBezDane, {}, 0, {}},
    {Vypocet::DANE_NEPODEPSAL, "DANE_NEPODEPSAL", S::Danovy | S::DanBezOpravy | S::DanBezZakladu | S::DanBezDane, {}, 0, {}},
    {Vypocet::DANE_PRIJEM, "DANE_PRIJEM", S::Danovy | S::DanBezDane, {}, 0, {}},
    {Vypocet::DANE_SNIZENI_POJ, "DANE_SNIZENI_POJ", S::Danovy | S::DanBezOpravy | S::DanBezZakladu | S::DanBezDane, {}, 0, {}},
    {Vypocet::DANE_PREPLAT_POJ, "DANE_PREPLAT_POJ", S::Danovy | S::DanBezDane, {}, 0, {}},
    {Vypocet::DANE_SLEVAUL, "DANE_SLEVAUL", S::Danovy | S::DanBezOpravy, {}, 0, {}},
    {Vypocet::DANE_ULEVA_ROD, "DANE_ULEVA_ROD", S::Danovy | S::DanBezOpravy | S::DanBezDane, {}, 0, {}},
    {Vypocet::DANE_SNIZENI, "DANE_SNIZENI", S::Danovy | S::DanBezOpravy | S::DanBezDane, {}, 0, {}},
    {Vypocet::DANE_SNIZENI_ROD, "DANE_SNIZENI_ROD", S::Danovy | S::DanBezOpravy | S::DanBezDane, {}, 0, {}},
    {Vypocet::DANE_SLEVASN, "DANE_SLEVASN", S::Danovy | S::DanBezOpravy, {}, 0, {}},
    {Vypocet::DANE_PRIJEM_POJ, "DANE_PRIJEM_POJ", S::Danovy | S::DanBezDane, {}, 0, {}},
    {Vypocet::TARIFZA_MES, "TARIFZA_MES", S::Mesicni | S::MesicniMzda | S::Tarifni, {I::Tarif, I::Castka}, I::Tarif | I::Castka, {}, R::DolniJednotky, {V::MzdaTarif}},
    {Vypocet::TARIFZV_MES, "TARIFZV_MES", S::Mesicni | S::MesicniMzda | S::Tarifni, {I::Tarif, I::Castka}, I::Tarif | I::Castka, {}, R::DolniJednotky, {V::MzdaTarif}},
    {Vypocet::PRPROC_PRUMV, "PRPROC_PRUMV", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::KCS_RDALSIPL, "KCS_RDALSIPL", S::CastkaMesice | S::Ctvrtletni, {I::Castka, I::Procento, I::Ctvrtleti}, 0, {}, R::BezJednotek, {V::MzdaCtvrtleti}},
    {Vypocet::POHOTMI_PROC_HOD, "POHOTMI_PROC_HOD", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::TARIF_MESINT, "TARIF_MESINT", S::Mesicni | S::MesicniMzda | S::Tarifni, {I::Tarif, I::Castka, I::Platnost}, I::Tarif | I::Castka | I::Platnost, {}, R::DolniJednotky, {V::MzdaTarifInterval}},
    {Vypocet::TARIFZA_MESINT, "TARIFZA_MESINT", S::Mesicni | S::MesicniMzda | S::Tarifni, {I::Tarif, I::Castka, I::Platnost}, I::Tarif | I::Castka | I::Platnost, {}, R::DolniJednotky, {V::MzdaTarifInterval}},
    {Vypocet::TARIFZV_MESINT, "TARIFZV_MESINT", S::Mesicni | S::MesicniMzda | S::Tarifni, {I::Tarif, I::Castka, I::Platnost}, I::Tarif | I::Castka | I::Platnost, {}, R::DolniJednotky, {V::MzdaTarifInterval}},
    {Vypocet::RCASUKOL_HODPLUS, "RCASUKOL_HODPLUS", S::Automaticky | S::OpravaUkolu, {I::Castka, I::Normohodiny, I::Hodiny}, 0, {H::OpravaCasu, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::RCASUKOL_HODMINS, "RCASUKOL_HODMINS", S::Automaticky | S::OpravaUkolu, {I::Castka, I::Normohodiny, I::Hodiny}, 0, {H::OpravaCasu, H::kDolni | H::kOdecist}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::RPREUKOL_HODPLUS, "RPREUKOL_HODPLUS", S::Automaticky | S::OpravaUkolu, {I::Castka, I::Normohodiny, I::Hodiny}, 0, {H::OpravaPrescasu, H::kDolni}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::RPREUKOL_HODMINS, "RPREUKOL_HODMINS", S::Automaticky | S::OpravaUkolu, {I::Castka, I::Normohodiny, I::Hodiny}, 0, {H::OpravaPrescasu, H::kDolni | H::kOdecist}, R::PulkyJednotek, {V::MzdaUkol}},
    {Vypocet::RPREUKOL_HODPRES, "RPREUKOL_HODPRES", S::OpravaUkolu, {I::Hodiny}, 0, {H::PrescasZCasu, H::kDolni}, R::PulkyJednotek, {V::MzdaHodinyDolni}},
    {Vypocet::KCSNAHRN_MESODPR, "KCSNAHRN_MESODPR", S::Mesicni | S::MesicniMzda, {I::Castka}, 0, {}, R::Bezny, {V::MzdaCastka}},
    {Vypocet::DANE_ZVYSENI_POJ, "DANE_ZVYSENI_POJ", S::DanBezOpravy | S::DanBezZakladu | S::DanBezDane, {}, 0, {}},
    {Vypocet::SRAZKY_SRAZKAOSR, "SRAZKY_SRAZKAOSR", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaOsr}},
    {Vypocet::TARPR_MESINT, "TARPR_MESINT", S::Mesicni | S::MesicniMzda | S::Tarifni, {I::Tarif, I::Castka, I::Procento, I::Platnost}, I::Tarif | I::Castka | I::Procento | I::Platnost, {}, R::DolniJednotky, {V::MzdaTarifProcento}},
    {Vypocet::LDOV_DNY_HOD, "LDOV_DNY_HOD", S::Automaticky, {I::Dny, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaDnyHodiny}},
    {Vypocet::KCS_ODDOHODA, "KCS_ODDOHODA", 0, {I::Castka, I::Hodiny}, 0, {H::Dohoda, 0}, R::Bezny, {V::MzdaHodinySazba}},
    {Vypocet::INT_KRATD_MINZKPUL, "INT_KRATD_MINZKPUL", S::NahradaVolna | S::Dovolena | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::TARPRZA_MESINT, "TARPRZA_MESINT", S::Mesicni | S::MesicniMzda | S::Tarifni, {I::Tarif, I::Castka, I::Procento, I::Platnost}, I::Tarif | I::Castka | I::Procento | I::Platnost, {}, R::DolniJednotky, {V::MzdaTarifProcento}},
    {Vypocet::SRAZKY_PROCCIS_PRJ, "SRAZKY_PROCCIS_PRJ", 0, {}, 0, {}},
    {Vypocet::SRAZKY_KCKUS_STRAV, "SRAZKY_KCKUS_STRAV", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaMesicne}},
    {Vypocet::SLUZ_DNY_HOD, "SLUZ_DNY_HOD", S::HodinyOdvozene, {I::Dny}, 0, {}, R::Bezny, {V::MzdaDny}},
    {Vypocet::PLDOV_DNY_HOD, "PLDOV_DNY_HOD", S::Automaticky, {I::Dny, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaDnyHodiny}},
    {Vypocet::PROC_HODPLAT, "PROC_HODPLAT", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::PROC_NEODPRUMV, "PROC_NEODPRUMV", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::KCS_ROKINT, "KCS_ROKINT", 0, {I::Castka, I::Sazba, I::Platnost}, 0, {}, R::DolniJednotkySDalsimPoctem, {V::MzdaInterval}},
    {Vypocet::PROC_SMENPRUMV, "PROC_SMENPRUMV", S::HodinyOdvozene, {I::Procento, I::Smeny}, 0, {}, R::DolniDalsiPocet, {V::MzdaSmeny}},
    {Vypocet::POHOTMI_PROC_PRUMV, "POHOTMI_PROC_PRUMV", 0, {I::Procento, I::Hodiny}, 0, {}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::TARIF_DOMINMZDY, "TARIF_DOMINMZDY", 0, {I::Castka, I::Procento}, I::Castka, {}, R::Bezny, {V::MzdaTarifMinimalni}},
    {Vypocet::TARIF_CASODHOD, "TARIF_CASODHOD", S::Tarifni, {I::Tarif, I::Sazba, I::Hodiny}, I::Tarif | I::Sazba, {H::Odpracovano, H::kDolni}, R::DolniJednotky, {V::MzdaTarif}},
    {Vypocet::VYSLVALUTA_CISTA, "VYSLVALUTA_CISTA", S::ValutaDoCastky, {I::ValutaCastka, I::Mena, I::Castka}, I::Castka, {}, R::SDalsimPoctem, {V::MzdaValuta}},
    {Vypocet::VYSLVALUTA_PRIJEM, "VYSLVALUTA_PRIJEM", S::ValutaDoCastky, {I::ValutaCastka, I::Mena, I::Castka}, I::Castka, {}, R::SDalsimPoctem, {V::MzdaValuta}},
    {Vypocet::VAL_PRHOD, "VAL_PRHOD", S::ValutaVObjektu | S::ValutaDoSazby | S::LimitPrescasu, {I::ValutaCastka, I::Sazba, I::Mena, I::Hodiny}, I::Sazba, {H::Prescas, 0}, R::Bezny, {V::MzdaValutaHodiny}},
    {Vypocet::VAL_NADHOD, "VAL_NADHOD", S::ValutaVObjektu | S::ValutaDoSazby, {I::ValutaCastka, I::Sazba, I::Mena, I::Hodiny}, I::Sazba, {H::Nadhodiny, 0}, R::Bezny, {V::MzdaValutaHodiny}},
    {Vypocet::VAL_PRHOD_KL, "VAL_PRHOD_KL", S::ValutaVObjektu | S::ValutaDoSazby | S::LimitPrescasu, {I::ValutaCastka, I::Sazba, I::Mena, I::Hodiny}, I::Sazba, {H::PrescasDruhy, 0}, R::Bezny, {V::MzdaValutaHodiny}},
    {Vypocet::VAL_NADHOD_KL, "VAL_NADHOD_KL", S::ValutaVObjektu | S::ValutaDoSazby, {I::ValutaCastka, I::Sazba, I::Mena, I::Hodiny}, I::Sazba, {H::NadhodinyDruhe, 0}, R::Bezny, {V::MzdaValutaHodiny}},
    {Vypocet::DANE_DOPLAT_DANPOJ, "DANE_DOPLAT_DANPOJ", S::DanBezOpravy | S::DanBezZakladu, {}, 0, {}},
    {Vypocet::SRAZKY_VALUTA, "SRAZKY_VALUTA", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaValuta}},
    {Vypocet::INTEVID_KC_MINNE, "INTEVID_KC_MINNE", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INTEVID_NEPL_MINNE, "INTEVID_NEPL_MINNE", 0, {}, 0, {}},
    {Vypocet::INTEVID_SLUZ_MINZK, "INTEVID_SLUZ_MINZK", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INTNAHR_PLAT_MINZK, "INTNAHR_PLAT_MINZK", S::NahradaVolna | S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::PROC_PRES_PRUMV, "PROC_PRES_PRUMV", 0, {I::Procento, I::Hodiny}, 0, {H::Prescas, 0}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::PROC_NAD_PRUMV, "PROC_NAD_PRUMV", 0, {I::Procento, I::Hodiny}, 0, {H::Nadhodiny, 0}, R::Bezny, {V::MzdaHodinyProcento}},
    {Vypocet::DANE_SLEVAPOJ, "DANE_SLEVAPOJ", 0, {}, 0, {}},
    {Vypocet::INT_NES07_MINZK, "INT_NES07_MINZK", S::Nepritomnost09, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento}},
    {Vypocet::INT_DAV07_MINZK, "INT_DAV07_MINZK", S::Nepritomnost09 | S::Davka09, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento | V::kNepritDavka}},
    {Vypocet::INT_OCR07_MINZK, "INT_OCR07_MINZK", S::Nepritomnost09 | S::Davka09, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento | V::kNepritDavka}},
    {Vypocet::INT_KAR07_MINZK, "INT_KAR07_MINZK", S::Nepritomnost09 | S::Davka09, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento | V::kNepritDavka}},
    {Vypocet::INT_MAT07_MINZK, "INT_MAT07_MINZK", S::Nepritomnost09 | S::Davka09, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento | V::kNepritDavka}},
    {Vypocet::INT_NUR07_MINZK, "INT_NUR07_MINZK", S::Nepritomnost09 | S::Davka09, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost | V::kNepritProcento | V::kNepritDavka}},
    {Vypocet::INT_ZTR07_MINZK, "INT_ZTR07_MINZK", S::Nepritomnost09, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_EVIDD_MINZK, "INT_EVIDD_MINZK", 0, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::INT_RODO_MINNE, "INT_RODO_MINNE", S::OdpocetEldp, {}, 0, {}, R::Bezny, {V::MzdaZadna, V::SrazkaBezna, V::kNepritomnost}},
    {Vypocet::NAKLADYSCZ_PROC, "NAKLADYSCZ_PROC", 0, {I::Procento}, 0, {}, R::Bezny, {V::MzdaProcentoZCastky}},
    // clang-format on
};
// Ties the table to the count kept with the method numbers, so a raised count without a new row
// stops the build. Only counts are compared, so each number must stand in a single row. A row is
// read by position, and cells left out at its end take the defaults of VypocetPopis. In
// TARIF_ODHOD the inputs are Tarif, Castka and Hodiny, the next cell marks the first two as worked
// out, and the hours go to the sum Odpracovano, taken from the lower half of the unit count.
static_assert(std::size(kPopisy) == Vypocet::kPocet);

// The place of each number's description in kPopisy, 0xFF for a number that names no method.
constexpr std::array<quint8, 256> kIndex = [] {
    // The array has 256 places, one for every value a quint8 can take, so a lookup by method
    // number needs no range check. The lambda runs at compile time, so the finished index is there
    // before any static object of the program is initialised at run time.
    std::array<quint8, 256> index{};
    // Every place starts as 0xFF, because a zero left by the initialiser would point at the first
    // row and unknown numbers would pass for NEZADAN. The marker uses up one value: the table can
    // hold at most 255 rows, at places 0 to 254, before a real place would read as no method.
    index.fill(0xFF);
    // Files each row's place under its number, so lookups depend on the number and not on the
    // position: if two rows changed places, both would still be found. Of two rows with one number
    // the later would win and the earlier could no longer be reached.
    for (std::size_t i = 0; i < std::size(kPopisy); ++i)
        index[kPopisy[i].cislo] = quint8(i);
    return index;
}();

// The description handed out for a number without a row, with all fields at their defaults: no
// inputs, and no name, which GetVypocetText tests for. Being a real object, it lets callers read a
// description without checking for a missing one first.
constexpr VypocetPopis kZadny{};

} // namespace

// Finds the description in two array reads, and any quint8 is accepted. The reference is to a
// constant that lives as long as the program, so it may be kept and nothing has to be released.
// All numbers without a row share one empty description, so its cislo does not tell which number
// was asked for.
const VypocetPopis& GetVypocetPopis(quint8 vypocet)
{
    const quint8 i = kIndex[vypocet];
    // The marker has to be tested before the table is read: used as a place, 0xFF would lie beyond
    // the last row.
    return i == 0xFF ? kZadny : kPopisy[i];
}

// The method's inputs in the order of its row. Each call builds a new vector that belongs to the
// caller, and GetVstupyImportu relies on this when it erases from it. KCS_ODUKOL gives Castka,
// Normohodiny and Hodiny; NEZADAN and the empty description give an empty list.
std::vector<quint32> VypocetPopis::GetVstupy() const
{
    std::vector<quint32> seznam;
    // Slots that a row does not fill are zero, so zero means no input and cannot be the value of
    // one. KCS_MES fills a single slot and yields one entry, however many slots there are.
    for (quint32 vstup : vstupy)
        if (vstup != 0)
            seznam.push_back(vstup);
    return seznam;
}

// The inputs left for an import to supply: those of GetVstupy less the ones the row marks as
// worked out. TARIF_ODHOD lists Tarif, Castka and Hodiny and marks the first two, which leaves
// Hodiny; VALUTA leaves ValutaCastka and Mena. For TARIF_MES both inputs are marked, so an empty
// list does not mean that the method has no inputs.
std::vector<quint32> VypocetPopis::GetVstupyImportu() const
{
    std::vector<quint32> seznam = GetVstupy();
    // odvozene is one word of flags while the list holds single inputs, so each input must have a
    // bit of its own: two inputs sharing a bit would be dropped together. Where odvozene is 0
    // nothing is erased and the result equals GetVstupy. The order of the remaining entries is
    // kept.
    std::erase_if(seznam, [this](quint32 vstup) { return (odvozene & vstup) != 0; });
    return seznam;
}

// Puts the name from the method's row in brackets, at a fixed width. An unknown number gives an
// empty string, while NEZADAN has a row and so gives a label like any other method.
QString GetVypocetText(quint8 vypocet)
{
    const char* nazev = GetVypocetPopis(vypocet).nazev;
    // Each row of the table has a name, so a null pointer here means an unknown number. Without
    // this return such a number would come out as a pair of brackets around 18 blanks.
    if (!nazev)
        return {};
    // The padding goes inside the brackets, so the closing one stands at the same place for every
    // name in the table: KCS becomes the opening bracket, three letters, 15 blanks and the closing
    // bracket, 20 characters in all. The longest names, such as POHOTMI_PROC_PRUMV, have exactly
    // 18 characters and get no blanks. leftJustified does not cut by default, so a longer name
    // would make a longer label.
    return u'(' + QString::fromLatin1(nazev).leftJustified(18, u' ') + u')';
}

// Adds one item to the hour totals. The method's row decides which sum takes the hours, whether
// the item's code matters, which part of pocjed is read and with what sign. Calls only add up, so
// the order of the items does not change the result. A method can feed two sums at once, as
// KCS_ODUKOL does, or none, and then the object stays as it was. Values are added in the unit they
// come in, without conversion.
void SoucetHodin::Pridej(quint16 kod, quint8 vypocet, qint32 pocjed)
{
    const VypocetHodiny& h = GetVypocetPopis(vypocet).hodiny;
    // Methods that count no hours leave here, before soucet is used as an index. PROC_HOD takes
    // hours as an input, yet its row names no sum, so its hours are not added anywhere.
    if (h.soucet == H::Zadny)
        return;
    // With kJenDohody the hours count only for codes 1800 to 1899, both ends included: under
    // KCS_HOD an item 1850 is added and an item 1900 is passed over. KCS_ODDOHODA feeds the same
    // sum without the flag, so its items count under any code. The return comes before anything is
    // written, so an item passed over does not set m_odpracovane either.
    if ((h.priznaky & H::kJenDohody) && (kod < 1800 || kod > 1899))
        return;
    // With kDolni the unit count is taken as two 16-bit numbers in one word, and the hours are the
    // lower one. A pocjed of 0x00500064 holds 80 above and 100 below, so the hours are 100;
    // without the mask the sum would grow by 5242980. The masked value lies between 0 and 65535.
    // Without kDolni the whole signed value counts, and a negative one lowers the sum.
    const qint32 hodiny = (h.priznaky & H::kDolni) ? qint32(pocjed & 0xFFFF) : pocjed;
    // kOdecist turns the sign for corrections that take hours away, since the masked lower half
    // cannot carry one. RCASUKOL_HODPLUS and RCASUKOL_HODMINS share the sum OpravaCasu: 100 under
    // the first and 30 under the second leave 70. With more taken away than added, the sum goes
    // below zero.
    m_soucty[h.soucet] += (h.priznaky & H::kOdecist) ? -hodiny : hodiny;
    // The upper half goes to a second sum, besides the hours just added: 0x00500064 under
    // KCS_ODUKOL adds 100 to Odpracovano and 80 to Normohodiny. The cast to quint32 must come
    // before the shift so that zeros move in from the left; otherwise an upper half of 0xFFFF
    // would give -1 instead of 65535. KCS_PRUKOL also reads the lower half but lacks this flag, so
    // its upper half is not counted. The sign of kOdecist is not applied here, and no row sets
    // both flags.
    if (h.priznaky & H::kNormohodinyHorni)
        m_soucty[H::Normohodiny] += qint32(quint32(pocjed) >> 16);
    // Records that an item feeding one of these two sums was met, which the sums alone cannot
    // tell: an item with 0 hours sets the flag too. Overtime by itself does not, as PRHOD adds to
    // Prescas and leaves the flag alone. Nothing in this method clears it, so one such item is
    // enough, whatever follows.
    if (h.soucet == H::Odpracovano || h.soucet == H::Dohoda)
        m_odpracovane = true;
}
