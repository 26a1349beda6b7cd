// The columns and item filters of user-defined reports: SESTAVY_UZIV and SESTAVY_FILTR.

#include "common/CAoUSestSloupec.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/SestavyRecordsets.h"

namespace {

// Loads and edits the columns and item filters of user-defined reports, with each row stored below
// its firm and report code. Loading, inserting and deleting go through one table binding per row
// type, so these operations share a single list of column names. Changing a report column is the
// exception: it needs the old record to find the row and the new one to fill it, so it builds its
// key and values by hand. The loaders append to the caller's containers and return the number of
// rows read.
CDaoRowValues sloupecKlic(qint32 firma, quint16 kodLst, const CAoUSestSloupec& s)
{
    return CDaoRowValues()
        .Long("firma_id", firma)
        .Word("kod_lst", kodLst)
        .Short("kod_detail", s.kod_detail)
        .Long("navesti_id", s.navesti_id)
        .Byte("poradi", s.poradi);
}

// A column of a user report below its firm and report code.
struct VazbaSloupceSestavy
{
    // A field added here is read, inserted and used by the delete call through the same list, but
    // UpdateSestavaSloupec names its columns itself and has to be extended separately.
    template <class P, class R> void operator()(P& p, R& s) const
    {
        p("format", s.format);
        p("info", s.info);
        p("kod_detail", s.kod_detail);
        p("navesti_id", s.navesti_id);
        p("poradi", s.poradi);
        p("sirka", s.sirka);
        p("hod_mesic", s.hod_mesic);
        p("hod_oprava", s.hod_oprava);
        p("hod_seznam", s.hod_seznam);
        p("sirka_exp", s.sirka_exp);
        p("text_nadpisu", s.text_nadpisu);
        p("text_obsahu", s.text_obsahu);
        p("text_xmlattr", s.text_xmlattr);
        p("text_xmlnode", s.text_xmlnode);
    }
};

// Gives all users of the table the same combination of row type, binding and table name. Firm and
// report code are not in the binding and are passed in front of the row.
const auto& sloupceSestavy()
{
    return TabulkaRadku<CAoUSestSloupec, VazbaSloupceSestavy, "SESTAVY_UZIV">();
}

// An item filter below its firm.
struct VazbaFiltruSestavy
{
    template <class P, class R> void operator()(P& p, R& f) const
    {
        p("kod_lst", f.kod_lst);
        p("poradi", f.poradi);
        p("typ_filtru", f.typ_filtru);
        p("typ_vyberu", f.typ_vyberu);
        p("kategorie", f.kategorie);
        p("druh", f.druh);
        p("kod_polozky", f.kod_polozky);
        p("kod_begin", f.kod_begin);
        p("kod_end", f.kod_end);
        p("zapocty", f.zapocty);
        p("sazba_pr", f.sazba_pr);
    }
};

const auto& filtrySestavy()
{
    return TabulkaRadku<CAoFiltrPolozka, VazbaFiltruSestavy, "SESTAVY_FILTR">();
}

const QString kRazeniFiltru = QStringLiteral("[typ_filtru], [poradi]");

} // namespace

// Appends in the order of poradi without clearing the vector, so the result counts only the rows
// added by this call.
int CDaoZulpasDataSestavy::LoadSestavaSloupce(quint16 kodLst, std::vector<CAoUSestSloupec>& sloupce)
{
    CDaoSestUDetaily rs(&GetDatabase());
    OpenByKodLst(rs, aktualniFirma(), kodLst, QStringLiteral("[poradi]"));
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet)
        sloupce.push_back(sloupceSestavy().Nacti(rs));
    return pocet;
}

void CDaoZulpasDataSestavy::InsertSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& s)
{
    sloupceSestavy().Insert(*this, {aktualniFirma(), kodLst}, s);
}

// The row is found by the old key fields, and the new ones are among the written values, so a
// column can be moved as well as edited. With stary.poradi 2 and novy.poradi 3, the row stored at
// 2 becomes the one at 3. Passing the new record as stary would look for a row that does not exist
// yet.
void CDaoZulpasDataSestavy::UpdateSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& stary,
                                                 const CAoUSestSloupec& novy)
{
    CDaoSestUDetaily table(nullptr);
    CDaoRowMapper(*this).Update(table, sloupecKlic(aktualniFirma(), kodLst, stary),
                                CDaoRowValues()
                                    .Byte("format", novy.format)
                                    .Long("info", qint32(novy.info))
                                    .Short("sirka", novy.sirka)
                                    .Short("hod_mesic", novy.hod_mesic)
                                    .Short("hod_oprava", novy.hod_oprava)
                                    .Short("hod_seznam", novy.hod_seznam)
                                    .Short("sirka_exp", novy.sirka_exp)
                                    .Text("text_nadpisu", novy.text_nadpisu)
                                    .Text("text_obsahu", novy.text_obsahu)
                                    .Text("text_xmlattr", novy.text_xmlattr)
                                    .Text("text_xmlnode", novy.text_xmlnode)
                                    .Short("kod_detail", novy.kod_detail)
                                    .Long("navesti_id", novy.navesti_id)
                                    .Byte("poradi", novy.poradi));
}

// The caller passes the column as it is stored, since the row to delete is identified from its
// fields together with the current firm and report code.
void CDaoZulpasDataSestavy::DeleteSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& sloupec)
{
    sloupceSestavy().Delete(*this, {aktualniFirma(), kodLst}, sloupec);
}

// The result is 0 on every normal return; it is neither a row count nor a new identifier.
int CDaoZulpasDataSestavy::InsertSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka)
{
    filtrySestavy().Insert(*this, {firma}, polozka);
    return 0;
}

// One record supplies both the key and the new values, unlike the column update with its old and
// new record. A changed key field would therefore address a different row.
void CDaoZulpasDataSestavy::UpdateSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka)
{
    filtrySestavy().Update(*this, {firma}, polozka);
}

void CDaoZulpasDataSestavy::DeleteSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka)
{
    filtrySestavy().Delete(*this, {firma}, polozka);
}

// Splits the filters by type into two lists. The query sorts by type and then by poradi, so each
// list keeps the order of poradi. Rows of other types are counted but not stored: types 1, 1, 2
// and 3 return 4 and add two entries to typ1 and one to typ2.
int CDaoZulpasDataSestavy::LoadSestavaFiltry(quint16 kodLst, qint32 firma, CAoFiltrPolozky& typ1,
                                             CAoFiltrPolozky& typ2)
{
    CDaoSestavyFiltr rs(&GetDatabase());
    OpenFiltrByKodLst(rs, kodLst, firma, kRazeniFiltru);
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet) {
        if (rs.m_typ_filtru == 1)
            typ1.push_back(filtrySestavy().Nacti(rs));
        else if (rs.m_typ_filtru == 2)
            typ2.push_back(filtrySestavy().Nacti(rs));
    }
    return pocet;
}

// Reads the same rows in the same order as LoadSestavaFiltry but keeps those of every type, each
// under its own typ_filtru, so here the count equals the number of filters added.
int CDaoZulpasDataSestavy::LoadSestavaFiltryByTyp(quint16 kodLst, qint32 firma,
                                                  CAoFiltrPolozkyByTyp& filtry)
{
    CDaoSestavyFiltr rs(&GetDatabase());
    OpenFiltrByKodLst(rs, kodLst, firma, kRazeniFiltru);
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet)
        filtry[rs.m_typ_filtru].push_back(filtrySestavy().Nacti(rs));
    return pocet;
}
