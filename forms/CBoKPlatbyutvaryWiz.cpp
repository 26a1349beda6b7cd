/*
 * Loads and saves a unit's payment row for one liability and shows the payee it names. The row is
 * found by unit and code, so LoadPlatba sets both before CistRadek runs. The payee is stored only
 * as an organisation id, which SetPrijemce turns into two lines of text; the base class does the
 * rest of the load and save.
 */
#include "forms/CBoKPlatbyutvaryWiz.h"

#include "common/PlatbyKody.h"
#include "db/CDaoZulpasDataMedia.h"
#include "payroll/core/CBoFormKontext.h"

CBoKPlatbyutvaryWiz::CBoKPlatbyutvaryWiz(void*, qint32, const CAoParamDDX& param)
    : CBoKPlatbaZaklad({kIdBanka, kIdZdroj, kIdStred, kIdCinnost, kIdZakazka}, true, param),
      m_prijemceAdresaWiz(m_prijemceAdresa, nullptr, param),
      m_prijemceOrgWiz(m_prijemceOrg, nullptr, param)
{
    // The payee blocks only hold what the payee lines show; they are neither checked nor
    // stored with the form.
    m_prijemceAdresaWiz.SetKontextZdroj(this);
    m_prijemceOrgWiz.SetKontextZdroj(this);
    CBoKPlatbyutvaryWiz::SetDefaults();
}

void CBoKPlatbyutvaryWiz::SetDefaults()
{
    CBoKPlatbaZaklad::SetDefaults();
    m_prijemceAdresaWiz.SetDefaults();
    m_prijemceOrgWiz.SetDefaults();
    // This is the unit's id; the base class has a private flag of the same name, which is not
    // touched here.
    m_utvar = 0;
    m_utvarText.clear();
    m_prijemce1.clear();
    m_prijemce2.clear();
    // Has to follow the base class's reset, which zeroes it. The value 9 is shown as "Priorita
    // [6]", since 14 - 5 = 9.
    m_priorita = kVychoziPriorita;
}

quint8 CBoKPlatbyutvaryWiz::GetDruhPrijemce(quint16 kod)
{
    switch (kod) {
    case 3000:
    case 3001:
        return 4;
    case 3002:
        return 6;
    case 3003:
        return 10;
    case 3004:
        return 8;
    case 3100:
        return 3;
    case 3500:
        return 2;
    default:
        return 0;
    }
}

void CBoKPlatbyutvaryWiz::LoadPlatba(quint16 kod, qint32 utvar)
{
    SetDefaults();
    m_kod = kod;
    m_utvar = utvar;
    CDaoZulpasDataMedia* data = GetKontext().GetData<CDaoZulpasDataMedia>();
    if (!data)
        return;
    m_utvarText = data->LookupUtvarText(utvar);
    Radek radek;
    // A missing row still shows the name of its code, but m_nalezen stays false and Save gives
    // kChybaRadekChybi.
    if (!CistRadek(radek)) {
        m_nazev = GetPlatbaKodNazev(kod);
        return;
    }
    NacistRadek(kod, radek);
    SetPrijemce(radek.org);
}

bool CBoKPlatbyutvaryWiz::CistRadek(Radek& r) const
{
    CDaoZulpasDataMedia* data = GetKontext().GetData<CDaoZulpasDataMedia>();
    return data && data->LoadPlatbaUtvar(GetKontext().GetFirmaId(), m_utvar, m_kod, &r.zpusob,
                                         &r.dny, &r.priorita, &r.bspoj, &r.org, &r.zdr, &r.str,
                                         &r.cin, &r.zak) != 0;
}

void CBoKPlatbyutvaryWiz::SetPrijemce(qint32 org)
{
    // Save writes this id into the row; the lines built below are only shown.
    m_org = org;
    if (org == 0) {
        m_prijemceAdresaWiz.SetDefaults();
        m_prijemceOrgWiz.SetDefaults();
        m_prijemce1.clear();
        m_prijemce2.clear();
        return;
    }
    m_prijemceAdresaWiz.LoadAdresa(org);
    m_prijemceOrgWiz.LoadOrganizace(org);
    const QString oddelovac = QStringLiteral("; ");
    // An empty part keeps its separator: without a street the line reads "name; ; town".
    m_prijemce1 = m_prijemceOrg.nazev + oddelovac + m_prijemceAdresaWiz.FormatUlice() + oddelovac +
                  m_prijemceAdresaWiz.FormatObec();
    m_prijemce2 =
        m_prijemceAdresaWiz.FormatUcet() + oddelovac + m_prijemceAdresaWiz.FormatSymboly();
}

int CBoKPlatbyutvaryWiz::Save(int)
{
    return UlozitRadek([this] {
        GetKontext().GetData<CDaoZulpasDataMedia>()->UpdatePlatbaUtvar(
            GetKontext().GetFirmaId(), m_utvar, m_kod, quint8(m_zpusob), GetUlozeneDny(),
            qint16(m_priorita), m_bspoj, m_org, m_zdroj, m_stred, m_cinnost, m_zakazka);
    });
}
