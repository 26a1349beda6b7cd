// The store of the annual payroll record sheet: the month lines and the tax allowances of each
// employee of the last run of the firm and user, read back employee by employee by the printed
// sheet.

#include "reports/stores/CDBSestavyMzdList.h"

#include "common/RodneCislo.h"
#include "common/TruncateText.h"
#include "db/CDaoODBCDatabase.h"
#include "db/recordsets/MzdovyListRecordsets.h"
#include "reports/stores/CAoMlNepritRadek.h"
#include "reports/stores/CAoMlPomerRadek.h"
#include "reports/stores/CAoMlPracovnikRadek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace {

struct MlMesiceZapis
{
    qint32 pracovnik = 0;
    qint32 skupina = 0;
    qint32 kod = 0;
    QString oprava;
    std::array<QString, 12> mesice;
    QString celkem;
};

struct VazbaMlMesice
{
    static constexpr const char* kTabulka = "ZSEST_MLMESICE";
    using Zapis = MlMesiceZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        static constexpr const char* kMesice[] = {"mes1", "mes2",  "mes3",  "mes4",
                                                  "mes5", "mes6",  "mes7",  "mes8",
                                                  "mes9", "mes10", "mes11", "mes12"};
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik);
        p("pomer_id", z.skupina);
        p("kod", z.kod);
        p("oprava", TruncateText(z.oprava, 7));
        for (std::size_t i = 0; i < z.mesice.size(); ++i)
            p(kMesice[i], TruncateText(z.mesice[i], 20));
        p("celkem", TruncateText(z.celkem, 20));
    }
};

struct VazbaMlPomery
{
    static constexpr const char* kTabulka = "ZSEST_MLPOMERY";
    using Zapis = CAoMlPomerRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", r.pracovnik_id);
        p("pomer_id", static_cast<qint16>(r.pomer_id));
        p("popis", TruncateText(r.popis, 31));
        p("druh", TruncateText(r.druh, 255));
        p("funkce", TruncateText(r.funkce, 255));
        p("praxe", TruncateText(r.praxe, 20));
        p("plat_trida", TruncateText(r.plat_trida, 15));
        p("plat_stupen", TruncateText(r.plat_stupen, 15));
        p("zacatek", r.zacatek);
        p("konec", r.konec);
        p("ucast_nem_poj", r.ucast_nem_poj);
        p("dny_neodprac", r.dny_neodprac);
        p("dov_narok", r.dov_narok);
        p("dov_letos", r.dov_letos);
        p("dov_loni", r.dov_loni);
        p("dov_predl", r.dov_predl);
        p("dov_dodat", r.dov_dodat);
        p("dov_jina", r.dov_jina);
        p("dov_kraceno", r.dov_kraceno);
        p("dov_cerpano", r.dov_cerpano);
        p("dov_placeno", r.dov_placeno);
        p("dov_zbyva", r.dov_zbyva);
        p("kzam", TruncateText(r.kzam, 8));
        p("prac_pravni_vztah", TruncateText(r.prac_pravni_vztah, 255));
        p("d_nastupu", TruncateText(r.d_nastupu, 255));
        p("d_ukonceni", TruncateText(r.d_ukonceni, 255));
        p("t_doba", TruncateText(r.t_doba, 255));
        p("kvalif", TruncateText(r.kvalif, 255));
    }
};

struct VazbaMlNeprit
{
    static constexpr const char* kTabulka = "ZSEST_MLNEPRIT";
    using Zapis = CAoMlNepritRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", r.pracovnik_id);
        p("pomer_id", r.pomer_id);
        p("kod", r.kod);
        p("datum_od", r.datum_od);
        p("datum_do", r.datum_do);
        p("doklad", TruncateText(r.doklad, 10));
        p("sazba", TruncateText(r.sazba, 20));
        p("dny_pdoba", qint16(0));
        p("dny_plocr", qint16(0));
        p("dny", TruncateText(r.dny, 20));
        p("minuty", TruncateText(r.minuty, 20));
        p("castka", TruncateText(r.castka, 12));
        p("zap_vydelek", TruncateText(r.zap_vydelek, 12));
    }
};

struct VazbaMlPracovnik
{
    static constexpr const char* kTabulka = "ZSEST_MLPRACOV";
    using Zapis = CAoMlPracovnikRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", r.pracovnik_id);
        p("osobni_cislo", TruncateText(r.osobni_cislo, 12));
        p("evid_cislo", TruncateText(r.evid_cislo, 20));
        p("utvar_nazev", TruncateText(r.utvar_nazev, 20));
        p("uplne_jmeno", TruncateText(r.uplne_jmeno, 255));
        // Ten digits without the slash fit; the birth number is kept whole.
        p("rodne_cislo", r.rodne_cislo);
        p("rodne_prijmeni", TruncateText(r.rodne_prijmeni, 35));
        p("misto_narozeni", TruncateText(r.misto_narozeni, 48));
        p("stav", TruncateText(r.stav, 20));
        p("zapocet_roku", TruncateText(r.zapocet_roku, 20));
        p("zapocet_datum", r.zapocet_datum);
        p("poznamka", TruncateText(r.poznamka, 255));
        p("datum_narozeni", r.datum_narozeni);
        p("adresa_cast1", TruncateText(r.adresa_cast1, 80));
        p("adresa_cast2", TruncateText(r.adresa_cast2, 80));
        p("prech_adresa_cast1", TruncateText(r.prech_adresa_cast1, 80));
        p("prech_adresa_cast2", TruncateText(r.prech_adresa_cast2, 80));
        p("rezid_adresa_cast1", TruncateText(r.rezid_adresa_cast1, 80));
        p("rezid_adresa_cast2", TruncateText(r.rezid_adresa_cast2, 80));
        p("c_pasu", TruncateText(r.c_pasu, 15));
        p("c_prukaz", TruncateText(r.c_prukaz, 15));
        p("cizin_rc", TruncateText(r.cizin_rc, 15));
        p("deti", r.deti);
        p("duchod_narok", r.duchod_narok);
        p("duchod_splnil", r.duchod_splnil);
        p("duchod_pobira", r.duchod_pobira);
        p("nejv_vzdel", TruncateText(r.nejv_vzdel, 50));
        p("obcanstvi", TruncateText(r.obcanstvi, 40));
        p("osobni_data", TruncateText(r.osobni_data, 255));
        p("rezid_stat", TruncateText(r.rezid_stat, 40));
        p("rezid_dic", TruncateText(r.rezid_dic, 20));
    }
};

struct MlNezdanZapis
{
    qint32 pracovnik = 0;
    QString jmeno;
    QString rodneCislo;
    QString duvod;
    QString snizDo;
    QString castka;
};

struct VazbaMlNezdan
{
    static constexpr const char* kTabulka = "ZSEST_MLNEZDAN";
    using Zapis = MlNezdanZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik);
        p("uplne_jmeno", TruncateText(z.jmeno, 255));
        // A birth number with its slash fits the column; it is kept whole.
        p("rodne_cislo", z.rodneCislo);
        p("duvod", TruncateText(z.duvod, 25));
        p("sniz_do", TruncateText(z.snizDo, 20));
        p("castka", TruncateText(z.castka, 12));
    }
};

// The group of an allowance is the first line of its reason.
constexpr char kPrvniDalsiSkupina[] = "1\n";

template <class Recordset> void vyprazdnit(CDaoODBCDatabase* database, const QString& filtr)
{
    Recordset rs(database);
    rs.m_strFilter = CDaoSqlText(filtr);
    // A failed delete is shown by the recordset; the others are still emptied.
    rs.DeleteByFilter();
}

// The firm-and-user filter and one employee, bound.
CDaoSqlText filtrPracovnika(const QString& uzivFiltr, qint32 pracovnik)
{
    CDaoSqlText filtr(uzivFiltr);
    filtr += " AND pracovnik_id=";
    filtr.appendValue(pracovnik);
    return filtr;
}

} // namespace

CDBSestavyMzdList::CDBSestavyMzdList(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyMzdList::~CDBSestavyMzdList() = default;

QString CDBSestavyMzdList::uzivFiltr() const
{
    return m_zaklad.GetRozsah().GetUzivFiltr();
}

void CDBSestavyMzdList::OpenMzdList(bool vyprazdnitTabulky)
{
    if (!vyprazdnitTabulky)
        return;
    vyprazdnit<CDaoSestMzdList>(databaze(), uzivFiltr());
    vyprazdnit<CDaoSestPPomery>(databaze(), uzivFiltr());
    vyprazdnit<CDaoSestNeprit>(databaze(), uzivFiltr());
    vyprazdnit<CDaoSestNezdanit>(databaze(), uzivFiltr());
}

void CDBSestavyMzdList::CloseMzdList()
{
    CloseMlPomery();
    CloseMlMesice();
    CloseMlNezdan();
}

void CDBSestavyMzdList::AddMlMesiceRadek(qint32 pracovnik, qint32 skupina, qint32 kod,
                                         const QString& oprava,
                                         const std::array<QString, 12>& mesice,
                                         const QString& celkem)
{
    static const SestavyTabulka<VazbaMlMesice> tabulka;
    m_zaklad.VlozitRadek(tabulka, MlMesiceZapis{pracovnik, skupina, kod, oprava, mesice, celkem});
}

void CDBSestavyMzdList::AddMlPomeryRadek(const CAoMlPomerRadek& radek)
{
    static const SestavyTabulka<VazbaMlPomery> tabulka;
    m_zaklad.VlozitRadek(tabulka, radek);
}

void CDBSestavyMzdList::OpenPracovnici(bool vyprazdnitTabulku)
{
    if (vyprazdnitTabulku)
        vyprazdnit<CDaoSestPracovnici>(databaze(), uzivFiltr());
}

void CDBSestavyMzdList::AddPracovnikRadek(const CAoMlPracovnikRadek& radek)
{
    static const SestavyTabulka<VazbaMlPracovnik> tabulka;
    m_zaklad.VlozitRadek(tabulka, radek);
}

std::vector<qint32> CDBSestavyMzdList::ListPracovnici()
{
    CDaoSestPracovnici rs(databaze());
    rs.m_strFilter = CDaoSqlText(uzivFiltr());
    rs.m_strSort = QStringLiteral("pracovnik_id");
    rs.Open();
    std::vector<std::pair<QString, qint32>> jmena;
    for (; !rs.IsEOF(); rs.MoveNext())
        jmena.emplace_back(rs.m_uplne_jmeno, rs.m_pracovnik_id);
    rs.Close();
    // By name as Czech orders it ("Č" after "C", "ch" after "h"), namesakes by id.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    razeni.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(jmena.begin(), jmena.end(), [&razeni](const auto& a, const auto& b) {
        return razeni.compare(a.first, b.first) < 0;
    });
    std::vector<qint32> pracovnici;
    for (const auto& [jmeno, id] : jmena)
        pracovnici.push_back(id);
    return pracovnici;
}

bool CDBSestavyMzdList::ReadPracovnik(qint32 pracovnik, CAoMlPracovnikRadek& radek)
{
    CDaoSestPracovnici rs(databaze());
    rs.m_strFilter = filtrPracovnika(uzivFiltr(), pracovnik);
    rs.Open();
    if (rs.IsEOF())
        return false;
    radek.pracovnik_id = rs.m_pracovnik_id;
    radek.osobni_cislo = rs.m_osobni_cislo;
    radek.evid_cislo = rs.m_evid_cislo;
    radek.utvar_nazev = rs.m_utvar_nazev;
    radek.uplne_jmeno = rs.m_uplne_jmeno;
    radek.rodne_cislo = GetRodneCisloText(rs.m_rodne_cislo, false);
    radek.rodne_prijmeni = rs.m_rodne_prijmeni;
    radek.misto_narozeni = rs.m_misto_narozeni;
    radek.stav = rs.m_stav;
    radek.zapocet_roku = rs.m_zapocet_roku;
    radek.zapocet_datum = rs.m_zapocet_datum;
    radek.poznamka = rs.m_poznamka;
    radek.datum_narozeni = rs.m_datum_narozeni;
    radek.adresa_cast1 = rs.m_adresa_cast1;
    radek.adresa_cast2 = rs.m_adresa_cast2;
    radek.prech_adresa_cast1 = rs.m_prech_adresa_cast1;
    radek.prech_adresa_cast2 = rs.m_prech_adresa_cast2;
    radek.rezid_adresa_cast1 = rs.m_rezid_adresa_cast1;
    radek.rezid_adresa_cast2 = rs.m_rezid_adresa_cast2;
    radek.c_pasu = rs.m_c_pasu;
    radek.c_prukaz = rs.m_c_prukaz;
    radek.cizin_rc = rs.m_cizin_rc;
    radek.deti = rs.m_deti;
    radek.duchod_narok = rs.m_duchod_narok;
    radek.duchod_splnil = rs.m_duchod_splnil;
    radek.duchod_pobira = rs.m_duchod_pobira;
    radek.nejv_vzdel = rs.m_nejv_vzdel;
    radek.obcanstvi = rs.m_obcanstvi;
    radek.osobni_data = rs.m_osobni_data;
    radek.rezid_stat = rs.m_rezid_stat;
    radek.rezid_dic = rs.m_rezid_dic;
    return true;
}

void CDBSestavyMzdList::AddMlNepritRadek(const CAoMlNepritRadek& radek)
{
    static const SestavyTabulka<VazbaMlNeprit> tabulka;
    m_zaklad.VlozitRadek(tabulka, radek);
}

void CDBSestavyMzdList::AddMlNezdanRadek(qint32 pracovnik, const QString& jmeno,
                                         const QString& rodneCislo, int skupina,
                                         const QString& duvod, const QString& snizDo,
                                         const QString& castka)
{
    static const SestavyTabulka<VazbaMlNezdan> tabulka;
    const QString radky = QStringLiteral("%1\n%2\n").arg(skupina).arg(duvod);
    m_zaklad.VlozitRadek(tabulka,
                         MlNezdanZapis{pracovnik, jmeno, rodneCislo, radky, snizDo, castka});
}

void CDBSestavyMzdList::OpenMlMesice(qint32 pracovnik, bool jenKlice)
{
    m_mlJenKlice = jenKlice;
    m_mlMesice = std::make_unique<CDaoSestMzdList>(databaze(), jenKlice ? 1 : 0);
    m_mlMesice->m_strFilter = filtrPracovnika(uzivFiltr(), pracovnik);
    m_mlMesice->Open();
}

bool CDBSestavyMzdList::NextMlMesiceRadek(qint32& skupina, qint32& kod, QString& oprava,
                                          std::array<QString, 12>& mesice, QString& celkem)
{
    if (!m_mlMesice || m_mlMesice->IsEOF())
        return false;
    const CDaoSestMzdList& rs = *m_mlMesice;
    skupina = rs.m_pomer_id;
    kod = rs.m_kod;
    oprava = rs.m_oprava;
    if (!m_mlJenKlice) {
        mesice = {rs.m_mes1, rs.m_mes2, rs.m_mes3, rs.m_mes4,  rs.m_mes5,  rs.m_mes6,
                  rs.m_mes7, rs.m_mes8, rs.m_mes9, rs.m_mes10, rs.m_mes11, rs.m_mes12};
        celkem = rs.m_celkem;
    }
    m_mlMesice->MoveNext();
    return true;
}

void CDBSestavyMzdList::CloseMlMesice()
{
    m_mlMesice.reset();
}

void CDBSestavyMzdList::OpenMlPomery(qint32 pracovnik, bool jenKlice)
{
    m_mlPomeryJenKlice = jenKlice;
    m_mlPomery = std::make_unique<CDaoSestPPomery>(databaze(), jenKlice ? 1 : 0);
    m_mlPomery->m_strFilter = filtrPracovnika(uzivFiltr(), pracovnik);
    m_mlPomery->m_strSort = QStringLiteral("pomer_id");
    m_mlPomery->Open();
}

bool CDBSestavyMzdList::NextMlPomeryRadek(CAoMlPomerRadek& radek)
{
    if (!m_mlPomery || m_mlPomery->IsEOF())
        return false;
    const CDaoSestPPomery& rs = *m_mlPomery;
    radek.pomer_id = static_cast<quint8>(rs.m_pomer_id);
    if (!m_mlPomeryJenKlice) {
        radek.pracovnik_id = rs.m_pracovnik_id;
        radek.popis = rs.m_popis;
        radek.druh = rs.m_druh;
        radek.funkce = rs.m_funkce;
        radek.praxe = rs.m_praxe;
        radek.plat_trida = rs.m_plat_trida;
        radek.plat_stupen = rs.m_plat_stupen;
        radek.zacatek = rs.m_zacatek;
        radek.konec = rs.m_konec;
        radek.ucast_nem_poj = rs.m_ucast_nem_poj;
        radek.dny_neodprac = rs.m_dny_neodprac;
        radek.dov_narok = rs.m_dov_narok;
        radek.dov_letos = rs.m_dov_letos;
        radek.dov_loni = rs.m_dov_loni;
        radek.dov_predl = rs.m_dov_predl;
        radek.dov_dodat = rs.m_dov_dodat;
        radek.dov_jina = rs.m_dov_jina;
        radek.dov_kraceno = rs.m_dov_kraceno;
        radek.dov_cerpano = rs.m_dov_cerpano;
        radek.dov_placeno = rs.m_dov_placeno;
        radek.dov_zbyva = rs.m_dov_zbyva;
        radek.kzam = rs.m_kzam;
        radek.prac_pravni_vztah = rs.m_prac_pravni_vztah;
        radek.d_nastupu = rs.m_d_nastupu;
        radek.d_ukonceni = rs.m_d_ukonceni;
        radek.t_doba = rs.m_t_doba;
        radek.kvalif = rs.m_kvalif;
    }
    m_mlPomery->MoveNext();
    return true;
}

void CDBSestavyMzdList::CloseMlPomery()
{
    m_mlPomery.reset();
}

void CDBSestavyMzdList::OpenMlNezdan(qint32 pracovnik)
{
    m_mlNezdan = std::make_unique<CDaoSestNezdanit>(databaze());
    m_mlNezdan->m_strFilter = filtrPracovnika(uzivFiltr(), pracovnik);
    m_mlNezdan->m_strSort = QStringLiteral("uplne_jmeno");
    m_mlNezdan->Open();
}

bool CDBSestavyMzdList::NextMlNezdanRadek(QString& jmeno, QString& rodneCislo, int& skupina,
                                          QString& duvod, QString& snizDo, QString& castka)
{
    if (!m_mlNezdan || m_mlNezdan->IsEOF())
        return false;
    const CDaoSestNezdanit& rs = *m_mlNezdan;
    jmeno = rs.m_uplne_jmeno;
    rodneCislo = rs.m_rodne_cislo;
    const QStringList radky = rs.m_duvod.split(QLatin1Char('\n'));
    skupina = radky.value(0).toInt();
    duvod = radky.value(1);
    snizDo = rs.m_sniz_do;
    castka = rs.m_castka;
    m_mlNezdan->MoveNext();
    return true;
}

void CDBSestavyMzdList::CloseMlNezdan()
{
    m_mlNezdan.reset();
}

qint32 CDBSestavyMzdList::CountMlNezdan(qint32 pracovnik, bool dalsi)
{
    // A text comparison with "1" and a line feed: a reason whose first line is 0 lies below
    // it, one whose first line is 1 or more above it.
    CDaoSqlText podminka = filtrPracovnika(uzivFiltr(), pracovnik);
    podminka += dalsi ? " AND duvod > " : " AND duvod < ";
    podminka.appendValue(QString::fromLatin1(kPrvniDalsiSkupina));
    CDaoODBCRecordset rs(databaze());
    rs.OpenSQL(SestavyDotaz("ZSEST_MLNEZDAN").Pocet("pocet").Kde(podminka).Text());
    qint32 pocet = 0;
    if (!rs.IsEOF())
        rs.GetFieldLong(QStringLiteral("pocet"), pocet);
    return pocet;
}

std::vector<CAoMlNepritRadek> CDBSestavyMzdList::ListMlNeprit(qint32 pracovnik)
{
    CDaoSestNeprit rs(databaze());
    rs.m_strFilter = filtrPracovnika(uzivFiltr(), pracovnik);
    rs.m_strSort = QStringLiteral("datum_od, pomer_id");
    rs.Open();
    std::vector<CAoMlNepritRadek> radky;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoMlNepritRadek r;
        r.pracovnik_id = rs.m_pracovnik_id;
        r.pomer_id = rs.m_pomer_id;
        r.kod = rs.m_kod;
        r.datum_od = rs.m_datum_od;
        r.datum_do = rs.m_datum_do;
        r.doklad = rs.m_doklad;
        r.sazba = rs.m_sazba;
        r.dny = rs.m_dny;
        r.minuty = rs.m_minuty;
        r.castka = rs.m_castka;
        r.zap_vydelek = rs.m_zap_vydelek;
        radky.push_back(std::move(r));
    }
    return radky;
}

std::vector<qint32> CDBSestavyMzdList::ListMlPracovnici()
{
    CDaoSqlText sql;
    for (const char* tabulka :
         {"ZSEST_MLMESICE", "ZSEST_MLPOMERY", "ZSEST_MLNEZDAN", "ZSEST_MLNEPRIT"}) {
        if (!sql.isEmpty())
            sql += " UNION ";
        sql += SestavyDotaz(tabulka).Sloupec("pracovnik_id").Kde(m_zaklad.Filtr()).Text();
    }
    sql += " ORDER BY pracovnik_id";
    CDaoODBCRecordset rs(databaze());
    rs.OpenSQL(sql);
    std::vector<qint32> pracovnici;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 id = 0;
        rs.GetFieldLong(QStringLiteral("pracovnik_id"), id);
        pracovnici.push_back(id);
    }
    return pracovnici;
}
