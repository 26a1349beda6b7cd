#pragma once

#include "reports/CBoZdrojPotvrzObdobi.h"
#include "ui/CUiKontextOkna.h"

#include <QObject>

class QWidget;

// The period certificates' options from the dialog "Nastavení sestavy při ukončení poměru"
// (16049): the months, whether only the ended relations are covered and, for a run of one
// employee, the ticked relations.
class CUiVolbyZapList : public QObject, public IVolbyZapList, public CUiKontextOkna
{
public:
    // Belongs to `vlastnik`; the dialog opens over `okno`.
    CUiVolbyZapList(QObject* vlastnik, const CBoFormKontext& kontext, QWidget* okno);

    bool ZvolitZapList(qint32 pracovnik, const std::vector<CAoObdobi>& mesice,
                       CAoVolbyZapList& volby) override;

private:
    QWidget* m_okno;
};

class CBoZdrojeTovarna;

// Registers the certificates' sources with the dialog over the window; the provider belongs to
// `vlastnik`, which must outlive the makers' use.
void RegisterZdrojePotvrzeniOkno(CBoZdrojeTovarna& tovarna, QObject* vlastnik,
                                 const CBoFormKontext& kontext, QWidget* okno);
