// The relation's holiday account: the yearly rows read for a period, the open period's
// movements and the derived quantities in their variants. They live beside the payroll
// because the variants depend on the current period of the period state.

#include "common/CAoMesCitace.h"
#include "common/CAoObdobi.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTimeInline.h"

namespace {

// Bits of flg_dovolena in a year's row. CAoPracPomerSNarok.cpp repeats 0x02, 0x04 and 0x08 under
// its own kNarokFlag names and computes the twelfths by them, so a changed value must be changed
// in both places.
constexpr quint16 kDovFlagBezNaroku = 0x01;
constexpr quint16 kDovFlagPevneDvanactiny = 0x02;
constexpr quint16 kDovFlagDoKonceObdobi = 0x04;
constexpr quint16 kDovFlagPevneDvanactinyDod = 0x08;
constexpr quint16 kDovFlagOon = 0x10;

// Looks the year up without adding a row, so the const readers can ask for any year. The pointer
// leads into dovRoky and holds only while that row stays in the map.
const CAoPomerDovRok* DovUctNajdi(const CAoPracPomerS& pomer, int rok)
{
    const auto it = pomer.dovRoky.find(quint16(rok));
    return it == pomer.dovRoky.end() ? nullptr : &it->second;
}

// A year without a row reads as 0, so a caller can't tell a missing row from a stored zero. The
// month plays no part: 3/2024 and 11/2024 read the same row.
template <class Pole>
Pole DovUctPole(const CAoPracPomerS& p, const CAoObdobi& o, Pole CAoPomerDovRok::*pole)
{
    const CAoPomerDovRok* r = DovUctNajdi(p, o.rok);
    return r ? r->*pole : Pole(0);
}

// Takes a bare year instead of a period so that the year before can be asked for too. A missing
// row counts as the flag not being set.
bool DovUctFlag(const CAoPracPomerS& p, int rok, quint16 flag)
{
    const CAoPomerDovRok* r = DovUctNajdi(p, rok);
    return r != nullptr && (quint16(r->flg_dovolena) & flag) != 0;
}

// The output is overwritten in both cases: without a row it becomes the null date, so a value the
// caller had there before doesn't survive.
void DovUctDatum(const CAoPracPomerS& p, const CAoObdobi& o, COleDateTime CAoPomerDovRok::*pole,
                 COleDateTime& datum)
{
    const CAoPomerDovRok* r = DovUctNajdi(p, o.rok);
    datum = r ? r->*pole : InitDatumNull();
}

// Adds a signed count to one of the relation's 16-bit counters, wrapping like them.
void DovUctPricti(quint16& citac, int pocet)
{
    // The counters are unsigned but carry signed sums: 2 with -3 added is stored as 65535, which
    // GetDovCitace turns back into -1.
    citac = quint16(citac + pocet);
}

} // namespace

// The open period comes from the month context of the engine. With no engine or no context the
// result is a default-built period, and the sorting of movements by year below then compares
// against that.
CAoObdobi CAoPracPomerS::GetObdobiPohybu() const
{
    const CBoMesicKontext* kontext = m_stroj ? m_stroj->FindKontext() : nullptr;
    return kontext ? kontext->GetAktualniObdobi() : CAoObdobi();
}

// Any nonzero uzavreno means closed; UpdateDovNarok and UpdateDovNarokDod then leave the row as it
// is.
bool CAoPracPomerS::IsDovRokUzavreno(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::uzavreno) != 0;
}

bool CAoPracPomerS::IsDovRokOon(const CAoObdobi& obdobi) const
{
    return DovUctFlag(*this, obdobi.rok, kDovFlagOon);
}

bool CAoPracPomerS::IsDovRokBezNaroku(const CAoObdobi& obdobi) const
{
    return DovUctFlag(*this, obdobi.rok, kDovFlagBezNaroku);
}

bool CAoPracPomerS::IsDovRokBezNarokuLoni(const CAoObdobi& obdobi) const
{
    // For any month of 2024 this reads the row of 2023.
    return DovUctFlag(*this, obdobi.rok - 1, kDovFlagBezNaroku);
}

bool CAoPracPomerS::IsDovRokPevneDvanactiny(const CAoObdobi& obdobi) const
{
    return DovUctFlag(*this, obdobi.rok, kDovFlagPevneDvanactiny);
}

bool CAoPracPomerS::IsDovRokDoKonceObdobi(const CAoObdobi& obdobi) const
{
    return DovUctFlag(*this, obdobi.rok, kDovFlagDoKonceObdobi);
}

bool CAoPracPomerS::IsDovRokPevneDvanactinyDod(const CAoObdobi& obdobi) const
{
    return DovUctFlag(*this, obdobi.rok, kDovFlagPevneDvanactinyDod);
}

quint16 CAoPracPomerS::GetDovRokFlags(const CAoObdobi& obdobi) const
{
    return quint16(DovUctPole(*this, obdobi, &CAoPomerDovRok::flg_dovolena));
}

// Not limited to 0 to 12: from 100 up, ComputeDovNarok takes the value as set by hand and keeps
// the stored reductions with it.
quint8 CAoPracPomerS::GetDovRokDvanact(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::dvanact);
}

quint8 CAoPracPomerS::GetDovRokDdvanact(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::ddvanact);
}

void CAoPracPomerS::GetDovRokPdovzac(const CAoObdobi& obdobi, COleDateTime& datum) const
{
    DovUctDatum(*this, obdobi, &CAoPomerDovRok::pdovzac, datum);
}

void CAoPracPomerS::GetDovRokPdovkon(const CAoObdobi& obdobi, COleDateTime& datum) const
{
    DovUctDatum(*this, obdobi, &CAoPomerDovRok::pdovkon, datum);
}

void CAoPracPomerS::GetDovRokPdodzac(const CAoObdobi& obdobi, COleDateTime& datum) const
{
    DovUctDatum(*this, obdobi, &CAoPomerDovRok::pdodzac, datum);
}

void CAoPracPomerS::GetDovRokPdodkon(const CAoObdobi& obdobi, COleDateTime& datum) const
{
    DovUctDatum(*this, obdobi, &CAoPomerDovRok::pdodkon, datum);
}

qint16 CAoPracPomerS::GetDovRokUvsmrok(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::uvsmrok);
}

// UpdateDovNarok stores the same entitlement here and in letuvaz, before reductions;
// GetDovKraceniKeDni starts from this one.
qint16 CAoPracPomerS::GetDovRokLetosni(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::letosni);
}

qint16 CAoPracPomerS::GetDovRokLetuvaz(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::letuvaz);
}

qint16 CAoPracPomerS::GetDovRokLetzakl(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::letzakl);
}

qint16 CAoPracPomerS::GetDovRokDletuvaz(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::dletuvaz);
}

qint16 CAoPracPomerS::GetDovRokJina(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::jina);
}

qint16 CAoPracPomerS::GetDovRokLonska(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::lonska);
}

qint16 CAoPracPomerS::GetDovRokKraceno(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::kraceno);
}

qint16 CAoPracPomerS::GetDovRokDkraceno(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::dkraceno);
}

// The reduction for absences on top of the one in kraceno; ComputeDovNarok never lets it fall
// below zero unless it is kept from a row set by hand.
qint16 CAoPracPomerS::GetDovRokKracnep(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::kracnep);
}

// A count of days of absence that don't reduce the holiday, not a part of the entitlement.
qint16 CAoPracPomerS::GetDovRokNekrnep(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::nekrnep);
}

qint16 CAoPracPomerS::GetDovRokLLonspreved(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::l_lonspreved);
}

qint16 CAoPracPomerS::GetDovRokLLonsuznana(const CAoObdobi& obdobi) const
{
    return DovUctPole(*this, obdobi, &CAoPomerDovRok::l_lonsuznana);
}

void CAoPracPomerS::SetDovRokHodnoty(const CAoObdobi& obdobi, qint16 uznana, qint16 prevedena)
{
    CAoPomerDovRok& r = GetDovRok(obdobi.rok);
    r.l_lonsuznana = uznana;
    r.l_lonspreved = prevedena;
}

void CAoPracPomerS::SetDovRokLetzakl(qint16 hodnota)
{
    // The year is that of the open period, not one the caller picks, so the engine's month must be
    // the intended one before this is called.
    GetDovRok(GetObdobiPohybu().rok).SetLetZakl(hodnota);
}

// Casts each counter back to signed, so that a sum below zero comes out negative. vycerpbudouc is
// left out; GetDovHodnota adds it separately, for the Vse variant only.
CAoMesCitace CAoPracPomerS::GetDovCitace() const
{
    CAoMesCitace c;
    c.vycerppocmes = qint16(vycerppocmes);
    c.proplpocmes = qint16(proplpocmes);
    c.vracpocmes = qint16(vracpocmes);
    c.kracpocmes = qint16(kracpocmes);
    c.l_vycerppocmes = qint16(l_vycerppocmes);
    c.l_proplpocmes = qint16(l_proplpocmes);
    c.l_vracpocmes = qint16(l_vracpocmes);
    c.l_kracpocmes = qint16(l_kracpocmes);
    return c;
}

// The year is tested before the month. With 3/2024 open, a day in 11/2023 goes to l_vycerppocmes
// although its month is later, one in 5/2024 to vycerpbudouc and one in 2/2024 to vycerppocmes.
void CAoPracPomerS::AddDovCerpano(qint16 pocet, const COleDateTime& datum)
{
    const CAoObdobi aktualni = GetObdobiPohybu();
    if (datum.GetYear() < aktualni.rok)
        DovUctPricti(l_vycerppocmes, pocet);
    else if (datum.GetMonth() > aktualni.mesic)
        DovUctPricti(vycerpbudouc, pocet);
    else
        DovUctPricti(vycerppocmes, pocet);
}

// Goes through the same sorting by date, so a day is taken off the counter it was added to as long
// as the open period hasn't changed in between.
void CAoPracPomerS::SubDovCerpano(qint16 pocet, const COleDateTime& datum)
{
    AddDovCerpano(qint16(-pocet), datum);
}

// Sorted by year alone, with no separate counter for later months: with 3/2024 open, 12/2023 goes
// to l_proplpocmes and 7/2024 to proplpocmes.
void CAoPracPomerS::AddDovProplaceno(qint16 pocet, const CAoObdobi& obdobi)
{
    DovUctPricti(obdobi.rok < GetObdobiPohybu().rok ? l_proplpocmes : proplpocmes, pocet);
}

void CAoPracPomerS::SubDovProplaceno(qint16 pocet, const CAoObdobi& obdobi)
{
    AddDovProplaceno(qint16(-pocet), obdobi);
}

void CAoPracPomerS::AddDovVraceno(qint16 pocet, const CAoObdobi& obdobi)
{
    DovUctPricti(obdobi.rok < GetObdobiPohybu().rok ? l_vracpocmes : vracpocmes, pocet);
}

void CAoPracPomerS::SubDovVraceno(qint16 pocet, const CAoObdobi& obdobi)
{
    AddDovVraceno(qint16(-pocet), obdobi);
}

void CAoPracPomerS::AddDovKraceno(qint16 pocet, const CAoObdobi& obdobi)
{
    DovUctPricti(obdobi.rok < GetObdobiPohybu().rok ? l_kracpocmes : kracpocmes, pocet);
}

void CAoPracPomerS::SubDovKraceno(qint16 pocet, const CAoObdobi& obdobi)
{
    AddDovKraceno(qint16(-pocet), obdobi);
}

// Replaces the counters instead of adding to them, so movements added earlier are lost. Negative
// values keep their bits and read back as negative.
void CAoPracPomerS::SetDovPohybyLetos(qint16 cerpano, qint16 proplaceno, qint16 vraceno,
                                      qint16 kraceno, qint16 pozdeji)
{
    vycerppocmes = quint16(cerpano);
    proplpocmes = quint16(proplaceno);
    vracpocmes = quint16(vraceno);
    kracpocmes = quint16(kraceno);
    vycerpbudouc = quint16(pozdeji);
}

// Leaves this year's counters and vycerpbudouc alone; a full reset needs SetDovPohybyLetos as
// well.
void CAoPracPomerS::SetDovPohybyLoni(qint16 cerpano, qint16 proplaceno, qint16 vraceno,
                                     qint16 kraceno)
{
    l_vycerppocmes = quint16(cerpano);
    l_proplpocmes = quint16(proplaceno);
    l_vracpocmes = quint16(vraceno);
    l_kracpocmes = quint16(kraceno);
}

// The common path of the derived quantities: the getter picks the quantity, the variant decides
// which movements of the open period it sees.
qint16 CAoPracPomerS::GetDovHodnota(const CAoObdobi& obdobi, DovRokGetter getter,
                                    DovVarianta varianta) const
{
    const CAoPomerDovRok* r = DovUctNajdi(*this, obdobi.rok);
    if (r == nullptr)
        return 0;
    const CAoObdobi aktualni = GetObdobiPohybu();
    // Obd is resolved first, so the code below meets only the other variants. With 3/2024 open,
    // 3/2024 becomes Mes, while 2/2024 becomes Ulozena even though it lies in the same year.
    if (varianta == DovVarianta::Obd)
        varianta = obdobi == aktualni ? DovVarianta::Mes : DovVarianta::Ulozena;
    // Ulozena passes these on as they start, so the open period's movements stay out of its
    // result.
    CAoMesCitace citace;
    qint16 dalsi = 0;
    if (varianta != DovVarianta::Ulozena) {
        // The open period's movements, carried back one year for each year by which the row
        // lies before the current year; days taken later belong to the current year only.
        citace = GetDovCitace();
        if (varianta == DovVarianta::Vse)
            dalsi = qint16(vycerpbudouc);
        // With 2024 open, the row of 2022 shifts the counts twice and drops the later days; the
        // row of 2024 shifts nothing and keeps them.
        for (int rok = aktualni.rok; rok > r->rok; --rok) {
            citace.PosunRok(citace);
            dalsi = 0;
        }
    }
    // The getter runs on the found row but also receives the whole map of years.
    return (r->*getter)(dovRoky, citace, dalsi);
}

qint16 CAoPracPomerS::GetDovKracenoCelkem(const CAoObdobi& obdobi) const
{
    return qint16(GetDovRokKraceno(obdobi) + GetDovKracenoZuctObd(obdobi));
}

// Differs from GetDovKracenoCelkem only by kracnep, the reduction for absences.
qint16 CAoPracPomerS::GetDovKracenoCelkemNep(const CAoObdobi& obdobi) const
{
    return qint16(GetDovRokKraceno(obdobi) + GetDovRokKracnep(obdobi) +
                  GetDovKracenoZuctObd(obdobi));
}

// Adds this year's holiday, last year's, the recognised l_lonsuznana and the additional holiday.
// The sum is made in int and then narrowed to 16 bits.
qint16 CAoPracPomerS::GetDovNarokCelkem(const CAoObdobi& obdobi) const
{
    return qint16(GetDovNarokLetos(obdobi) + GetDovLonska(obdobi) + GetDovRokLLonsuznana(obdobi) +
                  GetDovNarokDodat(obdobi));
}

qint16 CAoPracPomerS::GetDovNarokCelkemMes(const CAoObdobi& obdobi) const
{
    return qint16(GetDovNarokLetosMes(obdobi) + GetDovLonskaMes(obdobi) +
                  GetDovRokLLonsuznana(obdobi) + GetDovNarokDodatVse(obdobi));
}

qint16 CAoPracPomerS::GetDovNarokCelkemVse(const CAoObdobi& obdobi) const
{
    return qint16(GetDovNarokLetosVse(obdobi) + GetDovLonskaVse(obdobi) +
                  GetDovRokLLonsuznana(obdobi) + GetDovNarokDodatVse(obdobi));
}

qint16 CAoPracPomerS::GetDovNarokCelkemObd(const CAoObdobi& obdobi) const
{
    // Only the open period itself gets the Mes sum; another month of the same year gets the plain
    // one, as with Obd in GetDovHodnota.
    return obdobi == GetObdobiPohybu() ? GetDovNarokCelkemMes(obdobi) : GetDovNarokCelkem(obdobi);
}
