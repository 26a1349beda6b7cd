/*
 * Holds one payroll record, identified by the key `odkud`, `kod`, `cislo`, together with its
 * amounts, counts, rates and cost numbers. The key methods order, number and match records; the
 * window methods give a field only when the record's `odkud` lies in the requested range. Several
 * 32-bit fields are packed: `pocjed` and `pocdal` may carry two 16-bit halves or a date, so the
 * setter used decides which getter gives a meaningful result. Most setters return the record
 * itself so that calls can be chained.
 */
#include "common/CBoMzdaS.h"

#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "platform/COleDateTime.h"

CBoMzdaS::CBoMzdaS(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal, qint32 sazba_mes,
                   qint32 sazba_hod, qint32 sazba_ext, quint16 cislo_obj, quint16 informace,
                   qint16 relace_info, quint16 infoauto, quint32 cislo_zdroj, qint32 cislo_stred,
                   qint32 cislo_cinnost, quint32 cislo_zakazka, quint8 odkud, quint16 kod,
                   quint8 cislo)
    : odkud(odkud), kod(kod), cislo(cislo), hodnota(hodnota), sazba(sazba), pocjed(pocjed),
      pocdal(pocdal), sazba_ext(sazba_ext), sazba_hod(sazba_hod), sazba_mes(sazba_mes),
      cislo_obj(cislo_obj), informace(informace), relace_info(relace_info), infoauto(infoauto),
      cislo_zdroj(cislo_zdroj), cislo_stred(cislo_stred), cislo_cinnost(cislo_cinnost),
      cislo_zakazka(cislo_zakazka)
{
    // Accepted codes are 1000 to 6999 and 10000 upwards; 0, which MatchKlic treats as a wildcard,
    // is refused here.
    if (kod < 1000 || (kod >= 7000 && kod <= 9999))
        ThrowZulpasException();
}

void CBoMzdaS::GetObdobi(CAoObdobi& obdobi) const
{
    obdobi.Clear();
}

bool CBoMzdaS::IsEqual(const CBoMzdaS& other) const
{
    // Compares the key alone, so records with different amounts can be equal; IsEqualAll compares
    // the contents too.
    return odkud == other.odkud && kod == other.kod && cislo == other.cislo;
}

bool CBoMzdaS::IsEqualAll(const CBoMzdaS& other) const
{
    return IsEqual(other) && hodnota == other.hodnota && sazba == other.sazba &&
           pocjed == other.pocjed && pocdal == other.pocdal && sazba_ext == other.sazba_ext &&
           sazba_hod == other.sazba_hod && sazba_mes == other.sazba_mes &&
           cislo_obj == other.cislo_obj && informace == other.informace &&
           relace_info == other.relace_info && infoauto == other.infoauto &&
           cislo_zdroj == other.cislo_zdroj && cislo_stred == other.cislo_stred &&
           cislo_cinnost == other.cislo_cinnost && cislo_zakazka == other.cislo_zakazka;
}

// Orders by `odkud`, then `kod`, then `cislo`, where an unnumbered record (0) comes after the
// numbered ones: 0 is after 5, and 5 is not after 0. Two unnumbered records are not after each
// other.
bool CBoMzdaS::IsAfter(const CBoMzdaS& other) const
{
    if (odkud != other.odkud)
        return other.odkud < odkud;
    if (kod != other.kod)
        return other.kod < kod;
    if (cislo == 0)
        return other.cislo != 0;
    if (other.cislo == 0)
        return false;
    return other.cislo < cislo;
}

// Continues the numbering of the preceding record when `odkud` and `kod` agree: after number 3
// comes 4. With another group or no predecessor it starts at 1. A number already set is kept.
void CBoMzdaS::Ocisluj(const CBoMzdaS* predchozi)
{
    if (cislo != 0)
        return;
    if (predchozi && predchozi->odkud == odkud && predchozi->kod == kod)
        cislo = quint8(predchozi->cislo + 1);
    else
        cislo = 1;
}

// A wildcard on either side fits anything: 100 for `odkud`, 0 for `kod` and for `cislo`.
bool CBoMzdaS::MatchKlic(quint8 o, quint16 k, quint8 c) const
{
    if (odkud != 100 && o != 100 && odkud != o)
        return false;
    if (kod != 0 && k != 0 && kod != k)
        return false;
    if (cislo != 0 && c != 0 && cislo != c)
        return false;
    return true;
}

// Tells whether the given key lies before this record. A part that is equal or a wildcard on
// either side leaves the decision to the next part. Unlike in IsAfter, number 0 is a wildcard here
// and does not sort last.
bool CBoMzdaS::IsKlicPred(quint8 o, quint16 k, quint8 c) const
{
    if (odkud != 100 && o != 100 && odkud != o)
        return o < odkud;
    if (kod != 0 && k != 0 && kod != k)
        return k < kod;
    return c != 0 && cislo != 0 && c < cislo;
}

// What is neither before nor matching lies after. For a record 0, 1500, 2 the key 100, 1500, 3 is
// after it: the wildcard and the equal code decide nothing, and 3 is greater than 2.
bool CBoMzdaS::IsKlicZa(quint8 o, quint16 k, quint8 c) const
{
    return !IsKlicPred(o, k, c) && !MatchKlic(o, k, c);
}

namespace {

// The cast to qint16 restores the sign of the half: 0x0001FFFE gives -2 here and 1 from
// mzdaHorniPulka.
qint32 mzdaDolniPulka(qint32 value)
{
    return qint16(quint32(value) & 0xFFFF);
}

qint32 mzdaHorniPulka(qint32 value)
{
    return qint16(quint32(value) >> 16);
}

} // namespace

// The mask selects a single source; combined bits are not added up but end in the default. With
// `pocjed` 0x00030005, mask 0x8 gives 5, 0x10 gives 3 and 0x400000 gives 6. The -1 for an unknown
// mask can also be a stored value.
qint32 CBoMzdaS::GetHodnota(qint32 maska) const
{
    switch (quint32(maska)) {
    case 0:
        return 0;
    case 0x1:
        return pocjed;
    case 0x2:
        return sazba;
    case 0x4:
        return pocjed + sazba;
    case 0x8:
        return mzdaDolniPulka(pocjed);
    case 0x10:
        return mzdaHorniPulka(pocjed);
    case 0x20:
        return hodnota;
    case 0x80:
        return mzdaDolniPulka(sazba);
    case 0x100:
        return mzdaHorniPulka(sazba);
    case 0x200:
        return cislo_stred;
    case 0x400:
        return cislo_cinnost;
    case 0x800:
        return qint32(cislo_zakazka);
    case 0x1000:
        return mzdaDolniPulka(cislo_stred);
    case 0x2000:
        return mzdaHorniPulka(cislo_stred);
    case 0x100000:
        return mzdaDolniPulka(pocdal);
    case 0x200000:
        return mzdaHorniPulka(pocdal);
    case 0x400000:
        return mzdaHorniPulka(pocjed) * 2;
    case 0x1000000:
    case 0x2000000:
        return cislo_obj;
    case 0x4000000:
        return 0;
    case 0x8000000:
        return pocdal;
    case 0x10000000:
        return qint32(cislo_zdroj);
    case 0x20000000:
        return pocdal + hodnota;
    default:
        return -1;
    }
}

// Without `opravy` only `odkud` 0 is not beyond the window. With it, `okno` is the upper limit,
// and `okno` 0 means no limit.
bool CBoMzdaS::IsZaOknem(bool vlastni, bool opravy, quint8 okno) const
{
    Q_UNUSED(vlastni);
    return (!opravy && odkud > 0) || (opravy && okno != 0 && odkud > okno);
}

// Together with IsZaOknem, `opravy` with `okno` 3 admits only `odkud` 3, while `okno` 0 admits
// every `odkud` above 0. `odkud` 0 always needs `vlastni`.
bool CBoMzdaS::IsPredOknem(bool vlastni, bool opravy, quint8 okno) const
{
    return (opravy && okno != 0 && odkud < okno) || (!vlastni && odkud == 0);
}

// Each generated getter gives 0 for another code or a record outside the window, so a caller can
// sum over records without filtering; a stored 0 looks the same.
#define ZULPAS_MZDA_OKNO(Name, Type, field)                                                        \
    Type CBoMzdaS::Name(quint16 k, bool vlastni, bool opravy, quint8 okno) const                   \
    {                                                                                              \
        if (kod != k || IsZaOknem(vlastni, opravy, okno) || IsPredOknem(vlastni, opravy, okno))    \
            return 0;                                                                              \
        return field;                                                                              \
    }

ZULPAS_MZDA_OKNO(GetHodnotaOkno, qint32, hodnota)
ZULPAS_MZDA_OKNO(GetSazbaOkno, qint32, sazba)
ZULPAS_MZDA_OKNO(GetPocJedOkno, qint32, pocjed)
ZULPAS_MZDA_OKNO(GetPocDalOkno, qint32, pocdal)
ZULPAS_MZDA_OKNO(GetCisloZdrojOkno, quint32, cislo_zdroj)
ZULPAS_MZDA_OKNO(GetCisloStredOkno, qint32, cislo_stred)
ZULPAS_MZDA_OKNO(GetCisloCinnostOkno, qint32, cislo_cinnost)
ZULPAS_MZDA_OKNO(GetCisloZakazkaOkno, quint32, cislo_zakazka)

#undef ZULPAS_MZDA_OKNO

qint32 CBoMzdaS::GetPodilSazby() const
{
    if (hodnota == 0)
        return 0;
    // Exact integer division rounded half away from zero.
    const qint64 citatel = qint64(sazba) * 10000;
    // The ratio is scaled by 10000 in 64 bits, as the product can exceed 32. Adding half the
    // divisor before dividing does the rounding: `sazba` 2 and `hodnota` 3 give (40000 + 3) / 6 =
    // 6667. The sign is put back at the end, so both signs round alike.
    const qint64 jmenovatel = hodnota;
    const qint64 absCitatel = citatel < 0 ? -citatel : citatel;
    const qint64 absJmenovatel = jmenovatel < 0 ? -jmenovatel : jmenovatel;
    const qint64 podil = (2 * absCitatel + absJmenovatel) / (2 * absJmenovatel);
    return qint32((citatel < 0) != (jmenovatel < 0) ? -podil : podil);
}

quint16 CBoMzdaS::GetTarifKlic(const CAoPracPomerS& pomer) const
{
    if (informace & 0x0002) {
        // Packs the class's low byte into bits 0 to 7, the step into bits 8 to 11 and the class's
        // bits 8 to 11 into bits 12 to 15: class 0x0105 with step 7 gives 0x1705. Without the flag
        // the key is read from the upper half of `pocjed`.
        const quint16 trida = pomer.GetPlatovaTrida();
        return quint16((trida & 0x00FF) | (((trida >> 8) & 0x0F) << 12) |
                       ((pomer.GetPlatovyStupen() & 0x0F) << 8));
    }
    return quint16(quint32(pocjed) >> 16);
}

bool CBoMzdaS::IsMesicVMasce(int m) const
{
    // Month 1 is bit 0, so a mask of 5 holds months 1 and 3. The range check also keeps the shift
    // below 32, beyond which it is undefined.
    if (m < 1 || m > 32)
        return false;
    return (quint32(sazba_mes) >> (m - 1)) & 1u;
}

// Leaves the key and `cislo_obj` as they are. The parameters hide the fields of the same name,
// hence `this->` here and in the other setters.
CBoMzdaS& CBoMzdaS::SetAll(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal,
                           qint32 sazba_mes, qint32 sazba_hod, qint32 sazba_ext, quint16 informace,
                           qint16 relace_info, quint16 infoauto, quint32 cislo_zdroj,
                           qint32 cislo_stred, qint32 cislo_cinnost, quint32 cislo_zakazka)
{
    SetCastky(hodnota, sazba, pocjed, pocdal);
    SetSazby(sazba_mes, sazba_hod, sazba_ext);
    this->informace = informace;
    this->relace_info = relace_info;
    this->infoauto = infoauto;
    return SetCislaNakladu(cislo_zdroj, cislo_stred, cislo_cinnost, cislo_zakazka);
}

CBoMzdaS& CBoMzdaS::SetCastky(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal)
{
    this->hodnota = hodnota;
    this->sazba = sazba;
    this->pocjed = pocjed;
    this->pocdal = pocdal;
    return *this;
}

// Keeps `hodnota` and `sazba`, unlike SetAll.
CBoMzdaS& CBoMzdaS::SetPocty(qint32 pocjed, qint32 pocdal, quint16 informace, quint32 cislo_zdroj,
                             qint32 cislo_stred, qint32 cislo_cinnost, quint32 cislo_zakazka)
{
    this->pocjed = pocjed;
    this->pocdal = pocdal;
    this->informace = informace;
    return SetCislaNakladu(cislo_zdroj, cislo_stred, cislo_cinnost, cislo_zakazka);
}

// Changes `odkud`, the first part of the key, so the record's place in the IsAfter order can
// change.
CBoMzdaS& CBoMzdaS::SetZaklad(quint8 odkud, qint32 hodnota, qint32 sazba, qint32 pocjed,
                              qint32 pocdal)
{
    this->odkud = odkud;
    return SetCastky(hodnota, sazba, pocjed, pocdal);
}

CBoMzdaS& CBoMzdaS::SetSazby(qint32 sazba_mes, qint32 sazba_hod, qint32 sazba_ext)
{
    this->sazba_mes = sazba_mes;
    this->sazba_hod = sazba_hod;
    this->sazba_ext = sazba_ext;
    return *this;
}

CBoMzdaS& CBoMzdaS::SetCislaNakladu(quint32 cislo_zdroj, qint32 cislo_stred, qint32 cislo_cinnost,
                                    quint32 cislo_zakazka)
{
    this->cislo_zdroj = cislo_zdroj;
    this->cislo_zakazka = cislo_zakazka;
    return SetStredCinnost(cislo_stred, cislo_cinnost);
}

CBoMzdaS& CBoMzdaS::SetStredCinnost(qint32 cislo_stred, qint32 cislo_cinnost)
{
    this->cislo_stred = cislo_stred;
    this->cislo_cinnost = cislo_cinnost;
    return *this;
}

CBoMzdaS& CBoMzdaS::SetHodnotaPriznaky(qint32 hodnota, quint16 informace)
{
    this->hodnota = hodnota;
    this->informace = informace;
    return *this;
}

void CBoMzdaS::SetSazbaHodKc(double koruny)
{
    // Stored in hundredths: 125.5 becomes 12550. Rounding is needed because a product such as 1.15
    // * 100 can fall just below the whole number.
    sazba_hod = RoundToInt(koruny * 100.0);
}

void CBoMzdaS::SetPocDalDatum(int rok, int mesic, int den)
{
    // Year in the low 16 bits, month in the next 8, day in the top 8, as ToDatum unpacks them: 15
    // March 2024 is 0x0F0307E8.
    pocdal = qint32((quint32(rok) & 0xFFFF) | ((quint32(mesic) & 0xFF) << 16) |
                    ((quint32(den) & 0xFF) << 24));
}

void CBoMzdaS::SetZdrojDvojice(int a, int b)
{
    // Puts `a` into bits 0 to 7 and `b` into bits 16 to 23: 3 and 5 give 0x00050003.
    cislo_zdroj = (quint32(a) & 0xFF) + (quint32(b) & 0xFF) * 65536u;
}

namespace {

// Splits an amount with four decimals into its whole part and fraction; -1 and 0 for a
// negative amount.
void mzdaRozdelMenu(qint64 castka, qint32& cela, qint32& pocdal)
{
    qint32 zlomek = 0;
    if (castka < 0) {
        cela = -1;
    } else {
        cela = qint32(castka / 10000);
        zlomek = qint32(castka % 10000);
    }
    // The fraction, at most 9999, fits the low half of `pocdal`; the upper half is kept. An amount
    // of 1234567 gives 123 and 4567.
    pocdal = qint32((quint32(pocdal) & 0xFFFF0000u) | quint32(zlomek));
}

} // namespace

void CBoMzdaS::SetHodnotaMeny(qint64 castka, quint16 priznaky)
{
    mzdaRozdelMenu(castka, hodnota, pocdal);
    informace = priznaky;
}

// Shares the low half of `pocdal` with SetHodnotaMeny, so the later of the two calls determines
// the fraction kept there.
void CBoMzdaS::SetSazbaMeny(qint64 castka, quint16 priznaky)
{
    mzdaRozdelMenu(castka, sazba, pocdal);
    informace = priznaky;
}

// Meaningful only while `pocdal` holds a packed date; the currency setters overwrite the bits of
// the year.
COleDateTime CBoMzdaS::GetDatumPocDal() const
{
    return ToDatum(pocdal);
}

COleDateTime CBoMzdaS::GetDatumPocJed() const
{
    return ToDatum(pocjed);
}

COleDateTime ToDatum(qint32 packed)
{
    // Unsigned, so that the shifts bring in zeros and not copies of the sign bit.
    const quint32 value = quint32(packed);
    return InitDatum(quint16(value & 0xFFFF), quint16((value >> 16) & 0xFF),
                     quint16((value >> 24) & 0xFF));
}
