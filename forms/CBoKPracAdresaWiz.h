#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"

#include <QtGlobal>

class CBoMzdyStroj;

// The controller of one address of the open employee, edited in a dialog of its own: the
// address lives in an address block served by the address-and-bank sub-controller, and is
// written back into the employee's addresses in the payroll engine. A blank address that did
// not exist is not written; an existing address is written even when emptied.
class CBoKPracAdresaWiz : public CAoKontrolaData
{
public:
    // Controls the sub-controller prepares: the house-number-kind button and the state list.
    static constexpr int kIdCisDomTyp = 5124;
    static constexpr int kIdStat = 5153;

    CBoKPracAdresaWiz(void*, qint32 id, const CAoParamDDX& param);

    // The open employee's address with that id, blank when the employee has none; the flag
    // is not used.
    void LoadAdresa(CBoMzdyStroj& stroj, qint32 adresaId, quint8 priznak);

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    // Works out whether anything of the address is filled in.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The street callback of the sub-controller.
    int OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    CAoKSrazkaAData& GetAdresa() { return m_adresa; }
    bool IsNalezena() const { return m_bNalezena; }
    bool IsVyplnena() const { return m_bVyplnena; }

private:
    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    bool m_bNalezena = false;
    bool m_bVyplnena = false;
};

// Whether any part of the address block is filled in: part, municipality, street, post
// office, orientation number, postal code or house number.
bool IsAdresaVyplnena(const CAoKSrazkaAData& adresa);
