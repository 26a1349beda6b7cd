/*
 * Puts the insurance reports' questions to the user: a method builds a modal dialog, hands it what
 * the caller and the window context supply, runs it and passes the choices back. The bool methods
 * write to their reference arguments only after OK, so a cancelled dialog leaves the caller's
 * options as they were. The two kinds of notice share one template, and the two forms of the
 * record sheet share `zvolitReldp`. The month of the dialogs' date settings comes from the
 * configuration only while a period state exists; without one the dialogs get a null parameter.
 */
#include "ui/CUiVolbyZdroju.h"

#include "common/CAoPomeryVyber.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "ui/CUiSestVybObdPrijSSP.h"
#include "ui/CUiVyberELDP09.h"
#include "ui/CUiVyberOznamSocp.h"
#include "ui/CUiVyberRegistrCSSZ.h"
#include "ui/CUiVyberZmenyZP.h"

#include <memory>

// Both dates are pure outputs: the dialog is not given their incoming values, and after a cancel
// they still hold them.
bool CUiVolbyZdroju::ZvolitIntervalZmenZP(COleDateTime& od, COleDateTime& do_)
{
    const CAoParamDDX* param =
        Kontext().GetCasovyStav() ? &Kontext().GetKonfig().GetParamDDX() : nullptr;
    CUiVyberZmenyZP dialog(param, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    od = dialog.GetDatumOd();
    do_ = dialog.GetDatumDo();
    return true;
}

qint32 CUiVolbyZdroju::ZvolitObdobiPrijSSP(const QString& titulek,
                                           const std::map<qint32, QString>& obdobi)
{
    CUiSestVybObdPrijSSP dialog(m_parent);
    dialog.SetObdobi(titulek, obdobi);
    // The chosen entry counts however the dialog is closed.
    dialog.exec();
    return dialog.GetVybrano();
}

// Unlike `ZvolitObdobiPrijSSP`, closing without OK discards the choice and yields 0. A caller
// therefore cannot tell a cancel from an accepted choice whose value is 0.
qint32 CUiVolbyZdroju::ZvolitObdobiPrijSSPPotvrzene(const QString& titulek,
                                                    const std::map<qint32, QString>& obdobi)
{
    CUiSestVybObdPrijSSP dialog(m_parent);
    dialog.SetObdobi(titulek, obdobi);
    return dialog.exec() == QDialog::Accepted ? dialog.GetVybrano() : 0;
}

namespace {

// The dialog of a notice report over the relations of the run's only employee (none for
// several), offering the period in use; the results go to `prevzit` after OK.
template <class Dialog, class Volby, class Prevzit>
bool zvolitOznam(const CBoFormKontext& kontext, QWidget* parent, qint32 pracovnik,
                 const CAoObdobi& od, const CAoObdobi& do_, Volby& volby, Prevzit&& prevzit)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    const CAoParamDDX* param = stav ? &kontext.GetKonfig().GetParamDDX() : nullptr;
    CAoPomeryVyber pomery;
    // The relations need an employee, a state to supply the firm, and the data object. If one of
    // the last two is missing while an employee is given, the dialog still gets a pointer, to a
    // `pomery` that nothing was loaded into, and not the null that stands for several employees.
    if (pracovnik != 0 && stav && kontext.GetData<CDaoZulpasDataPracovnik>())
        kontext.GetData<CDaoZulpasDataPracovnik>()->LoadPomeryVyber(stav->GetFirma(), pracovnik, od,
                                                                    pomery);
    Dialog dialog(pracovnik != 0 ? &pomery : nullptr, param, parent);
    // The one month offered is the period in use.
    const CAoObdobi vUziti = stav ? stav->GetObdobiVUziti() : od;
    dialog.SetObdobi({vUziti}, od, do_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // These five fields have the same names in both option types, which is what lets one template
    // serve both notices.
    volby.akce = dialog.GetAkce();
    volby.datum = dialog.GetDatum();
    volby.filtr = dialog.IsFiltr();
    volby.budouci = dialog.IsBudouci();
    volby.pomery = dialog.GetVybranePomery();
    // The item boxes differ between the notices, so the callback copies them; it has to run here,
    // while the dialog still exists.
    prevzit(dialog);
    return true;
}

} // namespace

bool CUiVolbyZdroju::ZvolitOznamSocp(qint32 pracovnik, const CAoObdobi& od, const CAoObdobi& do_,
                                     CAoVolbyOznamSocp& volby)
{
    return zvolitOznam<CUiVyberOznamSocp>(
        Kontext(), m_parent, pracovnik, od, do_, volby, [&volby](const CUiVyberOznamSocp& dialog) {
            // The boxes are collected in the dialog's own order; turning that order into the
            // option fields is left to `SetPolozkyDialogu`.
            std::array<bool, CAoVolbyOznamSocp::kPolozekDialogu> boxy{};
            for (int i = 0; i < CAoVolbyOznamSocp::kPolozekDialogu; ++i)
                boxy[i] = dialog.GetPolozka(i);
            volby.SetPolozkyDialogu(boxy);
        });
}

bool CUiVolbyZdroju::ZvolitRegistrCSSZ(qint32 pracovnik, const CAoObdobi& od, const CAoObdobi& do_,
                                       CAoVolbyRegistrCSSZ& volby)
{
    return zvolitOznam<CUiVyberRegistrCSSZ>(Kontext(), m_parent, pracovnik, od, do_, volby,
                                            [&volby](const CUiVyberRegistrCSSZ& dialog) {
                                                // The register takes the items 0 to 30; the rest
                                                // only drive the dialog.
                                                for (int i = 0; i < CAoVolbyRegistrCSSZ::kPolozek;
                                                     ++i)
                                                    volby.polozky[i] = dialog.GetPolozka(i);
                                            });
}

bool CUiVolbyZdroju::ZvolitReldp09(qint32 pracovnik, CAoVolbyReldp09& volby)
{
    return zvolitReldp(pracovnik, volby, false);
}

bool CUiVolbyZdroju::ZvolitEldp04(qint32 pracovnik, CAoVolbyReldp09& volby)
{
    return zvolitReldp(pracovnik, volby, true);
}

// `volby` works both ways: its months, archive year, type and option flags seed the dialog, and
// after OK the choices overwrite them, except the offered months and the archive year. The
// correction date is output only, as the dialog starts with a null date whatever `volby.oprava`
// holds.
bool CUiVolbyZdroju::zvolitReldp(qint32 pracovnik, CAoVolbyReldp09& volby, bool starsi)
{
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    const CAoParamDDX* param = stav ? &Kontext().GetKonfig().GetParamDDX() : nullptr;
    // Must be declared before the dialog: the dialog keeps the pointer and reads the relations
    // again on every load, so they have to outlive it.
    CAoPomeryVyber pomery;
    // The load happens once, with the proposed from month; choosing another month in the dialog
    // does not repeat it.
    if (pracovnik != 0 && stav && Kontext().GetData<CDaoZulpasDataPracovnik>())
        Kontext().GetData<CDaoZulpasDataPracovnik>()->LoadPomeryVyber(stav->GetFirma(), pracovnik,
                                                                      volby.od, pomery);
    // The older form offers the retroactive types too.
    std::unique_ptr<CUiVyberELDP09> okno =
        starsi
            ? std::make_unique<CUiVyberELDP04>(pracovnik != 0 ? &pomery : nullptr, param, m_parent)
            : std::make_unique<CUiVyberELDP09>(pracovnik != 0 ? &pomery : nullptr, param, m_parent);
    CUiVyberELDP09& dialog = *okno;
    dialog.SetObdobi(volby.nabidka, volby.od, volby.po);
    dialog.SetArchivRok(volby.archivRok);
    // The flags travel by position alone, in the order of `kIdcVolby`, and are read back below in
    // the same order: index 1 is `oznaceniCSSZ` both ways. Reordering one side would silently swap
    // options.
    dialog.SetVolby({volby.filtrTyp, volby.oznaceniCSSZ, volby.rozdelitDruhy, volby.filtrUzivatel,
                     volby.filtrVse},
                    volby.eldp_typ, InitDatumNull());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const std::array<bool, 5>& v = dialog.GetVolby();
    volby.filtrTyp = v[0];
    volby.oznaceniCSSZ = v[1];
    volby.rozdelitDruhy = v[2];
    volby.filtrUzivatel = v[3];
    volby.filtrVse = v[4];
    volby.eldp_typ = dialog.GetTyp();
    volby.oprava = dialog.GetOprava();
    volby.pomery = dialog.GetVybranePomery();
    volby.od = dialog.GetOd();
    volby.po = dialog.GetDo();
    return true;
}
