/*
 * Passes loading, checking, saving and resetting on to an organisation record held by reference,
 * and skips the check and the save when the form is read-only.
 */
#include "forms/CBoKOrgDataSWiz.h"

#include "forms/CAoKSrazkaOData.h"

CBoKOrgDataSWiz::CBoKOrgDataSWiz(CAoKSrazkaOData& data, CAoKontrolaData* vlastnik,
                                 const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, 0, param), m_data(data)
{
    // The record is reset as soon as this object is built, so the host has to load it afterwards.
    CBoKOrgDataSWiz::SetDefaults();
}

void CBoKOrgDataSWiz::InitNew(quint8 druh, const QString& nazev)
{
    m_data.NewOrganizace(druh, nazev);
}

void CBoKOrgDataSWiz::LoadFromVeta(quint8 druh, const CAoVeta& veta, int prvni)
{
    m_data.ImportOrganizace(druh, veta, prvni, GetKontext());
}

void CBoKOrgDataSWiz::LoadOrganizace(qint32 org)
{
    m_data.LoadOrganizace(org, GetKontext());
}

int CBoKOrgDataSWiz::Validate(int)
{
    return IsReadOnly() ? 0 : m_data.Validate(*this);
}

int CBoKOrgDataSWiz::Save(int)
{
    if (!IsReadOnly())
        m_data.StoreInfoOrg(*this);
    return 0;
}

void CBoKOrgDataSWiz::SetDefaults()
{
    m_data.Reset();
}

int CBoKOrgDataSWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    m_data.Reset();
    return 0;
}
