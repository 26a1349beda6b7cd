// The columns and item filters of user-defined reports: SESTAVY_UZIV and SESTAVY_FILTR.

#include "common/CAoUSestSloupec.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/SestavyRecordsets.h"

namespace {

CDaoRowValues sloupecKlic(qint32 firma, quint16 kodLst, const CAoUSestSloupec& s)
{
    return CDaoRowValues()
        .Long("firma_id", firma)
        .Word("kod_lst", kodLst)
        .Short("kod_detail", s.kod_detail)
        .Long("navesti_id", s.navesti_id)
        .Byte("poradi", s.poradi);
}

CDaoRowValues filtrKlic(qint32 firma, const CAoFiltrPolozka& p)
{
    return CDaoRowValues()
        .Word("kod_lst", p.kod_lst)
        .Long("firma_id", firma)
        .Byte("poradi", p.poradi)
        .Byte("typ_filtru", p.typ_filtru);
}

CDaoRowValues filtrHodnoty(const CAoFiltrPolozka& p)
{
    return CDaoRowValues()
        .Short("typ_vyberu", p.typ_vyberu)
        .Byte("kategorie", p.kategorie)
        .Byte("druh", p.druh)
        .Word("kod_polozky", p.kod_polozky)
        .Word("kod_begin", p.kod_begin)
        .Word("kod_end", p.kod_end)
        .Long("zapocty", p.zapocty)
        .Long("sazba_pr", p.sazba_pr);
}

CAoFiltrPolozka filtrPolozka(const CDaoSestavyFiltr& rs)
{
    return CAoFiltrPolozka(quint16(rs.m_kod_lst), rs.m_poradi, rs.m_typ_filtru, rs.m_typ_vyberu,
                           rs.m_kategorie, rs.m_druh, quint16(rs.m_kod_polozky),
                           quint16(rs.m_kod_begin), quint16(rs.m_kod_end), rs.m_zapocty,
                           rs.m_sazba_pr);
}

const QString kRazeniFiltru = QStringLiteral("[typ_filtru], [poradi]");

} // namespace

int CDaoZulpasData::LoadSestavaSloupce(quint16 kodLst, std::vector<CAoUSestSloupec>& sloupce)
{
    CDaoSestUDetaily rs(&GetDatabase());
    OpenByKodLst(rs, aktualniFirma(), kodLst, QStringLiteral("[poradi]"));
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet)
        sloupce.emplace_back(rs.m_format, quint32(rs.m_info), rs.m_kod_detail, rs.m_navesti_id,
                             rs.m_poradi, rs.m_sirka, rs.m_sirka_exp, rs.m_text_nadpisu,
                             rs.m_text_obsahu, rs.m_hod_mesic, rs.m_hod_oprava, rs.m_hod_seznam,
                             rs.m_text_xmlattr, rs.m_text_xmlnode);
    return pocet;
}

void CDaoZulpasData::InsertSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& s)
{
    CDaoSestUDetaily table(nullptr);
    CDaoRowMapper(*this).Insert(table,
                                CDaoRowValues()
                                    .Long("firma_id", aktualniFirma())
                                    .Byte("format", s.format)
                                    .Long("info", qint32(s.info))
                                    .Short("kod_detail", s.kod_detail)
                                    .Word("kod_lst", kodLst)
                                    .Long("navesti_id", s.navesti_id)
                                    .Byte("poradi", s.poradi),
                                CDaoRowValues()
                                    .Short("sirka", s.sirka)
                                    .Short("hod_mesic", s.hod_mesic)
                                    .Short("hod_oprava", s.hod_oprava)
                                    .Short("hod_seznam", s.hod_seznam)
                                    .Short("sirka_exp", s.sirka_exp)
                                    .Text("text_nadpisu", s.text_nadpisu)
                                    .Text("text_obsahu", s.text_obsahu)
                                    .Text("text_xmlattr", s.text_xmlattr)
                                    .Text("text_xmlnode", s.text_xmlnode));
}

void CDaoZulpasData::UpdateSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& stary,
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

void CDaoZulpasData::DeleteSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& sloupec)
{
    CDaoSestUDetaily table(nullptr);
    CDaoRowMapper(*this).Delete(table, sloupecKlic(aktualniFirma(), kodLst, sloupec),
                                CDaoRowMapper::Runner::Prepared);
}

int CDaoZulpasData::InsertSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka)
{
    CDaoSestavyFiltr table(nullptr);
    CDaoRowMapper(*this).Insert(table, filtrKlic(firma, polozka), filtrHodnoty(polozka));
    return 0;
}

void CDaoZulpasData::UpdateSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka)
{
    CDaoSestavyFiltr table(nullptr);
    CDaoRowMapper(*this).Update(table, filtrKlic(firma, polozka), filtrHodnoty(polozka));
}

void CDaoZulpasData::DeleteSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka)
{
    CDaoSestavyFiltr table(nullptr);
    CDaoRowMapper(*this).Delete(table, filtrKlic(firma, polozka));
}

int CDaoZulpasData::LoadSestavaFiltry(quint16 kodLst, qint32 firma, CAoFiltrPolozky& typ1,
                                      CAoFiltrPolozky& typ2)
{
    CDaoSestavyFiltr rs(&GetDatabase());
    OpenFiltrByKodLst(rs, kodLst, firma, kRazeniFiltru);
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet) {
        if (rs.m_typ_filtru == 1)
            typ1.push_back(filtrPolozka(rs));
        else if (rs.m_typ_filtru == 2)
            typ2.push_back(filtrPolozka(rs));
    }
    return pocet;
}

int CDaoZulpasData::LoadSestavaFiltryByTyp(quint16 kodLst, qint32 firma,
                                           CAoFiltrPolozkyByTyp& filtry)
{
    CDaoSestavyFiltr rs(&GetDatabase());
    OpenFiltrByKodLst(rs, kodLst, firma, kRazeniFiltru);
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet)
        filtry[rs.m_typ_filtru].push_back(filtrPolozka(rs));
    return pocet;
}
