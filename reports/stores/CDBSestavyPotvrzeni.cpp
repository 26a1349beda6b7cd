#include "reports/stores/CDBSestavyPotvrzeni.h"

#include "common/TruncateText.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/stores/CAoPotOsr111Mesic.h"
#include "reports/stores/CAoPotvrz313Zapis.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/RozhObdRadky.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SlotZapisu.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>

namespace {

// A store's begin: its rows of the data code go, then it opens on them. A failed delete is
// shown by the recordset; an exception of the open is passed on.
template <class Recordset>
void zacitPotvrzSlot(std::unique_ptr<Recordset>& slot, CDaoODBCDatabase* database,
                     const CDaoSqlText& filtr)
{
    VytvoritSlot(slot, database);
    if (slot->IsOpen())
        slot->Close();
    slot->m_strFilter = filtr;
    slot->DeleteByFilter();
    slot->Open();
}

// A row of an employment certificate with its employee and relation.
template <class Radek> struct P313Zapis
{
    qint32 pracovnik = 0;
    quint16 pomer = 0;
    Radek data;
};

template <class Pruchod, class Radek>
void vazbaKliceP313(Pruchod& p, const P313Zapis<Radek>& z, const SestavyKontext& k)
{
    p("firma_id", k.firmaId);
    p("uzivatel_id", k.uzivatelId);
    p("kod_data", static_cast<qint16>(k.kodData));
    p("pracovnik_id", z.pracovnik);
    p("pomer_id", static_cast<qint16>(z.pomer));
}

struct VazbaP313Vedl
{
    static constexpr const char* kTabulka = "ZSEST_POT313_VEDL";
    using Zapis = P313Zapis<CAoP313Vedl>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        vazbaKliceP313(p, z, k);
        p("zdrav_poj", z.data.zdrav_poj);
        p("pomer", z.data.pomer);
        p("ukonceni", quint8(z.data.ukonceni != 0 ? 1 : 0));
        p("zamestnani", z.data.zamestnani);
        p("kvalifikace", z.data.kvalifikace);
        p("vzdelani", z.data.vzdelani);
    }
};

struct VazbaP313Nesch
{
    static constexpr const char* kTabulka = "ZSEST_POT313_NESCH";
    using Zapis = P313Zapis<CAoP313Nesch>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        vazbaKliceP313(p, z, k);
        p("nesch_od", z.data.od);
        p("nesch_do", z.data.doDne);
        p("pocet_dnu", z.data.pocet_dnu);
        p("druh", z.data.druh);
    }
};

struct VazbaP313Pohl
{
    static constexpr const char* kTabulka = "ZSEST_POT313_POHL";
    using Zapis = P313Zapis<CAoP313Pohl>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoP313Pohl& r = z.data;
        vazbaKliceP313(p, z, k);
        p("tabulka", r.tabulka);
        p("poradi", r.poradi);
        p("druh", r.druh);
        p("bezne_mesicni", r.bezne_mesicni);
        p("dluzne", r.dluzne);
        p("srazeno", r.srazeno);
        p("ve_prospech", r.ve_prospech);
        p("celkem", r.celkem);
        p("splatka", r.splatka);
        // What was repaid before and what this deduction takes.
        p("splaceno", r.splaceno + r.srazeno);
        p("rozhodnuti", r.rozhodnuti);
    }
};

// The head with the employee and the sort key it is written with.
struct PotvrzHlavZapis
{
    qint32 pracovnik = 0;
    QString trideni;
    CAoPotvrzHlav hlava;
};

struct VazbaPotvrzHlav
{
    static constexpr const char* kTabulka = "ZSEST_POTVRZ_HLAV";
    using Zapis = PotvrzHlavZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik);
        p("pomer_id", static_cast<qint16>(z.hlava.pomer_id));
        p("vtrideni", z.trideni);
        p("kod_data", k.kodData);
        p("cislo_prukaz", TruncateText(z.hlava.cislo_prukaz, 255));
        p("uplne_jmeno", TruncateText(z.hlava.uplne_jmeno, 255));
        // A birth number is never cut: a shortened one names another person.
        p("rodne_cislo", z.hlava.rodne_cislo);
        p("datum_narozeni", z.hlava.datum_narozeni);
        p("adresa_cast1", TruncateText(z.hlava.adresa_cast1, 80));
        p("adresa_cast2", TruncateText(z.hlava.adresa_cast2, 80));
        p("zamest_od", z.hlava.zamest_od);
        p("zamest_do", z.hlava.zamest_do);
    }
};

// A month of the court-inquiry answer with its employee and relation.
struct PotOsr111Zapis
{
    qint32 pracovnik = 0;
    quint16 pomer = 0;
    CAoPotOsr111Mesic mesic;
};

struct VazbaPotOsr111
{
    static constexpr const char* kTabulka = "ZSEST_POTVVRZ_OSR111";
    static constexpr std::array<const char*, CAoPotOsr111Mesic::kPocet> kSloupce{
        "pocdnu_odpr2", "pocdnu_neo3n", "pocdnu_neo3d", "pocdnu_neo3a", "pocdnu_neo3z",
        "pochod_pres4", "hrmzda_zakl5", "hrmzda_prip6", "hrmzda_osts7", "hrnahr_mzdy8",
        "odmena_ppoh9", "davnem_poj11", "dan_zaloha12", "poj_socpoj13", "poj_zdrpoj14",
        "prum_cistm16", "sloz_delsi17", "cest_nahrd18", "ostatni_pl19", "ostatni_sr20"};
    using Zapis = PotOsr111Zapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik);
        p("ppomer_id", static_cast<qint16>(z.pomer));
        p("mesic",
          static_cast<qint16>(MakeObdobiKod(z.mesic.obdobi.GetMesic(), z.mesic.obdobi.GetRok())));
        for (std::size_t i = 0; i < kSloupce.size(); ++i)
            p(kSloupce[i], z.mesic.hodnoty[i]);
    }
};

} // namespace

CDBSestavyPotvrzeni::CDBSestavyPotvrzeni(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPotvrzeni::~CDBSestavyPotvrzeni() = default;

QString CDBSestavyPotvrzeni::uzivFiltr() const
{
    return m_zaklad.GetRozsah().GetUzivFiltr();
}

// ---- head store ----

void CDBSestavyPotvrzeni::CreatePotvrzHlav()
{
    VytvoritSlot(m_potvrzHlav, databaze());
}

void CDBSestavyPotvrzeni::BeginPotvrzHlav(quint16 kodData)
{
    VytvoritSlot(m_potvrzHlav, databaze());
    m_potvrzHlav->m_strSort = QStringLiteral("vtrideni");
    zacitPotvrzSlot(m_potvrzHlav, databaze(), m_zaklad.Filtr(static_cast<qint16>(kodData)));
}

void CDBSestavyPotvrzeni::ClosePotvrzHlav()
{
    ZavritSlot(m_potvrzHlav);
}

void CDBSestavyPotvrzeni::InsertPotvrzHlav(quint16 kodData, const CBoMzdyStroj& stroj,
                                           const CAoPotvrzHlav& h, const QString& trideni)
{
    static const SestavyTabulka<VazbaPotvrzHlav> tabulka;
    CreatePotvrzHlav();
    m_zaklad.VlozitRadek(tabulka, {stroj.GetPracovnikId(), trideni, h}, kodData);
}

CDaoSqlText CDBSestavyPotvrzeni::potvrzFiltr(quint16 kodData, qint32 pracovnik, quint16 pomer) const
{
    return CDaoSqlText(uzivFiltr() + QStringLiteral(" AND kod_data=") + SqlCislo(kodData) +
                       QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                       QStringLiteral(" AND pomer_id=") + SqlCislo(pomer));
}

std::vector<std::pair<qint32, quint16>> CDBSestavyPotvrzeni::ListPotvrzHlav(quint16 kodData,
                                                                            qint32 pracovnik)
{
    struct Hlava
    {
        QString trideni;
        qint32 pracovnik;
        quint16 pomer;
    };
    std::vector<Hlava> hlavy;
    CDaoSestPotvHlav rs(databaze());
    QString filtr = uzivFiltr() + QStringLiteral(" AND kod_data=") + SqlCislo(kodData);
    if (pracovnik != 0)
        filtr += QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik);
    rs.m_strFilter = CDaoSqlText(filtr);
    rs.m_strSort = QStringLiteral("pracovnik_id, pomer_id");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        hlavy.push_back({rs.m_vtrideni, rs.m_pracovnik_id, static_cast<quint16>(rs.m_pomer_id)});
    rs.Close();
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(hlavy.begin(), hlavy.end(), [&razeni](const Hlava& a, const Hlava& b) {
        return razeni.compare(a.trideni, b.trideni) < 0;
    });
    std::vector<std::pair<qint32, quint16>> klice;
    for (const Hlava& h : hlavy)
        klice.emplace_back(h.pracovnik, h.pomer);
    return klice;
}

void CDBSestavyPotvrzeni::ReadPotvrzHlav(quint16 kodData, qint32 pracovnik, quint16 pomer,
                                         CAoPotvrzHlav* h)
{
    CDaoSestPotvHlav rs(databaze());
    rs.m_strFilter = potvrzFiltr(kodData, pracovnik, pomer);
    rs.Open();
    if (rs.IsEOF() || !h)
        return;
    h->pracovnik_id = rs.m_pracovnik_id;
    h->pomer_id = static_cast<quint16>(rs.m_pomer_id);
    h->cislo_prukaz = rs.m_cislo_prukaz;
    h->uplne_jmeno = rs.m_uplne_jmeno;
    h->rodne_cislo = rs.m_rodne_cislo;
    h->datum_narozeni = rs.m_datum_narozeni;
    h->adresa_cast1 = rs.m_adresa_cast1;
    h->adresa_cast2 = rs.m_adresa_cast2;
    h->zamest_od = rs.m_zamest_od;
    h->zamest_do = rs.m_zamest_do;
}

// ---- employment-certificate store ----

void CDBSestavyPotvrzeni::CreateP313()
{
    VytvoritSlot(m_p313Vedl, databaze());
    VytvoritSlot(m_p313Nesch, databaze());
    VytvoritSlot(m_p313Pohl, databaze());
}

void CDBSestavyPotvrzeni::BeginP313(quint16 kodData)
{
    const CDaoSqlText filtr = m_zaklad.Filtr(static_cast<qint16>(kodData));
    zacitPotvrzSlot(m_p313Vedl, databaze(), filtr);
    zacitPotvrzSlot(m_p313Nesch, databaze(), filtr);
    zacitPotvrzSlot(m_p313Pohl, databaze(), filtr);
}

void CDBSestavyPotvrzeni::CloseP313()
{
    ZavritSlot(m_p313Vedl);
    ZavritSlot(m_p313Nesch);
    ZavritSlot(m_p313Pohl);
}

void CDBSestavyPotvrzeni::InsertP313(quint16 kodData, qint32 pracovnik, quint16 pomer,
                                     const CAoP313Vedl* vedl,
                                     const std::vector<CAoP313Nesch>* nesch,
                                     const std::vector<CAoP313Pohl>* pohl)
{
    static const SestavyTabulka<VazbaP313Vedl> vedlejsi;
    static const SestavyTabulka<VazbaP313Nesch> neschopnosti;
    static const SestavyTabulka<VazbaP313Pohl> pohledavky;
    CreateP313();
    CBoCasovyStav* stav = m_zaklad.GetRozsah().GetCasovyStav();
    stav->AddTransRef();
    stav->BeginTrans();
    if (vedl) {
        PozadovatZapis(*m_p313Vedl);
        m_zaklad.ZapsatRadek(vedlejsi, {pracovnik, pomer, *vedl}, kodData);
    }
    if (nesch) {
        for (const CAoP313Nesch& n : *nesch) {
            PozadovatZapis(*m_p313Nesch);
            m_zaklad.ZapsatRadek(neschopnosti, {pracovnik, pomer, n}, kodData);
        }
    }
    if (pohl) {
        for (const CAoP313Pohl& p : *pohl) {
            if (p.priznak == 0)
                continue;
            PozadovatZapis(*m_p313Pohl);
            m_zaklad.ZapsatRadek(pohledavky, {pracovnik, pomer, p}, kodData);
        }
    }
    stav->CommitTrans();
}

void CDBSestavyPotvrzeni::WritePotvrz313(quint16 kodData,
                                         const std::vector<CAoPotvrz313Zapis>& zapisy)
{
    static const SestavyTabulka<VazbaPotvrzHlav> hlavy;
    static const SestavyTabulka<VazbaP313Vedl> vedlejsi;
    static const SestavyTabulka<VazbaP313Nesch> neschopnosti;
    static const SestavyTabulka<VazbaP313Pohl> pohledavky;
    CDaoTransScopeGuard scope(m_zaklad.GetTransScope());
    const CDaoSqlText filtr = m_zaklad.Filtr(static_cast<qint16>(kodData));
    // A failed delete has been shown; it ends the write, so the previous rows stay whole.
    const auto smazat = [&](auto&& rs) {
        rs.m_strFilter = filtr;
        if (!rs.DeleteByFilter())
            throw CDaoException(CDaoException::kNotUpdatable, rs.GetDefaultSQL(),
                                QStringLiteral("The previous rows could not be removed."));
    };
    smazat(CDaoSestPotvHlav(databaze()));
    smazat(CDaoSestP313Vedl(databaze()));
    smazat(CDaoSestP313Nesch(databaze()));
    smazat(CDaoSestP313Pohl(databaze()));
    for (const CAoPotvrz313Zapis& z : zapisy) {
        const qint32 pracovnik = z.hlava.pracovnik_id;
        const quint16 pomer = z.hlava.pomer_id;
        m_zaklad.ZapsatRadek(hlavy, {pracovnik, z.trideni, z.hlava}, kodData);
        if (z.vedl)
            m_zaklad.ZapsatRadek(vedlejsi, {pracovnik, pomer, *z.vedl}, kodData);
        for (const CAoP313Nesch& n : z.nesch)
            m_zaklad.ZapsatRadek(neschopnosti, {pracovnik, pomer, n}, kodData);
        for (const CAoP313Pohl& p : z.pohl)
            if (p.priznak != 0)
                m_zaklad.ZapsatRadek(pohledavky, {pracovnik, pomer, p}, kodData);
    }
    scope.Commit();
}

void CDBSestavyPotvrzeni::ReadP313(quint16 kodData, qint32 pracovnik, quint16 pomer,
                                   CAoP313Vedl* vedl, std::vector<CAoP313Nesch>& nesch,
                                   std::vector<CAoP313Pohl>& pohl)
{
    const CDaoSqlText filtr = potvrzFiltr(kodData, pracovnik, pomer);
    {
        CDaoSestP313Vedl rs(databaze());
        rs.m_strFilter = filtr;
        rs.Open();
        if (!rs.IsEOF() && vedl) {
            vedl->pomer_id = static_cast<quint16>(rs.m_pomer_id);
            vedl->zdrav_poj = rs.m_zdrav_poj;
            vedl->pomer = rs.m_pomer;
            vedl->ukonceni = rs.m_ukonceni != 0 ? 1 : 0;
            vedl->zamestnani = rs.m_zamestnani;
            vedl->kvalifikace = rs.m_kvalifikace;
            vedl->vzdelani = rs.m_vzdelani;
        }
    }
    {
        CDaoSestP313Nesch rs(databaze());
        rs.m_strFilter = filtr;
        rs.m_strSort = QStringLiteral("nesch_od, nesch_do, druh");
        rs.Open();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CAoP313Nesch n;
            n.od = rs.m_nesch_od;
            n.doDne = rs.m_nesch_do;
            n.pocet_dnu = rs.m_pocet_dnu;
            n.druh = rs.m_druh;
            nesch.push_back(n);
        }
    }
    CDaoSestP313Pohl rs(databaze());
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("tabulka, poradi, druh");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoP313Pohl p;
        p.tabulka = rs.m_tabulka;
        p.poradi = rs.m_poradi;
        p.druh = rs.m_druh;
        p.bezne_mesicni = rs.m_bezne_mesicni;
        p.dluzne = rs.m_dluzne;
        p.ve_prospech = rs.m_ve_prospech;
        p.celkem = rs.m_celkem;
        p.splatka = rs.m_splatka;
        p.splaceno = rs.m_splaceno;
        p.srazeno = rs.m_srazeno;
        p.rozhodnuti = rs.m_rozhodnuti;
        pohl.push_back(p);
    }
}

// ---- court-inquiry store ----

void CDBSestavyPotvrzeni::WritePotOsr111(quint16 kodData,
                                         const std::vector<CAoPotOsr111Zapis>& zapisy)
{
    static const SestavyTabulka<VazbaPotvrzHlav> hlavy;
    static const SestavyTabulka<VazbaPotOsr111> mesice;
    CDaoTransScopeGuard scope(m_zaklad.GetTransScope());
    // The month rows carry no data code: all of the user's go, with his heads of this code.
    SmazatRadkyFiltru(CDaoSestPotvHlav(databaze()), m_zaklad.Filtr(static_cast<qint16>(kodData)));
    SmazatRadkyFiltru(CDaoSestPotOsr111(databaze()), CDaoSqlText(uzivFiltr()));
    for (const CAoPotOsr111Zapis& z : zapisy) {
        m_zaklad.ZapsatRadek(hlavy, {z.hlava.pracovnik_id, z.trideni, z.hlava}, kodData);
        for (const CAoPotOsr111Mesic& m : z.mesice)
            m_zaklad.ZapsatRadek(mesice, {z.hlava.pracovnik_id, z.hlava.pomer_id, m}, kodData);
    }
    scope.Commit();
}

void CDBSestavyPotvrzeni::ReadPotOsr111(quint16 kodData, qint32 pracovnik, CAoPotvrzHlav* hlava,
                                        std::vector<CAoPotOsr111Mesic>* mesice)
{
    ReadPotvrzHlav(kodData, pracovnik, 0, hlava);
    CDaoSestPotOsr111 rs(databaze());
    rs.m_strFilter = CDaoSqlText(uzivFiltr() + QStringLiteral(" AND pracovnik_id=") +
                                 SqlCislo(pracovnik) + QStringLiteral(" AND ppomer_id=0"));
    rs.m_strSort = QStringLiteral("mesic");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (!mesice)
            continue;
        CAoPotOsr111Mesic m;
        m.Init(ObdobiFromKod(static_cast<quint16>(rs.m_mesic)));
        m.hodnoty = {rs.m_pocdnu_odpr2, rs.m_pocdnu_neo3n, rs.m_pocdnu_neo3d, rs.m_pocdnu_neo3a,
                     rs.m_pocdnu_neo3z, rs.m_pochod_pres4, rs.m_hrmzda_zakl5, rs.m_hrmzda_prip6,
                     rs.m_hrmzda_osts7, rs.m_hrnahr_mzdy8, rs.m_odmena_ppoh9, rs.m_davnem_poj11,
                     rs.m_dan_zaloha12, rs.m_poj_socpoj13, rs.m_poj_zdrpoj14, rs.m_prum_cistm16,
                     rs.m_sloz_delsi17, rs.m_cest_nahrd18, rs.m_ostatni_pl19, rs.m_ostatni_sr20};
        mesice->push_back(m);
    }
    rs.Close();
}
