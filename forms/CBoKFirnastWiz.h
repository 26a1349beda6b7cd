#pragma once

#include "forms/CAoKontrolaData.h"

#include <QtGlobal>

class CDaoProgress;

// The controller of the settings repair page. The page has no fields: each of its actions
// repairs stored configuration of the open firm at once and reloads it into the period state.
// The actions run headless here so that the page only asks, shows the cursor and reports.
class CBoKFirnastWiz : public CAoKontrolaData
{
public:
    // The components for foreign insurance and tax that the premium set-up creates when missing.
    static constexpr quint16 kKodZahrSocialni = 3030;
    static constexpr quint16 kKodZahrZdravotni = 3032;
    static constexpr quint16 kKodZahrDan = 3033;
    // The amounts matching the employer's premiums, made enterable from the menu.
    static constexpr quint16 kKodPojistneSocialni = 3005;
    static constexpr quint16 kKodPojistneZdravotni = 3007;

    CBoKFirnastWiz(void*, qint32 id, const CAoParamDDX& param);

    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    void SetDefaults() override {}
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int) override;

    // The built-in settings of every component definition restored (overtime, minimum and basic
    // wage inclusions); true when done, false when a database error stopped it (nothing kept).
    bool ObnovNastaveniSlozek(CDaoProgress& progress);
    // The foreign-insurance components created where missing and the premium-amount and
    // foreign components set up for entry; one transaction.
    void NastavSlozkyPojistne();
    // The reversed-sign posting switched off in every component from 1000 to 6999.
    void VypniObracenouUcetni();
    // The built-in report list written for the firm and all its users, with the group sorting
    // keys or without them; one transaction.
    void AktualizujSestavy(bool trideni);

private:
    // The context's catalogue read again from the firm's stored definitions.
    void reloadKatalog() const;
};
