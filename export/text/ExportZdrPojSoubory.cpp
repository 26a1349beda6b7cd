/*
 * Builds names for the health insurers' export files and folders out of the firm's data and plain
 * text formatting. The lookups ask the passed CDBSestavy for the firm's data and answer a missing
 * record with an empty or zero value instead of an error. VarSymbol and Pracoviste yield what
 * NazevSouboru takes, and both file name builders pad the number after the point through
 * CisloNuly. No state is kept between calls.
 */
#include "export/text/ExportZdrPojSoubory.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoZulpasDataFirma.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"

namespace ExportZdrPoj {

QString NazevSouboru(const QString& varsymb, int pracoviste)
{
    const QString kmen =
        varsymb.size() >= 8 ? varsymb.left(8) : varsymb.rightJustified(8, QLatin1Char('0'));
    // "1234567812" gives "12345678.12" whatever the workplace; a tail that is not a number counts
    // as 0.
    const int cislo = varsymb.size() > 8 ? varsymb.mid(8).toInt() : pracoviste;
    return kmen + QLatin1Char('.') + CisloNuly(cislo, 2);
}

QString NazevZamestnavatele(const QString& ico, int pracoviste)
{
    // "1234567" at workplace 3 becomes "01234567.03"; spaces go only after the cut to 8
    // characters.
    QString nazev = QString(QStringLiteral("00000000") + ico).right(8) + QLatin1Char('.') +
                    CisloNuly(pracoviste, 2);
    return nazev.remove(QLatin1Char(' '));
}

QString SlozkaPojistovny(CDBSestavy& data, qint32 pojistovna)
{
    CDaoZulpasDataFirma* db = data.GetData<CDaoZulpasDataFirma>();
    const CAoOrganAdresa* org = db ? db->FindOrganAdresa(pojistovna) : nullptr;
    // An insurer that is not found leaves a default organisation, and the id still goes into the
    // name.
    const CAoOrganizace o = org ? org->organizace : CAoOrganizace();
    // Texts the clerk typed become a folder name: nothing in them may lead elsewhere.
    return CleanExportFileName(o.ico_kod + QLatin1Char('-') + o.zkratka + QLatin1Char('-') +
                               o.misto + QLatin1Char('(') + QString::number(pojistovna) +
                               QLatin1Char(')'));
}

QString Mesic(const CAoObdobi& obdobi)
{
    if (obdobi.GetMesic() < 1 || obdobi.GetMesic() > 12 || obdobi.GetRok() <= 1990)
        return {};
    return obdobi.FormatRokMesic(QStringLiteral("-"));
}

QString VarSymbol(CDBSestavy& data, qint32 pojistovna)
{
    CDaoZulpasDataFirma* db = data.GetData<CDaoZulpasDataFirma>();
    CAoBankSpojeni spojeni;
    // A result of 0 counts as no connection, so `spojeni` is read only after a load that found
    // one.
    if (!db || db->LoadBankSpojOrg(data.GetFirmaId(), pojistovna, &spojeni) == 0)
        return {};
    return spojeni.varsymb;
}

int Pracoviste(CDBSestavy& data)
{
    const CDaoZulpasDataFirma* db = data.GetData<CDaoZulpasDataFirma>();
    const CDaoCasovyStav* stav = db ? db->GetCasovyStav() : nullptr;
    return stav ? stav->GetCisloPrac() : 0;
}

QString IcoFirmy(CDBSestavy& data)
{
    const CAoOrganAdresa* firma = data.GetHlavickaOrganizace();
    return firma ? firma->organizace.ico_kod : QString();
}

QString CisloNuly(qint64 cislo, int sirka)
{
    const QString cislice = QString::number(cislo < 0 ? -cislo : cislo);
    // The sign uses up one place of the width: -5 at width 4 gives "-005". Longer numbers are not
    // cut: 123 at width 2 stays "123".
    const QString znamenko = cislo < 0 ? QStringLiteral("-") : QString();
    return znamenko +
           cislice.rightJustified(qMax(sirka - int(znamenko.size()), 0), QLatin1Char('0'));
}

} // namespace ExportZdrPoj
