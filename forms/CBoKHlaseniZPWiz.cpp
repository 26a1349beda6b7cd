/*
 * Edits one health-insurance report of the employee open in the payroll engine. InitNovy or
 * InitOprava must come first: they set the engine and decide whether Save adds a report or changes
 * the given one. Both finish through SetPojistovna, which loads the insurer's address and bank
 * account through two helper controllers. Validate checks the insurer, the kind and the date, and
 * Save then copies the fields into the report and has the engine recompute.
 */
#include "forms/CBoKHlaseniZPWiz.h"

#include "common/CAoHlaseniZPS.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

CBoKHlaseniZPWiz::CBoKHlaseniZPWiz(qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adresaWiz(m_adresa, nullptr, param),
      m_organizaceWiz(m_organizace, nullptr, param), m_datum(InitDatumNull())
{
    // The helpers take their context from this controller, so this must be set before
    // SetPojistovna loads anything through them.
    m_adresaWiz.SetKontextZdroj(this);
    m_organizaceWiz.SetKontextZdroj(this);
    m_adresaWiz.SetControlIds(0, 0, 0);
    CBoKHlaseniZPWiz::SetDefaults();
}

// The pointers to the engine and the report are not touched; the two Init methods set them.
void CBoKHlaseniZPWiz::SetDefaults()
{
    m_zruseno = 0;
    m_nehlasit = 0;
    m_adresaText.clear();
    m_bankaText.clear();
    m_cislo.clear();
    m_cizinec = 0;
    m_cislo1.clear();
    m_cizinec1 = 0;
    m_pojistovna = 0;
    m_cizinecZarazeni = 0;
    m_datum = InitDatumNull();
    m_druh = 0;
    m_druhDatumu = 1;
    m_informace = 0;
    m_mesic = 0;
    m_mesicZad = 0;
}

void CBoKHlaseniZPWiz::NastavMesice()
{
    // Without a period state the months keep their current values, which are 0 after SetDefaults.
    if (!GetKontext().GetCasovyStav())
        return;
    m_mesic = GetObdobiKod(GetKontext().GetObdobi());
    m_mesicZad = GetObdobiKod(GetKontext().GetAktualniObdobi());
}

void CBoKHlaseniZPWiz::DoplnitCislo(CBoMzdyStroj& stroj, const QString& cisloZarazeni, bool cizinec)
{
    // A number starting with # is treated as missing, like an empty one; any other number is kept.
    // The replacements are tried in order: the number from the assignment, then the identity text
    // for a foreigner or the birth number for others.
    if (m_cislo.isEmpty() || m_cislo.startsWith(u'#'))
        m_cislo = cisloZarazeni;
    if (m_cislo.isEmpty())
        m_cislo = cizinec ? stroj.GetIdentityText() : stroj.m_pracovnik.rodne_cislo;
}

void CBoKHlaseniZPWiz::InitNovy(CBoMzdyStroj& stroj)
{
    CBoKHlaseniZPWiz::SetDefaults();
    m_stroj = &stroj;
    // A null report makes Save create one.
    m_hlaseni = nullptr;
    m_informace = kInfoRucne;
    NastavMesice();
    bool cizinec = false;
    QString cislo;
    if (const CBoPracMes* mesic = stroj.GetPracMes())
        mesic->GetZarazeniInfo(m_pojistovna, cislo, cizinec);
    m_cizinecZarazeni = cizinec ? 1 : 0;
    DoplnitCislo(stroj, cislo, cizinec);
    m_cizinec = m_cizinecZarazeni;
    m_cizinec1 = 0;
    SetPojistovna(m_pojistovna);
}

void CBoKHlaseniZPWiz::InitOprava(CBoMzdyStroj& stroj, CAoHlaseniZPS& hlaseni)
{
    m_stroj = &stroj;
    m_hlaseni = &hlaseni;
    m_adresaWiz.SetDefaults();
    m_organizaceWiz.SetDefaults();
    m_adresaText.clear();
    m_cizinecZarazeni = 0;
    // The report's own values are shown, even where the employee's assignment has changed since.
    m_cizinec = hlaseni.cizin_pojist;
    m_cizinec1 = hlaseni.cizin_pojist1;
    m_cislo = hlaseni.cislo_pojist;
    m_cislo1 = hlaseni.cislo_pojist1;
    m_pojistovna = hlaseni.zdravpoj_id;
    m_datum = hlaseni.datum;
    m_informace = hlaseni.informace;
    m_mesic = hlaseni.mesic;
    m_mesicZad = hlaseni.mesic_zad;
    m_druh = hlaseni.GetDruh();
    m_druhDatumu = hlaseni.GetFaze();
    m_zruseno = hlaseni.zruseno == 1 ? 1 : 0;
    m_nehlasit = (hlaseni.informace & kInfoNehlasit) ? 1 : 0;
    // Read only because GetZarazeniInfo returns it; the insurer of the report stays in force, and
    // just the number and the foreigner mark serve to fill a missing number.
    qint32 pojistovnaZarazeni = 0;
    bool cizinec = false;
    QString cislo;
    if (const CBoPracMes* mesic = stroj.GetPracMes())
        mesic->GetZarazeniInfo(pojistovnaZarazeni, cislo, cizinec);
    DoplnitCislo(stroj, cislo, cizinec);
    SetPojistovna(m_pojistovna);
}

void CBoKHlaseniZPWiz::SetPojistovna(qint32 org)
{
    m_pojistovna = org;
    m_adresaWiz.LoadAdresa(org);
    m_organizaceWiz.LoadOrganizace(org);
    // Both texts come from the address helper, so they are valid only after LoadAdresa above.
    m_adresaText = m_adresaWiz.FormatAdresa(false);
    m_bankaText = m_adresaWiz.FormatUcet();
}

int CBoKHlaseniZPWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // The first failed check decides the code, so a blank form reports the missing insurer before
    // the kind and the date.
    if (m_pojistovna == 0)
        return kChybaPojistovna;
    if (m_druh == 0)
        return kChybaKod;
    if (m_datum.GetStatus() != COleDateTime::valid)
        return kChybaDatum;
    return 0;
}

quint16 CBoKHlaseniZPWiz::GetKod() const
{
    // The date kind takes the high byte and the report kind the low one: 2 and 6 give 0x0206.
    // InitOprava gets the two parts back through GetFaze and GetDruh.
    return quint16((quint16(quint8(m_druhDatumu)) << 8) | quint8(m_druh));
}

int CBoKHlaseniZPWiz::Save(int)
{
    if (IsReadOnly() || !m_stroj)
        return 0;
    const quint16 kod = GetKod();
    // Longer numbers are cut to kMaxCislo characters; the fields on the form keep the full text.
    const QString cislo = m_cislo.left(kMaxCislo);
    const QString cislo1 = m_cislo1.left(kMaxCislo);
    if (!m_hlaseni) {
        // The months are taken again at the moment of saving, and only for a new report; an
        // existing one keeps its own.
        NastavMesice();
        m_informace = quint16(m_informace | kInfoRucne);
        CAoHlaseniZPS nove;
        nove.cislo = 0;
        nove.informace = m_informace;
        nove.mesic = m_mesic;
        nove.mesic_zad = m_mesicZad;
        // Points at the report returned by the engine, not at the local one, so a second Save
        // updates it instead of adding another.
        m_hlaseni = &m_stroj->AddReport(nove);
    }
    m_hlaseni->datum = m_datum;
    m_hlaseni->kod = kod;
    m_hlaseni->cislo_pojist = cislo;
    m_hlaseni->cizin_pojist = m_cizinec;
    m_hlaseni->cislo_pojist1 = cislo1;
    m_hlaseni->cizin_pojist1 = m_cizinec1;
    m_hlaseni->zdravpoj_id = m_pojistovna;
    m_hlaseni->SetCancelled(m_zruseno == 1);
    m_hlaseni->SetInfoBit2(m_nehlasit == 1);
    // Comes last, so that the engine recomputes with the finished report.
    m_stroj->PrepocetDane();
    return 0;
}

int CBoKHlaseniZPWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    CBoKHlaseniZPWiz::SetDefaults();
    return 0;
}

int CBoKHlaseniZPWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // Filled once; a control that already has items is not touched.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    switch (controlId) {
    case kIdCizinec:
    case kIdCizinec1:
        sink.AddText(6521, 0);
        sink.AddText(6522, 1);
        return 1;
    case kIdDruhDatumu:
        sink.AddText(6004, 1);
        sink.AddText(6005, 2);
        return 1;
    case kIdDruh: {
        // Listed in display order with the value for the low byte of the code. No entry has 0, the
        // default of m_druh, so Validate can recognise that nothing was chosen.
        static constexpr struct
        {
            int text;
            quint32 druh;
        } hlaseniZPDruhy[] = {{6978, 6}, {6979, 7}, {6953, 1}, {6954, 2}, {6956, 3},
                              {6958, 4}, {6960, 5}, {6957, 9}, {6977, 8}};
        for (const auto& d : hlaseniZPDruhy)
            sink.AddText(d.text, d.druh);
        return 1;
    }
    default:
        return 0;
    }
}
