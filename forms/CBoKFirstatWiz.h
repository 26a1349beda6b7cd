#pragma once

#include "common/CAoObdobi.h"
#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>

class CAoStavStat;

// The controller of the statistics codes page: the codes under which the firm is reported to
// the statistics office and in the school and budget statistics, for one calendar year, kept
// in the period state's statistics rows. A year without a row offers the values shown last,
// so that saving gives the new year the same codes.
class CBoKFirstatWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdKodOkec = 5002;
    static constexpr int kIdOkres = 5003;
    static constexpr int kIdPravniForma = 5004;
    static constexpr int kIdVlastnictvi = 5005;
    static constexpr int kIdKolektivniSmlouva = 5006;
    static constexpr int kIdNuts = 5007;
    static constexpr int kIdIcz = 5065;
    static constexpr int kIdZakon = 5066;
    static constexpr int kIdDruhOrganizace = 5069;
    static constexpr int kIdKlasifikace = 5672;
    // The user code list of legal forms.
    static constexpr quint8 kCiselnikPravniForem = 9;

    CBoKFirstatWiz(void*, qint32 id, const CAoParamDDX& param);

    // The year of the period: its statistics row, or, when the year has none, the values
    // shown so far marked as changed.
    void LoadRok(const CAoObdobi& obdobi);

    // Whether saving ends the guided set-up of a new firm (the view says so).
    void SetPruvodce(bool pruvodce) { m_bPruvodce = pruvodce; }
    bool IsPruvodce() const { return m_bPruvodce; }

    int Validate(int mode) override;
    // The year's row, created when missing; at the end of the guided set-up the firm's
    // version word loses the set-up stage in its upper half.
    int Save(int mode) override;
    void SetDefaults() override;
    // In the guided set-up cancelling drops the new firm from the period state.
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The NUTS edit: the value, then the LAU1 code that follows from it.
    int OnNutsChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    CAoObdobi m_obdobi;
    quint16 m_vlast = 0;
    quint16 m_mzak = 0;
    quint16 m_limd = 0;
    quint8 m_ksml = 0;
    quint16 m_okres = 0;
    quint16 m_prfor = 0;
    quint16 m_kzam5 = 0;
    QString m_nuts;
    // Derived from the NUTS code, never stored.
    QString m_lau1;
    QString m_utvar;
    QString m_nace;
    QString m_okec;
    QString m_icz;
    qint32 m_rozpocZam = 0;
    qint32 m_rozpocPlat = 0;
    qint32 m_rozpocMimo = 0;

private:
    void NacistRadek(const CAoStavStat& radek);

    bool m_bPruvodce = false;
};
