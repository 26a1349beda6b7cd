/*
 * Loads, checks and stores one user label of the open firm through the firm's data object. A code
 * of 0 stands for a label not stored yet and decides whether Save inserts or updates. Save does
 * not repeat the name check, so it relies on Validate having been run before it.
 */
#include "forms/CBoKNavestiUzivWiz.h"

#include "db/CDaoZulpasDataFirma.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"

#include <algorithm>

CBoKNavestiUzivWiz::CBoKNavestiUzivWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKNavestiUzivWiz::SetDefaults();
}

void CBoKNavestiUzivWiz::SetDefaults()
{
    m_kod = 0;
    m_nazev.clear();
    m_poznamka.clear();
    m_filtry.Clear();
}

int CBoKNavestiUzivWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    CBoKNavestiUzivWiz::SetDefaults();
    return 0;
}

void CBoKNavestiUzivWiz::LoadNavesti(qint16 kod)
{
    CBoKNavestiUzivWiz::SetDefaults();
    // The code is kept even when there is no firm data to read, so GetKod still answers with the
    // label asked for.
    m_kod = kod;
    CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
    if (!data)
        return;
    const qint32 firma = GetKontext().GetFirmaId();
    data->ReadNavestiUziv(firma, kod, &m_nazev, &m_poznamka);
    data->LoadNavestiFiltr(kod, firma, m_filtry, false);
}

int CBoKNavestiUzivWiz::Validate(int)
{
    if (IsReadOnly() || IsDeleteMode())
        return 0;
    if (m_nazev.trimmed().isEmpty())
        return kChybaNazev;
    CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
    if (!data)
        return kKodBezZpravy;
    return CheckNavestiUziv(*data, GetKontext().GetFirmaId(), m_kod, m_nazev, nullptr);
}

int CBoKNavestiUzivWiz::CheckNavestiUziv(CDaoZulpasDataFirma& data, qint32 firma, qint16 kod,
                                         const QString& nazev, const std::vector<QString>* cilove)
{
    if (nazev.trimmed().isEmpty())
        return kChybaNazev;
    const qint16 jina = data.FindNavestiUziv(firma, nazev);
    // Finding the label itself is no clash: label 5 keeping its name finds 5 and passes, while
    // finding 7 gives 16031. With `kod` 0 each label found is a clash.
    if (jina != 0 && jina != kod)
        return kChybaNazevExistuje;
    // An exact comparison: case and surrounding spaces count.
    if (cilove && std::find(cilove->begin(), cilove->end(), nazev) != cilove->end())
        return kChybaNazevExistuje;
    return 0;
}

int CBoKNavestiUzivWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
    if (!stav || !data)
        return kKodBezZpravy;
    const qint32 firma = GetKontext().GetFirmaId();
    // Taken before the transaction, because the insert below overwrites m_kod.
    const bool novy = m_kod == 0;
    const bool ulozeno = ZapisVTransakci(*stav, [&] {
        if (m_kod != 0) {
            data->UpdateNavestiUziv(firma, m_kod, m_nazev, m_poznamka);
            return true;
        }
        // A code of 0 from the insert makes the lambda report failure, and the label stays new.
        m_kod = data->InsertNavestiUziv(firma, m_nazev, m_poznamka, false);
        return m_kod != 0;
    });
    if (!ulozeno)
        return kKodBezZpravy;
    // Told after the write has succeeded; the test also matters because calling an empty
    // std::function throws.
    if (novy && m_vybrat)
        m_vybrat(m_kod);
    SetModified(false);
    return 0;
}
