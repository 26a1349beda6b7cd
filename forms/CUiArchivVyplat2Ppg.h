#pragma once

#include "forms/CBoKArchivVyplatWiz.h"
#include "platform/COleDateTime.h"

#include <QFont>
#include <QWizardPage>

class CBoCasovyStav;
class QDateEdit;
class QRadioButton;

// The pay-out page of the pay-out sheet: the pay-out date, preset from the firm's pay days, and
// the clerk's decision; Finish is offered once "pay out" is chosen and accepts only a date that
// passes the page's rules.
class CUiArchivVyplat2Ppg : public QWizardPage
{
public:
    // Control ids.
    static constexpr int kIdProvest = 2491;
    static constexpr int kIdStorno = 2492;
    static constexpr int kIdDatum = 2493;

    CUiArchivVyplat2Ppg(int druh, const CBoCasovyStav& stav, QWidget* parent = nullptr);

    // The date in the control.
    COleDateTime GetDatum() const;
    const CBoKArchivVyplatWiz& GetKontroler() const { return m_wiz; }

    void initializePage() override;
    bool isComplete() const override;
    bool validatePage() override;

private:
    void vybrat(int rozhodnuti);

    CBoKArchivVyplatWiz m_wiz;
    QDateEdit* m_datum = nullptr;
    QRadioButton* m_provest = nullptr;
    QRadioButton* m_storno = nullptr;
    QFont m_tucne;
    QFont m_obycejne;
};
