#include "reports/CBoSestPotvrzObdobi.h"

#include "common/TextUtils.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"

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
    KreslitTiskStranu(info, [this](CAoSestStrana& s) { BuildStrana(s); });
}

void CBoSestPotvrzObdobi::kontaktZamestnavatele(QString& jmeno, QString& telefon, bool funkce) const
{
    const auto text = [&](int i) { return m_texty.at(static_cast<size_t>(i)).trimmed(); };
    FormatKontakt(jmeno, telefon, false);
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
