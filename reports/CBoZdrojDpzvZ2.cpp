/*
 * Builds the yearly settlement of advance tax as several kinds of rows, per employee and per tax
 * office. ProcessMonth sums each month's tax items with CAoDpzvZ2Sumy and fills maps of rows;
 * Finish writes the employee's maps at once and empties them. The maps D and G and the office
 * tables of the base class keep growing over all employees and are written by zapsatUrady from the
 * destructor. Control of corrections rests on m_mesicPlatny, which ProcessMonth clears for a
 * changed month and Finish sets again for the next employee, so an employee's months must come in
 * ascending order and end with Finish.
 */
#include "reports/CBoZdrojDpzvZ2.h"

#include "common/CAoAdresa.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CAoSestParam.h"
#include "common/CAoUtvaryInfo.h"
#include "common/CBoMzdaS.h"
#include "common/CodeListFile.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoErrorReport.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/CBoValutyStav.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <algorithm>
#include <optional>

namespace {

constexpr quint16 kDpzvZ2Kod = 3000;   // payment code of advance tax
constexpr qint32 kDpzvZadnyStat = 512; // item 0 of the country list: no country

// This and the next helper split a signed amount: for -40 this one gives 0 and the other -40, for
// 40 it is the reverse.
qint64 dpzvZ2Kladne(qint64 x)
{
    return std::max<qint64>(x, 0);
}

qint64 dpzvZ2Zaporne(qint64 x)
{
    return std::min<qint64>(x, 0);
}

qint32 dpzvZ2(qint64 x)
{
    return CheckedInt32(x);
}

// The display name of an organisation, else its municipality.
QString dpzvNazevOrganizace(const CAoOrganAdresa& org)
{
    const QString nazev = org.organizace.GetNazev();
    return nazev.isEmpty() ? org.adresa.obec : nazev;
}

// A text without a line break comes back whole.
QString dpzvPrvniRadek(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

} // namespace

CAoDpzvZ2Sumy CAoDpzvZ2Sumy::Secti(const std::list<CBoMzdaS>& dane, bool vlastni,
                                   const std::array<quint8, 12>& maska)
{
    CAoDpzvZ2Sumy s;
    for (const CBoMzdaS& p : dane) {
        const quint8 odkud = p.odkud;
        // An item of the month itself depends on vlastni, one from month 5 on element 4 of the
        // mask. An origin above 12 is refused before the mask is read.
        const bool pocita = odkud == 0 ? vlastni : (odkud <= 12 && maska[odkud - 1] != 0);
        if (!pocita)
            continue;
        // Copied into 64 bits first, so that the differences below cannot overflow the items'
        // narrower type.
        const qint64 h = p.hodnota;
        const qint64 j = p.pocjed;
        const qint64 d = p.pocdal;
        const bool mesicni = (p.informace & 0x40) != 0;
        switch (p.kod) {
        case 3004:
            s.h3004 += h;
            s.s3004 += p.sazba;
            s.j3004 += j;
            // Assigned rather than combined, so with several items 3004 the last counted one
            // decides, while the amounts beside it add up.
            s.priznak = (p.informace & 0x4) != 0;
            break;
        case 3008:
            s.h3008 += h;
            break;
        // The item falls into three parts that together equal hodnota: 900 with pocjed 150 and
        // pocdal 50 adds 700, 150 and 50. Flag 0x40 sends them to z40, j40 and d40, its absence to
        // zk, jk and dk.
        case 3010:
            (mesicni ? s.z40 : s.zk) += h - j - d;
            (mesicni ? s.j40 : s.jk) += j;
            (mesicni ? s.d40 : s.dk) += d;
            break;
        case 3070:
            s.h3070 += h;
            break;
        case 3075:
            s.h3075 += h;
            break;
        case 3076:
            s.h3076 += h;
            break;
        case 3013:
            // Without flag 0x4 the whole amount belongs to ra.
            if ((p.informace & 0x4) == 0) {
                s.ra += h;
            } else {
                const qint64 a = d;
                const qint64 b = h - d;
                // The two parts are netted in the month's own item when the first is negative and
                // the second positive: hodnota -60 with pocdal -100 gives -100 and 40, so ra gets
                // -60 and rb nothing. An item from an earlier month keeps both parts, as does
                // hodnota 300 with pocdal 100, which adds 100 to ra and 200 to rb.
                if (odkud == 0 && a < 0 && b > 0) {
                    s.ra += dpzvZ2Zaporne(a + b);
                } else {
                    s.ra += a;
                    s.rb += b;
                }
            }
            break;
        case 3016:
        case 3019:
        case 3025:
            s.ins += h;
            break;
        default:
            break;
        }
    }
    return s;
}

CBoZdrojDpzvZ2::CBoZdrojDpzvZ2(CDBSestavy* sestavy, const CAoZdrojParam& param,
                               const CAoSestParam* definice)
    : CBoZdrojDpzvd2(sestavy, param, definice)
{
    if (m_sestavy)
        CDBSestavyDpzv(*m_sestavy).OpenDpzvD2();
    m_volba[2] = IsVolba(0);
    m_volba[3] = IsVolba(1);
    m_volbaSleva1 = IsVolba(2, 1);
    m_volbaSleva2 = IsVolba(3, 1);
    m_volbaSlevaDite1 = IsVolba(4, 1);
    m_volbaSlevaDite2 = IsVolba(5, 1);
    m_volba[0] = IsVolba(6);
    m_volba[1] = IsVolba(7);
    const QString text = definice ? definice->lst_param : QString();
    // The two numbers choose the sources in mistoVykonu and share one scale: 0 and 1 are the two
    // organisations, 2 to 7 a record linked to the department, 8 the country of work.
    m_zdrojMistaVykonu = GetSubStringLong(text, 8, QLatin1Char('\n'), 0);
    m_zdrojObce = GetSubStringLong(text, 9, QLatin1Char('\n'), 0);
    m_volba[4] = IsVolba(11);
}

bool CBoZdrojDpzvZ2::IsTuzemskyStat(const QString& zkratka)
{
    // An unknown country counts as domestic, so Finish writes no non-resident row for it. The
    // comparison is exact, so a code in lower case would be treated as foreign.
    return zkratka.isEmpty() || zkratka == u"0" || zkratka == u"203" || zkratka == u"CZ" ||
           zkratka == u"CZE";
}

bool CBoZdrojDpzvZ2::isZmenen(const CAoDpzvZ2Sumy& a, const CAoDpzvZ2Sumy& b) const
{
    // The options work in pairs, one for each direction of a difference, and equal values do not
    // mark a change. With element 2 set, h3004 of 20000 in a against 21000 in b is a change; with
    // only element 3 set it is not.
    return (m_volba[0] && a.priznak && !b.priznak) || (m_volba[1] && !a.priznak && b.priznak) ||
           (m_volba[2] && a.h3004 < b.h3004) || (m_volba[3] && a.h3004 > b.h3004) ||
           (m_volbaSleva1 && a.h3070 > b.h3070) || (m_volbaSleva2 && a.h3070 < b.h3070) ||
           (m_volbaSlevaDite1 && a.h3075 > b.h3075) || (m_volbaSlevaDite2 && a.h3075 < b.h3075);
}

COleDateTime CBoZdrojDpzvZ2::datumOdvodu(const CAoObdobi& obdobi, bool prvni, qint32 utvar) const
{
    COleDateTime d = GetDatumVyplatyKodu(obdobi, kDpzvZ2Kod, prvni);
    DoplnDatumVyplaty(d, kDpzvZ2Kod, prvni);
    // An invalid date is returned as it is, so callers receive a date that may be unset.
    if (d.GetStatus() == COleDateTime::valid)
        d = AddPracovniDny(d, CDBSestavyPlatby(*m_sestavy).GetPosunDnuPlatby(kDpzvZ2Kod, utvar));
    return d;
}

bool CBoZdrojDpzvZ2::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                  qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return false;
    CBoMzdyStroj& stroj = *m_stroj;
    const bool priznak = stroj.IsVyplataPriznak();
    // Each payout part admits its own employees: with cast1 set and cast2 at 0 only flagged ones
    // continue.
    if ((cast1 == 0 && priznak) || (cast2 == 0 && !priznak))
        return false;
    // The state m is the one being settled and r the one it is compared with; the change test has
    // a direction, so they must not be swapped.
    CBoPracMes* m = stroj.GetPracMes(true);
    CBoPracMes* r = stroj.GetPracMes();
    if (!m || !r)
        return false;
    const CAoObdobi p = GetObdobiBehu();
    const qint16 klicP = qint16(GetObdobiKod(p));
    // The group runs through the row keys, the payout dates and the choice of office table, so it
    // has to be settled before any of them is used.
    const quint8 g = (m_volba[4] == 0 && stroj.IsVyplataPriznak(true)) ? 1 : 0;
    const qint32 utvar = m->GetUtvar();
    const qint32 fz = CDBSestavyPlatby(*m_sestavy).GetFuorgZalohova(utvar);
    const qint32 fs = CDBSestavyPlatby(*m_sestavy).GetFuorgSrazkova(utvar);
    // This plain payout date is neither completed nor shifted, unlike dOdvod on the next line.
    // Finish drops the employee's monthly row when it is not valid.
    const COleDateTime ds = GetDatumVyplatyKodu(p, kDpzvZ2Kod, g == 1);
    const COleDateTime dOdvod = datumOdvodu(p, g == 1, utvar);

    const std::array<quint8, 12> prazdna{};
    std::array<quint8, 12> vse{};
    vse.fill(1);
    // The five sums differ by state and by origin: a and b hold the month's own items, n adds
    // items of every earlier month, v and w add those from months not marked as changed. All of
    // them must be taken before the mark of this month is cleared below.
    const CAoDpzvZ2Sumy a = CAoDpzvZ2Sumy::Secti(m->m_dane, true, prazdna);
    const CAoDpzvZ2Sumy b = CAoDpzvZ2Sumy::Secti(r->m_dane, true, prazdna);
    const CAoDpzvZ2Sumy n = CAoDpzvZ2Sumy::Secti(m->m_dane, true, vse);
    const CAoDpzvZ2Sumy v = CAoDpzvZ2Sumy::Secti(m->m_dane, true, m_mesicPlatny);
    const CAoDpzvZ2Sumy w = CAoDpzvZ2Sumy::Secti(r->m_dane, true, m_mesicPlatny);

    const CDBSestavyDpzv::keyDpzvG klicG(fz, g);
    // The key has no month and no employee, so one record per office and group gathers the whole
    // run; it takes its figures from state r.
    m_tabVetaD.try_emplace(klicG, klicG)
        .first->second.PridejMesic(quint16(klicP), dpzvZ2(b.h3004), dpzvZ2(b.s3004));
    const CDBSestavyDpzv::keyDpzvM klicM(klicP, fz, g);
    // Tested first because try_emplace would leave an empty row for every month without such
    // amounts.
    if (n.ra != 0 || n.rb != 0)
        m_tabVetaG.try_emplace(klicM, klicM)
            .first->second.PridejPreplatky(dpzvZ2(n.ra), dpzvZ2(n.rb));

    CAoDpzv2VetaO& o = m_tabVetaO.try_emplace(klicM, klicM).first->second;
    o.d_srazeno = ds;
    // A changed month reports the amount of state r here and of state m in the next field, so the
    // difference shows in the row; in an unchanged month the two fields are equal. Clearing the
    // mark makes later items from this month go to the correction rows.
    if (isZmenen(a, b)) {
        m_mesicPlatny[size_t(p.mesic - 1)] = 0;
        o.kc_dpzi02 = dpzvZ2(w.GetZalohaPoSleve());
    } else {
        o.kc_dpzi02 = dpzvZ2(v.GetZalohaPoSleve());
    }
    o.kc_dpzi03 = dpzvZ2(v.GetZalohaPoSleve());
    // Each part is clipped before the addition, so a negative one cannot reduce the others: zk of
    // 300 and ra of -200 give 300 here and 200 in the next field.
    o.kc_dpzi04 = dpzvZ2(dpzvZ2Kladne(v.zk) + dpzvZ2Kladne(v.ra) + dpzvZ2Kladne(v.rb) +
                         dpzvZ2Kladne(v.d40) + dpzvZ2Kladne(v.dk) + dpzvZ2Kladne(v.jk));
    o.kc_dpzi05 = dpzvZ2(dpzvZ2Kladne(-v.ra));
    // Negative parts are reported by their size, and n is used so that items from changed months
    // are included too.
    o.kc_dpzi05a = dpzvZ2(dpzvZ2Kladne(-n.rb) + dpzvZ2Kladne(-n.h3076) + dpzvZ2Kladne(-n.d40) +
                          dpzvZ2Kladne(-n.j40));
    // Taken from state r, with two parts clipped and two entering with their sign: rb of -100 and
    // h3076 of 50 give 50, not 100.
    o.kc_dpzi05b = dpzvZ2(-(dpzvZ2Zaporne(b.rb) + b.h3076 + dpzvZ2Zaporne(b.d40) + b.j40));
    o.kc_dpzi06 = dpzvZ2(dpzvZ2Kladne(-v.zk) + dpzvZ2Kladne(-n.dk) + dpzvZ2Kladne(-n.jk));
    o.kc_dpzi07 = 0;
    o.kc_dpzi08 = 0;
    o.d_odvedeno = dOdvod;
    // The sum for the payment keeps all signs, in contrast to the clipped fields above.
    o.kc_odvedeno = dpzvZ2(v.h3008 + v.z40 + v.zk + v.h3070 + v.h3075 + v.ra + v.h3076 + v.rb +
                           v.d40 + v.j40 + v.dk + v.jk);

    for (const CBoMzdaS& i : m->m_dane) {
        // Feeds the office tables that zapsatUrady reads after all employees; the group decides
        // which table gets the amount.
        const auto post = [&](qint32 urad, qint64 castka, quint16 druh) {
            if (g == 1)
                AddMesic1(p, urad, i.kod, castka, i.odkud, druh);
            else
                AddMesic0(p, urad, i.kod, castka, i.odkud, druh);
        };
        const bool mesicni = (i.informace & 0x40) != 0;
        switch (i.kod) {
        case 3008:
        case 3070:
        case 3075:
        case 3076:
            post(fz, i.hodnota, 0);
            break;
        case 3009:
        case 3012:
            post(fs, i.hodnota, 0);
            break;
        case 3011:
            post(fs, i.hodnota, mesicni ? 0 : 1);
            break;
        case 3010: {
            // Corrections of earlier periods use the same three kinds moved up by 10, which keeps
            // them separate from the month's own parts in the summary.
            const quint16 t = mesicni ? 0 : 10;
            post(fz, qint64(i.hodnota) - i.pocjed - i.pocdal, t);
            post(fz, i.pocjed, t + 1);
            post(fz, i.pocdal, t + 2);
            break;
        }
        case 3013:
            if ((i.informace & 0x4) != 0) {
                // Follows the same split and netting as Secti, so that the office totals agree
                // with the employees' rows; a change to one has to be made in both.
                qint64 y = i.pocdal;
                qint64 z = qint64(i.hodnota) - i.pocdal;
                if (i.odkud == 0 && y < 0 && z > 0) {
                    y = dpzvZ2Zaporne(y + z);
                    z = 0;
                }
                post(fz, y, 0);
                post(fz, z, 1);
            } else {
                post(fz, i.hodnota, 0);
            }
            break;
        default:
            break;
        }
    }
    AddPreplatkyPolozek(p, fz, fs, g, m->m_dane);

    // Covers the months of the same year before the current one, so January corrects nothing.
    for (int mes = 1; mes < p.mesic; ++mes) {
        std::array<quint8, 12> jen{};
        jen[size_t(mes - 1)] = 1;
        const CAoDpzvZ2Sumy c = CAoDpzvZ2Sumy::Secti(m->m_dane, false, jen);
        const qint16 nespr = qint16(MakeObdobiKod(quint8(mes), p.rok));
        // The earlier month's payment date only where a correction takes it: most months
        // correct nothing.
        std::optional<COleDateTime> dm;
        const auto oprava = [&](auto& tabulka, quint8 druh, qint64 castka) {
            // Leaves before try_emplace, so an amount of zero creates no correction row and looks
            // up no date.
            if (castka == 0)
                return;
            // The date is worked out for the first correction of the month and reused by the
            // others.
            if (!dm)
                dm = datumOdvodu(CAoObdobi(quint8(mes), p.rok), g == 1, utvar);
            const CDBSestavyDpzv::keyDpzvE k(nespr, klicP, druh, fz, g);
            tabulka.try_emplace(k, k).first->second.PridejOpravu(*dm, dOdvod, dpzvZ2(castka));
        };
        // The amounts of an unchanged month already stand in the month's row through v, so a
        // correction would count them twice. The two calls after this block do not depend on the
        // mark.
        if (m_mesicPlatny[size_t(mes - 1)] == 0) {
            oprava(m_tabVetaE, 1, c.GetZalohaPoSleve());
            oprava(m_tabVetaE, 2, c.ra);
        }
        oprava(m_tabVetaF, 1, c.h3076);
        oprava(m_tabVetaF, 2, c.rb);
    }

    // The place of work is recorded once, in the last month of the period, and only for an
    // employee with income in state r.
    if (p.IsEqual(GetObdobiDo()) && (b.h3004 != 0 || b.s3004 > 0)) {
        // The earliest start of the relations that run in the month (an old relation that
        // ended before it does not count); an empty date, or none, is the earliest.
        bool nastoupil = true;
        for (const CAoPracPomerS& pomer : stroj.m_pomery) {
            const qint8 stav = pomer.GetStavObdobi(p);
            if (stav == -1 || stav == -2)
                continue;
            const COleDateTime& zac = pomer.GetPraczac();
            // The result stays false only if every running relation starts after m_prvniDen. With
            // that day at 1 April, starts on 1 June and 1 March give true, because one early start
            // is enough.
            nastoupil = zac.GetStatus() != COleDateTime::valid || !(m_prvniDen < zac);
            if (nastoupil)
                break;
        }
        if (nastoupil)
            mistoVykonu(m_tabVetaB.try_emplace(klicG, klicG).first->second, *r);
    }

    // One record per office and group collects the employee's months until Finish. It uses n, so
    // income from earlier months counts in the month that settled it.
    CAoDpzv2VetaC& c = m_tabVetaC.try_emplace(klicG, klicG).first->second;
    // Element 0 stands for January; the mark depends on the income alone, not on the tax.
    c.mes_zuct[size_t(p.mesic - 1)] = n.h3004 != 0 ? 1 : 0;
    c.kc_prijmy = dpzvZ2(c.kc_prijmy + n.h3004);
    c.kc_pojistne = dpzvZ2(c.kc_pojistne + n.ins);
    c.kc_zakldane = dpzvZ2(c.kc_zakldane + n.j3004);
    c.kc_zalohy = dpzvZ2(c.kc_zalohy + n.h3008 + n.z40 + n.zk + n.h3070 + n.h3075);
    return true;
}

void CBoZdrojDpzvZ2::mistoVykonu(CAoDpzv2VetaB& veta, const CBoPracMes& r)
{
    QString t1;
    QString o1;
    QString t2;
    QString o2;
    if (m_data) {
        // The first pair of texts comes from the firm, the second from the user's registered seat.
        // Without a seat the second repeats the first, and without m_data all four stay empty.
        if (const qint32 firma = GetStavBehu()->GetOrganizaceId(); firma != 0) {
            const CAoOrganAdresa& org = m_data->GetOrganAdresa(firma);
            t1 = dpzvNazevOrganizace(org);
            o1 = org.adresa.obec;
        }
        const qint32 sidlo = GetStavBehu()->GetUzivatelRef().GetHodnoty().uzivsidlo;
        if (sidlo != 0) {
            const CAoOrganAdresa& org = m_data->GetOrganAdresa(sidlo);
            t2 = dpzvNazevOrganizace(org);
            o2 = org.adresa.obec;
        } else {
            t2 = t1;
            o2 = o1;
        }
    }
    // The department of R and the cost objects of R's accounting item; one that is 0 is the
    // department's default of its kind.
    const CAoUtvaryInfo* utvar = m_data ? m_data->FindUtvar(r.GetUtvar()) : nullptr;
    quint32 zdroj = 0;
    qint32 stred = 0;
    qint32 cinnost = 0;
    quint32 zakazka = 0;
    r.GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka);
    if (utvar) {
        zdroj = zdroj != 0 ? zdroj : quint32(utvar->zdroj_id);
        stred = stred != 0 ? stred : utvar->stred_id;
        cinnost = cinnost != 0 ? cinnost : utvar->cinn_id;
        zakazka = zakazka != 0 ? zakazka : quint32(utvar->zakaz_id);
    }
    // Maps the settings 2 to 7 to a record and gives null for any other number, so an unexpected
    // setting ends in the fallback texts below.
    const auto zaznam = [&](qint32 volba) -> const CAoUtvaryInfo* {
        if (!m_data)
            return nullptr;
        switch (volba) {
        case 2:
            return utvar;
        case 3: {
            // The division of the cost centre.
            const qint32 divize = stred != 0 ? m_data->GetDivizeIdProStred(stred) : 0;
            if (divize == 0)
                return nullptr;
            const CAoUtvaryInfo* info = m_data->FindDivize(divize);
            // The cache is asked first and the division is loaded only when it is not there.
            return info ? info : m_data->LoadDivizeToCache(divize);
        }
        case 4:
            return m_data->FindZdroj(qint32(zdroj));
        case 5:
            return m_data->FindStred(stred);
        case 6:
            return m_data->FindCinnost(cinnost);
        case 7:
            return m_data->FindZakazka(qint32(zakazka));
        default:
            return nullptr;
        }
    };
    // Work abroad: the country of the department, with its city as the municipality.
    QString zeme;
    QString mesto;
    // The country text is fetched when either setting asks for it, since one call supplies both
    // the country and the city.
    if ((m_zdrojMistaVykonu == 8 || m_zdrojObce == 8) && m_data)
        GetKontext().GetValutyStav().GetZemeText(m_data->GetUtvarZeme(r.GetUtvar()), zeme, mesto);
    QString nv;
    if (m_zdrojMistaVykonu == 0) {
        nv = t1;
    } else if (m_zdrojMistaVykonu == 1) {
        nv = t2;
    } else if (m_zdrojMistaVykonu == 8) {
        nv = zeme;
    } else if (const CAoUtvaryInfo* z = zaznam(m_zdrojMistaVykonu)) {
        // The workplace name of the record's note, else the record's own text.
        nv = z->poznamka_nm.isEmpty() ? z->GetNazev() : z->poznamka_nm;
    }
    QString no;
    QString kz;
    // Only the two organisations take the region code from the state's table for the period's last
    // year. A linked record brings its own code, and for work abroad the code stays empty.
    if (m_zdrojObce == 0 || m_zdrojObce == 1) {
        no = m_zdrojObce == 0 ? o1 : o2;
        kz = GetStavBehu()->GetStavStatRef().GetStatNuts(GetObdobiDo().rok);
    } else if (m_zdrojObce == 8) {
        no = mesto;
    } else if (const CAoUtvaryInfo* z = zaznam(m_zdrojObce)) {
        no = z->poznamka_no;
        kz = dpzvPrvniRadek(z->stat_nuts);
    }
    // An empty result is replaced by the seat's text and then by the firm's; work abroad without a
    // city thus gets the seat's municipality. The region code is not touched by this.
    if (no.isEmpty())
        no = o2.isEmpty() ? o1 : o2;
    if (nv.isEmpty())
        nv = t2.isEmpty() ? t1 : t2;
    veta.naz_vykonu = nv;
    // Each record describes a single employee, so the count is always one.
    veta.poc_zam = 1;
    veta.naz_obce_zuj = no;
    veta.c_obce_zuj.clear();
    veta.naz_zko = GetCiselnikText(QStringLiteral("czNuts.xml"), kz);
    veta.c_zko = kz;
}

void CBoZdrojDpzvZ2::identita(CAoDpzv2VetaC& veta)
{
    const CAoPracovnik& prac = m_stroj->m_pracovnik;
    // The employee's own yearly tax record of the year names the country, the tax number and
    // the address of a non-resident; without one the master record's citizenship and the
    // permanent address stand.
    qint32 stat = prac.obcan_kod;
    const CAoAdresa* adresa = nullptr;
    // The tax number is set from this record alone. If the address it names is not found, the
    // permanent address is still used below.
    if (const CAoDanRok* rok = m_stroj->GetDanRok(GetObdobiDo().rok)) {
        stat = rok->stat_rezident;
        veta.dic = rok->dic_drezid;
        adresa = m_stroj->GetAdresa(rok->rezidadr_id);
    }
    if (!adresa)
        adresa = m_stroj->FindAdresaTrvala();
    // For 0 and for the empty list item k_stat is not set here; an empty code counts as domestic,
    // and Finish then writes no row C.
    if (m_data && stat != 0 && stat != kDpzvZadnyStat)
        veta.k_stat = m_data->GetUzivCiselnikZkratka(m_data->GetAktualniFirmaId(), quint16(stat));
    if (adresa) {
        veta.naz_obce = adresa->obec;
        veta.ulice = adresa->ulice;
        veta.c_pop_or = adresa->FormatCisloDomu();
        veta.psc = adresa->GetPsc();
    }
    veta.prijmeni = prac.prijmeni;
    veta.jmeno = prac.jmeno;
    veta.d_naroz = prac.datum_narozeni;
    veta.rod_c = prac.rodne_cislo;
    veta.c_pasu = prac.prukaz_pas;
}

void CBoZdrojDpzvZ2::Finish()
{
    CBoZdroj::Finish();
    const qint32 id = m_stroj ? m_stroj->GetPracovnikId() : 0;
    CDBSestavyDpzv::DpzvD2Zapisy zapisy;
    // The year is taken from the month processed last.
    zapisy.rok = GetObdobiBehu().rok;
    // The date kept here is the plain payout date set in ProcessMonth, so a month without one
    // produces no row.
    for (const auto& [klic, veta] : m_tabVetaO)
        if (veta.d_srazeno.GetStatus() == COleDateTime::valid)
            zapisy.vetyO.push_back({id, veta});
    m_tabVetaO.clear();
    for (const auto& [klic, veta] : m_tabVetaE)
        zapisy.vetyE.push_back({id, veta});
    m_tabVetaE.clear();
    for (const auto& [klic, veta] : m_tabVetaF)
        zapisy.vetyF.push_back({id, veta});
    m_tabVetaF.clear();
    for (const auto& [klic, veta] : m_tabVetaB)
        zapisy.vetyB.push_back({id, veta});
    m_tabVetaB.clear();
    for (auto& [klic, veta] : m_tabVetaC) {
        if (!m_stroj)
            break;
        // Must come before the test below, which reads the country code filled in here.
        identita(veta);
        // A row C needs at least one marked month or one non-zero total, besides a foreign
        // country.
        const bool data = std::any_of(veta.mes_zuct.begin(), veta.mes_zuct.end(),
                                      [](quint8 x) { return x != 0; }) ||
                          veta.kc_prijmy != 0 || veta.kc_pojistne != 0 || veta.kc_zakldane != 0 ||
                          veta.kc_zalohy != 0;
        if (!IsTuzemskyStat(veta.k_stat) && data)
            zapisy.vetyC.push_back({id, veta});
    }
    m_tabVetaC.clear();
    // All months count as unchanged again for the next employee. The maps D and G are left alone,
    // because they belong to the offices and not to the employee.
    m_mesicPlatny.fill(1);
    // Written as the employee is finished: a Storno later in the run keeps his rows, and a row
    // the database refuses is shown while the other rows are still written.
    if (m_sestavy)
        CDBSestavyDpzv(*m_sestavy).InsertDpzvD2(zapisy);
}

CBoZdrojDpzvZ2::~CBoZdrojDpzvZ2()
{
    // The tax offices' rows sum the employees written before, so they come also after a
    // Storno; a database failure is shown, as a destructor cannot pass it on.
    if (!m_sestavy || !FindKontext())
        return;
    // Runs while this class's maps still exist, since members are destroyed after the destructor's
    // body.
    try {
        zapsatUrady();
    } catch (const CDaoException& chyba) {
        ReportDaoError(chyba, __func__, __FILE__, __LINE__);
    }
}

void CBoZdrojDpzvZ2::zapsatUrady()
{
    // Has to come first, because the loop below reads the office tables that the netting works on.
    VyrovnatPreplatky(GetKontext().GetStavMes());
    const CAoObdobi p = GetObdobiBehu();
    CDBSestavyDpzv::DpzvD2Zapisy zapisy;
    // The rows cover a whole office, so the firm's number of days is used instead of a
    // department's as in datumOdvodu.
    const qint32 posun =
        CDBSestavyPlatby(*m_sestavy).GetPlatbyKonfig().GetSplatDnyFirmy(kDpzvZ2Kod);
    for (const quint8 g : {quint8(0), quint8(1)}) {
        for (const auto& [klic, s] : g == 0 ? m_tabMesic0 : m_tabMesic1) {
            const CDBSestavyDpzv::keyDpzvM km(qint16(klic.GetHodnota()), klic.GetCislo(), g);
            CAoDpzv2VetaO o(km);
            const CDBSestavyDpzv::keyDpzvG kg(klic.GetCislo(), g);
            // Placed before the date test on purpose of order: the returned amounts reach the
            // office's record even when the month has no payout date and its monthly row is
            // skipped.
            m_tabVetaD.try_emplace(kg, kg).first->second.PridejCastky(
                GetObdobiKod(p), dpzvZ2(s.Get(35226) + s.Get(35229)),
                dpzvZ2(s.Get(35234) + s.Get(35231)));
            const COleDateTime ds =
                GetDatumVyplatyKodu(ObdobiFromKod(klic.GetHodnota()), kDpzvZ2Kod, g == 1);
            if (ds.GetStatus() != COleDateTime::valid)
                continue;
            o.d_srazeno = ds;
            o.kc_dpzi02 = 0;
            o.kc_dpzi03 = dpzvZ2(s.GetZalohyBezPredch());
            o.kc_dpzi04 = dpzvZ2(s.GetZaPredchObdobi());
            o.kc_dpzi05 = dpzvZ2(s.GetZuctovaniKryte());
            o.kc_dpzi05a = dpzvZ2(s.GetBonusyKryte());
            // Only the plain payout date is shifted here, without the completing step used for
            // employees; it is known to be valid at this point.
            o.d_odvedeno = AddPracovniDny(ds, posun);
            o.kc_odvedeno = dpzvZ2(s.GetZalohyPVKladne());
            // The id 0 marks the row as the office's own, among rows of the same kind written for
            // employees.
            zapisy.vetyO.push_back({0, o});
        }
    }
    for (const auto& [klic, veta] : m_tabVetaD)
        zapisy.vetyD.push_back(veta);
    for (const auto& [klic, veta] : m_tabVetaG)
        zapisy.vetyG.push_back(veta);
    zapisy.rok = p.rok;
    // The same insert as in Finish, here with the kinds O, D and G filled and the others left
    // empty.
    CDBSestavyDpzv(*m_sestavy).InsertDpzvD2(zapisy);
}
