/*
 * Edits one advance or deduction item of an employee's month and carries it between the payroll
 * engine, the form and exchange records. An item is loaded, started anew or imported, Refresh
 * works out the derived figures, and Validate and Save hand the result to the engine. Two sets of
 * values live side by side: raw fields shaped like CBoSrazkaS and the m_ fields that the form
 * edits, with StoreSrazka as the bridge back to the raw ones. What a raw field means depends on
 * the calculation kind from GetVypocet, so the switches that load, default, import and store must
 * agree. The payee is held in m_adresa and m_organizace, chosen by zpusob and the target id.
 */
#include "forms/CAoKSrazkaSData.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaData.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMesRozhodnutiPomeru.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "platform/StringTable.h"

#include <vector>

namespace {

// Null without a period state. Callers take that as having no engine and skip their step or return
// an empty result.
CBoMzdyStroj* srazkaStroj(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? &kontext.GetMzdyStroj() : nullptr;
}

// Code 0 stands for no item chosen. A true result also tells the caller that a period state
// exists, so GetSlozkyStav may be asked about the code straight afterwards.
bool srazkaKodZnamy(const CBoFormKontext& kontext, quint16 kod)
{
    return kod != 0 && kontext.GetCasovyStav() && kontext.GetSlozkyStav().ExistsSlozka(kod);
}

bool isPenzijni(quint8 v)
{
    return IsVypocet(v, VypocetSkupina::PrispevekPojisteni);
}

// Exchange-record numbers: the text read as a decimal integer, an empty text giving 0.
qint64 cisloPole(const CAoVeta& veta, int index)
{
    // A field past the end of the record reads as 0 as well, and so does a text that is not a
    // number, because toLongLong returns 0 when it fails.
    return index < veta.size() ? veta[index].trimmed().toLongLong() : 0;
}

CDaoZulpasDataPracovnik* srazkaData(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataPracovnik>() : nullptr;
}

bool zadano(const CAoVeta& veta, int index)
{
    return IsVetaPoleZadano(veta, index, nullptr);
}

} // namespace

CAoKSrazkaSData::CAoKSrazkaSData(const CBoFormKontext& kontext) : m_kontext(kontext)
{
    // Has to come before Reset, which does not set kod but looks it up to derive m_bTrvale and
    // informace.
    kod = 0;
    Reset();
}

// Keeps just a pointer to the controller, which therefore has to outlive this object.
CAoKSrazkaSData::CAoKSrazkaSData(const CAoKontrolaData& vlastnik) : m_pVlastnik(&vlastnik)
{
    kod = 0;
    Reset();
}

// With an owner the context is asked of it at each call, so this object follows the controller's
// context instead of the one held in m_kontext.
CBoFormKontext CAoKSrazkaSData::GetKontext() const
{
    return m_pVlastnik ? m_pVlastnik->GetKontext() : m_kontext;
}

// Keeps kod, since the permanent flag is derived from it. The month and item pointers are dropped,
// so a caller that goes on working with a month has to set m_pracMes again afterwards.
void CAoKSrazkaSData::Reset()
{
    m_bUlozit = 1;
    m_adresa.Reset();
    m_organizace.Reset();
    m_bJenPlna = 0;
    m_typPujcky = 0;
    m_bPrispevek2 = 0;
    m_bDoplatek = 0;
    m_bProcento3 = 0;
    m_bProcento2 = 0;
    m_vylouceni.fill(0);
    m_druhSrazky = 6;
    m_tridaSrazky = 0x30;
    m_pocetVyzivovanych = 0;
    m_posuzovanyPrijem = m_nezabavitelna = m_zabavitelna = m_tretina = m_plneZabavitelna = 0;
    m_posledni = CAoObdobi();
    m_datum = InitDatumNull();
    m_bPrepsat = 1;
    m_bZrusit = 0;
    m_pracMes = m_pracMesVypocet = nullptr;
    m_polozka = nullptr;
    cislo = 0;
    cislo_obj = 0;
    m_bTrvale = srazkaKodZnamy(GetKontext(), kod) && GetKontext().GetSlozkyStav().IsInformace80(kod)
                    ? 1
                    : 0;
    // Bit 0x80 is the permanent flag and bit 0x2 the reverse of m_bJenPlna, the same reading that
    // LoadSrazka uses; m_bJenPlna is 0 here, so 0x2 is set.
    informace = m_bTrvale ? 0x82 : 0x2;
    relace_info = 0;
    infoauto = 0;
    zpusob = 0;
    m_cil = m_cilVyplaty = m_cilOrganizace = m_cilAdresa = m_cilBanka = 0;
    m_zpusobVyplaty = 0;
    poznamka.clear();
    m_radek1.clear();
    cislo_zdroj = 0;
    cislo_stred = cislo_cinnost = 0;
    cislo_zakazka = 0;
    sazba_mes = sazba_hod = sazba_ext = 0;
    m_sazbaProc = m_urok = 0;
    m_radek2.clear();
    m_radek3.clear();
    m_bRadek2RC = m_bRadek3RC = 0;
    hodnota = m_castka = minhod = m_minula = exthod = m_jinde = sazba = m_srazka = 0;
    pocjed = m_celkem = m_prispevek = pocdal = m_pocdal = 0;
    m_naJednotku = m_jednotek = m_procento = 0;
    ClearValuta();
    m_menaText.clear();
    m_popisVzor.clear();
    m_popis.clear();
}

int CAoKSrazkaSData::Cancel()
{
    Reset();
    kod = 0;
    return 0;
}

quint8 CAoKSrazkaSData::GetVypocet() const
{
    return GetKontext().GetCasovyStav() ? GetKontext().GetSlozkyStav().GetVypocet(kod) : 0;
}

// Codes below 5000 are looked for among the month's advances, the others among its deductions, and
// items whose odkud is not 0 are passed over. The result points into the month's own list, so it
// must not be held across a change of that list.
CBoSrazkaS* CAoKSrazkaSData::FindPolozka(quint16 k) const
{
    if (!m_pracMes)
        return nullptr;
    for (CBoSrazkaS& p : k < 5000 ? m_pracMes->m_zalohy : m_pracMes->m_srazky)
        if (p.odkud == 0 && p.kod == k)
            return &p;
    return nullptr;
}

QString CAoKSrazkaSData::GetRadek(const QString& text, int radek)
{
    const QStringList radky = text.split(u'\n');
    return radek < radky.size() ? radky[radek] : QString();
}

// The year takes the low 16 bits, the month the next 8 and the day the top 8: 15 March 2024
// becomes 0x0F0307E8. A date that is not valid packs to 0. The number goes into pocjed, so the
// layout is part of the stored data.
qint32 CAoKSrazkaSData::PackDatum(const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return 0;
    return qint32(quint32(datum.GetYear()) | (quint32(datum.GetMonth()) << 16) |
                  (quint32(datum.GetDay()) << 24));
}

COleDateTime CAoKSrazkaSData::UnpackDatum(qint32 hodnota)
{
    const quint32 h = quint32(hodnota);
    return InitDatum(quint16(h & 0xffff), quint16((h >> 16) & 0xff), quint16(h >> 24));
}

// Just the first eight dependants have an exclusion mark; from the ninth on they count without
// one. Ten dependants with marks 0 and 3 set give 8.
int CAoKSrazkaSData::GetPocetVyzivovanych() const
{
    int pocet = 0;
    for (int i = 0; i < m_pocetVyzivovanych; ++i)
        if (i >= 8 || !m_vylouceni[size_t(i)])
            ++pocet;
    return pocet;
}

void CAoKSrazkaSData::PrepareNew(quint16 k, CBoPracMes* mesic)
{
    m_adresa.LoadOrganizace(0, GetKontext());
    m_organizace.Reset();
    // Set before Reset so that the permanent flag is derived from the new code and not from the
    // previous one.
    kod = k;
    // Reset empties m_adresa, so the block loaded above is carried across it in a copy.
    const CAoKSrazkaAData adresa = m_adresa;
    Reset();
    m_adresa = adresa;
    // These follow Reset because it clears the month and sets the deduction kind and class to 6
    // and 0x30. A new item starts with 2 and 0x10, a pair that NormalizeTrida keeps together.
    m_pracMes = mesic;
    m_druhSrazky = 2;
    m_tridaSrazky = 0x10;
    m_mesic = 0;
}

void CAoKSrazkaSData::InitSrazka(quint16 k, CBoPracMes* mesic)
{
    PrepareNew(k, mesic);
    // A new pay-out deduction is paid as the firm pays out by default.
    if (GetVypocet() == Vypocet::SRAZKY_VYPLATA && GetKontext().GetCasovyStav())
        zpusob = GetKontext().GetKonfig().zpusvyplaty;
    // Needs the month set by PrepareNew, because the pay-out item is searched for in it. The
    // method and target found are kept for IsVyplataStejna.
    m_cilVyplaty = GetZpusobVyplaty(m_zpusobVyplaty);
    CAoPopisSlozka popis;
    if (srazkaKodZnamy(GetKontext(), kod) && GetKontext().GetSlozkyStav().FindPopis(kod, popis)) {
        // A 0 in the item's description means that it has no default, and the value left by Reset
        // stays.
        if (popis.default_pocjed != 0)
            pocjed = popis.default_pocjed;
        if (popis.default_sazba != 0)
            sazba = popis.default_sazba;
        if (popis.default_org != 0) {
            // A default organisation replaces the pay-out method chosen above. The method and the
            // target both have to be set before ApplyOrganizace, which otherwise empties the
            // blocks.
            zpusob = 5;
            m_cil = m_cilOrganizace = popis.default_org;
            ApplyOrganizace();
        }
    }
    // Moves the raw defaults into the form's fields. StoreSrazka later overwrites sazba and pocjed
    // from those fields, so without this step the defaults would be lost.
    SetVychoziHodnoty(GetVypocet(), sazba, pocjed, 0);
    // A new item starts without a currency: the clerk chooses it, and its rate and texts follow.
    ClearValuta();
}

// Sets just the fields that the kind uses and relies on Reset for the rest. The scale has to match
// LoadHodnoty and StoreSrazka: for ZALOHY_PLUS a rate of 150000 is shown as 1500 and stored as
// 150000 again, while for SRAZKY_KCSJED 4550 is shown as 45.5 per unit.
void CAoKSrazkaSData::SetVychoziHodnoty(quint8 v, qint32 s, qint32 pj, qint32 pd)
{
    switch (v) {
    case Vypocet::ZALOHY_DATPLUS:
    case Vypocet::ZALOHY_DATMINUS:
    case Vypocet::ZALOHY_MINUS:
        break;
    case Vypocet::ZALOHY_PLUS:
    case Vypocet::ZALOHY_PLUS_KRAT:
        m_srazka = s / 100;
        m_celkem = pj;
        break;
    case Vypocet::POHLED_PENZPRAC:
    case Vypocet::POHLED_PENZZAMT:
        m_srazka = s / 100;
        m_procento = pd / 100.0;
        break;
    case Vypocet::POHLED_ZIVPPRAC:
    case Vypocet::POHLED_ZIVPZAMT:
        m_srazka = s / 100;
        break;
    case Vypocet::SRAZKY_PROCHRUBA:
    case Vypocet::SRAZKY_PROCCISTA:
    case Vypocet::SRAZKY_PROCCIDAV:
    case Vypocet::SRAZKY_PROCCIS_PRJ:
        m_srazka = s;
        m_celkem = pj;
        m_pocdal = pd;
        m_sazbaProc = s / 100.0;
        break;
    case Vypocet::SRAZKY_KCSJED:
    case Vypocet::SRAZKY_KCKUS_STRAV:
        m_jednotek = pj / 100.0;
        m_naJednotku = s / 100.0;
        break;
    case Vypocet::SRAZKY_SRAZKAOSR:
        m_srazka = s;
        m_celkem = pj;
        NormalizeTrida();
        break;
    case Vypocet::SRAZKY_VALUTA:
        m_procento = pd / 100.0;
        m_naJednotku = s / 100.0;
        // The count argument stands for the currency in this call; a stored item carries its
        // currency in cislo_obj.
        m_mena = quint16(pj);
        LoadTextyMeny();
        break;
    default:
        m_srazka = s;
        m_celkem = pj;
        break;
    }
}

// Deduction kinds 2 and 4 have fixed classes, 0x10 and 0x20, and any other kind is put into 0x30.
// LoadHodnoty applies just the two fixed pairs, so a stored item of another kind keeps the class
// it has.
void CAoKSrazkaSData::NormalizeTrida()
{
    if (m_druhSrazky == 2)
        m_tridaSrazky = 0x10;
    else if (m_druhSrazky == 4)
        m_tridaSrazky = 0x20;
    else
        m_tridaSrazky = 0x30;
}

QString CAoKSrazkaSData::GetRodneCislo() const
{
    CBoMzdyStroj* s = srazkaStroj(GetKontext());
    return s ? s->m_pracovnik.rodne_cislo : QString();
}

// For the kinds that use this, the year half of posledni holds flags and not a year: 0x40 for the
// second line and 0x80 for the third. A flagged line is taken from the employee's present data
// instead of the note, so 0xC0 fills both lines with GetRodneCislo.
void CAoKSrazkaSData::LoadRadky(const CBoSrazkaS& p)
{
    m_bRadek3RC = (p.posledni.rok & 0x80) ? 1 : 0;
    m_bRadek2RC = (p.posledni.rok & 0x40) ? 1 : 0;
    m_radek3 = m_bRadek3RC ? GetRodneCislo() : GetRadek(p.poznamka, 2);
    m_radek2 = m_bRadek2RC ? GetRodneCislo() : GetRadek(p.poznamka, 1);
    m_radek1 = GetRadek(p.poznamka, 0);
}

void CAoKSrazkaSData::LoadSrazka(CBoSrazkaS* p, CBoPracMes* mesic)
{
    m_adresa.LoadOrganizace(0, GetKontext());
    m_organizace.Reset();
    m_pracMes = mesic;
    m_pracMesVypocet = nullptr;
    // Save uses this pointer to change or remove the very item that was loaded, so the item has to
    // stay in place in the month's list until then.
    m_polozka = p;
    // Without an item just the payee blocks, the month and the item pointer have changed; the
    // other fields keep their previous values.
    if (!p)
        return;
    kod = p->kod;
    cislo = p->cislo;
    cislo_obj = p->cislo_obj;
    informace = p->informace;
    relace_info = p->relace_info;
    infoauto = p->infoauto;
    zpusob = p->zpusob;
    m_cil = p->cil;
    m_bJenPlna = (informace & 0x2) ? 0 : 1;
    // Bits 0x4 and 0x8 are read twice, as part of m_typPujcky and as the two contribution flags,
    // and the calculation kind decides which reading StoreSrazka writes back. An informace of 0x8C
    // gives m_typPujcky 0x0C, both flags on, m_bTrvale 1 and m_bJenPlna 1.
    m_typPujcky = quint8(informace & 0x3c);
    m_bPrispevek2 = (informace & 0x4) ? 1 : 0;
    m_bDoplatek = (informace & 0x8) ? 1 : 0;
    m_posuzovanyPrijem = m_nezabavitelna = m_zabavitelna = m_tretina = m_plneZabavitelna = 0;
    m_vylouceni.fill(0);
    m_druhSrazky = 2;
    m_tridaSrazky = 0x10;
    m_pocetVyzivovanych = 0;
    m_mesic = p->posledni.mesic;
    m_posledni = p->posledni;
    m_datum = InitDatumNull();
    m_cilVyplaty = GetZpusobVyplaty(m_zpusobVyplaty);
    m_cilOrganizace = m_cilAdresa = m_cilBanka = 0;
    poznamka = p->poznamka;
    m_radek1 = GetRadek(poznamka, 0);
    cislo_zdroj = p->cislo_zdroj;
    cislo_stred = p->cislo_stred;
    cislo_cinnost = p->cislo_cinnost;
    cislo_zakazka = p->cislo_zakazka;
    m_bTrvale = (informace & 0x80) ? 1 : 0;
    sazba_mes = p->sazba_mes;
    sazba_hod = p->sazba_hod;
    sazba_ext = p->sazba_ext;
    m_sazbaProc = m_urok = m_naJednotku = m_jednotek = m_procento = 0;
    m_radek2.clear();
    m_radek3.clear();
    m_bRadek2RC = m_bRadek3RC = 0;
    hodnota = m_castka = minhod = exthod = m_jinde = sazba = m_srazka = 0;
    pocjed = m_celkem = m_prispevek = pocdal = 0;
    m_bProcento2 = m_bProcento3 = 0;
    // Comes after the clearing above, because LoadHodnoty fills just the fields of the item's
    // kind. It also reads m_posledni, which has to be set by then.
    LoadHodnoty(GetVypocet(), *p);
    LoadCilPrijemce();
}

// The meaning of m_cil depends on the method: an address of the employee for 2, a bank connection
// of his for 3, an organisation for 4 and 5. Methods 1 and 6 are left to Refresh, which looks the
// address up. When the engine has no row for the id, m_adresa stays as it was.
void CAoKSrazkaSData::LoadCilPrijemce()
{
    switch (zpusob) {
    case 0:
        m_adresa.LoadOrganizace(0, GetKontext());
        break;
    case 2:
        m_cilAdresa = m_cil;
        if (CBoMzdyStroj* s = srazkaStroj(GetKontext())) {
            if (CAoAdresa* a = s->GetAdresa(m_cil))
                m_adresa.SetAdresa(*a, a->trv_adr_prac);
        }
        break;
    case 3:
        m_cilBanka = m_cil;
        if (CBoMzdyStroj* s = srazkaStroj(GetKontext())) {
            if (CAoBankSpojeni* b = s->GetBankSpojeni(m_cil))
                m_adresa.SetBankSpojeni(*b);
        }
        break;
    case 4:
    case 5:
        m_cilOrganizace = m_cil;
        ApplyOrganizace();
        break;
    default:
        break;
    }
}

// The counterpart of StoreSrazka: a change of scale, sign or field in one has to be made in the
// other, or an item changes by merely being opened and saved.
void CAoKSrazkaSData::LoadHodnoty(quint8 v, const CBoSrazkaS& p)
{
    // Read for all kinds, because StoreSrazka writes both back. A value that the kind does not use
    // thus survives an edit.
    m_minula = p.minhod;
    m_pocdal = p.pocdal;
    switch (v) {
    case Vypocet::ZALOHY_DATPLUS:
        m_castka = p.hodnota;
        m_datum = UnpackDatum(p.pocjed);
        break;
    case Vypocet::ZALOHY_DATMINUS:
        // This kind stores its amount with the sign turned: a stored -500 is shown as 500, and
        // StoreSrazka turns it back.
        m_castka = -p.hodnota;
        m_datum = UnpackDatum(p.pocjed);
        break;
    case Vypocet::ZALOHY_PLUS:
    case Vypocet::ZALOHY_PLUS_KRAT:
        m_castka = p.hodnota;
        m_srazka = p.sazba / 100;
        m_celkem = p.pocjed;
        break;
    case Vypocet::ZALOHY_MINUS:
        m_castka = p.hodnota;
        break;
    case Vypocet::POHLED_PENZPRAC:
    case Vypocet::POHLED_PENZZAMT:
        m_srazka = p.sazba / 100;
        if (v == Vypocet::POHLED_PENZPRAC)
            m_prispevek = p.hodnota;
        else
            m_prispevek = p.pocjed / 100;
        // The rate is stored in hundredths of a percent: 300 ticks the 3 % box, 200 the 2 % box,
        // and 250 ticks neither and shows as 2.5.
        m_bProcento3 = p.pocdal == 300 ? 1 : 0;
        m_bProcento2 = p.pocdal == 200 ? 1 : 0;
        m_procento = p.pocdal / 100.0;
        LoadRadky(p);
        if (v == Vypocet::POHLED_PENZZAMT)
            m_mesic = p.posledni.mesic;
        // Needs the rate and the due month set above. It replaces the contribution just read,
        // unless the rate is 0 or there is no month to compute from; a contribution due in another
        // month becomes 0.
        ComputePrispevek();
        break;
    case Vypocet::POHLED_ZIVPPRAC:
    case Vypocet::POHLED_ZIVPZAMT:
        m_srazka = p.sazba / 100;
        LoadRadky(p);
        if (v == Vypocet::POHLED_ZIVPZAMT)
            m_mesic = p.posledni.mesic;
        break;
    case Vypocet::SRAZKY_PUJCKADO:
        m_srazka = p.sazba;
        m_celkem = p.pocjed;
        // The item holds just a month and a year, so day 1 completes the date for the form.
        // StoreSrazka takes the month and the year out of it again.
        m_datum = InitDatum(m_posledni.rok, m_posledni.mesic, 1);
        if (m_datum.GetStatus() == COleDateTime::valid)
            m_posledni = CAoObdobi(quint8(m_datum.GetMonth()), quint16(m_datum.GetYear()));
        break;
    case Vypocet::SRAZKY_PROCHRUBA:
    case Vypocet::SRAZKY_PROCCISTA:
    case Vypocet::SRAZKY_PROCCIDAV:
    case Vypocet::SRAZKY_PROCCIS_PRJ:
        m_srazka = p.sazba;
        m_celkem = p.pocjed;
        m_pocdal = p.pocdal;
        m_sazbaProc = p.sazba / 100.0;
        break;
    case Vypocet::SRAZKY_KCSJED:
    case Vypocet::SRAZKY_KCKUS_STRAV:
        m_jednotek = p.pocjed / 100.0;
        m_naJednotku = p.sazba / 100.0;
        break;
    case Vypocet::SRAZKY_KCZBYVAUROK:
        m_srazka = p.sazba;
        m_celkem = p.pocjed;
        // This kind keeps its interest rate in the year half of posledni, in hundredths: 1250 is
        // read as 12.5.
        m_urok = p.posledni.rok / 100.0;
        break;
    case Vypocet::SRAZKY_SRAZKAOSR:
        m_srazka = p.sazba;
        m_celkem = p.pocjed;
        m_jinde = p.exthod;
        m_datum = InitDatumFromInt(p.pocdal);
        // Here informace carries the deduction kind under mask 0xe and the class under 0x30. A
        // word of 0x34 reads as kind 4 and class 0x30, and the fixed pair below then sets the
        // class to 0x20.
        m_druhSrazky = quint8(p.informace & 0xe);
        m_tridaSrazky = quint8(p.informace & 0x30);
        if (m_druhSrazky == 2)
            m_tridaSrazky = 0x10;
        else if (m_druhSrazky == 4)
            m_tridaSrazky = 0x20;
        // In this kind posledni is not a period: its month half is the number of dependants and
        // its year half a mask of the excluded ones. A mask of 5 excludes the first and the third.
        m_pocetVyzivovanych = p.posledni.mesic;
        for (size_t i = 0; i < 8; ++i)
            m_vylouceni[i] = (p.posledni.rok >> i) & 1;
        break;
    case Vypocet::SRAZKY_VALUTA:
        m_procento = p.pocdal / 100.0;
        m_srazka = p.sazba;
        m_mena = p.cislo_obj;
        LoadTextyMeny();
        break;
    default:
        m_srazka = p.sazba;
        m_celkem = p.pocjed;
        break;
    }
}

// Works out the fields that depend on others and is meant to follow a change of any of them. It
// does not touch the raw fields; these wait for StoreSrazka.
void CAoKSrazkaSData::Refresh()
{
    const quint8 v = GetVypocet();
    if (v == Vypocet::SRAZKY_VALUTA && GetKontext().GetCasovyStav()) {
        const CBoValutyStav& valuty = GetKontext().GetValutyStav();
        // When no text is found for the currency, or its code is empty, string 3206 is shown as
        // both code and name.
        if (!valuty.GetValutaText(m_mena, m_menaKod, m_menaNazev) || m_menaKod.isEmpty()) {
            m_menaKod = platform::tr(3206);
            m_menaNazev = m_menaKod;
        }
        const CAoObdobi obdobi = GetPracovniObdobi();
        m_kurz = valuty.GetKurz(m_mena, obdobi);
        // In this kind m_procento holds the foreign amount, not a percentage. It is passed on in
        // hundredths, so 12.5 goes in as 1250.
        m_srazka = RoundKoruny(valuty.PrepocetNaKc(m_mena, obdobi, RoundToInt(m_procento * 100)));
    }
    if (v == Vypocet::SRAZKY_SRAZKAOSR) {
        // When the number of dependants is lowered, the marks beyond it would otherwise stay set
        // and be stored in the exclusion mask.
        for (int i = m_pocetVyzivovanych; i < 8; ++i)
            m_vylouceni[size_t(i)] = 0;
        if (m_pracMes && GetKontext().GetCasovyStav()) {
            // The income the month's court-ordered deductions are assessed from, in whole
            // crowns, so that the form shows what the pay run seizes.
            m_posuzovanyPrijem =
                qint32(m_pracMes->GetCistyPrijemSrazky(GetKontext().GetSlozkyStav()));
            // Before 2009 the rules are those of the month in which the month is paid out,
            // unless that month already falls under the rules from 2009.
            CAoObdobi obdobi = GetPracovniObdobi();
            if (obdobi.GetRok() < 2009) {
                CAoObdobi vyplata;
                m_pracMes->GetObdobiVyplaty(vyplata, *GetKontext().GetCasovyStav());
                // November 2008 paid out in December 2008 is assessed by December's rules, while
                // December 2008 paid out in January 2009 stays with its own month. A pay-out year
                // of 0 also leaves the item's own month in force.
                if (vyplata.GetRok() != 0 && vyplata.GetRok() < 2009)
                    obdobi = vyplata;
            }
            const COleDateTime pravidla = InitDatum(obdobi.rok, obdobi.mesic, 1);
            m_nezabavitelna = ComputeNezabavitelnaCastka(pravidla, GetPocetVyzivovanych());
            // Held at 0 when the income is below the protected amount: 15000 against 18000 gives
            // 0, not -3000. The two shares below are worked out from this figure.
            m_zabavitelna = qMax(0, m_posuzovanyPrijem - m_nezabavitelna);
            m_tretina = GetTretinaSrazek(pravidla, m_zabavitelna);
            m_plneZabavitelna = GetNadHraniciSrazek(pravidla, m_zabavitelna);
        }
    }
    CBoMzdyStroj* s = srazkaStroj(GetKontext());
    // Method 6 prefers the address from FindAdresaOsoby and falls back to the one from
    // FindAdresaTrvala, which method 1 uses directly. The second argument of SetAdresa records
    // which of the two was taken. If neither is found, the block stays as it is.
    if (s && (zpusob == 1 || zpusob == 6)) {
        CAoAdresa* a = zpusob == 6 ? s->FindAdresaOsoby() : nullptr;
        if (a)
            m_adresa.SetAdresa(*a, 0);
        else if ((a = s->FindAdresaTrvala()))
            m_adresa.SetAdresa(*a, 1);
    }
    if (isPenzijni(v)) {
        if (m_bRadek3RC)
            m_radek3 = GetRodneCislo();
        if (m_bRadek2RC)
            m_radek2 = GetRodneCislo();
    }
    if (v == Vypocet::POHLED_PENZPRAC || v == Vypocet::POHLED_PENZZAMT) {
        // The boxes follow the rate here, the opposite direction to SetProcento3 and SetProcento2,
        // so typing 2.5 clears both.
        m_bProcento3 = m_procento == 3.0 ? 1 : 0;
        m_bProcento2 = m_procento == 2.0 ? 1 : 0;
    }
    // When both flags are on, m_bDoplatek wins.
    if (m_bDoplatek)
        m_bPrispevek2 = 0;
}

// Any method other than 4 or 5, or no organisation chosen, empties both blocks, so that the texts
// of a previously chosen organisation do not linger.
void CAoKSrazkaSData::ApplyOrganizace()
{
    if ((zpusob == 4 || zpusob == 5) && m_cilOrganizace != 0) {
        m_adresa.LoadOrganizace(m_cilOrganizace, GetKontext());
        m_organizace.LoadOrganizace(m_cilOrganizace, GetKontext());
    } else {
        m_adresa.LoadOrganizace(0, GetKontext());
        m_organizace.Reset();
    }
}

// Without a month, or without a pay-out item in it, both the method and the target come back as 0.
qint32 CAoKSrazkaSData::GetZpusobVyplaty(quint8& z) const
{
    z = 0;
    const CBoSrazkaS* p = FindPolozka(kKodVyplata);
    if (!p)
        return 0;
    z = p->zpusob;
    return p->cil;
}

// Compares with the method and target remembered when the item was loaded or started, so one of
// these has to come first. Methods 2 and 3 supply the id from the address block; for the others 0
// is compared with the remembered target.
bool CAoKSrazkaSData::IsVyplataStejna() const
{
    const qint32 cil = zpusob == 2 ? m_adresa.adresa_id : zpusob == 3 ? m_adresa.bspoj_id : 0;
    return zpusob == m_zpusobVyplaty && cil == m_cilVyplaty;
}

// Which part is emptied depends on zpusob at the moment of the call, and the blocks of other
// methods are not looked at.
void CAoKSrazkaSData::ClearPrijemce()
{
    if (zpusob == 2) {
        m_cilAdresa = 0;
        m_adresa.ResetAdresa();
    } else if (zpusob == 3) {
        m_cilBanka = 0;
        m_adresa.ResetBankSpojeni();
    } else if (zpusob == 4 || zpusob == 5) {
        m_cilOrganizace = 0;
        m_adresa.LoadOrganizace(0, GetKontext());
        m_organizace.LoadOrganizace(0, GetKontext());
    }
}

// Acts when the box is ticked; clearing it leaves the rate as it is. SetProcento2 works the same
// way.
int CAoKSrazkaSData::SetProcento3()
{
    if (m_bProcento3) {
        m_procento = 3.0;
        ComputePrispevek();
    }
    return 0;
}

int CAoKSrazkaSData::SetProcento2()
{
    if (m_bProcento2) {
        m_procento = 2.0;
        ComputePrispevek();
    }
    return 0;
}

int CAoKSrazkaSData::ComputePrispevek()
{
    // A contribution due in another month (half-yearly and quarterly codes are never a month
    // number) is not paid in this one.
    if (m_mesic != 0 && (!m_pracMes || m_mesic != m_pracMes->GetObdobi().mesic)) {
        m_prispevek = 0;
        return 0;
    }
    // With a rate of 0 or without a month the present contribution is kept.
    if (m_procento != 0 && m_pracMes) {
        CBoPomerMesRozhodnutiPomeru rozhodnuti;
        // The base is the sum of two parts asked of the month, and the rate is a percentage: a
        // base of 30000 at 3.0 gives 900.
        const qint64 zaklad = m_pracMes->GetZakladPrispevku(1, rozhodnuti) +
                              m_pracMes->GetZakladPrispevku09(1, rozhodnuti);
        m_prispevek = RoundToInt(double(zaklad) * m_procento / 100.0);
    }
    return 0;
}

// A day that is not a working day is reported and also cleared from the field, so the clerk has to
// enter the date again. A date that is not valid, or a context without a period state, passes with
// 0.
int CAoKSrazkaSData::CheckPracovniDen()
{
    if (m_datum.GetStatus() != COleDateTime::valid || !GetKontext().GetCasovyStav() ||
        GetKontext().GetKonfig().IsPracovniDen(m_datum))
        return 0;
    m_datum = InitDatumNull();
    return kNeniPracovniDen;
}

// Turns the form's fields into raw ones before checking and saving. Validate and Save both call
// it, so repeating it must give the same result: informace starts from the stored item and the
// rest from the m_ fields, not from an earlier pass. The plain copies at the top serve the kinds
// whose case does not replace them.
void CAoKSrazkaSData::StoreSrazka()
{
    minhod = m_minula;
    exthod = m_jinde;
    sazba = m_srazka;
    pocjed = m_celkem;
    pocdal = m_pocdal;
    // The pay-out item is permanent whatever the form says.
    if (kod == kKodVyplata)
        m_bTrvale = 1;
    // Starting from the stored word keeps the bits that the form does not edit; a new item starts
    // from 0.
    informace = m_polozka ? m_polozka->informace : 0;
    informace = quint16((informace & ~0x80) | (m_bTrvale ? 0x80 : 0));
    if (m_bJenPlna)
        informace &= quint16(~0x2);
    else
        informace |= 0x2;
    poznamka = m_radek1;
    // The kinds with three note lines reuse the year half of m_posledni for the flags that
    // LoadRadky reads. The whole period is replaced with month 0, so a due month has to be set
    // after this call, as the cases below do.
    const auto radky = [this] {
        poznamka = QStringLiteral("%1\n%2\n%3\n").arg(m_radek1, m_radek2, m_radek3);
        m_posledni = CAoObdobi(0, quint16((m_bRadek2RC ? 0x40 : 0) | (m_bRadek3RC ? 0x80 : 0)));
    };
    const quint8 v = GetVypocet();
    switch (v) {
    case Vypocet::ZALOHY_DATPLUS:
        hodnota = m_castka;
        pocjed = PackDatum(m_datum);
        break;
    case Vypocet::ZALOHY_DATMINUS:
        hodnota = -m_castka;
        pocjed = PackDatum(m_datum);
        break;
    case Vypocet::ZALOHY_PLUS:
    case Vypocet::ZALOHY_PLUS_KRAT:
        hodnota = m_castka;
        sazba = m_srazka * 100;
        break;
    case Vypocet::ZALOHY_MINUS:
        hodnota = m_castka;
        break;
    case Vypocet::POHLED_PENZPRAC:
    case Vypocet::POHLED_PENZZAMT:
        sazba = m_srazka * 100;
        pocdal = RoundToInt(m_procento * 100);
        radky();
        if (v == Vypocet::POHLED_PENZZAMT) {
            m_posledni.mesic = m_mesic;
            informace =
                quint16((informace & ~0xc) | (m_bPrispevek2 ? 0x4 : 0) | (m_bDoplatek ? 0x8 : 0));
        }
        break;
    case Vypocet::POHLED_ZIVPPRAC:
    case Vypocet::POHLED_ZIVPZAMT:
        sazba = m_srazka * 100;
        radky();
        if (v == Vypocet::POHLED_ZIVPZAMT)
            m_posledni.mesic = m_mesic;
        break;
    case Vypocet::SRAZKY_PUJCKADO:
        if (m_datum.GetStatus() == COleDateTime::valid)
            m_posledni = CAoObdobi(quint8(m_datum.GetMonth()), quint16(m_datum.GetYear()));
        else
            m_posledni = CAoObdobi();
        break;
    case Vypocet::SRAZKY_PROCHRUBA:
    case Vypocet::SRAZKY_PROCCISTA:
    case Vypocet::SRAZKY_PROCCIDAV:
    case Vypocet::SRAZKY_PROCCIS_PRJ:
        sazba = RoundToInt(m_sazbaProc * 100);
        break;
    case Vypocet::SRAZKY_KCSJED:
    case Vypocet::SRAZKY_KCKUS_STRAV:
        sazba = RoundToInt(m_naJednotku * 100);
        pocjed = RoundToInt(m_jednotek * 100);
        break;
    case Vypocet::SRAZKY_KCZBYVAUROK:
        // The interest rate goes into the year half in hundredths, 12.5 as 1250, and the loan type
        // into bits 2 to 5 of informace.
        m_posledni = CAoObdobi(0, quint16(RoundToInt(m_urok * 100)));
        informace = quint16((informace & ~0x3c) | (m_typPujcky & 0x3c));
        break;
    case Vypocet::SRAZKY_SRAZKAOSR: {
        pocdal = m_datum.GetStatus() == COleDateTime::valid ? GetDatumInt(m_datum) : 0;
        // Mask 0x3e includes bit 0x2, which in this kind belongs to the deduction kind, so the
        // value derived from m_bJenPlna above is replaced. Kind 2 with class 0x10 gives 0x12.
        informace = quint16((informace & ~0x3e) | ((m_druhSrazky | m_tridaSrazky) & 0x3e));
        quint16 vylouceni = 0;
        // Bit i stands for dependant i, so marks on the first and third give 5. The mask and the
        // count travel together in m_posledni, as LoadHodnoty expects.
        for (size_t i = 0; i < 8; ++i)
            vylouceni |= quint16(m_vylouceni[i] ? 1 << i : 0);
        m_posledni = CAoObdobi(m_pocetVyzivovanych, vylouceni);
        break;
    }
    case Vypocet::SRAZKY_VALUTA:
        pocdal = RoundToInt(m_procento * 100);
        cislo_obj = m_mena;
        break;
    default:
        break;
    }
}

int CAoKSrazkaSData::CheckSrazka(bool)
{
    CBoMzdyStroj* s = srazkaStroj(GetKontext());
    // The check sees the raw fields, so StoreSrazka has to run before it. Without an engine the
    // result is 0.
    return s ? s->CheckSrazka(GetHodnotyKUlozeni(), kod) : 0;
}

int CAoKSrazkaSData::Validate(CAoKontrolaData& kontroler, bool ptat)
{
    if (kontroler.IsDeleteMode())
        return 0;
    // Cancelling needs nothing but a stored item; the values are not checked.
    if (m_bZrusit)
        return m_polozka ? 0 : kNeniKZruseni;
    if (!srazkaKodZnamy(GetKontext(), kod))
        return kNeznamyKod;
    // Has to precede the tests of sazba and the engine's check, which both read raw fields.
    StoreSrazka();
    if ((zpusob == 4 || zpusob == 5) && m_cilOrganizace == 0)
        return kNeniOrganizace;
    if (zpusob == 4 && m_adresa.adresa_id == 0)
        return kNeniAdresaOrganizace;
    if (zpusob == 5 && m_adresa.bspoj_id == 0)
        return kNeniBankaOrganizace;
    // A negative rate or unit price is accepted with method 0 alone.
    if (zpusob != 0 && (sazba < 0 || m_naJednotku < 0))
        return kZapornaJenHotove;
    const int vysledek = CheckSrazkaVarovani(kontroler, ptat);
    // A result above 254 stops here. A lower one goes on to the payee's check, and for an address
    // it is handed over as the result so far.
    if (vysledek > 254)
        return vysledek;
    if (zpusob == 2) {
        m_adresa.SetAdresaIds(true, false);
        return m_adresa.CheckAdresa(kontroler, vysledek);
    }
    if (zpusob == 3) {
        m_adresa.SetAdresaIds(false, true);
        return m_adresa.Validate(kontroler);
    }
    return vysledek;
}

int CAoKSrazkaSData::CheckSrazkaVarovani(CAoKontrolaData& kontroler, bool ptat)
{
    // The engine queues the warnings of its check; they become the form's questions, or the
    // import's log lines.
    CBoMzdyStroj* s = srazkaStroj(GetKontext());
    if (!s)
        return 0;
    std::vector<qint32>& fronta = s->GetVarovani();
    // The queue may already hold warnings from elsewhere, so just those added by this check are
    // taken. With 2 entries before and 5 after, the last 3 go to the controller and the queue
    // returns to 2.
    const std::size_t pred = fronta.size();
    const int vysledek = CheckSrazka(ptat);
    // If the check leaves the queue shorter than it was, nothing counts as new, and the range
    // below stays within the vector.
    const std::size_t od = qMin(pred, fronta.size());
    // Copied out before resize, which discards these entries.
    const std::vector<qint32> nove(fronta.begin() + qsizetype(od), fronta.end());
    fronta.resize(od);
    for (const qint32 varovani : nove)
        kontroler.AddResult(varovani);
    return vysledek;
}

// Copies the raw fields as they stand and computes nothing, so StoreSrazka has to run first. For a
// save, m_cil must also hold the final target by then.
CBoSrazkaS CAoKSrazkaSData::GetHodnotyKUlozeni() const
{
    CBoSrazkaS h;
    h.posledni = m_posledni;
    h.zpusob = zpusob;
    h.cil = m_cil;
    h.minhod = minhod;
    h.exthod = exthod;
    h.poznamka = poznamka;
    h.hodnota = hodnota;
    h.sazba = sazba;
    h.pocjed = pocjed;
    h.pocdal = pocdal;
    h.sazba_mes = sazba_mes;
    h.sazba_hod = sazba_hod;
    h.sazba_ext = sazba_ext;
    h.informace = informace;
    h.relace_info = relace_info;
    h.infoauto = infoauto;
    h.cislo_obj = cislo_obj;
    h.cislo_zdroj = cislo_zdroj;
    h.cislo_stred = cislo_stred;
    h.cislo_cinnost = cislo_cinnost;
    h.cislo_zakazka = cislo_zakazka;
    h.kod = kod;
    h.cislo = cislo;
    return h;
}

// The steps depend on each other: raw values first, then the check of a new item's number, then
// the payee, and the item last, because it refers to the payee by id. Any result other than 0 from
// the number check or the payee ends the save before the item is touched.
int CAoKSrazkaSData::Save(CAoKontrolaData& kontroler, bool)
{
    if (kontroler.IsDeleteMode())
        return 0;
    if (m_bZrusit && !m_polozka)
        return kNeniKZruseni;
    m_bUlozit = 0;
    StoreSrazka();
    // A refused new item leaves the payee's new address or bank connection unstored too.
    if (!m_polozka && !m_bZrusit) {
        if (CBoMzdyStroj* s = srazkaStroj(GetKontext()))
            if (const int chyba = s->CheckCisloPolozky(GetHodnotyKUlozeni(), m_pracMesVypocet))
                return chyba;
    }
    switch (zpusob) {
    case 2:
    case 3:
        // The employee's addresses and bank connections belong to the payroll engine's lists,
        // which the employee's save writes; a new or changed one goes there, not to the table.
        if (const int chyba = UlozitPrijemce())
            return chyba;
        // Read after UlozitPrijemce because a payee that is newly added gets its id there.
        m_cil = zpusob == 2 ? m_adresa.adresa_id : m_adresa.bspoj_id;
        break;
    case 4:
    case 5:
        m_cil = m_cilOrganizace;
        break;
    case 1:
    case 6:
        m_cil = m_adresa.adresa_id;
        break;
    default:
        break;
    }
    CBoMzdyStroj* s = srazkaStroj(GetKontext());
    if (!s)
        return 0;
    // Cancelling removes the loaded item from the engine; Validate and the start of this method
    // have made sure that there is one.
    if (m_polozka && m_bZrusit)
        return s->RemoveSrazka(*m_polozka, m_pracMesVypocet, true, true);
    // Validate ran the engine's check on these values and its questions were answered (or
    // logged by an import); checking again here would refuse a deduction the clerk accepted.
    const CBoSrazkaS h = GetHodnotyKUlozeni();
    if (m_polozka)
        return s->SetSrazka(*m_polozka, h, m_pracMesVypocet, true, false);
    return s->AddSrazka(h, m_pracMesVypocet, true, false);
}

// ---- exchange records ----

bool CAoKSrazkaSData::ImportSrazka(const CAoVeta& veta, CBoPracMes* mesic)
{
    m_adresa.Reset();
    m_organizace.Reset();
    // Field 3 carries the item's code. When it is empty or 0, the code is looked up by the short
    // text in field 4. An unknown code ends the import with false.
    kod = quint16(cisloPole(veta, 3));
    if (kod == 0 && GetKontext().GetCasovyStav())
        kod = GetKontext().GetSlozkyStav().FindKodByMnemo(veta.value(4).trimmed());
    if (!srazkaKodZnamy(GetKontext(), kod))
        return false;
    // Clears the item to the defaults of a new one, so it has to come before any further field is
    // read.
    PrepareNew(kod, mesic);
    if (zadano(veta, 16))
        zpusob = quint8(cisloPole(veta, 16));
    // PrepareNew leaves this at 0; an imported item has it on unless field 33 says otherwise.
    m_bJenPlna = 1;
    if (zadano(veta, 33))
        m_bJenPlna = qint32(cisloPole(veta, 33));
    if (CDaoZulpasDataPracovnik* db = srazkaData(GetKontext())) {
        cislo_stred = db->FindStredId(veta.value(12));
        cislo_cinnost = db->FindCinnostId(veta.value(13));
        cislo_zakazka = quint32(db->FindZakazkaId(veta.value(14)));
    }
    const quint8 v = GetVypocet();
    // Comes before the payee, because a record marked A loads an existing item and sets zpusob
    // again, and zpusob decides how the payee's fields are read.
    ImportHodnoty(v, veta);
    // The payee's address takes fields 17 to 25 and his bank connection the five after them,
    // as the deduction record is written.
    ImportPrijemce(v, veta, 17, 26, false);
    // In a foreign currency the last field of the bank block is the currency's code, not a
    // specific symbol of the payee's account.
    if (v == Vypocet::SRAZKY_VALUTA && zpusob == 3)
        m_adresa.specsymb.clear();
    return true;
}

void CAoKSrazkaSData::ImportHodnoty(quint8 v, const CAoVeta& veta)
{
    // Field 15 serves two purposes: X or x cancels an item and A or a changes an existing one,
    // while any other entry is read as a number for the permanent flag.
    const QString znacka = veta.value(15).trimmed();
    if (znacka == u"X" || znacka == u"x") {
        m_bTrvale = 0;
    } else if (znacka == u"A" || znacka == u"a") {
        // When the month has no item of this code, the record goes on as a new item with
        // overwriting on.
        if (CBoSrazkaS* p = FindPolozka(kod)) {
            m_bPrepsat = 0;
            LoadSrazka(p, m_pracMes);
            // LoadSrazka has just replaced the values set before, so the record's fields are
            // applied once more. The cost centre, activity and order are taken just when given;
            // otherwise those of the loaded item stay.
            zpusob = quint8(cisloPole(veta, 16));
            m_bTrvale = qint32(cisloPole(veta, 15));
            m_bJenPlna = qint32(cisloPole(veta, 33));
            if (CDaoZulpasDataPracovnik* db = srazkaData(GetKontext())) {
                if (zadano(veta, 12))
                    cislo_stred = db->FindStredId(veta.value(12));
                if (zadano(veta, 13))
                    cislo_cinnost = db->FindCinnostId(veta.value(13));
                if (zadano(veta, 14))
                    cislo_zakazka = quint32(db->FindZakazkaId(veta.value(14)));
            }
        }
    } else if (zadano(veta, 15)) {
        m_bTrvale = cisloPole(veta, 15) != 0 ? 1 : 0;
    }
    // With overwrite off an empty field keeps the loaded value.
    const auto cteni = [&](int index) { return m_bPrepsat || !veta.value(index).isEmpty(); };
    // Amounts come in hundredths and are cut, not rounded, to whole crowns: 12380 gives 123.
    const auto castka = [&](qint32& cil, int index) {
        if (cteni(index))
            cil = qint32(cisloPole(veta, index) / 100);
    };
    // Rates, counts and unit prices keep their decimals: 350 gives 3.5.
    const auto desetinne = [&](double& cil, int index) {
        if (cteni(index))
            cil = double(cisloPole(veta, index)) / 100.0;
    };
    // The year field decides for the whole date: when it is empty and overwriting is off, the
    // loaded date stays.
    const auto datum = [&](COleDateTime& cil, int den, int mes, int rok) {
        if (!m_bPrepsat && veta.value(rok).isEmpty())
            return;
        cil.SetDate(int(cisloPole(veta, rok)), int(cisloPole(veta, mes)),
                    int(cisloPole(veta, den)));
    };
    switch (v) {
    case Vypocet::ZALOHY_DATPLUS:
    case Vypocet::ZALOHY_DATMINUS:
        castka(m_castka, 6);
        datum(m_datum, 9, 10, 11);
        break;
    case Vypocet::ZALOHY_PLUS:
    case Vypocet::ZALOHY_PLUS_KRAT:
        castka(m_srazka, 6);
        break;
    case Vypocet::ZALOHY_MINUS:
        castka(m_castka, 6);
        break;
    case Vypocet::POHLED_PENZPRAC:
    case Vypocet::POHLED_PENZZAMT:
        castka(m_srazka, 6);
        desetinne(m_procento, 7);
        if (cteni(9))
            m_bRadek3RC = qint32(quint16(cisloPole(veta, 9)));
        break;
    case Vypocet::POHLED_ZIVPPRAC:
    case Vypocet::POHLED_ZIVPZAMT:
        castka(m_srazka, 6);
        if (cteni(9))
            m_bRadek3RC = qint32(quint16(cisloPole(veta, 9)));
        break;
    case Vypocet::SRAZKY_KCZBYVA:
        castka(m_srazka, 6);
        castka(m_celkem, 5);
        break;
    case Vypocet::SRAZKY_PUJCKADO:
        castka(m_srazka, 6);
        castka(m_celkem, 8);
        if (m_bPrepsat || !veta.value(11).isEmpty()) {
            m_posledni = CAoObdobi(quint8(cisloPole(veta, 10)), quint16(cisloPole(veta, 11)));
            m_datum = InitDatum(m_posledni.rok, m_posledni.mesic, 1);
        }
        break;
    case Vypocet::SRAZKY_PROCHRUBA:
    case Vypocet::SRAZKY_PROCCISTA:
    case Vypocet::SRAZKY_PROCCIDAV:
    case Vypocet::SRAZKY_PROCCIS_PRJ:
        // The total comes in field 5, the rate alone in field 7; no minimum deduction comes.
        castka(m_srazka, 6);
        castka(m_celkem, 5);
        m_pocdal = 0;
        // Rounded to a whole percent, so 1230 gives 12 and not 12.3.
        if (cteni(7))
            m_sazbaProc = RoundToInt(double(cisloPole(veta, 7)) / 100.0);
        break;
    case Vypocet::SRAZKY_KCSJED:
        desetinne(m_jednotek, 7);
        desetinne(m_naJednotku, 6);
        break;
    case Vypocet::SRAZKY_KCZBYVAUROK:
        // The amount left comes in the total's field 5, the interest rate alone in field 7.
        castka(m_srazka, 6);
        castka(m_celkem, 5);
        desetinne(m_urok, 7);
        break;
    case Vypocet::SRAZKY_SRAZKAOSR:
        castka(m_srazka, 6);
        castka(m_celkem, 8);
        NormalizeTrida();
        break;
    case Vypocet::SRAZKY_KCKUS_STRAV:
        // No count is read from the record for this kind, so a new item starts with 0 units, while
        // a changed one keeps its own.
        if (m_bPrepsat)
            m_jednotek = 0;
        desetinne(m_naJednotku, 6);
        break;
    case Vypocet::SRAZKY_VALUTA:
        // The foreign amount in field 5, the crowns of the exporting firm's rate in field 6.
        desetinne(m_procento, 5);
        castka(m_srazka, 6);
        // An empty field 30 means no currency, which is number 0, unless a changed item keeps the
        // one it has.
        if (cteni(30) && GetKontext().GetCasovyStav())
            m_mena = veta.value(30).isEmpty()
                         ? 0
                         : GetKontext().GetValutyStav().FindValutaByZkod(veta.value(30));
        // The deduction is the foreign amount at this firm's rate of the month, as the form
        // works it out; without a rate here the file's crowns stay.
        if (GetKontext().GetCasovyStav() &&
            GetKontext().GetValutyStav().GetKurz(m_mena, GetPracovniObdobi()) > 0.0)
            PrepocetValuty();
        break;
    default:
        castka(m_srazka, 6);
        castka(m_celkem, 7);
        break;
    }
    // Comes after the switch because a capital X also compares the amount and the total read
    // there, while a small x takes the first item of the code. If nothing matches, m_polozka stays
    // null and Validate answers with kNeniKZruseni.
    if (znacka == u"x" || znacka == u"X") {
        m_bZrusit = 1;
        m_polozka = nullptr;
        if (!m_pracMes)
            return;
        for (CBoSrazkaS& p : kod < 5000 ? m_pracMes->m_zalohy : m_pracMes->m_srazky) {
            if (p.odkud != 0 || p.kod != kod)
                continue;
            if (znacka == u"x" || (p.sazba == m_srazka && p.pocjed == m_celkem)) {
                m_polozka = &p;
                break;
            }
        }
    }
}

// The arguments a and b are the first fields of the address block and the bank block, which lie at
// 17 and 26 in a deduction record and at 4 and 13 in a pay-out record. For methods 1 and 6 the
// address comes from the engine and the record's fields are not read.
void CAoKSrazkaSData::ImportPrijemce(quint8, const CAoVeta& veta, int a, int b, bool sStatem)
{
    CBoMzdyStroj* s = srazkaStroj(GetKontext());
    switch (zpusob) {
    case 0:
        m_adresa.LoadOrganizace(0, GetKontext());
        break;
    case 1:
        if (CAoAdresa* adr = s ? s->FindAdresaTrvala() : nullptr)
            m_adresa.SetAdresa(*adr, 1);
        break;
    case 2:
        m_adresa.ImportAdresa(veta, a, false, sStatem, GetKontext());
        break;
    case 3:
        m_adresa.ImportBankSpojeni(veta, b);
        break;
    case 6:
        if (CAoAdresa* adr = s ? s->FindAdresaOsoby() : nullptr)
            m_adresa.SetAdresa(*adr, 0);
        else if (CAoAdresa* trvala = s ? s->FindAdresaTrvala() : nullptr)
            m_adresa.SetAdresa(*trvala, 1);
        break;
    case 4:
    case 5:
        // The organisation is searched for by texts from the address block's fields. If the target
        // stays 0, ApplyOrganizace empties both blocks and Validate later returns kNeniOrganizace.
        m_cilOrganizace = 0;
        if (CDaoZulpasDataPracovnik* db = srazkaData(GetKontext()))
            m_cilOrganizace =
                db->FindOrganizaceByNazev(GetKontext().GetFirmaId(), 0, veta.value(a),
                                          veta.value(a + 1), veta.value(a + 4), veta.value(a + 6));
        ApplyOrganizace();
        break;
    default:
        break;
    }
}

CAoObdobi CAoKSrazkaSData::GetPracovniObdobi() const
{
    return GetKontext().GetCasovyStav() ? GetKontext().GetObdobi() : CAoObdobi();
}

// The texts are cleared first, so that a currency without any does not show those of the previous
// one.
void CAoKSrazkaSData::LoadTextyMeny()
{
    m_menaKod.clear();
    m_menaNazev.clear();
    if (GetKontext().GetCasovyStav())
        GetKontext().GetValutyStav().GetValutaText(m_mena, m_menaKod, m_menaNazev);
    FormatTextMeny();
}

void CAoKSrazkaSData::ClearValuta()
{
    m_kurz = 0;
    m_mena = 0;
    m_zeme = 0;
    m_menaNazev.clear();
    m_menaKod.clear();
}

void CAoKSrazkaSData::FormatTextMeny()
{
    // Built from the pattern each time: once @@@ has been replaced, the finished text could not
    // take another currency. With EUR, a pattern "Amount in @@@" becomes "Amount in EUR".
    m_popis = m_popisVzor;
    m_popis.replace(QStringLiteral("@@@"), m_menaKod);
}

// Converts the foreign amount in m_procento at the rate of the working period and puts the crowns
// into both m_srazka and m_castka. Without a period state the rate is 0 and the two amounts stay
// as they were.
void CAoKSrazkaSData::PrepocetValuty()
{
    m_kurz = 0;
    LoadTextyMeny();
    if (!GetKontext().GetCasovyStav())
        return;
    const CBoValutyStav& valuty = GetKontext().GetValutyStav();
    const CAoObdobi obdobi = GetPracovniObdobi();
    m_kurz = valuty.GetKurz(m_mena, obdobi);
    const qint32 koruny =
        RoundKoruny(valuty.PrepocetNaKc(m_mena, obdobi, RoundToInt(m_procento * 100)));
    m_srazka = koruny;
    m_castka = koruny;
}

// Gives this item the method and target of the month's pay-out item; without such an item nothing
// changes. Methods 1 and 6 load no address here, as Refresh finds it.
void CAoKSrazkaSData::LoadZpusobVyplaty()
{
    const CBoSrazkaS* p = FindPolozka(kKodVyplata);
    if (!p)
        return;
    zpusob = p->zpusob;
    m_cil = p->cil;
    switch (zpusob) {
    case 0:
        m_adresa.LoadOrganizace(0, GetKontext());
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        LoadCilPrijemce();
        break;
    default:
        break;
    }
}

bool CAoKSrazkaSData::ImportZpusobVyplaty(quint16 k, const CAoVeta& veta, CBoPracMes* mesic)
{
    m_adresa.Reset();
    m_organizace.Reset();
    // Has to be set before the search, because FindPolozka looks in this month.
    m_pracMes = mesic;
    m_polozka = nullptr;
    if (CBoSrazkaS* p = FindPolozka(k)) {
        LoadSrazka(p, mesic);
    } else {
        kod = k;
        Reset();
        // Reset has just cleared the month, so it is set again.
        m_pracMes = mesic;
    }
    if (zadano(veta, 3))
        zpusob = quint8(cisloPole(veta, 3));
    if (!srazkaKodZnamy(GetKontext(), kod))
        return false;
    ImportPrijemce(GetVypocet(), veta, 4, 13, true);
    if (zpusob == 1 || zpusob == 6)
        m_cilAdresa = m_adresa.adresa_id;
    else if (zpusob == 3)
        m_cilBanka = m_adresa.bspoj_id;
    return true;
}

bool CAoKSrazkaSData::ImportPoznamka(const CAoVeta& veta, CBoPracMes* mesic)
{
    m_pracMes = mesic;
    m_polozka = nullptr;
    // Rounded here, so 12380 gives 124; the result has to equal the stored rate for an item to
    // match.
    const qint32 castka = RoundToInt(double(cisloPole(veta, 6)) / 100.0);
    kod = quint16(cisloPole(veta, 3));
    if (kod == 0 && GetKontext().GetCasovyStav())
        kod = GetKontext().GetSlozkyStav().FindKodByMnemo(veta.value(4).trimmed());
    if (!srazkaKodZnamy(GetKontext(), kod) || !mesic)
        return false;
    for (CBoSrazkaS& p : kod < 5000 ? mesic->m_zalohy : mesic->m_srazky) {
        // The note goes to the first item with the same code and amount, method 0 and no note yet.
        // Items that already have a note are passed over, so with several equal items a later
        // record can reach the next one.
        if (p.odkud == 0 && p.kod == kod && p.zpusob == 0 && p.sazba == castka &&
            p.poznamka.isEmpty()) {
            LoadSrazka(&p, mesic);
            poznamka = veta.value(25);
            m_radek1 = poznamka;
            return true;
        }
    }
    return false;
}

// Replaces the month's vouchers by those of one record: the counts come from totals and prices,
// the subsidised ones are limited by the entitlement, and the excess is charged at the full price.
// It uses this object as the working item, so whatever it held before is lost. The result is 0 or
// the error that stopped it.
int CAoKSrazkaSData::ImportStravenky(CAoKontrolaData& kontroler, const CAoVeta& veta,
                                     CAoImportLog& log)
{
    CBoMzdyStroj* s = srazkaStroj(GetKontext());
    CBoPracMes* mesic = s ? s->GetPracMes() : nullptr;
    if (!mesic)
        return 0;
    const QString predpona =
        veta.value(2) + QStringLiteral(" -- ") + FormatJmenoPracovnika(s->m_pracovnik);
    // Each result written for the record is followed by the record's own line, so that the
    // clerk reading the log knows whose vouchers it is about.
    const auto zapsat = [&](int kod) {
        // WriteLog can return 0 and still have written a line, so the number of lines shows
        // whether the record's own line is needed.
        const qsizetype pred = log.GetPocetRadku();
        const int chyba = kontroler.WriteLog(kod, log, {});
        if (chyba != 0 || log.GetPocetRadku() != pred) {
            if (chyba != 0)
                log.WriteChyba(predpona);
            else
                log.WriteVarovani(predpona);
        }
        return chyba;
    };
    s->PrepocitatMesic(*mesic);
    COleDateTime datum;
    SetDatumFromText(datum, veta.value(3));
    const CAoObdobi aktualni = GetKontext().GetAktualniObdobi();
    // A record dated outside the current period is passed over with 0 and is not treated as an
    // error.
    if (datum.GetStatus() != COleDateTime::valid || datum.GetYear() != aktualni.rok ||
        datum.GetMonth() != aktualni.mesic)
        return 0;
    const quint16 kodDotovane = quint16(cisloPole(veta, 4));
    const quint16 kodPlne = quint16(cisloPole(veta, 7));
    if (!srazkaKodZnamy(GetKontext(), kodDotovane) || !srazkaKodZnamy(GetKontext(), kodPlne))
        return 0;
    // The month's voucher items are replaced; kept aside so that a refused new item leaves the
    // month as it was.
    const CBoPracMes::Srazky zalohy = mesic->m_zalohy;
    const CBoPracMes::Srazky srazky = mesic->m_srazky;
    // Bit 0x2 clear corresponds to m_bJenPlna on, which is how vytvor creates its items. Other
    // items with the same codes are kept.
    const auto jeStravenka = [&](const CBoSrazkaS& p) {
        return (p.informace & 0x2) == 0 && (p.kod == kodDotovane || p.kod == kodPlne);
    };
    for (CBoPracMes::Srazky* seznam : {&mesic->m_zalohy, &mesic->m_srazky}) {
        // Stops at the first item whose odkud is not 0, so it relies on the items with odkud 0
        // standing at the front of the list.
        for (auto it = seznam->begin(); it != seznam->end() && it->odkud == 0;) {
            if (jeStravenka(*it))
                it = seznam->erase(it);
            else
                ++it;
        }
    }
    const qint64 cenaPlna = cisloPole(veta, 8);
    const qint64 cenaDotovana = cisloPole(veta, 5);
    // The count is the total divided by the unit price, both in hundredths: 150000 at 7500 gives
    // 20. A price below 1 gives 0 vouchers, which also avoids dividing by zero.
    const qint64 pocetPlne = cenaPlna < 1 ? 0 : cisloPole(veta, 9) / cenaPlna;
    const qint64 pocetDotovane = cenaDotovana < 1 ? 0 : cisloPole(veta, 6) / cenaDotovana;
    const CBoStavDefault& vychozi = GetKontext().GetStavDefault();
    const quint16 rok = aktualni.rok;
    const qint64 naroku =
        mesic->GetStravenkyDny(vychozi.GetSmenaMinut(rok, 0), vychozi.GetSmenaProcent(rok, 0));
    // With 22 subsidised vouchers and an entitlement of 20, 2 are in excess and 20 are deducted at
    // the subsidised price. With 18 vouchers there is no excess and all 18 stay subsidised.
    const qint64 navic = pocetDotovane - naroku >= 1 ? pocetDotovane - naroku : 0;
    const qint64 dotovaneSrazit = pocetDotovane - navic;

    // Looks through the month after a save and reports each item of the code whose hodnota is 0,
    // that is, one for which no amount was deducted.
    const auto nesrazene = [&](quint16 k, int zprava) {
        for (const CBoSrazkaS& p : k < 5000 ? mesic->m_zalohy : mesic->m_srazky)
            if (p.odkud == 0 && p.kod == k && (p.informace & 0x2) == 0 && p.hodnota == 0)
                zapsat(zprava);
    };
    const auto vytvor = [&](quint16 k, qint64 cena, qint64 pocet) {
        InitSrazka(k, mesic);
        m_bJenPlna = 1;
        // InitSrazka may have brought in defaults of the item code; they are cleared so that just
        // the price and the count define the new item.
        m_castka = m_srazka = m_celkem = 0;
        sazba_mes = sazba_hod = sazba_ext = 0;
        m_naJednotku = double(cena) / 100.0;
        m_jednotek = double(pocet);
        int vysledek = zapsat(Validate(kontroler, true));
        if (vysledek == 0)
            vysledek = zapsat(Save(kontroler, true));
        // Cleared after each item, so that the warnings of one are not logged again with the next.
        kontroler.ClearResults();
        return vysledek;
    };
    int chyba = 0;
    if (pocetPlne > 0 && (chyba = vytvor(kodPlne, cenaPlna, pocetPlne)) == 0)
        nesrazene(kodPlne, 10101);
    if (chyba == 0 && dotovaneSrazit > 0 &&
        (chyba = vytvor(kodDotovane, cenaDotovana, dotovaneSrazit)) == 0)
        nesrazene(kodDotovane, 10102);
    // The excess becomes an item of its own under the full-price code, beside the one for the
    // vouchers bought at the full price.
    if (chyba == 0 && navic > 0 && (chyba = vytvor(kodPlne, cenaPlna, navic)) == 0) {
        zapsat(10103);
        nesrazene(kodPlne, 10101);
    }
    if (chyba != 0) {
        // Both lists go back as a whole, including the old vouchers erased above, and the month is
        // calculated again from them. Cancel then drops the half-finished item.
        mesic->m_zalohy = zalohy;
        mesic->m_srazky = srazky;
        s->PrepocitatMesic(*mesic);
        Cancel();
    }
    return chyba;
}

// Method 3 stores the bank connection and any other the address; Save calls this just for 2 and 3.
// A row that the engine finds by its id is changed in place, otherwise a new one is added and its
// id comes back in the block. Without an engine nothing is stored and the result is 0.
int CAoKSrazkaSData::UlozitPrijemce()
{
    CBoMzdyStroj* s = srazkaStroj(GetKontext());
    if (!s)
        return 0;
    CAoKSrazkaAData& a = m_adresa;
    if (zpusob == 3) {
        if (CAoBankSpojeni* b = a.bspoj_id != 0 ? s->GetBankSpojeni(a.bspoj_id) : nullptr)
            return s->SetBankSpojeni(*b, a.ucet, a.ustav, a.varsymb, a.konsymb, a.specsymb,
                                     a.banka_id, a.m_zkratkaBanky, a.m_nazevBanky, a.m_mistoBanky,
                                     false);
        return s->AddBankSpojeni(a.bspoj_id, a.ucet, a.ustav, a.varsymb, a.konsymb, a.specsymb,
                                 a.banka_id, a.m_zkratkaBanky, a.m_nazevBanky, a.m_mistoBanky,
                                 false);
    }
    // The form edits the evidence flag, so the house-number kind has to be derived from it before
    // the address is handed over.
    a.OdvoditTypCislaDomu();
    if (CAoAdresa* adresa = a.adresa_id != 0 ? s->GetAdresa(a.adresa_id) : nullptr)
        return s->SetAdresa(*adresa, a.stat_kod, a.obec, a.cast_obce, a.cisdom_hod, a.cisdom_typ,
                            a.ulice, a.cisor.m_wCislo, a.cisor.m_cPismeno, a.psc, a.nazev_posty,
                            a.trv_adr_prac != 0, false);
    return s->AddAdresa(a.adresa_id, a.stat_kod, a.obec, a.cast_obce, a.cisdom_hod, a.cisdom_typ,
                        a.ulice, a.cisor.m_wCislo, a.cisor.m_cPismeno, a.psc, a.nazev_posty,
                        a.trv_adr_prac != 0, false);
}
