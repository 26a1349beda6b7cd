#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The controller of the accounting category form: one cost object of the open firm, a cost
// source, cost centre, activity or job order (table STRED_CINZAK, told apart by a kind letter).
// The clerk enters and changes it in the form; the firm import fills it from exchange record
// 102 without a window.
class CBoKStrcinzakWiz : public CAoKontrolaData
{
public:
    static constexpr quint8 kDruhZdroj = 'n';
    static constexpr quint8 kDruhStred = 'd';
    static constexpr quint8 kDruhCinnost = 'e';
    static constexpr quint8 kDruhZakazka = 'f';
    // The user code list of facility kinds; its item 0 stands for "not entered".
    static constexpr quint8 kCiselnikDruhZar = 21;
    static constexpr quint16 kDruhZarNezadano = kCiselnikDruhZar * 256;

    static constexpr int kIdDruhZar = 2598;
    static constexpr int kIdDivize = 2283;
    static constexpr int kIdUcetMd = 2291;
    static constexpr int kIdUcetDal = 2290;

    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaDatumy = 15241;
    static constexpr int kChybaNazev = 15317;
    static constexpr int kChybaDivize = 15447;

    CBoKStrcinzakWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new category of the kind.
    void NovyDruh(quint8 druh);
    // The stored category; a missing row leaves the defaults.
    void LoadStredCinnZak(qint32 id);
    // One exchange record "@102": name, account code, kind, note, division name, valid from,
    // valid to from field 2 on. An existing category of the kind and name is updated.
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
    qint32 m_divize = 0;
    quint16 m_druhZar = kDruhZarNezadano;
    QString m_nazev;
    QString m_ucetniKod;
    QString m_nuts;
    QString m_lau1;
    QString m_poznamka;
    quint8 m_druh = 0;
    QString m_druhNazev;
    COleDateTime m_platnostOd;
    COleDateTime m_platnostDo;
    qint32 m_ucetMd = 0;
    qint32 m_ucetDal = 0;

private:
    void NastavitNazevDruhu();
    bool IsPoradiDatChybne() const;
};
