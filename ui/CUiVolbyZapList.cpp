/*
 * Asks for the options of the certificates in a dialog and copies them into the caller's
 * structure. ZvolitZapList uses that structure both ways: its months preset the dialog, and all
 * its values are replaced only on confirming, so a cancelled dialog leaves them as they were.
 */
#include "ui/CUiVolbyZapList.h"

#include "common/CAoPomeryVyber.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/ZdrojePotvrzeni.h"
#include "ui/CUiVyberZapList.h"

#include <QWidget>

CUiVolbyZapList::CUiVolbyZapList(QObject* vlastnik, const CBoFormKontext& kontext, QWidget* okno)
    : QObject(vlastnik), CUiKontextOkna(kontext), m_okno(okno)
{
}

bool CUiVolbyZapList::ZvolitZapList(qint32 pracovnik, const std::vector<CAoObdobi>& mesice,
                                    CAoVolbyZapList& volby)
{
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    CAoPomeryVyber pomery;
    // The relations are loaded for the final month passed in, before the dialog can change it.
    if (pracovnik != 0 && stav && Kontext().GetData<CDaoZulpasDataPracovnik>())
        Kontext().GetData<CDaoZulpasDataPracovnik>()->LoadPomeryVyber(stav->GetFirma(), pracovnik,
                                                                      volby.po, pomery);
    // Employee 0 gives the dialog no list at all, while an employee whose relations could not be
    // loaded gives an empty one.
    CUiVyberZapList dialog(pracovnik != 0 ? &pomery : nullptr, m_okno);
    dialog.SetObdobi(mesice, volby.od, volby.po);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    volby.od = dialog.GetOd();
    volby.po = dialog.GetDo();
    // Range 0 of the dialog stands for the ended relations only.
    volby.ukoncene = dialog.GetRozsah() == 0;
    volby.pomery = dialog.GetVybranePomery();
    return true;
}

void RegisterZdrojePotvrzeniOkno(CBoZdrojeTovarna& tovarna, QObject* vlastnik,
                                 const CBoFormKontext& kontext, QWidget* okno)
{
    RegisterZdrojePotvrzeni(tovarna, new CUiVolbyZapList(vlastnik, kontext, okno));
}
