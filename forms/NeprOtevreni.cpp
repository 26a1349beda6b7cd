#include "forms/NeprOtevreni.h"

#include "forms/CUiKNeprDlg.h"
#include "forms/CUiKNeprMAT09Dlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKNeprOCR09Dlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

int spustNepritomnost(CUiXKontrolaDlg& dlg, CAoKontrolaData& kontroler, bool jenCteni)
{
    if (jenCteni)
        kontroler.SetReadOnly(true);
    const int konec = dlg.exec();
    if (konec == CUiXKontrolaDlg::kIdOk || konec == CUiXKontrolaDlg::kIdDalsi ||
        konec == CUiXKontrolaDlg::kIdPredchozi || konec == CUiXKontrolaDlg::kIdPriloha) {
        if (const int kod = dlg.CommitData(); kod != 0)
            kontroler.ShowError(kod);
    }
    return konec;
}

template <class Dlg>
int otevri09(CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP, CBoNeprS* neprit, bool jenCteni,
             QWidget* parent)
{
    CBoInterval09* interval = nullptr;
    if (const qint32 chyba = stroj.GetNeprInterval09(interval, kod, cisloPP, neprit); chyba != 0)
        return chyba;
    Dlg dlg(*interval, parent);
    // A new absence can always print its attachment.
    dlg.SetPriloha(neprit == nullptr);
    return spustNepritomnost(dlg, dlg.GetKontroler(), jenCteni);
}

} // namespace

int OtevriNepritomnost(CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP, CBoNeprS* neprit,
                       bool jenCteni, QWidget* parent)
{
    const CBoSlozkyStav& slozky = CBoCasovyStav::GetSlozkyStav();
    if (slozky.IsNemocDavka(kod))
        return otevri09<CUiKNeprNemoc09Dlg>(stroj, kod, cisloPP, neprit, jenCteni, parent);
    if (slozky.IsOcrDavka(kod))
        return otevri09<CUiKNeprOCR09Dlg>(stroj, kod, cisloPP, neprit, jenCteni, parent);
    if (slozky.IsMaterDavka(kod))
        return otevri09<CUiKNeprMAT09Dlg>(stroj, kod, cisloPP, neprit, jenCteni, parent);
    CBoInterval* interval = nullptr;
    if (const qint32 chyba = stroj.GetNeprInterval(interval, kod, cisloPP, neprit); chyba != 0)
        return chyba;
    CUiKNeprDlg dlg(*interval, parent);
    return spustNepritomnost(dlg, dlg.GetKontroler(), jenCteni);
}
