/*
 * Assembles value structs from the page controllers that are present and hands them to the firm's
 * data layer. Saving one component builds a full definition and its texts, then updates or inserts
 * one row. Saving a group builds a change with flags and masks plus a set of values and applies
 * both to a code range; the two halves read the same pages and have to agree. The catalogue in
 * memory is touched only after the database call, so it follows the stored rows.
 */
#include "forms/CBoSlozPopisZapis.h"

#include "db/CDaoZulpasDataFirma.h"
#include "forms/CBoKSlozPopis1Wiz.h"
#include "forms/CBoKSlozPopis2Wiz.h"
#include "forms/CBoKSlozPopis3Wiz.h"
#include "forms/CBoKSlozPopis4Wiz.h"
#include "forms/CBoKSlozPopis5Wiz.h"
#include "forms/CBoKSlozPopis6Wiz.h"
#include "forms/CBoKSlozPopis7Wiz.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"

namespace {

// Every component made in the sheet is listed among the definitions.
constexpr quint16 kInfoNova = 0x08;
// Together 0x30: the information bits a group change from the accounting page may overwrite;
// SestavZmenu passes them as the mask.
constexpr quint16 kInfoUcetnictvi = 0x10 | 0x20;
// An account argument that the range writers leave as stored.
constexpr qint32 kUcetBeze = -1;
// Summation bits "Zápočty" offers in group settings: overtime, further salary and standby
// bases always; the six interval bits only for a sub-group of interval components.
constexpr quint32 kSumaceSkupiny = 0x100 | 0x40 | 0x1000;
constexpr quint32 kSumaceIntervaly = 0x01 | 0x02 | 0x04 | 0x08 | 0x10 | 0x20;

// Maps language 0 to 1, so that a component's texts are never stored under language 0.
quint8 jazykUzivatele(const CBoFormKontext& kontext)
{
    const quint8 jazyk = kontext.GetUzivatel().GetJazyk();
    return jazyk == 0 ? 1 : jazyk;
}

} // namespace

// Without page 1 the code is 0, which UlozitSlozku takes as nothing to store.
quint16 CBoSlozPopisZapis::GetKod() const
{
    return m_stranky.zakladni ? m_stranky.zakladni->GetKodUlozeni() : 0;
}

// Layers the definition: stored values first, then page 1, then the other pages that exist. With
// no page 1 the result is a default-constructed struct, so a caller has to check for the page
// itself, as UlozitSlozku does.
CDaoPopisSlozkaHodnoty CBoSlozPopisZapis::SestavDefinici() const
{
    CDaoPopisSlozkaHodnoty d;
    const CBoKSlozPopis1Wiz* p1 = m_stranky.zakladni;
    if (!p1)
        return d;
    const CAoPopisSlozka* puvodni = p1->GetDefinice();
    if (puvodni) {
        // What no page edits stays as stored.
        d.infsumace = puvodni->infsumace;
        d.infkategor = puvodni->infkategor;
        d.default_info = puvodni->default_info;
        d.default_str = puvodni->default_str;
        d.default_cin = puvodni->default_cin;
        d.default_zak = puvodni->default_zak;
        // This and the next field are replaced below when their statistics pages exist; the copy
        // counts only without them.
        d.infstatist = puvodni->infstatist;
        d.infstat104 = puvodni->infstat104;
    }
    d.vypocet = p1->m_vypocet;
    d.danzapocet = p1->GetDanZapocet();
    d.sazbaproc = p1->GetSazbaProc();
    // One word travels through the pages: each ApplyInformace gets what the previous step
    // returned, so the calls must stay chained for earlier edits to survive.
    quint16 informace = p1->GetInformace();
    if (m_stranky.ucetnictvi)
        informace = m_stranky.ucetnictvi->ApplyInformace(informace);
    if (m_stranky.zapocty)
        informace = m_stranky.zapocty->ApplyInformace(informace);
    // Set after the pages have had their turn, so none of them can drop the bit. A new component
    // whose pages give 0x30 is stored with 0x38; an existing one keeps what the pages returned.
    if (!puvodni)
        informace |= kInfoNova;
    d.informace = informace;
    if (m_stranky.zapocty) {
        d.infsumace = m_stranky.zapocty->ApplyInfSumace(d.infsumace);
        d.infkategor = m_stranky.zapocty->ApplyInfKategor(quint16(d.infkategor));
    }
    if (m_stranky.statistiky)
        d.infstatist = m_stranky.statistiky->GetInfStatist();
    if (m_stranky.statistika104)
        d.infstat104 = m_stranky.statistika104->GetInfStat104();
    if (m_stranky.ucetnictvi) {
        d.dat_ucet_kod = m_stranky.ucetnictvi->m_ucetMd;
        d.dal_ucet_kod = m_stranky.ucetnictvi->m_ucetDal;
    } else if (puvodni) {
        // Without the accounting page the stored accounts have to be carried over here, or the
        // update would get the struct's defaults instead.
        d.dat_ucet_kod = puvodni->dat_ucet_kod;
        d.dal_ucet_kod = puvodni->dal_ucet_kod;
    }
    if (m_stranky.rozpocet) {
        // ApplyTexty fills a CAoPopisSlozka, not the value struct, so a scratch object carries the
        // eight budget texts across.
        CAoPopisSlozka texty;
        m_stranky.rozpocet->ApplyTexty(texty);
        d.rozp_kapitola = texty.rozp_kapitola;
        d.rozp_kompetent = texty.rozp_kompetent;
        d.rozp_paragraf = texty.rozp_paragraf;
        d.rozp_podpoloz = texty.rozp_podpoloz;
        d.rozp_polozka = texty.rozp_polozka;
        d.rozp_ucelzdroj = texty.rozp_ucelzdroj;
        d.rozp_zazpoloz = texty.rozp_zazpoloz;
        d.rozp_akce = texty.rozp_akce;
    }
    if (m_stranky.vychozi) {
        d.default_sazba = m_stranky.vychozi->m_slovoSazba;
        d.default_pocjed = m_stranky.vychozi->m_slovoJednotky;
        d.default_org = m_stranky.vychozi->m_prijemce;
    } else if (puvodni) {
        d.default_sazba = puvodni->default_sazba;
        d.default_pocjed = puvodni->default_pocjed;
        d.default_org = puvodni->default_org;
    }
    return d;
}

CDaoPopisSlozkaTexty CBoSlozPopisZapis::SestavTexty(quint8 jazyk) const
{
    CDaoPopisSlozkaTexty t;
    t.jazyk = jazyk;
    if (const CBoKSlozPopis1Wiz* p1 = m_stranky.zakladni) {
        t.mnemo = p1->m_mnemo;
        t.nazev = p1->m_nazev;
        t.zkratka = p1->m_zkratka;
        // Only the first character is kept, so "ab" gives 'a'. The empty test is needed because
        // front() must not be called on an empty string.
        t.zkrklav = p1->m_klavesa.isEmpty() ? QChar() : p1->m_klavesa.front();
    }
    return t;
}

// Sets a flag for each page that exists and has its group box ticked. With nothing ticked the
// change stays as constructed, which UlozitSkupinu detects through IsEmpty.
CDaoPopisSlozkaZmena CBoSlozPopisZapis::SestavZmenu(bool intervaly) const
{
    CDaoPopisSlozkaZmena z;
    if (const CBoKSlozPopis2Wiz* p2 = m_stranky.ucetnictvi; p2 && p2->IsCelaSkupina()) {
        z.informace = true;
        z.maska1 = kInfoUcetnictvi;
        // Starting from 0 leaves out the stored word of any single component, which must not
        // spread over the range.
        z.bity1 = p2->ApplyInformace(0);
    }
    if (m_stranky.rozpocet && m_stranky.rozpocet->IsCelaSkupina())
        z.rozpocet = true;
    if (m_stranky.statistiky && m_stranky.statistiky->IsCelaSkupina())
        z.infstatist = true;
    if (m_stranky.statistika104 && m_stranky.statistika104->IsCelaSkupina())
        z.infstat104 = true;
    if (const CBoKSlozPopis5Wiz* p5 = m_stranky.zapocty; p5 && p5->IsCelaSkupina()) {
        z.sumace = true;
        z.maska2 = 0;
        z.bity2 = 0;
        // The mask is 0x1140, or 0x117F with the interval bits. If the page returned 0x141 without
        // intervals, the & below leaves 0x140, so a bit outside the mask never reaches the range
        // writer.
        z.maska3 = kSumaceSkupiny | (intervaly ? kSumaceIntervaly : 0);
        z.bity3 = p5->ApplyInfSumace(0) & z.maska3;
    }
    return z;
}

// Budget and statistics values are filled in whenever their page exists, ticked or not, because
// the flags from SestavZmenu say whether they apply.
CDaoPopisSlozkaHodnoty CBoSlozPopisZapis::SestavHodnotySkupiny() const
{
    CDaoPopisSlozkaHodnoty h;
    // Accounts are marked by value, so -1 has to be in place before a ticked page may replace it.
    h.dat_ucet_kod = kUcetBeze;
    h.dal_ucet_kod = kUcetBeze;
    if (const CBoKSlozPopis2Wiz* p2 = m_stranky.ucetnictvi; p2 && p2->IsCelaSkupina()) {
        h.dat_ucet_kod = p2->m_ucetMd;
        h.dal_ucet_kod = p2->m_ucetDal;
    }
    if (m_stranky.rozpocet) {
        CAoPopisSlozka texty;
        m_stranky.rozpocet->ApplyTexty(texty);
        h.rozp_kapitola = texty.rozp_kapitola;
        h.rozp_kompetent = texty.rozp_kompetent;
        h.rozp_paragraf = texty.rozp_paragraf;
        h.rozp_podpoloz = texty.rozp_podpoloz;
        h.rozp_polozka = texty.rozp_polozka;
        h.rozp_ucelzdroj = texty.rozp_ucelzdroj;
        h.rozp_zazpoloz = texty.rozp_zazpoloz;
        h.rozp_akce = texty.rozp_akce;
    }
    if (m_stranky.statistiky)
        h.infstatist = m_stranky.statistiky->GetInfStatist();
    if (m_stranky.statistika104)
        h.infstat104 = m_stranky.statistika104->GetInfStat104();
    return h;
}

// The casts give the differing page pointers one element type for the list, and a null pointer
// stays null through them. In group settings page 1 is absent, so the accounting page is the first
// candidate.
const CBoFormKontext* CBoSlozPopisZapis::kontext() const
{
    for (const CAoKontrolaData* stranka :
         {static_cast<const CAoKontrolaData*>(m_stranky.zakladni),
          static_cast<const CAoKontrolaData*>(m_stranky.ucetnictvi),
          static_cast<const CAoKontrolaData*>(m_stranky.rozpocet),
          static_cast<const CAoKontrolaData*>(m_stranky.statistiky),
          static_cast<const CAoKontrolaData*>(m_stranky.zapocty),
          static_cast<const CAoKontrolaData*>(m_stranky.vychozi),
          static_cast<const CAoKontrolaData*>(m_stranky.statistika104)})
        if (stranka)
            return &stranka->GetKontext();
    return nullptr;
}

bool CBoSlozPopisZapis::UlozitSlozku() const
{
    const CBoKSlozPopis1Wiz* p1 = m_stranky.zakladni;
    const quint16 kod = GetKod();
    if (!p1 || kod == 0)
        return false;
    const CBoFormKontext& k = p1->GetKontext();
    CBoCasovyStav* stav = k.GetCasovyStav();
    if (!stav || !k.GetData<CDaoZulpasDataFirma>())
        return false;
    // Both structs are finished before the transaction opens, so the lambda holds nothing but the
    // write.
    const CDaoPopisSlozkaHodnoty definice = SestavDefinici();
    const CDaoPopisSlozkaTexty texty = SestavTexty(jazykUzivatele(k));
    const qint32 firma = k.GetFirmaId();
    CDaoZulpasDataFirma& data = *k.GetData<CDaoZulpasDataFirma>();
    const bool ulozeno = ZapisVTransakci(*stav, [&] {
        if (p1->GetDefinice())
            data.UpdatePopisSlozka(firma, kod, definice, texty);
        else
            data.InsertPopisSlozka(firma, kod, definice, texty);
        return true;
    });
    if (!ulozeno)
        return false;
    // Reached only after a successful write, so a failed one leaves the catalogue as it was.
    CBoSlozkyStav& slozky = k.GetSlozkyStav();
    slozky.SetPopis(kod, definice);
    slozky.SetText(kod, texty.mnemo, texty.nazev, texty.zkratka, texty.zkrklav);
    return true;
}

bool CBoSlozPopisZapis::UlozitSkupinu(quint16 od, quint16 do_, bool intervaly) const
{
    const CDaoPopisSlozkaZmena zmena = SestavZmenu(intervaly);
    const CBoFormKontext* k = kontext();
    if (!k || !k->GetCasovyStav() || zmena.IsEmpty())
        return false;
    CDaoZulpasDataFirma* data = k->GetData<CDaoZulpasDataFirma>();
    if (!data)
        return false;
    const CDaoPopisSlozkaHodnoty h = SestavHodnotySkupiny();
    data->ChangePopisSlozkaRange(k->GetFirmaId(), zmena, od, do_, h);
    // The catalogue takes the rows as the database now holds them, so that no value the
    // change leaves alone differs between the two.
    data->LoadPopisSlozkaH(k->GetFirmaId(), k->GetSlozkyStav());
    return true;
}

bool CBoSlozPopisZapis::JePouzita(const CBoFormKontext& kontext, quint16 kod)
{
    // Expects a context that has firm data, as the pointer is used directly.
    return kontext.GetData<CDaoZulpasDataFirma>()->CountPopisSlozkaUsage(kontext.GetFirmaId(),
                                                                         kod) > 0;
}

// Does no usage check of its own; JePouzita answers that and has to be asked beforehand.
void CBoSlozPopisZapis::Smazat(const CBoFormKontext& kontext, quint16 kod)
{
    ZapisVTransakci(*kontext.GetCasovyStav(), [&] {
        kontext.GetData<CDaoZulpasDataFirma>()->DeletePopisSlozka(kod, kontext.GetFirmaId());
        return true;
    });
    kontext.GetSlozkyStav().RemoveSlozka(kod);
}
