/*
 * Keeps 48 sums addressed by caption number, where a caption's position in kPopisky is its slot in
 * m_sumy. AddPolozka adds an amount at once to its own field and to every total above it, so the
 * getters read finished sums and need no closing step. Add merges whole summaries, and the last
 * three methods derive further amounts from the sums without changing them.
 */
#include "reports/CAoDanSouhrn.h"

#include <algorithm>

namespace {

// M(x/y): the month's own field x, or y for an amount of the previous month.
quint16 souhrnMesic(quint8 predchozi, quint16 vlastni, quint16 minuly)
{
    return predchozi == 0 ? vlastni : minuly;
}

} // namespace

int CAoDanSouhrn::GetIndex(quint16 popisek)
{
    const auto it = std::find(kPopisky.begin(), kPopisky.end(), popisek);
    return it == kPopisky.end() ? -1 : int(it - kPopisky.begin());
}

qint64 CAoDanSouhrn::Get(quint16 popisek) const
{
    const int i = GetIndex(popisek);
    return i < 0 ? 0 : m_sumy[size_t(i)];
}

// Each caption must be in kPopisky, because the index is used without a test for -1. A caption
// listed twice would get the amount twice.
void CAoDanSouhrn::pricti(std::initializer_list<quint16> popisky, qint64 castka)
{
    for (const quint16 p : popisky)
        m_sumy[size_t(GetIndex(p))] += castka;
}

void CAoDanSouhrn::AddPolozka(quint16 kod, qint64 a, quint8 f, quint16 cast)
{
    // The advance after relief and everything it rolls up into.
    const auto zaloha = [&] {
        pricti({souhrnMesic(f, 35208, 35209), 35210, souhrnMesic(f, 35215, 35216), 35217,
                souhrnMesic(f, 35221, 35222), 35223, 35224, 35227, 35232, 35235, 35236},
               a);
    };
    const auto srazkova = [&] {
        pricti({souhrnMesic(f, 35241, 35242), 35243, 35244, 35247, 35248}, a);
    };
    // `cast` 10 to 19 picks only the item's own field, while `f` picks the month field of the
    // totals; the two are independent. With `cast` 12 and `f` 0 the amount goes to 35214 but also
    // to 35215.
    const bool predch = cast >= 10 && cast <= 19;
    switch (kod) {
    case 3008:
        pricti({35201, 35203, 35205}, a);
        zaloha();
        return;
    case 3070:
        pricti({35202, 35203, 35205}, a);
        zaloha();
        return;
    case 3075:
        pricti({35204, 35205}, a);
        zaloha();
        return;
    case 3010:
        switch (cast % 10) {
        case 0:
            pricti({quint16(predch ? 35207 : 35206)}, a);
            zaloha();
            return;
        case 1:
            // This part joins the totals only at 35221/35222, so the earlier ones, 35227 and 35232
            // among them, stay unchanged.
            pricti({quint16(predch ? 35220 : 35219), souhrnMesic(f, 35221, 35222), 35223, 35224,
                    35235, 35236},
                   a);
            return;
        case 2:
            pricti({quint16(predch ? 35214 : 35213), souhrnMesic(f, 35215, 35216), 35217,
                    souhrnMesic(f, 35221, 35222), 35223, 35224, 35232, 35235, 35236},
                   a);
            return;
        default:
            return;
        }
    case 3013:
        pricti({quint16(cast == 1 ? 35212 : 35211), souhrnMesic(f, 35215, 35216), 35217,
                souhrnMesic(f, 35221, 35222), 35223, 35224, 35232, 35235, 35236},
               a);
        return;
    case 3076:
        pricti({35218, souhrnMesic(f, 35221, 35222), 35223, 35224, 35235, 35236}, a);
        return;
    case 3009:
        pricti({35237}, a);
        srazkova();
        return;
    case 3011:
        pricti({quint16(cast == 1 ? 35239 : 35238)}, a);
        srazkova();
        return;
    case 3012:
        pricti({quint16(cast == 1 ? 35239 : 35240)}, a);
        srazkova();
        return;
    case 35225:
        // A part code other than 0, 100 and 200 still reaches 35236; only the other fields are
        // left out.
        if (cast == 0)
            pricti({35225, 35236}, a);
        else if (cast == 100)
            pricti({35227, 35232, 35235, 35236}, a);
        else if (cast == 200)
            pricti({35225, 35227, 35232, 35235, 35236}, a);
        else
            pricti({35236}, a);
        return;
    case 35228:
    case 35230:
        if (cast == 0)
            pricti({kod, 35236}, a);
        else if (cast == 100)
            pricti({35232, 35235, 35236}, a);
        else if (cast == 200)
            pricti({kod, 35232, 35235, 35236}, a);
        else
            pricti({35236}, a);
        return;
    case 35233:
        if (cast == 0)
            pricti({35233, 35236}, a);
        else if (cast == 100)
            pricti({35235, 35236}, a);
        else if (cast == 200)
            pricti({35233, 35235, 35236}, a);
        else
            pricti({35236}, a);
        return;
    case 35245:
        if (cast == 0)
            pricti({35245, 35248}, a);
        else if (cast == 100)
            pricti({35247, 35248}, a);
        else if (cast == 200)
            pricti({35245, 35247, 35248}, a);
        else
            pricti({35248}, a);
        return;
    case 35226:
        pricti({35226, 35227, 35232, 35235, 35236}, a);
        return;
    case 35229:
    case 35231:
        pricti({kod, 35232, 35235, 35236}, a);
        return;
    case 35234:
        pricti({35234, 35235, 35236}, a);
        return;
    case 35246:
        pricti({35246, 35247, 35248}, a);
        return;
    default:
        return;
    }
}

void CAoDanSouhrn::Add(const CAoDanSouhrn& jiny)
{
    for (int i = 0; i < kPocet; ++i) {
        const quint16 p = kPopisky[size_t(i)];
        const bool odvod = p == 35224 || p == 35236 || p == 35244 || p == 35248;
        const qint64 x = jiny.m_sumy[size_t(i)];
        // Only the incoming amount is clipped, not the sum already here. Starting from a cleared
        // summary, offices with 700 and -200 in 35236 give 700, while the same figures in 35235
        // give 500. Merging is therefore not the same as adding all the items to one summary.
        m_sumy[size_t(i)] += odvod ? kladne(x) : x;
    }
}

// Each field in `a` and `e` is clipped by itself, so a negative one does not reduce its
// neighbours: -50 in 35207 and 80 in 35214 count as 80.
qint64 CAoDanSouhrn::GetZaPredchObdobi() const
{
    const qint64 a = kladne(Get(35207)) + kladne(Get(35214)) + kladne(Get(35220));
    const qint64 d = Get(35211);
    const qint64 e = kladne(Get(35212)) + kladne(Get(35213));
    if (d > 0)
        return a + d + e;
    if (d == 0)
        return a;
    // A negative `d` is set against `e` only and never eats into `a`. With a = 100 and e = 500, d
    // = -300 gives 300, but d = -600 gives 100.
    return e + d >= 0 ? a + e + d : a;
}

// Only a negative balance `s` covers anything, and never more than the advances: 35211 at -900 and
// 35212 at 200 make s = -700, which against advances of 500 returns 500.
qint64 CAoDanSouhrn::GetZuctovaniKryte() const
{
    const qint64 s = kladne(Get(35212)) + Get(35211) + kladne(Get(35213)) + Get(35228) + Get(35229);
    return std::min(GetZalohyBezPredch(), kladne(-s));
}

// Works on what GetZuctovaniKryte leaves, so the two results together never exceed
// GetZalohyBezPredch. `p` and `q` are clipped separately, so a positive one does not offset the
// other: x = 1000, y = 700, p = -100 and q = -500 give the smaller of 300 and 600, that is 300.
qint64 CAoDanSouhrn::GetBonusyKryte() const
{
    const qint64 x = GetZalohyBezPredch();
    const qint64 y = GetZuctovaniKryte();
    const qint64 p = Get(35212) + Get(35213);
    const qint64 q = Get(35230) + Get(35231) + Get(35218) + Get(35219) + Get(35233) + Get(35234);
    return std::min(kladne(x - y), kladne(-p) + kladne(-q));
}
