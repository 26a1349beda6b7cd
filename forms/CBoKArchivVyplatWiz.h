#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

class CBoCasovyStav;

// The pay-out page without its window: the date the page offers, its title and the rules a
// chosen pay-out date must pass against the firm's pay days and the dates already paid in the
// month state. The page only reads the period state.
class CBoKArchivVyplatWiz
{
public:
    static constexpr int kZalohy = 0;
    static constexpr int kVyuctovani = 1;
    // The decision radios: pay out, cancel.
    static constexpr int kProvest = 0;
    static constexpr int kStorno = 1;

    // Messages of the checks (0: the date passes).
    static constexpr int kMimoRozsah = 15497;
    static constexpr int kVyuctMensiNezPred = 15495;
    static constexpr int kZalohaPoVyplate = 15496;
    static constexpr int kVyuctRovnoZaloze = 15506;
    static constexpr int kPredMimoZalohuAVyplatu = 15507;
    static constexpr int kZalohaPoMinuleVyplate = 15508;
    static constexpr int kVyuctPoPristiZaloze = 15509;
    static constexpr int kVyuctPoPristiVyplate = 15510;
    static constexpr int kZalohaPoPristiVyplate = 15511;
    static constexpr int kPredPredMinulouVyplatou = 15512;
    static constexpr int kVyuctPredMinulouVyplatou = 15513;
    // The question for a date that is not a working day.
    static constexpr int kNeniPracovniDen = 6003;
    // Titles of the settlement page while its preliminary part is due and after it.
    static constexpr int kTitulekPredbezna = 6851;
    static constexpr int kTitulekZaverecna = 6852;

    CBoKArchivVyplatWiz(int druh, const CBoCasovyStav& stav);

    int GetDruh() const { return m_druh; }
    // The firm settles in two parts and the first one of the processed month is not paid yet.
    bool IsPredbeznaNaRade() const;
    // 6851 or 6852 for a settlement of a firm with a preliminary pay day; 0 keeps the page's
    // own caption.
    int GetTitulekId() const;
    // The date the page starts with.
    COleDateTime GetPredvoleneDatum() const;

    // The next period's pay date, preliminary pay date and advance date; empty when the firm
    // has no such day.
    COleDateTime GetPristiVyplata() const;
    COleDateTime GetPristiPredbezna() const;
    COleDateTime GetPristiZaloha() const;

    // The message of the first rule the date breaks, 0 when it passes.
    int Zkontrolovat(const COleDateTime& datum) const;
    // Passing dates that are not working days need the clerk's consent.
    bool IsPracovniDen(const COleDateTime& datum) const;

    // The decision of the page; the finish is offered only for the pay-out.
    int GetRozhodnuti() const { return m_rozhodnuti; }
    void SetRozhodnuti(int rozhodnuti) { m_rozhodnuti = rozhodnuti; }
    bool IsDokonceniPovoleno() const { return m_rozhodnuti == kProvest; }

private:
    // The day in the month, capped at its length and moved back to a working day; empty for
    // day 0.
    COleDateTime denVMesici(const CAoObdobi& mesic, int den) const;
    int zkontrolovatVyuctovani(const COleDateTime& datum) const;
    int zkontrolovatZalohy(const COleDateTime& datum) const;

    int m_druh;
    const CBoCasovyStav& m_stav;
    CAoObdobi m_aktualni;
    int m_rozhodnuti = kStorno;
};
