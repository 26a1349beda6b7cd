#include "reports/PrijmySSPRadek.h"

#include "common/CAoPracovnik.h"
#include "common/RodneCislo.h"
#include "payroll/core/CBoMzdyStroj.h"

QString FormatIdentitaPracovnika(const CAoPracovnik& p)
{
    // Composed in one text of its final size: it is made for every employee of a run.
    const QStringView pred = QStringView(p.titul_pred).trimmed();
    const QStringView za = QStringView(p.titul_za).trimmed();
    QString rc;
    if (!FormatRodneCislo(rc, p.rodne_cislo))
        rc = p.rodne_cislo;
    QString text;
    text.reserve(p.prijmeni.size() + p.jmeno.size() + pred.size() + za.size() + 1 +
                 p.rodne_prijmeni.size() + rc.size() + 5);
    text.append(p.prijmeni).append(QLatin1Char('\n')).append(p.jmeno).append(QLatin1Char('\n'));
    text.append(pred);
    if (!pred.isEmpty() && !za.isEmpty())
        text.append(QLatin1Char(','));
    text.append(za).append(QLatin1Char('\n'));
    text.append(p.rodne_prijmeni).append(QLatin1Char('\n')).append(rc).append(QLatin1Char('\n'));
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
