#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The controller of the division form: one division of the open firm (table DIVIZE_STRED),
// which groups cost centres and carries an accounting code, a territorial unit, a facility kind
// and a validity. The clerk enters and changes it in the form; the firm import fills it from
// exchange record 107 without a window.
class CBoKDivizeStredWiz : public CAoKontrolaData
{
public:
    // The user code list of facility kinds; its item 0 stands for "not entered".
    static constexpr quint8 kCiselnikDruhZar = 21;
    static constexpr quint16 kDruhZarNezadano = kCiselnikDruhZar * 256;

    static constexpr int kIdDruhZar = 2597;

    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaDatumy = 15241;
    static constexpr int kChybaNazev = 15443;

    CBoKDivizeStredWiz(void*, qint32 id, const CAoParamDDX& param);

    // The stored division; a missing row leaves the values as they are.
    void InitEdit(qint32 id);
    // One exchange record "@107": name, account code, description, valid from, valid to from
    // field 2 on. An existing division of the same name is updated.
    void LoadFromVeta(const CAoVeta& veta);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Field callbacks: the LAU1 code follows the NUTS code; the validity dates are checked
    // against each other.
    int OnNuts(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPlatnost(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    bool IsNovy() const { return m_id == 0; }

    qint32 m_id = 0;
    quint16 m_druhZar = kDruhZarNezadano;
    QString m_nazev;
    QString m_poznamka;
    QString m_ucetniKod;
    QString m_nuts;
    QString m_lau1;
    COleDateTime m_platnostOd;
    COleDateTime m_platnostDo;

private:
    bool IsPoradiDatChybne() const;
};
