/*
 * Shows the insurer change recorded for the employee, with the day it takes effect. LoadPracovnik
 * gets the change from zdravpoj::GetZmena, loads the new insurer's address and account, and
 * borrows the start search of CBoKZdravpoj1Wiz for the date. A change without an insurer resets
 * the page.
 */
#include "forms/CBoKZdravpoj2Wiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKZdravpoj1Wiz.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"

CBoKZdravpoj2Wiz::CBoKZdravpoj2Wiz(qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adresaWiz(m_adresa, nullptr, param),
      m_organizaceWiz(m_organizace, nullptr, param), m_datumZmeny(InitDatumNull())
{
    m_adresaWiz.SetKontextZdroj(this);
    m_organizaceWiz.SetKontextZdroj(this);
    CBoKZdravpoj2Wiz::SetDefaults();
    m_adresaWiz.SetControlIds(0, 0, 0);
}

void CBoKZdravpoj2Wiz::SetDefaults()
{
    m_adresaWiz.SetDefaults();
    m_organizaceWiz.SetDefaults();
    m_adresaText.clear();
    m_cisloPojistence.clear();
    m_bankaText.clear();
    m_popisek.clear();
    m_pojistovna = 0;
    m_tentoMesic = false;
    m_druhPojistence = 0;
    m_datumZmeny = InitDatumNull();
}

void CBoKZdravpoj2Wiz::LoadPracovnik(CBoMzdyStroj* stroj)
{
    const zdravpoj::Zmena zmena = zdravpoj::GetZmena(stroj);
    // A null stroj also ends here, because GetZmena then returns an empty change; the relation
    // search below thus runs only with an engine.
    if (zmena.pojistovna == 0) {
        SetDefaults();
        return;
    }
    m_pojistovna = zmena.pojistovna;
    m_cisloPojistence = zmena.cislo;
    m_tentoMesic = zmena.tentoMesic;
    m_adresaWiz.LoadAdresa(m_pojistovna);
    m_organizaceWiz.LoadOrganizace(m_pojistovna);
    m_adresaText = m_adresaWiz.FormatAdresa(false);
    m_bankaText = m_adresaWiz.FormatUcet();
    m_druhPojistence = zmena.cizinec ? 1 : 0;

    CAoObdobi obdobi = zdravpoj::Obdobi(GetKontext());
    if (m_tentoMesic) {
        m_popisek = platform::tr(kTextTentoMesic);
    } else {
        // A change not yet valid applies from the following month, so the date is sought there:
        // with April 2023 in use, the fallback is 1 May 2023.
        obdobi.Next();
        m_popisek = platform::tr(kTextDalsiMesic);
    }
    // Cleared first because the search compares against a valid date it is given, and one from an
    // earlier load could win.
    m_datumZmeny = InitDatumNull();
    if (!CBoKZdravpoj1Wiz::FindDatumNastupu(stroj->m_pomery, m_datumZmeny, obdobi))
        m_datumZmeny = InitDatum(obdobi.rok, obdobi.mesic, 1);
}

int CBoKZdravpoj2Wiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    CBoKZdravpoj2Wiz::SetDefaults();
    return 0;
}

int CBoKZdravpoj2Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (controlId != kIdDruhPojistence || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // Only an empty list is filled; the values 0 and 1 match those LoadPracovnik puts in
    // m_druhPojistence.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    sink.AddText(6521, 0);
    sink.AddText(6522, 1);
    return 1;
}
