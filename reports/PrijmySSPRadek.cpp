/*
 * Builds one income-confirmation record from the employee the engine has open. The caller supplies
 * the amounts, the department and the period texts; the name and the identity block come from the
 * engine's employee record, so the right employee must be open before the call.
 */
#include "reports/PrijmySSPRadek.h"

#include "common/CAoPracovnik.h"
#include "common/RodneCislo.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QStringView>
#include <algorithm>

QString FormatIdentitaPracovnika(const CAoPracovnik& p)
{
    // Written into one text of its final size, part after part, without an append of each: it
    // is made for every employee of a run.
    const QStringView pred = QStringView(p.titul_pred).trimmed();
    const QStringView za = QStringView(p.titul_za).trimmed();
    QString rc;
    // A birth number the formatter refuses is printed as it is stored, so the line is never lost.
    if (!FormatRodneCislo(rc, p.rodne_cislo))
        rc = p.rodne_cislo;
    const bool carka = !pred.isEmpty() && !za.isEmpty();
    // The 5 stands for the five line breaks. The buffer is uninitialized and written without
    // bounds checks, so this sum must match the writes below exactly: a piece added there has to
    // be counted here too.
    QString text(p.prijmeni.size() + p.jmeno.size() + pred.size() + (carka ? 1 : 0) + za.size() +
                     p.rodne_prijmeni.size() + rc.size() + 5,
                 Qt::Uninitialized);
    QChar* kam = text.data();
    const auto psat = [&kam](QStringView cast) { kam = std::copy(cast.begin(), cast.end(), kam); };
    const auto radek = [&](QStringView cast) {
        psat(cast);
        *kam++ = QLatin1Char('\n');
    };
    radek(p.prijmeni);
    radek(p.jmeno);
    psat(pred);
    if (carka)
        *kam++ = QLatin1Char(',');
    radek(za);
    radek(p.rodne_prijmeni);
    radek(rc);
    return text;
}

PrijmySSPObdobi::PrijmySSPObdobi(const QString& od, const QString& po)
    : od(od), po(po), spolu(od + QLatin1Char('\t') + po + QLatin1Char('\t'))
{
}

CAoPrijemSSPRadek NovyRadekPrijmuSSP(const CBoMzdyStroj& stroj, qint16 rok, quint8 obdobi,
                                     qint32 cisty, qint32 davky, qint32 nahrady,
                                     const QString& utvar, const PrijmySSPObdobi& texty)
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
    // Index 0 is not set here and keeps what the record's constructor gave it.
    r.pomer[1] = texty.spolu;
    r.pomer[2] = texty.od;
    r.pomer[3] = texty.po;
    return r;
}
