#pragma once

#include "forms/CUiArchivVyplat1Ppg.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QWizard>

class CBoCasovyStav;
class CUiArchivVyplat2Ppg;

// The sheet that precedes a pay-out: the archive page first when the data set is of a kind
// this program archives, then the pay-out page, whose date the command reads after Finish.
class CUiArchivVyplatPsh : public QWizard
{
public:
    // `druh`: 0 advances, 1 settlement. `druhDatabaze` the data set's kind and `pripojeno`
    // whether it is connected decide the archive page; `archivace` is its archive step into a
    // folder that starts as `archivSlozka`, none for a user who may not archive (no page).
    CUiArchivVyplatPsh(int druh, const CBoCasovyStav& stav, qint32 druhDatabaze, bool pripojeno,
                       const QString& archivSlozka, CUiArchivVyplat1Ppg::Archivace archivace,
                       const CBoFormKontext& kontext, QWidget* parent = nullptr);

    COleDateTime GetDatum() const;
    // Null when the sheet has no archive page.
    CUiArchivVyplat1Ppg* GetArchivPage() const { return m_archiv; }
    CUiArchivVyplat2Ppg* GetVyplataPage() const { return m_vyplata; }

private:
    CUiArchivVyplat1Ppg* m_archiv = nullptr;
    CUiArchivVyplat2Ppg* m_vyplata = nullptr;
};
