/*
 * Chooses the dialog for an absence by the kind of its component, has the payroll engine prepare
 * the interval and runs the dialog over it. Editing, viewing and deleting share this one path and
 * differ only in the Spusteni record handed down to spustNepritomnost. A new absence is first
 * prefilled from the employee's absence list. After the dialog either the controller is committed
 * or, in delete mode, the engine's removal is called. An engine error while preparing the interval
 * returns before a dialog exists.
 */
#include "forms/NeprOtevreni.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracNepritS.h"
#include "common/CBoNeprS.h"
#include "forms/CUiKNeprDlg.h"
#include "forms/CUiKNeprMAT09Dlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKNeprOCR09Dlg.h"
#include "forms/Nepr09Spolecne.h"
#include "forms/SpustitFormular.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTime.h"

#include <QString>

namespace {

// How the absence dialog runs: read-only, for a change, or in delete mode with the removal.
struct Spusteni
{
    bool jenCteni = false;
    bool smazat = false;
    quint16 cisloPP = 0;
    CBoMzdyStroj* stroj = nullptr;
    // The catalogue that tells the kind of the absence.
    const CBoSlozkyStav* slozky = nullptr;
};

// Delete mode needs both the flag and an absence; otherwise the dialog runs normally. The callback
// holds `jak` by reference, so that record must outlive the dialog. It does, as the callers pass a
// temporary that lives until the whole call returns.
template <class Dlg> int spustNepritomnost(Dlg& dlg, const Spusteni& jak, const CBoNeprS* neprit)
{
    if (jak.smazat && neprit) {
        // The key is taken before the dialog: the removal moves the absences in their list.
        const quint8 odkud = neprit->odkud;
        const quint16 kod = neprit->kod;
        const quint8 cislo = neprit->cislo;
        return SmazatFormularem(dlg, [&jak, odkud, kod, cislo](bool kontrola) {
            return SmazatNepritomnost(*jak.stroj, *jak.slozky, jak.cisloPP, odkud, kod, cislo,
                                      kontrola);
        });
    }
    CAoKontrolaData& kontroler = dlg.GetKontroler();
    const bool jenCteni = jak.jenCteni;
    // Set before exec, so the dialog is already read-only when it appears.
    if (jenCteni)
        kontroler.SetReadOnly(true);
    const int konec = dlg.exec();
    // Browsing to another record or printing the attachment also stores the data; any other way of
    // closing drops the changes.
    if (konec == CUiXKontrolaDlg::kIdOk || konec == CUiXKontrolaDlg::kIdDalsi ||
        konec == CUiXKontrolaDlg::kIdPredchozi || konec == CUiXKontrolaDlg::kIdPriloha) {
        // A failed commit is shown to the clerk here, and the caller still receives the dialog's
        // end code, not the error.
        if (const int kod = dlg.CommitData(); kod != 0)
            kontroler.ShowError(kod);
    }
    return konec;
}

// The absence of the new item's kind that the clerk typed into the employee's absence list
// for these days and that no item of the month pays yet: the new item opens with its days, so
// that the month pays what the list records instead of the clerk typing it a second time.
bool zapsanaNepritomnost(const CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP,
                         const CBoPomerMes* pomerMes, const CAoObdobi& obdobi, CAoPracNepritS& z)
{
    // Without a relation month there are no items to compare with, so nothing is found and `z`
    // stays unfilled.
    return pomerMes && stroj.FindZapsanaNeprit(kod, cisloPP, obdobi, pomerMes->m_neprit, z);
}

void predvyplnit09(const CBoMzdyStroj& stroj, CBoInterval09& interval, quint16 cisloPP)
{
    CAoPracNepritS z;
    if (zapsanaNepritomnost(stroj, interval.m_kod, cisloPP, interval.m_pomerMes,
                            interval.GetMesic(), z)) {
        // The start and end go in before the continuation flag is worked out below, since that
        // flag depends on what precedes the start.
        interval.SetZacatek(z.zacat);
        interval.SetKonec(z.konec);
        if (z.porod.GetStatus() == COleDateTime::valid)
            interval.SetDatumPorodu(z.porod);
        bool cislo = false;
        // The document number is a free text in the list. " 123 " gives 123, while "A12", an empty
        // text and "0" leave the interval's number as it is.
        const quint32 doklad = z.cisdoklad.trimmed().toUInt(&cislo);
        if (cislo && doklad != 0)
            interval.SetDokladCislo(doklad);
    }
    // Runs even when the list holds no matching absence, because the interval's own default start
    // needs its flag too. The local value only satisfies the call.
    qint32 navazuje = 0;
    nepr09::NastavNavazujeNovy(interval, navazuje);
}

void predvyplnit(const CBoMzdyStroj& stroj, CBoInterval& interval, quint16 cisloPP)
{
    CAoPracNepritS z;
    if (!zapsanaNepritomnost(stroj, interval.m_kod, cisloPP, interval.m_pomerMes,
                             interval.m_pracMes ? interval.m_pracMes->GetObdobi() : CAoObdobi(), z))
        return;
    interval.SetOd(z.zacat);
    interval.SetDo(z.konec);
}

template <class Dlg>
int otevri09(CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP, CBoNeprS* neprit,
             const Spusteni& jak, QWidget* parent, const CBoFormKontext& kontext)
{
    CBoInterval09* interval = nullptr;
    // The interval may be used only after a result of 0, hence the return before the prefill and
    // the dialog.
    if (const qint32 chyba = stroj.GetNeprInterval09(interval, kod, cisloPP, neprit); chyba != 0)
        return chyba;
    // Existing absences keep their own days, and viewing must not change anything, so only a new,
    // editable absence is prefilled.
    if (!neprit && !jak.jenCteni)
        predvyplnit09(stroj, *interval, cisloPP);
    Dlg dlg(*interval, kontext, parent);
    // A new absence can always print its attachment.
    dlg.SetPriloha(neprit == nullptr);
    return spustNepritomnost(dlg, jak, neprit);
}

int otevri(CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP, CBoNeprS* neprit, const Spusteni& jak,
           QWidget* parent, const CBoFormKontext& kontext)
{
    const CBoSlozkyStav& slozky = *jak.slozky;
    // The three 2009 kinds work on a CBoInterval09; whatever passes all three tests gets the older
    // CBoInterval and its dialog.
    if (slozky.IsNemocDavka(kod))
        return otevri09<CUiKNeprNemoc09Dlg>(stroj, kod, cisloPP, neprit, jak, parent, kontext);
    if (slozky.IsOcrDavka(kod))
        return otevri09<CUiKNeprOCR09Dlg>(stroj, kod, cisloPP, neprit, jak, parent, kontext);
    if (slozky.IsMaterDavka(kod))
        return otevri09<CUiKNeprMAT09Dlg>(stroj, kod, cisloPP, neprit, jak, parent, kontext);
    CBoInterval* interval = nullptr;
    if (const qint32 chyba = stroj.GetNeprInterval(interval, kod, cisloPP, neprit); chyba != 0)
        return chyba;
    if (!neprit && !jak.jenCteni)
        predvyplnit(stroj, *interval, cisloPP);
    CUiKNeprDlg dlg(*interval, kontext, parent);
    return spustNepritomnost(dlg, jak, neprit);
}

} // namespace

int OtevriNepritomnost(CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP, CBoNeprS* neprit,
                       bool jenCteni, QWidget* parent, const CBoFormKontext& kontext)
{
    return otevri(stroj, kod, cisloPP, neprit,
                  Spusteni{jenCteni, false, cisloPP, &stroj, &kontext.GetSlozkyStav()}, parent,
                  kontext);
}

qint32 SmazatNepritomnost(CBoMzdyStroj& stroj, const CBoSlozkyStav& slozky, quint16 cisloPP,
                          quint8 odkud, quint16 kod, quint8 cislo, bool kontrola)
{
    // Only the sickness takes the 2009 removal. Care and maternity use the other one, although
    // their dialogs are those of the 2009 rules.
    if (slozky.IsNemocDavka(kod))
        return stroj.DeleteNeprPomer09(cisloPP, odkud, kod, cislo, kontrola);
    return stroj.DeleteNeprPomer(cisloPP, odkud, kod, cislo, kontrola);
}

int SmazatNepritomnostFormularem(CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP,
                                 CBoNeprS& neprit, QWidget* parent, const CBoFormKontext& kontext)
{
    // `neprit` is a reference, so its address is never null and the delete branch of
    // spustNepritomnost is certain to be taken.
    return otevri(stroj, kod, cisloPP, &neprit,
                  Spusteni{false, true, cisloPP, &stroj, &kontext.GetSlozkyStav()}, parent,
                  kontext);
}
