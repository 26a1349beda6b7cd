/*
 * Copies one payment medium filter between a list entry and editable fields. InitNew or LoadFiltr
 * comes first and sets one of m_seznam and m_prvek while clearing the other; Save inserts or
 * changes in place accordingly, and with neither set it stores nothing. The bank code lives in
 * m_banka, and its control events are passed on to m_bankaWiz.
 */
#include "forms/CBoKFiltrPmediaWiz.h"

#include "forms/CAoKontrolaPrvek.h"
#include "forms/FiltrSkupiny.h"
#include "forms/FiltrVzorUctu.h"
#include "forms/KontrolaPrvekSink.h"

// m_bankaWiz is given m_banka, so m_banka must stay declared before it in the class.
CBoKFiltrPmediaWiz::CBoKFiltrPmediaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_bankaWiz(m_banka, this, param)
{
    m_bankaWiz.SetControlIds(0, 0, kIdBanka);
    m_bankaWiz.SetAdresaIds(false, true);
    CBoKFiltrPmediaWiz::SetDefaults();
}

void CBoKFiltrPmediaWiz::SetDefaults()
{
    m_filtrId = 0;
    m_mediumId = 0;
    // 1 is a checked box, so a new filter starts with every group taken.
    m_skupiny.fill(1);
    m_cislo = 0;
    m_popis.clear();
    for (QString& znak : m_znaky)
        znak.clear();
    m_varsymb.clear();
    m_konsymb.clear();
    m_specsymb.clear();
    m_priorita = 0;
    m_vzor.clear();
}

int CBoKFiltrPmediaWiz::ClearResults()
{
    SetDefaults();
    return 0;
}

void CBoKFiltrPmediaWiz::InitNew(Seznam* seznam, qint32 medium)
{
    m_seznam = seznam;
    m_prvek = nullptr;
    m_mediumId = medium;
}

void CBoKFiltrPmediaWiz::LoadFiltr(Seznam::iterator pozice)
{
    m_seznam = nullptr;
    // Points into the list itself, so the entry must stay in place until Save.
    m_prvek = &*pozice;
    const CAoFiltrPMedia& f = *pozice;
    m_filtrId = f.filtr_id;
    m_mediumId = f.pmedium_id;
    FiltrSkupiny::Rozdelit(f.zpusob, kBitySkupin, m_skupiny);
    m_cislo = f.cislo;
    m_vzor = f.cislo_uctu;
    m_varsymb = f.varsymb;
    m_konsymb = f.konsymb;
    m_specsymb = f.specsymb;
    m_popis = f.popis;
    // The low 16 bits hold the priority: a low word of 3 gives 3, whatever the upper bits hold.
    m_priorita = quint16(f.zpusob & 0xFFFF);
    m_banka.ustav = f.cislo_pobocky;
    m_banka.CheckBanka(GetKontext());
    FiltrVzorUctu::Rozdelit(m_vzor, m_znaky);
}

int CBoKFiltrPmediaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_popis.isEmpty())
        return kChybaPopis;
    // The bank code and the groups do not count as criteria here, so a filter with only those
    // filled in still returns kDotazBezFiltru.
    if (FiltrVzorUctu::JePrazdny(m_znaky) && m_specsymb.isEmpty() && m_varsymb.isEmpty() &&
        m_konsymb.isEmpty())
        return kDotazBezFiltru;
    return 0;
}

int CBoKFiltrPmediaWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    m_vzor = FiltrVzorUctu::Spojit(m_znaky);
    const qint32 zpusob = FiltrSkupiny::Spojit(m_priorita, kBitySkupin, m_skupiny);
    if (m_seznam) {
        const CAoFiltrPMedia filtr(0, m_mediumId, zpusob, m_vzor, m_varsymb, m_konsymb, m_specsymb,
                                   m_popis, m_banka.ustav, 0);
        // The number is read back from the inserted entry, so m_cislo shows what the list holds.
        m_cislo = m_seznam->Insert(filtr)->cislo;
    } else if (m_prvek) {
        m_prvek->SetHodnoty(zpusob, m_vzor, m_varsymb, m_konsymb, m_specsymb, m_popis,
                            m_banka.ustav);
    }
    return 0;
}

int CBoKFiltrPmediaWiz::OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                       const KontrolaPole& pole)
{
    return m_bankaWiz.OnUstavChanged(smer, hodnota, typ, pole);
}

int CBoKFiltrPmediaWiz::OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                       const KontrolaPole& pole)
{
    return m_bankaWiz.OnBankaChanged(smer, hodnota, typ, pole);
}

int CBoKFiltrPmediaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    if (!IsWindowValid(okno))
        return 0;
    if (controlId == kIdBanka)
        return m_bankaWiz.SetupControl(okno, controlId, typ);
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A combo that already has items is left alone, so repeated setup adds no duplicates.
    if (controlId != kIdPriorita || !prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    sink.AddItem(QStringLiteral("<nezadáno>"), CAoFiltrPMedia::kPrioritaNezadana);
    // The stored value runs against the label: "Priorita [1]" carries 14 and "Priorita [15]"
    // carries 0.
    for (int n = 1; n <= 15; ++n)
        sink.AddItem(QStringLiteral("Priorita [%1]").arg(n), quint32(15 - n));
    return 1;
}
