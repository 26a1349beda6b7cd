// The employee selection of the main window and the stepping through a month's employees
// (views VYBERPRACOVNIKY and KROKUJPRACOVNIKY).

#include "common/CAoDatabaseCache.h"
#include "common/CAoIdPracPomer.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CBoDatabaseCache.h"
#include "common/Datum.h"
#include "common/DruhPomeru.h"
#include "common/RodneCislo.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoException.h"
#include "db/CDaoFieldExchange.h"
#include "db/CDaoSqlComposer.h"
#include "db/CDaoZulpasData.h"
#include "db/CDaoZulpasDbs.h"
#include "db/DaoErrorReport.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/VyberPracovnikuRecordsets.h"

#include <optional>
#include <set>
#include <stdexcept>

namespace {

const QString kVychoziRazeni =
    QStringLiteral("[prijmeni],[jmeno],[titul_pred],[titul_za],[rodne_cislo]");

// Rights bits of the logged-in user.
constexpr quint32 kPravoPersonal = 0x01;
constexpr quint32 kPravoUtvary = 0x02;
constexpr quint32 kPravoVedouci = 0x04;
constexpr quint32 kPravoProhlizet = 0x08;
constexpr quint32 kPravoOmezeneProhlizet = 0x10;
constexpr quint32 kPravoReferentZP = 0x20;
constexpr quint32 kPravoObracene = 0x40;
// Firm configuration: restrict the selection to departments without such a user.
constexpr qint32 kKonfigBezUzivatele = 0x08;
// Option of the selection: list the relations that are not in force instead.
constexpr quint32 kVolbaUkoncene = 0x40;

// The department's user column, the transfer department's one and the fixed text that asks
// for a transfer.
struct DvojiceUzivatele
{
    const char* utvar;
    const char* presun;
    const char* jinyPresun;
};

constexpr DvojiceUzivatele kUzivatelUtvaru{"[uuzivatel_id]", "[uziv_pres]",
                                           "[uziv_pres]<>[uuzivatel_id] AND "};
struct PravoDvojice
{
    quint32 pravo;
    DvojiceUzivatele dvojice;
};
constexpr PravoDvojice kDvojicePrav[] = {
    {kPravoPersonal, {"[personal_id]", "[pers_pres]", "[pers_pres]<>[personal_id] AND "}},
    {kPravoProhlizet, {"[prohlizet_id]", "[proh_pres]", "[proh_pres]<>[prohlizet_id] AND "}},
    {kPravoReferentZP, {"[referzp_id]", "[refz_pres]", "[refz_pres]<>[referzp_id] AND "}},
    {kPravoOmezeneProhlizet, {"[omezproh_id]", "[omez_pres]", "[omez_pres]<>[omezproh_id] AND "}},
};

// The pair of a user without the department right: the first of his rights whose bit 0x40
// state is `obracene`.
const DvojiceUzivatele* dvojiceDlePrav(quint32 prava, bool obracene)
{
    for (const PravoDvojice& p : kDvojicePrav) {
        if ((prava & p.pravo) && ((prava & kPravoObracene) != 0) == obracene)
            return &p.dvojice;
    }
    return nullptr;
}

// The pair that keeps the logged-in user to his own units, none when his rights show him every
// unit: the department's user for the department right, else the first of his rights that
// bit 0x40 turns into a restriction. Who administers the firm works on every unit, whoever
// owns them (as the user's own test of his rights says).
const DvojiceUzivatele* omezeniUzivatele(quint32 prava)
{
    if (prava & kPravoVedouci)
        return nullptr;
    if (prava & kPravoUtvary)
        return (prava & kPravoObracene) ? nullptr : &kUzivatelUtvaru;
    return dvojiceDlePrav(prava, true);
}

} // namespace

QString CDaoZulpasDataPrihlaseni::GetSloupecVlastnichUtvaru(quint8 prava)
{
    const DvojiceUzivatele* role = omezeniUzivatele(prava);
    if (!role)
        return {};
    // The selection's view names the unit's clerk "uuzivatel_id"; the unit's own row names
    // each role as the view does.
    return role == &kUzivatelUtvaru ? QStringLiteral("[uzivatel_id]") : QLatin1String(role->utvar);
}

namespace {

// The condition of the user's own units (the department's or the transfer department's),
// ended by " AND ".
void pridatOmezeni(const CDaoSqlComposer& sql, CDaoSqlText& filtr, const DvojiceUzivatele& role,
                   qint32 uzivatel, int rezim)
{
    filtr += QStringLiteral("(");
    sql.AddWhereLong(filtr, rezim == 1 ? QStringLiteral(" AND") : QStringLiteral(" OR"),
                     QLatin1String(role.utvar), uzivatel);
    sql.AddWhereLong(filtr, {}, QLatin1String(role.presun), uzivatel);
    filtr += QStringLiteral(") AND ");
    if (rezim != 0 && rezim != 1 && rezim != 10)
        filtr += QLatin1String(role.jinyPresun);
}

// Only the employee of each row, for the set of those the user may reach.
class CDaoVyberPracovnikyId : public CDaoVyberPracovniky
{
public:
    using CDaoVyberPracovniky::CDaoVyberPracovniky;
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        fx.Long("ppracovnik_id", m_ppracovnik_id);
    }
};

// The month of the selection: the processed one, or the one before while it is moved ahead.
quint16 mesicVyberu(const CDaoCasovyStav& stav)
{
    CAoObdobi obdobi = stav.GetAktualniObdobi();
    if (stav.IsObdobiPosunuto())
        obdobi.Prev();
    return GetObdobiKod(obdobi);
}

// Where a relation stands against a month: -1 ended before it, -2 starting after it, 0 to 3
// in force (1 starts in it, 2 ends in it, 3 both); an empty end is open.
int stavPomeru(const CAoObdobi& obdobi, const COleDateTime& zacatek, const COleDateTime& konec)
{
    const auto mesic = [](const COleDateTime& datum) { return CAoObdobi::InitFromDatum(datum); };
    const bool konecPlatny = konec.GetStatus() == COleDateTime::valid;
    const bool zacatekPlatny = zacatek.GetStatus() == COleDateTime::valid;
    if (konecPlatny) {
        if (mesic(konec).IsBefore(obdobi))
            return -1;
        if (mesic(konec).IsEqual(obdobi))
            return zacatekPlatny && mesic(zacatek).IsEqual(obdobi) ? 3 : 2;
    }
    if (zacatekPlatny && mesic(zacatek).IsAfter(obdobi))
        return -2;
    if (zacatekPlatny && mesic(zacatek).IsEqual(obdobi))
        return konecPlatny && mesic(konec).IsEqual(obdobi) ? 3 : 1;
    return 0;
}

// The selection as the employee list shows it reads only the columns of its rows: the view's
// other columns (the cost objects, the rights of both departments, ...) serve its conditions,
// which name them in the view and need not be read out.
class CDaoVyberPracovnikySeznam : public CDaoVyberPracovniky
{
public:
    using CDaoVyberPracovniky::CDaoVyberPracovniky;
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        fx.Long("ppracovnik_id", m_ppracovnik_id);
        fx.Short("cislo_pp", m_cislo_pp);
        fx.Text("utvnazev", m_utvnazev, 255);
        fx.Text("uzivjmeno", m_uzivjmeno, 255);
        fx.Text("osobni_cislo", m_osobni_cislo, 255);
        fx.Text("pompopis", m_pompopis, 255);
        fx.Text("prijmeni", m_prijmeni, 255);
        fx.Text("jmeno", m_jmeno, 255);
        fx.Text("titul_pred", m_titul_pred, 255);
        fx.Text("titul_za", m_titul_za, 255);
        fx.Text("rodne_cislo", m_rodne_cislo, 255);
        fx.Byte("nema_rodcis", m_nema_rodcis);
        fx.Date("prackon", m_prackon);
        fx.Date("praczac", m_praczac);
        fx.Byte("druh", m_druh);
        fx.Byte("druh07", m_druh07);
        fx.Text("funkce", m_funkce, 255);
    }
};

QString celeJmenoKrokovani(const CDaoKrokujAllPrac& rs)
{
    QString jmeno = rs.m_prijmeni + u' ' + rs.m_jmeno;
    if (!rs.m_titul_pred.isEmpty())
        jmeno += u' ' + rs.m_titul_pred;
    if (!rs.m_titul_za.isEmpty())
        jmeno += QStringLiteral(", ") + rs.m_titul_za;
    return jmeno;
}

} // namespace

const CDaoCasovyStav& CDaoZulpasDataZaklad::casovyStav() const
{
    if (!m_casovyStav)
        throw std::logic_error("the data-access object has no period state");
    return *m_casovyStav;
}

void CDaoZulpasDataPracovnik::OpenVyberPracovniky(CDaoVyberPracovniky& rs,
                                                  const CDaoSqlText& podminka,
                                                  const QString& razeni, int rezim)
{
    ClearFilter(rs);
    const CDaoCasovyStav& stav = casovyStav();
    CDaoSqlText& filtr = rs.m_strFilter;
    AddWhereLong(filtr, kAnd, QStringLiteral("[ffirma_id]"), stav.GetFirmaId());

    const quint32 prava = stav.GetUzivatelPrava();
    const qint32 uzivatel = stav.GetUzivatelId();
    const bool pravoUtvary = prava & kPravoUtvary;
    const bool obracene = prava & kPravoObracene;
    if (const DvojiceUzivatele* role = omezeniUzivatele(prava))
        pridatOmezeni(*this, filtr, *role, uzivatel, rezim);
    if ((stav.GetKonfigInformace() & kKonfigBezUzivatele) && !(prava & kPravoVedouci)) {
        const DvojiceUzivatele* bezUzivatele =
            pravoUtvary ? (obracene ? &kUzivatelUtvaru : nullptr) : dvojiceDlePrav(prava, false);
        if (bezUzivatele) {
            filtr += QStringLiteral("(");
            AddWhereLong(filtr, QStringLiteral(" AND"), QLatin1String(bezUzivatele->utvar), 0);
            AddWhereLong(filtr, {}, QLatin1String(bezUzivatele->presun), 0);
            filtr += QStringLiteral(") AND ");
        }
    }
    AddWhereWord(filtr, podminka.isEmpty() ? QString() : kAnd, QStringLiteral("[mesic]"),
                 mesicVyberu(stav));
    filtr += podminka;
    rs.m_strSort = razeni.isEmpty() ? kVychoziRazeni : razeni;
    rs.m_nParams = 0;
    OpenSnapshot(rs);
}

bool CDaoZulpasDataPracovnik::IsPracovnikVeVyberu(qint32 pracovnik)
{
    CDaoSqlText podminka;
    AddWhereLong(podminka, {}, QStringLiteral("[ppracovnik_id]"), pracovnik);
    CDaoVyberPracovniky rs(&GetDatabase());
    OpenVyberPracovniky(rs, podminka, {}, 0);
    const bool je = !rs.IsEOF();
    rs.Close();
    if (GetDatabaseKind() == 6 || GetDatabaseKind() == 10)
        GetTransScope().RollbackIfIdle();
    return je;
}

std::optional<std::set<qint32>>
CDaoZulpasDataPracovnik::LoadPracovniciUzivatele(const CAoObdobi* mesic)
{
    const CDaoCasovyStav& stav = casovyStav();
    const DvojiceUzivatele* role = omezeniUzivatele(stav.GetUzivatelPrava());
    if (!role)
        return std::nullopt;
    CDaoVyberPracovnikyId rs(&GetDatabase());
    ClearFilter(rs);
    CDaoSqlText& filtr = rs.m_strFilter;
    AddWhereLong(filtr, kAnd, QStringLiteral("[ffirma_id]"), stav.GetFirmaId());
    pridatOmezeni(*this, filtr, *role, stav.GetUzivatelId(), 0);
    AddWhereWord(filtr, {}, QStringLiteral("[mesic]"),
                 mesic ? GetObdobiKod(*mesic) : mesicVyberu(stav));
    rs.m_strSort = QStringLiteral("[ppracovnik_id]");
    rs.m_nParams = 0;
    OpenSnapshot(rs);
    std::set<qint32> pracovnici;
    for (; !rs.IsEOF(); rs.MoveNext())
        pracovnici.insert(rs.m_ppracovnik_id);
    rs.Close();
    if (GetDatabaseKind() == 6 || GetDatabaseKind() == 10)
        GetTransScope().RollbackIfIdle();
    return pracovnici;
}

qint32 CDaoZulpasDataPracovnik::LoadVyberPracovniky(CBoDatabaseCache& cache, qint32 /*firma*/,
                                                    const CDaoSqlText& podminka,
                                                    const QString& razeni, bool vcetneUkoncenych,
                                                    int rezim, quint32 volby)
{
    CDaoVyberPracovnikySeznam rs(&GetDatabase());
    OpenVyberPracovniky(rs, podminka, razeni, rezim);
    cache.Clear();
    const CAoObdobi obdobi = casovyStav().GetObdobi();
    const bool ukoncene = volby & kVolbaUkoncene;
    qint32 pocet = 0;
    qint32 minulyPracovnik = 0;
    quint8 poradi = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int stav = stavPomeru(obdobi, rs.m_praczac, rs.m_prackon);
        const bool ponechat =
            ukoncene ? !vcetneUkoncenych && stav < 0 : vcetneUkoncenych || stav >= 0;
        if (!ponechat)
            continue;
        const bool prvni = pocet == 0 || rs.m_ppracovnik_id != minulyPracovnik;
        poradi = prvni ? 0 : quint8(poradi + 1);
        minulyPracovnik = rs.m_ppracovnik_id;
        const QString jmeno = rs.GetCeleJmeno();
        const QString druh = obdobi.GetRok() > 2008
                                 ? FormatDruhCinnostiText(quint8(rs.m_druh07 % 50))
                                 : FormatDruhText(quint8(rs.m_druh % 50));
        const CAoIdPracPomer klic(prvni ? rs.m_ppracovnik_id : -rs.m_ppracovnik_id,
                                  quint16(rs.m_cislo_pp), 1, poradi);
        CAoDatabaseCache* radek = cache.Add(klic);
        radek->m_strJmeno = jmeno;
        radek->m_strOsobniCislo = rs.m_osobni_cislo;
        radek->m_lStavPomeru = stav;
        for (const QString& text :
             {rs.m_osobni_cislo, jmeno, GetRodneCisloText(rs.m_rodne_cislo, rs.m_nema_rodcis != 0),
              rs.m_pompopis, FormatDatum(rs.m_praczac), FormatDatum(rs.m_prackon), rs.m_funkce,
              prvni ? rs.m_utvnazev : QString(), prvni ? rs.m_uzivjmeno : QString(), druh})
            radek->AddCell(text);
        ++pocet;
    }
    rs.Close();
    cache.SetCurrent(0);
    if (GetDatabaseKind() == 6 || GetDatabaseKind() == 10)
        GetTransScope().RollbackIfIdle();
    return pocet;
}

CDaoKrokujAllPrac& CDaoZulpasDataPracovnik::GetKrokujRecordset()
{
    return GetConnection()->GetKrokujPrac();
}

CDaoKrokujAllPrac& CDaoZulpasDataPracovnik::OpenKrokujPracovniky(const CAoObdobi& obdobi,
                                                                 bool jenMoji, bool skupinaA,
                                                                 bool skupinaB)
{
    const CDaoCasovyStav& stav = casovyStav();
    CDaoKrokujAllPrac& rs = GetKrokujRecordset();
    rs.Close();
    ClearFilter(rs);
    CDaoSqlText& filtr = rs.m_strFilter;
    AddWhereLong(filtr, kAnd, QStringLiteral("[ffirma_id]"), stav.GetFirmaId());
    if (jenMoji)
        AddWhereLong(filtr, kAnd, QStringLiteral("[uzivatel_id]"), stav.GetUzivatelId());
    if (skupinaA && !skupinaB)
        AddWhereMoreShort(filtr, kAnd, QStringLiteral("[vyuct_cast]"), 16383);
    else if (!skupinaA && skupinaB)
        AddWhereLessShort(filtr, kAnd, QStringLiteral("[vyuct_cast]"), 16384);
    AddWhereWord(filtr, {}, QStringLiteral("[mesic]"), GetObdobiKod(obdobi));
    rs.m_strSort = QStringLiteral("[ppracovnik_id]");
    rs.m_nParams = 0;
    OpenSnapshot(rs);
    return rs;
}

qint32 CDaoZulpasDataPracovnik::GetPrvniPracovnik(const CAoObdobi& obdobi, bool jenMoji,
                                                  bool skupinaA, bool skupinaB, qint32 start)
{
    try {
        CDaoKrokujAllPrac& rs = OpenKrokujPracovniky(obdobi, jenMoji, skupinaA, skupinaB);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (start == 0 || rs.m_ppracovnik_id == start)
                return rs.m_ppracovnik_id;
        }
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
    }
    return 0;
}

qint32 CDaoZulpasDataPracovnik::GetDalsiPracovnik()
{
    try {
        CDaoKrokujAllPrac& rs = GetKrokujRecordset();
        if (!rs.IsOpen() || rs.IsEOF())
            return 0;
        rs.MoveNext();
        return rs.IsEOF() ? 0 : rs.m_ppracovnik_id;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
    }
    return 0;
}

qint32 CDaoZulpasDataPracovnik::GetPredchoziPracovnik()
{
    try {
        CDaoKrokujAllPrac& rs = GetKrokujRecordset();
        if (!rs.IsOpen() || rs.IsBOF())
            return 0;
        rs.MovePrev();
        return rs.IsBOF() ? 0 : rs.m_ppracovnik_id;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
    }
    return 0;
}

void CDaoZulpasDataPracovnik::CloseKrokujPracovniky()
{
    try {
        GetKrokujRecordset().Close();
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
    }
}

qint32 CDaoZulpasDataPracovnik::CountKrokujPracovniky()
{
    try {
        const CDaoKrokujAllPrac& rs = GetKrokujRecordset();
        return rs.IsOpen() ? qint32(rs.GetRecordCount()) : 0;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
    }
    return 0;
}

qint32 CDaoZulpasDataPracovnik::LoadPracovnikIdList(const CAoObdobi& obdobi,
                                                    QList<qint32>& pracovnici, bool jenMoji,
                                                    bool skupinaA, bool skupinaB, qint32 start)
{
    pracovnici.clear();
    for (qint32 id = GetPrvniPracovnik(obdobi, jenMoji, skupinaA, skupinaB, start); id != 0;
         id = GetDalsiPracovnik()) {
        // The view is sorted by the employee, so a repeated id follows its first row.
        if (pracovnici.isEmpty() || pracovnici.last() != id)
            pracovnici.append(id);
    }
    CloseKrokujPracovniky();
    return qint32(pracovnici.size());
}

QString CDaoZulpasDataPracovnik::GetKrokujJmeno()
{
    return celeJmenoKrokovani(GetKrokujRecordset());
}

QString CDaoZulpasDataPracovnik::GetKrokujOsobniCislo()
{
    return GetKrokujRecordset().m_osobni_cislo;
}

QString CDaoZulpasDataPracovnik::GetKrokujUtvar()
{
    return GetKrokujRecordset().m_utvnazev;
}

QString CDaoZulpasDataPracovnik::GetPracovnikJmeno(qint32 pracovnik)
{
    CDaoKrokujAllPrac rs(&GetDatabase());
    ClearFilter(rs);
    AddWhereLong(rs.m_strFilter, kAnd, QStringLiteral("[ffirma_id]"), casovyStav().GetFirmaId());
    AddWhereLong(rs.m_strFilter, {}, QStringLiteral("[ppracovnik_id]"), pracovnik);
    OpenSnapshot(rs);
    return rs.IsEOF() ? QString() : celeJmenoKrokovani(rs);
}
