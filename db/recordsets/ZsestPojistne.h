#pragma once

// The work tables of the health and the social insurance premium overviews, each described
// once.

#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>

// The values of one relation row as its source writes them.
struct PrehlZdrpZapis
{
    qint32 firmaId = 0;
    qint32 pracovnikId = 0;
    quint16 pomerId = 0;
    qint32 zdrpojistId = 0;
    bool ucastPoj = false;
    bool zdrPoj = false;
    bool maxPoj = false;
    quint8 druhCinnosti = 0;
    quint8 maldoh = 0;
    qint32 platiStat = 0;
    QString popisPracPom;
    QString uplneJmeno;
    QString rodneCislo;
    qint16 ppomStav = 0;
    quint8 koefPoj = 0;
    quint8 koefDen = 0;
    qint32 zapPrijem = 0;
    qint32 pojistZam = 0;
    qint32 pojistOrg = 0;
    qint32 infoOrg = 0;
};

// The values of one row as its source writes them (relation 0: the employee's row).
struct PrehlSocpZapis
{
    qint32 firmaId = 0;
    qint32 pracovnikId = 0;
    quint16 pomerId = 0;
    qint32 socspravaId = 0;
    bool ucastPoj = false;
    bool nemPoj = false;
    bool duchPoj = false;
    bool maxPoj = false;
    quint8 druhCinnosti = 0;
    quint8 malkrat = 0;
    QString popisPracPom;
    QString uplneJmeno;
    QString rodneCislo;
    qint16 ppomStav = 0;
    quint8 koefPoj = 0;
    quint8 koefDen = 0;
    qint32 nemppoj_zap_prijem = 0;
    qint32 nemppoj_pojist_org = 0;
    qint32 nemppoj_pojist_zam = 0;
    qint32 nempmes_pojist_slv = 0;
    qint32 nempmim_pojist_slv = 0;
    qint32 nempmes_oprava_slv = 0;
    qint32 nempmim_oprava_slv = 0;
    qint32 duchpoj_zap_prijem = 0;
    qint32 duchpoj_pojist_org = 0;
    qint32 duchpoj_pojist_zam = 0;
    qint32 nahrmzdy_kc = 0;
    qint16 vyl_doby = 0;
    qint16 absence = 0;
    qint16 nemoc_dny = 0;
    qint32 nemoc_kc = 0;
    qint16 osetrovani_dny = 0;
    qint32 osetrovani_kc = 0;
    qint32 materstvi_kc = 0;
    qint16 materstvi_n = 0;
    qint32 vyrovnani_kc = 0;
    qint16 vyrovnani_n = 0;
    qint32 infoOrg = 0;
};
namespace ZsestPojistne {

// The columns both overviews lead a row with: the relation of the employee and the data code.
template <class Pruchod, class Z, class K> void Pomer(Pruchod& p, Z& r, K& k)
{
    p(Zsest::Long("firma_id"), r.firmaId);
    p(Zsest::Long("uzivatel_id"), k.uzivatelId);
    p(Zsest::Long("pracovnik_id"), r.pracovnikId);
    p(Zsest::Short("pomer_id"), r.pomerId);
    p(Zsest::Short("kod_data"), k.kodData);
}

// The employee's name and birth number, the relation's kind of work and its participation in
// the insurance, as both overviews write them after the office's or insurer's id.
template <class Pruchod, class Z> void Osoba(Pruchod& p, Z& r)
{
    p(Zsest::Long("info_org"), r.infoOrg);
    Zsest::TextDoSirky(p, Zsest::Text("uplne_jmeno", 255), r.uplneJmeno);
    Zsest::TextDoSirky(p, Zsest::Text("rodne_cislo", 11), r.rodneCislo);
    p(Zsest::Byte("druh_cinnosti"), r.druhCinnosti);
    p(Zsest::Text("popis_prac_pom", 255), r.popisPracPom);
    p(Zsest::Bool("ucast_poj"), r.ucastPoj);
}

// The relation's state and its coefficients, after the insurances.
template <class Pruchod, class Z> void Koeficienty(Pruchod& p, Z& r)
{
    p(Zsest::Short("ppom_stav"), r.ppomStav);
    p(Zsest::Byte("koef_poj"), r.koefPoj);
    p(Zsest::Byte("koef_den"), r.koefDen);
}

} // namespace ZsestPojistne

// The excluded times, absences and benefits both social-insurance tables (the overview and the
// list of the insured) write of a row, in their columns' order.
template <class Pruchod, class Zapis> void VazbaDobADavekSocialnihoPojisteni(Pruchod& p, Zapis& r)
{
    p(Zsest::Short("vyl_doby"), r.vyl_doby);
    p(Zsest::Short("absence"), r.absence);
    p(Zsest::Short("nemoc_dny"), r.nemoc_dny);
    p(Zsest::Long("nemoc_kc"), r.nemoc_kc);
    p(Zsest::Short("osetrovani_dny"), r.osetrovani_dny);
    p(Zsest::Long("osetrovani_kc"), r.osetrovani_kc);
    p(Zsest::Long("materstvi_kc"), r.materstvi_kc);
    p(Zsest::Short("materstvi_n"), r.materstvi_n);
    p(Zsest::Long("vyrovnani_kc"), r.vyrovnani_kc);
    p(Zsest::Short("vyrovnani_n"), r.vyrovnani_n);
}

struct VazbaPrehlZdrp
{
    static constexpr const char* kTabulka = "ZSEST_PREHL_ZDRP";
    using Zapis = PrehlZdrpZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        ZsestPojistne::Pomer(p, r, k);
        p(Zsest::Long("zdrpojist_id"), r.zdrpojistId);
        ZsestPojistne::Osoba(p, r);
        p(Zsest::Bool("zdr_poj"), r.zdrPoj);
        p(Zsest::Bool("max_poj"), r.maxPoj);
        p(Zsest::Byte("maldoh"), r.maldoh);
        p(Zsest::Long("platiStat"), r.platiStat);
        ZsestPojistne::Koeficienty(p, r);
        p(Zsest::Long("zap_prijem"), r.zapPrijem);
        p(Zsest::Long("pojist_org"), r.pojistOrg);
        p(Zsest::Long("pojist_zam"), r.pojistZam);
    }
};

struct VazbaPrehlSocp
{
    static constexpr const char* kTabulka = "ZSEST_PREHL_SOCP";
    using Zapis = PrehlSocpZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        ZsestPojistne::Pomer(p, r, k);
        p(Zsest::Long("socsprava_id"), r.socspravaId);
        ZsestPojistne::Osoba(p, r);
        p(Zsest::Bool("nem_poj"), r.nemPoj);
        p(Zsest::Bool("duch_poj"), r.duchPoj);
        p(Zsest::Bool("max_poj"), r.maxPoj);
        p(Zsest::Byte("malkrat"), r.malkrat);
        ZsestPojistne::Koeficienty(p, r);
        p(Zsest::Long("nemppoj_zap_prijem"), r.nemppoj_zap_prijem);
        p(Zsest::Long("nemppoj_pojist_org"), r.nemppoj_pojist_org);
        p(Zsest::Long("nemppoj_pojist_zam"), r.nemppoj_pojist_zam);
        p(Zsest::Long("nempmes_pojist_slv"), r.nempmes_pojist_slv);
        p(Zsest::Long("nempmim_pojist_slv"), r.nempmim_pojist_slv);
        p(Zsest::Long("nempmes_oprava_slv"), r.nempmes_oprava_slv);
        p(Zsest::Long("nempmim_oprava_slv"), r.nempmim_oprava_slv);
        p(Zsest::Long("duchpoj_zap_prijem"), r.duchpoj_zap_prijem);
        p(Zsest::Long("duchpoj_pojist_org"), r.duchpoj_pojist_org);
        p(Zsest::Long("duchpoj_pojist_zam"), r.duchpoj_pojist_zam);
        p(Zsest::Long("nahrmzdy_kc"), r.nahrmzdy_kc);
        VazbaDobADavekSocialnihoPojisteni(p, r);
    }
};
