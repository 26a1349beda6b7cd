#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <QtGlobal>

class CAoKontrolaData;
class CBoMzdaS;
struct CBoRocniZuctovani;

// The working copy of one month item of the annual tax settlement (component 3013) while the
// settlement sheet edits it. For the settlement it computes the previous year's annual tax
// through the payroll engine and keeps every amount for display, with the resulting
// overpayment or underpayment; the clerk's correction travels separately, negated in the
// item's rate. Both pages of the sheet bind their controls to this one object, which is
// written into the employee's month once per confirmation.
class CAoKZuctRokData
{
public:
    static constexpr quint16 kKodZuctovani = 3013;
    static constexpr int kChybaKod = 15484;
    // Resource ids of the sign pictures: minus for an underpayment, plus for an overpayment.
    static constexpr int kObrazekMinus = 104;
    static constexpr int kObrazekPlus = 105;

    // The members' initial values are the reset values.
    CAoKZuctRokData() = default;
    CAoKZuctRokData(const CAoKZuctRokData&) = default;
    CAoKZuctRokData& operator=(const CAoKZuctRokData&) = default;
    virtual ~CAoKZuctRokData() = default;

    // Every field back to its starting value; the sign picture stays.
    virtual void Reset();
    // Reset through the virtual call; 0.
    int Clear();
    // A new item of the component; for the settlement the computation runs in the context's
    // engine.
    void InitNew(quint16 kod, const CBoFormKontext& kontext);
    // An existing item of the month; for the settlement the correction comes from its rate and
    // the difference is computed again from the current annual data.
    void InitFromItem(CBoMzdaS* polozka, const CBoFormKontext& kontext);
    // 15484 for an unknown code; for the settlement the engine's check of the item, whose
    // questions are handed to `kontroler` (the page's controller) as its results to ask, 0
    // returned; without a controller the number of questions the engine queued. 0 otherwise.
    // The catalogue and the engine are those of the controller's context (without a
    // controller, the context the item was made or read in).
    int Validate(CAoKontrolaData* kontroler, int ask);
    // Writes the settlement item into the open employee's month (update or insert, with
    // recomputation, without a check) in the engine of the controller's context (without a
    // controller, the one the item was made or read in); 0 for any other code.
    int Save(CAoKontrolaData* kontroler);
    // The item's flag word: the edited item's with 0x100 cleared (0 for a new one), then 0x80,
    // 0x04 and 0x100 from the fields.
    quint16 SestavInformace() const;
    // The settlement year: the context's current period's year minus 1.
    static quint16 GetRokZuctovani(const CBoFormKontext& kontext);
    // The sign picture's resource id (0 for none).
    int GetZnamenko() const { return m_znamenko; }

    // 1 until the item has been written once.
    qint32 m_neulozeno = 1;
    CBoMzdaS* m_pPolozka = nullptr;
    qint32 m_informace04 = 1;
    quint16 kod = 0;
    quint16 cislo_obj = 0;
    quint8 odkud = 0;
    quint8 cislo = 0;
    qint32 hodnota = 0;
    qint32 pocjed = 0;
    qint32 pocdal = 0;
    qint32 sazba = 0;
    qint32 m_informace80 = 0;
    qint32 cislo_zdroj = 0;
    qint32 cislo_stred = 0;
    qint32 cislo_zakazka = 0;
    qint32 cislo_cinnost = 0;
    qint32 sazba_ext = 0;
    qint32 sazba_hod = 0;
    qint32 sazba_mes = 0;
    QString m_rokText;

    // The annual computation, whole crowns.
    qint32 m_prijem = 0;
    qint32 m_pojistne = 0; // before 2008 only
    qint64 m_dilciZaklad = 0;
    qint32 m_nezdanPoplatnik = 0;
    qint32 m_nezdanDeti = 0;
    qint32 m_nezdanManzel = 0;
    qint32 m_nezdanInvalidita = 0;
    qint32 m_nezdanPlnaInvalidita = 0;
    qint32 m_nezdanZtpp = 0;
    qint32 m_nezdanStudent = 0;
    qint32 m_odpocetDary = 0;
    qint32 m_odpocetDaryPovodne = 0;
    qint32 m_odpocetOdbory = 0;
    qint32 m_odpocetZkousky = 0;
    qint32 m_odpocetPenzijni = 0;
    qint32 m_odpocetZivotni = 0;
    qint32 m_odpocetUroky = 0;
    qint32 m_nezdanCelkem = 0;
    qint32 m_zakladDane = 0;
    qint32 m_zvyhodneniDeti = 0;
    qint32 m_slevaPoplatnik = 0;
    qint32 m_slevaManzel = 0;
    qint32 m_slevaInvalidita = 0;
    qint32 m_slevaPlnaInvalidita = 0;
    qint32 m_slevaZtpp = 0;
    qint32 m_slevaStudent = 0;
    qint32 m_zalohy = 0;
    qint32 m_mesicniSlevy = 0;
    qint32 m_mesicniSlevyDeti = 0;
    qint32 m_zalohyPoSleve = 0;
    qint32 m_zalohyPoSleveDeti = 0;
    qint32 m_vyplaceneBonusy = 0;
    qint32 m_dan = 0;
    qint32 m_slevaUplatnena = 0;
    qint32 m_slevaDetiUplatnena = 0;
    qint32 m_danPoSleve = 0;
    qint32 m_danPoSleveDeti = 0;
    qint32 m_bonus = 0;
    // Positive an underpayment, negative an overpayment; the shown one is its absolute value.
    qint32 m_rozdil = 0;
    qint32 m_rozdilZobrazeny = 0;
    qint32 m_oprava = 0;
    qint32 m_slevyCelkem = 0;
    // 1: the correction applies to the tax bonus, 0: to the tax after credits.
    qint32 m_opravaBonusu = 0;

private:
    void Vypocitat(const CBoFormKontext& kontext);
    void PrevzitVypocet(const CBoRocniZuctovani& v);
    // Where a check or a write works: the page controller's context, else the item's own.
    const CBoFormKontext& kontextPrace(const CAoKontrolaData* kontroler) const;

    int m_znamenko = 0;
    // The context the item was made or read in: where a check or a write without a page's
    // controller works.
    CBoFormKontext m_kontext;
};
