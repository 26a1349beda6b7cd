/*
 * Keeps the month's health insurers and the social insurance number in own items of m_zarazeni,
 * and works out which insurer is valid and whether it starts or ends. Insurer 1 is the base
 * record, and insurer 2 is present while a change is entered. Past months report the start and end
 * marks stored in `informace`, open months derive them from the state of the relation and the
 * registration mark. The setters change existing base items and report false when there is none;
 * the only item created here is insurer 2.
 */
#include "payroll/base/ZabalText.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// Code of both insurer items, told apart by `cislo` 1 or 2; the social item below is found by its
// code alone.
constexpr quint16 kPojKodZdr = 6100;
constexpr quint16 kPojKodUcet = 6101;
// Marks within the `informace` word of an insurer item. They share the word, so each needs a bit
// of its own and is changed through pojNastavBit, which keeps the others.
constexpr quint16 kPojDruh = 0x02;
constexpr quint16 kPojTentoMesic = 0x04;
constexpr quint16 kPojRegistrace = 0x10;
constexpr quint16 kPojZacatek = 0x20;
constexpr quint16 kPojKonec = 0x40;

quint16 pojNastavBit(quint16 slovo, quint16 bit, bool hodnota)
{
    // Clearing 0x04 in 0x16 leaves 0x12. The casts are needed because the bit operators widen
    // quint16 to int.
    return hodnota ? quint16(slovo | bit) : quint16(slovo & ~bit);
}

bool pojBit(const CBoMzdaS& polozka, quint16 bit)
{
    return (polozka.informace & bit) != 0;
}

// A template so that the const and the changing lookup share one walk; Item becomes const or not
// with the list.
template <class List, class Item>
void pojNajdiZdr(List& seznam, Item*& pojistovna1, Item*& pojistovna2)
{
    pojistovna1 = nullptr;
    pojistovna2 = nullptr;
    for (auto& polozka : seznam) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod != kPojKodZdr)
            continue;
        // The first insurer 1 counts. Insurer 1 has to stand before insurer 2 in the list, because
        // the walk ends as soon as insurer 2 is found.
        if (polozka.cislo == 1 && !pojistovna1) {
            pojistovna1 = &polozka;
        } else if (polozka.cislo == 2) {
            pojistovna2 = &polozka;
            break;
        }
    }
}

template <class List> auto pojNajdiUcet(List& seznam) -> decltype(&*seznam.begin())
{
    for (auto& polozka : seznam) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == kPojKodUcet)
            return &polozka;
    }
    return nullptr;
}

QString pojCislo(const CBoMzdaS& polozka)
{
    QString cislo;
    // The number is packed into three integer fields. The third is unsigned in the item, hence the
    // cast here and the opposite one in pojZapisCislo.
    RozbalText(cislo, polozka.cislo_stred, polozka.cislo_cinnost, qint32(polozka.cislo_zakazka));
    return cislo;
}

void pojZapisCislo(CBoMzdaS& polozka, const std::array<qint32, 3>& cislo)
{
    polozka.cislo_stred = cislo[0];
    polozka.cislo_cinnost = cislo[1];
    polozka.cislo_zakazka = quint32(cislo[2]);
}

bool pojStejneCislo(const CBoMzdaS& polozka, const std::array<qint32, 3>& cislo)
{
    // Compares the packed form, so both sides must come from ZabalText for equal numbers to match.
    return polozka.cislo_stred == cislo[0] && polozka.cislo_cinnost == cislo[1] &&
           polozka.cislo_zakazka == quint32(cislo[2]);
}

// Replaces code, number and kind and resets cislo_zdroj. The other marks, such as the
// registration, and the remaining value fields stay.
void pojPrepisPojistovnu1(CBoMzdaS& polozka, qint32 kod, const std::array<qint32, 3>& cislo,
                          bool druh)
{
    polozka.pocjed = kod;
    pojZapisCislo(polozka, cislo);
    polozka.cislo_zdroj = 0;
    polozka.informace = SetPriznakDruhPojistence(polozka.informace, druh);
}

// The insurer valid for the month: insurer 2 when it takes effect in this month.
const CBoMzdaS* pojPlatna(const CBoPracMes& mes)
{
    const CBoMzdaS* p1 = nullptr;
    const CBoMzdaS* p2 = nullptr;
    mes.FindZdrPojPolozky(p1, p2);
    // An insurer 2 without this mark is a change for later, and insurer 1 remains the valid one.
    if (p2 && pojBit(*p2, kPojTentoMesic))
        return p2;
    return p1;
}

// The start mark of insurer 1 while the month is open: none while no relation runs in the
// month, the stored one once the insurer is registered, else set.
bool pojZacatekOtevreny(const CBoMzdaS& p1, qint8 stavPomeru)
{
    if (stavPomeru < 0)
        return false;
    return pojBit(p1, kPojRegistrace) ? pojBit(p1, kPojZacatek) : true;
}

} // namespace

quint16 SetPriznakDruhPojistence(quint16 priznaky, bool druh)
{
    return pojNastavBit(priznaky, kPojDruh, druh);
}

quint16 SetPriznakyZmenyPojistovny(quint16 priznaky, bool druh, bool tentoMesic)
{
    return pojNastavBit(pojNastavBit(priznaky, kPojDruh, druh), kPojTentoMesic, tentoMesic);
}

quint16 SetPriznakyZacatekKonec(quint16 priznaky, bool zacatek, bool konec)
{
    // These are the two marks GetZdrPojStav reads back once the month is past.
    return pojNastavBit(pojNastavBit(priznaky, kPojZacatek, zacatek), kPojKonec, konec);
}

void CBoPracMes::FindZdrPojPolozky(CBoMzdaS*& pojistovna1, CBoMzdaS*& pojistovna2)
{
    pojNajdiZdr(m_zarazeni, pojistovna1, pojistovna2);
}

void CBoPracMes::FindZdrPojPolozky(const CBoMzdaS*& pojistovna1, const CBoMzdaS*& pojistovna2) const
{
    pojNajdiZdr(m_zarazeni, pojistovna1, pojistovna2);
}

// With no valid insurer the result is null and the three outputs keep the caller's values.
const CBoMzdaS* CBoPracMes::GetZarazeniInfo(qint32& kod, QString& cislo, bool& druh) const
{
    const CBoMzdaS* polozka = pojPlatna(*this);
    if (polozka) {
        kod = polozka->pocjed;
        cislo = pojCislo(*polozka);
        druh = pojBit(*polozka, kPojDruh);
    }
    return polozka;
}

const CBoMzdaS* CBoPracMes::GetCisloPojistence(QString& cislo) const
{
    const CBoMzdaS* polozka = pojPlatna(*this);
    if (polozka)
        cislo = pojCislo(*polozka);
    return polozka;
}

void CBoPracMes::GetZdrPojStav(ZdrPojStav& stav, qint8 stavPomeru, const CBoMzdaS* pojistovna1,
                               const CBoMzdaS* pojistovna2) const
{
    const CBoMzdaS* p1 = pojistovna1;
    const CBoMzdaS* p2 = pojistovna2;
    // The passed items are used only if insurer 1 is given. A caller that passes insurer 1 alone
    // gets the state without a second insurer, as no search is made for it.
    if (!p1)
        FindZdrPojPolozky(p1, p2);
    if (!p1) {
        // Without insurer 1 the whole state goes back to its defaults, including anything the
        // caller had put in.
        stav = ZdrPojStav();
        return;
    }
    // Chooses the source of the start and end marks: a past month repeats what was stored, an open
    // one is worked out from stavPomeru.
    const bool minuly = IsMinulyMesic(*this);
    stav.kod1 = p1->pocjed;
    stav.cislo1 = pojCislo(*p1);
    stav.druh1 = pojBit(*p1, kPojDruh);

    if (p2) {
        stav.kod2 = p2->pocjed;
        stav.cislo2 = pojCislo(*p2);
        stav.druh2 = pojBit(*p2, kPojDruh);
        stav.zmenaTentoMesic = pojBit(*p2, kPojTentoMesic);
        if (minuly) {
            stav.konec1 = pojBit(*p1, kPojKonec);
            stav.zacatek1 = pojBit(*p1, kPojZacatek);
            stav.konec2 = pojBit(*p2, kPojKonec);
            stav.zacatek2 = pojBit(*p2, kPojZacatek);
        } else if (p1->pocjed == p2->pocjed) {
            // Same insurer code in both items, so only the number or the kind changes: insurer 1
            // carries the start and the end, insurer 2 neither.
            stav.konec1 = true;
            stav.zacatek1 = pojZacatekOtevreny(*p1, stavPomeru);
            stav.zacatek2 = stav.konec2 = false;
        } else if (stav.zmenaTentoMesic) {
            // The change takes effect now: insurer 1 ends if it was registered, and insurer 2
            // starts if stavPomeru is not negative.
            stav.konec1 = pojBit(*p1, kPojRegistrace);
            stav.zacatek1 = false;
            stav.konec2 = false;
            stav.zacatek2 = stavPomeru >= 0;
        } else {
            stav.zacatek1 = pojZacatekOtevreny(*p1, stavPomeru);
            // The change comes later. An insurer 1 that starts in this month or is already
            // registered is marked as ending; an unregistered one with stavPomeru -1 gets neither
            // mark.
            stav.konec1 = stav.zacatek1 || pojBit(*p1, kPojRegistrace);
            stav.zacatek2 = stav.konec2 = false;
        }
        return;
    }

    // Number, kind, start and end of insurer 2 are left untouched here; code 0 says that there is
    // none.
    stav.kod2 = 0;
    stav.zmenaTentoMesic = false;
    if (minuly) {
        stav.konec1 = pojBit(*p1, kPojKonec);
        stav.zacatek1 = pojBit(*p1, kPojZacatek);
    } else if (stavPomeru >= 0) {
        stav.zacatek1 = pojBit(*p1, kPojRegistrace) ? pojBit(*p1, kPojTentoMesic) : true;
        stav.konec1 = stavPomeru >= 2;
    } else {
        stav.zacatek1 = false;
        // With no relation running nothing can start, and an end is due only for an insurer that
        // was registered.
        stav.konec1 = pojBit(*p1, kPojRegistrace);
    }
}

void CBoPracMes::GetZdrPojStav1(qint8 stavPomeru, qint32& kod, QString& cislo, bool& druh,
                                bool& konec, bool& zacatek) const
{
    ZdrPojStav stav;
    stav.cislo1 = cislo;
    stav.druh1 = druh;
    stav.konec1 = konec;
    stav.zacatek1 = zacatek;
    GetZdrPojStav(stav, stavPomeru);
    kod = stav.kod1;
    cislo = stav.cislo1;
    druh = stav.druh1;
    konec = stav.konec1;
    zacatek = stav.zacatek1;
}

void CBoPracMes::GetZdrPojStav2(qint8 stavPomeru, qint32& kod, QString& cislo, bool& druh,
                                bool& konec, bool& zacatek, bool& tentoMesic) const
{
    // The caller's values go in first because GetZdrPojStav leaves these four alone when there is
    // no insurer 2, and they then come back unchanged.
    ZdrPojStav stav;
    stav.cislo2 = cislo;
    stav.druh2 = druh;
    stav.konec2 = konec;
    stav.zacatek2 = zacatek;
    GetZdrPojStav(stav, stavPomeru);
    kod = stav.kod2;
    cislo = stav.cislo2;
    druh = stav.druh2;
    konec = stav.konec2;
    zacatek = stav.zacatek2;
    tentoMesic = stav.zmenaTentoMesic;
}

bool CBoPracMes::SetZdrPoj(qint32 kod, const QString& cislo, bool druh)
{
    CBoMzdaS* p1 = nullptr;
    CBoMzdaS* p2 = nullptr;
    FindZdrPojPolozky(p1, p2);
    if (!p1)
        return false;
    // Corrects insurer 1 in place; an entered change in insurer 2 stays as it is.
    pojPrepisPojistovnu1(*p1, kod, ZabalText(cislo), druh);
    return true;
}

bool CBoPracMes::SetZmenaZdrPoj(qint32 kod, const QString& cislo, bool druh, bool tentoMesic)
{
    // The change of a past month is refused before anything is touched.
    if (IsMinulyMesic(*this))
        return false;
    const std::array<qint32, 3> zabalene = ZabalText(cislo);
    CBoMzdaS* p1 = nullptr;
    CBoMzdaS* p2 = nullptr;
    FindZdrPojPolozky(p1, p2);
    if (!p1)
        return false;
    const bool stejna =
        p1->pocjed == kod && pojStejneCislo(*p1, zabalene) && pojBit(*p1, kPojDruh) == druh;
    // No change item is needed while insurer 1 has no code yet, or when the data equal insurer 1
    // and no change is entered: insurer 1 is written directly.
    if ((p1->pocjed == 0 && !p2) || (stejna && !p2)) {
        pojPrepisPojistovnu1(*p1, kod, zabalene, druh);
        return true;
    }
    if (stejna) {
        // Asking for the data insurer 1 already has takes back the entered change.
        return ZrusZmenuZdrPoj();
    }
    // Insurer 2 inherits the marks of insurer 1 apart from these two: from 0x12 with `druh` false
    // and `tentoMesic` true comes 0x14.
    const quint16 priznaky = SetPriznakyZmenyPojistovny(p1->informace, druh, tentoMesic);
    // A further change overwrites the one already entered, so a second insurer 2 is not added.
    if (p2) {
        p2->pocjed = kod;
        p2->pocdal = p1->pocdal;
        p2->informace = priznaky;
        p2->cislo_zdroj = 0;
        pojZapisCislo(*p2, zabalene);
        return true;
    }
    // The arguments are positional: the packed number fills the three places before the last 0,
    // and the final 2 marks the item as insurer 2.
    CBoMzdaS nova(p1->hodnota, p1->sazba, kod, p1->pocdal, 0, 0, 0, 0, priznaky, 0, 0, 0,
                  zabalene[0], zabalene[1], quint32(zabalene[2]), 0, kPojKodZdr, 2);
    InsertPolozka(nova);
    return true;
}

bool CBoPracMes::ZrusZmenuZdrPoj()
{
    for (auto it = m_zarazeni.begin(); it != m_zarazeni.end() && it->odkud == 0; ++it) {
        if (it->kod == kPojKodZdr && it->cislo == 2) {
            // The iterator is not valid after the erase, so the method returns at once.
            m_zarazeni.erase(it);
            return true;
        }
    }
    return false;
}

const CBoMzdaS* CBoPracMes::GetZarazeniUcet(qint32& urad) const
{
    const CBoMzdaS* polozka = pojNajdiUcet(m_zarazeni);
    // An office of 0 can also be a stored value; the null result is what says that the item is
    // missing.
    urad = polozka ? polozka->hodnota : 0;
    return polozka;
}

const CBoMzdaS* CBoPracMes::GetCisloPojistenceSoc(QString& cislo) const
{
    const CBoMzdaS* polozka = pojNajdiUcet(m_zarazeni);
    // The social item packs its number into sazba, pocjed and pocdal, not into the fields an
    // insurer item uses. Unlike GetCisloPojistence, a missing item empties the text.
    if (polozka)
        RozbalText(cislo, polozka->sazba, polozka->pocjed, polozka->pocdal);
    else
        cislo.clear();
    return polozka;
}

bool CBoPracMes::SetZarazeniUcet(const QString& cislo, qint32 urad)
{
    CBoMzdaS* polozka = pojNajdiUcet(m_zarazeni);
    if (!polozka)
        return false;
    const std::array<qint32, 3> zabalene = ZabalText(cislo);
    // The office goes to `hodnota` and the number to the three fields GetCisloPojistenceSoc
    // unpacks, in the same order.
    polozka->hodnota = urad;
    polozka->sazba = zabalene[0];
    polozka->pocjed = zabalene[1];
    polozka->pocdal = zabalene[2];
    return true;
}
