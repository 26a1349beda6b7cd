/*
 * Turns a menu command into a chosen payroll item and, once confirmed, copies the choice into the
 * bulk-run parameters. SetHromadneParam supplies the target and presets the group, and SetPrava
 * supplies the access checks, which must be in place before SetPolozka because that method asks
 * them about the new item. AfterLoad spreads the single operation index over the button fields,
 * and OnOperace gathers it back from them. Validate demands a complete choice before Save writes
 * it.
 */
#include "forms/CBoKHromadneWiz.h"

#include "forms/CAoHromadneParam.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"

#include <utility>
#include <variant>

namespace {

constexpr int kHromadneTextPomer = 7045;
// The list views of the item groups.
constexpr int kHromadnePohledMzdy = 44140;
constexpr int kHromadnePohledNepritomnosti = 44141;
constexpr int kHromadnePohledDane = 44133;
constexpr int kHromadnePohledSlevy = 44510;
constexpr int kHromadnePohledSrazky = 44134;

} // namespace

CBoKHromadneWiz::CBoKHromadneWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param)
{
    CBoKHromadneWiz::SetDefaults();
}

void CBoKHromadneWiz::SetDefaults()
{
    // Dropping the target makes Save do nothing until SetHromadneParam is called again; the access
    // checks are kept.
    m_pParam = nullptr;
    m_operace = -1;
    m_skupina = 1;
    m_kod = 0;
    m_pomer = 0;
    m_zpusob = 0;
    m_text.clear();
    m_preskocit = 1;
}

int CBoKHromadneWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKHromadneWiz::SetHromadneParam(CAoHromadneParam* param, int aktivniPohled)
{
    m_pParam = param;
    switch (aktivniPohled) {
    case kHromadnePohledDane:
    case kHromadnePohledSlevy:
        m_skupina = 3;
        break;
    case kHromadnePohledSrazky:
        m_skupina = 4;
        break;
    case kHromadnePohledMzdy:
        m_skupina = 1;
        break;
    case kHromadnePohledNepritomnosti:
        m_skupina = 2;
        break;
    default:
        break;
    }
}

void CBoKHromadneWiz::SetPrava(Pravo vlozit, Pravo zmenit, Pravo smazat)
{
    m_vlozit = std::move(vlozit);
    m_zmenit = std::move(zmenit);
    m_smazat = std::move(smazat);
}

void CBoKHromadneWiz::ResetPolozka()
{
    m_operace = -1;
    m_kod = 0;
    m_pomer = 0;
    m_zpusob = 0;
    m_text.clear();
}

void CBoKHromadneWiz::SetPolozka(int prikaz)
{
    // Splits the command into code and flag: 51200 leaves 1200, so code 1200 without the flag;
    // 60000 leaves 10000, so code 0 with the flag; 63100 leaves 13100, so code 3100 with the flag.
    const int zbytek = prikaz - 50000;
    m_kod = quint16(zbytek % 10000);
    m_pomer = zbytek > 9999 ? 1 : 0;
    if (m_kod == 0 && m_pomer)
        m_text = platform::tr(kHromadneTextPomer);
    else
        m_text =
            GetKontext().GetCasovyStav() ? GetKontext().GetSlozkyStav().GetNazev(m_kod) : QString();
    m_operace = CanInsert() || CanEdit() || CanDelete() ? -1 : kProhlizeni;
}

bool CBoKHromadneWiz::Muze(const Pravo& pravo) const
{
    if (!pravo)
        return true;
    // Zero from the callback means allowed. Code 0 with the flag names no single component, so the
    // rights are asked under 10000 instead.
    return pravo(m_kod == 0 && m_pomer ? kKodPomerPrava : m_kod) == 0;
}

bool CBoKHromadneWiz::CanInsert() const
{
    return Muze(m_vlozit);
}

bool CBoKHromadneWiz::CanEdit() const
{
    return Muze(m_zmenit);
}

bool CBoKHromadneWiz::CanDelete() const
{
    return Muze(m_smazat);
}

int CBoKHromadneWiz::GetPrikazSkupiny() const
{
    switch (m_skupina) {
    case 1:
        return kHromadnePohledMzdy;
    case 2:
        return kHromadnePohledNepritomnosti;
    case 3:
        // Both views preset group 3, so only the code tells which of them the run must open.
        return m_kod >= 3100 && m_kod <= 3106 ? kHromadnePohledSlevy : kHromadnePohledDane;
    case 4:
        return kHromadnePohledSrazky;
    default:
        return 0;
    }
}

void CBoKHromadneWiz::AfterLoad()
{
    for (int i = 0; i < int(m_volby.size()); ++i)
        m_volby[std::size_t(i)] = m_operace == i ? 0 : -1;
}

int CBoKHromadneWiz::OnOperace(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (smer == kSmerLoad)
        return 0;
    // The field's address tells which button is being read. Only a checked one, holding 0, sets
    // the operation, so an unchecked button does not clear the choice made by another.
    for (int i = 0; i < int(m_volby.size()); ++i)
        if (std::get_if<qint32*>(&pole) &&
            *std::get_if<qint32*>(&pole) == &m_volby[std::size_t(i)] &&
            m_volby[std::size_t(i)] == 0)
            m_operace = i;
    return 0;
}

int CBoKHromadneWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_skupina == 0)
        return kChybaSkupina;
    if (!IsPolozka())
        return kChybaPolozka;
    if (m_operace == -1)
        return kChybaOperace;
    if (m_zpusob == 0)
        return kChybaZpusob;
    return 0;
}

int CBoKHromadneWiz::Save(int)
{
    if (IsReadOnly() || !m_pParam)
        return 0;
    m_pParam->m_nPrikaz = GetPrikazSkupiny();
    // The parameters count operations from 1, so inserting (0) is stored as 1 and viewing (5) as
    // 6.
    m_pParam->m_nOperace = quint8(m_operace + 1);
    m_pParam->m_nKod = m_kod;
    m_pParam->m_nPomer = quint16(m_pomer);
    m_pParam->m_nZpusob = quint8(m_zpusob);
    m_pParam->m_bPreskocit = m_preskocit;
    return 0;
}
