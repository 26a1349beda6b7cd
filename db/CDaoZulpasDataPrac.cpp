// Employee master rows (table PRAC).

#include "common/CAoObdobiInline.h"
#include "common/CAoPracovnik.h"
#include "common/TextUtils.h"
#include "db/CBoOtevrenyPracovnik.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoSqlitePrikaz.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"
#include "db/DataServiceHelpers.h"
#include "db/DataSqlNames.h"
#include "db/RadkyPracovnikaZalohou.h"
#include "db/recordsets/PracRecordsets.h"
#include "db/recordsets/ReldpRecordsets.h"

#include <QByteArray>
#include <QList>
#include <sqlite3.h>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const QString kPPracovnikId = QStringLiteral("ppracovnik_id");

// The period computed, written as its period key.
template <class P, class R> void ObdobiPracovnika(P& p, R& r)
{
    if constexpr (std::is_const_v<R>) {
        p("pocitane_obdobi", qint16(GetObdobiKod(r.pocitane_obdobi)));
    } else {
        qint16 kod = 0;
        p("pocitane_obdobi", kod);
        r.pocitane_obdobi = ObdobiFromKod(quint16(kod));
    }
}

// An employee's PRAC row below the firm; the texts cut to their columns, in an insert as in
// an update: a database that keeps its columns' widths refuses a longer text, and an update
// writing it uncut would lose the clerk's whole save of the employee. The cancellation flag is
// written as the byte the table holds.
struct VazbaPracovnika
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("ppracovnik_id", r.ppracovnik_id);
        if constexpr (std::is_const_v<R>)
            p("logicky_zrusen", quint8(r.logicky_zrusen));
        else
            p("logicky_zrusen", r.logicky_zrusen);
        p("person_info", r.person_info);
        p("logicky_neuplny", r.logicky_neuplny);
        CDaoVazbaRadku::TextDoSirky(p, "rodne_cislo", r.rodne_cislo);
        CDaoVazbaRadku::TextDoSirky(p, "rodne_prijmeni", r.rodne_prijmeni);
        CDaoVazbaRadku::TextDoSirky(p, "prijmeni", r.prijmeni);
        CDaoVazbaRadku::TextDoSirky(p, "jmeno", r.jmeno);
        CDaoVazbaRadku::TextDoSirky(p, "titul_pred", r.titul_pred);
        CDaoVazbaRadku::TextDoSirky(p, "titul_za", r.titul_za);
        CDaoVazbaRadku::TextDoSirky(p, "misto_narozeni", r.misto_narozeni);
        p("stat_narozeni", r.stat_narozeni);
        p("datum_narozeni", r.datum_narozeni);
        p("pohlavi", r.pohlavi);
        p("nema_rodcis", r.nema_rodcis);
        p("rodst_kod", r.rodst_kod);
        p("osamel_ziv", r.osamel_ziv);
        p("dovjenodpr", r.dovjenodpr);
        p("zap_puv_datum", r.zap_puv_datum);
        p("zap_puv_roku", r.zap_puv_roku);
        p("zap_puv_dnu", r.zap_puv_dnu);
        p("zapocet_datum", r.zapocet_datum);
        p("zapocet_roku", r.zapocet_roku);
        p("zapocet_dnu", r.zapocet_dnu);
        CDaoVazbaRadku::TextDoSirky(p, "osobni_cislo", r.osobni_cislo);
        CDaoVazbaRadku::TextDoSirky(p, "evid_cislo", r.evid_cislo);
        p("duchod_pob", r.duchod_pob);
        p("duchod_pobn", r.duchod_pobn);
        p("duchod_nar", r.duchod_nar);
        p("duchod_spl", r.duchod_spl);
        p("vychov_deti", r.vychov_deti);
        CDaoVazbaRadku::TextDoSirky(p, "prukaz_obc", r.prukaz_obc);
        CDaoVazbaRadku::TextDoSirky(p, "prukaz_pas", r.prukaz_pas);
        CDaoVazbaRadku::TextDoSirky(p, "cizinec_rc", r.cizinec_rc);
        ObdobiPracovnika(p, r);
        p("obcan_kod", r.obcan_kod);
        p("duchod_kod", r.duchod_kod);
        p("zdrav_kod", r.zdrav_kod);
        p("zpsst_kod", r.zpsst_kod);
        p("duchod_eld", r.duchod_eld);
        p("duchod_vyp", r.duchod_vyp);
        p("duchod_vek", r.duchod_vek);
        p("duchod_pos", r.duchod_pos);
    }
};

const auto& tabulkaPracovniku()
{
    return TabulkaRadku<CAoPracovnik, VazbaPracovnika, "PRAC">();
}

// What a narrowed open reads of the PRAC row: the names and the birth number the income
// confirmations print, the period computed and the incomplete flag the open checks.
struct VazbaPracovnikaZuzena
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("logicky_neuplny", r.logicky_neuplny);
        p("rodne_cislo", r.rodne_cislo);
        p("rodne_prijmeni", r.rodne_prijmeni);
        p("prijmeni", r.prijmeni);
        p("jmeno", r.jmeno);
        p("titul_pred", r.titul_pred);
        p("titul_za", r.titul_za);
        ObdobiPracovnika(p, r);
    }
};

const auto& tabulkaPracovnikuZuzena()
{
    return TabulkaRadku<CAoPracovnik, VazbaPracovnikaZuzena, "PRAC">();
}

// The employee's one row through the table's binding (the first, as a recordset's current
// row; none gives an empty record), handed to the engine, its id to the statement trace;
// `poRadcich` read straight from the database (CDaoTabulka::RadkyPracovnikaPoRadcich).
template <class Tabulka>
void NactiPracovnika(CDaoZulpasData& data, const Tabulka& tabulka, qint32 firma, qint32 pracovnik,
                     CBoOtevrenyPracovnik& stroj, bool poRadcich)
{
    CAoPracovnik zaznam;
    bool prvni = true;
    const auto vzit = [&](CAoPracovnik&& radek) {
        if (std::exchange(prvni, false))
            zaznam = std::move(radek);
    };
    if (!(poRadcich
              ? tabulka.NactiPracovnikaPoRadcich(data, "ppracovnik_id", firma, pracovnik, vzit)
              : tabulka.NactiPracovnika(data, "ppracovnik_id", firma, pracovnik, vzit))) {
        CDaoPrac rs(&data.GetDatabase());
        rs.SetJenHodnoty(true); // read through the binding alone
        data.OpenByPPracovnik(rs, firma, pracovnik);
        if (!rs.IsEOF())
            zaznam = tabulka.Nacti(rs);
    }
    stroj.SetPracovnik(zaznam);
    // The upgrade's traces name an employee by the id alone, never by the personal data.
    if (data.IsTraceOpen())
        data.WriteTrace(QStringLiteral("pracovnik %1").arg(pracovnik));
}

// The key of one employee's PRAC row, in the order the statements name it.
CDaoRowValues KlicPracovnika(qint32 firma, qint32 pracovnik)
{
    CDaoRowValues key;
    key.Long(kPPracovnikId, pracovnik).Long(kFirmaId, firma);
    return key;
}

// The other employees' rows (not `bez`) with the given values.
CDaoRowFilter JiniPracovnici(qint32 firma, qint32 bez, const CDaoRowValues& hodnoty)
{
    CDaoRowValues key;
    key.Long(kFirmaId, firma);
    CDaoRowFilter filtr(key);
    filtr.NotLong(kPPracovnikId, bez).Equal(hodnoty);
    return filtr;
}

// The first other employee with the values; 0 when none.
qint32 PrvniJiny(CDaoZulpasData& data, qint32 firma, qint32 bez, const CDaoRowValues& hodnoty)
{
    CDaoPracJmeno rs(&data.GetDatabase());
    const std::vector<qint32> prvni = CDaoRowMapper(data).Cisla(
        rs, JiniPracovnici(firma, bez, hodnoty), rs.m_ppracovnik_id, true);
    return prvni.empty() ? 0 : prvni.front();
}

// The ids of the firm's other employees (not `bez`) of one text of an indexed column, in table
// order (the first alone with `jenPrvni`), by a statement the connection keeps: an import asks
// it for each of its employees, and the recordset's select, composed for each ask and reading
// every column of the row, cost three times the look-up, which the column's index answers
// alone. False where it cannot serve: another kind of database, a trace, a source of rows
// answering in the database's place, an empty text (asked for as none), or a failure, which
// the recordset's select then meets and reports as it reports any.
bool IdyPodleTextu(CDaoZulpasSQL& data, const char* prikaz, qint32 firma, qint32 bez,
                   const QString& text, bool jenPrvni, std::vector<qint32>& ids)
{
    ids.clear();
    if (text.isEmpty() || data.GetDatabaseKind() != 1 || data.IsTraceOpen() ||
        data.GetDatabase().GetZdrojRadku())
        return false;
    // Bound without a copy: the text outlives the use of the statement, which clears it.
    const QByteArray utf8 = text.toUtf8();
    const CDaoPujcenyPrikaz kept = data.GetDatabase().KeptSqliteStatement(prikaz);
    sqlite3_stmt* dotaz = kept.get();
    if (!dotaz || sqlite3_bind_int(dotaz, 1, firma) != SQLITE_OK ||
        sqlite3_bind_int(dotaz, 2, bez) != SQLITE_OK ||
        sqlite3_bind_text(dotaz, 3, utf8.constData(), int(utf8.size()), SQLITE_STATIC) != SQLITE_OK)
        return false;
    int krok = SQLITE_ROW;
    while ((krok = sqlite3_step(dotaz)) == SQLITE_ROW) {
        ids.push_back(qint32(sqlite3_column_int64(dotaz, 0)));
        if (jenPrvni)
            return true;
    }
    return krok == SQLITE_DONE;
}

constexpr const char* kPracSOsobnimCislem =
    "SELECT ppracovnik_id FROM PRAC WHERE firma_id=?1 AND ppracovnik_id<>?2 AND osobni_cislo=?3";
constexpr const char* kPracSRodnymCislem =
    "SELECT ppracovnik_id FROM PRAC WHERE firma_id=?1 AND ppracovnik_id<>?2 AND rodne_cislo=?3";

CDaoRowValues OsobniCislo(const QString& osobniCislo)
{
    CDaoRowValues hodnoty;
    hodnoty.Text(QStringLiteral("osobni_cislo"), osobniCislo);
    return hodnoty;
}

// Deletes the employee's rows from the tables of the recordsets, in the order given.
template <class... Recordsets>
void SmazRadkyPracovnika(CDaoZulpasData& data, const CDaoRowValues& key)
{
    CDaoRowMapper mapper(data);
    (mapper.Delete(Recordsets(&data.GetDatabase()), key), ...);
}

// Sets the period computed of the rows the key selects; errors reach the caller.
void NastavPocitaneObdobi(CDaoZulpasData& data, const CDaoRowValues& key, const CAoObdobi& obdobi)
{
    CDaoPrac rs(&data.GetDatabase());
    CDaoSqlText statement;
    data.BeginUpdate(rs, statement);
    data.AddSetShort(statement, {}, QStringLiteral("[pocitane_obdobi]"),
                     qint16(GetObdobiKod(obdobi)));
    data.BeginWhere(statement);
    key.ComposeConditions(data, statement);
    data.RunSQL(statement);
}

} // namespace

void CDaoZulpasDataPracovnik::LoadPrac(qint32 firma, qint32 pracovnik, CBoOtevrenyPracovnik& stroj)
{
    NactiPracovnika(celek(), tabulkaPracovniku(), firma, pracovnik, stroj,
                    CistPoRadcichBezBloku(celek()));
}

void CDaoZulpasDataPracovnik::LoadPracZuzene(qint32 firma, qint32 pracovnik,
                                             CBoOtevrenyPracovnik& stroj)
{
    // A report run's walk takes each employee's row once: read ahead for a block of
    // employees, its few values cost more to keep and hand over than to read.
    NactiPracovnika(celek(), tabulkaPracovnikuZuzena(), firma, pracovnik, stroj, true);
}

CAoObdobi CDaoZulpasDataPracovnik::GetPocitaneObdobi(qint32 firma, qint32 pracovnik)
{
    CDaoPrac rs(&GetDatabase());
    OpenByPPracovnik(rs, firma, pracovnik);
    return rs.IsEOF() ? CAoObdobi() : ObdobiFromKod(quint16(rs.m_pocitane_obdobi));
}

std::unordered_map<qint32, CAoObdobi> CDaoZulpasDataPracovnik::GetPocitanaObdobi(qint32 firma)
{
    std::unordered_map<qint32, CAoObdobi> obdobi;
    CDaoODBCDatabase& databaze = GetDatabase();
    if (databaze.GetDatabaseKind() == 1 && databaze.IsOpen() && !databaze.GetZdrojRadku()) {
        // Two columns of each row: the whole rows cost more to read than the look-ups they
        // replace. A value that is not a whole number is left to the recordset's reading.
        CDaoSqlText dotaz(QStringLiteral(
            "SELECT [ppracovnik_id],[pocitane_obdobi] FROM [PRAC] WHERE [firma_id]=?"));
        dotaz.bindValue(firma);
        bool cele = true;
        const bool precteno = databaze.RunReadRows(dotaz, [&](const CDaoRadekSelectu& radek) {
            qint64 id = 0;
            qint64 kod = 0;
            if (radek.CeleCislo(0, id) && radek.CeleCislo(1, kod))
                obdobi.emplace(qint32(id), ObdobiFromKod(quint16(kod)));
            else
                cele = false;
        });
        if (precteno && cele)
            return obdobi;
        obdobi.clear();
    }
    CDaoPrac rs(&databaze);
    OpenByFirma(rs, firma);
    for (; !rs.IsEOF(); rs.MoveNext())
        obdobi.emplace(rs.m_ppracovnik_id, ObdobiFromKod(quint16(rs.m_pocitane_obdobi)));
    return obdobi;
}

qint32 CDaoZulpasDataPracovnik::InsertPrac(qint32 firma, const CAoPracovnik& zaznam)
{
    // A row the database refuses is reported and gives -1; the caller keeps its data.
    try {
        GetTransScope().BeginTrans();
        return tabulkaPracovniku().InsertSId(*this, {firma}, zaznam, true);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, QStringLiteral("[PRAC]"));
        return -1;
    }
}

int CDaoZulpasDataPracovnik::UpdatePrac(qint32 firma, qint32 pracovnik, const CAoPracovnik& zaznam,
                                        const CAoPracovnik& precteno)
{
    CAoPracovnik zapis = zaznam;
    CAoPracovnik puvodni = precteno;
    zapis.ppracovnik_id = puvodni.ppracovnik_id = pracovnik;
    tabulkaPracovniku().Update(*this, {firma}, zapis, &puvodni);
    return 1;
}

void CDaoZulpasDataPracovnik::DeletePrac(qint32 firma, qint32 pracovnik)
{
    // One unit: a failing statement rolls everything back and is reported as fatal, so that no
    // employee is left half deleted.
    CDaoTransScopeGuard scope(GetTransScope());
    const CDaoRowValues key = FirmaKlic(firma, QStringLiteral("pracovnik_id"), pracovnik);
    SmazRadkyPracovnika<CDaoPracRELDP09DataPoj, CDaoPracRELDP09DataPrac, CDaoPracReldpData,
                        CDaoPracReldpListek>(celek(), key);
    // Each table through its own delete of the employee's rows, so that a table's dependants
    // go with it (the yearly incomes take their declaration items).
    DeletePojistitelPrac(firma, pracovnik);
    DeletePomerMesPrac(firma, pracovnik);
    DeletePomerSumPrac(firma, pracovnik);
    DeletePomerDovPrac(firma, pracovnik);
    DeletePomerOzpPrac(firma, pracovnik);
    DeletePomerPraxePrac(firma, pracovnik);
    DeletePomerDovRokPrac(firma, pracovnik);
    // The relations go with their calendars, absences and wage items of every month.
    DeletePomerPrac(firma, pracovnik);
    DeleteHlaseniZPPrac(firma, pracovnik);
    DeleteDanPrac(firma, pracovnik);
    DeleteSrazkaPrac(firma, pracovnik);
    DeletePrijmySSP(firma, pracovnik, nullptr);
    DeletePrijmyMesPrac(firma, pracovnik);
    DeletePrijmyPrac(firma, pracovnik);
    DeleteRodinaPrac(firma, pracovnik);
    DeletePracNepritPrac(firma, pracovnik);
    DeleteAdresyPrac(firma, pracovnik);
    DeleteOsdata(firma, pracovnik);
    SmazRadkyPracovnika<CDaoPrac>(celek(), KlicPracovnika(firma, pracovnik));
    scope.Commit();
}

qint32 CDaoZulpasDataPracovnik::ListPracByRodneCislo(qint32 firma, qint32 bez,
                                                     const QString& rodneCislo, QList<qint32>& ids)
{
    ids.clear();
    if (std::vector<qint32> drzitele;
        IdyPodleTextu(*this, kPracSRodnymCislem, firma, bez, rodneCislo, false, drzitele)) {
        ids = QList<qint32>(drzitele.begin(), drzitele.end());
        return qint32(ids.size());
    }
    CDaoRowValues hodnoty;
    hodnoty.Text(QStringLiteral("rodne_cislo"), rodneCislo);
    CDaoPracJmeno rs(&GetDatabase());
    for (const qint32 id : CDaoRowMapper(*this).Cisla(rs, JiniPracovnici(firma, bez, hodnoty),
                                                      rs.m_ppracovnik_id, false))
        ids.append(id);
    return qint32(ids.size());
}

qint32 CDaoZulpasDataPracovnik::FindPracByRodneCislo(qint32 firma, qint32 bez,
                                                     const QString& rodneCislo,
                                                     const QString* rodnePrijmeni)
{
    CDaoRowValues hodnoty;
    if (rodnePrijmeni)
        hodnoty.Text(QStringLiteral("rodne_prijmeni"), *rodnePrijmeni);
    hodnoty.Text(QStringLiteral("rodne_cislo"), rodneCislo);
    return PrvniJiny(celek(), firma, bez, hodnoty);
}

qint32 CDaoZulpasDataPracovnik::FindPracByOsobniCislo(qint32 firma, qint32 bez,
                                                      const QString& osobniCislo)
{
    if (std::vector<qint32> prvni;
        IdyPodleTextu(*this, kPracSOsobnimCislem, firma, bez, osobniCislo, true, prvni))
        return prvni.empty() ? 0 : prvni.front();
    return PrvniJiny(celek(), firma, bez, OsobniCislo(osobniCislo));
}

std::map<QString, qint32>
CDaoZulpasDataPracovnik::LoadPracOsobniCisla(qint32 firma, std::set<QString>* vicekrat,
                                             std::set<QString>* rodnaCisla)
{
    CDaoRowValues key;
    key.Long(kFirmaId, firma);
    CDaoPracJmeno rs(&GetDatabase());
    CDaoRowMapper(*this).Open(rs, CDaoRowFilter(key));
    std::map<QString, qint32> cisla;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (!cisla.try_emplace(rs.m_osobni_cislo, rs.m_ppracovnik_id).second && vicekrat)
            vicekrat->insert(rs.m_osobni_cislo);
        if (rodnaCisla && !rs.m_rodne_cislo.isEmpty())
            rodnaCisla->insert(rs.m_rodne_cislo);
    }
    rs.Close();
    return cisla;
}

qint32 CDaoZulpasDataPracovnik::CountPracOsobniCislo(qint32 firma, qint32 bez,
                                                     const QString& osobniCislo)
{
    if (std::vector<qint32> drzitele;
        IdyPodleTextu(*this, kPracSOsobnimCislem, firma, bez, osobniCislo, false, drzitele))
        return qint32(drzitele.size());
    CDaoPrac rs(&GetDatabase());
    return CDaoRowMapper(*this).Count(rs, JiniPracovnici(firma, bez, OsobniCislo(osobniCislo)));
}

void CDaoZulpasDataPracovnik::SetPocitaneObdobiPrac(qint32 firma, qint32 pracovnik,
                                                    const CAoObdobi& obdobi)
{
    NastavPocitaneObdobi(celek(), KlicPracovnika(firma, pracovnik), obdobi);
}

void CDaoZulpasDataPracovnik::SetPocitaneObdobi(qint32 firma, const CAoObdobi& obdobi)
{
    CDaoRowValues key;
    key.Long(kFirmaId, firma);
    NastavPocitaneObdobi(celek(), key, obdobi);
}

QString CDaoZulpasDataPracovnik::GetPracJmenoRadky(qint32 firma, qint32 pracovnik)
{
    CDaoPracJmeno rs(&GetDatabase());
    OpenByPPracovnik(rs, firma, pracovnik);
    QString text;
    if (rs.IsEOF())
        return text;
    AppendRadky3(text, rs.GetCeleJmeno(), rs.m_osobni_cislo, rs.m_prijmeni);
    AppendRadky2(text, rs.m_jmeno, rs.GetTituly());
    return text;
}
