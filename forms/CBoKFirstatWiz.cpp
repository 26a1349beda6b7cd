/*
 * Keeps one year's statistics codes in fields and moves them between the page and that year's row
 * of the statistics state. LoadRok sets the year and fills the fields, and Save later writes to
 * that same year, so it has to run first. In the guided set-up Save also clears the set-up stage
 * and has the document log in again, while ClearResults drops the firm. The LAU1 code is worked
 * out from the NUTS code on loading and on each change of it, and is not among the values saved.
 */
#include "forms/CBoKFirstatWiz.h"

#include "common/CItemSink.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IFirmaDokument.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/rules/KodyKlasifikace.h"

#include <initializer_list>
#include <utility>

namespace {

// "<nezadáno>": no choice.
constexpr int kFirstatNezadano = 6528;

using FirstatPolozky = std::initializer_list<std::pair<int, quint16>>;

// Item texts (string ids) and their codes.
constexpr FirstatPolozky kFirstatVlastnictvi = {
    {kFirstatNezadano, 0}, {11762, 1}, {11763, 2}, {11764, 3}, {11765, 4}};
// The code stored is not the position in the list: the second entry here stores 5, and the last of
// the seven entries of the next table stores 9.
constexpr FirstatPolozky kFirstatKlasifikace = {{kFirstatNezadano, 0}, {11953, 5}, {11954, 6}};
constexpr FirstatPolozky kFirstatSmlouva = {
    {kFirstatNezadano, 0}, {11766, 1}, {11767, 2}, {11768, 3}, {11769, 4}, {11770, 5}, {11771, 9}};
constexpr FirstatPolozky kFirstatZakon = {{kFirstatNezadano, 0}, {6717, 1}, {6718, 2}};
constexpr FirstatPolozky kFirstatDruhOrg = {
    {kFirstatNezadano, 0}, {6712, 1}, {6713, 2}, {6714, 3}, {6715, 4}, {6716, 5}};

} // namespace

CBoKFirstatWiz::CBoKFirstatWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    m_obdobi = CAoObdobi();
    // Virtual calls in a constructor do not reach a derived class; the qualified name makes that
    // plain.
    CBoKFirstatWiz::SetDefaults();
}

// Resets the codes and texts only. The year in m_obdobi and the guided flag stay, so the
// controller still knows which row it works on.
void CBoKFirstatWiz::SetDefaults()
{
    m_vlast = m_mzak = m_limd = 0;
    m_ksml = 0;
    m_okres = m_prfor = m_kzam5 = 0;
    m_nuts.clear();
    m_lau1.clear();
    m_utvar.clear();
    m_nace.clear();
    m_okec.clear();
    m_icz.clear();
    m_rozpocZam = m_rozpocPlat = m_rozpocMimo = 0;
}

void CBoKFirstatWiz::NacistRadek(const CAoStavStat& radek)
{
    const CAoStavStat::Kody& kody = radek.kody;
    m_vlast = kody.stat_vlast;
    m_mzak = kody.stat_mzak;
    m_limd = kody.stat_limd;
    m_ksml = kody.stat_ksml;
    // These three codes are stored signed but kept unsigned in the fields. The casts here and in
    // Save undo each other: a stored -25536 is shown as 40000 and is saved as -25536 again.
    m_okres = quint16(kody.stat_okres);
    m_kzam5 = quint16(kody.stat_kzam5);
    m_prfor = quint16(kody.stat_prfor);
    m_nuts = radek.texty.stat_nuts;
    m_utvar = radek.texty.stat_utvar;
    m_nace = radek.texty.stat_nace;
    m_okec = radek.texty.stat_okec;
    m_icz = radek.texty.stat_icz;
    m_rozpocZam = radek.rozpocet.rozpoc_zam;
    m_rozpocPlat = radek.rozpocet.rozpoc_plat;
    m_rozpocMimo = radek.rozpocet.rozpoc_mimo;
    // Has to follow the reading of m_nuts, from which it is derived.
    m_lau1 = PrevedKodOkresu(m_nuts);
}

void CBoKFirstatWiz::LoadRok(const CAoObdobi& obdobi)
{
    m_obdobi = obdobi;
    // Only the year counts in the search, so two months of one year find the same row. Without a
    // period state the outcome is the same as for a year without a row: the fields keep their
    // values.
    const CAoStavStat* radek =
        GetKontext().GetCasovyStav() ? GetKontext().GetStavStat().Find(obdobi.rok) : nullptr;
    if (radek)
        NacistRadek(*radek);
    else
        MarkModified();
}

int CBoKFirstatWiz::Validate(int)
{
    return 0;
}

int CBoKFirstatWiz::Save(int)
{
    const CBoFormKontext& k = GetKontext();
    // A read-only page writes nothing and still answers 0, which the caller also gets after a
    // successful save.
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = k.GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    CAoStavStat::Hodnoty hodnoty;
    // The braces fill the structures by position, and here m_kzam5 stands before m_prfor. A
    // changed order would still compile and would store the codes under each other's names.
    hodnoty.kody = {quint8(m_vlast), quint8(m_mzak),  quint8(m_limd), m_ksml,
                    qint16(m_okres), qint16(m_kzam5), qint16(m_prfor)};
    hodnoty.texty = {m_nuts, m_utvar, m_nace, m_okec, m_icz};
    hodnoty.rozpocet = {m_rozpocZam, m_rozpocPlat, m_rozpocMimo};
    const quint16 rok = m_obdobi.rok;
    // The statistics row and the version word share one transaction, so the set-up cannot count as
    // finished without the codes.
    const bool zapsano = ZapisVTransakci(*stav, [&] {
        k.GetStavStat().SetAll(true, rok, hodnoty);
        if (m_bPruvodce) {
            // The set-up stage lives in the upper half of the version word: the last page
            // clears it, which marks the firm's set-up as finished.
            CDaoZulpasDataPrihlaseni* data = k.GetData<CDaoZulpasDataPrihlaseni>();
            const qint32 firma = k.GetFirmaId();
            // Only the lower 16 bits are the version proper. For example 0x00030012 has stage 3 in
            // its upper half and is stored as 0x0012; with an upper half of 0 nothing is written.
            const qint32 verze = data->GetVerzeFirmy(firma);
            if ((quint32(verze) >> 16) != 0)
                data->SetVerzeFirmy(firma, verze & 0xFFFF);
        }
        return true;
    });
    // A write that did not succeed leaves the page marked as changed and the guided sequence where
    // it was.
    if (!zapsano)
        return kKodBezZpravy;
    SetModified(false);
    if (m_bPruvodce) {
        // The last page of the new firm's set-up: the sequence ends and the clerk logs in to
        // the finished firm again.
        AdvanceGuidedStep();
        if (IFirmaDokument* dokument = GetFirmaDokument())
            dokument->PrihlasitZnovu();
    }
    return 0;
}

int CBoKFirstatWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    if (m_bPruvodce)
        if (CBoCasovyStav* stav = GetKontext().GetCasovyStav())
            stav->ResetFirma();
    return 0;
}

int CBoKFirstatWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A control that already has items is left alone, so repeated calls do not double its list. It
    // answers 1 like a newly filled one, and a missing control answers 0.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return prvek ? 1 : 0;
    KontrolaPrvekSink sink(*prvek);
    const auto naplnit = [&](FirstatPolozky polozky) {
        for (const auto& [textId, kod] : polozky)
            AddComboItemIdWord(&sink, textId, kod);
        return 1;
    };
    switch (controlId) {
    case kIdVlastnictvi:
        return naplnit(kFirstatVlastnictvi);
    case kIdKlasifikace:
        return naplnit(kFirstatKlasifikace);
    case kIdKolektivniSmlouva:
        return naplnit(kFirstatSmlouva);
    case kIdZakon:
        return naplnit(kFirstatZakon);
    case kIdDruhOrganizace:
        return naplnit(kFirstatDruhOrg);
    case kIdPravniForma: {
        // Without a period state the list stays empty but the control still counts as set up.
        // Because it is empty, a later call gets past the check above and can fill it.
        if (!GetKontext().GetCasovyStav())
            return 1;
        CDaoZulpasDataPrihlaseni* data = GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
        const qint32 firma = GetKontext().GetFirmaId();
        // The fill must come before the test below, which looks for m_prfor among the codes in the
        // control. The year should be loaded by then, as a later change of m_prfor adds no entry.
        data->FillComboUzivCiselnik(&sink, firma, kCiselnikPravniForem);
        // A cancelled legal form that is still stored stays shown.
        if (!prvek->m_data.contains(qint32(m_prfor)))
            data->AddComboUzivCiselnik(&sink, kCiselnikPravniForem, m_prfor);
        return 1;
    }
    // The other controls have no list to fill here.
    default:
        return 0;
    }
}

int CBoKFirstatWiz::OnNutsChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    // The exchange runs first, so that the conversion sees the new NUTS code. LAU1 is worked out
    // again in either direction and whatever the result, which goes back to the caller unchanged.
    const int kod = ExchangeValue(smer, hodnota, typ, pole);
    m_lau1 = PrevedKodOkresu(m_nuts);
    return kod;
}
