#pragma once

#include "common/CAoObdobi.h"
#include "common/Datum.h"

#include <QString>
#include <QtGlobal>
#include <deque>
#include <vector>

class CBoPomerMes;
class CBoNeprS;
class CBoPracMes;
class CBoMzdyStrojKroky;

// The benefit phases, the split and the writing of one absence interval under the sickness
// insurance rules from 2009. The operations work on a plain state of the interval so that the
// interval engine can hand its own fields over and take the parts back.
namespace interval09 {

// One benefit phase: the parts cut from it get its kind and rate; 0 days = to the end.
struct Faze
{
    qint16 druh = 0;
    qint32 sazba = -1;
    qint16 dny = 0;
    qint16 volby = 0; // bit 0x0002: the worked first day was added to this phase

    bool IsOmezena() const { return dny > 0; }
    bool operator==(const Faze&) const = default;
};

// A run of days with one kind and rate (a part of the split or the summary of the absences
// of the same kind directly before the interval).
struct Cast
{
    quint16 kod = 0;
    qint16 druh = -1;
    COleDateTime od = InitDatumNull();
    COleDateTime doDne = InitDatumNull();
    qint32 sazba = -1;
    qint16 informace = 0;
    qint16 infoauto = 0; // bit 0x0002: its first day was worked and is not counted
    qint16 infstatis = 0;
    quint16 cisloObj = 0;
    // The day the incapacity of the summary began: its first item's start less the days of
    // the same incapacity that elapsed before that item.
    COleDateTime zacatekPripadu = InitDatumNull();
    // A summary's absence time of its first and last day (-1 whole day) and its day times:
    // the first day's working minutes and what the other absences leave of them, then the
    // same of the last day.
    qint16 minZac = -1;
    qint16 minKon = -1;
    qint16 casy[4] = {0, 0, 0, 0};

    bool IsPlatna() const;
    // Days from the start (a day later when the first day is not counted) to the end.
    qint32 GetPocitaneDny() const;
};

// The fields of the interval the split and the writing read.
struct Stav
{
    quint16 kod = 0;
    quint8 vypocet = 0;  // calculation method of the code
    quint8 plzakKod = 0; // the relation's pay law (CAoPracPomerS::GetPlatovyZakon)
    CAoObdobi mesic;     // the employee month
    COleDateTime od = InitDatumNull();
    qint16 minZac = -1; // absence time of the first day; 0 = the first day was worked
    COleDateTime doDne = InitDatumNull();
    qint16 minKon = -1;
    quint16 predKalDny = 0;
    quint16 predPracDny = 0;
    bool nenavazuje = false;
    bool sazbaZadana = false;
    qint32 sazba = -1;
    bool druhZadan = false;
    qint16 druh = -1;
    bool nevylouceno = false;
    bool neplatitNahradu = false;
    bool prvniDenNepocitan = false;
    bool nahradaCelkemZadana = false;
    qint32 nahradaCelkem = 0;
    bool nahradaHodZadana = false;
    qint32 nahradaHod = 0;
    bool hodinyZadany = false;
    qint32 hodiny = 0; // first time in the high 16 bits, second in the low
    bool vydelekZadan = false;
    qint32 vydelek = -1; // hundredths
    bool osamely = false;
    bool dokladAuto = false;
    qint32 dokladCislo = -1;
    quint32 zdroj = 0;
    qint32 stredisko = 0;
    qint32 cinnost = 0;
    quint32 zakazka = 0;
    QString rozhodnuti;
    bool hlaseniK = false;
    bool novyPripad = false;
    qint32 datumPorodu = 0; // YYYYMMDD
    quint16 cisloObj = 0;

    // The part of the interval inside its first month (both null when it starts later).
    COleDateTime mesicOd = InitDatumNull();
    COleDateTime mesicDo = InitDatumNull();
    qint16 mesicPracDny = 0;
    bool povolenCasZac = false;
    bool povolenCasKon = false;

    Cast predchozi;   // absences of the same kind ending the day before the start
    Cast nasledujici; // absences of the same kind starting the day after the end
    std::vector<Faze> faze;
    std::vector<Cast> casti;
};

// The codes whose directly adjacent absences continue one another.
bool IsStejnyDruhKod(quint16 kod);

// The day the incapacity of the interval began: the start of the directly preceding absence
// it continues, else its own start less the calendar days that elapsed before it.
COleDateTime GetZacatekNeschopnosti(const Stav& stav);

// Builds the phase list of the interval; answers 0 (no elapsed days apply), 1 (a kind or
// rate was given) or 2 (the statutory phases).
int NaplnFaze(const Stav& stav, std::vector<Faze>& faze);

// Rebuilds the phases and the parts from the interval's fields and its previous summary.
void RozlozCasti(Stav& stav);

// The month part and its working days, and whether the first and the last day may carry a
// time, from the relation month.
void SpoctiMesic(Stav& stav, const CBoPomerMes& pomer);
void NastavCasDne(Stav& stav, const CBoPomerMes& pomer);
// The summary of the absences of the same kind that end the day before the start.
void NajdiPredchozi(Stav& stav, const CBoPomerMes& pomer);
// The summary of the absences of the same kind that start the day after the end.
void NajdiNasledujici(Stav& stav, const CBoPomerMes& pomer);
// NajdiPredchozi, NajdiNasledujici, then RozlozCasti.
void Rozloz(Stav& stav, const CBoPomerMes& pomer);

// The flag word a written part carries.
quint16 GetInformaceCasti(const Stav& stav, const Cast& cast);
// Adds one absence item per part to the relation month, reusing the freed sequence numbers
// oldest first (0 when none is left).
void ZapisCasti(const Stav& stav, CBoPomerMes& pomer, std::deque<quint8>& volnaCisla);

// The interval as its stored parts in the relation month hold it: every own item of the
// absence's code and case number from the month on.
Stav NactiZPolozek(const CBoPomerMes& pomer, const CBoNeprS& neprit, const CAoObdobi& mesic,
                   quint8 vypocet);

// Writes the interval again: removes its stored parts, splits it and writes the parts. A new
// interval (case number 0) gets a new case number.
void Rozdel(Stav& stav, CBoPomerMes& pomer, CBoPracMes& pracMes);

// Carries an absence of the old month that runs past it into the new month: its items leave
// the old relation month; the days from the new month on are written into the new relation
// month as a new absence that continues the old one (a later start stays as it is). With steps
// the code's other absences are split again and the new month is computed.
void PrevedDoMesice(CBoPracMes& staryMesic, CBoPomerMes& staryPomer, CBoPracMes& novyMesic,
                    CBoPomerMes& novyPomer, const CBoNeprS& neprit, quint8 vypocet,
                    CBoMzdyStrojKroky* kroky);

} // namespace interval09
