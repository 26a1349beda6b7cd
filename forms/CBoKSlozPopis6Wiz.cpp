/*
 * Keeps the page's value fields and the two stored 32-bit words in agreement, using the layout of
 * the component's calculation method as the map between them. Loading runs from words to fields
 * through RozdelVychozi and SetPole; editing runs back through OnZmenaPole, MaskaPole and
 * SetHodnotaPole. Both directions identify a field by a single-bit mask and scale decimal fields
 * by 100. Layout lookups need the time state of the context; without it an edit does not reach the
 * words. The payee is handled separately by SetPrijemce.
 */
#include "forms/CBoKSlozPopis6Wiz.h"

#include "common/CAoOrganAdresa.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <variant>

namespace {

// Sets one 16-bit half of a word from the low 16 bits of a value, keeping the other half.
qint32 polovina(qint32 slovo, bool horni, qint32 hodnota)
{
    // Unsigned arithmetic keeps sign bits out of the shift and the masks, so a negative value just
    // yields its low 16 bits. With slovo 0x00020005, a hodnota of 3 gives 0x00030005 for the upper
    // half and 0x00020003 for the lower.
    const quint32 cast = quint32(hodnota) & 0xffff;
    const quint32 s = quint32(slovo);
    return qint32(horni ? (s & 0x0000ffff) | (cast << 16) : (s & 0xffff0000) | cast);
}

} // namespace

// m_adresa is declared before m_adresaWiz, so it already exists when the helper is built on it.
// SetDefaults is called by its qualified name because virtual dispatch inside a constructor would
// not reach a derived class.
CBoKSlozPopis6Wiz::CBoKSlozPopis6Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param)
    : CBoKSlozPopisZaklad(data, id, param), m_adresaWiz(m_adresa, nullptr, param)
{
    m_adresaWiz.SetKontextZdroj(this);
    CBoKSlozPopis6Wiz::SetDefaults();
}

void CBoKSlozPopis6Wiz::SetDefaults()
{
    SetDefaultsZaklad();
    m_ctvrtleti = 0;
    m_hodiny = m_normohodiny = 0;
    m_mesicniSazba = m_sazbaJednotky = m_procenta = m_jednotky = m_smeny = 0.0;
    m_mesicniSazbaLK = 0.0;
    m_pevnaCastkaLK = m_cisloDokladu = 0;
    m_hodnota100000 = 0.0;
    m_hodnota8000 = m_hodnota80000000 = 0;
    m_slovoJednotky = m_slovoSazba = 0;
    m_prijemce = 0;
    m_prijemceText.clear();
    m_bankaText.clear();
}

void CBoKSlozPopis6Wiz::InitNew(const CAoObdobi&, quint8 trida, quint8 podskupina)
{
    InitZaklad(trida, podskupina, false);
}

// The words are taken over whole before they are split, so bits that the layout shows in no field
// are still there when the words are read back. Fields outside the layout are not touched and keep
// what SetDefaults or an earlier set-up left in them.
void CBoKSlozPopis6Wiz::InitFromPopis(const CAoObdobi&, quint16 kod, const CAoPopisSlozka& definice)
{
    InitZaklad(kod, definice);
    m_slovoJednotky = definice.default_pocjed;
    m_slovoSazba = definice.default_sazba;
    SetPrijemce(definice.default_org);
    RozdelVychozi(Vypocet(kod), m_slovoJednotky, m_slovoSazba);
}

// Gives 0 when the context has no time state; the methods that go on to read a layout check for
// that state themselves.
quint8 CBoKSlozPopis6Wiz::Vypocet(quint16 kod) const
{
    return GetKontext().GetCasovyStav() ? GetKontext().GetSlozkyStav().GetVypocet(kod) : 0;
}

quint32 CBoKSlozPopis6Wiz::SetHodnotaPole(quint16 kod, quint32 maska, qint32 hodnota)
{
    if (!GetKontext().GetCasovyStav())
        return 0;
    const quint32 role = GetKontext().GetSlozkyStav().GetDruhPole(Vypocet(kod), maska);
    switch (role) {
    case kRoleJednotky:
        m_slovoJednotky = hodnota;
        break;
    case kRoleSazba:
        m_slovoSazba = hodnota;
        break;
    // A half role replaces only 16 bits, because the other half of the word can belong to a
    // different field.
    case kRoleJednotkyDolni:
    case kRoleJednotkyHorni:
        m_slovoJednotky = polovina(m_slovoJednotky, role == kRoleJednotkyHorni, hodnota);
        break;
    case kRoleSazbaDolni:
    case kRoleSazbaHorni:
        m_slovoSazba = polovina(m_slovoSazba, role == kRoleSazbaHorni, hodnota);
        break;
    default:
        break;
    }
    return role;
}

bool CBoKSlozPopis6Wiz::IsPoleAktivni(quint16 kod, quint32 maska) const
{
    if (!GetKontext().GetCasovyStav())
        return false;
    switch (GetKontext().GetSlozkyStav().GetDruhPole(Vypocet(kod), maska)) {
    case kRoleJednotky:
    case kRoleSazba:
    case kRoleJednotkyDolni:
    case kRoleJednotkyHorni:
    // This role has no place in either word: the field is offered on the page, yet SetHodnotaPole
    // stores nothing for it.
    case kRoleZobrazena:
    case kRoleSazbaDolni:
    case kRoleSazbaHorni:
        return true;
    default:
        return false;
    }
}

void CBoKSlozPopis6Wiz::RozdelVychozi(quint8 vypocet, qint32 slovoJednotky, qint32 slovoSazba)
{
    if (!GetKontext().GetCasovyStav())
        return;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const auto rozdelit = [&](qint32 slovo, quint32 cele, quint32 dolni, quint32 horni) {
        // A field that takes the whole word wins over the halves, and the return leaves only this
        // lambda, so the rate word is still split after the units word. Without such a field the
        // word 196613 (0x00030005) gives 5 to the lower field and 3 to the upper.
        if (const quint32 maska = slozky.GetPoleDruhu(vypocet, cele)) {
            SetPole(maska, slovo);
            return;
        }
        // The halves are unsigned numbers from 0 to 65535.
        if (const quint32 maska = slozky.GetPoleDruhu(vypocet, dolni))
            SetPole(maska, qint32(quint32(slovo) & 0xffff));
        if (const quint32 maska = slozky.GetPoleDruhu(vypocet, horni))
            SetPole(maska, qint32(quint32(slovo) >> 16));
    };
    rozdelit(slovoJednotky, kRoleJednotky, kRoleJednotkyDolni, kRoleJednotkyHorni);
    rozdelit(slovoSazba, kRoleSazba, kRoleSazbaDolni, kRoleSazbaHorni);
}

// Decimal fields hold hundredths in the word, so 1250 becomes 12.5, while times and the other
// whole numbers are taken unscaled. OnZmenaPole applies the opposite scaling, and the two must
// change together.
void CBoKSlozPopis6Wiz::SetPole(quint32 maska, qint32 hodnota)
{
    const double desetinne = hodnota / 100.0;
    switch (maska) {
    // For a non-negative word the remainder keeps the value within 0 to 4, so 7 gives 2.
    case 0x1:
        m_ctvrtleti = quint8(hodnota % 5);
        break;
    case 0x8:
        m_hodiny = hodnota;
        break;
    case 0x10:
        m_normohodiny = hodnota;
        break;
    case 0x20:
        m_mesicniSazba = desetinne;
        break;
    case 0x40:
        m_procenta = desetinne;
        break;
    case 0x80:
        m_jednotky = desetinne;
        break;
    case 0x100:
        m_smeny = desetinne;
        break;
    case 0x200:
    case 0x40000:
    case 0x20000000:
        m_sazbaJednotky = desetinne;
        break;
    case 0x2000:
        m_cisloDokladu = hodnota;
        break;
    case 0x8000:
        m_hodnota8000 = hodnota;
        break;
    case 0x100000:
        m_hodnota100000 = desetinne;
        break;
    case 0x4000000:
        m_mesicniSazbaLK = desetinne;
        break;
    case 0x8000000:
        m_pevnaCastkaLK = hodnota;
        break;
    case 0x80000000:
        m_hodnota80000000 = hodnota;
        break;
    default:
        break;
    }
}

quint32 CBoKSlozPopis6Wiz::MaskaPole(const KontrolaPole& pole) const
{
    // Matches a field by type and address. In this const method the member addresses point to
    // const, while the variant holds plain pointers, so const is stripped to name the right
    // alternative.
    const auto je = [&pole](const auto* clen) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(clen)>>;
        const auto* ukazatel = std::get_if<T*>(&pole);
        return ukazatel && *ukazatel == clen;
    };
    if (je(&m_ctvrtleti))
        return 0x1;
    if (je(&m_hodiny))
        return 0x8;
    if (je(&m_normohodiny))
        return 0x10;
    if (je(&m_mesicniSazba))
        return 0x20;
    if (je(&m_procenta))
        return 0x40;
    if (je(&m_jednotky))
        return 0x80;
    if (je(&m_smeny))
        return 0x100;
    if (je(&m_sazbaJednotky))
        return 0x200;
    if (je(&m_cisloDokladu))
        return 0x2000;
    if (je(&m_mesicniSazbaLK))
        return 0x4000000;
    if (je(&m_pevnaCastkaLK))
        return 0x8000000;
    return 0;
}

int CBoKSlozPopis6Wiz::OnZmenaPole(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    // Decimals are rounded, not cut: 0.29 * 100.0 is 28.999999999999996 in a double and would
    // otherwise be stored as 28.
    qint32 slovo = 0;
    if (const auto* bajt = std::get_if<quint8*>(&pole))
        slovo = **bajt;
    else if (const auto* cele = std::get_if<qint32*>(&pole))
        slovo = **cele;
    else if (const auto* desetinne = std::get_if<double*>(&pole))
        slovo = RoundToInt(**desetinne * 100.0);
    // An emptied hours field (-1 minutes) fits no half word: there it stores no time at all.
    // A field that holds a whole slot keeps -1, "no value".
    const quint32 maska = MaskaPole(pole);
    if (slovo < 0 && (maska == 0x8 || maska == 0x10) && GetKontext().GetCasovyStav()) {
        const quint32 role = GetKontext().GetSlozkyStav().GetDruhPole(Vypocet(m_kod), maska);
        if (role == kRoleJednotkyDolni || role == kRoleJednotkyHorni || role == kRoleSazbaDolni ||
            role == kRoleSazbaHorni)
            slovo = 0;
    }
    SetHodnotaPole(m_kod, maska, slovo);
    return 0;
}

// The old texts and address go before the early return, so the former payee's lines cannot stay on
// the page when 0 is chosen or no data is available. The id itself is kept even if its texts
// cannot be loaded.
void CBoKSlozPopis6Wiz::SetPrijemce(qint32 organizace)
{
    m_prijemce = organizace;
    m_prijemceText.clear();
    m_bankaText.clear();
    m_adresaWiz.SetDefaults();
    if (organizace == 0 || !GetKontext().GetCasovyStav() || !GetKontext().GetData())
        return;
    const CAoOrganAdresa& org =
        GetKontext().GetData<CDaoZulpasDataFirma>()->GetOrganAdresa(organizace);
    m_prijemceText = org.organizace.GetNazev() + QStringLiteral("; ") + org.adresa.FormatUlice() +
                     QStringLiteral("; ") + org.adresa.FormatObec();
    // Has to precede the bank line, which is formatted from the address helper.
    m_adresaWiz.LoadAdresa(organizace);
    m_bankaText = m_adresaWiz.FormatUcet() + QStringLiteral("; ") + m_adresaWiz.FormatSymboly();
}
