#include "reports/CBoZdrojSrazky.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoFiltrMedia.h"
#include "common/CAoFiltrPMedia.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CAoSberneMedium.h"
#include "common/CBoNeprS.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/CBoSrazkaS.h"
#include "common/Money.h"
#include "common/ObdobiZnacky.h"
#include "common/TextUtils.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/CAoPlatbaRadek.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavDan.h"
#include "payroll/core/CAoStavDefault.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/VyrovnaniNahrad.h"
#include "platform/StringTable.h"
#include "reports/CAoPlatba.h"
#include "reports/PreplatkyBehu.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <algorithm>

namespace {

// The payment configuration's way of a code that is paid in cash rather than by an order.
constexpr int kNeplatit = 3;
// A firm payment whose key names no payee.
constexpr int kBezPrijemce = 6878;
// The codes of a collecting medium's transfer and of its fees: these bases plus its number.
constexpr qint32 kKodSbernehoMedia = 10000;
constexpr qint32 kKodPoplatkuMedia = 20000;
// A medium's priority that stands for the configured priority of the code.
constexpr qint16 kPrioritaKonfigurace = 100;

qint32 radekParametru(const QString& parametry, int n)
{
    return GetSubStringLong(parametry, n, u'\n', 0);
}

CAoPlatbaRadek radekPlatby(const CAoPlatba& p)
{
    CAoPlatbaRadek r;
    r.avizo = p.avizo1_4;
    r.bkmedium = p.bkmedium;
    r.c_bankakod = p.c_bankakod;
    r.c_dom_cislo = p.c_dom_cislo;
    r.c_konst_symbol = p.c_konst_symbol;
    r.c_kratce = p.c_kratce;
    r.c_nazev = p.c_nazev1_4;
    r.c_pred = p.c_pred;
    r.c_spec_symbol = p.c_spec_symbol;
    r.c_ucet = p.c_ucet;
    r.c_zadany_ucet = p.c_zadany_ucet;
    r.c_var_symbol = p.c_var_symbol;
    r.c_psc = p.c_psc;
    r.castka = p.castka;
    r.d_bankakod = p.d_bankakod;
    r.d_kratce = p.d_kratce;
    r.d_nazev = p.d_nazev1_4;
    r.d_pred = p.d_pred;
    r.d_spec_symbol = p.d_spec_symbol;
    r.d_ucet = p.d_ucet;
    r.d_var_symbol = p.d_var_symbol;
    r.d_zadany_ucet = p.d_zadany_ucet;
    r.datum = p.datum;
    r.splatnost = p.splatnost;
    r.kod = p.kod;
    r.mena = p.mena;
    r.platba = static_cast<quint8>(p.platba);
    r.pobocka = p.pobocka;
    r.poplatky = p.poplatky;
    r.sbmedium = p.sbmedium;
    r.zbyva = p.zbyva;
    r.minule = p.minule;
    r.zpusob = static_cast<quint8>(p.zpusob);
    r.poznamka = p.poznamka;
    r.evid_cislo = p.evid_cislo;
    r.priorita = static_cast<qint16>(p.priorita);
    r.ucetni_klic = p.ucetni_klic;
    r.uplne_jmeno = p.uplne_jmeno;
    return r;
}

} // namespace

qint32 CBoZdrojSrazky::PrikazuNaFormular(const QString& parametry)
{
    qint32 kapacita = 10;
    switch (radekParametru(parametry, 2)) {
    case 1:
        kapacita = 17;
        break;
    case 2:
        kapacita = 40;
        break;
    default:
        break;
    }
    const qint32 zadano = radekParametru(parametry, 1);
    return zadano > 0 ? std::min(zadano, kapacita) : kapacita;
}

CBoZdrojSrazky::CBoZdrojSrazky(CDBSestavy* sestavy, const CAoZdrojParam& param,
                               const CAoSestParam* definice, ShowMessage chyby)
    : CBoZdroj(sestavy, param), m_parametry(definice ? *definice : CAoSestParam()),
      m_chyby(std::move(chyby))
{
    m_definice = definice;
    m_prikazu = PrikazuNaFormular(m_parametry.lst_param);
    m_limit = radekParametru(m_parametry.lst_param, 3);
    if (m_sestavy) {
        m_platby = std::make_unique<CDBSestavyPlatby>(*m_sestavy);
        m_platby->BeginPlatby();
    }
    if (m_data) {
        std::map<qint32, CAoFiltrMedia> filtry;
        std::map<qint32, CAoSberneMedium> media;
        std::map<qint32, CAoFiltrPMedia> filtryPMedia;
        m_data->LoadAllFiltrMedia(filtry, false);
        m_data->LoadSbernaMedia(media);
        m_data->LoadAllFiltrPMedia(filtryPMedia, false);
        SetFiltryMedia(std::move(filtry), std::move(media));
        SetFiltryPMedia(std::move(filtryPMedia));
        // The payments' accounting keys read the accounts.
        if (FindKontext())
            LoadUcetniOsnovaBehu();
    }
}

CBoZdrojSrazky::~CBoZdrojSrazky()
{
    // A source that failed is left out of the run's saving, yet the payments it wrote before
    // the refused one stay and are numbered, so that the overview and the orders show them.
    if (!m_selhal || m_ocislovano || !m_sestavy)
        return;
    try {
        ocislovat();
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__);
    }
}

bool CBoZdrojSrazky::IsActive() const
{
    return !m_selhal && CBoZdroj::IsActive();
}

bool CBoZdrojSrazky::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                  qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (m_selhal || !m_stroj || !m_stroj->IsOtevren() || !m_sestavy)
        return false;
    CBoMzdyStroj& stroj = *m_stroj;
    const CBoPracMes* mesic = stroj.GetPracMes();
    if (!mesic)
        return false;
    const bool priznak = stroj.IsVyplataPriznak();
    const bool platit = (priznak && cast1) || (!priznak && cast2) || (cast1 && cast2);
    const qint32 utvar = mesic->GetUtvar();
    m_naklady = GetZarazeniUcet(stroj);
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    for (const CBoSrazkaS& zaloha : mesic->m_zalohy) {
        switch (katalog.GetVypocet(zaloha.kod)) {
        case Vypocet::ZALOHY_DATMINUS:
        case Vypocet::ZALOHY_MINUS:
            break;
        case Vypocet::ZALOHY_DATPLUS:
        case Vypocet::POHLED_PENZPRAC:
        case Vypocet::POHLED_ZIVPPRAC:
            if (platit && !AddSrazkaPlatba(zaloha, utvar))
                return false;
            break;
        case Vypocet::POHLED_PENZZAMT:
        case Vypocet::POHLED_ZIVPZAMT:
            if (platit) {
                // The employer's contribution the month computed is kept in hundredths in
                // its third field; the fourth holds its rate, the second the entered amount or
                // cap.
                CBoSrazkaS kopie = zaloha;
                kopie.hodnota = RoundToLong(zaloha.pocjed / 100.0);
                if (!AddSrazkaPlatba(kopie, utvar))
                    return false;
            }
            break;
        default:
            // The regular advances only when the run pays them.
            if (zalohy && !AddSrazkaPlatba(zaloha, utvar))
                return false;
            break;
        }
    }
    if (platit) {
        for (const CBoSrazkaS& srazka : mesic->m_srazky)
            if (!AddSrazkaPlatba(srazka, utvar))
                return false;
    }
    m_cast1 = cast1;
    m_cast2 = cast2;
    secist(*mesic, platit, cast2 != 0, priznak && (cast1 != 0) != (cast2 != 0));
    return true;
}

CAoPlatbaInfo CBoZdrojSrazky::klic(quint16 kod, qint32 utvar, qint32 prijemce) const
{
    const CAoBankSpojeni* vychozi = m_sestavy->GetVychoziSpojeni();
    return m_platby->GetPlatbaInfoUtvar(kod, utvar, vychozi ? vychozi->bspoj_id : 0, prijemce);
}

void CBoZdrojSrazky::secist(const CBoPracMes& mesic, bool platit, bool pojistit, bool vybrane)
{
    const qint32 utvar = mesic.GetUtvar();
    qint32 sprava = 0;
    qint32 pojistovna = 0;
    for (const CBoMzdaS& p : mesic.m_zarazeni) {
        // The social security office of the assignment, the health insurer of the department
        // item.
        if (p.kod == 6101)
            sprava = p.hodnota;
        else if (p.kod == 6100)
            pojistovna = p.pocjed;
    }
    // The taxes go to the firm's tax office unless the payment configuration names another.
    const qint32 urad = GetKontext().GetKonfig().fin_urad;
    const CAoPlatbaInfo zaloha = klic(3000, utvar, urad);
    const CAoPlatbaInfo srazkova = klic(3001, utvar, urad);
    const CAoPlatbaInfo socialni = klic(3100, utvar, sprava);
    const CAoPlatbaInfo zdravotni = klic(3500, utvar, pojistovna);
    if (platit) {
        for (const CBoMzdaS& p : mesic.m_dane) {
            switch (p.kod) {
            case 3008:
            case 3010:
            case 3013:
            case 3070:
            case 3075:
            case 3076:
                (vybrane ? m_zalohovaDanVyb : m_zalohovaDan)[zaloha] += p.hodnota;
                break;
            case 3009:
            case 3011:
            case 3012:
                (vybrane ? m_srazkovaDanVyb : m_srazkovaDan)[srazkova] += p.hodnota;
                break;
            default:
                // The month's premium discounts and their corrections, in hundredths.
                if (pojistit && p.GetOdkud() == 0) {
                    if (p.kod == 3100 || p.kod == 3105)
                        m_slevy[socialni] += p.pocjed;
                    else if (p.kod == 3101 || p.kod == 3106)
                        m_opravySlev[socialni] += p.sazba;
                }
                break;
            }
        }
    }
    if (!pojistit)
        return;
    // The statutory insurance of the quarter, in its last month: the employee's key exists
    // when a relation reached into one of its months, and takes the relations' quarterly bases.
    const CAoObdobi obdobi = GetObdobiBehu();
    if (obdobi.mesic % 3 == 0 && m_stroj) {
        bool pocitan = false;
        for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
            for (int i = 0; i < 3; ++i)
                pocitan = pocitan ||
                          pomer.GetStavObdobi(CAoObdobi(quint8(obdobi.mesic - i), obdobi.rok)) >= 0;
        }
        if (pocitan)
            m_zakonneZaklad[klic(3002, utvar, GetKontext().GetKonfig().poj_kooper)] +=
                m_stroj->SumaCtvrtletniZaklady(obdobi);
    }
    // The FKSP base of the month's relations, under the fund the department pays to.
    if (m_stroj) {
        const CAoPlatbaInfo fksp = klic(3004, utvar, GetKontext().GetKonfig().org_plfksp);
        m_fkspZaklad[fksp] += m_stroj->GetFkspZaklad(mesic, obdobi);
    }
    // The premiums of 2008 are kept on the employee month, in the other years per relation.
    const auto pojistne = [&](const CBoMzdaS& p) {
        switch (p.kod) {
        case 3016:
        case 3019:
            m_socialniZamestnanec[socialni] += p.hodnota;
            break;
        case 3025:
        case 6008:
            m_zdravotni[zdravotni] += p.hodnota;
            break;
        case 6006:
            m_socialniZaklad[socialni] += p.sazba;
            break;
        case 6007:
            m_duchodoveZaklad[socialni] += p.sazba;
            break;
        default:
            break;
        }
    };
    // The employer's premium is raised by the fourth field of the employee's social premium.
    const auto navic = [&](const CBoMzdaS& p) {
        if (p.kod == 3016)
            m_socialniNavic[socialni] += p.pocdal;
    };
    const bool rok2008 = GetObdobiBehu().rok == 2008;
    if (rok2008) {
        for (const CBoMzdaS& p : mesic.m_dane) {
            if (p.kod == 3016 || p.kod == 3025)
                pojistne(p);
            navic(p);
        }
        for (const CBoMzdaS& p : mesic.m_zarazeni)
            if (p.kod == 6006 || p.kod == 6008)
                pojistne(p);
    }
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    for (const CBoPomerMes& pomer : mesic.m_pomery) {
        for (const CBoMzdaS& p : pomer.m_vysledky) {
            if (!rok2008)
                pojistne(p);
            navic(p);
        }
        if (!rok2008)
            for (const CBoMzdaS& p : pomer.m_polozky)
                pojistne(p);
        // The sickness benefits the employer paid out of the premium: those of the month's
        // items dated up to its end, and the compensatory allowances.
        const auto davka = [&](quint16 kod, const COleDateTime& datum) {
            const int stovky = (kod % 1000) / 100;
            // Only the benefits' range counts: the wage codes of these hundreds (1400 to 1599,
            // the job-work wages among them) are earnings, not benefits set off against the
            // premium.
            if (kod / 1000 != 2)
                return false;
            return stovky == 8 ||
                   ((stovky == 4 || stovky == 5) && datum.GetStatus() == COleDateTime::valid &&
                    !CAoObdobi::InitFromDatum(datum).IsAfter(obdobi));
        };
        for (const CBoMzdaS& p : pomer.m_mzdy)
            if (davka(p.kod, p.GetDatumPocDal()))
                m_davky[socialni] += p.hodnota;
        for (const CBoNeprS& n : pomer.m_neprit)
            if (davka(n.kod, n.zacatek))
                m_davky[socialni] += n.hodnota;
        // The sickness wage compensations: the wage items of calculation method 190 of the
        // month and the compensation absence items, outside agreements of kinds 6 and 10.
        const quint8 druh = pomer.GetPomer() ? pomer.GetPomer()->GetDruhKod(obdobi) : 0;
        if (druh == 6 || druh == 10)
            continue;
        for (const CBoMzdaS& p : pomer.m_mzdy) {
            const COleDateTime datum = p.GetDatumPocDal();
            // The settlements the wage form files here count as those of the absences do.
            if ((katalog.GetVypocet(p.kod) == Vypocet::INT_NES07_MINZK &&
                 datum.GetStatus() == COleDateTime::valid &&
                 !CAoObdobi::InitFromDatum(datum).IsAfter(obdobi)) ||
                IsVyrovnaniNahrady(p.kod))
                m_nahradyMzdy[socialni] += p.hodnota;
        }
        for (const CBoNeprS& n : pomer.m_neprit)
            if (IsVyrovnaniNahrady(n.kod) || katalog.GetVypocet(n.kod) == Vypocet::INT_NES07_MINZK)
                m_nahradyMzdy[socialni] += n.hodnota;
    }
}

void CBoZdrojSrazky::AddPlatbaFirmy(CAoPlatbaInfo klic, quint16 kod, qint64 castka)
{
    if (castka == 0)
        return;
    klic.platba_kod = kod;
    m_platbyFirmy[klic] += castka;
}

void CBoZdrojSrazky::vyprazdnitSouhrny()
{
    for (auto* mapa : {&m_zalohovaDanVyb, &m_zalohovaDan, &m_srazkovaDanVyb, &m_srazkovaDan,
                       &m_zdravotni, &m_socialniZamestnanec, &m_socialniZaklad, &m_duchodoveZaklad,
                       &m_nahradyMzdy, &m_socialniNavic, &m_davky, &m_slevy, &m_opravySlev,
                       &m_zakonneZaklad, &m_fkspZaklad, &m_platbyFirmy})
        mapa->clear();
}

void CBoZdrojSrazky::odecistPreplatkyDane()
{
    // The first part alone pays as the flagged selection, any run with the second part as the
    // ordinary one.
    if (!m_cast1 && !m_cast2)
        return;
    const CAoStavMes* mesic =
        GetKontext().GetStavMes().Find(GetObdobiKod(GetKontext().GetObdobi()));
    if (!mesic)
        return;
    auto& zalohova = m_cast2 ? m_zalohovaDan : m_zalohovaDanVyb;
    auto& srazkova = m_cast2 ? m_srazkovaDan : m_srazkovaDanVyb;
    for (const CAoStavDan& dan : mesic->items) {
        if (dan.druh_org != 4)
            continue;
        // The tax state is kept per office, not per department: the firm's default department
        // pays it, to the office whose state it is.
        const PreplatekDaneBehu preplatek = GetPreplatekDaneBehu(dan, m_cast1 != 0, m_cast2 != 0);
        const auto pridat = [&](std::map<CAoPlatbaInfo, qint64>& mapa, quint16 kod, qint32 castka) {
            if (castka == 0)
                return;
            CAoPlatbaInfo k = klic(kod, 0, dan.key);
            k.prijemce_id = dan.key;
            mapa[k] += castka;
        };
        pridat(zalohova, 3000, preplatek.zalohova);
        pridat(srazkova, 3001, preplatek.srazkova);
    }
}

bool CBoZdrojSrazky::VytvoritPlatbyFirmy()
{
    odecistPreplatkyDane();
    const quint16 rok = GetKontext().GetObdobi().rok;
    // The employer's premium rates per ten thousand: social insurance 26 % before 2009 and
    // 25 % from 2009, pension insurance 21.5 %; the premium is rounded up to whole crowns.
    const qint64 sazbaSocialni = rok < 2009 ? 2600 : 2500;
    const auto zaokrouhlit = [](qint64 zaklad, qint64 sazba) {
        const qint64 n = zaklad * sazba;
        return n >= 0 ? (n + 9999) / 10000 : -((-n + 9999) / 10000);
    };
    if (m_cast2) {
        // The statutory insurance of the quarter at the year's rate, at least 1 crown.
        const CAoObdobi obdobi = GetKontext().GetObdobi();
        const quint16 sazba = GetKontext().GetStavDefault().GetProcKooper(rok, 0);
        if (sazba != 0 && obdobi.mesic % 3 == 0) {
            for (const auto& [k, zaklad] : m_zakonneZaklad)
                AddPlatbaFirmy(k, 504,
                               ComputePojisteniOdpovednostiSazbou(qint32(zaklad), sazba, true));
        }
        // The year's levy for not employing disabled persons, with December, as the year's
        // quota statement holds it (hundredths, paid in whole crowns).
        if (obdobi.mesic == 12) {
            const qint64 odvod =
                RoundToLong(GetKontext().GetStavZps().GetRokHodnoty(rok).rplatbakc_kc / 100.0);
            AddPlatbaFirmy(klic(3003, 0, GetKontext().GetKonfig().zps_odvody), 505, odvod);
        }
    }
    // The FKSP contribution at the year's rate; a negative base and result count as nothing.
    if (const quint16 sazba = GetKontext().GetStavDefault().GetProcPlFksp(rok, 0); sazba != 0) {
        for (const auto& [k, zaklad] : m_fkspZaklad)
            AddPlatbaFirmy(k, 506, ComputePrispevekFkspSazbou(qint32(zaklad), sazba, true, false));
    }
    if (m_cast2) {
        std::map<CAoPlatbaInfo, qint64> socialni;
        for (const auto& [k, zaklad] : m_socialniZaklad)
            socialni[k] += zaokrouhlit(zaklad, sazbaSocialni);
        for (const auto& [k, castka] : m_socialniNavic)
            socialni[k] += castka;
        for (const auto& [k, zaklad] : m_duchodoveZaklad)
            socialni[k] += zaokrouhlit(zaklad, 2150);
        for (const auto& [k, castka] : m_socialniZamestnanec)
            socialni[k] += castka;
        // From 2009 to 2011 every employer keeps half of the wage compensations he paid,
        // rounded up, as the premium overview's line 4 does. From 2012 only a small employer
        // taking part in the compensation insurance does, which the firm's data do not tell.
        if (rok >= 2009 && rok <= 2011)
            for (const auto& [k, castka] : m_nahradyMzdy)
                socialni[k] -= castka >= 0 ? (castka + 1) / 2 : -((-castka + 1) / 2);
        for (const auto& [k, castka] : m_davky)
            socialni[k] -= castka;
        // The discounts are kept with the sign that lowers the premium, in hundredths.
        for (const auto* slevy : {&m_slevy, &m_opravySlev})
            for (const auto& [k, castka] : *slevy)
                socialni[k] += CeilKoruny(double(castka));
        for (const auto& [k, castka] : socialni)
            AddPlatbaFirmy(k, 3016, castka);
        for (const auto& [k, castka] : m_zdravotni)
            AddPlatbaFirmy(k, 3025, castka);
    }
    const auto dane = [&](const std::map<CAoPlatbaInfo, qint64>& zalohova,
                          const std::map<CAoPlatbaInfo, qint64>& srazkova, quint16 kodZalohy,
                          quint16 kodSrazkove) {
        for (const auto& [k, castka] : srazkova)
            AddPlatbaFirmy(k, kodSrazkove, castka);
        for (const auto& [k, castka] : zalohova)
            AddPlatbaFirmy(k, kodZalohy, castka);
    };
    if (m_cast2) {
        dane(m_zalohovaDan, m_srazkovaDan, 500, 501);
        if (m_cast1)
            dane(m_zalohovaDanVyb, m_srazkovaDanVyb, 500, 501);
    } else if (m_cast1) {
        dane(m_zalohovaDanVyb, m_srazkovaDanVyb, 502, 503);
    }

    const CAoObdobi obdobi = GetKontext().GetObdobi();
    for (const auto& [k, castka] : m_platbyFirmy) {
        CAoPlatba platba;
        platba.castka = static_cast<qint32>(castka);
        platba.kod = k.platba_kod;
        platba.zpusob = 3;
        platba.platba = 11;
        platba.priorita = k.platba_priorita;
        const bool pred = k.platba_kod == 502 || k.platba_kod == 503;
        platba.datum = GetDatumVyplatyKodu(obdobi, k.platba_kod, pred);
        platba.splatnost = platba.datum;
        DoplnDatumVyplaty(platba.splatnost, k.platba_kod, pred);
        if (platba.splatnost.GetStatus() == COleDateTime::valid)
            platba.splatnost = AddPracovniDny(platba.splatnost, k.splat_dny);
        SetPlatceZBloku({k.banka_text, 0, 0}, platba);
        if (k.prijemce_id == 0) {
            // Not paid without a payee, but never silently: the clerk is told which.
            const QString zprava =
                platform::tr(kBezPrijemce).arg(k.platba_kod).arg(FormatCastka(platba.castka));
            if (m_chyby)
                m_chyby(zprava);
            else
                ShowErrorBox(zprava);
            continue;
        }
        SetPrijemceZOrganizace(platba, k.prijemce_id);
        platba.evid_cislo = nazevPrijemce(k.prijemce_id);
        // A payee without any bank connection gets no texts from it; the payment still names
        // it, so that the refusal of an order without an account says whose account is missing.
        if (platba.uplne_jmeno.isEmpty() && m_data && !m_sestavy->FindBankSpojeni(k.prijemce_id))
            if (const CAoOrganAdresa* prijemce = m_data->FindOrganAdresa(k.prijemce_id))
                platba.uplne_jmeno = prijemce->organizace.GetNazev();
        if (k.platba_zpusob != kNeplatit && !ZapisPlatbu(platba, 0, CAoZarazeniUcet()))
            return false;
    }
    return true;
}

QString CBoZdrojSrazky::nazevPrijemce(qint32 org) const
{
    const CAoOrganAdresa* prijemce = m_data && org != 0 ? m_data->FindOrganAdresa(org) : nullptr;
    return prijemce ? prijemce->organizace.GetNazev() : QString();
}

bool CBoZdrojSrazky::AddSrazkaPlatba(const CBoSrazkaS& polozka, qint32 utvar)
{
    CAoPolozkaTexty texty;
    texty.celeJmeno = FormatJmenoPracovnika(m_stroj->m_pracovnik);
    texty.adresyOsoby = true;
    CAoPlatba platba;
    if (!PripravitPlatbu(polozka, utvar, &texty, platba))
        return true;
    platba.platba = 11;
    platba.poznamka = polozka.GetTextPolozky();
    // The advice names the month by the same marks as the symbols.
    if (const CBoMesicKontext* kontext = FindKontext())
        ReplaceObdobiZnacky(kontext->GetObdobi(), platba.avizo1_4);
    // A payment to an organisation is registered under its name, not the employee's number.
    if (polozka.zpusob == 4 || polozka.zpusob == 5)
        platba.evid_cislo = nazevPrijemce(polozka.cil);
    const quint8 vypocet = GetSlozkyBehu().GetVypocet(polozka.kod);
    if (polozka.kod / 1000 == 5) {
        if (vypocet == Vypocet::SRAZKY_KCZBYVA || vypocet == Vypocet::SRAZKY_KCZBYVAUROK)
            // The balance still owed is the item's total, in the unit of its amount.
            platba.zbyva = polozka.pocjed;
        if (!IsVypocet(vypocet, VypocetSkupina::PrispevekPojisteni))
            platba.minule = polozka.minhod;
    }
    return ZapisPlatbu(platba, utvar, m_naklady);
}

bool CBoZdrojSrazky::ZapisPlatbu(CAoPlatba& platba, qint32 utvar, const CAoZarazeniUcet& naklady)
{
    CBoPlatbyKonfig& konfig = m_platby->GetPlatbyKonfig();
    const quint16 trida = GetTridaPlatby(static_cast<quint16>(platba.kod));
    const bool bezPrikazu = konfig.GetZpusobUtvaru(trida, utvar) == kNeplatit;
    const CAoSberneMedium* medium = nullptr;
    if (!bezPrikazu) {
        // A collecting medium whose rule takes the item pays it; else a payment medium may.
        medium = PriraditSberneMedium(platba, utvar, naklady, true);
        if (medium == nullptr) {
            if (const CAoFiltrPMedia* filtr = FindFiltrPMedia(platba))
                platba.bkmedium = filtr->pmedium_id;
        }
    } else if (platba.zpusob == 3 || platba.zpusob == 5) {
        // A code the configuration pays no orders for goes out in cash.
        platba.zpusob = 0;
    }
    platba.ucetni_klic = MakeUcetniKlic(platba, utvar, naklady, medium);
    if (platba.uplne_jmeno.isEmpty())
        platba.uplne_jmeno = GetSubString(platba.c_nazev1_4, 0, u'\n');
    if (platba.uplne_jmeno.isEmpty())
        platba.uplne_jmeno = GetSubString(platba.avizo1_4, 0, u'\n');
    return zapsatRadek(platba);
}

bool CBoZdrojSrazky::zapsatRadek(const CAoPlatba& platba)
{
    CAoPlatbaRadek radek = radekPlatby(platba);
    if (!CDBSestavyPlatby::IsPlatbaZapsana(radek))
        return true;
    // Checked in every run, also while a pay run works through the period.
    if (const QString chyba = m_platby->OveritPlatbu(radek); !chyba.isEmpty()) {
        selhat(chyba);
        return false;
    }
    m_platby->InsertPlatba(radek);
    return true;
}

void CBoZdrojSrazky::selhat(const QString& zprava)
{
    m_selhal = true;
    vyprazdnitSouhrny();
    if (m_chyby)
        m_chyby(zprava);
    else
        ShowErrorBox(zprava);
}

void CBoZdrojSrazky::FlushData()
{
    if (!m_sestavy)
        return;
    // A refused firm or medium payment ends the payments; what was written is numbered still.
    if (!m_selhal && VytvoritPlatbyFirmy())
        VytvoritPlatbySberMedii();
    ocislovat();
}

void CBoZdrojSrazky::ocislovat()
{
    m_ocislovano = true;
    m_platby->FinishPlatby(m_prikazu, m_limit);
    // The media's files are to be made anew from these rows.
    for (const auto& [id, medium] : GetSberneMedia()) {
        CAoSberneMedium zmena = medium;
        zmena.crc = -1;
        m_sestavy->SaveSberneMedium(zmena);
    }
}

bool CBoZdrojSrazky::VytvoritPlatbySberMedii()
{
    CBoPlatbyKonfig& konfig = m_platby->GetPlatbyKonfig();
    const CAoBankSpojeni* vychozi = m_sestavy->GetVychoziSpojeni();
    const qint32 vychoziSpojeni = vychozi ? vychozi->bspoj_id : 0;
    const quint16 prevod = CAoSberneMedium::kKodPrevodu;
    const quint16 poplatek = CAoSberneMedium::kKodPoplatku;
    const auto priorita = [&](qint16 zMedia, quint16 kod) -> qint32 {
        return zMedia == kPrioritaKonfigurace ? konfig.GetPrioritaUtvaru(kod, 0) : zMedia;
    };
    // The payee's side decides whether the item is written: a medium whose current account has
    // no bank code is not paid through the orders.
    const auto zapsat = [&](CAoPlatba& platba, const CAoSberneMedium& medium) {
        if (platba.c_bankakod.isEmpty())
            return true;
        if (const CAoFiltrPMedia* filtr = FindFiltrPMedia(platba))
            platba.bkmedium = filtr->pmedium_id;
        if (medium.prijem_id != 0 && m_data)
            platba.evid_cislo = m_data->GetOrganAdresa(medium.prijem_id).organizace.GetNazev();
        platba.ucetni_klic = MakeUcetniKlic(platba, 0, CAoZarazeniUcet(), &medium);
        if (CAoBankSpojeni bezny;
            platba.uplne_jmeno.isEmpty() && LoadBankSpojeni(medium.bezny_bkspoj_id, bezny))
            platba.uplne_jmeno = bezny.FormatCisloUctu();
        return zapsatRadek(platba);
    };
    for (const auto& [id, castka] : GetCastkyMedii()) {
        const auto it = GetSberneMedia().find(id);
        if (it == GetSberneMedia().end())
            continue;
        const CAoSberneMedium& medium = it->second;
        const qint32 platce = medium.IsJinyUcetUhrady()
                                  ? medium.debet_bkspoj_id
                                  : konfig.GetBankSpojUtvaru(prevod, 0, vychoziSpojeni);
        const qint32 platcePoplatku = medium.IsJinyUcetUhradyPoplatku()
                                          ? medium.dpopl_bkspoj_id
                                          : konfig.GetBankSpojUtvaru(poplatek, 0, vychoziSpojeni);
        CAoBankSpojeni spojeni;
        CAoBankSpojeni spojeniPoplatku;
        LoadBankSpojeni(platce, spojeni);
        LoadBankSpojeni(platcePoplatku, spojeniPoplatku);
        const bool poplatkyZvlast =
            medium.IsJinyUcetPoplatku() || !spojeni.IsEqual(spojeniPoplatku);
        const auto poplatky = GetPoplatkyMedii().find(id);
        const qint32 soucetPoplatku = poplatky == GetPoplatkyMedii().end() ? 0 : poplatky->second;

        if (medium.IsJinyUcetUhrady() || konfig.GetZpusobUtvaru(prevod, 0) != kNeplatit) {
            CAoPlatba platba;
            platba.kod = kKodSbernehoMedia + id;
            platba.castka = castka;
            platba.zpusob = CAoPlatba::kZpusobPrikaz;
            platba.platba = 11;
            platba.priorita = priorita(medium.prior_prevodu, prevod);
            if (medium.IsPoplatky() && !poplatkyZvlast)
                platba.poplatky = soucetPoplatku;
            SetDatumyZMedia(medium, platba, prevod);
            SetStranyZMedia(medium, platba, medium.bezny_bkspoj_id, platce);
            SetObdobiSymbolu(platba);
            if (!zapsat(platba, medium))
                return false;
        }
        if (!medium.IsPoplatky() || !poplatkyZvlast || poplatky == GetPoplatkyMedii().end())
            continue;
        if (!medium.IsJinyUcetUhradyPoplatku() && konfig.GetZpusobUtvaru(poplatek, 0) == kNeplatit)
            continue;
        CAoPlatba platba;
        platba.kod = kKodPoplatkuMedia + id;
        platba.castka = 0;
        platba.poplatky = soucetPoplatku;
        platba.zpusob = CAoPlatba::kZpusobPrikaz;
        platba.platba = 11;
        platba.priorita = priorita(medium.prior_popprev, poplatek);
        SetDatumyZMedia(medium, platba, poplatek);
        SetStranyZMedia(medium, platba,
                        medium.cpopl_bkspoj_id != 0 ? medium.cpopl_bkspoj_id
                                                    : medium.bezny_bkspoj_id,
                        platcePoplatku);
        SetObdobiSymbolu(platba);
        if (!zapsat(platba, medium))
            return false;
    }
    return true;
}
