// The payment data that the paying sources give their payment items: payment classes, levy
// codes, period placeholders in symbols and the payment-medium rule of an item.

#include "common/CAoFiltrPlatba.h"
#include "common/CAoUtvaryInfo.h"
#include "common/CBoPlatbyKonfig.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoPlatba.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <array>
#include <utility>

// The tests run from the most specific to the most general and the first match wins: the table,
// single codes, code ranges, then the calculation kind. The range 5004 to 5096 stands after the
// POHLED kinds on purpose of order: code 5050 gives 4050 when its calculation is POHLED_PENZPRAC
// and 5010 when the calculation is none of the four POHLED kinds.
quint16 CBoZdroj::GetTridaPlatby(quint16 kod, quint8 vypocet)
{
    // Each code occurs once, so the order of the pairs has no effect; a second pair for the same
    // code would never be reached.
    static constexpr std::array<std::pair<quint16, quint16>, 33> kTridy{{
        {500, 3000},  {502, 3000},  {3008, 3000}, {501, 3001},  {503, 3001},  {504, 3002},
        {505, 3003},  {506, 3004},  {3009, 3001}, {3011, 3001}, {3012, 3001}, {3010, 3000},
        {3013, 3000}, {3070, 3000}, {3075, 3000}, {3076, 3000}, {3016, 3100}, {3019, 3200},
        {3025, 3500}, {4000, 4000}, {4001, 4000}, {4002, 4001}, {6006, 3100}, {6007, 3200},
        {6008, 3500}, {6102, 4050}, {6103, 4051}, {6110, 3002}, {6120, 3002}, {6111, 3003},
        {6121, 3003}, {6112, 3004}, {6122, 3004},
    }};
    for (const auto& [k, trida] : kTridy) {
        if (k == kod)
            return trida;
    }
    if (kod == 6123)
        return 2200;
    if (kod == 6124)
        return 2100;
    if (kod >= 5000 && kod <= 5003)
        return 5000;
    if (kod >= 5097 && kod <= 5099)
        return 5100;
    if (vypocet == Vypocet::POHLED_PENZPRAC || vypocet == Vypocet::POHLED_PENZZAMT)
        return 4050;
    if (vypocet == Vypocet::POHLED_ZIVPPRAC || vypocet == Vypocet::POHLED_ZIVPZAMT)
        return 4051;
    // Moving this range above the calculation tests would give those items 5010 instead of 4050 or
    // 4051.
    if (kod >= 5004 && kod <= 5096)
        return 5010;
    if (vypocet == Vypocet::ZALOHY_DATPLUS)
        return 4001;
    if (vypocet == Vypocet::ZALOHY_PLUS || vypocet == Vypocet::ZALOHY_PLUS_KRAT)
        return 4000;
    // 0 means no payment class; SetPlatceZBloku and SetPlatceZKonfigurace then leave the paying
    // side of the item untouched.
    return 0;
}

// Without a run state the calculation is 0, so a class asked for outside a run rests on the code.
quint8 CBoZdroj::GetVypocetKodu(quint16 kod) const
{
    return GetStavBehu() ? GetSlozkyBehu().GetVypocet(kod) : 0;
}

quint16 CBoZdroj::GetTridaPlatby(quint16 kod) const
{
    return GetTridaPlatby(kod, GetVypocetKodu(kod));
}

// The levy code falls in the same payment class as the code it replaces: 500 and 3008 both give
// 3000, 504 and 6120 both give 3002. A levy code maps to itself, so a second call changes nothing.
quint16 CBoZdroj::GetKodOdvodu(quint16 kod)
{
    switch (kod) {
    case 500:
    case 502:
        return 3008;
    case 501:
    case 503:
        return 3009;
    case 504:
        return 6120;
    case 505:
        return 6121;
    case 506:
        return 6122;
    default:
        return kod;
    }
}

// For March 2024 "+R00MM" becomes 202403, "+MRR00" 032024, "+RMM" 2403 and "+M" 03. The values
// hold digits only, so a replacement cannot create another placeholder.
void CBoZdroj::SetObdobiSymbolu(CAoPlatba& platba, const CAoObdobi& obdobi)
{
    const QString rok = QStringLiteral("%1").arg(obdobi.rok, 4, 10, QLatin1Char('0'));
    const QString rr = QStringLiteral("%1").arg(obdobi.rok % 100, 2, 10, QLatin1Char('0'));
    const QString mm = QStringLiteral("%1").arg(obdobi.mesic, 2, 10, QLatin1Char('0'));
    // Longer placeholders must come before those they begin with. Were "+R" replaced first,
    // "+R00MM" would end as 2400MM for 2024 instead of 202403.
    const std::array<std::pair<QLatin1String, QString>, 7> znacky{{
        {QLatin1String("+R00MM"), rok + mm},
        {QLatin1String("+MRR00"), mm + rok},
        {QLatin1String("+RMM"), rr + mm},
        {QLatin1String("+R00"), rok},
        {QLatin1String("+MRR"), mm + rr},
        {QLatin1String("+R"), rr},
        {QLatin1String("+M"), mm},
    }};
    // The specific and variable symbols of both sides are filled in; the constant symbol is left
    // as entered.
    for (QString* symbol : {&platba.c_spec_symbol, &platba.c_var_symbol, &platba.d_spec_symbol,
                            &platba.d_var_symbol}) {
        if (!symbol->contains(QLatin1Char('+')))
            continue;
        for (const auto& [znacka, hodnota] : znacky)
            symbol->replace(znacka, hodnota);
    }
}

// Without a month context the placeholders stay in the symbols.
void CBoZdroj::SetObdobiSymbolu(CAoPlatba& platba) const
{
    if (const CBoMesicKontext* kontext = FindKontext())
        SetObdobiSymbolu(platba, kontext->GetObdobi());
}

// An empty pattern accepts any value. Otherwise the blanks around both texts are ignored, so "
// 0100" matches "0100 ".
bool CBoZdroj::IsShodaVzoru(const QString& vzor, const QString& hodnota)
{
    return vzor.isEmpty() || vzor.trimmed() == hodnota.trimmed();
}

// Returns the first matching rule in the order of the container, or null. The pointer leads into
// m_filtryPMedia, so it must not outlive the entry there.
const CAoFiltrPMedia* CBoZdroj::FindFiltrPMedia(const CAoPlatba& platba) const
{
    CAoFiltrPlatba vzor;
    vzor.kod = static_cast<quint16>(platba.kod);
    vzor.vypocet = GetVypocetKodu(vzor.kod);
    vzor.druh_platby = platba.zpusob;
    // Only the low 16 bits take part in the match: 0x10005 is compared as 5.
    vzor.priorita = platba.priorita & 0xFFFF;
    // The paying side decides, with the receiver's constant symbol.
    vzor.ustav = platba.d_bankakod;
    // These values come from the item itself, so its paying side has to be set before the rule is
    // looked up.
    vzor.predcisli = platba.d_pred;
    vzor.cislo_uctu = platba.d_ucet;
    vzor.varsymb = platba.d_var_symbol;
    vzor.konsymb = platba.c_konst_symbol;
    vzor.specsymb = platba.d_spec_symbol;
    for (const auto& [id, filtr] : m_filtryPMedia) {
        if (filtr.IsPlatbaShodna(vzor))
            return &filtr;
    }
    return nullptr;
}

const CAoFiltrMedia* CBoZdroj::FindFiltrMedia(const CAoPlatba& platba, qint32 utvar, qint32 divize,
                                              qint32 stred, qint32 cinnost, qint32 zakazka) const
{
    CAoFiltrPlatba vzor;
    vzor.kod = static_cast<quint16>(platba.kod);
    // Outside a run the calculation and the mnemonic keep the defaults of the pattern.
    if (GetStavBehu()) {
        vzor.vypocet = GetSlozkyBehu().GetVypocet(vzor.kod);
        vzor.mnemo_kod = GetSlozkyBehu().GetMnemo(vzor.kod);
    }
    vzor.druh_platby = platba.zpusob;
    vzor.priorita = platba.priorita & 0xFFFF;
    // The receiving side decides.
    vzor.ustav = platba.c_bankakod;
    vzor.predcisli = platba.c_pred;
    vzor.cislo_uctu = platba.c_ucet;
    vzor.varsymb = platba.c_var_symbol;
    vzor.konsymb = platba.c_konst_symbol;
    vzor.specsymb = platba.c_spec_symbol;
    // Only the part of the unit's code before the first semicolon is compared: "120;A" gives 120.
    if (const CAoUtvaryInfo* info = m_data ? m_data->FindUtvar(utvar) : nullptr)
        vzor.ucetni_kod_utvaru = info->GetKod().section(QLatin1Char(';'), 0, 0);
    vzor.utvar_id = utvar;
    vzor.divize_id = divize;
    vzor.stred_id = stred;
    vzor.cinn_id = cinnost;
    vzor.zakaz_id = zakazka;
    // The class depends on the item alone, so it is found once, ahead of the loop over the rules.
    const quint16 trida = GetTridaPlatby(vzor.kod);
    for (const auto& [id, filtr] : m_filtryMedia) {
        // A rule whose medium is not known sees an empty medium.
        static const CAoSberneMedium kPrazdne;
        const auto it = m_sberneMedia.find(filtr.smedium_id);
        const CAoSberneMedium& medium = it == m_sberneMedia.end() ? kPrazdne : it->second;
        // A medium must be meant for at least one of the payments this run includes; otherwise its
        // rule is passed over even if the item would match.
        const bool proBeh = (m_zalohy && medium.IsPriZalohach()) ||
                            (m_cast1 && medium.IsPri1Vyuctovani()) ||
                            (m_cast2 && medium.IsPriVyuctovani());
        if (!proBeh)
            continue;
        // The pattern is shared by the whole loop, so the medium's fields are set anew for each
        // rule tested. Without the reset of debet_shodny a match found for one medium would carry
        // over to the next.
        vzor.ustav_media = medium.bezny_ustav;
        vzor.medium_typ1 = medium.GetDruh() == 1;
        vzor.medium_shodny_debet = medium.IsJinyUcetUhrady() != 0;
        vzor.debet_shodny = false;
        if (vzor.medium_shodny_debet && m_sestavy) {
            // An item the configuration does not pay never matches the medium's own debit
            // account; otherwise the configured paying account must be the medium's.
            const CBoPlatbyKonfig& konfig = CDBSestavyPlatby(*m_sestavy).GetPlatbyKonfig();
            vzor.debet_shodny = konfig.GetZpusobUtvaru(trida, utvar) != 3 &&
                                medium.debet_ustav == konfig.GetUstavUtvaru(trida, utvar) &&
                                medium.debet_ucet == konfig.GetUcetUtvaru(trida, utvar);
        }
        // The first matching rule wins, so the order of m_filtryMedia decides between overlapping
        // rules.
        if (filtr.IsPlatbaShodna(vzor))
            return &filtr;
    }
    return nullptr;
}

// The dates come from the stored state of the given month, not from the configuration; without a
// run state the result has the null status.
COleDateTime CBoZdroj::GetDatumVyplatyKodu(const CAoObdobi& obdobi, quint16 kod, bool prvni) const
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::null);
    if (CBoCasovyStav* stav = GetStavBehu()) {
        const CAoStavMes::Hodnoty mesic = stav->GetStavMesHodnoty(obdobi);
        datum = kod == 502 || kod == 503 || prvni ? mesic.vyuctpred : mesic.vyuct;
    }
    return datum;
}
