/*
 * Ties the controls of one column page to the fields of a single column record and keeps the two
 * consistent. RegisterRules gives the map a field, and where needed a change handler, for each
 * bound control. When a control changes, its handler first exchanges the value and then adjusts
 * the fields that depend on it, doing nothing more while the page loads. UpdateStavy reads the
 * record alone to decide which controls are open, so it has to run again after a handler changes
 * the record. Validate runs CheckColumn, and Save hands over to the base class; both do nothing
 * for a read-only column.
 */
#include "forms/CBoKUSestSloupecZWiz.h"

#include "forms/CAoKontrolaMapa.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoUSestSloupecData.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <variant>

namespace {

// The four conditions are enabled and disabled as one set in UpdateStavy, and OnPodminkaChange
// lets at most one of them stay on after a change.
constexpr int kSloupecZPodminky[] = {
    CBoKUSestSloupecZWiz::kIdNeukladat, CBoKUSestSloupecZWiz::kIdUkladatJen,
    CBoKUSestSloupecZWiz::kIdNezobrazovat, CBoKUSestSloupecZWiz::kIdZobrazitJen};

// An index outside the list, such as -1 when nothing is chosen, gives an empty text instead of an
// out-of-range read.
QString sloupecZTextVyberu(const CAoKontrolaPrvek& prvek)
{
    return prvek.m_nIndex >= 0 && prvek.m_nIndex < prvek.m_polozky.size()
               ? prvek.m_polozky[prvek.m_nIndex]
               : QString();
}

} // namespace

CBoKUSestSloupecZWiz::CBoKUSestSloupecZWiz(CAoUSestSloupecData* data, qint32 id,
                                           const CAoParamDDX& param)
    : CBoKSloupecbaseWiz(data, id, param)
{
}

void CBoKUSestSloupecZWiz::RegisterRules(Mapa& mapa)
{
    using W = CBoKUSestSloupecZWiz;
    // The rules keep addresses of fields in this record. OnPodminkaChange compares such an address
    // with the fields of m_data, so both must be the same object.
    CAoUSestSloupecData& d = mapa.GetData().GetSloupec();
    mapa.AddRule(kIdNadpis, 1, &d.m_nadpis, nullptr, true, 0, 0, 80);
    mapa.AddRule(kIdPoradi, 8, &d.m_poradi, nullptr, true, 0, 1);
    mapa.AddRule(kIdSkupina, 53, &d.m_skupina, &W::OnSkupinaChange, true);
    mapa.AddRule(kIdTyp, 55, &d.m_typ, &W::OnTypChange);
    mapa.AddRule(kIdFormat, 55, &d.m_format, nullptr, true);
    mapa.AddRule(kIdHodnota, 53, &d.m_navestiId, &W::OnHodnotaChange, true);
    mapa.AddRule(kIdUzivNavesti, 54, &d.m_kodDetail, &W::OnUzivNavestiChange, true);
    mapa.AddRule(kIdUpresnit, 85);
    // Starts disabled because typing is meant only for a text constant; UpdateStavy opens it for
    // that value, and SetSlozka fills the field without it.
    mapa.AddRule(kIdUpresneni, 1, &d.m_upresneni, nullptr, false, kStavDisabled);
    // The stored width has 16 bits: four digits keep it from passing its limit.
    mapa.AddRule(kIdSirka, 3, &d.m_sirka, nullptr, false, 0, 1, 4);
    mapa.AddRule(kIdZarovnani, 54, &d.m_zarovnani);
    mapa.AddRule(kIdTriditRadky, 80, &d.m_trideni, &W::OnTriditChange);
    mapa.AddRule(kIdVytvoritSkupinu, 80, &d.m_skupinaVytvorit, &W::OnVytvoritSkupinuChange);
    mapa.AddRule(kIdStranaSkupiny, 80, &d.m_stranaSkupiny);
    mapa.AddRule(kIdSoucet, 80, &d.m_soucet);
    // The four conditions share one handler, which tells them apart by the address of the bound
    // field.
    mapa.AddRule(kIdNeukladat, 80, &d.m_neukladatRadek, &W::OnPodminkaChange);
    mapa.AddRule(kIdUkladatJen, 80, &d.m_ukladatJen, &W::OnPodminkaChange);
    mapa.AddRule(kIdNezobrazovat, 80, &d.m_nezobrazovat, &W::OnPodminkaChange);
    mapa.AddRule(kIdZobrazitJen, 80, &d.m_zobrazitJen, &W::OnPodminkaChange);
    mapa.AddRule(kIdTestovany, 55, &d.m_testovanySloupec, nullptr, true);
    mapa.AddRule(kIdPodminka, 1, &d.m_podminka);
    mapa.AddRule(kIdNeukladatSloupec, 80, &d.m_neukladatSloupec);
    mapa.AddRule(kIdDelitMesici, 80, &d.m_delitMesici);
    mapa.AddRule(kIdMesic, 54, &d.m_mesic);
    mapa.AddRule(kIdOpravy, 54, &d.m_opravy);
    mapa.AddRule(kIdHodnoty, 54, &d.m_hodnoty);

    // A fault puts the focus on the control it is about.
    mapa.SetMessageControl(kChybaNadpis, kIdNadpis);
    mapa.SetMessageControl(kChybaPoradi, kIdPoradi);
    mapa.SetMessageControl(kChybaPoradiNovy, kIdPoradi);
    mapa.SetMessageControl(kChybaPoradiUlozeny, kIdPoradi);
    mapa.SetMessageControl(kChybaSkupina, kIdSkupina);
    mapa.SetMessageControl(kChybaHodnota, kIdHodnota);
    mapa.SetMessageControl(kChybaKonstanta, kIdUpresneni);
    mapa.SetMessageControl(kChybaUpresneni, kIdUpresnit);
    mapa.SetMessageControl(kChybaFormat, kIdFormat);
}

// Only the two storing conditions count here; the two display conditions do not bring the text up.
bool CBoKUSestSloupecZWiz::IsRadekTextViditelny() const
{
    return m_data.m_neukladatRadek != 0 || m_data.m_ukladatJen != 0;
}

// Both branches set the same controls, so leaving the XML group reopens what entering it closed. A
// control added to one branch needs its counterpart in the other.
void CBoKUSestSloupecZWiz::UpdateStavy(CAoKontrolaMapa& mapa) const
{
    const CAoUSestSloupecData& d = m_data;
    if (d.m_skupina == kSkupinaXml) {
        for (const int id : {kIdSirka, kIdZarovnani, kIdNeukladatSloupec, kIdTriditRadky, kIdSoucet,
                             kIdVytvoritSkupinu, kIdDelitMesici, kIdStranaSkupiny})
            mapa.SetDisabled(id, true);
        for (const int id : kSloupecZPodminky)
            mapa.SetDisabled(id, true);
        for (const int id : {kIdPodminka, kIdMesic, kIdOpravy, kIdHodnoty})
            mapa.SetLocked(id, true);
    } else {
        for (const int id : {kIdSirka, kIdNeukladatSloupec, kIdTriditRadky, kIdZarovnani})
            mapa.SetDisabled(id, false);
        for (const int id : kSloupecZPodminky)
            mapa.SetDisabled(id, false);
        // Types 1 and 9 never offer a sum, and the first column offers one only for type 12. Type
        // 3 is closed at order 1 but open at order 2, while type 12 is open at both.
        mapa.SetDisabled(kIdSoucet,
                         d.m_typ == 1 || d.m_typ == 9 || (d.m_poradi == 1 && d.m_typ != 12));
        mapa.SetDisabled(kIdDelitMesici, d.m_typSestavy == 4);
        // Sorting opens grouping, and grouping opens the page break; OnTriditChange and
        // OnVytvoritSkupinuChange clear the fields along the same chain.
        mapa.SetDisabled(kIdVytvoritSkupinu, d.m_trideni == 0);
        mapa.SetDisabled(kIdStranaSkupiny, d.m_skupinaVytvorit == 0);
        mapa.SetLocked(kIdPodminka, !d.IsPodminka());
        for (const int id : {kIdMesic, kIdOpravy, kIdHodnoty})
            mapa.SetLocked(id, d.m_navestiId == 0);
    }
    mapa.SetDisabled(kIdHodnota, d.m_skupina == 0);
    mapa.SetDisabled(kIdTyp, d.m_skupina == 0);
    mapa.SetDisabled(kIdFormat, d.m_navestiId == 0);
    // The sign of the value id splits the two choices: a negative id closes this button and
    // unlocks kIdUzivNavesti, while zero or more locks that list and leaves the button to
    // IsUpresneni.
    mapa.SetDisabled(kIdUpresnit, d.m_navestiId < 0 || !d.IsUpresneni());
    mapa.SetLocked(kIdUzivNavesti, d.m_navestiId >= 0);
    const bool konstanta = d.m_navestiId == CAoUSestSloupecData::kTextovaKonstanta;
    // Locked before disabled: enabling clears the lock too.
    mapa.SetLocked(kIdUpresneni, d.m_navestiId < 0);
    mapa.SetDisabled(kIdUpresneni, !konstanta);
    mapa.SetRequired(kIdUpresneni, konstanta);
    // The tested column matters only to the two display conditions, so its choice is locked while
    // both are off.
    mapa.SetLocked(kIdTestovany, d.m_nezobrazovat == 0 && d.m_zobrazitJen == 0);
    if (konstanta) {
        // Has to follow the group branch above, which enables these four again for any group but
        // XML.
        for (const int id : kSloupecZPodminky)
            mapa.SetDisabled(id, true);
    }
}

int CBoKUSestSloupecZWiz::Validate(int)
{
    return IsReadOnly() ? 0 : CheckColumn();
}

int CBoKUSestSloupecZWiz::Save(int mode)
{
    return IsReadOnly() ? 0 : CBoKSloupecbaseWiz::Save(mode);
}

int CBoKUSestSloupecZWiz::ClearResults()
{
    SetDefaults();
    return 0;
}

void CBoKUSestSloupecZWiz::AfterLoad()
{
    AfterLoadSloupec();
}

// Stops at the first fault, so the order of the checks decides which message appears and which
// control gets the focus. The base checks come first.
int CBoKUSestSloupecZWiz::CheckColumn()
{
    if (const int kod = CheckZaklad())
        return kod;
    if (m_data.m_navestiId == CAoUSestSloupecData::kTextovaKonstanta &&
        m_data.m_upresneni.isEmpty())
        return kChybaKonstanta;
    // A value that takes a refinement is incomplete while its detail code is 0.
    if (m_data.m_kodDetail == 0 && m_data.IsUpresneni())
        return kChybaUpresneni;
    if (m_data.m_format == 0)
        return kChybaFormat;
    return 0;
}

int CBoKUSestSloupecZWiz::OnHodnotaChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                          const KontrolaPole& pole)
{
    if (const int kod = CBoKSloupecbaseWiz::OnHodnotaChange(smer, hodnota, typ, pole))
        return kod;
    // While loading, the stored heading and attribute name must stay as they are, so nothing is
    // derived from the chosen item.
    if (smer == kSmerLoad)
        return 0;
    const QString text = sloupecZTextVyberu(hodnota);
    // Only an empty heading is filled, so one typed by the user survives a change of value. A
    // value without refinement gives its own text, one with a detail code gives the refinement's
    // text, and one still waiting for its code leaves the heading empty.
    if (m_data.m_nadpis.isEmpty()) {
        if (m_data.m_upresneni.isEmpty() && !m_data.IsUpresneni())
            m_data.m_nadpis = text;
        else if (m_data.m_kodDetail != 0)
            m_data.m_nadpis = m_data.m_upresneni;
    }
    if (m_data.m_skupina == kSkupinaIsvs) {
        // The element code stands between the first "<" and ">"; a text without one leaves
        // the attribute name as it was.
        const qsizetype od = text.indexOf(u'<');
        const qsizetype po = text.indexOf(u'>');
        // The brackets are kept: for "Text <AB1>" the positions are 5 and 9, so five characters
        // are taken and the name becomes "<AB1>".
        if (od >= 0 && po > od)
            m_data.m_atribut = text.mid(od, po - od + 1);
    }
    return 0;
}

int CBoKUSestSloupecZWiz::OnTriditChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                         const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    // Grouping and its page break depend on sorting; left set, they would stay in the record
    // behind disabled controls.
    if (m_data.m_trideni == 0) {
        m_data.m_skupinaVytvorit = 0;
        m_data.m_stranaSkupiny = 0;
    }
    return 0;
}

int CBoKUSestSloupecZWiz::OnVytvoritSkupinuChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                                  const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    if (m_data.m_skupinaVytvorit == 0)
        m_data.m_stranaSkupiny = 0;
    return 0;
}

int CBoKUSestSloupecZWiz::OnPodminkaChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                           const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    // The variant yields a pointer only when the rule is bound to a qint32 field. The value was
    // exchanged above, so zero here means the condition was just switched off and the others need
    // no change.
    qint32* const* zapnuty = std::get_if<qint32*>(&pole);
    if (!zapnuty || **zapnuty == 0)
        return 0;
    for (qint32* podminka : {&m_data.m_neukladatRadek, &m_data.m_ukladatJen, &m_data.m_nezobrazovat,
                             &m_data.m_zobrazitJen}) {
        // Comparing addresses spares the condition just switched on: turning on m_ukladatJen while
        // m_neukladatRadek is 1 leaves only m_ukladatJen at 1.
        if (podminka != *zapnuty)
            *podminka = 0;
    }
    return 0;
}

// The code is stored in every case, but the name can be looked up only when the context has a time
// state; without one the refinement text is emptied.
void CBoKUSestSloupecZWiz::SetSlozka(quint16 kod)
{
    m_data.m_kodDetail = kod;
    m_data.m_upresneni =
        GetKontext().GetCasovyStav() ? GetKontext().GetSlozkyStav().GetNazev(kod) : QString();
}
