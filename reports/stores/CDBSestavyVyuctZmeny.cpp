/*
 * Turns the stored change messages of one report kind into multi-line texts, one per message, that
 * a report can print as they stand.
 */
#include "reports/stores/CDBSestavyVyuctZmeny.h"

#include "common/Datum.h"
#include "common/TextUtils.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/SestavyCteni.h"

#include <vector>

CDBSestavyVyuctZmeny::CDBSestavyVyuctZmeny(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyVyuctZmeny::~CDBSestavyVyuctZmeny() = default;

void CDBSestavyVyuctZmeny::ReadVyuctZmeny(quint16 kodLst, QStringList& radky) const
{
    radky.clear();
    // The kind and the user selection are joined by AND, so messages of another kind or user stay
    // out. The list follows the database's own order of names, with no sorting afterwards.
    CDaoSqlText podminka("kod_lst=");
    podminka.appendValue(qint32(kodLst));
    podminka += " AND ";
    podminka += m_uloziste.VyberUzivatele();
    std::vector<VazbaVyuctZmeny::Zapis> zmeny;
    m_uloziste.Cist(podminka, QStringLiteral("uplne_jmeno"), zmeny);
    for (const VazbaVyuctZmeny::Zapis& zmena : zmeny) {
        // The two-line name, an empty line, the date and the message.
        QString radek = zmena.uplneJmeno;
        AppendRadek(radek, QString());
        AppendRadky2(radek, FormatDatum(zmena.zmenaOd), zmena.text);
        radky.append(radek);
    }
}
