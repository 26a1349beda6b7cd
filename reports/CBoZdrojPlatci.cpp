// The paying and receiving side and the dates of the payment items that the paying sources
// build, and the dates a collecting medium computes for the run of a source.

#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoSberneMedium.h"
#include "common/CisloUctu.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoPlatba.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <QStringList>

namespace {

// Appends each line followed by a line feed.
void pridejRadky(QString& pole, std::initializer_list<QString> radky)
{
    // An empty text still adds its line feed, so {"A", ""} gives two lines. The field is extended,
    // not replaced: a caller that wants only its own lines clears it first.
    for (const QString& radek : radky) {
        pole += radek;
        pole += u'\n';
    }
}

// Sets an entered account and its prefix and number.
void setUcet(const QString& zadany, QString& pole, QString& predcisli, QString& cislo)
{
    // The text as entered is kept beside its split parts. Setting all three together keeps them in
    // agreement.
    pole = zadany;
    SplitCisloUctu(zadany, predcisli, cislo);
}

// For these codes SetPrijemceZOrganizace takes the full name on the item from the receiving
// organisation.
bool isOdvod(qint32 kod)
{
    return (kod >= 500 && kod <= 506) || kod == 3016 || kod == 3019 || kod == 3025;
}

// The firm's default connection, the connections read first when none are cached yet.
const CAoBankSpojeni* vychoziSpojeni(CDBSestavy& sestavy)
{
    // The count serves as the sign that nothing is cached, so a firm without connections is read
    // again on the next call. The result can be null and the callers test it.
    if (sestavy.GetPocetSpojeni() == 0)
        sestavy.LoadBankSpojeni();
    return sestavy.GetVychoziSpojeni();
}

// An empty date, what the sources give without a period state.
COleDateTime prazdneDatum()
{
    // The status is set explicitly because callers judge a date by it: DoplnDatumVyplaty fills in
    // a date whose status is not valid.
    COleDateTime datum;
    datum.SetStatus(COleDateTime::null);
    return datum;
}

} // namespace

// Fills in a missing date from the configuration. A valid date is kept, and in a past period
// nothing is filled in, so the configured dates do not get into items of an earlier month.
void CBoZdroj::DoplnDatumVyplaty(COleDateTime& datum, quint16 kod, bool prvni) const
{
    CBoCasovyStav* stav = GetStavBehu();
    if (!stav || datum.GetStatus() == COleDateTime::valid || IsMinuleObdobi())
        return;
    const quint8 vypocet = GetSlozkyBehu().GetVypocet(kod);
    const CAoStavKonfig& konfig = stav->GetKonfigRef();
    // The calculation kind is tested before the code and prvni, so an advance gets the advance
    // date whatever prvni says.
    if (vypocet == Vypocet::ZALOHY_PLUS || vypocet == Vypocet::ZALOHY_PLUS_KRAT)
        datum = konfig.GetDatumZalohy();
    else if (kod == 502 || kod == 503 || prvni)
        datum = konfig.GetDatumVyplaty();
    else
        datum = konfig.GetDatumVyplatyPred();
}

// False means that nothing was read: no data access, no connection (id 0) or a load that gave 0.
// SetStranyZMedia then leaves that side of the item as it was.
bool CBoZdroj::LoadBankSpojeni(qint32 bspojId, CAoBankSpojeni& spojeni) const
{
    if (!m_data || bspojId == 0)
        return false;
    return m_data->LoadBankSpoj(m_data->GetAktualniFirmaId(), bspojId, &spojeni) != 0;
}

// The block's text holds one value a line: account, bank code, variable symbol, specific symbol.
// "19-2000", "0100" and "55" on three lines give that account, bank and variable symbol and an
// empty specific symbol.
void CBoZdroj::SetPlatceZBloku(const CAoPlatceBlok& blok, CAoPlatba& platba) const
{
    if (GetTridaPlatby(static_cast<quint16>(platba.kod)) == 0)
        return;
    const QStringList radky = blok.text.split(u'\n');
    // A missing line reads as an empty text, so a short block clears the remaining fields instead
    // of failing on the index.
    const auto radek = [&radky](int i) { return i < radky.size() ? radky.at(i) : QString(); };
    setUcet(radek(0), platba.d_zadany_ucet, platba.d_pred, platba.d_ucet);
    platba.d_bankakod = radek(1);
    platba.d_var_symbol = radek(2);
    platba.d_spec_symbol = radek(3);
    // The account and symbols need only the block; the data access is needed just for the names
    // below.
    if (!m_data)
        return;
    // An organisation id of 0 means none. The notice and the payer's name come from two separate
    // organisations, and either may be absent.
    if (blok.org_avizo != 0) {
        const CAoOrganAdresa& org = m_data->GetOrganAdresa(blok.org_avizo);
        pridejRadky(platba.avizo1_4, {org.organizace.GetNazev(), org.organizace.misto});
    }
    if (blok.org_platce != 0) {
        const CAoOrganAdresa& org = m_data->GetOrganAdresa(blok.org_platce);
        pridejRadky(platba.d_nazev1_4, {org.organizace.GetNazev(), org.FormatMistoAdresy()});
    }
}

// Takes the paying side from the connection configured for the item's class and unit. The item's
// code and utvar must be set before the call, as both choose the connection.
void CBoZdroj::SetPlatceZKonfigurace(CAoPlatba& platba) const
{
    const quint16 trida = GetTridaPlatby(static_cast<quint16>(platba.kod));
    if (trida == 0 || !m_sestavy)
        return;
    // Asking for the default connection also loads the connections when none are cached, ahead of
    // the lookup by id below. Its id, or 0 without one, is handed over as the default for the
    // unit's choice.
    const CAoBankSpojeni* vychozi = vychoziSpojeni(*m_sestavy);
    const qint32 vychoziId = vychozi ? vychozi->bspoj_id : 0;
    const qint32 id = CDBSestavyPlatby(*m_sestavy)
                          .GetPlatbyKonfig()
                          .GetBankSpojUtvaru(trida, platba.utvar, vychoziId);
    const CAoBankSpojeni* spojeni = m_sestavy->GetBankSpojeni(id);
    // An id without a connection leaves the paying side of the item unchanged.
    if (!spojeni)
        return;
    platba.d_spec_symbol = spojeni->specsymb;
    platba.d_var_symbol = spojeni->varsymb;
    platba.d_bankakod = spojeni->ustav;
    setUcet(spojeni->ucet, platba.d_zadany_ucet, platba.d_pred, platba.d_ucet);
    pridejRadky(platba.avizo1_4, {spojeni->avizo1, spojeni->avizo2});
    if (spojeni->org_id != 0 && m_data) {
        const CAoOrganAdresa& org = m_data->GetOrganAdresa(spojeni->org_id);
        pridejRadky(platba.d_nazev1_4, {org.organizace.GetNazev(), org.FormatMistoAdresy()});
    }
}

// Fills the receiving side in layers: the connection's account and symbols, then the special cases
// that overwrite some of them, then the constant symbol if still empty. The order matters, as a
// later step replaces what an earlier one set.
void CBoZdroj::SetPrijemceZOrganizace(CAoPlatba& platba, qint32 orgId) const
{
    if (!m_sestavy || !m_data)
        return;
    const CAoBankSpojeni* spojeni = m_sestavy->FindBankSpojeni(orgId);
    if (!spojeni)
        return;
    // The organisation may be missing although its connection exists. The kind is then 0, which is
    // neither 7 nor 11, and the full name stays as it was.
    const CAoOrganAdresa* org = m_data->FindOrganAdresa(orgId);
    const quint8 druh = org ? org->organizace.druh : 0;
    QString text1;
    QString text2;
    QString text3;
    m_data->LoadOrgTexty(m_data->GetAktualniFirmaId(), orgId, text1, text2, text3);
    if (isOdvod(platba.kod) && org)
        platba.uplne_jmeno = org->organizace.GetNazev();
    setUcet(spojeni->ucet, platba.c_zadany_ucet, platba.c_pred, platba.c_ucet);
    platba.c_bankakod = spojeni->ustav;
    const quint8 vypocet = GetVypocetKodu(static_cast<quint16>(platba.kod));
    // For these two calculations the organisation's three texts replace all three symbols of the
    // connection, but only for kinds 7 and 11. An empty text is taken over too; an empty constant
    // symbol is filled in further down.
    if ((vypocet == Vypocet::POHLED_PENZZAMT || vypocet == Vypocet::POHLED_ZIVPZAMT) &&
        (druh == 7 || druh == 11)) {
        platba.c_var_symbol = text1;
        platba.c_spec_symbol = text2;
        platba.c_konst_symbol = text3;
    } else {
        platba.c_var_symbol = spojeni->varsymb;
        platba.c_konst_symbol = spojeni->konsymb;
        platba.c_spec_symbol = spojeni->specsymb;
        // The year is that of the end of the source's period: a period ending in December 2008
        // keeps the connection's variable symbol, one ending in January 2009 takes the third text
        // if there is one.
        if (druh == CAoOrganizace::kSocialniSprava && m_param.obdobi_do.rok > 2008 &&
            !text3.isEmpty())
            platba.c_var_symbol = text3;
    }
    // The tax office's accounts of withholding and advance tax carry fixed prefixes.
    if (platba.kod == 501 || platba.kod == 503 || platba.kod == 500 || platba.kod == 502) {
        // Must follow setUcet, which would overwrite both fields. Only the prefix and the entered
        // account change here; the number in c_ucet stays as split from the connection's account.
        const bool srazkova = platba.kod == 501 || platba.kod == 503;
        platba.c_pred =
            srazkova ? CAoBankSpojeni::GetPredcisliDanSraz() : CAoBankSpojeni::GetPredcisliDanZal();
        platba.c_zadany_ucet =
            srazkova ? spojeni->FormatUcetDanSraz() : spojeni->FormatUcetDanZal();
    }
    // Comes after both branches above, since either can leave the constant symbol empty.
    if (platba.c_konst_symbol.isEmpty()) {
        if (const CAoBankSpojeni* vychozi = vychoziSpojeni(*m_sestavy))
            platba.c_konst_symbol = vychozi->konsymb;
    }
    // Cleared because pridejRadky appends; a connection without an owning organisation therefore
    // leaves the name empty.
    platba.c_nazev1_4.clear();
    if (spojeni->org_id != 0) {
        const CAoOrganAdresa& vlastnik = m_data->GetOrganAdresa(spojeni->org_id);
        pridejRadky(platba.c_nazev1_4,
                    {vlastnik.organizace.GetNazev(), vlastnik.FormatMistoAdresy()});
    }
}

// Takes the receiving side from a connection of the run's engine, not of the report storage.
// Without a run or without the connection the item is not changed.
void CBoZdroj::SetPrijemceZeSpojeni(CAoPlatba& platba, qint32 bspojId) const
{
    CBoMzdyStroj* stroj = GetStrojBehu();
    const CAoBankSpojeni* spojeni = stroj ? stroj->GetBankSpojeni(bspojId) : nullptr;
    if (!spojeni)
        return;
    setUcet(spojeni->ucet, platba.c_zadany_ucet, platba.c_pred, platba.c_ucet);
    platba.c_bankakod = spojeni->ustav;
    platba.c_var_symbol = spojeni->varsymb;
    platba.c_konst_symbol = spojeni->konsymb;
    platba.c_spec_symbol = spojeni->specsymb;
    platba.c_nazev1_4.clear();
    // The bank's name and place stand in for the receiver; the empty third text adds a blank line.
    // When the connection has an owning organisation, its name and address replace these lines
    // below.
    pridejRadky(platba.c_nazev1_4, {spojeni->nazev_banky, spojeni->misto_banky, QString()});
    if (platba.c_konst_symbol.isEmpty() && m_sestavy) {
        if (const CAoBankSpojeni* vychozi = vychoziSpojeni(*m_sestavy))
            platba.c_konst_symbol = vychozi->konsymb;
    }
    if (spojeni->org_id != 0 && m_data) {
        const CAoOrganAdresa& org = m_data->GetOrganAdresa(spojeni->org_id);
        platba.c_nazev1_4.clear();
        pridejRadky(platba.c_nazev1_4, {org.organizace.GetNazev(), org.FormatMistoAdresy()});
    }
}

// The two sides are filled independently, so a connection that cannot be loaded leaves only its
// own side unset. For a medium of kind 2 platba.datum must be set beforehand, because the variable
// symbol is built from it.
void CBoZdroj::SetStranyZMedia(const CAoSberneMedium& medium, CAoPlatba& platba,
                               qint32 mediumSpojeni, qint32 platceSpojeni) const
{
    CAoBankSpojeni platce;
    // A successful load implies that m_data is set, so it is used here and in the receiver's block
    // without another test.
    if (LoadBankSpojeni(platceSpojeni, platce)) {
        QString firma;
        m_data->GetFirmaOrganizaceText(firma);
        pridejRadky(platba.d_nazev1_4, {firma});
        pridejRadky(platba.avizo1_4, {platce.avizo1, platce.avizo2});
        setUcet(platce.ucet, platba.d_zadany_ucet, platba.d_pred, platba.d_ucet);
        platba.d_bankakod = platce.ustav;
        platba.d_kratce = platce.zkratka_banky;
        platba.d_var_symbol = platce.varsymb;
        platba.d_spec_symbol = platce.specsymb;
    }
    CAoBankSpojeni prijemce;
    if (LoadBankSpojeni(mediumSpojeni, prijemce)) {
        setUcet(prijemce.ucet, platba.c_zadany_ucet, platba.c_pred, platba.c_ucet);
        platba.c_bankakod = prijemce.ustav;
        platba.uplne_jmeno = medium.nazev;
        // The owner of the connection names the receiver; without one the medium's own name does.
        if (prijemce.org_id != 0) {
            const CAoOrganAdresa& org = m_data->GetOrganAdresa(prijemce.org_id);
            pridejRadky(platba.c_nazev1_4, {org.organizace.GetNazev(), org.FormatMistoAdresy()});
        } else {
            pridejRadky(platba.c_nazev1_4, {medium.nazev});
        }
        platba.c_kratce = prijemce.zkratka_banky;
        platba.c_var_symbol = prijemce.varsymb;
        platba.c_konst_symbol = prijemce.konsymb;
        platba.c_spec_symbol = prijemce.specsymb;
    }
    // Other kinds keep the variable symbol of the receiving connection.
    if (medium.GetDruh() != 2)
        return;
    // A Česká pošta batch is known by the client number, the day it is handed over and the
    // file number. A variable symbol holds digits only: a short client number is filled with
    // zeros, as the bank codes of the medium rules are.
    if (platba.datum.GetStatus() != COleDateTime::valid) {
        platba.c_var_symbol.clear();
        return;
    }
    // The handover day is the item's date moved by datum_predani working days. Client number 123,
    // handover on 7 March and file 5 give 0123, 03, 07 and 05, so 0123030705; of a longer client
    // number the last four characters are used.
    const COleDateTime den = AddPracovniDny(platba.datum, medium.datum_predani);
    platba.c_var_symbol = QStringLiteral("%1%2%3%4")
                              .arg(medium.cislo_klienta.right(4), 4, QLatin1Char('0'))
                              .arg(den.GetMonth(), 2, 10, QLatin1Char('0'))
                              .arg(den.GetDay(), 2, 10, QLatin1Char('0'))
                              .arg(medium.soubor_next, 2, 10, QLatin1Char('0'));
}

// Call before SetStranyZMedia when the medium is of kind 2, since that method reads platba.datum.
void CBoZdroj::SetDatumyZMedia(const CAoSberneMedium& medium, CAoPlatba& platba) const
{
    platba.datum = medium.GetDatumVyplaty(*this);
    platba.splatnost = medium.GetDatumTransakce(*this);
}

// Differs from the other overload in the due date, which here depends on the payment class.
void CBoZdroj::SetDatumyZMedia(const CAoSberneMedium& medium, CAoPlatba& platba,
                               quint16 trida) const
{
    platba.datum = medium.GetDatumVyplaty(*this);
    platba.splatnost = medium.GetDatumPrevodu(*this, trida);
}

// Gives the date stored for the month being processed, whereas the Konfig getters below read the
// configuration. Both a run state and a month context are needed; without either the date is
// empty.
COleDateTime CBoZdroj::GetDatumMesice(Vyplata vyplata) const
{
    CBoCasovyStav* stav = GetStavBehu();
    const CBoMesicKontext* kontext = FindKontext();
    if (!stav || !kontext)
        return prazdneDatum();
    const CAoStavMes::Hodnoty mesic = stav->GetStavMesHodnoty(kontext->GetObdobi());
    switch (vyplata) {
    case Vyplata::Zalohy:
        return mesic.vypzal;
    case Vyplata::Vyuctovani:
        return mesic.vyuct;
    case Vyplata::Vyuctovani1:
        return mesic.vyuctpred;
    }
    return prazdneDatum();
}

// Without a month context the period does not count as past, so DoplnDatumVyplaty may still fill
// in a date.
bool CBoZdroj::IsMinuleObdobi() const
{
    const CBoMesicKontext* kontext = FindKontext();
    return kontext && kontext->IsMinuleObdobi();
}

COleDateTime CBoZdroj::GetDatumVyplatyKonfig() const
{
    CBoCasovyStav* stav = GetStavBehu();
    return stav ? stav->GetKonfigRef().GetDatumVyplaty() : prazdneDatum();
}

COleDateTime CBoZdroj::GetDatumVyplatyPredKonfig() const
{
    CBoCasovyStav* stav = GetStavBehu();
    return stav ? stav->GetKonfigRef().GetDatumVyplatyPred() : prazdneDatum();
}

COleDateTime CBoZdroj::GetDatumZalohyKonfig() const
{
    CBoCasovyStav* stav = GetStavBehu();
    return stav ? stav->GetKonfigRef().GetDatumZalohy() : prazdneDatum();
}

// Without a run state there is no configuration to count with, and the date comes back unmoved.
COleDateTime CBoZdroj::AddPracovniDny(const COleDateTime& datum, int n) const
{
    CBoCasovyStav* stav = GetStavBehu();
    return stav ? stav->GetKonfigRef().AddPracovniDny(datum, n) : datum;
}

// Without report storage the answer is 0 days.
qint32 CBoZdroj::GetSplatDnyFirmy(quint16 kod) const
{
    return m_sestavy ? CDBSestavyPlatby(*m_sestavy).GetPlatbyKonfig().GetSplatDnyFirmy(kod) : 0;
}
