// The packed layouts of particular wage items: the state-paid health insurance intervals of
// item 3014, the year counters, the base and difference pairs and the count chosen by flags.

#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/PulSlova.h"
#include "platform/COleDateTime.h"

namespace {

bool baleniPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

bool baleniPlatneVObdobi(const COleDateTime& datum, const CAoObdobi& obdobi)
{
    return baleniPlatne(datum) && IsDatumInObdobi(datum, obdobi);
}

// The employed part of the period's month: from the second start when it is a valid date (the
// first day when it lies outside the month), else from the start within the month, else from
// the first day; up to the end within the month, else the last day.
struct BaleniZamestnani
{
    COleDateTime prvni;
    COleDateTime posledni;
};

BaleniZamestnani baleniZamestnani(const CAoObdobi& obdobi, const COleDateTime& zacatek,
                                  const COleDateTime& zacatek2, const COleDateTime& konec)
{
    BaleniZamestnani cast;
    cast.prvni = InitDatum(obdobi.rok, obdobi.mesic, 1);
    cast.posledni =
        InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
    if (baleniPlatne(zacatek2)) {
        if (IsDatumInObdobi(zacatek2, obdobi))
            cast.prvni = zacatek2;
    } else if (baleniPlatneVObdobi(zacatek, obdobi)) {
        cast.prvni = zacatek;
    }
    if (baleniPlatneVObdobi(konec, obdobi))
        cast.posledni = konec;
    return cast;
}

bool baleniPokryva(const BaleniZamestnani& cast, const COleDateTime& od, const COleDateTime& do_)
{
    if (baleniPlatne(od) && od > cast.prvni)
        return false;
    if (!baleniPlatne(do_))
        return true;
    return do_ >= cast.posledni;
}

bool baleniZasahuje(const BaleniZamestnani& cast, const COleDateTime& od, const COleDateTime& do_)
{
    if (baleniPlatne(od) && od > cast.posledni)
        return false;
    if (!baleniPlatne(do_))
        return true;
    return do_ >= cast.prvni;
}

// The first interval ends no earlier than the day before the second begins: together they
// leave no day out.
bool baleniNavazuje(const COleDateTime& konecPrvniho, const COleDateTime& zacatekDruheho)
{
    return baleniPlatne(konecPrvniho) && konecPrvniho >= SubtractDny(zacatekDruheho, 1);
}

} // namespace

bool CBoMzdaS::PokryvaObdobi(const CAoObdobi& obdobi, const COleDateTime& od,
                             const COleDateTime& do_, const COleDateTime& zacatek,
                             const COleDateTime& zacatek2, const COleDateTime& konec)
{
    return baleniPokryva(baleniZamestnani(obdobi, zacatek, zacatek2, konec), od, do_);
}

bool CBoMzdaS::ZasahujeDoObdobi(const CAoObdobi& obdobi, const COleDateTime& od,
                                const COleDateTime& do_, const COleDateTime& zacatek,
                                const COleDateTime& zacatek2, const COleDateTime& konec)
{
    return baleniZasahuje(baleniZamestnani(obdobi, zacatek, zacatek2, konec), od, do_);
}

bool CBoMzdaS::PlatiVObdobi(const CAoObdobi& obdobi, const COleDateTime& zacatek,
                            const COleDateTime& zacatek2, const COleDateTime& konec) const
{
    const BaleniZamestnani cast = baleniZamestnani(obdobi, zacatek, zacatek2, konec);
    const COleDateTime od1 = ToDatum(cislo_stred);
    const COleDateTime do1 = ToDatum(hodnota);
    const COleDateTime od2 = ToDatum(cislo_cinnost);
    const COleDateTime do2 = ToDatum(qint32(cislo_zakazka));
    const bool druhy = (quint32(sazba) & 0xFF00u) != 0;

    if (obdobi.rok > 2004)
        return baleniZasahuje(cast, od1, do1) || (druhy && baleniZasahuje(cast, od2, do2));

    if (baleniPokryva(cast, od1, do1))
        return true;
    if (!druhy)
        return false;
    if (baleniPokryva(cast, od2, do2))
        return true;

    // Neither covers the month alone: joined when they touch or overlap.
    const COleDateTime otevreny = InitDatumNull();
    if (baleniPlatne(od1) && baleniPlatne(od2)) {
        if (od1 < od2)
            return baleniNavazuje(do1, od2) && baleniPokryva(cast, od1, do2);
        return baleniNavazuje(do2, od1) && baleniPokryva(cast, od2, do1);
    }
    if (baleniPlatne(od1))
        return baleniNavazuje(do2, od1) && baleniPokryva(cast, otevreny, do1);
    if (baleniPlatne(od2))
        return baleniNavazuje(do1, od2) && baleniPokryva(cast, otevreny, do2);
    return false;
}

// ---- year counters ----

namespace {

// The field that holds a year counter's months 2p + 1 (low half) and 2p + 2 (high half).
qint32 baleniPoleMesicu(const CBoMzdaS& m, int par)
{
    switch (par) {
    case 0:
        return m.sazba;
    case 1:
        return m.pocjed;
    case 2:
        return m.hodnota;
    case 3:
        return m.cislo_stred;
    case 4:
        return m.cislo_cinnost;
    default:
        return qint32(m.cislo_zakazka);
    }
}

void baleniNastavPoleMesicu(CBoMzdaS& m, int par, qint32 value)
{
    switch (par) {
    case 0:
        m.sazba = value;
        break;
    case 1:
        m.pocjed = value;
        break;
    case 2:
        m.hodnota = value;
        break;
    case 3:
        m.cislo_stred = value;
        break;
    case 4:
        m.cislo_cinnost = value;
        break;
    default:
        m.cislo_zakazka = quint32(value);
        break;
    }
}

} // namespace

qint32 CBoMzdaS::GetMesicHodnota(int mesic) const
{
    if (mesic == 0)
        return GetRokSoucet();
    if (mesic < 1 || mesic > 12)
        return 0;
    const qint32 pole = baleniPoleMesicu(*this, (mesic - 1) / 2);
    return mesic % 2 ? DolniPulka(pole) : HorniPulka(pole);
}

qint32 CBoMzdaS::GetRokSoucet() const
{
    return GetSoucetMesicu(1, 12);
}

qint32 CBoMzdaS::GetSoucetMesicu(int od, int do_) const
{
    if (od < 1 || od > 12 || do_ < od)
        return 0;
    qint32 soucet = 0;
    for (int mesic = od; mesic <= qMin(do_, 12); ++mesic)
        soucet += GetMesicHodnota(mesic);
    return soucet;
}

void CBoMzdaS::SetMesicHodnota(int mesic, qint32 hodnota)
{
    if (mesic < 1 || mesic > 12)
        return;
    const int par = (mesic - 1) / 2;
    const qint32 pole = baleniPoleMesicu(*this, par);
    baleniNastavPoleMesicu(*this, par,
                           mesic % 2 ? SlozPulky(HorniPulka(pole), hodnota)
                                     : SlozPulky(hodnota, DolniPulka(pole)));
}

bool CBoMzdaS::IsRokPrazdny() const
{
    return IsPulSlovaNulove(hodnota, sazba, pocjed, qint32(cislo_zdroj), cislo_stred, cislo_cinnost,
                            qint32(cislo_zakazka));
}

// ---- base and difference pairs ----

namespace {

// The base and its difference: with `oprava` the value corrects the base, so only the
// difference from it is stored; a difference its 32 bits cannot hold is refused, not wrapped.
template <class Zaklad>
void baleniNastavZaklad(Zaklad& zaklad, qint32& rozdil, bool oprava, qint32 hodnota)
{
    if (oprava) {
        // An unsigned base field holds the signed base of its pair.
        rozdil = CheckedInt32(qint64(hodnota) - qint64(qint32(zaklad)));
    } else {
        zaklad = Zaklad(hodnota);
        rozdil = 0;
    }
}

} // namespace

void CBoMzdaS::SetZakladJed(bool oprava, qint32 hodnota)
{
    baleniNastavZaklad(pocjed, sazba, oprava, hodnota);
}

void CBoMzdaS::SetZakladDal(bool oprava, qint32 hodnota)
{
    baleniNastavZaklad(pocdal, this->hodnota, oprava, hodnota);
}

void CBoMzdaS::SetZakladZdroj(bool oprava, qint32 hodnota)
{
    baleniNastavZaklad(cislo_zdroj, cislo_stred, oprava, hodnota);
}

bool CBoMzdaS::MaHodnotyJed(bool zakladem) const
{
    return hodnota != 0 || pocdal != 0 || cislo_zdroj != 0 || cislo_stred != 0 ||
           cislo_cinnost != 0 || cislo_zakazka != 0 || (zakladem && pocjed != 0);
}

bool CBoMzdaS::MaHodnotyDal(bool zakladem) const
{
    return sazba != 0 || pocjed != 0 || cislo_zdroj != 0 || cislo_stred != 0 ||
           cislo_cinnost != 0 || cislo_zakazka != 0 || (zakladem && pocdal != 0);
}

bool CBoMzdaS::MaHodnotyZdroj(bool zakladem) const
{
    return cislo_cinnost != 0 || cislo_zakazka != 0 || hodnota != 0 || sazba != 0 || pocjed != 0 ||
           pocdal != 0 || (zakladem && cislo_zdroj != 0);
}

qint32 CBoMzdaS::GetPocetOmezeny() const
{
    if ((informace & 0x0030) == 0x0010 && ((informace & 0x000E) == 0x0002 || sazba < pocjed))
        return sazba;
    return pocjed;
}
