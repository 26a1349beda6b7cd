/*
 * Lays out the weeks and the birth date of a maternity absence and binds them to the controller
 * between the shared start, document, end and cost rules, with both edits going through the
 * controller's Zmen methods.
 */
#include "forms/CUiKNeprMAT09Dlg.h"

CUiKNeprMAT09Dlg::CUiKNeprMAT09Dlg(CBoInterval09& interval, const CBoFormKontext& kontext,
                                   QWidget* parent)
    : CUiKNepr09ZakladDlg(
          kIdd, interval, kontext, parent,
          {{nepr09::kIdTydny, u"Týdnů:", 'c'}, {kIdDatumPorodu, u"Skutečné datum porodu:", 'e'}},
          {})
{
}

void CUiKNeprMAT09Dlg::RegisterControls()
{
    RegisterZacatek();
    CBoKNeprMAT09Wiz& d = m_mapa.GetData();
    // The callback passes the exchanged member itself to the controller's change method.
    m_mapa.AddZmena(nepr09::kIdTydny, 54, &d.m_tydny, [](K& k) { return k.ZmenTydny(k.m_tydny); });
    m_mapa.AddZmena(kIdDatumPorodu, 11, &d.m_datumPorodu,
                    [](K& k) { return k.ZmenDatumPorodu(k.m_datumPorodu); });
    RegisterDoklad(kZpravaDoklad);
    RegisterKonec(0);
    RegisterNaklady();
}

void CUiKNeprMAT09Dlg::UpdateVlastni(CBoKNeprMAT09Wiz&)
{
    // The birth date must lie within the absence, so it waits for both dates.
    m_mapa.SetDisabled(kIdDatumPorodu, ChybiDatum());
}
