/*
 * Classifies a relation by its kind code, orders and compares relations, and takes over values
 * edited elsewhere. The kind tests with a period choose between two code tables, one used up to
 * 2008 and one from 2009, while those without a period are tied to one table. The setters change
 * packed flag words through two helpers that touch just the named bits, so several setters can
 * share one word without erasing each other's flags. Copying between relations follows the same
 * principle with masks.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DruhPomeru.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Both ends of an interval belong to it, and an empty list matches nothing.
bool pomerUdajeKodVeMnozine(quint8 kod, std::initializer_list<std::pair<int, int>> useky)
{
    return std::any_of(useky.begin(), useky.end(),
                       [kod](const auto& usek) { return kod >= usek.first && kod <= usek.second; });
}

// The kind sets of the table valid up to 2008 (`druh`) and from 2009 (`druh07`), on codes
// taken modulo 50.
bool pomerUdajePracPomer08(quint8 kod)
{
    return pomerUdajeKodVeMnozine(kod, {{0, 2}, {7, 12}, {21, 22}});
}
bool pomerUdajeDohodaPracCinnostBezX08(quint8 kod)
{
    // Codes 5 and 40 are left out here and added by pomerUdajeDohoda08, so callers can tell the
    // wider set from the narrower one.
    return pomerUdajeKodVeMnozine(kod, {{3, 3}, {6, 6}, {13, 20}});
}
bool pomerUdajeDohoda08(quint8 kod)
{
    return pomerUdajeDohodaPracCinnostBezX08(kod) || kod == 5 || kod == 40;
}
bool pomerUdajePracPomer09(quint8 kod)
{
    // Code 0 counts as employment in the older table but not in this one, and 17 to 20 move here
    // from the older agreement set.
    return pomerUdajeKodVeMnozine(kod, {{1, 6}, {17, 24}});
}
bool pomerUdajeDohodaBezX09(quint8 kod)
{
    return pomerUdajeKodVeMnozine(kod, {{7, 16}});
}

void pomerUdajeNastavBit(quint16& slovo, quint16 bit, bool nastavit)
{
    slovo = nastavit ? quint16(slovo | bit) : quint16(slovo & ~bit);
}

// The participation flags as bits 0x0001 to 0x0800: the first six are set when the box is
// not ticked, the others when it is.
quint16 pomerUdajeBityUcasti(const CAoPracPomerS::PriznakyUcasti& p)
{
    // Because the first six bits are inverted, a word of 0 means full participation; with no box
    // ticked the result is 0x003F.
    quint16 bity = 0;
    pomerUdajeNastavBit(bity, 0x0001, !p.socialni);
    pomerUdajeNastavBit(bity, 0x0002, !p.zdravotni);
    pomerUdajeNastavBit(bity, 0x0004, !p.poplatnik);
    pomerUdajeNastavBit(bity, 0x0008, !p.minimalniZP);
    pomerUdajeNastavBit(bity, 0x0010, !p.pracovniPomerBonus);
    pomerUdajeNastavBit(bity, 0x0020, !p.nemocenske);
    pomerUdajeNastavBit(bity, 0x0040, p.zahranicniSoc);
    pomerUdajeNastavBit(bity, 0x0080, p.zahranicniZdr);
    pomerUdajeNastavBit(bity, 0x0100, p.slevaNeuplatnit);
    pomerUdajeNastavBit(bity, 0x0200, p.slevaUplatnit);
    pomerUdajeNastavBit(bity, 0x0400, p.bezNarokuVypoved);
    pomerUdajeNastavBit(bity, 0x0800, p.bezNarokuDelka);
    return bity;
}

// Bits under the mask are copied even when clear in the source. Target 0x1003, source 0x0040 and
// mask 0x1042 give 0x0041: 0x1000 and 0x0002 are dropped, 0x0001 is kept.
void pomerUdajePrevzitBity(quint16& slovo, quint16 zdroj, quint16 maska)
{
    slovo = quint16((slovo & ~maska) | (zdroj & maska));
}

} // namespace

// A relation that already has a number keeps it; without a highest number to follow, numbering
// starts at 1.
void CAoPracPomerS::AssignCisloPP(const quint16* nejvyssi)
{
    if (cislo_pp == 0)
        cislo_pp = nejvyssi ? quint16(*nejvyssi + 1) : quint16(1);
}

// Relations without a number sort after numbered ones, and two unnumbered ones are not before each
// other, as a strict ordering requires.
bool CAoPracPomerS::IsPredCislem(const CAoPracPomerS& other) const
{
    if (cislo_pp == 0)
        return false;
    return other.cislo_pp == 0 || cislo_pp < other.cislo_pp;
}

// Ended relations come before open ones, and among them the earlier end comes first. Ends of 31
// March and 30 June and an open relation therefore sort in that order. Ties go to the later start,
// then to the higher number.
int CAoPracPomerS::CompareDatumy(const CAoPracPomerS& other) const
{
    const bool maKonec = prackon.GetStatus() == COleDateTime::valid;
    const bool jinyMaKonec = other.prackon.GetStatus() == COleDateTime::valid;
    if (maKonec != jinyMaKonec)
        return maKonec ? -1 : 1;
    // Both ends are valid here, because a difference in validity has already returned; invalid
    // dates are not compared.
    if (maKonec && !(prackon == other.prackon))
        return prackon < other.prackon ? -1 : 1;
    // The later start first; an empty start is the earliest.
    if (!IsDatumEqual(praczac, other.praczac))
        return IsDatumGreaterOd(praczac, other.praczac) ? -1 : 1;
    if (cislo_pp != other.cislo_pp)
        return cislo_pp > other.cislo_pp ? -1 : 1;
    return 0;
}

// The record's own fields are compared first, so differing records skip the walk over the rows.
// The four-iterator std::equal also rejects lists of different length.
bool CAoPracPomerS::IsEqual(const CAoPracPomerS& o) const
{
    return IsStejnyZaznam(o) && mesRadky == o.mesRadky && sumRadky == o.sumRadky &&
           dovRadky == o.dovRadky && ozpRadky == o.ozpRadky &&
           std::equal(dovRoky.begin(), dovRoky.end(), o.dovRoky.begin(), o.dovRoky.end(),
                      [](const auto& a, const auto& b) {
                          return a.first == b.first && a.second.IsEqual(b.second);
                      }) &&
           std::equal(praxe.begin(), praxe.end(), o.praxe.begin(), o.praxe.end(),
                      [](const CAoPomerPraxS& a, const CAoPomerPraxS& b) { return a.IsEqual(b); });
}

// The period chooses both the field and the table, as one code can change its meaning: 7 is
// employment up to 2008 and an agreement from 2009.
bool CAoPracPomerS::IsPracPomer(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) ? pomerUdajePracPomer09(GetDruh07())
                                  : pomerUdajePracPomer08(GetDruh());
}

bool CAoPracPomerS::IsDohoda(const CAoObdobi& obdobi) const
{
    const quint8 kod = GetDruhKod(obdobi);
    // Code 40 lies outside the range 7 to 16, so it has to be added for months from 2009; the
    // older set already holds it.
    return IsObdobiOd2009(obdobi) ? pomerUdajeDohodaBezX09(kod) || kod == 40
                                  : pomerUdajeDohoda08(kod);
}

bool CAoPracPomerS::IsDohodaProvedeni(const CAoObdobi& obdobi) const
{
    return GetDruhKod(obdobi) == 40;
}

bool CAoPracPomerS::IsNepravidelnaVypomocObd(const CAoObdobi& obdobi) const
{
    // The period test is needed because from 2009 code 5 falls in the employment range 1 to 6.
    return !IsObdobiOd2009(obdobi) && GetDruh() == 5;
}

bool CAoPracPomerS::IsDohodaPracCinnostBezX(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) ? pomerUdajeDohodaBezX09(GetDruh07())
                                  : pomerUdajeDohodaPracCinnostBezX08(GetDruh());
}

// Overlaps the employment set: codes 17 and 21 satisfy both this test and IsPracPomer from 2009,
// so the two are not alternatives.
bool CAoPracPomerS::IsDohodaCiClen09(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) &&
           pomerUdajeKodVeMnozine(GetDruh07(), {{7, 17}, {21, 21}, {40, 40}});
}

// Looks at the older code whatever the month; IsDohodaNepravidelna accepts the same codes plus 5.
bool CAoPracPomerS::IsDohodaPracCinnost() const
{
    return pomerUdajeDohodaPracCinnostBezX08(GetDruh()) || GetDruh() == 40;
}

bool CAoPracPomerS::IsDohodaNepravidelna() const
{
    return pomerUdajeDohoda08(GetDruh());
}

bool CAoPracPomerS::IsDohodaPracCinnost09() const
{
    return pomerUdajeDohodaBezX09(GetDruh07()) || GetDruh07() == 40;
}

bool CAoPracPomerS::IsPracPomer09() const
{
    return pomerUdajePracPomer09(GetDruh07());
}

bool CAoPracPomerS::IsPracPomerCislovany09() const
{
    return pomerUdajeKodVeMnozine(GetDruh07(), {{1, 6}});
}

// The record holds just the kzam code, so the caller supplies its name.
void CAoPracPomerS::FormatUdaje(Udaje& udaje, const QString& kzamNazev) const
{
    udaje.praczac = FormatDatum(praczac);
    udaje.prackon = FormatDatum(prackon);
    udaje.kzam = kzam;
    udaje.kzamNazev = kzamNazev;
    udaje.nastzam = FormatDatum(nastzam);
    udaje.funkce = funkce;
}

// Takes over the descriptive data but not the relation's number, its kind codes, zapoc_mesice,
// proc_mm or the dependent rows, so the target keeps its identity and its participation settings.
void CAoPracPomerS::SetUdaje(const CAoPracPomerS& z)
{
    priorit = z.priorit;
    nastzac = z.nastzac;
    nastzam = z.nastzam;
    evidzac = z.evidzac;
    praczac = z.praczac;
    prackon = z.prackon;
    nastup_kod = z.nastup_kod;
    konec_kod = z.konec_kod;
    pracvyp = z.pracvyp;
    predpom = z.predpom;
    nempzac = z.nempzac;
    duchzac = z.duchzac;
    zdrpzac = z.zdrpzac;
    cizi_pojist_id = z.cizi_pojist_id;
    pprac_kod = z.pprac_kod;
    tdoba_kod = z.tdoba_kod;
    kvalif_kod = z.kvalif_kod;
    prcin_kod = z.prcin_kod;
    // These three bits are the ones SetPriznakyTrvale does not write, so the flags set there
    // survive the copy.
    pomerUdajePrevzitBity(zapoc_trvale, z.zapoc_trvale, 0x0040 | 0x0002 | 0x1000);
    praxe_roku = z.praxe_roku;
    praxe_dnu = z.praxe_dnu;
    platova_trtyp = z.platova_trtyp;
    platova_trida = z.platova_trida;
    platovy_stupen = z.platovy_stupen;
    plzak_kod = z.plzak_kod;
    tarzv_kod = z.tarzv_kod;
    pompopis = z.pompopis;
    ppomer_cislo = z.ppomer_cislo;
    funkce = z.funkce;
    kzam = z.kzam;
    icse = z.icse;
    narokdovol = z.narokdovol;
    narokzakld = z.narokzakld;
    narokdodat = z.narokdodat;
    stan_pdoba = z.stan_pdoba;
    // The mask covers the same four bits as SetPriznakyDovolene; other bits of the target stay.
    pomerUdajePrevzitBity(flg_dovolena, z.flg_dovolena, 0x01 | 0x02 | 0x04 | 0x10);
}

// A narrower copy than SetUdaje: dates, priority and leave entitlement stay as they are.
void CAoPracPomerS::SetPlatoveUdaje(const CAoPracPomerS& z)
{
    // This is the bit SetNahradaSvatek writes; the participation bits beside it are not taken
    // over.
    pomerUdajePrevzitBity(zapoc_mesice, z.zapoc_mesice, 0x1000);
    cizi_pojist_id = z.cizi_pojist_id;
    kvalif_kod = z.kvalif_kod;
    prcin_kod = z.prcin_kod;
    tdoba_kod = z.tdoba_kod;
    // Unlike SetUdaje, bit 0x0040 is left with the target.
    pomerUdajePrevzitBity(zapoc_trvale, z.zapoc_trvale, 0x0002 | 0x1000);
    praxe_roku = z.praxe_roku;
    praxe_dnu = z.praxe_dnu;
    platova_trtyp = z.platova_trtyp;
    platova_trida = z.platova_trida;
    platovy_stupen = z.platovy_stupen;
    plzak_kod = z.plzak_kod;
    tarzv_kod = z.tarzv_kod;
    funkce = z.funkce;
    kzam = z.kzam;
    icse = z.icse;
}

void CAoPracPomerS::SetNarokDovolene(quint16 dovol, quint16 zakld, quint16 dodat, bool dovolena01,
                                     bool dovolena02, bool dovolena04, bool dovolena10)
{
    narokdovol = dovol;
    narokzakld = zakld;
    narokdodat = dodat;
    SetPriznakyDovolene(dovolena01, dovolena02, dovolena04, dovolena10);
}

void CAoPracPomerS::SetPriznakyUcasti(const PriznakyUcasti& priznaky)
{
    // The low twelve bits are rebuilt from the boxes and the top three are kept. Bit 0x1000 is in
    // neither group and ends up clear, so the order against SetNahradaSvatek matters.
    zapoc_mesice = quint16((zapoc_mesice & 0xE000) | pomerUdajeBityUcasti(priznaky));
}

void CAoPracPomerS::SetPriznakyUcastiMM(const PriznakyUcasti& priznaky, quint16 procMm)
{
    SetPriznakyUcasti(priznaky);
    proc_mm = procMm;
}

void CAoPracPomerS::SetNahradaSvatek(bool nahrada)
{
    pomerUdajeNastavBit(zapoc_mesice, 0x1000, nahrada);
}

// Stores the three raw bits that GetTypUcastiBity reads, not the code 0 to 4; a code has to go
// through MapKodTypUcasti first.
void CAoPracPomerS::SetTypUcasti(bool bit1, bool bit2, bool bit4)
{
    pomerUdajeNastavBit(zapoc_mucast, 0x1, bit1);
    pomerUdajeNastavBit(zapoc_mucast, 0x2, bit2);
    pomerUdajeNastavBit(zapoc_mucast, 0x4, bit4);
}

void CAoPracPomerS::SetDruhUcast(const CAoObdobi& zpracovane, quint8 druhDo2008, quint8 druhOd2009,
                                 const PriznakyUcasti& priznaky, bool typ1, bool typ2, bool typ4,
                                 quint16 procMm)
{
    SetDruhy(druhDo2008, druhOd2009);
    PriznakyUcasti upravene = priznaky;
    // Before 2009 the form has no sickness box: sickness follows social insurance.
    if (!IsObdobiOd2009(zpracovane))
        upravene.nemocenske = priznaky.socialni;
    SetPriznakyUcasti(upravene);
    SetTypUcasti(typ1, typ2, typ4);
    proc_mm = procMm;
}

void CAoPracPomerS::SetDruhy(quint8 druhDo2008, quint8 druhOd2009)
{
    druh = druhDo2008;
    druh07 = druhOd2009;
}

// Only b001 is stored inverted: ticking it clears bit 0x001, which lets GetVZCtvrtletiMesic return
// amounts.
void CAoPracPomerS::SetPriznakyTrvale(bool b001, bool b004, bool b008, bool b010, bool b020,
                                      bool b080, bool b100, bool b200, bool b400, bool b800)
{
    pomerUdajeNastavBit(zapoc_trvale, 0x001, !b001);
    pomerUdajeNastavBit(zapoc_trvale, 0x004, b004);
    pomerUdajeNastavBit(zapoc_trvale, 0x008, b008);
    pomerUdajeNastavBit(zapoc_trvale, 0x010, b010);
    pomerUdajeNastavBit(zapoc_trvale, 0x020, b020);
    pomerUdajeNastavBit(zapoc_trvale, 0x080, b080);
    pomerUdajeNastavBit(zapoc_trvale, 0x100, b100);
    pomerUdajeNastavBit(zapoc_trvale, 0x200, b200);
    pomerUdajeNastavBit(zapoc_trvale, 0x400, b400);
    pomerUdajeNastavBit(zapoc_trvale, 0x800, b800);
}

// Writes a subset of the flags; bits 0x004, 0x008, 0x010 and 0x400 keep their values, where
// SetPriznakyTrvale would overwrite them.
void CAoPracPomerS::SetPriznakyTrvale2(bool b001, bool b020, bool b080, bool b100, bool b200,
                                       bool b800)
{
    pomerUdajeNastavBit(zapoc_trvale, 0x001, !b001);
    pomerUdajeNastavBit(zapoc_trvale, 0x020, b020);
    pomerUdajeNastavBit(zapoc_trvale, 0x080, b080);
    pomerUdajeNastavBit(zapoc_trvale, 0x100, b100);
    pomerUdajeNastavBit(zapoc_trvale, 0x200, b200);
    pomerUdajeNastavBit(zapoc_trvale, 0x800, b800);
}

void CAoPracPomerS::SetPriznakyDovolene(bool b01, bool b02, bool b04, bool b10)
{
    pomerUdajeNastavBit(flg_dovolena, 0x01, b01);
    pomerUdajeNastavBit(flg_dovolena, 0x02, b02);
    pomerUdajeNastavBit(flg_dovolena, 0x04, b04);
    pomerUdajeNastavBit(flg_dovolena, 0x10, b10);
}
