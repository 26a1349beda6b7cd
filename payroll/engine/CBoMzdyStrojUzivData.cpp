// The user-indicator values of the open employee, month by month: the working data that forms
// and reports change and the reference copy as read, so that saving writes only the
// differences (table UZIV_DATA_PPOMER). Computing the indicators belongs to their own
// sources; the engine keeps the stored values and says from which month they are due again.

#include "common/CAoObdobiInline.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <algorithm>
#include <utility>

namespace {

bool uuPlatneOd(const CAoObdobi& obdobi)
{
    return obdobi.mesic >= 1 && obdobi.mesic <= 12 && obdobi.rok > 1990;
}

// Shapes the month to the employee's relation numbers, every set empty: of the sets of the
// relations only those of his relation numbers stay, and a number met again starts afresh, as
// its own values replace the earlier (so does a set a node left has).
void uuPripravit(CAoUUMesData& mesic, const CBoMzdyStroj::Pomery& pomery)
{
    mesic.pracovnik.ClearAll();
    std::erase_if(mesic.pomery, [&pomery](const auto& sada) {
        return std::none_of(pomery.begin(), pomery.end(), [&sada](const CAoPracPomerS& pomer) {
            return pomer.cislo_pp == sada.first;
        });
    });
    for (const CAoPracPomerS& pomer : pomery)
        mesic.pomery[pomer.cislo_pp].ClearAll();
}

} // namespace

bool CBoMzdyStroj::IsUUPouzito() const
{
    return uuPlatneOd(m_uuObdobiOd);
}

void CBoMzdyStroj::LoadUUMesic(quint16 mesic)
{
    CDaoZulpasData* data = FindKontext() ? FindKontext()->GetData() : nullptr;
    const bool cist =
        data && IsUUPouzito() && mesic >= MakeObdobiKod(m_uuObdobiOd.mesic, m_uuObdobiOd.rok);
    const qint32 firma = data ? GetKontext().GetFirmaId() : 0;
    // A new month is built in a node of its own and spliced into the working data once read
    // whole: the values have no moves, and every month of every employee opened passes here.
    // A month read again is assigned in place, where a pointer to it may be held. The node is
    // one the employee closed last left for the month, its sets emptied, where there is one.
    UUData::node_type uzel = m_uuVolne.extract(mesic);
    if (uzel.empty()) {
        UUData nacteny;
        nacteny.try_emplace(mesic);
        uzel = nacteny.extract(mesic);
    }
    CAoUUMesData& novy = uzel.mapped();
    uuPripravit(novy, m_pomery);
    if (cist) {
        novy.pracovnik.Load(*data, firma, m_pracovnikId, 0, mesic);
        for (auto& [cisloPp, hodnoty] : novy.pomery)
            hodnoty.Load(*data, firma, m_pracovnikId, cisloPp, mesic);
    }
    // The reference copy is the month as read. Where nothing was read, a node the employee
    // closed last left is emptied the same way instead of copied into: its sets are then
    // empty as the month's are, without a copy of every set of every month opened.
    if (const auto drivejsi = m_uuDataRef.find(mesic); drivejsi != m_uuDataRef.end()) {
        drivejsi->second = novy;
    } else if (UUData::node_type reference = m_uuVolneRef.extract(mesic); !reference.empty()) {
        if (cist)
            reference.mapped() = novy;
        else
            uuPripravit(reference.mapped(), m_pomery);
        m_uuDataRef.insert(std::move(reference));
    } else {
        m_uuDataRef.emplace(mesic, novy);
    }
    if (const auto drivejsi = m_uuData.find(mesic); drivejsi != m_uuData.end())
        drivejsi->second = novy;
    else
        m_uuData.insert(std::move(uzel));
}

void CBoMzdyStroj::PrepareUUMesic(quint16 mesic)
{
    CAoUUMesData novy;
    for (const CAoPracPomerS& pomer : m_pomery)
        novy.pomery[pomer.cislo_pp] = CBoUUKodHodnota();
    m_uuData[mesic] = novy;
    m_uuDataRef[mesic] = novy;
}

void CBoMzdyStroj::SaveUUData()
{
    CDaoZulpasData* data = FindKontext() ? FindKontext()->GetData() : nullptr;
    if (!data || m_uuData.size() != m_uuDataRef.size() || !IsUUPouzito())
        return;
    const qint32 firma = GetKontext().GetFirmaId();
    const quint16 od = MakeObdobiKod(m_uuObdobiOd.mesic, m_uuObdobiOd.rok);
    auto nova = m_uuData.begin();
    auto stara = m_uuDataRef.begin();
    for (; nova != m_uuData.end() && stara != m_uuDataRef.end(); ++nova, ++stara) {
        if (nova->first < od)
            continue;
        // Maps that do not match month for month and relation for relation are not written.
        if (nova->first != stara->first)
            return;
        const quint16 mesic = nova->first;
        nova->second.pracovnik.SaveChanges(*data, stara->second.pracovnik, firma, m_pracovnikId, 0,
                                           mesic);
        auto pn = nova->second.pomery.begin();
        auto ps = stara->second.pomery.begin();
        for (; pn != nova->second.pomery.end() && ps != stara->second.pomery.end(); ++pn, ++ps) {
            if (pn->first != ps->first)
                return;
            pn->second.SaveChanges(*data, ps->second, firma, m_pracovnikId, pn->first, mesic);
        }
        // What is written is the new reference, so that saving again writes nothing twice.
        stara->second = nova->second;
    }
}

void CBoMzdyStroj::SetUUPrepocet(bool potlacit)
{
    if (m_uuData.empty() || potlacit || !IsUUPouzito())
        return;
    CAoObdobi prvni;
    if (!m_cache.empty()) {
        prvni.SetFromKod(m_cache.begin()->first);
        prvni = prvni.GetPlusMesice(1);
    } else {
        prvni = m_pracovnik.pocitane_obdobi;
    }
    m_uuPrepocetOd = prvni.IsBefore(m_uuObdobiOd) ? m_uuObdobiOd : prvni;
}

void CBoMzdyStroj::RunUUPrepocet()
{
    const CBoMesicKontext* kontext = FindKontext();
    auto* data = kontext ? kontext->GetData<CDaoZulpasDataPrihlaseni>() : nullptr;
    if (!m_uuPrepocet || !data || !IsOtevren() || !uuPlatneOd(m_uuPrepocetOd))
        return;
    // Marked once: a save that follows marks its own month again.
    const CAoObdobi od = m_uuPrepocetOd;
    m_uuPrepocetOd = CAoObdobi();
    m_uuPrepocet(od);
    CDaoTransScopeGuard scope(data->GetTransScope());
    SaveUUData();
    scope.Commit();
}

void CBoMzdyStroj::ClearUUData(int strana)
{
    if (strana != 0)
        return;
    // The months go aside for the next employee, what the one before left unused with them.
    const auto odlozit = [](UUData& data, UUData& volne) {
        if (data.empty())
            return;
        volne.clear();
        volne.swap(data);
    };
    odlozit(m_uuData, m_uuVolne);
    odlozit(m_uuDataRef, m_uuVolneRef);
}

CAoUUMesData* CBoMzdyStroj::GetUUMesData(quint16 mesic)
{
    const auto it = m_uuData.find(mesic);
    return it == m_uuData.end() ? nullptr : &it->second;
}

CBoUUKodHodnota* CBoMzdyStroj::GetUUPomerData(quint16 mesic, quint16 cisloPp)
{
    CAoUUMesData* data = GetUUMesData(mesic);
    if (!data)
        return nullptr;
    const auto it = data->pomery.find(cisloPp);
    return it == data->pomery.end() ? nullptr : &it->second;
}
