/*
 * Edits one column of an export, opening and locking its controls by report type, group and label.
 * Group 65536 outside the kTypExcel type is treated as XML; the other cases share the second half
 * of UpdateStavy. RegisterRules ties the controls to the column's data, the change callbacks tidy
 * typed names, and CheckColumn judges the column as a whole for Validate. CollectNodeNames gathers
 * the names that SetupControl offers in the node combo, so it has to run before that, and again
 * when the columns change.
 */
#include "forms/CBoKUSestSloupecEWiz.h"

#include "forms/CAoKontrolaMapa.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoUSestSloupecData.h"
#include "platform/StringTable.h"

#include <cstddef>
#include <initializer_list>

namespace {

struct SloupecEText
{
    int textId;
    qint32 data;
};

constexpr SloupecEText kSloupecEZarovnavani[] = {
    {6845, 1}, {6846, 2}, {6847, 3}, {6848, 4}, {6849, 5}};
constexpr SloupecEText kSloupecEXmlText[] = {{6803, 0}, {6804, 1}};

template <std::size_t N> void sloupecETexty(CAoKontrolaPrvek& prvek, const SloupecEText (&texty)[N])
{
    // Text and value are appended together, so entry i of one list belongs to entry i of the
    // other.
    for (const SloupecEText& t : texty) {
        prvek.m_polozky.append(platform::tr(t.textId));
        prvek.m_data.append(t.data);
    }
}

// The argument is a copy, so the caller's name keeps its angle brackets. A bracketed name comes
// out equal to the bare one, and brackets alone come out empty.
QString sloupecEBezZavorek(QString nazev)
{
    nazev.remove(u'<');
    nazev.remove(u'>');
    return nazev;
}

bool sloupecEJeJedenZ(qint32 hodnota, std::initializer_list<qint32> hodnoty)
{
    for (const qint32 h : hodnoty) {
        if (h == hodnota)
            return true;
    }
    return false;
}

} // namespace

CBoKUSestSloupecEWiz::CBoKUSestSloupecEWiz(CAoUSestSloupecData* data, qint32 id,
                                           const CAoParamDDX& param)
    : CBoKSloupecbaseWiz(data, id, param)
{
}

void CBoKUSestSloupecEWiz::RegisterRules(Mapa& mapa)
{
    using W = CBoKUSestSloupecEWiz;
    // This must stay a reference: the rules take the addresses of its members, and those of a copy
    // would not reach the column being edited.
    CAoUSestSloupecData& d = mapa.GetData().GetSloupec();
    mapa.AddRule(kIdNadpis, 1, &d.m_nadpis, nullptr, true, 0, 0, 80);
    mapa.AddRule(kIdPoradi, 8, &d.m_poradi, nullptr, true, 0, 1);
    // The stored length has 16 bits: four digits keep it from passing its limit.
    mapa.AddRule(kIdDelka, 3, &d.m_sirkaExp, nullptr, true, 0, 1, 4);
    mapa.AddRule(kIdPevnaDelka, 80, &d.m_pevnaDelka, &W::OnPevnaDelkaChange);
    mapa.AddRule(kIdUvozovky, 80, &d.m_uvozovky);
    mapa.AddRule(kIdZarovnavani, 54, &d.m_zarovnavani);
    mapa.AddRule(kIdTextPred, 1, &d.m_textPred);
    mapa.AddRule(kIdCrlf, 80, &d.m_crlf);
    mapa.AddRule(kIdAtribut, 1, &d.m_atribut, &W::OnAtributChange);
    mapa.AddRule(kIdUzel, 50, &d.m_uzel, &W::OnUzelChange);
    mapa.AddRule(kIdXmlText, 55, &d.m_xmlText, nullptr, true);
    // The cell shares m_atribut with the attribute control, and UpdateStavy leaves at most one of
    // the two unlocked. This rule has no callback, so spaces in the text are not replaced here as
    // they are for an attribute.
    mapa.AddRule(kIdBunka, 1, &d.m_atribut);

    mapa.SetMessageControl(kChybaNadpis, kIdNadpis);
    mapa.SetMessageControl(kChybaPoradi, kIdPoradi);
    mapa.SetMessageControl(kChybaPoradiNovy, kIdPoradi);
    mapa.SetMessageControl(kChybaPoradiUlozeny, kIdPoradi);
    mapa.SetMessageControl(kChybaDelka, kIdDelka);
    mapa.SetMessageControl(kChybaAtribut, kIdAtribut);
    mapa.SetMessageControl(kChybaStejneNazvy, kIdAtribut);
    mapa.SetMessageControl(kChybaUzel, kIdUzel);
}

void CBoKUSestSloupecEWiz::UpdateStavy(CAoKontrolaMapa& mapa) const
{
    const CAoUSestSloupecData& d = m_data;
    const bool xml = d.m_typSestavy != kTypExcel && d.m_skupina == 65536;
    if (xml) {
        for (const int id :
             {kIdDelka, kIdPevnaDelka, kIdUvozovky, kIdZarovnavani, kIdTextPred, kIdCrlf})
            mapa.SetDisabled(id, true);
        mapa.SetRequired(kIdAtribut, true);
        mapa.SetLocked(kIdAtribut,
                       sloupecEJeJedenZ(d.m_navestiId, {kXmlIsp, kXmlIspv, kXmlIspv2009}));
        // A root column has its node locked but its attribute open, while row and element columns
        // must fill in both.
        mapa.SetLocked(
            kIdUzel, sloupecEJeJedenZ(d.m_navestiId, {kXmlRoot, kXmlIsp, kXmlIspv, kXmlIspv2009}));
        mapa.SetRequired(kIdUzel, sloupecEJeJedenZ(d.m_navestiId, {kXmlRow, kXmlElement}));
        mapa.SetLocked(kIdXmlText, true);
        mapa.SetLocked(kIdBunka, true);
        return;
    }
    // The text export.
    for (const int id : {kIdDelka, kIdPevnaDelka, kIdUvozovky, kIdCrlf})
        mapa.SetDisabled(id, false);
    // Alignment is open only with a fixed length, and the length itself is then required.
    mapa.SetDisabled(kIdZarovnavani, d.m_pevnaDelka == 0);
    mapa.SetLocked(kIdTextPred, d.IsPodminka());
    if (!d.IsPodminka())
        mapa.SetDisabled(kIdTextPred, d.m_navestiId == CAoUSestSloupecData::kTextovaKonstanta);
    mapa.SetRequired(kIdDelka, d.m_pevnaDelka != 0);
    // The XML branch may have set this earlier, so it is taken back when the map is updated for
    // another type or label.
    mapa.SetRequired(kIdUzel, false);
    if (d.m_typSestavy == kTypExcel) {
        mapa.SetRequired(kIdAtribut, false);
        mapa.SetLocked(kIdAtribut, true);
        mapa.SetLocked(kIdUzel, true);
        mapa.SetLocked(kIdXmlText, true);
        mapa.SetLocked(kIdBunka, false);
        return;
    }
    mapa.SetLocked(kIdAtribut, false);
    // Outside XML the attribute is optional, but once filled it opens the node and the text
    // choice.
    mapa.SetRequired(kIdAtribut, !d.m_atribut.isEmpty());
    mapa.SetLocked(kIdUzel, d.m_atribut.isEmpty());
    mapa.SetLocked(kIdXmlText, d.m_atribut.isEmpty());
    mapa.SetLocked(kIdBunka, true);
}

// Applies the text export's rules for attribute, node and text choice to the given text instead of
// the stored attribute. Group 65536 is left alone, because there the states follow the label.
bool CBoKUSestSloupecEWiz::OnAtributText(CAoKontrolaMapa& mapa, const QString& text)
{
    if (m_data.m_skupina == 65536)
        return false;
    mapa.SetRequired(kIdAtribut, !text.isEmpty());
    mapa.SetLocked(kIdUzel, text.isEmpty());
    mapa.SetLocked(kIdXmlText, text.isEmpty());
    // A node without an attribute would be refused by CheckColumn, and its control has just been
    // locked, so it is dropped here.
    if (text.isEmpty())
        m_data.m_uzel.clear();
    return true;
}

void CBoKUSestSloupecEWiz::CollectNodeNames()
{
    // Cleared before the null test, so that names from an earlier call do not remain when there is
    // no column list.
    m_uzly.clear();
    const CAoUSestSloupecData::Sloupce* sloupce = m_data.GetVektor();
    if (!sloupce)
        return;
    for (const CAoUSestSloupec& s : *sloupce) {
        // Root, row and element columns offer their attribute text as a node name; the others
        // offer the node they are placed in.
        const QString& nazev = sloupecEJeJedenZ(s.navesti_id, {kXmlRoot, kXmlRow, kXmlElement})
                                   ? s.text_xmlattr
                                   : s.text_xmlnode;
        if (!nazev.isEmpty())
            m_uzly.insert(nazev);
    }
}

int CBoKUSestSloupecEWiz::Validate(int)
{
    return IsReadOnly() ? 0 : CheckColumn();
}

int CBoKUSestSloupecEWiz::Save(int mode)
{
    return IsReadOnly() ? 0 : CBoKSloupecbaseWiz::Save(mode);
}

int CBoKUSestSloupecEWiz::ClearResults()
{
    SetDefaults();
    return 0;
}

void CBoKUSestSloupecEWiz::AfterLoad()
{
    AfterLoadSloupec();
}

int CBoKUSestSloupecEWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    if (!IsWindowValid(okno))
        return 0;
    // The base class goes first and its result is ignored. The emptiness tests below keep a list
    // that it or an earlier call has filled.
    CBoKSloupecbaseWiz::SetupControl(okno, controlId, typ);
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    if (controlId == kIdZarovnavani && prvek->m_polozky.isEmpty()) {
        sloupecETexty(*prvek, kSloupecEZarovnavani);
    } else if (controlId == kIdXmlText && prvek->m_polozky.isEmpty()) {
        sloupecETexty(*prvek, kSloupecEXmlText);
    } else if (controlId == kIdUzel) {
        // Enabled exactly when the page's updates leave the node choice usable.
        const CAoUSestSloupecData& d = m_data;
        // The type need not be tested here as in UpdateStavy, since povoleno already rules out
        // kTypExcel.
        const bool xml = d.m_skupina == 65536;
        const bool povoleno =
            d.m_typSestavy != kTypExcel &&
            (xml ? !sloupecEJeJedenZ(d.m_navestiId, {kXmlRoot, kXmlIsp, kXmlIspv, kXmlIspv2009})
                 : !d.m_atribut.isEmpty());
        if (!povoleno)
            return 1;
        // Unlike the two fixed lists, this one is rebuilt on each call, because m_uzly changes
        // with the report's columns.
        prvek->m_polozky.clear();
        prvek->m_data.clear();
        for (const QString& uzel : m_uzly) {
            prvek->m_polozky.append(uzel);
            prvek->m_data.append(0);
        }
    } else {
        return 0;
    }
    return 1;
}

int CBoKUSestSloupecEWiz::CheckColumn()
{
    // The base checks come first, and the first broken rule decides the code returned.
    if (const int kod = CheckZaklad())
        return kod;
    if (m_data.m_kodDetail == 0 && m_data.IsUpresneni())
        return kChybaUpresneni;
    if (m_data.m_pevnaDelka != 0 && m_data.m_sirkaExp == 0)
        return kChybaDelka;
    if (m_data.m_format == 0)
        return kChybaFormat;
    const qint32 id = m_data.m_navestiId;
    // An attribute is needed by the three XML labels, and by any column that has a node. With
    // another label, a column with both empty passes.
    if (m_data.m_atribut.isEmpty() &&
        (sloupecEJeJedenZ(id, {kXmlRoot, kXmlRow, kXmlElement}) || !m_data.m_uzel.isEmpty()))
        return kChybaAtribut;
    // Root is absent from this list, since its node is locked and may stay empty.
    if (sloupecEJeJedenZ(id, {kXmlRow, kXmlElement}) && m_data.m_uzel.isEmpty())
        return kChybaUzel;
    return 0;
}

int CBoKUSestSloupecEWiz::OnPevnaDelkaChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                             const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    // Switching the fixed length off puts the alignment back to 3. With it on, a chosen 5 stays
    // and an unset 0 becomes 3.
    if (m_data.m_pevnaDelka == 0 || m_data.m_zarovnavani == 0)
        m_data.m_zarovnavani = 3;
    return 0;
}

int CBoKUSestSloupecEWiz::OnAtributChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                          const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    // XML names cannot contain spaces, so "net pay" becomes "net_pay". This comes before the
    // comparison because the node name is treated the same way.
    m_data.m_atribut.replace(u' ', u'_');
    if (sloupecEBezZavorek(m_data.m_atribut).isEmpty())
        return kChybaAtribut;
    if (m_data.m_atribut == sloupecEBezZavorek(m_data.m_uzel))
        return kChybaStejneNazvy;
    return 0;
}

int CBoKUSestSloupecEWiz::OnUzelChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                       const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    m_data.m_uzel.replace(u' ', u'_');
    // A node may be empty, so brackets alone are dropped without a message; CheckColumn later
    // reports it if the label needs a node.
    if (sloupecEBezZavorek(m_data.m_uzel).isEmpty())
        m_data.m_uzel.clear();
    else if (m_data.m_uzel == sloupecEBezZavorek(m_data.m_atribut))
        return kChybaStejneNazvy;
    return 0;
}
