/*
 * Works out, per month and tax office, which tax overpayments are carried forward and which
 * amounts were returned. Payroll items are first posted as overpayments, with negative amounts,
 * into two tables keyed by period and office. VyrovnatPreplatky then walks the months, joining the
 * previous month's balance and items with the returns kept in the tax state. During that walk four
 * categories are cumulative, each containing the ones before it, and a fifth stands apart;
 * afterwards they are split into their own shares and handed on. All postings must therefore be in
 * the tables before VyrovnatPreplatky runs.
 */
#include "reports/CBoZdrojDpzvd2.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoSestParam.h"
#include "common/CBoMzdaS.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoStavMes.h"
#include "reports/PreplatkyBehu.h"

#include <algorithm>

namespace {

// Kind passed with the overpayment postings made here. Returns taken from the tax state carry kind
// 0 until zapocet posts them on with this kind.
constexpr quint16 kDpzvDruhPreplatku = 200;
constexpr quint8 kDpzvDruhUradu = 4; // a tax office in the stored tax state

// Keeps only an overpayment: the sign convention here is that a negative amount is overpaid tax,
// so a positive one becomes 0.
qint64 dpzvZaporne(qint64 x)
{
    return std::min<qint64>(x, 0);
}

qint64 dpzvKladne2(qint64 x)
{
    return std::max<qint64>(x, 0);
}

// A positive amount p settles an overpayment o as far as it reaches.
void dpzvUhradit(qint64& o, qint64& p)
{
    if (o < 0 && p > 0) {
        // The old overpayment is kept because p must be reduced by it after o has changed. With o
        // = -100 and p = 130, o becomes 0 and p 30; with p = 30, o becomes -70 and p 0.
        const qint64 puvodni = o;
        o = std::min<qint64>(o + p, 0);
        p = std::max<qint64>(p + puvodni, 0);
    }
}

// Posts one amount under several codes, which is how an amount enters its own category and all the
// wider ones.
void dpzvPridej(CAoDanSouhrn& s, std::initializer_list<quint16> kody, qint64 castka, quint16 druh)
{
    for (const quint16 kod : kody)
        s.AddPolozka(kod, castka, 0, druh);
}

} // namespace

CBoZdrojDpzvd2::CBoZdrojDpzvd2(CDBSestavy* sestavy, const CAoZdrojParam& param,
                               const CAoSestParam* definice)
    : CBoZdroj(sestavy, param), m_pDefinice(definice)
{
}

bool CBoZdrojDpzvd2::IsVolba(int radek, qint32 vychozi) const
{
    // Without a definition the options are read from an empty text. Only the number 1 counts as
    // switched on.
    const QString text = m_pDefinice ? m_pDefinice->lst_param : QString();
    return GetSubStringLong(text, radek, QLatin1Char('\n'), vychozi) == 1;
}

std::array<quint8, 12> CBoZdrojDpzvd2::GetMaskaPlatnych() const
{
    return m_mesicPlatny;
}

void CBoZdrojDpzvd2::AddSuma(Tabulka& tabulka, const CAoObdobi& obdobi, qint32 fuorg, quint16 kod,
                             qint64 castka, quint8 odkud, quint16 druh)
{
    tabulka[Klic(GetObdobiKod(obdobi), fuorg)].AddPolozka(kod, castka, odkud, druh);
}

void CBoZdrojDpzvd2::AddPreplatkyPolozek(const CAoObdobi& obdobi, qint32 fuorgZal, qint32 fuorgSraz,
                                         quint8 vyuctgr, const std::list<CBoMzdaS>& polozky)
{
    // Group 1 has its own table; any other group value goes to the table of group 0.
    Tabulka& t = vyuctgr == 1 ? m_tabPreplatky1 : m_tabPreplatky0;
    const auto post = [&](qint32 urad, std::initializer_list<quint16> kody, qint64 castka) {
        CAoDanSouhrn& s = t[Klic(GetObdobiKod(obdobi), urad)];
        dpzvPridej(s, kody, castka, kDpzvDruhPreplatku);
    };
    for (const CBoMzdaS& p : polozky) {
        const qint64 h = p.hodnota;
        const qint64 j = p.pocjed;
        const qint64 d = p.pocdal;
        switch (p.kod) {
        case 3008:
        case 3070:
        case 3075:
            post(fuorgZal, {35225, 35228, 35230, 35233}, h);
            break;
        case 3009:
        case 3011:
        case 3012:
            post(fuorgSraz, {35245}, h);
            break;
        case 3010:
            // The three posts build cumulative categories out of one item. For h = -1000, j =
            // -200, d = -300 the first two categories get -500, the third -800 and the fourth the
            // whole -1000.
            post(fuorgZal, {35225, 35228, 35230, 35233}, h - j - d);
            post(fuorgZal, {35230, 35233}, d);
            post(fuorgZal, {35233}, j);
            break;
        case 3013: {
            qint64 y = d;
            qint64 z = h - d;
            // Without flag 0x4 the whole value counts as the narrower part y, so the three
            // categories get the same amount.
            if ((p.informace & 0x4) == 0) {
                z = 0;
                y = h;
            } else if (p.odkud == 0 && y < 0 && z > 0) {
                // A positive rest first settles the negative part, and what exceeds it is dropped.
                // With h = -100 and d = -300, z is 200 and y becomes -100, so the three categories
                // all get -100.
                y = dpzvZaporne(y + z);
                z = 0;
            }
            post(fuorgZal, {35228}, y);
            post(fuorgZal, {35230, 35233}, y + z);
            break;
        }
        case 3076:
            post(fuorgZal, {35233}, h);
            break;
        default:
            break;
        }
    }
}

void CBoZdrojDpzvd2::PridejPreplatky(CAoDanSouhrn& cil, const CAoDanSouhrn& zdroj)
{
    // Carries over the overpayments alone; the source's returned amounts stay behind.
    for (int k = 0; k < 5; ++k)
        cil.AddPolozka(kPreplatek[size_t(k)], GetP(zdroj, k), 0, kDpzvDruhPreplatku);
}

void CBoZdrojDpzvd2::PrevezmiPreplatky(CAoDanSouhrn& cil, const CAoDanSouhrn& zdroj)
{
    const auto zapornaCast = [](std::initializer_list<qint64> xs) {
        qint64 s = 0;
        for (const qint64 x : xs)
            if (x < 0)
                s += x;
        return s;
    };
    qint64 a = dpzvZaporne(GetP(zdroj, 0));
    // Takes category 0 out of the cumulative category 1 to get its own share. With -100 and -60
    // the share is +40, which settles a down to -60 and is then cleared, so that the total still
    // matches category 1.
    qint64 b = GetP(zdroj, 1) - zapornaCast({a});
    if (b >= 0) {
        dpzvUhradit(a, b);
        b = 0;
    }
    // By now a and b are zero or negative, so their sum is exactly what category 2 already
    // contains. A positive share settles the narrowest category first.
    qint64 c = GetP(zdroj, 2) - zapornaCast({a, b});
    if (c >= 0) {
        dpzvUhradit(a, c);
        dpzvUhradit(b, c);
        c = 0;
    }
    qint64 d = GetP(zdroj, 3) - zapornaCast({a, b, c});
    if (d >= 0) {
        dpzvUhradit(a, d);
        dpzvUhradit(b, d);
        dpzvUhradit(c, d);
        d = 0;
    }
    const qint64 e = dpzvZaporne(GetP(zdroj, 4));
    dpzvPridej(cil, {35225, 35228, 35230, 35233}, dpzvZaporne(a + GetV(zdroj, 0)),
               kDpzvDruhPreplatku);
    dpzvPridej(cil, {35228, 35230, 35233}, dpzvZaporne(b + GetV(zdroj, 1)), kDpzvDruhPreplatku);
    dpzvPridej(cil, {35230, 35233}, dpzvZaporne(c + GetV(zdroj, 2)), kDpzvDruhPreplatku);
    dpzvPridej(cil, {35233}, dpzvZaporne(d + GetV(zdroj, 3)), kDpzvDruhPreplatku);
    dpzvPridej(cil, {35245}, dpzvZaporne(e + GetV(zdroj, 4)), kDpzvDruhPreplatku);
}

void CBoZdrojDpzvd2::PridejVracenoZeStavu(const CBoStavMes& stav, const Klic& klic,
                                          CAoDanSouhrn& zaznam)
{
    // A month or office missing from the tax state leaves the record unchanged.
    const CAoStavMes* mesic = stav.Find(klic.GetHodnota());
    if (!mesic)
        return;
    const CAoStavDan* dan = mesic->items.Find(klic.GetCislo());
    if (!dan)
        return;
    // The tax state keeps hundredths, the settlement's records whole crowns.
    const qint64 r[5] = {dpzvKladne2(KorunyStavuDane(dan->vraceno_slv)),
                         dpzvKladne2(KorunyStavuDane(dan->vraceno_dan)),
                         dpzvKladne2(KorunyStavuDane(dan->vraceno_rok)),
                         dpzvKladne2(KorunyStavuDane(dan->vraceno_mes)),
                         dpzvKladne2(KorunyStavuDane(dan->vraceno_dansr))};
    // Cumulative like the overpayments: category k takes the returns of 0 to k.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= k; ++i)
            zaznam.AddPolozka(kVraceno[size_t(k)], r[i], 0, 0);
    // The fifth category is not part of the cumulative chain, so its return is added alone.
    zaznam.AddPolozka(35246, r[4], 0, 0);
}

void CBoZdrojDpzvd2::NulujKladnePreplatky(CAoDanSouhrn& zaznam)
{
    for (int k = 0; k < 5; ++k) {
        const qint64 p = GetP(zaznam, k);
        // Records are changed by adding postings, so a positive balance is cancelled by its
        // opposite. Otherwise tax due would offset an overpayment posted later.
        if (p > 0)
            zaznam.AddPolozka(kPreplatek[size_t(k)], -p, 0, kDpzvDruhPreplatku);
    }
}

void CBoZdrojDpzvd2::RozdelPreplatky(CAoDanSouhrn& zaznam)
{
    // Turns cumulative values into own shares; the order matters because each step reads a value
    // already reduced by the previous ones. Thus -100, -150, -150, -180 becomes -100, -50, 0, -30.
    dpzvPridej(zaznam, {35228, 35230, 35233}, -GetP(zaznam, 0), kDpzvDruhPreplatku);
    dpzvPridej(zaznam, {35230, 35233}, -GetP(zaznam, 1), kDpzvDruhPreplatku);
    dpzvPridej(zaznam, {35233}, -GetP(zaznam, 2), kDpzvDruhPreplatku);
}

void CBoZdrojDpzvd2::RozdelVraceno(CAoDanSouhrn& zaznam)
{
    dpzvPridej(zaznam, {35229, 35231, 35234}, -GetV(zaznam, 0), 0);
    dpzvPridej(zaznam, {35231, 35234}, -GetV(zaznam, 1), 0);
    dpzvPridej(zaznam, {35234}, -GetV(zaznam, 2), 0);
}

void CBoZdrojDpzvd2::zapocet(Tabulka& mesic, const Klic& klic, const CAoDanSouhrn& zaznam)
{
    // The record must already be split into own shares, so unlike in PrevezmiPreplatky nothing is
    // subtracted between categories. A positive share can still occur where a wider category was
    // less overpaid than a narrower one.
    qint64 a = dpzvZaporne(GetP(zaznam, 0));
    qint64 b = GetP(zaznam, 1);
    qint64 c = GetP(zaznam, 2);
    qint64 d = GetP(zaznam, 3);
    const qint64 e = dpzvZaporne(GetP(zaznam, 4));
    if (b >= 0) {
        dpzvUhradit(a, b);
        b = 0;
    }
    if (c >= 0) {
        dpzvUhradit(a, c);
        dpzvUhradit(b, c);
        c = 0;
    }
    if (d >= 0) {
        dpzvUhradit(a, d);
        dpzvUhradit(b, d);
        dpzvUhradit(c, d);
        d = 0;
    }
    CAoDanSouhrn& cil = mesic[klic];
    // The first five amounts are overpayments, zero or negative, and the last five returns, zero
    // or positive; the loops below rely on this layout.
    const qint64 posty[10] = {a,
                              dpzvZaporne(b),
                              dpzvZaporne(c),
                              dpzvZaporne(d),
                              e,
                              dpzvKladne2(GetV(zaznam, 0)),
                              dpzvKladne2(GetV(zaznam, 1)),
                              dpzvKladne2(GetV(zaznam, 2)),
                              dpzvKladne2(GetV(zaznam, 3)),
                              dpzvKladne2(GetV(zaznam, 4))};
    for (int k = 0; k < 5; ++k)
        cil.AddPolozka(kPreplatek[size_t(k)], posty[k], 0, kDpzvDruhPreplatku);
    for (int k = 0; k < 5; ++k)
        cil.AddPolozka(kVraceno[size_t(k)], posty[5 + k], 0, kDpzvDruhPreplatku);
}

void CBoZdrojDpzvd2::VyrovnatPreplatky(const CBoStavMes& stav)
{
    // Every tax office of the stored tax state has its entries in both groups.
    for (CAoObdobi k = GetObdobiOd(); !GetObdobiDo().IsBefore(k); k.Next()) {
        const CAoStavMes* mesic = stav.Find(GetObdobiKod(k));
        if (!mesic)
            continue;
        for (const CAoStavDan& dan : mesic->items) {
            if (dan.druh_org != kDpzvDruhUradu)
                continue;
            // The zero amounts serve to create the keys. The walk below visits only keys of the
            // group 0 table, so an office with no items in a month would otherwise drop out and
            // break the chain of balances.
            for (const quint16 kod : {quint16(35228), quint16(35245)}) {
                AddPreplatek0(k, dan.key, kod, 0, 0, 0);
                AddPreplatek1(k, dan.key, kod, 0, 0, 0);
            }
        }
    }
    Tabulka l1;
    Tabulka l0;
    for (const auto& [klic, zaznam] : m_tabPreplatky0) {
        Q_UNUSED(zaznam);
        const CAoObdobi k = ObdobiFromKod(klic.GetHodnota());
        CAoObdobi pred = k;
        pred.Prev();
        // A month's group 0 items enter the following month's record, so both lookups use the
        // previous key. The walk needs the earlier month handled first; the first month finds no
        // earlier balance.
        const Klic minuly(GetObdobiKod(pred), klic.GetCislo());
        const CAoStavMes* mesic = stav.Find(klic.GetHodnota());
        // A valid date here splits the month into two parts: l1 holds the state before this
        // month's group 1 items, l0 the state after them.
        const bool dveCasti = mesic && mesic->vyuctpred.GetStatus() == COleDateTime::valid;
        if (dveCasti) {
            CAoDanSouhrn& e1 = l1[klic];
            if (const auto it = l0.find(minuly); it != l0.end())
                PridejPreplatky(e1, it->second);
            if (const auto it = m_tabPreplatky0.find(minuly); it != m_tabPreplatky0.end())
                PridejPreplatky(e1, it->second);
            // Cleared before the second part takes it over, so a surplus of 50 here cannot reduce
            // a group 1 overpayment of -80 to -30.
            NulujKladnePreplatky(e1);
            CAoDanSouhrn& e0 = l0[klic];
            PridejPreplatky(e0, e1);
            if (const auto it = m_tabPreplatky1.find(klic); it != m_tabPreplatky1.end())
                PridejPreplatky(e0, it->second);
            PridejVracenoZeStavu(stav, klic, e0);
            NulujKladnePreplatky(e0);
        } else {
            CAoDanSouhrn& e0 = l0[klic];
            if (const auto it = l0.find(minuly); it != l0.end())
                PrevezmiPreplatky(e0, it->second);
            if (const auto it = m_tabPreplatky0.find(minuly); it != m_tabPreplatky0.end())
                PridejPreplatky(e0, it->second);
            PridejVracenoZeStavu(stav, klic, e0);
            NulujKladnePreplatky(e0);
        }
    }
    // Splitting waits until the whole walk is over, because each month reads its predecessor in
    // cumulative form.
    for (Tabulka* t : {&l1, &l0})
        for (auto& [klic, zaznam] : *t) {
            Q_UNUSED(klic);
            RozdelPreplatky(zaznam);
            RozdelVraceno(zaznam);
        }
    for (const auto& [klic, zaznam] : l1)
        ZapocetPreplatku1(klic, zaznam);
    for (const auto& [klic, zaznam] : l0)
        ZapocetPreplatku0(klic, zaznam);
}
