/*
 * Edits one message of a list handed in by the caller, either a new one or one found by its
 * number. InitNew or LoadZprava must come first, since they set the list and the mode by which
 * Save adds or replaces; without a list Save does nothing. The order of the dates is checked in
 * OnDatum as a date is entered and again in Validate.
 */
#include "forms/CBoKKonfMsgWiz.h"

#include "common/CAoStavMessage.h"
#include "payroll/core/StavMessages.h"

#include <vector>

namespace {

bool konfMsgPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

CBoKKonfMsgWiz::CBoKKonfMsgWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKKonfMsgWiz::SetDefaults();
}

void CBoKKonfMsgWiz::SetDefaults()
{
    m_cislo = 0;
    m_platnost = 1;
    m_typ = 1;
    m_uzivatel = 0;
    m_platiOd = COleDateTime();
    // An unset date is marked null so that the order check ignores it.
    m_platiOd.SetStatus(COleDateTime::null);
    m_platiDo = m_platiOd;
    m_nazev.clear();
    m_popis.clear();
}

int CBoKKonfMsgWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKKonfMsgWiz::InitNew(CAoStavMessageList& list, qint32 uzivatel)
{
    SetDefaults();
    m_pList = &list;
    m_bEditace = false;
    m_uzivatel = uzivatel;
}

bool CBoKKonfMsgWiz::LoadZprava(CAoStavMessageList& list, qint16 cislo)
{
    m_pList = &list;
    const CAoStavMessage* zprava = FindMessage(list, cislo);
    // An unknown number leaves the fields as they were and turns edit mode off, so a Save would
    // add a new message.
    m_bEditace = zprava != nullptr;
    if (!zprava)
        return false;
    m_cislo = zprava->cislo;
    m_platnost = zprava->platnost;
    m_typ = zprava->typ_mssg;
    m_uzivatel = zprava->uzivatel_id;
    m_platiOd = zprava->plati_od;
    m_platiDo = zprava->plati_do;
    m_nazev = zprava->msg_title;
    m_popis = zprava->msg_text;
    return true;
}

bool CBoKKonfMsgWiz::IsPoradiDatChybne() const
{
    // Equal dates are wrong too, since the end must be later than the start; when either date is
    // null there is nothing to compare.
    return konfMsgPlatne(m_platiOd) && konfMsgPlatne(m_platiDo) && !(m_platiOd < m_platiDo);
}

int CBoKKonfMsgWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_nazev.isEmpty())
        return kChybaNazev;
    if (IsPoradiDatChybne())
        return kChybaDatumy;
    return 0;
}

int CBoKKonfMsgWiz::OnDatum(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (const int kod = ExchangeValue(smer, hodnota, typ, pole))
        return kod;
    return smer != kSmerLoad && IsPoradiDatChybne() ? kChybaDatumy : 0;
}

int CBoKKonfMsgWiz::Save(int)
{
    if (IsReadOnly() || !m_pList)
        return 0;
    CAoStavMessage zprava;
    if (m_bEditace) {
        // The edited message keeps its number and its place in the list.
        zprava.cislo = qint16(m_cislo);
    } else {
        // The list is in number order: a new message follows its last one.
        const std::vector<CAoStavMessage>& polozky = m_pList->GetItems();
        NumberFrom(zprava, polozky.empty() ? nullptr : &polozky.back());
    }
    SetMessageValues(zprava, qint16(m_platnost), qint16(m_typ), m_platiOd, m_platiDo, m_nazev,
                     m_popis, m_uzivatel);
    // The old entry goes out first, so that adding the changed one does not leave two messages
    // with the same number.
    if (m_bEditace)
        m_pList->Remove(zprava.cislo);
    m_pList->Add(zprava);
    m_cislo = zprava.cislo;
    return 0;
}
