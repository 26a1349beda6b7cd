/*
 * Lays out and binds the absence for the care of a family member: the earlier days of care, the
 * benefit type and the single-parent box go to the controller through its Zmen methods, between
 * the shared rules for start, document, end and costs.
 */
#include "forms/CUiKNeprOCR09Dlg.h"

CUiKNeprOCR09Dlg::CUiKNeprOCR09Dlg(CBoInterval09& interval, const CBoFormKontext& kontext,
                                   QWidget* parent)
    : CUiKNepr09ZakladDlg(
          kIdd, interval, kontext, parent,
          {{kIdDnyPred, u"Počet dní ošetřování před začátkem: Počet kalendářních dnů:", 'e'}},
          {{nepr09::kIdTyp, u"Typ Ošetřovného:", 'c'},
           {kIdOsamely,
            u"(Ošetřovné) - Osamělý pracovník, pečující trvale o nezletilé dítě "
            u"(platí se 16 dní)",
            'x'}})
{
}

void CUiKNeprOCR09Dlg::RegisterControls()
{
    RegisterZacatek();
    CBoKNeprOCR09Wiz& d = m_mapa.GetData();
    m_mapa.AddZmena(
        kIdDnyPred, 7, &d.m_dnyPred, [](K& k) { return k.ZmenDnyPred(k.m_dnyPred); }, 0, 1);
    RegisterDoklad(kZpravaDoklad);
    m_mapa.AddZmena(nepr09::kIdTyp, 53, &d.m_typOcr, [](K& k) { return k.ZmenTypOcr(k.m_typOcr); });
    m_mapa.AddZmena(kIdOsamely, 80, &d.m_osamely,
                    [](K& k) { return k.ZmenOsamely(k.m_osamely != 0); });
    RegisterKonec(kStavLocked);
    RegisterNaklady();
}

void CUiKNeprOCR09Dlg::UpdateVlastni(CBoKNeprOCR09Wiz&)
{
    // The days before the start stay disabled while a date of the absence is missing.
    m_mapa.SetDisabled(kIdDnyPred, ChybiDatum());
}
