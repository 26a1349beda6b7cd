/*
 * Reads the option lines into flags and texts at construction, then draws certificate pages on
 * demand out of a small page cache. A draw request works out the page's number within the report,
 * has that page or its pair built if it is not kept, and prints the kept copy at the shifted frame
 * origin. The cache is two parallel arrays, pages and their numbers, which must change together;
 * number 0 marks a free slot. Slots get their numbers before their elements are built, so a failed
 * build has to give the numbers back.
 */
#include "reports/CBoSestPotvrzObdobi.h"

#include "common/TextUtils.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"

#include <QPoint>
#include <cstddef>

CBoSestPotvrzObdobi::CBoSestPotvrzObdobi(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    ParseParams();
}

void CBoSestPotvrzObdobi::ParseParams()
{
    const QString& seznam = Param().lst_param;
    const auto zaskrtnuto = [&](int radek) {
        return GetSubStringLong(seznam, radek, QLatin1Char('\n'), 0) == 0;
    };
    const int radky[] = {0, 1, 3, 4, 5, 8, 10};
    for (size_t i = 0; i < m_priznaky.size(); ++i)
        m_priznaky[i] = zaskrtnuto(radky[i]);
    // With neither page ticked, page 1 is printed, so GetPriznak(1) is false only when page 2
    // alone was chosen.
    if (!m_priznaky[0] && !m_priznaky[1])
        m_priznaky[0] = true;
    m_jednaStrana = !(m_priznaky[0] && m_priznaky[1]);
    // The employment certificate and its attachment keep their notes in the first text.
    const int k = Druh() == 76 || Druh() == 79 ? 1 : 0;
    const QStringList texty = Param().txt_param.split(QLatin1Char('\n'));
    for (size_t i = 0; i < m_texty.size(); ++i) {
        const qsizetype radek = k + static_cast<qsizetype>(i);
        m_texty[i] = radek < texty.size() ? texty.at(radek) : QString();
    }
}

int CBoSestPotvrzObdobi::GetPosunRamu(int sirkaPlochy, bool nasirku)
{
    const int sirka = nasirku ? kVyskaRamu : kSirkaRamu;
    // Negative when the area is narrower: a portrait area of 1900 gives (1900 - 2020) / 2 = -60,
    // so both edges overhang equally.
    return sirkaPlochy >= sirka ? 0 : (sirkaPlochy - sirka) / 2;
}

void CBoSestPotvrzObdobi::DrawPage(CAoTiskInfo& info)
{
    const CAoSestStrana* strana = GetTiskStrana(&info);
    if (!strana)
        return;
    const bool nasirku = strana->m_portrait == 0;
    const int posun = GetPosunRamu(info.Sirka(), nasirku);
    info.m_left = Param().GetPosunX() + posun;
    info.m_right = info.m_left + (nasirku ? kVyskaRamu : kSirkaRamu);
    info.m_top = Param().GetPosunY();
    info.m_bottom = info.m_top - (nasirku ? kSirkaRamu : kVyskaRamu);
    const int n = info.m_nCurPage - PrvniStrana() + 1;
    // In pairs an even page is prepared through its odd partner: a request for page 4 prepares 3
    // and 4, then looks up 4 itself.
    pripravitStranu(IsPoDvou() && n % 2 == 0 ? n - 1 : n);
    const CAoSestStrana* hotova = FindCachedStrana(n);
    if (hotova && m_print)
        hotova->Print(QPoint(info.m_left, info.m_top), *m_print);
}

const CAoSestStrana* CBoSestPotvrzObdobi::FindCachedStrana(int n) const
{
    for (std::size_t i = 0; i < m_pamet.size(); ++i)
        if (n != 0 && m_cislaPameti[i] == n)
            return &m_pamet[i];
    return nullptr;
}

int CBoSestPotvrzObdobi::vybratObet(int n, int vynechat) const
{
    // The kept page carrying n, else a free one, else the one farthest from n.
    int nejnizsi = -1;
    int nejvyssi = -1;
    for (int i = 0; i < kPametStran; ++i) {
        if (i == vynechat)
            continue;
        if (m_cislaPameti[std::size_t(i)] == n && n != 0)
            return i;
        if (nejnizsi < 0 || m_cislaPameti[std::size_t(i)] < m_cislaPameti[std::size_t(nejnizsi)])
            nejnizsi = i;
        if (nejvyssi < 0 || m_cislaPameti[std::size_t(i)] > m_cislaPameti[std::size_t(nejvyssi)])
            nejvyssi = i;
    }
    const int lo = m_cislaPameti[std::size_t(nejnizsi)];
    const int hi = m_cislaPameti[std::size_t(nejvyssi)];
    // A free slot counts as the lowest because its number is 0. With 2 to 6 kept, n = 4 is 2 from
    // either end and the tie gives up page 6.
    if (lo == 0 || n > hi)
        return nejnizsi;
    if (n < lo)
        return nejvyssi;
    return n - lo > hi - n ? nejnizsi : nejvyssi;
}

std::pair<CAoSestStrana*, CAoSestStrana*> CBoSestPotvrzObdobi::GetCachedStrany(int n)
{
    const auto obsadit = [this](int i, int cislo) {
        CAoSestStrana& kopie = m_pamet[std::size_t(i)];
        kopie = m_definice.GetStrana(std::size_t(cislo - 1));
        kopie.ClearPrvky();
        m_cislaPameti[std::size_t(i)] = cislo;
        return &kopie;
    };
    const std::size_t stran = m_definice.PocetStran();
    if (n < 1 || std::size_t(n) > stran)
        return {nullptr, nullptr};
    const int prvni = vybratObet(n, -1);
    CAoSestStrana* a = obsadit(prvni, n);
    if (!IsPoDvou())
        return {a, nullptr};
    const int druha = vybratObet(n + 1, prvni);
    // Past the last page the chosen slot is returned with its old page and number intact;
    // pripravitStranu recognises this because no slot carries n + 1, and leaves it alone.
    if (std::size_t(n + 1) > stran)
        return {a, &m_pamet[std::size_t(druha)]};
    return {a, obsadit(druha, n + 1)};
}

void CBoSestPotvrzObdobi::pripravitStranu(int n)
{
    // A pair is kept only whole: its second page may have given way to another page.
    const bool dvojice = IsPoDvou() && n >= 1 && std::size_t(n + 1) <= m_definice.PocetStran();
    if (FindCachedStrana(n) && (!dvojice || FindCachedStrana(n + 1)))
        return;
    const auto [a, b] = GetCachedStrany(n);
    const auto uvolnit = [this](const CAoSestStrana* strana) {
        for (std::size_t i = 0; i < m_pamet.size(); ++i)
            if (&m_pamet[i] == strana)
                m_cislaPameti[i] = 0;
    };
    const bool sDruhou = b && FindCachedStrana(n + 1) == b;
    for (CAoSestStrana* strana : {a, sDruhou ? b : nullptr}) {
        if (!strana)
            continue;
        // Built in a copy, so the kept page receives its elements only after BuildStrana has
        // succeeded.
        CAoSestStrana nova(*strana);
        try {
            BuildStrana(nova);
        } catch (...) {
            // A page that could not be read is not kept half-built, nor the pair's second.
            uvolnit(strana);
            // If the first page fails, the second already carries its number but has no elements,
            // and would be printed empty if it stayed registered.
            if (sDruhou)
                uvolnit(b);
            throw;
        }
        *strana = nova;
    }
}

void CBoSestPotvrzObdobi::kontaktZamestnavatele(QString& jmeno, QString& telefon, bool funkce) const
{
    const auto text = [&](int i) { return m_texty.at(static_cast<size_t>(i)).trimmed(); };
    FormatKontakt(jmeno, telefon, false);
    // The name and the telephone are replaced independently: a typed name can go with the report's
    // own telephone. An extension without a telephone still prints, as "(l. 12)".
    const bool vlastni = !text(0).isEmpty() || !text(1).isEmpty() || !text(2).isEmpty();
    if (!text(0).isEmpty())
        jmeno = text(0);
    else if (vlastni)
        jmeno = QString(text(1) + QLatin1Char(' ') + text(2)).trimmed();
    if (funkce && !text(5).isEmpty())
        jmeno = jmeno.isEmpty() ? text(5) : jmeno + QStringLiteral(", ") + text(5);
    if (!text(3).isEmpty())
        telefon = text(3);
    if (!text(4).isEmpty())
        telefon = QString(telefon + QStringLiteral(" (l. ") + text(4) + QLatin1Char(')')).trimmed();
}

QString CBoSestPotvrzObdobi::FormatZamestnavatel(bool spojit, bool funkce) const
{
    QString jmeno;
    QString telefon;
    kontaktZamestnavatele(jmeno, telefon, funkce);
    if (spojit && !telefon.isEmpty())
        return jmeno.isEmpty() ? telefon : jmeno + QStringLiteral(", ") + telefon;
    return jmeno;
}

QString CBoSestPotvrzObdobi::FormatZamestnavatelTelefon() const
{
    QString jmeno;
    QString telefon;
    kontaktZamestnavatele(jmeno, telefon, false);
    return telefon;
}
