#pragma once

#include "platform/COleDateTime.h"

#include <QWizard>

class CBoCasovyStav;
class CUiArchivVyplat2Ppg;

// The sheet that precedes a pay-out: the pay-out page, whose date the command reads after
// Finish.
class CUiArchivVyplatPsh : public QWizard
{
public:
    // `druh`: 0 advances, 1 settlement.
    CUiArchivVyplatPsh(int druh, const CBoCasovyStav& stav, QWidget* parent = nullptr);

    COleDateTime GetDatum() const;
    CUiArchivVyplat2Ppg* GetVyplataPage() const { return m_vyplata; }

private:
    CUiArchivVyplat2Ppg* m_vyplata;
};
