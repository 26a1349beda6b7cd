#include "reports/PrijmySSPRadek.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoNeprS.h"
#include "common/RodneCislo.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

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

namespace {

int ssprStovky(quint16 kod)
{
    return (kod % 1000) / 100;
}

constexpr quint8 kSsprNeschopnost = 190;

} // namespace

bool GetPrijmySSP(const CBoSlozkyStav& slozky, const CBoMzdyStroj& stroj, const CBoPracMes& m,
                  const CAoObdobi& obdobi, CAoPrijmySSPMesic& f)
{
    f = CAoPrijmySSPMesic();
    for (const CAoPracPomerS& pomer : stroj.m_pomery) {
        if (pomer.GetStavObdobi(obdobi) == -2)
            continue;
        const CBoPomerMes* pm = m.FindPomer(pomer.cislo_pp);
        if (!pm)
            continue;
        for (const CBoMzdaS& x : pm->m_mzdy) {
            const int s = ssprStovky(x.kod);
            const bool dalsi = x.kod >= 2000 && x.kod <= 2999;
            if (!slozky.IsDanZapocet40(x.kod) && !(dalsi && s == 8))
                continue;
            if (dalsi && s == 8)
                f.davky += x.hodnota;
            else if (!dalsi && s != 1)
                f.cisty += x.hodnota;
            else if (dalsi)
                f.cisty += x.hodnota;
        }
        for (const CBoNeprS& n : pm->m_neprit) {
            const int s = ssprStovky(n.kod);
            const bool neschopnost = slozky.GetVypocet(n.kod) == kSsprNeschopnost;
            if (s >= 3 && s <= 5)
                f.davky += n.hodnota;
            else if ((s == 2 || s == 9) && neschopnost && slozky.IsDanZapocet40(n.kod))
                f.nahrady += n.hodnota;
            else if ((s == 0 || s == 1 || s == 2 || s == 9) && !neschopnost &&
                     slozky.IsDanZapocet40(n.kod))
                f.cisty += n.hodnota;
        }
    }
    for (const CBoMzdaS& x : m.m_dane)
        if ((x.kod >= 3008 && x.kod <= 3013) || x.kod == 3016 || x.kod == 3019 || x.kod == 3025 ||
            x.kod == 3070 || x.kod == 3075)
            f.cisty -= x.hodnota;
    for (const CBoSrazkaS& x : m.m_srazky)
        if (x.kod == 5099)
            f.vyplata += x.hodnota;
    return f.cisty != 0 || f.davky != 0 || f.nahrady != 0 || f.vyplata != 0;
}
