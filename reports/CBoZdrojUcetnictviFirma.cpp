// The firm-level postings of the accounting source's finishing step and the bank mode's payees
// and office balances.

#include "common/CAoObdobiInline.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "common/Money.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "payroll/core/CAoStavDan.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavZps.h"
#include "reports/CBoZdrojUcetnictvi.h"
#include "reports/PreplatkyBehu.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

namespace {

// A quotient moved one unit away from zero when the division leaves a remainder.
qint64 ucetniOdNuly(qint64 citatel, qint64 jmenovatel)
{
    // Division truncates toward zero, so the remainder alone shows that something was cut off: 101
    // / 2 gives 50 and is raised to 51, -101 / 2 gives -50 and is lowered to -51. The divisor must
    // not be zero.
    qint64 podil = citatel / jmenovatel;
    // The direction comes from the operands' signs, because a quotient of 0 has lost its own: -1 /
    // 100 has to become -1.
    if (citatel % jmenovatel != 0)
        podil += (citatel < 0) == (jmenovatel < 0) ? 1 : -1;
    return podil;
}

} // namespace

// Fills in the offices from the firm's configuration. Callers then overwrite the office their
// amount belongs to, and the rest keep the configured values.
CBoZdrojUcetnictvi::Kontext CBoZdrojUcetnictvi::firmaKontext() const
{
    const CAoStavKonfigHodnoty& konfig = GetKontext().GetKonfig();
    Kontext k;
    k.financniUrad1 = k.financniUrad2 = konfig.fin_urad;
    k.pojKooper = konfig.poj_kooper;
    k.zpsOdvody = konfig.zps_odvody;
    k.orgFksp = konfig.org_plfksp;
    return k;
}

// Takes whole crowns, which PostMzda turns into hundredths; it also drops zero amounts, so callers
// need no test of their own. With no payee passed, the bank mode builds the payment from the
// offices in the context.
void CBoZdrojUcetnictvi::postFirma(const Kontext& k, quint16 kod, qint32 castka)
{
    CBoMzdaS p;
    p.kod = kod;
    p.hodnota = castka;
    p.cislo_zdroj = quint32(m_medium.korekce_zdr);
    p.cislo_stred = m_medium.korekce_str;
    p.cislo_cinnost = m_medium.korekce_cin;
    p.cislo_zakazka = quint32(m_medium.korekce_zak);
    PostMzda(k, p, nullptr);
}

// Employees' amounts are rounded one by one, the office's on its total. What is posted here is the
// difference between the two, office by office.
void CBoZdrojUcetnictvi::WriteRozdilyPojistneho()
{
    // Rates are in hundredths of a percent, so 2500 over 10000 is 25 %. The products below are
    // widened to 64 bits before multiplying.
    const qint64 sazba = m_obdobiVUziti.rok < 2009 ? 2600 : 2500;
    const auto walk = [&](const UradMapa& mapa, quint16 kod, auto castka) {
        for (const auto& [org, b] : mapa) {
            Kontext k = firmaKontext();
            k.socSprava = org;
            postFirma(k, kod, qint32(castka(b)));
        }
    };
    walk(m_socOrg, 6006, [&](const CAoUradSoucty& b) {
        // A base of 10001 at 2500 gives 2500.25, raised to 2501; with 2499 already posted and no
        // adjustment, 2 is left to post.
        return ucetniOdNuly(qint64(b.zaklad) * sazba, 10000) + b.uprava - b.zauctovano;
    });
    walk(m_duchOrg, 6007, [&](const CAoUradSoucty& b) {
        return ucetniOdNuly(qint64(b.zaklad) * 2150, 10000) + b.uprava - b.zauctovano;
    });
    // Both halves are posted negative, employee by employee: the office's correction brings
    // their sum to half of its compensations.
    const auto polovinaNahrad = [](const CAoUradSoucty& b) {
        // With a base of 101 and 50 already posted, the correction is 50 - 51 = -1.
        return b.zauctovano - ucetniOdNuly(b.zaklad, 2);
    };
    walk(m_nahradaCerpani, 6124, polovinaNahrad);
    walk(m_nahradaRefundace, 6125, polovinaNahrad);
    // Here the base is divided by 100 instead of halved: 12345 gives 124, and 123 already posted
    // leaves -1.
    walk(m_slevaCerpani, 6126,
         [&](const CAoUradSoucty& b) { return b.zauctovano - ucetniOdNuly(b.zaklad, 100); });
}

// Posts the month's negative tax results at the tax office they belong to; a month without a
// stored state posts nothing.
void CBoZdrojUcetnictvi::WritePreplatkyDane()
{
    const CAoStavMes* mesic = GetKontext().GetStavMes().Find(GetObdobiKod(m_obdobiVUziti));
    if (!mesic)
        return;
    for (const CAoStavDan& dan : mesic->items) {
        if (dan.druh_org != 4)
            continue;
        Kontext k = firmaKontext();
        k.financniUrad1 = k.financniUrad2 = dan.key;
        // The tax state keeps hundredths, the postings whole crowns.
        const PreplatekDaneBehu preplatek = GetPreplatekDaneBehu(dan, false, true);
        // The amount keeps its minus sign, so in the bank mode it lowers the office's balance.
        // Zero and positive results are left out.
        if (preplatek.zalohova < 0)
            postFirma(k, 3008, preplatek.zalohova);
        if (preplatek.srazkova < 0)
            postFirma(k, 3009, preplatek.srazkova);
    }
}

void CBoZdrojUcetnictvi::WriteZakonnePojisteni()
{
    const qint64 sazba = GetKontext().GetStavDefault().GetProcKooper(m_obdobiVUziti.rok, 0);
    const quint8 mesic = GetObdobiDo().mesic;
    // Only the last month of a quarter posts. Month 0 needs its own test, since 0 % 3 is 0 as
    // well.
    if (sazba == 0 || mesic == 0 || mesic % 3 != 0)
        return;
    for (const auto& [org, b] : m_kooper) {
        // A negative base counts as zero and the result is never below 100: at a rate of 42, a
        // base of 20000 gives 84 and is raised to 100, while 1000001 gives 4201.
        const qint64 p = std::max<qint64>(ucetniOdNuly(std::max(b.zaklad, 0) * sazba, 10000), 100);
        Kontext k = firmaKontext();
        k.pojKooper = org;
        // Both codes carry the same amount, but PostMzda lets 6120 through only in the bank mode.
        postFirma(k, 6110, qint32(p));
        postFirma(k, 6120, qint32(p));
    }
}

void CBoZdrojUcetnictvi::WriteOdvodOzp()
{
    const CAoObdobi& sestavy = GetObdobiDo();
    if (sestavy.mesic != 12)
        return;
    // The yearly amount is held in hundredths and has to become whole crowns before postFirma.
    const qint32 castka = qint32(
        RoundToLong(GetKontext().GetStavZps().GetRokHodnoty(sestavy.rok).rplatbakc_kc / 100.0));
    if (castka == 0)
        return;
    const Kontext k = firmaKontext();
    postFirma(k, 6111, castka);
    postFirma(k, 6121, castka);
}

void CBoZdrojUcetnictvi::WriteFksp()
{
    const quint16 sazba = GetKontext().GetStavDefault().GetProcPlFksp(m_obdobiVUziti.rok, 0);
    if (sazba == 0)
        return;
    for (const auto& [org, b] : m_fksp) {
        // The rate is in hundredths of a percent: 200 on a base of 50000 gives 2.0 * 50000 / 100 =
        // 1000.
        const qint32 c = qint32(RoundToLong(sazba / 100.0 * std::max(b.zaklad, 0) / 100.0));
        if (c <= 0)
            continue;
        Kontext k = firmaKontext();
        k.orgFksp = org;
        // MakePlatbaUradu reads pojKooper for class 3002 and orgFksp for 3004, so both name the
        // same organisation.
        k.pojKooper = org;
        postFirma(k, 6112, c);
        postFirma(k, 6122, c);
    }
}

// Works on the balances AddSaldoUradu has gathered, so bank items posted after this step are not
// covered by it.
void CBoZdrojUcetnictvi::WriteSaldaUradu()
{
    const auto walk = [&](const std::map<qint32, qint32>& salda, quint16 kod, int kam) {
        // In the bank mode a posting comes back through AddSaldoUradu and can insert into the map
        // being walked. That relies on std::map keeping its iterators valid on insertion.
        for (const auto& [org, saldo] : salda) {
            Kontext k = firmaKontext();
            if (kam == 0)
                k.socSprava = org;
            else if (kam == 1)
                k.zdrPojistovna = org;
            else
                k.financniUrad1 = k.financniUrad2 = org;
            // A balance of -300 is posted as 300; a positive one becomes 0, which PostMzda drops.
            postFirma(k, kod, saldo < 0 ? -saldo : 0);
        }
    };
    walk(m_saldoSoc, 3016, 0);
    walk(m_saldoZdr, 3025, 1);
    walk(m_saldoZalohy, 3008, 2);
    walk(m_saldoSrazkova, 3009, 2);
}

// An office of 0 is looked up as vychozi, which is also the answer when there is no report store.
qint32 CBoZdrojUcetnictvi::platbaOrg(quint16 druh, qint32 org, qint32 vychozi) const
{
    return m_sestavy ? CDBSestavyPlatby(*m_sestavy)
                           .GetPlatbaInfo(druh, 0, org != 0 ? org : vychozi)
                           .prijemce_id
                     : vychozi;
}

qint32 CBoZdrojUcetnictvi::platbaUtvar(quint16 druh, qint32 utvar, qint32 vychozi) const
{
    return m_sestavy ? CDBSestavyPlatby(*m_sestavy)
                           .GetPlatbaInfoUtvar(druh, utvar, 0, vychozi)
                           .prijemce_id
                     : vychozi;
}

// Stands in for the payee when PostMzda gets none: the item's payment class picks the office in
// the context, and the store turns it into a payee.
CBoSrazkaS CBoZdrojUcetnictvi::MakePlatbaUradu(const CBoMzdaS& polozka, qint32 castka,
                                               const Kontext& k) const
{
    const CAoStavKonfigHodnoty& konfig = GetKontext().GetKonfig();
    const quint16 druh = GetTridaPlatby(polozka.kod);
    CAoPlatbaInfo info;
    const auto utvar = [&](quint16 d, qint32 vychozi) {
        if (m_sestavy)
            info = CDBSestavyPlatby(*m_sestavy).GetPlatbaInfoUtvar(d, k.utvar, 0, vychozi);
    };
    switch (druh) {
    case 3000:
    case 3001:
        if (k.utvar != 0)
            utvar(druh, konfig.fin_urad);
        else if ((druh == 3000 ? k.financniUrad1 : k.financniUrad2) != 0 && m_sestavy)
            info = CDBSestavyPlatby(*m_sestavy)
                       .GetPlatbaInfo(druh, 0, druh == 3000 ? k.financniUrad1 : k.financniUrad2);
        break;
    case 3002:
        utvar(3002, k.pojKooper);
        break;
    case 3003:
        utvar(3003, k.zpsOdvody);
        break;
    case 3004:
        utvar(3004, k.orgFksp);
        break;
    // These insurance classes share one payee, looked up under 3100.
    case 2100:
    case 2200:
    case 3100:
        utvar(3100, k.socSprava);
        break;
    case 3500:
        utvar(3500, k.zdrPojistovna);
        break;
    default:
        break;
    }
    CBoSrazkaS s(polozka);
    // The copy keeps the item's code and cost codes; rate, counts, dates and note do not belong to
    // the payment and are emptied.
    s.hodnota = castka;
    s.sazba = s.pocjed = s.pocdal = 0;
    s.posledni = CAoObdobi();
    s.poznamka.clear();
    s.minhod = s.exthod = 0;
    if (info.platba_zpusob == 3) {
        s.zpusob = 0;
        s.cil = 0;
    } else {
        s.zpusob = 5;
        s.cil = info.prijemce_id;
    }
    return s;
}

// Amounts are whole crowns, not the batch's hundredths. The key is the payee's id, so offices paid
// through one payee share a balance.
void CBoZdrojUcetnictvi::AddSaldoUradu(qint32 castka, quint16 kod, const Kontext& k)
{
    const CAoStavKonfigHodnoty& konfig = GetKontext().GetKonfig();
    const quint16 druh = GetTridaPlatby(kod);
    const auto prijemce = [&](quint16 d, qint32 urad, qint32 vychozi) {
        if (k.utvar != 0)
            return platbaUtvar(d, k.utvar, urad != 0 ? urad : vychozi);
        return urad != 0 ? platbaOrg(d, urad, vychozi) : 0;
    };
    switch (druh) {
    case 2100:
    case 2200:
    case 3100:
    case 3200:
        m_saldoSoc[prijemce(3100, k.socSprava, konfig.soc_sprava)] += castka;
        break;
    case 3000:
        m_saldoZalohy[prijemce(3000, k.financniUrad1, konfig.fin_urad)] += castka;
        break;
    case 3001:
        m_saldoSrazkova[prijemce(3001, k.financniUrad2, konfig.fin_urad)] += castka;
        break;
    case 3500:
        m_saldoZdr[prijemce(3500, k.zdrPojistovna, konfig.zdr_pojist)] += castka;
        break;
    default:
        break;
    }
}
