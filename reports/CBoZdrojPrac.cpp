#include "reports/CBoZdrojPrac.h"

#include "common/CAoAdresa.h"
#include "common/CAoDanRok.h"
#include "common/CAoPerson.h"
#include "common/CAoPracovnik.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/FormatPocty.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/stores/CDBSestavy.h"

CBoZdrojPrac::CBoZdrojPrac(CDBSestavy* sestavy, const CAoZdrojParam& param,
                           const CAoSestParam* definice)
    : CBoZdroj(sestavy, param)
{
    m_definice = definice;
    if (m_sestavy) {
        m_uloziste.emplace(*m_sestavy);
        m_uloziste->OpenPracovnici(true);
    }
}

void CBoZdrojPrac::BeginPracovnik(qint32 argument)
{
    CBoZdroj::BeginPracovnik(argument);
    // The run opens the employee before his months, so the engine is taken here.
    if (CBoCasovyStav* stav = GetStavBehu())
        m_stroj = &stav->GetMzdyStrojRef();
    if (m_stroj && m_stroj->IsOtevren() && m_uloziste)
        m_uloziste->AddPracovnikRadek(NaplnRadek(GetObdobiOd().rok));
}

CAoMlPracovnikRadek CBoZdrojPrac::NaplnRadek(quint16 rok) const
{
    CAoMlPracovnikRadek r;
    if (!m_stroj)
        return r;
    CBoMzdyStroj& stroj = *m_stroj;
    const CAoPracovnik& p = stroj.m_pracovnik;
    const CAoPerson& osoba = stroj.m_person;
    const qint32 firma = GetKontext().GetFirmaId();
    const auto ciselnik = [&](qint32 kod) {
        return m_data && kod > 0 ? m_data->GetUzivCiselnikText(firma, quint16(kod)) : QString();
    };
    const auto adresa = [](const CAoAdresa* a, QString& cast1, QString& cast2) {
        if (!a)
            return;
        cast1 = a->FormatMisto();
        cast2 = a->FormatPscPosta();
    };
    r.pracovnik_id = stroj.GetPracovnikId();
    r.osobni_cislo = p.osobni_cislo;
    r.evid_cislo = p.evid_cislo;
    if (const CBoPracMes* mesic = stroj.GetPracMes(); mesic && m_data)
        r.utvar_nazev = m_data->LookupUtvarText(mesic->GetUtvar());
    r.uplne_jmeno = FormatJmenoPracovnika(p);
    r.rodne_cislo = p.rodne_cislo;
    r.rodne_prijmeni = p.rodne_prijmeni;
    r.misto_narozeni = p.misto_narozeni;
    r.stav = ciselnik(p.rodst_kod);
    // The credited service carried to the report's year; the second set as it stands when the
    // first has no date.
    quint8 roky = 0;
    qint16 dny = 0;
    stroj.GetPraxeKonecRoku(rok, p.zapocet_datum, p.zapocet_roku, p.zapocet_dnu, r.zapocet_datum,
                            roky, dny);
    if (r.zapocet_datum.GetStatus() == COleDateTime::valid) {
        r.zapocet_roku = FormatRokyDny(roky, dny);
    } else {
        r.zapocet_datum = p.zap_puv_datum;
        r.zapocet_roku = FormatRokyDny(p.zap_puv_roku, p.zap_puv_dnu);
    }
    r.poznamka = osoba.poznamka;
    r.datum_narozeni = p.datum_narozeni;
    adresa(stroj.FindAdresaTrvala(), r.adresa_cast1, r.adresa_cast2);
    adresa(stroj.FindAdresaOsoby(), r.prech_adresa_cast1, r.prech_adresa_cast2);
    r.c_pasu = p.prukaz_pas;
    r.c_prukaz = p.prukaz_obc;
    r.cizin_rc = p.cizinec_rc;
    r.deti = p.vychov_deti;
    r.duchod_narok = p.duchod_nar;
    r.duchod_splnil = p.duchod_spl;
    r.duchod_pobira = p.duchod_pob;
    r.nejv_vzdel = ciselnik(osoba.osd_vzdel_kod);
    r.obcanstvi = ciselnik(p.obcan_kod);
    r.osobni_data = osoba.osdata;
    // The residence of the year's tax declaration: its state (the citizenship when not given)
    // and address (the permanent one when it names none of the employee's), its tax number.
    qint32 stat = p.obcan_kod;
    // The children: those raised as the master record counts them, else those the year's
    // declaration claims the tax relief for (each child item with a month), so that a sheet
    // beside a child relief never reads "0".
    quint16 detiSlevy = 0;
    for (const CAoDanRok& d : stroj.m_danRoky) {
        if (d.rok == rok && d.cislo_platce == 1) {
            if (d.stat_rezident != CAoDanRok::kStatNezadan)
                stat = d.stat_rezident;
            r.rezid_dic = d.dic_drezid;
            for (const CAoProhlaseniPolozka& polozka : d.polozky)
                if (polozka.kod == 2 && polozka.obdobi != 0)
                    ++detiSlevy;
            break;
        }
    }
    if (r.deti == 0)
        r.deti = detiSlevy;
    // A citizenship not entered reads the first country of the list, as everywhere else.
    if (stat == CAoDanRok::kStatNezadan)
        stat = CAoDanRok::kStatNezadan + 1;
    adresa(stroj.GetAdresaRezid(CAoObdobi(1, rok)), r.rezid_adresa_cast1, r.rezid_adresa_cast2);
    if (m_data && stat > 0)
        r.rezid_stat = m_data->GetUzivCiselnikZkratka(firma, quint16(stat)) +
                       QStringLiteral(", (") + ciselnik(stat) + QLatin1Char(')');
    return r;
}
