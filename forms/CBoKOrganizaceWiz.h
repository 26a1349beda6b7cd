#pragma once

#include "forms/CBoKOrgdataWiz.h"
#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <QtGlobal>

// The controller of the firm's office pages (tax office, social-security office, health
// insurer, statutory insurer, disabled-quota office): one organisation of the page's kind,
// saved as the organisation controller saves it and then made the firm's reference of its kind
// in the firm configuration. In the guided new-firm sequence a saved page moves the sequence on
// and raises the firm's set-up stage.
class CBoKOrganizaceWiz : public CBoKOrgdataWiz
{
public:
    CBoKOrganizaceWiz(void*, qint32 id, const CAoParamDDX& param);

    // The configuration's reference of an office kind (4, 3, 2, 6 or 10) or of the social
    // fund's payee (13) in the context's firm; 0 for other kinds.
    static qint32 GetReference(quint8 druh, const CBoFormKontext& kontext);
    // An existing organisation chosen for the page: loaded and marked modified, so that saving
    // makes it the firm's reference.
    void VybratOrganizaci(qint32 org);
    // The first record 100 of the kind in the demo-firm file, when the file has one; false for
    // a file that is missing or has none. A file that cannot be read to its end throws.
    bool LoadDemoFirma(quint8 druh, const QString& cesta);

    // While set, saving stores the organisation only and leaves the firm's reference, the
    // set-up stage and the guided sequence as they are: a health insurer typed before the clerk
    // starts another one is kept that way.
    void SetJenUlozit(bool jen) { m_bJenUlozit = jen; }

    void SetDefaults() override;
    int Validate(int mode) override;
    int Save(int mode) override;
    int ClearResults() override;

private:
    // A new health insurer whose code the firm already stores (a new firm gets the built-in
    // insurers with its defaults) takes over that row, so that the firm keeps one row per
    // insurer.
    void PrevzitUlozenouPojistovnu();
    // The firm configuration's references with the one of the kind replaced, and, for the
    // office kinds, the firm's set-up stage raised while the guided set-up runs through the
    // office pages. True for an office kind, whose saved page moves the guided set-up on.
    bool UlozitReferenci(quint8 druh, qint32 org);

    bool m_bJenUlozit = false;
};
