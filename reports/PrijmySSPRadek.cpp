#include "reports/PrijmySSPRadek.h"

#include "common/CAoPracovnik.h"
#include "common/RodneCislo.h"
#include "payroll/core/CBoMzdyStroj.h"

QString FormatIdentitaPracovnika(const CAoPracovnik& p)
{
    QString tituly = p.titul_pred.trimmed();
    if (!tituly.isEmpty() && !p.titul_za.trimmed().isEmpty())
        tituly += QStringLiteral(",");
    tituly += p.titul_za.trimmed();
    QString rc;
    if (!FormatRodneCislo(rc, p.rodne_cislo))
        rc = p.rodne_cislo;
    QString text;
    for (const QString& s : {p.prijmeni, p.jmeno, tituly, p.rodne_prijmeni, rc})
        text += s + QLatin1Char('\n');
    return text;
}

CAoPrijemSSPRadek NovyRadekPrijmuSSP(const CBoMzdyStroj& stroj, qint16 rok, quint8 obdobi,
                                     qint32 cisty, qint32 davky, qint32 nahrady,
                                     const QString& utvar, const QString& od, const QString& po)
{
    CAoPrijemSSPRadek r;
    r.pracovnik_id = stroj.GetPracovnikId();
    r.rok = rok;
    r.ctvrtleti = obdobi;
    r.prijem_cistmes = cisty;
    r.dnp_pohyblive = davky;
    r.nahrzp = nahrady;
    r.uplne_jmeno = FormatJmenoPracovnika(stroj.m_pracovnik);
    r.texty = FormatIdentitaPracovnika(stroj.m_pracovnik);
    r.utvar_nazev = utvar;
    r.pomer[1] = od + QLatin1Char('\t') + po + QLatin1Char('\t');
    r.pomer[2] = od;
    r.pomer[3] = po;
    return r;
}
