#include "common/CBoPlatbyKonfig.h"

void CBoPlatbyKonfig::Clear()
{
    m_firma.clear();
    m_utvary.clear();
}

void CBoPlatbyKonfig::SetPlatbaFirmy(quint16 kod, const CAoPlatbaKonfig& platba)
{
    m_firma[kod] = platba;
}

void CBoPlatbyKonfig::SetPlatbaUtvaru(quint16 kod, qint32 utvar, const CAoPlatbaKonfig& platba)
{
    m_utvary[CAoTLong<quint16>(kod, utvar)] = platba;
}

const CAoPlatbaKonfig* CBoPlatbyKonfig::FindPlatbaFirmy(quint16 kod) const
{
    const auto it = m_firma.find(kod);
    return it == m_firma.end() ? nullptr : &it->second;
}

const CAoPlatbaKonfig* CBoPlatbyKonfig::FindPlatbaUtvaru(quint16 kod, qint32 utvar) const
{
    const auto it = m_utvary.find(CAoTLong<quint16>(kod, utvar));
    return it == m_utvary.end() ? nullptr : &it->second;
}

qint32 CBoPlatbyKonfig::GetOrganizace(quint16 kod, qint32 utvar, qint32 vychozi) const
{
    const CAoPlatbaKonfig* platba = FindPlatbaUtvaru(kod, utvar);
    if (!platba || platba->org_id == 0)
        platba = FindPlatbaFirmy(kod);
    return platba && platba->org_id != 0 ? platba->org_id : vychozi;
}
