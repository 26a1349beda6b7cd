// The employee's side tables: insurer registrations (POJISTITEL), health-insurer notices
// (HLASENI_ZP), the absence register (PRAC_NEPRIT) and the further personal data (OSDATA).

#include "common/CAoDataCache.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPerson.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPracNepritS.h"
#include "common/CItemSink.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/RadkyPracovnika.h"
#include "db/RadkyPracovnikaZalohou.h"
#include "db/recordsets/PracRecordsets.h"
#include "platform/StringTable.h"

namespace {

// The value of druh_cssz that lets an insurer into the combo filled by FillComboCizPojistitel.
constexpr qint16 kDruhCiziPojistitel = 10;

// Pairs each column with its member once, for reading and writing alike; P decides the direction
// and R is the row. A column added to the table needs one line here, and a wrong name affects
// loading as well as saving. The firm and the employee are not listed, because each call gives
// them as the key.
struct VazbaPojistitele
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("cislo", r.cislo);
        p("stat_kod", r.stat_kod);
        // The fields that go through CisloNeboNull may be NULL in the database, unlike those bound
        // directly. In the program 0 means that there is none, as the test of org_id in
        // FormatNazevPojistitele shows.
        CDaoVazbaRadku::CisloNeboNull(p, "adresa_id", r.adresa_id);
        CDaoVazbaRadku::CisloNeboNull(p, "org_id", r.org_id);
        p("cislo_poj", r.cislo_poj);
        p("druh_cssz", r.druh_cssz);
        p("info_cssz", r.info_cssz);
        CDaoVazbaRadku::CisloNeboNull(p, "nepritkod", r.nepritkod);
        p("pocjed", r.pocjed);
        p("sazba", r.sazba);
        p("hodnota", r.hodnota);
        CDaoVazbaRadku::CisloNeboNull(p, "zdrav_kod", r.zdrav_kod);
        CDaoVazbaRadku::CisloNeboNull(p, "zpsst_kod", r.zpsst_kod);
        p("plati_od", r.plati_od);
        p("plati_do", r.plati_do);
    }
};

// Joins row type, binding and table name for all the POJISTITEL methods below, so that they cannot
// disagree about the columns.
const auto& pojistitele()
{
    return TabulkaRadku<CAoPojistitelS, VazbaPojistitele, "POJISTITEL">();
}

// A notice; the month of its key comes with each call.
struct VazbaHlaseni
{
    // The member mesic of the row is deliberately absent: reading through this binding does not
    // fill it, and LoadHlaseniZP sets it separately. mesic_zad is an ordinary column.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("cislo", r.cislo);
        p("datum", r.datum);
        p("kod", r.kod);
        p("cislo_pojist", r.cislo_pojist);
        p("cislo_pojist1", r.cislo_pojist1);
        p("cizin_pojist", r.cizin_pojist);
        p("cizin_pojist1", r.cizin_pojist1);
        p("zdravpoj_id", r.zdravpoj_id);
        p("informace", r.informace);
        p("plati_od", r.plati_od);
        p("plati_do", r.plati_do);
        p("pocjed", r.pocjed);
        p("sazba", r.sazba);
        p("hodnota", r.hodnota);
        p("mesic_zad", r.mesic_zad);
        p("zruseno", r.zruseno);
    }
};

const auto& hlaseniZP()
{
    return TabulkaRadku<CAoHlaseniZPS, VazbaHlaseni, "HLASENI_ZP">();
}

// Here mesic is an ordinary bound column, whereas in HLASENI_ZP it is part of the key. An update
// can therefore change the month of an absence.
struct VazbaNepritomnosti
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("cislo_ser", r.cislo_ser);
        p("cislo", r.cislo);
        p("kod", r.kod);
        p("mesic", r.mesic);
        p("cislo_pp", r.cislo_pp);
        p("cislo_obj", r.cislo_obj);
        p("hodnota", r.hodnota);
        p("informace", r.informace);
        p("inforauto", r.inforauto);
        p("zacat", r.zacat);
        p("konec", r.konec);
        p("porod", r.porod);
        p("pocet_dny", r.pocet_dny);
        p("nazev_zam", r.nazev_zam);
        p("ickod_zam", r.ickod_zam);
        p("cisdoklad", r.cisdoklad);
    }
};

const auto& nepritomnosti()
{
    return TabulkaRadku<CAoPracNepritS, VazbaNepritomnosti, "PRAC_NEPRIT">();
}

// The further personal data of an employee, one row each.
struct VazbaOsobnichUdaju
{
    // ulozeno is no column. It tells whether the person has a row in OSDATA and is kept by
    // LoadOsdata and InsertOsdata.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("osd_jkov", r.osd_jkov);
        p("osd_vzdel_kod", r.osd_vzdel_kod);
        p("osd_oborv_kod", r.osd_oborv_kod);
        p("osd_skup_ridic", r.osd_skup_ridic);
        p("osd_telefon1", r.osd_telefon1);
        p("osd_telefon1_typ", r.osd_telefon1_typ);
        p("osd_telefon2", r.osd_telefon2);
        p("osd_telefon2_typ", r.osd_telefon2_typ);
        p("osd_vojak", r.osd_vojak);
        p("osdata", r.osdata);
        p("poznamka", r.poznamka);
        p("pracemail", r.pracemail);
        p("praccertp", r.praccertp);
        p("predchozi", r.predchozi);
        p("prech_adr_eldp", r.prech_adr_eldp);
        p("prech_adr", r.prech_adr);
    }
};

const auto& osobniUdaje()
{
    return TabulkaRadku<CAoPerson, VazbaOsobnichUdaju, "OSDATA">();
}

} // namespace

// ---- POJISTITEL ----

void CDaoZulpasDataPracovnik::LoadPojistitel(qint32 firma, qint32 pracovnik,
                                             CBoMzdyStrojPrijemce& stroj)
{
    // Leaves early for an employee with no row in the table, so no recordset is opened; stroj then
    // receives nothing.
    if (BezRadkuPracovnika(GetDatabase(), "POJISTITEL", "pracovnik_id", firma, pracovnik))
        return;
    // Each row goes to stroj as soon as it is read; no list is built here.
    NactiRadkyPracovnika<CDaoPojistitel>(
        celek(), pojistitele(), firma, pracovnik, false,
        [&stroj](const CAoPojistitelS& pojistitel) { stroj.AddPojistitel(pojistitel); });
}

void CDaoZulpasDataPracovnik::InsertPojistitel(qint32 firma, qint32 pracovnik,
                                               const CAoPojistitelS& pojistitel)
{
    pojistitele().Insert(*this, {firma, pracovnik}, pojistitel);
}

// The key comes from the parameters and the new values from pojistitel; precteno, the row as read
// earlier, is handed on to the table binding unchanged.
void CDaoZulpasDataPracovnik::UpdatePojistitel(qint32 firma, qint32 pracovnik,
                                               const CAoPojistitelS& pojistitel,
                                               const CAoPojistitelS* precteno)
{
    pojistitele().Update(*this, {firma, pracovnik}, pojistitel, precteno);
}

// Removes one registration: the row is needed besides the key, because firm and employee alone
// cover all registrations of the employee.
void CDaoZulpasDataPracovnik::DeletePojistitel(qint32 firma, qint32 pracovnik,
                                               const CAoPojistitelS& pojistitel)
{
    pojistitele().Delete(*this, {firma, pracovnik}, pojistitel);
}

// The key without a row takes all registrations of the employee.
void CDaoZulpasDataPracovnik::DeletePojistitelPrac(qint32 firma, qint32 pracovnik)
{
    pojistitele().DeletePodle(*this, {firma, pracovnik});
}

// Gives the state in brackets, a space and the organisation's name. If org_id is 0 or the
// organisation is not in the cache, only the bracket and the trailing space remain.
QString CDaoZulpasDataPracovnik::FormatNazevPojistitele(const CAoPojistitelS& pojistitel,
                                                        const CAoDataCache& cache)
{
    QString text = u'[' + pojistitel.FormatStat(cache) + QStringLiteral("] ");
    if (pojistitel.org_id != 0) {
        if (const CAoOrganAdresa* organizace = cache.GetOrganAdresa(pojistitel.org_id))
            text += organizace->organizace.nazev;
    }
    return text;
}

// Returns the number of insurers added without counting the leading "not given" entry, so 0 means
// that the combo offers no real choice. The parameter pojistitele hides the function of the same
// name in this body.
int CDaoZulpasDataPracovnik::FillComboCizPojistitel(CItemSink* combo,
                                                    const QList<CAoPojistitelS>& pojistitele,
                                                    const CAoDataCache& cache)
{
    AddComboItemTextWord(combo, platform::tr(kTextNezadano), 0);
    int pocet = 0;
    for (const CAoPojistitelS& pojistitel : pojistitele) {
        if (pojistitel.druh_cssz != kDruhCiziPojistitel)
            continue;
        // The entry carries cislo, the number of the registration, and not org_id; 0 is taken by
        // the "not given" entry.
        AddComboItemTextWord(combo, FormatNazevPojistitele(pojistitel, cache), pojistitel.cislo);
        ++pocet;
    }
    return pocet;
}

// ---- HLASENI_ZP ----

void CDaoZulpasDataPracovnik::LoadHlaseniZP(qint32 firma, qint32 pracovnik,
                                            CBoMzdyStrojPrijemce& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "HLASENI_ZP", "pracovnik_id", firma, pracovnik))
        return;
    // Has its own loop instead of NactiRadkyPracovnika, because the month must be taken from the
    // recordset beside the bound columns.
    CDaoHlaseniZP rs(&GetDatabase());
    rs.SetJenHodnoty(true); // read through the binding alone
    // The mode is set before opening, so it already holds for the first row.
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoHlaseniZPS radek = hlaseniZP().Nacti(rs);
        // Has to follow Nacti, which returns the row without its month, and precede AddHlaseniZP,
        // or stroj would get a notice with no valid month. The value is asked for through
        // HodnotaClenu because the recordset is in values-only mode.
        radek.mesic = quint16(rs.HodnotaClenu(rs.m_mesic));
        stroj.AddHlaseniZP(radek);
    }
    rs.Close();
}

// The month parameter completes the key, and hlaseni.mesic is not consulted. The method returns
// nothing, so the caller does not learn from it whether the row was written.
void CDaoZulpasDataPracovnik::InsertHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                                              const CAoHlaseniZPS& hlaseni)
{
    // The notices are rebuilt at every computation; one that the database refuses (a number
    // wider than its column too, as the composed insert refused it) is left out and the
    // computation goes on.
    hlaseniZP().TryInsert(*this, {firma, pracovnik, qint32(mesic)}, hlaseni);
}

// The month is part of the key and not of the bound columns, so an update cannot move a notice to
// another month; that takes a delete and an insert.
void CDaoZulpasDataPracovnik::UpdateHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                                              const CAoHlaseniZPS& radek,
                                              const CAoHlaseniZPS* precteno)
{
    hlaseniZP().Update(*this, {firma, pracovnik, mesic}, radek, precteno);
}

void CDaoZulpasDataPracovnik::DeleteHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                                              const CAoHlaseniZPS& radek)
{
    hlaseniZP().Delete(*this, {firma, pracovnik, mesic}, radek);
}

// Leaves the month out of the key and so removes the employee's notices of every month.
void CDaoZulpasDataPracovnik::DeleteHlaseniZPPrac(qint32 firma, qint32 pracovnik)
{
    hlaseniZP().DeletePodle(*this, {firma, pracovnik});
}

// Removes the notices of all employees of the firm for one month. It goes through the mapper with
// named columns, because the key of the table binding runs firm, employee, month and the employee
// is skipped here.
void CDaoZulpasDataPracovnik::DeleteHlaseniZPMesic(qint32 firma, quint16 mesic)
{
    CDaoRowMapper(*this).Delete(CDaoHlaseniZP(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("mesic", mesic));
}

// ---- PRAC_NEPRIT ----

void CDaoZulpasDataPracovnik::LoadPracNeprit(qint32 firma, qint32 pracovnik,
                                             CBoMzdyStrojPrijemce& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "PRAC_NEPRIT", "pracovnik_id", firma, pracovnik))
        return;
    // The rows arrive in stroj one by one, as with the insurers; months are not filtered here, so
    // the whole register of the employee is loaded.
    NactiRadkyPracovnika<CDaoPracNeprit>(
        celek(), nepritomnosti(), firma, pracovnik, false,
        [&stroj](const CAoPracNepritS& neprit) { stroj.AddPracNeprit(neprit); });
}

void CDaoZulpasDataPracovnik::InsertPracNeprit(qint32 firma, qint32 pracovnik,
                                               const CAoPracNepritS& neprit)
{
    nepritomnosti().Insert(*this, {firma, pracovnik}, neprit);
}

void CDaoZulpasDataPracovnik::UpdatePracNeprit(qint32 firma, qint32 pracovnik,
                                               const CAoPracNepritS& neprit,
                                               const CAoPracNepritS* precteno)
{
    nepritomnosti().Update(*this, {firma, pracovnik}, neprit, precteno);
}

// Takes one absence out of the register, found by the key and the given row; DeletePracNepritPrac
// below clears the register of the employee.
void CDaoZulpasDataPracovnik::DeletePracNeprit(qint32 firma, qint32 pracovnik,
                                               const CAoPracNepritS& neprit)
{
    nepritomnosti().Delete(*this, {firma, pracovnik}, neprit);
}

void CDaoZulpasDataPracovnik::DeletePracNepritPrac(qint32 firma, qint32 pracovnik)
{
    nepritomnosti().DeletePodle(*this, {firma, pracovnik});
}

// ---- OSDATA ----

int CDaoZulpasDataPracovnik::LoadOsdata(qint32 firma, qint32 pracovnik, CAoPerson& person)
{
    // One row an employee; the binding reads every member but `ulozeno`.
    bool nalezeno = false;
    // The last argument before the callback is decided by CistPoRadcichBezBloku, where the other
    // loads pass a fixed false.
    NactiRadkyPracovnika<CDaoOsdata>(celek(), osobniUdaje(), firma, pracovnik,
                                     CistPoRadcichBezBloku(celek()), [&](const CAoPerson& radek) {
                                         // Should more rows come, the first one counts and the
                                         // rest are ignored.
                                         if (nalezeno)
                                             return;
                                         nalezeno = true;
                                         person = radek;
                                         // Must follow the assignment, which replaces the whole
                                         // person including this flag.
                                         person.ulozeno = true;
                                     });
    // 1 if a row was found, otherwise 0. With 0 the caller's person is unchanged, its ulozeno
    // included, so the result has to be checked before the data are used.
    return nalezeno ? 1 : 0;
}

// Does not look at person.ulozeno; the caller chooses between this method and InsertOsdata.
void CDaoZulpasDataPracovnik::UpdateOsdata(qint32 firma, qint32 pracovnik, const CAoPerson& person,
                                           const CAoPerson* precteno)
{
    osobniUdaje().Update(*this, {firma, pracovnik}, person, precteno);
}

void CDaoZulpasDataPracovnik::InsertOsdata(qint32 firma, qint32 pracovnik, CAoPerson& person)
{
    osobniUdaje().Insert(*this, {firma, pracovnik}, person);
    // Set only after the insert has returned; if it throws, the flag keeps its earlier value and
    // the person does not pass for stored.
    person.ulozeno = true;
}

// Kept apart from the table's row binding: this delete runs prepared on every kind, so that a
// failure is fatal on the server kinds too.
void CDaoZulpasDataPracovnik::DeleteOsdata(qint32 firma, qint32 pracovnik)
{
    // The key alone is enough, as an employee has one row. The caller's CAoPerson is not passed
    // in, so its ulozeno stays as it was.
    osobniUdaje().DeletePodle(*this, {firma, pracovnik});
}
