/*
 * Reads the current firm, organisation and user from the period state, looks up texts for media
 * records, and groups writes into one transaction scope. Orizni takes its limit from the
 * recordset's own column description through SirkaSloupce. VlozMedium runs its insert, its list
 * entry and a possible removal inside VlastniRamec, so they share one scope.
 */
#include "db/MediaSluzby.h"

#include "common/CAoBankSpojeni.h"
#include "common/TextUtils.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/FirmaRecordsets.h"

qint32 MediaFirma(const CDaoZulpasData& data)
{
    const CDaoCasovyStav* aktualni = data.GetCasovyStav();
    return aktualni ? aktualni->GetFirmaId() : 0;
}

qint32 MediaFirmaOrg(const CDaoZulpasData& data)
{
    const CDaoCasovyStav* aktualni = data.GetCasovyStav();
    return aktualni ? aktualni->GetFirmaOrgId() : 0;
}

qint32 MediaUzivatel(const CDaoZulpasData& data)
{
    const CDaoCasovyStav* aktualni = data.GetCasovyStav();
    return aktualni ? aktualni->GetUzivatelId() : 0;
}

int SirkaSloupce(CDaoODBCRecordset& rs, const QString& sloupec)
{
    for (const CDaoColumnInfo& column : rs.DescribeColumns()) {
        if (column.name == sloupec)
            return column.width;
    }
    return 0;
}

QString Orizni(CDaoODBCRecordset& rs, const QString& sloupec, const QString& text)
{
    const int sirka = SirkaSloupce(rs, sloupec);
    // A width of 0, from an unknown column or one bound without a width, leaves the text uncut
    // instead of emptying it.
    return sirka > 0 ? CutToWidth(text, sirka) : text;
}

QString FormatUcetOrganizace(CDaoZulpasData& data, qint32 firma, qint32 org)
{
    CAoBankSpojeni spojeni;
    if (org == 0 || data.LoadBankSpojOrg(firma, org, &spojeni) == 0)
        return {};
    return spojeni.FormatUcet();
}

QString NazevUtvaru(CDaoZulpasData& data, qint32 firma, qint32 utvar)
{
    CDaoUtvar rs(&data.GetDatabase());
    data.OpenByUutvar(rs, firma, utvar);
    return rs.IsEOF() ? QString() : rs.m_utvnazev;
}

void VlastniRamec(CDaoZulpasData& data, const std::function<void()>& zapisy)
{
    CDaoTransScopeGuard scope(data.GetTransScope());
    // An exception from the writes skips Commit, and the guard's destructor then ends the scope
    // uncommitted.
    zapisy();
    scope.Commit();
}

qint32 VlozMedium(CDaoZulpasData& data, const std::function<qint32()>& vloz,
                  const std::function<void(qint32)>& smaz, const QString& nazev,
                  const QString& soubor, const QString& cesta, qint32 druh)
{
    qint32 id = 0;
    VlastniRamec(data, [&] {
        try {
            id = vloz();
        } catch (const CDaoException& chyba) {
            // Caught inside the scope, so a refused insert still reaches Commit; the zero id then
            // skips the list entry.
            ReportDaoError(chyba);
            id = 0;
        }
        if (id != 0 && data.CreateMediumLst(id, nazev, soubor, cesta, druh) == 0) {
            smaz(id);
            id = 0;
        }
    });
    return id;
}
