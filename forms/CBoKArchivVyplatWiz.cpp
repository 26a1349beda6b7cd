/*
 * Offers and checks pay-out dates for the current period, either for advances or for a settlement
 * that a firm may pay in one or two parts. IsPredbeznaNaRade tells which part is due, and that
 * choice steers the title, the offered date and the rules applied. Zkontrolovat first limits the
 * date to the current and next period, then hands it to the rules of its kind. Those compare it
 * with the dates already paid and with the next pay dates, which are worked out from the
 * configured days on each call.
 */
#include "forms/CBoKArchivVyplatWiz.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"

#include <algorithm>

namespace {

bool vyplPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// An empty limit is the latest possible date: nothing lies after it.
bool vyplPo(const COleDateTime& datum, const COleDateTime& mez)
{
    return vyplPlatne(mez) && mez < datum;
}

// An empty limit refuses nothing here either. A date equal to the limit is not before it, so the
// same day passes.
bool vyplPred(const COleDateTime& datum, const COleDateTime& mez)
{
    return vyplPlatne(mez) && datum < mez;
}

} // namespace

// The state is held by reference and must outlive this object. The period is copied once, so a
// later change of the current period in the state is not followed.
CBoKArchivVyplatWiz::CBoKArchivVyplatWiz(int druh, const CBoCasovyStav& stav)
    : m_druh(druh), m_stav(stav), m_aktualni(stav.GetAktualni())
{
}

bool CBoKArchivVyplatWiz::IsPredbeznaNaRade() const
{
    if (m_stav.GetKonfigRef().denvyplpred == 0)
        return false;
    const CAoStavMes::Hodnoty mesic = m_stav.GetStavMesHodnoty(m_aktualni);
    // Only a month with its first part paid and its final part open gives false; with neither date
    // set, or with both, the answer is true.
    return !(vyplPlatne(mesic.vyuctpred) && !vyplPlatne(mesic.vyuct));
}

int CBoKArchivVyplatWiz::GetTitulekId() const
{
    if (m_druh != kVyuctovani || m_stav.GetKonfigRef().denvyplpred == 0)
        return 0;
    return IsPredbeznaNaRade() ? kTitulekPredbezna : kTitulekZaverecna;
}

COleDateTime CBoKArchivVyplatWiz::GetPredvoleneDatum() const
{
    const CAoStavKonfig& konfig = m_stav.GetKonfigRef();
    if (m_druh == kZalohy)
        return konfig.GetDatumZalohy(m_aktualni);
    return IsPredbeznaNaRade() ? konfig.GetDatumVyplatyPred(m_aktualni)
                               : konfig.GetDatumVyplaty(m_aktualni);
}

COleDateTime CBoKArchivVyplatWiz::denVMesici(const CAoObdobi& mesic, int den) const
{
    if (den <= 0)
        return InitDatumNull();
    // Day 31 becomes 30 in April. Without the cap InitDatum would get a day the month does not
    // have.
    den = std::min(den, GetPocetDnu(mesic.mesic, mesic.rok));
    return m_stav.GetKonfigRef().GetPredchoziPracovniDen(
        InitDatum(mesic.rok, mesic.mesic, quint16(den)));
}

COleDateTime CBoKArchivVyplatWiz::GetPristiVyplata() const
{
    const CAoStavKonfig& konfig = m_stav.GetKonfigRef();
    const CAoObdobi pristi = m_aktualni.GetNext();
    // From March with pay day 10, a set vpocmesv gives 10 April and a clear one 10 May, before the
    // move to a working day.
    return denVMesici(konfig.vpocmesv ? pristi : pristi.GetNext(), konfig.denvyplaty);
}

COleDateTime CBoKArchivVyplatWiz::GetPristiPredbezna() const
{
    const CAoStavKonfig& konfig = m_stav.GetKonfigRef();
    if (konfig.denvyplpred == 0)
        return InitDatumNull();
    CAoObdobi mesic = m_aktualni.GetNext();
    // From March, a set vpocmesvpred stays with April and a clear one goes on to May.
    if (!konfig.vpocmesvpred)
        mesic = mesic.GetNext();
    // The current month's first part is paid and its final part is not: the next first part
    // belongs to the month after.
    if (m_stav.IsMeziUzaverkami())
        mesic = mesic.GetNext();
    return denVMesici(mesic, konfig.denvyplpred);
}

COleDateTime CBoKArchivVyplatWiz::GetPristiZaloha() const
{
    const CAoStavKonfig& konfig = m_stav.GetKonfigRef();
    if (konfig.denzaloh == 0)
        return InitDatumNull();
    CAoObdobi mesic = m_aktualni.GetNext();
    // From March with pay day 10 and vpocmesv clear, advance day 5 gives 5 May, while advance day
    // 20 gives 20 April.
    if (konfig.denzaloh < konfig.denvyplaty && !konfig.vpocmesv)
        mesic = mesic.GetNext();
    return denVMesici(mesic, konfig.denzaloh);
}

int CBoKArchivVyplatWiz::Zkontrolovat(const COleDateTime& datum) const
{
    // The status test comes first, so the comparisons here and in the two rule sets work with a
    // valid date.
    if (!vyplPlatne(datum) || IsDatumAfterObdobi(datum, m_aktualni.GetNext()) ||
        IsDatumBeforeObdobi(datum, m_aktualni))
        return kMimoRozsah;
    return m_druh == kZalohy ? zkontrolovatZalohy(datum) : zkontrolovatVyuctovani(datum);
}

int CBoKArchivVyplatWiz::zkontrolovatVyuctovani(const COleDateTime& datum) const
{
    const CAoStavKonfig& konfig = m_stav.GetKonfigRef();
    const CAoStavMes::Hodnoty mesic = m_stav.GetStavMesHodnoty(m_aktualni);
    const CAoStavMes::Hodnoty minuly = m_stav.GetStavMesHodnoty(m_aktualni.GetPrev());
    const COleDateTime pristiVyplata = GetPristiVyplata();
    if (IsPredbeznaNaRade()) {
        if (vyplPo(datum, konfig.GetDatumVyplaty(m_aktualni)) || vyplPred(datum, mesic.vypzal))
            return kPredMimoZalohuAVyplatu;
        if (vyplPred(datum, minuly.vyuct))
            return kPredPredMinulouVyplatou;
        if (vyplPo(datum, pristiVyplata))
            return kVyuctPoPristiVyplate;
        return 0;
    }
    if (konfig.denvyplpred != 0) {
        // In a two-part firm this point is reached only with the first part paid, so vyuctpred is
        // a real limit here.
        if (vyplPred(datum, mesic.vyuctpred))
            return kVyuctMensiNezPred;
        if (vyplPlatne(mesic.vypzal) && mesic.vypzal == datum)
            return kVyuctRovnoZaloze;
    } else if (vyplPred(datum, mesic.vypzal)) {
        return kVyuctRovnoZaloze;
    }
    if (vyplPred(datum, minuly.vyuct))
        return kVyuctPredMinulouVyplatou;
    const COleDateTime pristiZaloha = GetPristiZaloha();
    // Unlike the next pay dates below, the next advance day itself is already refused: an advance
    // on 20 April leaves 19 April as the last day that passes.
    if (vyplPlatne(pristiZaloha) && !(datum < pristiZaloha))
        return kVyuctPoPristiZaloze;
    // A one-part firm has an empty next preliminary date, which vyplPo treats as no limit.
    if (vyplPo(datum, pristiVyplata) || vyplPo(datum, GetPristiPredbezna()))
        return kVyuctPoPristiVyplate;
    return 0;
}

int CBoKArchivVyplatWiz::zkontrolovatZalohy(const COleDateTime& datum) const
{
    const CAoStavKonfig& konfig = m_stav.GetKonfigRef();
    const CAoStavMes::Hodnoty minuly = m_stav.GetStavMesHodnoty(m_aktualni.GetPrev());
    // The advance must come strictly after last month's final pay-out; the same day is refused.
    if (vyplPlatne(minuly.vyuct) && !(minuly.vyuct < datum))
        return kZalohaPoMinuleVyplate;
    // The upper limit is the earliest settlement date of the month, so a two-part firm is measured
    // by its preliminary day.
    const COleDateTime mez = konfig.denvyplpred != 0 ? konfig.GetDatumVyplatyPred(m_aktualni)
                                                     : konfig.GetDatumVyplaty(m_aktualni);
    if (vyplPo(datum, mez))
        return kZalohaPoVyplate;
    if (vyplPo(datum, GetPristiVyplata()) || vyplPo(datum, GetPristiPredbezna()))
        return kZalohaPoPristiVyplate;
    return 0;
}

bool CBoKArchivVyplatWiz::IsPracovniDen(const COleDateTime& datum) const
{
    return m_stav.GetKonfigRef().IsPracovniDen(datum);
}
