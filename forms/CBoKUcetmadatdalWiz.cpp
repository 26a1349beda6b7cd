/*
 * Unpacks one stored account into separate editable fields and packs them again for the database.
 * InitFromUcet splits the flag words and rule bytes, while GetInfoW, GetInfoR and GetPravidlo
 * build them back, so a change to the layout on one side needs the same change on the other.
 * Between the two, the change handlers drop data that no longer fits the chosen mode or item. Save
 * writes inside a transaction, then passes the same values to the catalogue and takes its pointer
 * from there. Whether m_ucet is null decides between insert and update.
 */
#include "forms/CBoKUcetmadatdalWiz.h"

#include "common/CAoUcet.h"
#include "common/Language.h"
#include "db/CDaoZulpasDataMedia.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/NaplnitUcty.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

constexpr int kIdDruh = 2183;
constexpr int kIdVydajovy = 2218;
// Ten consecutive control ids, all given the same item list by SetupControl.
constexpr int kIdPolozkaPrvni = 2171;
constexpr int kIdPolozkaPosledni = 2180;

// The flags of `ucet_infow` in bit order.
template <class W> std::array<qint32 W::*, 9> infoW()
{
    // The position in the array is the bit number, used both when loading and when saving, so
    // reordering would change the meaning of stored accounts. m_stredisko at index 2 stands for 1
    // << 2 = 0x0004.
    return {&W::m_nakladovy,   &W::m_polozkovy, &W::m_stredisko, &W::m_cinnost, &W::m_zakazka,
            &W::m_osobniCislo, &W::m_jmeno,     &W::m_rozpocet,  &W::m_zdroj};
}

// The items of the extension combos in the order offered: none, text, accounting code, the
// three symbols, personal number, note.
constexpr std::pair<quint8, int> kPolozky[] = {{0, 0},    {1, 6763}, {3, 6765}, {4, 6766},
                                               {5, 6767}, {6, 6768}, {7, 6769}, {2, 6770}};

QString ucetText(int id)
{
    QString text;
    LoadStringJazyk(text, id, 1);
    return text;
}

} // namespace

CBoKUcetmadatdalWiz::CBoKUcetmadatdalWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    SetDefaults();
}

// Also resets m_ucet, so an object cleared here is saved as a new account until InitFromUcet
// supplies one.
void CBoKUcetmadatdalWiz::SetDefaults()
{
    m_ucet = nullptr;
    m_id = 0;
    m_druh = 0;
    for (QString* t : {&m_nazev, &m_skupina, &m_synteticka, &m_analyticka, &m_kapitola, &m_paragraf,
                       &m_polozka, &m_podpolozka})
        t->clear();
    for (qint32 CBoKUcetmadatdalWiz::*f : infoW<CBoKUcetmadatdalWiz>())
        this->*f = 0;
    m_klasifikace = m_zaznam = m_kompetent = m_divize = 0;
    m_rozsireni = 0;
    m_ssz = m_zp = {};
    for (int i = 0; i < 3; ++i) {
        m_srazka[i] = {};
        m_neuctovat[i] = 0;
    }
    m_vydajovy = 0;
}

// The fields are reset whatever the base class returns; its code is only passed on.
int CBoKUcetmadatdalWiz::ClearResults()
{
    const int kod = CAoKontrolaData::ClearResults();
    SetDefaults();
    return kod;
}

void CBoKUcetmadatdalWiz::InitNew(quint8 druh)
{
    SetDefaults();
    m_druh = druh;
}

// Defaults are set first, so fields of an earlier account cannot remain when `ucet` is null or its
// mode fills only some rows. The pointer is kept but not owned.
void CBoKUcetmadatdalWiz::InitFromUcet(quint8 druh, qint32 id, const CAoUcet* ucet)
{
    SetDefaults();
    m_ucet = ucet;
    m_id = id;
    m_druh = druh;
    if (!ucet)
        return;
    m_vydajovy = ucet->cislo;
    m_nazev = ucet->text0;
    m_skupina = ucet->ucet_skup;
    m_synteticka = ucet->ucet_synt;
    m_analyticka = ucet->ucet_anal;
    m_kapitola = ucet->text1;
    m_paragraf = ucet->text2;
    m_polozka = ucet->text3;
    m_podpolozka = ucet->text4;
    const auto w = infoW<CBoKUcetmadatdalWiz>();
    // For example, 0x0005 has bits 0 and 2 set, which turns on m_nakladovy and m_stredisko.
    for (std::size_t bit = 0; bit < w.size(); ++bit)
        this->*w[bit] = (ucet->ucet_infow >> bit) & 1;
    // The two lowest bits hold the mode and the flags start at 0x10: 0x53 gives mode 3 with
    // m_klasifikace and m_kompetent on.
    m_rozsireni = ucet->ucet_infor & 0x3;
    m_klasifikace = (ucet->ucet_infor & 0x10) ? 1 : 0;
    m_zaznam = (ucet->ucet_infor & 0x20) ? 1 : 0;
    m_kompetent = (ucet->ucet_infor & 0x40) ? 1 : 0;
    m_divize = (ucet->ucet_infor & 0x80) ? 1 : 0;
    const quint8 pravidla[3] = {ucet->ucet_inf1, ucet->ucet_inf2, ucet->ucet_inf3};
    const QString* syn[3] = {&ucet->ucet_syn1, &ucet->ucet_syn2, &ucet->ucet_syn3};
    const QString* ana[3] = {&ucet->ucet_ana1, &ucet->ucet_ana2, &ucet->ucet_ana3};
    // A rule byte holds the synthetic item in bits 4 to 6 and the analytic item in bits 0 to 2, so
    // 0x93 gives items 1 and 3; its top bit is read separately in mode 3.
    const auto radek = [&](Radek& r, int i) {
        r.synteticka = {quint8((pravidla[i] >> 4) & 0x7), *syn[i]};
        r.analyticka = {quint8(pravidla[i] & 0x7), *ana[i]};
    };
    if (m_rozsireni == 3) {
        for (int i = 0; i < 3; ++i) {
            m_neuctovat[i] = (pravidla[i] & 0x80) ? 1 : 0;
            radek(m_srazka[i], i);
        }
    } else if (m_rozsireni == 1) {
        // Modes 1 and 2 have a single row, kept in the first rule byte and the first pair of
        // texts.
        radek(m_ssz, 0);
    } else if (m_rozsireni == 2) {
        radek(m_zp, 0);
    }
}

// Reports the first missing text in the order name, synthetic, analytic. A read-only account
// passes unchecked, as Save does not write it either.
int CBoKUcetmadatdalWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_nazev.isEmpty())
        return kChybaNazev;
    if (m_synteticka.isEmpty())
        return kChybaSynteticka;
    if (m_analyticka.isEmpty())
        return kChybaAnalyticka;
    return 0;
}

quint16 CBoKUcetmadatdalWiz::GetInfoW() const
{
    quint16 info = 0;
    const auto w = infoW<CBoKUcetmadatdalWiz>();
    for (std::size_t bit = 0; bit < w.size(); ++bit)
        if (this->*w[bit])
            info |= quint16(1u << bit);
    return info;
}

// Leaves the two lowest bits at zero for the mode, which GetInfoR adds.
quint16 CBoKUcetmadatdalWiz::GetInfoRPriznaky() const
{
    return quint16((m_klasifikace ? 0x10 : 0) | (m_zaznam ? 0x20 : 0) | (m_kompetent ? 0x40 : 0) |
                   (m_divize ? 0x80 : 0));
}

// `radek` counts from 0 and must be 0 to 2, because mode 3 uses it directly as an array index.
// Modes 1 and 2 give a byte for row 0 only.
quint8 CBoKUcetmadatdalWiz::GetPravidlo(int radek) const
{
    const auto pravidlo = [](const Radek& r, qint32 neuctovat) {
        // With the flag on, synthetic item 1 and analytic item 3, this is ((8 + 1) << 4) + 3 =
        // 147, or 0x93. The masks keep an item from spilling into the neighbouring bits.
        return quint8((((neuctovat ? 8 : 0) + (r.synteticka.polozka & 0x7)) << 4) +
                      (r.analyticka.polozka & 0x7));
    };
    switch (m_rozsireni) {
    case 1:
        return radek == 0 ? pravidlo(m_ssz, 0) : 0;
    case 2:
        return radek == 0 ? pravidlo(m_zp, 0) : 0;
    case 3:
        return pravidlo(m_srazka[radek], m_neuctovat[radek]);
    default:
        return 0;
    }
}

// Six lines in a fixed order, each closed by a line feed. An empty part still takes its line, so
// the later ones keep their position: a name alone gives the name, four empty lines and the number
// 0.
QString CBoKUcetmadatdalWiz::GetUcetText() const
{
    QString text;
    for (const QString& radek :
         {m_nazev, m_kapitola, m_paragraf, m_polozka, m_podpolozka, QString::number(m_vydajovy)})
        text += radek + u'\n';
    return text;
}

int CBoKUcetmadatdalWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    const CBoFormKontext& k = GetKontext();
    CBoCasovyStav* stav = k.GetCasovyStav();
    // Checked before anything is built or written, since the transaction needs the time state and
    // the calls inside it need the database object.
    if (!stav || !k.GetData<CDaoZulpasDataMedia>())
        return kKodBezZpravy;
    // The texts of the rows the mode uses; the others stay empty.
    QString syn[3];
    QString ana[3];
    const auto texty = [&](const Radek& r, int i) {
        syn[i] = r.synteticka.text;
        ana[i] = r.analyticka.text;
    };
    // Only the current mode's texts are written, matching GetPravidlo, which gives 0 for rows the
    // mode does not use.
    if (m_rozsireni == 1)
        texty(m_ssz, 0);
    else if (m_rozsireni == 2)
        texty(m_zp, 0);
    else if (m_rozsireni == 3)
        for (int i = 0; i < 3; ++i)
            texty(m_srazka[i], i);
    const quint16 infoW = GetInfoW();
    const quint16 infoR = GetInfoR();
    const quint8 inf[3] = {GetPravidlo(0), GetPravidlo(1), GetPravidlo(2)};
    const QString text = GetUcetText();
    CDaoZulpasDataMedia& data = *k.GetData<CDaoZulpasDataMedia>();
    const qint32 firma = k.GetFirmaId();
    // An account missing from the catalogue may still carry an id in m_id, but it counts as new
    // here and is inserted.
    qint32 id = m_ucet ? m_id : 0;
    // The lambda captures `id` by reference, so the number given by the insert is available for
    // the catalogue afterwards.
    const bool ulozeno = ZapisVTransakci(*stav, [&] {
        if (id != 0) {
            data.UpdateUcet(firma, id, m_druh, infoW, m_skupina, m_synteticka, m_analyticka, text,
                            infoR, inf[0], inf[1], inf[2], syn[0], syn[1], syn[2], ana[0], ana[1],
                            ana[2]);
            return true;
        }
        id = data.InsertUcet(firma, m_druh, 0, infoW, m_skupina, m_synteticka, m_analyticka, text,
                             infoR, inf[0], inf[1], inf[2], syn[0], syn[1], syn[2], ana[0], ana[1],
                             ana[2]);
        // An id of 0 marks a failed insert; Save then ends before the catalogue or this object's
        // id and pointer change.
        return id != 0;
    });
    if (!ulozeno)
        return kKodBezZpravy;
    // The catalogue takes the account as stored: a new one joins the list of its side.
    CBoSlozkyStav& slozky = k.GetSlozkyStav();
    // Runs only after the write succeeded and uses the very values written, so the catalogue
    // matches the database.
    slozky.SetUcet(id, m_druh,
                   CAoUcet::FromRadek(m_skupina, m_synteticka, m_analyticka, text, infoW, infoR,
                                      inf[0], inf[1], inf[2], syn[0], syn[1], syn[2], ana[0],
                                      ana[1], ana[2]));
    m_id = id;
    // Looked up again after SetUcet so that the next Save finds an account and updates it instead
    // of inserting a second one.
    m_ucet = m_druh == 1 ? slozky.FindUcetMd(id) : slozky.FindUcetDal(id);
    SetModified(false);
    return 0;
}

int CBoKUcetmadatdalWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has items is left alone, so repeated calls do not append them twice.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    if (controlId == kIdDruh) {
        if (m_druh == 1 || m_druh == 2) {
            // The side is fixed when the account is opened, so the list offers just that one.
            prvek->m_polozky = {ucetText(m_druh == 1 ? 5711 : 5712)};
            prvek->m_data = {m_druh};
        }
        return 1;
    }
    if (controlId == kIdVydajovy) {
        const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
        // The expenditure account is chosen by its name as well as its designation.
        if (m_druh == 1)
            NaplnitUcty(*prvek, 5318, slozky.GetUctyMd(), true);
        else if (m_druh == 2)
            NaplnitUcty(*prvek, 5319, slozky.GetUctyDal(), true);
        return 1;
    }
    if (controlId >= kIdPolozkaPrvni && controlId <= kIdPolozkaPosledni) {
        // The data holds the item number, not the position: the third entry carries 3 and the last
        // one carries 2. Code that reads the choice must use the data.
        for (const auto& [polozka, textId] : kPolozky) {
            prvek->m_polozky.append(textId ? ucetText(textId) : QString());
            prvek->m_data.append(polozka);
        }
        return 1;
    }
    return 0;
}

int CBoKUcetmadatdalWiz::OnPolozkovyChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                            const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    // The name and personal number depend on the itemised flag, so switching it off clears both.
    if (smer != kSmerLoad && !m_polozkovy)
        m_jmeno = m_osobniCislo = 0;
    return 0;
}

int CBoKUcetmadatdalWiz::OnRozsireniChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                            const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    // Drops the pairs of each mode not chosen: going from mode 3 to 1 keeps m_ssz and empties m_zp
    // and the three m_srazka rows. Returning to mode 3 therefore starts with empty pairs.
    if (m_rozsireni != 1)
        m_ssz = {};
    if (m_rozsireni != 2)
        m_zp = {};
    if (m_rozsireni != 3)
        for (Radek& r : m_srazka)
            r = {};
    return 0;
}

int CBoKUcetmadatdalWiz::OnPolozkaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                          const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    // The handler does not know which pair changed, so all of them are gone through; pairs that
    // already fit are unaffected.
    VyprazdnitTexty();
    return 0;
}

void CBoKUcetmadatdalWiz::VyprazdnitTexty()
{
    // A text belongs only to item 1. Changing a pair from 1 with the text "321" to item 4 empties
    // the text, so it is not saved next to an item that does not use it.
    const auto vyprazdnit = [](Rozsireni& r) {
        if (r.polozka != kPolozkaText)
            r.text.clear();
    };
    for (Radek* r : {&m_ssz, &m_zp, &m_srazka[0], &m_srazka[1], &m_srazka[2]}) {
        vyprazdnit(r->synteticka);
        vyprazdnit(r->analyticka);
    }
}
