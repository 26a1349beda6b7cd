/*
 * Edits the five user columns through one shared edit buffer, with a working copy for each column.
 * LoadSloupec moves the current column's copy into the buffer, and ulozitAktualni moves the buffer
 * back once CheckSloupec has passed. The index m_sloupec says which copy the buffer belongs to, so
 * it may change only between storing and loading. Validate must run before Save, because Save
 * writes the copies and knows nothing of edits still in the buffer.
 */
#include "forms/CBoKColviewpracdefWiz.h"

#include "forms/CAoUSestSloupecData.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

// The employee list's values are those of a report of employment relations.
constexpr quint8 kColTypSestavy = 2;

} // namespace

CBoKColviewpracdefWiz::CBoKColviewpracdefWiz(CAoUSestSloupecData* data, qint32 id,
                                             const CAoParamDDX& param)
    : CBoKSloupecbaseWiz(data, id, param)
{
    CBoKColviewpracdefWiz::SetDefaults();
}

void CBoKColviewpracdefWiz::SetDefaults()
{
    CBoKSloupecbaseWiz::SetDefaults();
    m_sloupec = 0;
    m_nadpisy.fill(QString());
    // Without a target Save writes nothing until SetSloupce is called again. The working copies
    // are not cleared here.
    m_cil = nullptr;
}

int CBoKColviewpracdefWiz::ClearResults()
{
    CBoKSloupecbaseWiz::ClearResults();
    CBoKColviewpracdefWiz::SetDefaults();
    return 0;
}

void CBoKColviewpracdefWiz::SetSloupce(Sloupce* sloupce)
{
    m_cil = sloupce;
    // A null pointer leaves the working copies as they were; the current column is still loaded
    // from them.
    if (sloupce)
        m_kopie = *sloupce;
    LoadSloupec();
}

void CBoKColviewpracdefWiz::LoadSloupec()
{
    // All five headings are taken from the copies, so a heading not yet stored in its copy is
    // replaced.
    for (int i = 0; i < kSloupcu; ++i)
        m_nadpisy[std::size_t(i)] = m_kopie[std::size_t(i)].GetNadpis();
    const CAoColViewPrac& kopie = m_kopie.at(std::size_t(m_sloupec));
    m_data.BuildValueLists(kopie.GetHodnota(), kColTypSestavy, GetKontext());
    // Value 0 marks an empty column. Its fields are reset after BuildValueLists, so nothing that
    // call left in them remains.
    if (kopie.GetHodnota() == 0) {
        m_data.m_upresneni.clear();
        m_data.m_skupina = 0;
        m_data.m_typ = CAoUSestSloupecData::kTypNevybran;
        m_data.m_navestiId = 0;
        m_data.m_format = 0;
        m_data.m_zarovnani = 1;
        m_data.m_kodDetail = 0;
        return;
    }
    m_data.m_format = kopie.GetFormat();
    m_data.m_zarovnani = kopie.GetZarovnani();
    m_data.m_navestiId = kopie.GetHodnota();
    m_data.m_kodDetail = kopie.GetSlozka();
    m_data.m_bTypyStale = m_data.m_bHodnotyStale = m_data.m_bFormatyStale = true;
    m_data.m_upresneni.clear();
    // The component state is asked for a name only when the context has a period state; otherwise
    // the refinement text stays empty.
    if (m_data.m_kodDetail != 0 && GetKontext().GetCasovyStav())
        m_data.m_upresneni = GetKontext().GetSlozkyStav().GetNazev(m_data.m_kodDetail);
}

int CBoKColviewpracdefWiz::CheckSloupec() const
{
    const bool bezNadpisu = m_nadpisy.at(std::size_t(m_sloupec)).isEmpty();
    // A column with neither heading nor group is a valid empty one. With only one of the two, the
    // missing one is reported.
    if (bezNadpisu && m_data.m_skupina == 0)
        return 0;
    if (bezNadpisu)
        return kChybaNadpis;
    if (m_data.m_skupina == 0)
        return kChybaSkupina;
    if (m_data.m_navestiId == 0)
        return kChybaHodnota;
    if (m_data.m_kodDetail == 0 && m_data.IsUpresneni())
        return kChybaUpresneni;
    if (m_data.m_format == 0)
        return kChybaFormat;
    return 0;
}

bool CBoKColviewpracdefWiz::IsPrazdny() const
{
    return m_data.m_skupina == 0 && m_nadpisy.at(std::size_t(m_sloupec)).isEmpty();
}

void CBoKColviewpracdefWiz::ulozitAktualni()
{
    // An empty column keeps no value of the lists it never chose from.
    const bool prazdny = m_data.m_skupina == 0;
    // The buffer shows alignment 1 for an empty column, but the copy gets 0. The at() calls throw
    // when m_sloupec lies outside 0 to 4.
    m_kopie.at(std::size_t(m_sloupec))
        .Set(m_nadpisy.at(std::size_t(m_sloupec)), prazdny ? 0 : m_data.m_navestiId,
             prazdny ? 0 : m_data.m_format, prazdny ? 0 : quint8(m_data.m_zarovnani),
             prazdny ? 0 : m_data.m_kodDetail, 0, 0, 0);
}

int CBoKColviewpracdefWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    const int chyba = CheckSloupec();
    // Only the current column is checked and stored; a column left earlier went through the same
    // check in OnSloupecZmenen.
    if (chyba == 0)
        ulozitAktualni();
    return chyba;
}

int CBoKColviewpracdefWiz::Save(int)
{
    if (!IsReadOnly() && m_cil)
        *m_cil = m_kopie;
    return 0;
}

int CBoKColviewpracdefWiz::OnSloupecZmenen(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                           const KontrolaPole& pole)
{
    if (smer == kSmerLoad) {
        ExchangeValue(smer, hodnota, typ, pole);
        return 0;
    }
    // The check and the store must precede ExchangeValue, while m_sloupec still names the old
    // column. Going from column 0 to 3 stores copy 0 and then loads copy 3; a refusal leaves the
    // index at 0.
    if (const int chyba = CheckSloupec())
        return chyba;
    ulozitAktualni();
    ExchangeValue(smer, hodnota, typ, pole);
    LoadSloupec();
    return 0;
}

void CBoKColviewpracdefWiz::SmazatSloupec()
{
    m_kopie.at(std::size_t(m_sloupec)).Set(QString(), 0, 0, 0, 0, 0, 0, 0);
    // Reloading clears the heading and buffer too; otherwise the next store would bring the
    // deleted definition back.
    LoadSloupec();
    MarkModified();
}

void CBoKColviewpracdefWiz::SetSlozka(quint16 kod)
{
    // Only the buffer takes the component; it reaches the copy with the next successful check and
    // store.
    m_data.m_kodDetail = kod;
    m_data.m_upresneni =
        GetKontext().GetCasovyStav() ? GetKontext().GetSlozkyStav().GetNazev(kod) : QString();
    MarkModified();
}
