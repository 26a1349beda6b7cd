/*
 * Copies the employee pre-selection between the stored filter and the values its sheet edits, one
 * function for each direction. Both copy field by field without checks, so a criterion added to
 * one must be added to the other or it is lost on the way back. A round trip needs the same po2008
 * in both calls.
 */
#include "app/PracPredvyberFiltr.h"

#include "app/CAoPracVyberFiltr.h"

CBoPracPredvyber::Hodnoty PredvyberZFiltru(const CAoPracVyberFiltr& filtr, bool po2008)
{
    CBoPracPredvyber::Hodnoty h;
    h.jmeno = filtr.m_jmeno;
    h.rCislo = filtr.m_rCislo;
    h.osCisla = filtr.m_osCisla;
    h.pkCisla = filtr.m_pkCisla;
    // The values hold a single kind, so the filter's other kind field does not reach the sheet.
    h.druh = po2008 ? filtr.m_druh07 : filtr.m_druh;
    h.utvar = filtr.m_utvar;
    h.zdroj = filtr.m_zdroj;
    h.stredisko = filtr.m_stredisko;
    h.cinnost = filtr.m_cinnost;
    h.zakazka = filtr.m_zakazka;
    h.prUkonceno = filtr.m_prUkonceno;
    h.presVlastni = filtr.m_presVlastni;
    h.prZacat1 = filtr.m_prZacat1;
    h.prZacat2 = filtr.m_prZacat2;
    h.prZKAndOr = filtr.m_prZKAndOr;
    h.prKonec1 = filtr.m_prKonec1;
    h.prKonec2 = filtr.m_prKonec2;
    h.prZamPOd = filtr.m_prZamPOd;
    h.prZamPDo = filtr.m_prZamPDo;
    h.tridit = filtr.m_tridit;
    h.descending = filtr.m_descending;
    h.negVyber = filtr.m_negVyber;
    return h;
}

// Changes the filter in place: the kind field that po2008 does not pick keeps its former value.
void PredvyberDoFiltru(const CBoPracPredvyber::Hodnoty& h, bool po2008, CAoPracVyberFiltr& filtr)
{
    filtr.m_jmeno = h.jmeno;
    filtr.m_rCislo = h.rCislo;
    filtr.m_osCisla = h.osCisla;
    filtr.m_pkCisla = h.pkCisla;
    (po2008 ? filtr.m_druh07 : filtr.m_druh) = h.druh;
    filtr.m_utvar = h.utvar;
    filtr.m_zdroj = h.zdroj;
    filtr.m_stredisko = h.stredisko;
    filtr.m_cinnost = h.cinnost;
    filtr.m_zakazka = h.zakazka;
    filtr.m_prUkonceno = h.prUkonceno;
    filtr.m_presVlastni = h.presVlastni;
    filtr.m_prZacat1 = h.prZacat1;
    filtr.m_prZacat2 = h.prZacat2;
    filtr.m_prZKAndOr = h.prZKAndOr;
    filtr.m_prKonec1 = h.prKonec1;
    filtr.m_prKonec2 = h.prKonec2;
    filtr.m_prZamPOd = h.prZamPOd;
    filtr.m_prZamPDo = h.prZamPDo;
    filtr.m_tridit = h.tridit;
    filtr.m_descending = h.descending;
    filtr.m_negVyber = h.negVyber;
}
