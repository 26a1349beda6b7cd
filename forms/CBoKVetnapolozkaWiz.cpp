/*
 * Moves one record-layout item between its object and the fields of a form. InitNew or
 * InitFromPolozka fills the fields and creates the label catalogue, SetupControl fills the combo
 * boxes, the change callbacks keep dependent fields in step, and Save writes the fields to the
 * edited item or to m_nova. m_upravovana decides which of the two it is. The flag m_obnovitFormaty
 * ties the label to the format box, whose choice depends on the label's value type.
 */
#include "forms/CBoKVetnapolozkaWiz.h"

#include "forms/CAoKontrolaPrvek.h"
#include "platform/StringTable.h"

namespace {

// The items of a fixed combo box: texts of consecutive string ids and their values 1, 2, ...
void naplnitPevny(CAoKontrolaPrvek& prvek, int prvniText, int pocet)
{
    // The third export alignment, for example, has text 6847 and value 3, which is kMezeryVpravo.
    for (int i = 0; i < pocet; ++i) {
        prvek.m_polozky.append(platform::tr(prvniText + i));
        prvek.m_data.append(i + 1);
    }
}

constexpr int kTextSkupiny = 6514;
constexpr int kTextZarovnaniSloupce = 6870;
constexpr int kTextZarovnaniExportu = 6845;

} // namespace

CBoKVetnapolozkaWiz::CBoKVetnapolozkaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKVetnapolozkaWiz::SetDefaults();
}

void CBoKVetnapolozkaWiz::SetDefaults()
{
    // Without an edited item the controller counts as holding a new one, so ClearResults also cuts
    // the tie to the caller's item.
    m_upravovana = nullptr;
    m_nova = CAoVetnaPolozka();
    m_medium = 0;
    m_skupina = 0;
    m_poradi = 0;
    m_delka = 0;
    m_pevnaDelka = 1;
    m_navestiKod = 0;
    m_konstanta.clear();
    m_format = 0;
    m_zarovnaniExportu = 1;
    m_prefix.clear();
    m_crLf = 0;
    m_uvozovky = 0;
    m_bezOddelovace = 0;
    m_nadpis.clear();
    m_sirkaSloupce = 0;
    m_zarovnaniSloupce = 1;
    m_druhMedia = 0;
    m_navesti.reset();
    m_obnovitFormaty = false;
    m_dalsi = 0;
}

int CBoKVetnapolozkaWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

// The format box is not filled until a label is chosen, because m_obnovitFormaty remains false
// here.
void CBoKVetnapolozkaWiz::InitNew(quint8 skupina, qint32 dalsi, qint32 medium, qint32 druhMedia)
{
    SetDefaults();
    m_skupina = skupina;
    m_medium = medium;
    m_druhMedia = druhMedia;
    // Proposed at the end of its group.
    m_poradi = quint8(qBound(0, dalsi, 255));
    m_dalsi = dalsi;
    m_navesti = std::make_unique<CAoSBMediaNavesti>(druhMedia);
}

void CBoKVetnapolozkaWiz::InitFromPolozka(CAoVetnaPolozka& polozka, qint32 dalsi)
{
    SetDefaults();
    m_skupina = polozka.m_bSkupina;
    m_poradi = polozka.poradi;
    m_nadpis = polozka.m_sNadpis;
    m_sirkaSloupce = polozka.m_wSirkaOp;
    m_delka = polozka.m_wSirka;
    m_navestiKod = polozka.m_lNavesti;
    // An item has one text; the label tells whether it is the constant or the prefix. Save picks
    // the text to store by the same test.
    if (m_navestiKod == kNavestiKonstanta)
        m_konstanta = polozka.m_sText;
    else
        m_prefix = polozka.m_sText;
    m_format = polozka.m_bFormat;
    m_crLf = polozka.IsCrLf();
    m_uvozovky = polozka.IsUvozovky();
    m_bezOddelovace = polozka.IsBezOddelovace();
    m_pevnaDelka = polozka.IsPevnaDelka();
    m_zarovnaniSloupce = quint16(polozka.GetZarovnaniSloupce());
    m_zarovnaniExportu = polozka.GetZarovnaniExportu();
    // The address is kept until Save, so the caller's vector must not move its items in the
    // meantime.
    m_upravovana = &polozka;
    m_obnovitFormaty = true;
    m_medium = polozka.m_lMediumId;
    m_druhMedia = polozka.m_lDruhMedia;
    m_dalsi = dalsi;
    m_navesti = std::make_unique<CAoSBMediaNavesti>(m_druhMedia);
}

void CBoKVetnapolozkaWiz::AfterLoad()
{
    if (m_sirkaSloupce == 0)
        m_zarovnaniSloupce = 1;
    if (m_pevnaDelka != 0 && m_zarovnaniExportu == 0)
        m_zarovnaniExportu = kMezeryVpravo;
}

int CBoKVetnapolozkaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    // The format box comes before the test for an empty list, since it is refilled when the label
    // changes.
    if (controlId == kIdFormat) {
        naplnitFormaty(*prvek);
        return 1;
    }
    if (!prvek->m_polozky.isEmpty())
        return 0;
    switch (controlId) {
    case kIdSkupina:
        naplnitPevny(*prvek, kTextSkupiny, 3);
        return 1;
    case kIdZarovnaniSloupce:
        naplnitPevny(*prvek, kTextZarovnaniSloupce, 3);
        return 1;
    case kIdZarovnaniExportu:
        naplnitPevny(*prvek, kTextZarovnaniExportu, 6);
        return 1;
    case kIdNavesti:
        if (m_navesti) {
            for (const auto& [kod, typ] : *m_navesti) {
                prvek->m_polozky.append(CAoSBMediaNavesti::GetNazevNavesti(kod));
                prvek->m_data.append(kod);
            }
        }
        return 1;
    default:
        return 0;
    }
}

void CBoKVetnapolozkaWiz::naplnitFormaty(CAoKontrolaPrvek& prvek)
{
    // A refill drops the selection, so the flag lets it happen once per change.
    if (!m_obnovitFormaty)
        return;
    prvek.m_polozky.clear();
    prvek.m_data.clear();
    prvek.m_nIndex = -1;
    const int typ = m_navesti ? m_navesti->GetTypHodnoty(m_navestiKod) : 0;
    int prvni = 0;
    int kod = 0;
    m_formaty.ZacniDruh(typ);
    while (m_formaty.DalsiFormat(kod)) {
        if (prvni == 0)
            prvni = kod;
        prvek.m_polozky.append(m_formaty.GetNazevFormatu(kod));
        prvek.m_data.append(kod);
    }
    m_obnovitFormaty = false;
    // A format stored with the item is kept; 0, left by a label change, takes the first one
    // offered.
    if (prvni != 0 && m_format == 0)
        m_format = prvni;
}

int CBoKVetnapolozkaWiz::OnNavestiChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                          const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    // Clearing the format makes the next refill propose the first format of the new value type.
    // Save stores one text, so a text that the label has no use for is emptied below.
    m_obnovitFormaty = true;
    m_format = 0;
    if (m_navestiKod != kNavestiKonstanta)
        m_konstanta.clear();
    if (m_navestiKod == kNavestiKonstanta || m_navestiKod == kNavestiPrazdna) {
        m_prefix.clear();
        m_pevnaDelka = 1;
    }
    return 0;
}

int CBoKVetnapolozkaWiz::OnKonstantaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                            const KontrolaPole& pole)
{
    // A length is proposed while there is none: "ABC" gives 3. Changing the constant later to
    // "ABCDE" leaves 3, and Validate then refuses it.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && m_delka == 0)
        m_delka = quint16(qMin<qsizetype>(m_konstanta.size(), 0xFFFF));
    return 0;
}

int CBoKVetnapolozkaWiz::OnPevnaDelkaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                             const KontrolaPole& pole)
{
    // Turning the fixed length off forces alignment 3 whatever was chosen; turning it on replaces
    // just a missing one.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 &&
        (m_pevnaDelka == 0 || m_zarovnaniExportu == 0))
        m_zarovnaniExportu = kMezeryVpravo;
    return 0;
}

int CBoKVetnapolozkaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_navestiKod == 0)
        return kChybaNavesti;
    if (m_navestiKod == kNavestiKonstanta) {
        if (m_konstanta.isEmpty())
            return kChybaKonstanta;
        if (m_konstanta.size() > m_delka)
            return kChybaDelkaKonstanty;
    }
    // A wrong position is corrected as it is refused, so the next attempt can pass. With four
    // items m_dalsi is 5: a new item asked for at 9 is put at 5, an edited one at 4.
    if (m_poradi == 0) {
        m_poradi = 1;
        return kChybaPoradi;
    }
    if (IsNova() && m_poradi > m_dalsi) {
        m_poradi = quint8(qBound(1, m_dalsi, 255));
        return kChybaPoradiNova;
    }
    if (!IsNova() && m_poradi > m_dalsi - 1) {
        m_poradi = quint8(qBound(1, m_dalsi - 1, 255));
        return kChybaPoradiUpravena;
    }
    return 0;
}

int CBoKVetnapolozkaWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CAoVetnaPolozka& cil = m_upravovana ? *m_upravovana : m_nova;
    const quint16 info = cil.SetInfo(m_crLf != 0, m_pevnaDelka != 0, m_zarovnaniSloupce,
                                     m_zarovnaniExportu, m_bezOddelovace != 0, m_uvozovky != 0);
    const QString text = m_navestiKod == kNavestiKonstanta ? m_konstanta : m_prefix;
    if (m_upravovana) {
        // SetHodnoty gets no group or medium, so a change of m_skupina does not reach an edited
        // item through this call.
        m_upravovana->SetHodnoty(m_poradi, m_navestiKod, info, m_delka, m_sirkaSloupce,
                                 quint8(m_format), text, m_nadpis);
    } else {
        m_nova.Set(m_medium, quint8(m_skupina), m_poradi, m_navestiKod, info, m_delka,
                   m_sirkaSloupce, quint8(m_format), text, m_nadpis, m_druhMedia);
    }
    return 0;
}
