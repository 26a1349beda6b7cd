#pragma once

#include "common/CAoVeta.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoParamDDX;
class CBoFormKontext;
class CBoInterval09;
class IKontrolaOkno;

// What the controllers of the absences under the sickness-insurance rules valid from 2009
// (sickness, maternity, family-member care) share: the check and the saving of the engine's
// interval, the texts of its messages, the cost-object combos and the start of an
// interval record's import. Each controller keeps its own fields; these work on the interval,
// with the catalogue, the engine and the period of the form context they are handed.
namespace nepr09 {

// Result codes; each is also the string-table id of its message.
inline constexpr int kChybaBezIntervalu = 15490;
inline constexpr int kChybaNeznamyKod = 15484;
inline constexpr int kVarovaniNepracovniDen = 10074;
inline constexpr int kZpravaVlozeno = 10075;
inline constexpr int kVarovaniKolize = 10123;
inline constexpr int kChybaKolize = 15204;
inline constexpr int kChybaPredMesicem = 15200;
inline constexpr int kVarovaniUvazekPrvni = 10125;
inline constexpr int kVarovaniUvazekPosledni = 10126;
inline constexpr int kVarovaniUvazekOba = 10127;
inline constexpr int kChybaUvazekPrvni = 15208;
inline constexpr int kChybaUvazekPosledni = 15209;
inline constexpr int kChybaUvazekOba = 15210;
inline constexpr int kChybaPrekroceniUvazku = 15245;

// The controls of the absence dialogs that the controllers fill.
inline constexpr int kIdTyp = 4230;
inline constexpr int kIdTydny = 4083;
inline constexpr int kIdZdroj = 4068;
inline constexpr int kIdStredisko = 4069;
inline constexpr int kIdCinnost = 4045;
inline constexpr int kIdZakazka = 4077;

bool IsPlatne(const COleDateTime& datum);
// A new sickness, injury or quarantine starts with "Navazuje na předcházející nepřítomnost"
// ticked only where an earlier absence of its kind ends the day before its first day: the
// engine's not-a-continuation flag follows the start. Other kinds keep their own default.
int NastavNavazujeNovy(CBoInterval09& interval, qint32& navazuje);
// Both empty (or invalid), or the same day.
bool IsStejneDatum(const COleDateTime& a, const COleDateTime& b);

// The full check of the attached interval (mode non-zero: with the questions of a confirmed
// form): 15490 without an interval, 15484 for a code the catalogue does not define.
int Validate(const CBoFormKontext& kontext, CBoInterval09* interval, int mode);

// Writes the interval as one absence item of its relation month (replacing the parts of the
// absence it edits), lets the engine split it into its parts, recomputes the employee month
// and frees the interval (its code becomes 0). No second check: Validate runs before.
int Save(const CBoFormKontext& kontext, CBoInterval09* interval);

// The texts of the messages about an interval: the non-working day `cekajiciDen`, the stored
// interval (its dates, else `od` and `do_`, and the employee's name), a start before the month
// (with where the part in the closed month before it is entered), the collision and the
// exceeded working time of its first or last day. False for any other code.
bool FormatZprava(const CBoFormKontext& kontext, QString& text, int kod,
                  const CBoInterval09* interval, const COleDateTime& od, const COleDateTime& do_,
                  const COleDateTime& cekajiciDen, const CAoParamDDX& param);

// The shown number of an automatically generated document: "č. 123", or "Automaticky" while
// it has none (-1).
QString FormatDoklad(qint32 doklad);

// Minutes as the hours text of the exchange parameters ("8:00").
QString FormatMinuty(qint32 minuty, const CAoParamDDX& param);

// Fills an empty cost-source, cost-centre, activity or job-order combo of the window ("not
// entered" first, then the firm's entries); false for another control or without a window.
bool NaplnNaklady(const CBoFormKontext& kontext, IKontrolaOkno* okno, int controlId, qint32 zdroj,
                  qint32 stredisko, qint32 cinnost, qint32 zakazka);

// The relation of the open employee that field 3 of an absence record names; false when none.
bool NajdiPomer(const CBoFormKontext& kontext, const CAoVeta& veta, quint16& cisloPp);
// The component of an absence record: field 4, else the mnemonic in field 5; 0 when neither
// names one.
quint16 NajdiKod(const CBoFormKontext& kontext, const CAoVeta& veta);

// What the first steps of an interval record's import leave.
struct ImportZacatek
{
    CBoInterval09* interval = nullptr;
    COleDateTime od;
    COleDateTime do_;
    qint16 prvniDen = -1;
    qint16 posledniDen = -1;
};

// The steps every controller's interval-record import begins with: the relation (field 3),
// the component (4 or 5), a new interval prepared by the engine, the dates (6, 7) and the
// worked times of the first and last day (8, 9). A relation or component the record does not
// name leaves no interval (0); otherwise the result of the last interval operation, or the
// first error.
int ImportIntervalZacatek(const CBoFormKontext& kontext, const CAoVeta& veta,
                          ImportZacatek& zacatek);

} // namespace nepr09
