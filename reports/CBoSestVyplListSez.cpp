/*
 * Lays out the list on which employees sign for their pay slips. BuildPages reads one text per
 * employee from the store, splits it at its line breaks and writes the fields straight into
 * m_definice; m_radek, shared with the base class, is the next free line. The texts need to arrive
 * ordered by group, since a page break follows from comparing neighbours.
 */
#include "reports/CBoSestVyplListSez.h"

#include "reports/CAoSestStrana.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListiny.h"

CBoSestVyplListSez::CBoSestVyplListSez(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestVyplListina(druh, sestavy, param)
{
}

int CBoSestVyplListSez::BuildPages()
{
    m_radek = 0;
    QStringList texty;
    if (m_sestavy)
        CDBSestavyVyplListiny(*m_sestavy).LoadVyplListiny(texty, kDruh);
    const bool mezera = Param().GetTisknout() & kMezera;
    qint32 predchozi = 0;
    for (int i = 0; i < texty.size(); ++i) {
        const QStringList radek = texty[i].split(u'\n');
        const qint32 skupina = radek.value(0).toInt();
        const bool zmena = skupina != predchozi;
        predchozi = skupina;
        // The test for the first row is needed because predchozi starts at 0 and a first group
        // numbered 0 would show no change. novaStrana sets m_radek back to 0, which makes the
        // heading below appear on the new page.
        if (i == 0 || m_radek > kRadkuNaStranu || zmena)
            novaStrana();
        if (m_radek == 0) {
            // The group kinds 1 to 5 have their label; kind 6 joins its two texts without one.
            const QString popisek = Param().tridit == 6 ? QString() : GetPopisekSkupiny(false);
            m_definice.SetFont(266);
            m_definice.TextLeft(0, -50, popisek + GetTextySkupiny(radek).titul);
            m_definice.SetFont(10);
            m_definice.TextRight(200, -150, LoadText(6838));
            m_definice.TextLeft(250, -150, LoadText(6839));
            m_definice.TextLeft(1250, -150, LoadText(6840));
            m_definice.Line(0, -190, 1830, 0, 1);
            m_radek += 4;
        }
        if (mezera)
            m_radek += 1;
        const int y = -50 * m_radek;
        m_definice.TextRight(200, y, radek.value(2));
        m_definice.TextLeftIn(250, y, radek.value(3), 500, 0);
        m_definice.TextLeftIn(790, y, GetTextySkupiny(radek).sloupec, 290, 0);
        m_definice.Line(1250, y - 40, 580, 0, 1001);
        if (CAoSestStrana* strana = m_definice.Aktualni())
            strana->m_titul1 = texty[i].section(u'\n', 9);
        m_radek += 1;
    }
    return static_cast<int>(m_definice.PocetStran());
}
