/*
 * Keeps the debit and credit account of a component with two posting flags, and fills the two
 * account combos. Both combos share one display order, m_poradi, but each has its own refill flag.
 * OnZobrazeniUctu only raises these flags; the lists are rebuilt when SetupControl next runs for
 * each combo. ApplyInformace puts the two posting flags back into the information word.
 */
#include "forms/CBoKSlozPopis2Wiz.h"

#include "common/CAoUcet.h"
#include "common/Language.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr quint16 kInfoDistribuce = 0x10;
constexpr quint16 kInfoObracene = 0x20;
constexpr int kTextBezMd = 5318;
constexpr int kTextBezDal = 5319;

// The combo: the item of no account first, then the accounts sorted by their texts, as a
// sorted list shows them.
void naplnitUcty(CAoKontrolaPrvek& prvek, int textBez, const std::map<qint32, CAoUcet>& ucty,
                 qint32 poradi)
{
    // The combo may still hold the items of the previous order, so both parallel lists are emptied
    // first.
    prvek.m_polozky.clear();
    prvek.m_data.clear();
    QString bez;
    LoadStringJazyk(bez, textBez, 1);
    prvek.m_polozky.append(bez);
    // Data 0 stands for no account, the same value that InitNew and SetDefaults give m_ucetMd and
    // m_ucetDal.
    prvek.m_data.append(0);
    std::vector<std::pair<QString, qint32>> polozky;
    for (const auto& [kod, ucet] : ucty)
        polozky.emplace_back(CBoKSlozPopis2Wiz::FormatUcet(ucet, poradi), kod);
    // Accounts with equal texts stay in ascending order of their codes, as the map delivered them.
    // The comparison goes by character codes, not by the rules of a language.
    std::stable_sort(polozky.begin(), polozky.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [text, kod] : polozky) {
        prvek.m_polozky.append(text);
        prvek.m_data.append(kod);
    }
}

} // namespace

CBoKSlozPopis2Wiz::CBoKSlozPopis2Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param)
    : CBoKSlozPopisZaklad(data, id, param)
{
    CBoKSlozPopis2Wiz::SetDefaults();
}

void CBoKSlozPopis2Wiz::SetDefaults()
{
    SetDefaultsZaklad();
    m_ucetMd = 0;
    m_ucetDal = 0;
    m_distribuce = 0;
    m_obraceneZnamenko = 0;
    m_poradi = 0;
    m_obnovitMd = 0;
    m_obnovitDal = 0;
}

void CBoKSlozPopis2Wiz::InitNew(const CAoObdobi&, quint8 trida, quint8 podskupina,
                                bool skupinovyRezim)
{
    InitZaklad(trida, podskupina, skupinovyRezim);
    m_ucetMd = m_ucetDal = 0;
    m_distribuce = m_obraceneZnamenko = 0;
}

void CBoKSlozPopis2Wiz::InitFromPopis(const CAoObdobi&, quint16 kod, const CAoPopisSlozka& definice)
{
    InitZaklad(kod, definice);
    m_ucetMd = definice.dat_ucet_kod;
    m_ucetDal = definice.dal_ucet_kod;
    m_distribuce = (definice.informace & kInfoDistribuce) ? 1 : 0;
    m_obraceneZnamenko = (definice.informace & kInfoObracene) ? 1 : 0;
    m_poradi = 0;
}

int CBoKSlozPopis2Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno) || (controlId != kIdUcetMd && controlId != kIdUcetDal))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !GetKontext().GetCasovyStav())
        return 0;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    qint32& obnovit = controlId == kIdUcetMd ? m_obnovitMd : m_obnovitDal;
    // A filled combo is rebuilt only on request; otherwise the call just reports it as handled.
    if (!prvek->m_polozky.isEmpty() && obnovit == 0)
        return 1;
    // Lowered for this combo alone, so the other one still gets its own refill.
    obnovit = 0;
    if (controlId == kIdUcetMd)
        naplnitUcty(*prvek, kTextBezMd, slozky.GetUctyMd(), m_poradi);
    else
        naplnitUcty(*prvek, kTextBezDal, slozky.GetUctyDal(), m_poradi);
    return 1;
}

int CBoKSlozPopis2Wiz::OnZobrazeniUctu(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                       const KontrolaPole& pole)
{
    // Both flags go up together because the order affects both lists.
    if (ExchangeValue(smer, hodnota, typ, pole))
        m_obnovitMd = m_obnovitDal = 1;
    return 0;
}

quint16 CBoKSlozPopis2Wiz::ApplyInformace(quint16 informace) const
{
    // The incoming word may carry the stored bits, so they are cleared before the flags are
    // applied. With only reversed posting set, 0x95 becomes 0x85 and then 0xA5.
    informace &= quint16(~(kInfoDistribuce | kInfoObracene));
    if (m_distribuce)
        informace |= kInfoDistribuce;
    if (m_obraceneZnamenko)
        informace |= kInfoObracene;
    return informace;
}

QString CBoKSlozPopis2Wiz::FormatUcet(const CAoUcet& ucet, qint32 poradi)
{
    return poradi == 0 ? ucet.FormatUcetNazev() : ucet.FormatNazevUcet();
}
