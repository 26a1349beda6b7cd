#pragma once

#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoPojistitelS;

// What the two controllers of an employee's insurer registrations share (a row of the open
// employee's POJISTITEL list of one kind): the state, the validity, the organisation with its
// name and address, the checks and the hand-over to the payroll engine's open employee.
class CBoKPojistitelZaklad : public CAoKontrolaData
{
public:
    static constexpr int kChybaDatumy = 15241;
    static constexpr int kVarovaniBezOrganizace = 10112;
    // Item 0 ("<nezadáno>") of user code list 2, the states.
    static constexpr quint16 kStatNezadan = 2 * 256;
    static constexpr int kIdStat = 8016;

    CBoKPojistitelZaklad(qint32 id, const CAoParamDDX& param, qint16 druh);

    // The organisation: its name and its address on one line; 0 for none.
    void SetOrganizace(qint32 orgId);
    qint32 GetOrganizace() const { return m_orgId; }
    // The registration's number in the employee's list (0 for a new one not yet saved).
    quint16 GetCislo() const { return m_cislo; }

    // Read-only accepted; a valid-to date not after the valid-from date refused (an empty date
    // is open); no organisation asked.
    int Validate(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    // The state combo box, when empty, with the states' code list.
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    quint16 m_stat = kStatNezadan;
    COleDateTime m_platiOd;
    COleDateTime m_platiDo;
    QString m_nazevOrganizace;
    QString m_adresaOrganizace;

protected:
    // The record's shared values.
    void LoadZaznam(const CAoPojistitelS& zaznam);
    // The registration with the given values into the open employee's list: the loaded one
    // changed, or a new one numbered after the last. 0, or 14999 without an open employee.
    int UlozitZaznam(const QString& cisloPoj, qint16 zdravKod, qint16 zpsstKod);
    // Fills an empty combo box with the user code list of the kind.
    int NaplnitCiselnik(IKontrolaOkno* okno, int controlId, quint8 druh);

private:
    qint16 m_druh = 0;
    quint16 m_cislo = 0;
    bool m_novy = true;
    qint32 m_orgId = 0;
    qint32 m_adresaId = 0;
};
